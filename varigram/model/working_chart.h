// The working chart: every variable of the chart now shown, which all code reads and writes.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "varigram/model/chart_fields.h"

namespace vg {

// The fields that a chart slot holds under the same names come from ChartScalars and
// ChartFixedArrays (chart_fields.h); here are those that the slot names or types otherwise, the
// data arrays and the working values. chart_field_table.h pairs every field with the slot's.
// A value index runs 0 to TNVal, a point index 0 to GVMax, a chart part 0 (values) to 1 (ranges).
// The per-value and per-point arrays are dynamic and sized by ResizeChartArrays (chart_arrays.h).
struct WorkingChart : ChartScalars, ChartFixedArrays {
    // Made once, in working_chart.cpp, for every source that makes, copies or compares one.
    WorkingChart();
    ~WorkingChart();
    WorkingChart(const WorkingChart&);
    WorkingChart(WorkingChart&&) noexcept;
    WorkingChart& operator=(const WorkingChart&);
    WorkingChart& operator=(WorkingChart&&) noexcept;
    bool blnSubGpLinearTrend = false;

    // Splits (XV is NewXV(SplitP), kept for the first line of the chart file)
    Integer XV = 0;

    // Control-limit options
    bool blnAlignUclLclToDP = false;
    bool blnUclMaximumUsed = false;
    Single sngUclMaximum = 0;
    bool blnLclMinimumUsed = false;
    Single sngLclMinimum = 0;

    // Titles and labels; Omissions is a text of fixed length 100
    std::string HAxisTitle;
    std::string Omissions = std::string(100, '\0');
    bool blnLogNosUsed = false;

    // Reference lines and tolerances
    bool ZeroLine = false;
    bool UseRealSDCapab = false;

    // Partitions
    Integer NumPartitions = 0;
    bool blnAddPartitionNumberToTitle = false;
    Integer intPartitionOption = 0;

    // External-data link
    std::string ExDataFileName;
    std::string ExDataFileNameLastKnownAbsolute;
    Long lngExDataShiftedAlongTotal = 0;

    // Drill-down, hyperlink, file and history
    std::string strDrillDownReplacement;
    Long lngDrillDownReplaceType = 0;
    Integer intBackChartSlot = 0;
    std::string strUserHyperlink;
    std::string strUserHyperlinkCaption;
    bool blnUserHyperlinkRelative = false;
    std::string strVarigramFileName;
    bool blnVarigramFileNameSetByUser = false;
    Date datChartCreated = 0;
    Date datChartSaved = 0;
    std::string strImportDescription;
    Long lngShiftedAlongTotal = 0;
    bool blnChartChanged = false;
    bool blnDataLocked = false;
    bool blnLimitsUpdated = false;

    // View state kept with the chart: data grid (twips) and side graph
    Single sngGridRowHeight = 0;
    Single sngGridColWidth = 0;
    Single sngGridLeftOffset = 0;
    bool blnGridBlockSelected = false;
    Integer intSideGraphFirstPoint = 0;
    Integer intSideGraphPointsShown = 0;
    Integer intSideGraphLastPoint = 0;
    Integer intSideGraphLeft = 0;
    Integer intSideGraphTop = 0;
    Integer intSideGraphBottom = 0;
    Integer intSideGraphWidth = 0;
    Integer intSideGraphRight = 0;
    Integer intSideGraphPointSpacing = 0;
    Integer intSideGraphMarkedPoint = 0;
    bool blnSideGraphMarkPoint = false;
    Integer intSideGraphScalePoint = 0;

    // Scatter partner
    Integer intScatterChartSlot = 0;
    Integer intScatterGType = 0;

    // Data per value (0 To TNVal; Pareto charts 0 To 5000, categories from index 500)
    BoundedArray<Single> XData{0, 0};
    BoundedArray<Integer> XDataI{0, 0};
    BoundedArray<std::string> Comments{0, 0};
    BoundedArray<std::string> LogNos{0, 0};

    // Data per point (0 To GVMax, with one spare entry); RData holds two entries per point
    BoundedArray<Single> RData{0, 3};
    BoundedArray<Integer> RDataI{0, 1};
    BoundedArray<std::string> HAxL{0, 1};
    BoundedArray<Integer> Symbol{0, 1};
    BoundedArray<Long> PointColour{0, 1};
    BoundedArray<Single> GV{0, 1};
    BoundedArray<Integer> PGVI{0, 1};
    BoundedArray<Single> GR{0, 1};
    BoundedArray2<Single> PointStatsUcl{0, 1, 0, 1};
    BoundedArray2<Single> PointStatsLcl{0, 1, 0, 1};
    BoundedArray2<Single> PointStatsCentre{0, 1, 0, 1};
    BoundedArray2<bool> PointStatsblnUclVisible{0, 1, 0, 1};
    BoundedArray2<bool> PointStatsblnLclVisible{0, 1, 0, 1};
    BoundedArray2<bool> PointStatsblnCentreVisible{0, 1, 0, 1};

    // Split flags (0 To 50), held as Integer flags
    BoundedArray<Integer> SplitRun{0, 50};
    BoundedArray<Integer> SplitNone{0, 50};
    BoundedArray<Integer> NewXV{0, 50};

    // Scales, per chart part
    BoundedArray<Single> sngMaxScaleValue{0, 1};
    BoundedArray<Single> sngMinScaleValue{0, 1};
    BoundedArray<bool> blnMaxScaleValueAuto{0, 1};
    BoundedArray<bool> blnMinScaleValueAuto{0, 1};

    // Graph texts (1 To NumGraphText in use)
    BoundedArray<std::string> GraphText{1, 50};

    // Working values of the recalculation and the label sequence; not kept in a chart slot
    BoundedArray<Single> MeanPlusSD{1, 50};
    BoundedArray<Single> MeanMinusSD{1, 50};
    BoundedArray<Integer> intULimMode{0, 1};
    BoundedArray<Integer> intLLimMode{0, 1};
    // Raised while the side graph has the chart recalculated for its small picture (a part with
    // at most one value then gets a fresh scale); completing a chart after reading lowers it.
    bool blnFreshScaleIfFewPoints = false;
    std::string NextHaxl;

    Integer& intRefTolOption1() { return TolUppTextOnGraph; }
    Integer& intRefTolOption2() { return TolLowTextOnGraph; }
    Integer& intRefTolOption3() { return TolShowLines; }
    Integer intRefTolOption1() const { return TolUppTextOnGraph; }
    Integer intRefTolOption2() const { return TolLowTextOnGraph; }
    Integer intRefTolOption3() const { return TolShowLines; }

    bool operator==(const WorkingChart&) const;
};

// The one working chart of the program.
WorkingChart& workingChart();

// Puts back the working chart the program starts with (every variable 0, empty or false,
// arrays at their first bounds). For tests and for the start of the program.
void resetWorkingChart();

}  // namespace vg
