// ShiftDataAlong. Everything tied to a point position moves with the data; the recalculation
// runs only once every position has moved, so that the scales are fitted to the tolerance
// pairs, reference segments and Pareto counts that the chart keeps, not to those it drops.
#include "varigram/stats/shift_data_along.h"

#include <algorithm>
#include <string>

#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/model/axis_labels.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/point_values.h"
#include "varigram/model/symbols.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/graph_text_list.h"
#include "varigram/stats/graph_texts.h"
#include "varigram/stats/recalculate.h"

namespace vg {

namespace {

constexpr Long kParetoBase = 500;

// The symbol pattern starts r characters further on: characters r + 1 to the end, then 1 to r.
void rotateSymbols(WorkingChart& c, Integer asked) {
    if (c.Symb.empty()) c.Symb = DefaultSymbolSequence();
    const std::size_t r = std::size_t(asked) % c.Symb.size();
    std::rotate(c.Symb.begin(), c.Symb.begin() + std::ptrdiff_t(r), c.Symb.end());
}

// Copies point `from` to point `to`, with its values; n is the sub-group size (1 for charts
// whose points are values).
void movePoint(WorkingChart& c, Long from, Long to, Long n, bool subgroups) {
    if (subgroups) {
        for (Long j = 0; j < n; ++j) {
            const Long src = from * n + j;
            const Long dst = to * n + j;
            c.XData[dst] = c.XData[src];
            c.XDataI[dst] = c.XDataI[src];
            if (c.blnLogNosUsed) c.LogNos[dst] = c.LogNos[src];
            c.Comments[dst] = c.Comments[src];
        }
        c.RData[2 * to] = c.RData[2 * from];
        c.RData[2 * to + 1] = c.RData[2 * from + 1];
    } else {
        c.XData[to] = c.XData[from];
        c.XDataI[to] = c.XDataI[from];
        c.RData[to] = c.RData[from];
        // Any chart that uses log numbers keeps one per value, and it goes with its value.
        if (c.blnLogNosUsed && c.LogNos.contains(from)) c.LogNos[to] = c.LogNos[from];
        c.Comments[to] = c.Comments[from];
    }
    c.RDataI[to] = c.RDataI[from];
    c.Symbol[to] = c.Symbol[from];
    c.PointColour[to] = c.PointColour[from];
    c.GV[to] = c.GV[from];
    c.PGVI[to] = c.PGVI[from];
    c.GR[to] = c.GR[from];
    c.HAxL[to] = c.HAxL[from];
}

// A new point at the end has no value, log number, comment or colour of its own. Its XData,
// RData, GV and GR keep what stood there before.
void clearPoint(WorkingChart& c, Long i, Long n, bool subgroups) {
    if (subgroups) {
        for (Long v = i * n; v <= (i + 1) * n - 1; ++v) {
            c.XDataI[v] = 0;
            if (c.blnLogNosUsed) c.LogNos[v] = std::string();
            c.Comments[v] = std::string();
        }
    } else {
        c.XDataI[i] = 0;
        if (c.blnLogNosUsed && c.LogNos.contains(i)) c.LogNos[i] = std::string();
        c.Comments[i] = std::string();
    }
    c.RDataI[i] = 0;
    c.PointColour[i] = -1;
    c.PGVI[i] = 0;
}

void moveGraphTexts(WorkingChart& c, Long k) {
    Integer g = 1;
    while (g <= c.NumGraphText) {
        c.GTextX[g] = static_cast<Single>(c.GTextX[g] - k);
        bool remove = false;
        switch (GraphTextApplies(c, g)) {
            case -1: {  // a line to a data point: it keeps pointing at the same data
                const Long point = GraphTextPosition(c, g);
                if (point < k) {
                    remove = true;
                } else {
                    c.ToLineX[g] = static_cast<Single>(-2 - (point - k));
                    if (c.GTextX[g] < 0) c.GTextX[g] = 0;
                }
                break;
            }
            case 1:  // a line to a position: it moves with the text, or is dropped at the edge
                if (c.GTextX[g] < 0) {
                    remove = true;
                } else {
                    c.ToLineX[g] = static_cast<Single>(c.ToLineX[g] - k);
                    if (c.ToLineX[g] < 0) c.ToLineX[g] = -1;
                }
                break;
            default: remove = c.GTextX[g] < 0; break;
        }
        if (remove)
            RemoveGraphText(c, g);
        else
            ++g;
    }
}

// The splits from the one holding old point k on become the chart's splits. Returns false
// when old point k lies past the start of the last split.
bool moveSplits(WorkingChart& c, Long k) {
    Integer s = 0;
    for (Integer t = 1; t <= c.SplitP; ++t) {
        if (c.Split[t - 1] == k) {
            s = t;
            break;
        }
        if (c.Split[t - 1] > k) {
            s = static_cast<Integer>(t - 1);
            break;
        }
    }
    if (s == 0) {
        c.blnTrend[1] = c.blnTrend[c.SplitP];
        c.Split[1] = static_cast<Integer>(c.GVMax + 1);
        c.SplitP = 1;
        c.SplitRun[0] = kFalse;
        c.SplitNone[0] = kFalse;
        c.NewXV[0] = kFalse;
        c.XV = 0;
        c.ManualLim = kFalse;
        return false;
    }

    // The limits reached so far continue as the manual limits of the new first split.
    c.ManualLim = kTrue;
    c.ManualUcl[0] = c.Ucl(s, 0);
    c.ManualUcl[1] = c.Ucl(s, 1);
    c.ManualLcl[0] = c.Lcl(s, 0);
    c.ManualLcl[1] = c.Lcl(s, 1);
    c.ManualMx[0] = c.CType == chart_type::kP ? c.Mr[s] : c.mx[s];
    c.ManualMx[1] = c.Mr[s];

    c.SplitP = static_cast<Integer>(c.SplitP - (s - 1));
    for (Integer i = 1; i <= c.SplitP; ++i) {
        const Integer from = static_cast<Integer>(s - 1 + i);
        c.Split[i] = static_cast<Integer>(c.Split[from] - k);
        c.SplitRun[i - 1] = c.SplitRun[from - 1];
        c.SplitNone[i - 1] = c.SplitNone[from - 1];
        c.NewXV[i - 1] = c.NewXV[from - 1];
        c.blnTrend[i] = c.blnTrend[from];
    }
    c.Split[c.SplitP] = static_cast<Integer>(c.GVMax + 1);
    if (c.SplitP == 1) c.XV = 0;
    return true;
}

void moveParetoCounts(WorkingChart& c, Long k) {
    const Long P = c.ParetoNumber;
    const Long kept = Long(c.GVMax) - k;
    for (Long cat = 1; cat <= P; ++cat) {
        for (Long i = 0; i <= kept; ++i)
            c.XData[kParetoBase + i * P + cat - 1] = c.XData[kParetoBase + (i + k) * P + cat - 1];
        for (Long i = kept + 1; i <= c.GVMax; ++i) c.XData[kParetoBase + i * P + cat - 1] = 0;
    }
    for (Long i = 0; i <= kept; ++i) c.XDataI[kParetoBase + i] = c.XDataI[kParetoBase + i + k];
    for (Long i = kept + 1; i <= c.GVMax; ++i) c.XDataI[kParetoBase + i] = 0;
}

// Ranges that end before point k are dropped: the first range still in reach and those after
// it move to places 1 onwards. `until(p)` is the last point of range p, -1 to the chart's end;
// `move(from, to)` copies a range. Returns the new number of ranges.
template <class Until, class Move>
Integer moveRanges(Integer count, Long k, Until until, Move move) {
    Integer first = 0;
    for (Integer p = 1; p <= count; ++p) {
        if (until(p) == -1 || until(p) >= k) {
            first = p;
            break;
        }
    }
    if (first == 0) return 0;
    const Integer kept = static_cast<Integer>(count - first + 1);
    for (Integer p = 1; p <= kept; ++p) move(static_cast<Integer>(first + p - 1), p);
    for (Integer p = 1; p <= kept; ++p) {
        Integer& last = until(p);
        if (last == -1) break;
        last = static_cast<Integer>(last - k);
    }
    return kept;
}

void moveTolerancePairs(WorkingChart& c, Long k) {
    if (c.intNumberTolerancePairs1Based < 1) return;
    c.intNumberTolerancePairs1Based = moveRanges(
        c.intNumberTolerancePairs1Based, k, [&](Integer p) -> Integer& { return c.intTolUntilHaxL[p]; },
        [&](Integer from, Integer to) {
            c.blnUppTolSet[to] = c.blnUppTolSet[from];
            c.blnLowTolSet[to] = c.blnLowTolSet[from];
            c.sngUppTol[to] = c.sngUppTol[from];
            c.sngLowTol[to] = c.sngLowTol[from];
            c.lngUppTolColour[to] = c.lngUppTolColour[from];
            c.lngLowTolColour[to] = c.lngLowTolColour[from];
            c.intTolUntilHaxL[to] = c.intTolUntilHaxL[from];
        });
}

void moveReferenceSegments(WorkingChart& c, Long k) {
    for (Integer L = 1; L <= 4; ++L) {
        if (c.intNumberSegments1Based[L] < 1) continue;
        c.intNumberSegments1Based[L] = moveRanges(
            c.intNumberSegments1Based[L], k, [&](Integer q) -> Integer& { return c.intRefLineSegmentUntilHaxL(L, q); },
            [&](Integer from, Integer to) {
                c.blnSegmentUsed(L, to) = c.blnSegmentUsed(L, from);
                c.sngRefLineValueAtStartOfSegment(L, to) = c.sngRefLineValueAtStartOfSegment(L, from);
                c.sngRefLineValueAtEndOfSegment(L, to) = c.sngRefLineValueAtEndOfSegment(L, from);
                c.lngRefLineColour(L, to) = c.lngRefLineColour(L, from);
                c.intRefLineSegmentUntilHaxL(L, to) = c.intRefLineSegmentUntilHaxL(L, from);
            });
    }
}

void movePositions(WorkingChart& c, Long k, Integer asked) {
    c.NextHAxLToDiagnose = static_cast<Integer>(std::max<Long>(0, c.NextHAxLToDiagnose - k));
    c.ExDataLastHAxLPosition = static_cast<Integer>(std::max<Long>(0, c.ExDataLastHAxLPosition - k));
    const Long start = Long(c.ExDataStartHaxlPosition) - asked;
    if (start < 0) {
        c.lngExDataShiftedAlongTotal += -start;
        c.ExDataStartHaxlPosition = 0;
    } else {
        c.ExDataStartHaxlPosition = static_cast<Integer>(start);
    }
}

}  // namespace

bool ShiftDataAlong(WorkingChart& c, Integer count) {
    if (count < 0)
        raiseError(errnum::kInvalidProcedureCall,
                   "The data can only be shifted along by 0 or more points, not by " + std::to_string(count));

    const bool subgroups = c.CType == kSubGroupChartType;
    c.GVMax = subgroups ? c.NSam : c.TNVal;
    const Long n = subgroups ? SubGroupSize(c) : 1;
    const Long k = std::min<Long>(count, Long(c.GVMax) + 1);
    const Long firstNew = Long(c.GVMax) - k + 1;

    rotateSymbols(c, count);
    ShiftLabelDefinitionAlong(c, count);

    for (Long i = 0; i < firstNew; ++i) movePoint(c, i + k, i, n, subgroups);
    for (Long i = firstNew; i <= c.GVMax; ++i) clearPoint(c, i, n, subgroups);

    MakeHAxisLabels(c, static_cast<Integer>(firstNew), false);
    ApplySymbolSequence(c, static_cast<Integer>(firstNew), c.GVMax, false);
    DeriveEveryPointValue(c);

    moveGraphTexts(c, k);
    moveSplits(c, k);
    if (c.blnTrend[1]) {
        c.ManualLim = kFalse;
        ShowMessageBox(kShiftTrendMessage, kBoxInformation);
    }

    bool result = true;
    if (!CheckSplits(c)) {
        result = false;
        c.SplitNone[0] = kTrue;
    }

    if (c.ParetoNumber > 0) moveParetoCounts(c, k);
    movePositions(c, k, count);
    moveTolerancePairs(c, k);
    moveReferenceSegments(c, k);
    c.blnChartChanged = true;
    c.lngShiftedAlongTotal += k;

    RecalculateWithAutoScales(c, kRecalcLimits);
    return result;
}

bool ShiftDataAlong(Integer count) { return ShiftDataAlong(workingChart(), count); }

}  // namespace vg
