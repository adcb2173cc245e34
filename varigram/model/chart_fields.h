// The fields of a chart that the working chart and every chart slot hold under one name and
// type, declared once for both; chart_field_table.h lists every field of a chart.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"

namespace vg {

// Flags of type bool are the Boolean variables; Integer flags hold -1 (true) and 0 (false).
struct ChartScalars {
    // Made once, in chart_fields.cpp, for every source that makes, copies or compares one.
    ChartScalars();
    ~ChartScalars();
    ChartScalars(const ChartScalars&);
    ChartScalars(ChartScalars&&) noexcept;
    ChartScalars& operator=(const ChartScalars&);
    ChartScalars& operator=(ChartScalars&&) noexcept;
    // Chart type and sizes
    Integer CType = 0;
    Integer TNVal = 0;
    Integer NSam = 0;
    Integer GVMax = 0;
    Integer ParetoNumber = 0;
    Integer MedFlag = 0;
    Integer SubGpSd = 0;
    Integer Percent = 0;

    // Cusum target: the cumulative sums and the cusum centre are taken about it (kept per chart)
    Single CusumTarget = 0;

    // Splits and control-limit options
    Integer SplitP = 0;
    Integer ManualLim = 0;
    Integer NegLcl = 0;
    bool blnIgnoreLCL0 = false;
    bool blnIgnoreUCL100 = false;
    bool blnWavypuChart = false;
    bool blnWavyOnlyWhenNeeded = false;
    Integer intShowUclLclTextState = 0;
    Integer intShowStats = 0;

    // Scale direction; titles and labels
    bool blnScaleReversed = false;
    Integer TitleBox = 0;
    Integer HAxLT = 0;
    Integer HAxLNew = 0;
    Integer HAxlV = 0;
    Integer AlignLabels = 0;
    Integer AddDataToLabels = 0;
    Integer AutoTextDirection = 0;
    std::string LogNosTitle;

    // Symbols, colours and fonts
    std::string Symb;
    Integer SymbTran = 0;
    Long TitleCol = 0;
    Long VAxisCol = 0;
    Long HAxisCol = 0;
    Long LAxisCol = 0;
    Long HAxLCol = 0;
    Long AxesCol = 0;
    Long LineCol = 0;
    Long UclCol = 0;
    Long LclCol = 0;
    Long MxCol = 0;
    Long SymbCol = 0;
    Long DPCol = 0;
    Long GridCol = 0;
    Long TolCol = 0;
    Long StatsCol = 0;
    Integer StatsUseCol = 0;
    Long GTextCol = 0;
    std::string TitleFName;
    Single TitleFSize = 0;
    Integer TitleFBold = 0;
    Integer TitleFItalic = 0;
    Integer TitleFUnder = 0;
    Integer TitleFStrike = 0;
    std::string VAxisFName;
    Single VAxisFSize = 0;
    Integer VAxisFBold = 0;
    Integer VAxisFItalic = 0;
    Integer VAxisFUnder = 0;
    Integer VAxisFStrike = 0;
    std::string LAxisFName;
    Single LAxisFSize = 0;
    Integer LAxisFBold = 0;
    Integer LAxisFItalic = 0;
    Integer LAxisFUnder = 0;
    Integer LAxisFStrike = 0;
    std::string HAxisFName;
    Single HAxisFSize = 0;
    Integer HAxisFBold = 0;
    Integer HAxisFItalic = 0;
    Integer HAxisFUnder = 0;
    Integer HAxisFStrike = 0;
    std::string HAxLFName;
    Single HAxlFSize = 0;
    Integer HAxlFBold = 0;
    Integer HAxlFItalic = 0;
    Integer HAxlFUnder = 0;
    Integer HAxlFStrike = 0;
    std::string StatsFName;
    Single StatsFSize = 0;
    Integer StatsFBold = 0;
    Integer StatsFItalic = 0;
    Integer StatsFUnder = 0;
    Integer StatsFStrike = 0;
    std::string GTextFName;
    Single GTextFSize = 0;
    Integer GTextFBold = 0;
    Integer GTextFItalic = 0;
    Integer GTextFUnder = 0;
    Integer GTextFStrike = 0;
    std::string ReferenceFName;
    Single ReferenceFSize = 0;
    Integer ReferenceFBold = 0;
    Integer ReferenceFItalic = 0;
    Integer ReferenceFUnder = 0;
    Integer ReferenceFStrike = 0;

