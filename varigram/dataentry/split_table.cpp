/*
 * Keeps a chart's segments in parallel arrays: slots 0 to SplitP - 1 hold them in order of their
 * start, and slot SplitP is moved along with them as an end marker. Requests enter through
 * ToggleSplitAt, which looks for a segment starting at the point and then removes it, changes its
 * flags or inserts a new one. DeleteSplitInformation works out which kind is set and sends that
 * kind through ToggleSplitAt. Trend flags lie in an array of their own, so every shift of slots
 * needs a second pass for them.
 */
#include "varigram/dataentry/split_table.h"

#include "varigram/model/core_state.h"

namespace vg {

namespace {

// Copies the start and the three kind flags but not the trend, so whoever moves segments has to
// move the trend flags as well.
void copySegment(WorkingChart& c, Long from, Long to) {
    c.Split[to] = c.Split[from];
    c.SplitRun[to] = c.SplitRun[from];
    c.SplitNone[to] = c.SplitNone[from];
    c.NewXV[to] = c.NewXV[from];
}

// Manual limits and trend give false here, as neither is held in these three flags.
bool hasKind(const WorkingChart& c, Long segment, SplitKind kind) {
    switch (kind) {
        case SplitKind::plain: return c.SplitRun[segment] == 0 && c.SplitNone[segment] == 0 && c.NewXV[segment] == 0;
        case SplitKind::run: return c.SplitRun[segment] != 0;
        case SplitKind::noLimits: return c.SplitNone[segment] != 0;
        case SplitKind::extraValues: return c.NewXV[segment] != 0;
        default: return false;
    }
}

bool refused() {
    coreState().lngErrorCode = -1;
    return false;
}

// Point 0 belongs to the first segment, which always exists: only its run, no-limits and trend
// flags can be switched.
bool toggleFirstSegment(WorkingChart& c, SplitKind kind) {
    c.NewXV[0] = kFalse;
    switch (kind) {
        case SplitKind::run:
            // One flag is switched over and the other cleared, so the two are never on together:
            // run asked for over no limits leaves run alone, and asked for again leaves neither.
            c.SplitRun[0] = toFlag(c.SplitRun[0] == 0);
            c.SplitNone[0] = kFalse;
            return true;
        case SplitKind::noLimits:
            c.SplitNone[0] = toFlag(c.SplitNone[0] == 0);
            c.SplitRun[0] = kFalse;
            return true;
        case SplitKind::trend: SetSegmentTrend(c, 0, !SegmentTrend(c, 0)); return true;
        default: return refused();
    }
}

}  // namespace

bool SegmentTrend(const WorkingChart& chart, Long segment) { return chart.blnTrend[segment + 1]; }
void SetSegmentTrend(WorkingChart& chart, Long segment, bool trend) { chart.blnTrend[segment + 1] = trend; }

std::optional<Long> SegmentStartingAt(const WorkingChart& chart, Long point) {
    if (point == 0) return Long{0};
    // Slot SplitP is left out, so a point equal to the end marker finds no segment.
    for (Long k = 1; k < chart.SplitP && k <= kMostSplits; ++k)
        if (chart.Split[k] == point) return k;
    return std::nullopt;
}

Long SegmentHolding(const WorkingChart& chart, Long point) {
    Long holding = 0;
    // Relies on starts in rising order: with 0, 10 and 20, point 15 ends with segment 1. A point
    // before the start of segment 1 stays with segment 0.
    for (Long k = 1; k < chart.SplitP && k <= kMostSplits; ++k)
        if (chart.Split[k] <= point) holding = k;
    return holding;
}

bool SplitAvailability::of(SplitKind kind) const {
    switch (kind) {
        case SplitKind::plain: return split;
        case SplitKind::manual: return manual;
        case SplitKind::run: return run;
        case SplitKind::noLimits: return noLimits;
        case SplitKind::extraValues: return extraValues;
        case SplitKind::trend: return trend;
    }
    return false;
}

bool ExtraValuesAvailable(const WorkingChart& chart, Long point) {
    if (point < 1) return false;
    const Long k = SegmentHolding(chart, point);
    const bool startsK = chart.Split[k] == point;
    // A point that starts segment k would change k itself, so its left neighbour is k - 1. At
    // another point a new segment would open between k and k + 1, so the left neighbour is k.
    const Long left = startsK ? k - 1 : k;
    int count = 0;
    if (k == 0 || chart.NewXV[left] == 0) ++count;
    // The chart's end counts as a free side. With starts 0, 10 and 20 and extra values on the
    // last, point 15 has a free left side but segment 2 on its right: count is 1 and the answer
    // false.
    if (k + 1 >= chart.SplitP || chart.NewXV[k + 1] == 0) ++count;
    return count == 2 || (startsK && chart.NewXV[k] != 0);
}

SplitAvailability SplitKindsAvailable(const WorkingChart& chart, Long point) {
    SplitAvailability a;
    if (chart.blnDataLocked) return a;
    a.trend = true;
    if (point == 0) {
        a.manual = a.run = a.noLimits = true;
    } else if (point >= 1) {
        a.split = a.run = a.noLimits = true;
        a.extraValues = ExtraValuesAvailable(chart, point);
    }
    return a;
}

SplitKind SegmentKind(const WorkingChart& chart, Long segment) {
    if (chart.SplitRun[segment] != 0) return SplitKind::run;
    if (chart.NewXV[segment] != 0) return SplitKind::extraValues;
    // Tested ahead of SplitNone, so a first segment with both set reports manual limits.
    if (segment == 0 && chart.ManualLim != 0) return SplitKind::manual;
    if (chart.SplitNone[segment] != 0) return SplitKind::noLimits;
    return SplitKind::plain;
}

void RemoveSegment(WorkingChart& c, Long segment) {
    // Lowering the count first makes it the last slot to fill: removing segment 1 of 4 sets SplitP
    // to 3, and slots 2, 3 and 4 (the end marker) move to 1, 2 and 3.
    c.SplitP = static_cast<Integer>(c.SplitP - 1);
    for (Long j = segment; j <= c.SplitP; ++j) copySegment(c, j + 1, j);
    // Ends one slot sooner than the copy above because the end marker has no trend flag.
    for (Long j = segment; j <= c.SplitP - 1; ++j) SetSegmentTrend(c, j, SegmentTrend(c, j + 1));
}

std::optional<Long> InsertSegment(WorkingChart& c, Long point) {
    if (c.SplitP >= kMostSplits) return std::nullopt;
    const Long holding = SegmentHolding(c, point);
    const Long k = holding + 1;
    // Runs downwards so that each slot is copied before it is overwritten; upwards, slot k would
    // be repeated to the end.
    for (Long j = c.SplitP; j >= k; --j) copySegment(c, j, j + 1);
    for (Long j = c.SplitP - 1; j >= k; --j) SetSegmentTrend(c, j + 1, SegmentTrend(c, j));
    // Copies the holder's start too, so the new start must be written afterwards. With starts 0,
    // 10 and 20, point 15 has holder 1 and becomes segment 2, while 20 moves to slot 3.
    copySegment(c, holding, k);
    SetSegmentTrend(c, k, SegmentTrend(c, holding));
    c.Split[k] = static_cast<Integer>(point);
    c.SplitP = static_cast<Integer>(c.SplitP + 1);
    return k;
}

void SetSegmentKind(WorkingChart& c, Long segment, SplitKind kind, bool newSegment) {
    // Writes all three flags together, which is what keeps the kinds exclusive and clears those a
    // new segment took from its holder.
    const auto only = [&](bool run, bool none, bool extra) {
        c.SplitRun[segment] = toFlag(run);
        c.SplitNone[segment] = toFlag(none);
        c.NewXV[segment] = toFlag(extra);
    };
    switch (kind) {
        case SplitKind::plain: only(false, false, false); break;
        case SplitKind::run: only(true, false, false); break;
        case SplitKind::noLimits: only(false, true, false); break;
        case SplitKind::extraValues: only(false, false, true); break;
        case SplitKind::trend:
            if (newSegment) {
                SetSegmentTrend(c, segment, true);
                only(false, false, false);
            } else {
                SetSegmentTrend(c, segment, !SegmentTrend(c, segment));
            }
            break;
        // Manual limits belong to the chart's ManualLim, not to a segment, so there is no flag to
        // set here.
        case SplitKind::manual: break;
    }
}

bool ToggleSplitAt(WorkingChart& c, Long point, Integer kind) {
    coreState().lngErrorCode = 0;
    // The range is checked before the cast, so the switches further on see only named kinds.
    if (kind < 0 || kind > 5) return refused();
    const SplitKind k = static_cast<SplitKind>(kind);
    if (point == 0) return toggleFirstSegment(c, k);
    if (k == SplitKind::manual) return refused();
    if (const std::optional<Long> segment = SegmentStartingAt(c, point)) {
        // Asking twice for run at a free point inserts a segment and then removes it, its trend
        // flag included. A trend request on an existing segment never removes it.
        if (k != SplitKind::trend && hasKind(c, *segment, k))
            RemoveSegment(c, *segment);
        else
            SetSegmentKind(c, *segment, k, false);
        return true;
    }
    const std::optional<Long> inserted = InsertSegment(c, point);
    if (!inserted) return refused();
    SetSegmentKind(c, *inserted, k, true);
    return true;
}

void DeleteSplitInformation(WorkingChart& c, Long point) {
    const std::optional<Long> found = SegmentStartingAt(c, point);
    if (!found) return;
    const Long j = *found;
    // The kind passed on is the one the segment has, so for a later segment ToggleSplitAt takes
    // its removing branch.
    if (c.SplitRun[j] != 0)
        ToggleSplitAt(c, point, Integer(SplitKind::run));
    else if (c.NewXV[j] != 0)
        ToggleSplitAt(c, point, Integer(SplitKind::extraValues));
    else if (j != 0 || c.ManualLim == 0)
        ToggleSplitAt(c, point, Integer(c.SplitNone[j] != 0 ? SplitKind::noLimits : SplitKind::plain));
    else
        c.ManualLim = kFalse;
    // After a removal j no longer names the same segment, but only point 0, whose segment is never
    // removed, gets past this line.
    if (j != 0 || !SegmentTrend(c, 0)) return;
    // Starts false when there is no later segment, so a lone first segment loses its trend.
    bool everyLaterHasTrend = c.SplitP > 1;
    for (Long s = 1; s < c.SplitP; ++s)
        if (!SegmentTrend(c, s)) everyLaterHasTrend = false;
    if (!everyLaterHasTrend) SetSegmentTrend(c, 0, false);
}

std::string SegmentKindText(const WorkingChart& c, Long segment) {
    if (c.SplitRun[segment] != 0) return "Run";
    if (c.NewXV[segment] != 0) return "Extra";
    if (segment != 0 || c.ManualLim == 0) return c.SplitNone[segment] != 0 ? "No Limits" : "Split";
    return "Manual Limits";
}

std::string SegmentCodeWord(const WorkingChart& c, Long segment) {
    if (c.NewXV[segment] != 0) return "Extra";
    if (c.SplitRun[segment] != 0) return "RunSp";
    // Comes before the test of ManualLim, unlike in SegmentKind: a first segment with both set
    // reads "NoLim" here.
    if (c.SplitNone[segment] != 0) return "NoLim";
    if (segment == 0) return c.ManualLim != 0 ? "Manual" : "1";
    return "Split";
}

}  // namespace vg
