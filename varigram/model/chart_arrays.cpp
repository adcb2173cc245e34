// Resizing the chart arrays of the working chart (ResizeChartArrays) and of a chart slot
// (clsVGFile::ReDimensionArrays). Both keep what still fits. LogNos follows the values only
// on a chart that keeps log numbers (every sub-group chart, and any chart that uses them);
// a slot empties it to 0 To 2 otherwise.
#include "varigram/model/chart_arrays.h"

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/model/vg_file.h"
#include "varigram/model/working_chart_watch.h"

namespace vg {

ChartArrayBounds ChartArrayBoundsFor(Integer CType, Integer TNVal, Integer NSam, Integer ParetoNumber) {
    // A Pareto chart decides alone: its category counts live from index 500 upwards.
    if (ParetoNumber != 0) {
        if (TNVal < 500) return {500, 5000};
        return {TNVal, TNVal};
    }
    if (CType == kSubGroupChartType) return {Long(NSam) + 1, TNVal};
    return {Long(TNVal) + 1, TNVal};
}

Integer SubGroupSize(Integer TNVal, Integer NSam) {
    // A chart read from a file may hold an NSam of -1: that divides by zero, as Basic's
    // division does, instead of converting an infinite quotient.
    if (Long(NSam) + 1 == 0)
        raiseError(errnum::kDivisionByZero, "A sub-group chart whose last sub-group index is -1 has no sub-group size");
    return CInt((double(TNVal) + 1.0) / (double(NSam) + 1.0));
}

Integer SubGroupSize(const WorkingChart& chart) { return SubGroupSize(chart.TNVal, chart.NSam); }

namespace {

template <class T>
void keepTo(BoundedArray<T>& array, Long upper) {
    if (array.upper() != upper) array.redimPreserve(upper);
}

// The point-by-point lines keep their entries by point: the first dimension changes, so
// the entries are carried over into a fresh (0 To N, 0 To 1) array.
template <class T>
void keepPointsTo(BoundedArray2<T>& array, Long N) {
    if (array.upper1() == N && array.lower2() == 0 && array.upper2() == 1) return;
    array.resizeKeeping(N, 1);
}

template <class Chart>
void resizePointAndValueArrays(Chart& c, const ChartArrayBounds& b) {
    keepTo(c.HAxL, b.N);
    keepTo(c.XData, b.M);
    keepTo(c.RData, 2 * b.N + 1);
    keepTo(c.XDataI, b.M);
    keepTo(c.RDataI, b.N);
    keepTo(c.GR, b.N);
    keepTo(c.GV, b.N);
    keepTo(c.PGVI, b.N);
    keepTo(c.Symbol, b.N);
    keepTo(c.PointColour, b.N);
    keepPointsTo(c.PointStatsUcl, b.N);
    keepPointsTo(c.PointStatsLcl, b.N);
    keepPointsTo(c.PointStatsCentre, b.N);
    keepPointsTo(c.PointStatsblnUclVisible, b.N);
    keepPointsTo(c.PointStatsblnLclVisible, b.N);
    keepPointsTo(c.PointStatsblnCentreVisible, b.N);
    keepTo(c.Comments, b.M);
}

// The slot's storage fields under the names the working chart uses, so that one routine
// sizes both.
struct SlotStorage {
    BoundedArray<std::string>& HAxL;
    BoundedArray<Single>& XData;
    BoundedArray<Single>& RData;
    BoundedArray<Integer>& XDataI;
    BoundedArray<Integer>& RDataI;
    BoundedArray<Single>& GR;
    BoundedArray<Single>& GV;
    BoundedArray<Integer>& PGVI;
    BoundedArray<Integer>& Symbol;
    BoundedArray<Long>& PointColour;
    BoundedArray2<Single>& PointStatsUcl;
    BoundedArray2<Single>& PointStatsLcl;
    BoundedArray2<Single>& PointStatsCentre;
    BoundedArray2<bool>& PointStatsblnUclVisible;
    BoundedArray2<bool>& PointStatsblnLclVisible;
    BoundedArray2<bool>& PointStatsblnCentreVisible;
    BoundedArray<std::string>& Comments;
};

}  // namespace

void ResizeChartArrays(WorkingChart& chart) {
    const ChartArrayBounds b = ChartArrayBoundsFor(chart.CType, chart.TNVal, chart.NSam, chart.ParetoNumber);
    resizePointAndValueArrays(chart, b);
    if (chart.CType == kSubGroupChartType || chart.blnLogNosUsed) keepTo(chart.LogNos, b.M);
    ReshapedIfWorkingChart(chart);
}

void ResizeChartArrays() { ResizeChartArrays(workingChart()); }

void clsVGFile::ReDimensionArrays() {
    const ChartArrayBounds b = ChartArrayBoundsFor(CType, TNVal, NSam, ParetoNumber);
    SlotStorage s{QuickHaxL,
                  QuickXdata,
                  QuickRdata,
                  QuickXdataI,
                  QuickRdataI,
                  QuickGR,
                  QuickGV,
                  QuickPGVI,
                  QuickSymbol,
                  QuickPointColour,
                  QuickPointStatsUcl,
                  QuickPointStatsLcl,
                  QuickPointStatsCentre,
                  QuickPointStatsblnUclVisible,
                  QuickPointStatsblnLclVisible,
                  QuickPointStatsblnCentreVisible,
                  QuickComments};
    resizePointAndValueArrays(s, b);
    if (CType == kSubGroupChartType || LogNosUsed != 0)
        keepTo(QuickLogNos, b.M);
    else
        QuickLogNos.redim(0, 2);
}

}  // namespace vg
