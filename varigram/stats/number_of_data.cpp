// Changing the number of points of a chart. The count of points decides everything: a sub-group
// chart gains or loses whole sub-groups of its present size.
#include "varigram/stats/number_of_data.h"

#include "runtime/conversions.h"
#include "varigram/model/axis_labels.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/small_routines.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/graph_text_list.h"
#include "varigram/stats/subgroup_stats.h"

namespace vg {

namespace {

// Drops the splits that would start past the new last point L: the first split j (from 1 on)
// whose start lies beyond L becomes the end, taking every later split with it. A split that
// starts at L itself stays, as a split of one point.
void dropSplitsPast(WorkingChart& c, Long L) {
    for (Integer j = 1; j <= c.SplitP - 1; ++j) {
        if (c.Split[j] > L) {
            c.SplitP = j;
            return;
        }
    }
}

// Empty values F + 1 to E: no value, no comment, no log number; p and u charts no plotted
// proportion; a Pareto chart no category counts.
void clearNewValues(WorkingChart& c, Long F, Long E) {
    const Long P = c.ParetoNumber;
    for (Long v = F + 1; v <= E; ++v) {
        // Every chart that uses log numbers has one per value once its arrays are resized.
        if (c.blnLogNosUsed && c.LogNos.contains(v)) c.LogNos[v] = std::string();
        c.Comments[v] = std::string();
        c.XDataI[v] = 0;
        if (c.CType == chart_type::kP || c.CType == chart_type::kU) {
            c.RDataI[v] = 0;
            c.PGVI[v] = 0;
        }
        for (Long cat = 1; cat <= P; ++cat) c.XData[500 + v * P + cat - 1] = 0;
    }
}

// Graph texts placed right of the new last point are deleted; the ones after each deleted
// text move down, so the same place is examined again.
void dropGraphTextsPast(WorkingChart& c) {
    const Single last = static_cast<Single>(c.GVMax);
    Integer g = 1;
    while (g <= c.NumGraphText) {
        if (c.GTextX[g] > last)
            RemoveGraphText(c, g);
        else
            ++g;
    }
}

}  // namespace

bool FitSplitsToData(WorkingChart& c) {
    const Long last = c.CType == kSubGroupChartType ? c.NSam : c.TNVal;
    if (c.SplitP < 1 || c.Split[c.SplitP] <= last + 1) return false;
    dropSplitsPast(c, last);
    c.Split[c.SplitP] = static_cast<Integer>(last + 1);
    return true;
}

NumberOfDataChange ChangeNumberOfData(WorkingChart& c, Integer count) {
    if (c.blnDataLocked) return NumberOfDataChange::refused;
    if (count < 2) count = 2;
    // The working chart's largest number of points is the program's to say; that of another
    // chart (a copy being read back) follows from the chart itself.
    const Integer room =
        &c == &workingChart() ? CheckPointRange(0, count) : PointRoom(0, count, c.GVMax, MaximumNumberOfPoints(c));
    if (room != kTrue) return NumberOfDataChange::refused;

    const bool subgroups = c.CType == kSubGroupChartType;
    const Long L = Long(count) - 1;
    Long K = subgroups ? c.NSam : c.TNVal;
    if (L == K) return NumberOfDataChange::unchanged;
    const Long n = subgroups ? SubGroupSize(c) : 1;

    if (subgroups) {
        c.NSam = static_cast<Integer>(L);
        c.TNVal = CInt(double((L + 1) * n - 1));
    } else {
        c.TNVal = static_cast<Integer>(L);
    }
    ResizeChartArrays(c);

    if (K > L) {
        dropSplitsPast(c, L);
        K = L;
    }
    c.GVMax = static_cast<Integer>(L);

    MakeHAxisLabels(c, static_cast<Integer>(K + 1), false);
    ApplySymbolSequence(c, static_cast<Integer>(K + 1), static_cast<Integer>(L), false);
    for (Long k = K + 1; k <= L; ++k) c.PointColour[k] = -1;

    const Long F = subgroups ? (K + 1) * n - 1 : K;
    const Long E = subgroups ? (L + 1) * n - 1 : L;
    clearNewValues(c, F, E);
    if (subgroups)
        for (Long k = K + 1; k <= L; ++k) c.RDataI[k] = 0;
    if (c.CType == chart_type::kP)
        for (Long v = F + 1; v <= E; ++v) c.XData[v] = 1;  // a sample size of 1
    if (c.CType == chart_type::kU)
        for (Long k = K + 1; k <= L; ++k) c.RData[k] = 1;  // one unit

    c.Split[c.SplitP] = subgroups ? static_cast<Integer>(c.NSam + 1) : static_cast<Integer>(c.TNVal + 1);
    dropGraphTextsPast(c);
    return NumberOfDataChange::changed;
}

}  // namespace vg
