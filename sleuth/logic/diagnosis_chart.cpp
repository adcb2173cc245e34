/*
 * Copies a chart's point arrays out of the data object once and answers the questions of the
 * run-rule tests: on which side of a line a point lies, what sigma its limits imply, where the
 * next group of flagged entries stands. Plain members are still read through the reference, so the
 * object must outlive the chart. Whether a split's lines are level is remembered at the first
 * request, and the sigma routine relies on that answer. Changes to PGV and PGVI reach the object
 * only through StoreWorkingArrays.
 */
#include "sleuth/logic/diagnosis_chart.h"

#include "platform/components/value_array.h"
#include "runtime/errors.h"

namespace vg::sleuth {

namespace {

template <class T>
BoundedArray<T> arrayOf(const Value& value) {
    // Bounds of 0 to -1 make an empty array, which is the result for a value that is not a
    // one-dimensional array.
    BoundedArray<T> copy(0, -1);
    if (!value.isArray() || value.array().dimensions() != 1) return copy;
    const ValueArray& a = value.array();
    copy.redim(a.lower(), a.upper());
    a.copyInto(copy, a.lower(), a.upper());
    return copy;
}

// The first dimension is the place, the second the chart part; both keep the value's own bounds.
template <class T>
BoundedArray2<T> pointPartArrayOf(const Value& value) {
    BoundedArray2<T> copy(0, -1, 0, 1);
    if (!value.isArray() || value.array().dimensions() != 2) return copy;
    const ValueArray& a = value.array();
    copy.redim(a.lower(1), a.upper(1), a.lower(2), a.upper(2));
    a.copyInto(copy, a.lower(1), a.upper(1));
    return copy;
}

// The value of a line at a place, when it is shown there.
struct LineAt {
    const BoundedArray2<Single>& value;
    const BoundedArray2<bool>& shown;
};

// Hidden places are skipped, so a line shown nowhere in the range counts as level. The first shown
// value is the reference, and later ones must equal it exactly.
bool lineIsLevel(const LineAt& line, Long first, Long last, Integer part) {
    bool seen = false;
    Single reference = 0;
    for (Long i = first; i <= last; ++i) {
        if (!line.shown(i, part)) continue;
        const Single v = line.value(i, part);
        if (!seen) {
            reference = v;
            seen = true;
        } else if (v != reference) {
            return false;
        }
    }
    return true;
}

bool computeLimitsHorizontal(const DiagnosisChart& c, Integer part, Integer split) {
    // Part 1 counts as level without a look at its lines; the trend and varying-limit flags matter
    // to the other part only.
    if (part == 1) return true;
    const AddOnDataObject& d = c.data;
    if (d.blnTrend[split + 1]) return false;
    if ((d.CType == kPChart || d.CType == kUChart) && d.blnWavypuChart) return false;
    // A split ends one place before the next one starts: entries 0 and 20 give places 0 to 19.
    // Split therefore needs an entry after the last split.
    const Long first = d.Split[split], last = Long(d.Split[split + 1]) - 1;
    return lineIsLevel({c.PointStatsUcl, c.PointStatsblnUclVisible}, first, last, part) &&
           lineIsLevel({c.PointStatsLcl, c.PointStatsblnLclVisible}, first, last, part) &&
           lineIsLevel({c.PointStatsCentre, c.PointStatsblnCentreVisible}, first, last, part);
}

bool compares(Single value, Single line, bool orOn, bool above) {
    if (orOn && value == line) return true;
    return above ? value > line : value < line;
}

bool lineShown(const DiagnosisPoint& p, Integer line) {
    switch (line) {
        case kUclLine: return p.UclVisible;
        case kCentreLine: return p.CentreVisible;
        case kLclLine: return p.LclVisible;
        default: raiseError(errnum::kInvalidProcedureCall);
    }
}

// Any line but the first two is read as the lower limit; isOnSide calls lineShown first, which
// raises an error for an unknown line.
Single lineValue(const DiagnosisPoint& p, Integer line) {
    return line == kUclLine ? p.UclLine : line == kCentreLine ? p.CentreLine : p.LclLine;
}

// A point without a value, or whose line is hidden, is on neither side, so "not above" does not
// mean "below".
bool isOnSide(const DiagnosisPoint& point, Integer line, bool orOn, bool above) {
    if (point.Present == 0 || !lineShown(point, line)) return false;
    return compares(point.Value, lineValue(point, line), orOn, above);
}

}  // namespace

DiagnosisChart::DiagnosisChart(AddOnDataObject& object)
    : data(object),
      HAxL(arrayOf<std::string>(object.HAxL)),
      XData(arrayOf<Single>(object.XData)),
      RData(arrayOf<Single>(object.RData)),
      GV(arrayOf<Single>(object.GV)),
      PGV(arrayOf<Single>(object.PGV)),
      XDataI(arrayOf<Integer>(object.XDataI)),
      RDataI(arrayOf<Integer>(object.RDataI)),
      PGVI(arrayOf<Integer>(object.PGVI)),
      PointStatsUcl(pointPartArrayOf<Single>(object.PointStatsUcl)),
      PointStatsLcl(pointPartArrayOf<Single>(object.PointStatsLcl)),
      PointStatsCentre(pointPartArrayOf<Single>(object.PointStatsCentre)),
      PointStatsblnUclVisible(pointPartArrayOf<bool>(object.PointStatsblnUclVisible)),
      PointStatsblnLclVisible(pointPartArrayOf<bool>(object.PointStatsblnLclVisible)),
      PointStatsblnCentreVisible(pointPartArrayOf<bool>(object.PointStatsblnCentreVisible)) {}

// Const covers the chart's own members only; the object behind the reference is changed.
void DiagnosisChart::StoreWorkingArrays() const {
    data.PGV = Value(ValueArray::Of(PGV));
    data.PGVI = Value(ValueArray::Of(PGVI));
}

bool DiagnosisChart::LimitsHorizontal(Integer part, Integer split) const {
    if (part != 0 && part != 1) return computeLimitsHorizontal(*this, part, split);
    // In the cache -1 means not yet worked out, 0 no and 1 yes. Nothing clears it, so a later
    // change to the lines or splits would go unnoticed. Other parts and negative splits cannot
    // index it and are computed directly.
    std::vector<signed char>& known = horizontal_[part];
    if (split < 0) return computeLimitsHorizontal(*this, part, split);
    if (known.size() <= std::size_t(split)) known.resize(std::size_t(split) + 1, -1);
    signed char& answer = known[std::size_t(split)];
    if (answer < 0) answer = computeLimitsHorizontal(*this, part, split) ? 1 : 0;
    return answer == 1;
}

Single GetSplitCentreLine(const DiagnosisChart& c, Integer part, Integer split) {
    // Splits count from 0, but their centre lines are read one entry higher; a P chart uses Mr for
    // both parts.
    if (c.data.CType == kPChart || part == 1) return c.data.Mr[split + 1];
    return c.data.Mx[split + 1];
}

bool AreLimitsHorizontal(const DiagnosisChart& c, Integer part, Integer split) {
    return c.LimitsHorizontal(part, split);
}

// Each limit is taken to stand three sigmas from the centre line, and the larger result wins:
// limits 16 and 7 around 10 give 2 and 1, so 2 is returned.
Single GetSigmaAtPoint(const DiagnosisChart& c, Integer part, Integer split, const DiagnosisPoint& p) {
    const AddOnDataObject& d = c.data;
    if (!p.CentreVisible || (!p.UclVisible && !p.LclVisible)) return -1;
    bool uclUsable = p.UclVisible;
    if (uclUsable && part == 0) {
        // A limit held at a bound no longer stands three sigmas out and would give too small a
        // sigma. The forced flag counts only while the split's lines are level.
        const bool cut = d.blnUCLForced100[split + 1] && AreLimitsHorizontal(c, 0, split);
        const bool atMaximum = (d.CType == kSingleMeasurements && d.Percent && p.UclLine == 100) ||
                               (d.CType >= 1 && p.UclLine == Single(d.CType)) || (d.CType == kPChart && p.UclLine == 1);
        if (cut || atMaximum) uclUsable = false;
    }
    // A lower limit of exactly 0 is passed over in both parts, unlike the forced limits, which
    // concern part 0 alone.
    bool lclUsable = p.LclVisible && p.LclLine != 0;
    if (lclUsable && part == 0 && d.blnLCLForcedZero[split + 1] && AreLimitsHorizontal(c, part, split))
        lclUsable = false;
    if (!uclUsable && !lclUsable) return -1;
    const Single sU = uclUsable ? Single((p.UclLine - p.CentreLine) / Single(3)) : Single(0);
    const Single sL = lclUsable ? Single((p.CentreLine - p.LclLine) / Single(3)) : Single(0);
    return lclUsable && sL > sU ? sL : sU;
}

bool IsAboveLine(const DiagnosisPoint& point, Integer line, bool orOn) { return isOnSide(point, line, orOn, true); }

bool IsBelowLine(const DiagnosisPoint& point, Integer line, bool orOn) { return isOnSide(point, line, orOn, false); }

// With minCount 2 and window 3 a gap of 2 ends a group: flags 1 0 1 0 0 1 give the run 0 to 2 and
// leave position at 3. The next call finds a single flag at 5, too few, and sets runStart to -1;
// runEnd then holds no result. Only gaps end a group, so it may be longer than the window.
void FindNextRun(Long& position, const BoundedArray<Integer>& flags, Long& runStart, Long& runEnd, Long minCount,
                 Long window) {
    const Long last = flags.upper();
    const Long endingGap = window - minCount + 1;
    runStart = -1;
    while (position <= last) {
        if (flags[position] == 0) {
            ++position;
            continue;
        }
        runEnd = position;
        Long count = 0;
        for (Long j = position; j <= last;) {
            if (flags[j] != 0) {
                ++count;
                runEnd = j;
                ++j;
                continue;
            }
            Long gap = 0;
            while (j + gap <= last && flags[j + gap] == 0) ++gap;
            // A shorter gap is stepped over, but runEnd stays on the last flagged entry, so a run
            // never ends in unflagged ones.
            if (gap >= endingGap) break;
            j += gap;
        }
        if (count >= minCount) {
            runStart = position;
            position = runEnd + 1;
            return;
        }
        ++position;
    }
}

std::string GetDiagnosedPartName(const DiagnosisChart& c, Integer part) {
    const AddOnDataObject& d = c.data;
    if (d.CType == kSubGroupChart) {
        // The median flag is asked first and so wins over a linear trend.
        if (part == 0) return d.MedFlag ? "Median Chart" : d.SubGpLinearTrend ? "Mean Trend Chart" : "Mean Chart";
        return d.SubGpSd ? "S.D. Chart" : "Range Chart";
    }
    if (d.CType == kSingleMeasurements) return part == 0 ? "Measurements Chart" : "Moving Range Chart";
    return "";
}

std::string PointName(const DiagnosisChart& c, const DiagnosisPoint& point) {
    // The label is looked up by the 0-based place; only the printed number is one higher.
    return c.HAxL[point.Place] + " (" + std::to_string(point.Place + 1) + ")";
}

}  // namespace vg::sleuth