    // Graph texts
    Integer NumGraphText = 0;

    // Reference lines and tolerances. The three settings of the chart file's
    // reference-and-tolerance block: the upper and the lower tolerance text on the chart and
    // the tolerance lines (-1 for a new chart and for a file without the block). The working
    // chart offers them as intRefTolOption1() to intRefTolOption3() too.
    Integer TolUppTextOnGraph = 0;
    Integer TolLowTextOnGraph = 0;
    Integer TolShowLines = 0;
    Integer intNumberTolerancePairs1Based = 0;
    bool blnZFactor = false;
    bool blnTargetWithin = false;

    // Pareto add-on option, and the second field of the chart file's Pareto flag line, kept as read
    Integer HideX = 0;
    Integer intParetoSpare = 0;

    // External-data link
    Integer ExDataFileType = 0;
    std::string ExDataTable;
    std::string ExDataIndexField;
    std::string ExDataLabelField;
    std::string ExDataSymbolField;
    std::string ExDataLastIndex;
    Integer ExDataLastHAxLPosition = 0;
    std::string ExDataSQL;
    Integer ExDataUserSQL = 0;
    Integer ExDataUpdateOnStartup = 0;
    std::string ExDataLabelFilter;
    Integer ExDataSortByFieldNumber = 0;
    Integer ExDataZeroIsX = 0;
    Integer ExDataIsPercentage = 0;
    Integer ExDataRowsAreFields = 0;
    std::string ExDataOtherBeforeFileName;
    std::string ExDataOtherAfterFileName;
    Integer ExDataFirstRecordInSheetIsNames = 0;
    std::string ExDataFieldNamesIndexInSheet;
    std::string ExDataEndIndex;
    std::string ExDataStartIndex;
    Integer ExDataStartHaxlPosition = 0;
    bool ExDataBlnUseAdvancedDLLHandling = false;
    std::string ExDataStrCreateObjectName;
    std::string ExDataStrAdvancedDetails1;
    std::string ExDataStrAdvancedDetails2;
    bool ExDatablnUpdateFROM1stInExternalData = false;
    bool ExDatablnUpdateINTO1stInVG = false;
    Long ExDatalngUpdateOptions = 0;
    bool blnExDataLastKnownPath_DontAskAgain = false;

    // Add-ons and drill-down
    Integer NextHAxLToDiagnose = 0;
    std::string strDefaultPictureFromAddOn;
    std::string strDrillDownSQL;

    // View state kept with the chart: the chart part shown
    Integer GType = 0;

    // Dot plot
    Integer DPFlag = 0;
    Integer DotPlotLastSplitOptions = 0;

    // Drawing layout kept with the chart (written by the chart drawing)
    Integer AxisE = 0;
    Integer GraphLAxis = 0;
    Integer ELen = 0;
    Integer Gdpl = 0;
    Integer GraphTop = 0;
    Integer GraphBot = 0;
    Integer GraphWdth = 0;

    // Only kept and copied
    Integer PlaceF = 0;
    Integer NVal = 0;
    Integer DatIn = 0;
    Integer OpenOrder = 0;

    bool operator==(const ChartScalars&) const;
};

// The fixed-size arrays of a chart; their bounds never change. Graph texts are used 1 To
// NumGraphText, tolerance pairs 1 To intNumberTolerancePairs1Based, reference-line groups
// 1 To 4 with segments 1 To 10.
struct ChartFixedArrays {
    // Made once, in chart_fields.cpp, for every source that makes, copies or compares one.
    ChartFixedArrays();
    ~ChartFixedArrays();
    ChartFixedArrays(const ChartFixedArrays&);
    ChartFixedArrays(ChartFixedArrays&&) noexcept;
    ChartFixedArrays& operator=(const ChartFixedArrays&);
    ChartFixedArrays& operator=(ChartFixedArrays&&) noexcept;
    // Splits
    BoundedArray<Integer> Split{0, 50};

