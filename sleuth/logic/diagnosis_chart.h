// The chart as the run-rule tests read it: the data object that the program filled, with its
// point arrays taken once into arrays of their own types (the object keeps them as values), the
// record of one plotted point, and the routines that the tests share.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "runtime/strings.h"
#include "shared/addon_contract/addon_data_object.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::sleuth {

// Chart types the diagnosis tells apart (the chart's CType).
inline constexpr Integer kRunChart = 0;
inline constexpr Integer kSingleMeasurements = -1;
inline constexpr Integer kSubGroupChart = -3;
inline constexpr Integer kPChart = -4;
inline constexpr Integer kUChart = -5;
inline constexpr Integer kCusumChart = -7;

// Which of a point's lines a line routine looks at.
enum DiagnosisLine : Integer { kUclLine = 0, kCentreLine = 1, kLclLine = 2 };

// One plotted point as a test sees it, with the lines of the chart part being diagnosed.
struct DiagnosisPoint {
    Single Value = 0;
    Integer Present = 0;  // nonzero: a value is plotted here
    Long Place = 0;       // 0-based place on the chart
    Single UclLine = 0, LclLine = 0, CentreLine = 0;
    bool UclVisible = false, LclVisible = false, CentreVisible = false;
};
using DiagnosisPoints = std::vector<DiagnosisPoint>;

// The chart of one diagnosis. The plain members are read from the object itself; the point
// arrays are copies, PGV and PGVI the working arrays that go back to the object at the end.
// Indices outside the arrays raise error 9, as the object's members do.
struct DiagnosisChart {
    explicit DiagnosisChart(AddOnDataObject& object);

    AddOnDataObject& data;
    BoundedArray<std::string> HAxL;
    BoundedArray<Single> XData, RData, GV, PGV;
    BoundedArray<Integer> XDataI, RDataI, PGVI;
    BoundedArray2<Single> PointStatsUcl, PointStatsLcl, PointStatsCentre;  // by place and chart part
    BoundedArray2<bool> PointStatsblnUclVisible, PointStatsblnLclVisible, PointStatsblnCentreVisible;

    // Puts the working arrays back into the object.
    void StoreWorkingArrays() const;
    // Whether a split's lines are level: worked out once per split and part, since the chart does
    // not change while it is diagnosed.
    bool LimitsHorizontal(Integer part, Integer split) const;

private:
    mutable std::vector<signed char> horizontal_[2];
};

// The split's centre line for the chart part.
Single GetSplitCentreLine(const DiagnosisChart& data, Integer part, Integer split);
// Whether the split's limits and centre line keep one value wherever they are shown.
bool AreLimitsHorizontal(const DiagnosisChart& data, Integer part, Integer split);
// The process sigma at the point from the distance of its usable limits to its centre line; -1
// when it cannot be told.
Single GetSigmaAtPoint(const DiagnosisChart& data, Integer part, Integer split, const DiagnosisPoint& point);
bool IsAboveLine(const DiagnosisPoint& point, Integer line, bool orOn);
bool IsBelowLine(const DiagnosisPoint& point, Integer line, bool orOn);

// The next group of flagged entries from position on, allowing gaps of up to window - minCount
// unflagged entries inside it; runStart is -1 when there is none. position moves past the group.
void FindNextRun(Long& position, const BoundedArray<Integer>& flags, Long& runStart, Long& runEnd, Long minCount,
                 Long window);

// The title of a chart part in the report ("" for charts of one part).
std::string GetDiagnosedPartName(const DiagnosisChart& data, Integer part);

// A point in the report: its label and its place number, "May (5)".
std::string PointName(const DiagnosisChart& data, const DiagnosisPoint& point);

}  // namespace vg::sleuth

#pragma GCC visibility pop