    // Control limits per split (1 To 50) and chart part (0 To 1)
    BoundedArray2<Single> Ucl{1, 50, 0, 1};
    BoundedArray2<Single> Lcl{1, 50, 0, 1};
    BoundedArray<Single> mx{1, 50};
    BoundedArray<Single> Mr{1, 50};
    BoundedArray<Single> LTGrad{0, 50};
    BoundedArray<Single> hBar{0, 50};
    BoundedArray<bool> blnTrend{1, 50};
    BoundedArray<bool> blnUCLForced100{1, 50};
    BoundedArray<bool> blnLCLForcedZero{1, 50};
    BoundedArray<Single> ManualUcl{0, 1};
    BoundedArray<Single> ManualMx{0, 1};
    BoundedArray<Single> ManualLcl{0, 1};

    // Scales, per chart part
    BoundedArray<Single> Maxx{0, 1};
    BoundedArray<Single> Minx{0, 1};
    BoundedArray<Single> AMaxx{0, 1};
    BoundedArray<Single> AMinx{0, 1};
    BoundedArray<Single> Rstp{0, 1};
    BoundedArray<Single> Rtim{0, 1};
    BoundedArray<Single> Rtim1{0, 1};
    BoundedArray<Single> Pr{0, 1};
    BoundedArray<Single> pt{0, 1};

    // Titles, labels and number formats
    BoundedArray<std::string> Title{0, 1};
    BoundedArray<std::string> VAxis{0, 1};
    BoundedArray<std::string> HAxlD{1, 10};
    BoundedArray<Integer> DecPl{1, 4};
    BoundedArray<std::string> strpuColDescription{0, 1};

    // Graph texts
    BoundedArray<Single> GTextX{1, 50};
    BoundedArray<Single> GTextY{1, 50};
    BoundedArray<Single> ToLineX{1, 50};
    BoundedArray<Single> ToLineY{1, 50};
    BoundedArray<Integer> GTextGType{1, 50};
    BoundedArray<std::string> GraphTextIndividual_FName{1, 50};
    BoundedArray<Single> GraphTextIndividual_FSize{1, 50};
    BoundedArray<bool> GraphTextIndividual_FBold{1, 50};
    BoundedArray<bool> GraphTextIndividual_FItalic{1, 50};
    BoundedArray<bool> GraphTextIndividual_FUnder{1, 50};
    BoundedArray<bool> GraphTextIndividual_FStrike{1, 50};
    BoundedArray<Long> GraphTextIndividual_Col{1, 50};

    // Reference lines
    BoundedArray<Integer> intNumberSegments1Based{1, 4};
    BoundedArray<Integer> intRefLineGroupGType{1, 4};
    BoundedArray<std::string> strRefLineText{1, 4};
    BoundedArray2<bool> blnSegmentUsed{1, 4, 1, 10};
    BoundedArray2<Single> sngRefLineValueAtStartOfSegment{1, 4, 1, 10};
    BoundedArray2<Single> sngRefLineValueAtEndOfSegment{1, 4, 1, 10};
    BoundedArray2<Long> lngRefLineColour{1, 4, 1, 10};
    BoundedArray2<Integer> intRefLineSegmentUntilHaxL{1, 4, 1, 10};

    // Tolerance pairs
    BoundedArray<bool> blnUppTolSet{1, 10};
    BoundedArray<bool> blnLowTolSet{1, 10};
    BoundedArray<Single> sngUppTol{1, 10};
    BoundedArray<Single> sngLowTol{1, 10};
    BoundedArray<Long> lngUppTolColour{1, 10};
    BoundedArray<Long> lngLowTolColour{1, 10};
    BoundedArray<Integer> intTolUntilHaxL{1, 10};

    // Pareto categories, external-data fields and add-on data slots
    BoundedArray<std::string> ParetoNames{1, 18};
    BoundedArray<std::string> ParetoAbbr{1, 18};
    BoundedArray<std::string> ExDataChartFields{0, 19};
    BoundedArray<std::string> ExDataQuestionFields{0, 19};
    BoundedArray<std::string> ExDataCommentsFields{0, 19};
    BoundedArray<std::string> ExDataLogFields{0, 19};
    BoundedArray<std::string> strDLLInfoString{1, 30};

    bool operator==(const ChartFixedArrays&) const;
};

}  // namespace vg
