// The copy table of the chart slots. The working chart and the slot name about fifty fields
// differently; every pairing is written here and nowhere else:
//
//   working chart                    slot (clsVGFile)
//   strVarigramFileName              DataN
//   blnVarigramFileNameSetByUser     DataNSetByUser
//   HAxisTitle                       HAxis
//   strImportDescription             ImportDescription
//   strUserHyperlink / ...Caption    strHyperLinkUserLink / strHyperLinkUserText
//   blnUserHyperlinkRelative         blnHyperLinkIsAbsolute (the opposite sense)
//   UseRealSDCapab, ZeroLine         blnUseRealSDCapab, blnZeroLine
//   blnChartChanged, blnDataLocked   ChangeData, Locked
//   NumPartitions                    NumParts
//   blnAddPartitionNumberToTitle     AddNumPart
//   intPartitionOption               TwoPartsPerPage
//   datChartCreated, datChartSaved   CreatedDate, ModifiedDate
//   blnLogNosUsed                    LogNosUsed
//   blnSubGpLinearTrend              SubGpLinearTrend
//   intScatterChartSlot/GType        ScatsWai / ScatsGType
//   intBackChartSlot                 intPreviousWai
//   blnAlignUclLclToDP               blnAlignUCLMeanLCLToDecimalPlacesAwayFromMean
//   blnUclMaximumUsed, sngUclMaximum blnUclLclMaxValueUsed, sngUclLclMaxValue
//   blnLclMinimumUsed, sngLclMinimum blnUclLclMinValueUsed, sngUclLclMinValue
//   lngShiftedAlongTotal             lngShiftedAlongTotalNumber
//   ExDataFileName                   ExDataFileNameRelative
//   ExDataFileNameLastKnownAbsolute  ExDataFileName_WithLastKnownAbsolutePath
//   lngExDataShiftedAlongTotal       ExDatalngShiftedAlongForStartTotalNumber
//   strDrillDownReplacement          strDrillDownReplacementText
//   lngDrillDownReplaceType          intDrillDownReplacement
//   XV                               ExtraVF
//   blnLimitsUpdated                 MLimShow
//   sngGridRowHeight/ColWidth/LeftOffset   GrdRowHghts / GrdColWdths / GrdColWdths0
//   blnGridBlockSelected             SelChanged
//   intSideGraphLeft, FirstPoint, PointsShown, Right, Top, Bottom, Width, ScalePoint,
//   MarkedPoint, blnSideGraphMarkPoint, PointSpacing, LastPoint
//                                    MGraphLAxis, MLeft, MWidth, MRight, MGraphTop, MGraphBot,
//                                    MGraphWdth, OldMLeft, MSelPlace, MSel, Meds, MAxisE
//   GraphText                        GraphTextStr
//   sngMaxScaleValue, sngMinScaleValue       Ulim, Llim
//   blnMaxScaleValueAuto, blnMinScaleValueAuto   blnULimAuto, blnLLimAuto
//
// Every other field carries the same name on both sides. CusumTarget and intParetoSpare are
// kept in the slot under their own names, so that each chart keeps its own.
#include "varigram/model/chart_copy.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "runtime/strings.h"
#include "varigram/model/chart_arrays.h"

namespace vg {

namespace {

constexpr Integer kPChart = -4;
constexpr Integer kUChart = -5;
constexpr Integer kCusumChart = -7;

// One element converted between the two sides' types. A Boolean held in a 16-bit flag is -1
// for true (toFlag), never the 1 that a plain conversion of a bool would give.
template <class D, class S>
D cell(const S& v) {
    if constexpr (std::is_same_v<D, Integer> && std::is_same_v<S, bool>) {
        return toFlag(v);
    } else if constexpr (std::is_same_v<D, bool> && std::is_same_v<S, Integer>) {
        return v != 0;
    } else {
        static_assert(!std::is_same_v<S, bool> || std::is_same_v<D, bool>,
                      "a Boolean copied into a number must say how true is written");
        return v;
    }
}

// Copies the indexes first..last that lie inside both arrays; those outside either are
// skipped, as a copy that fails on its index is.
template <class D, class S>
void copyRange(BoundedArray<D>& to, const BoundedArray<S>& from, Long first, Long last) {
    first = std::max({first, to.lower(), from.lower()});
    last = std::min({last, to.upper(), from.upper()});
    if (last < first) return;
    auto& out = to.items();
    const auto& in = from.items();
    const auto* src = in.data() + (first - from.lower());
    auto* dst = out.data() + (first - to.lower());
    const std::size_t count = static_cast<std::size_t>(last - first + 1);
    if constexpr (std::is_same_v<D, S>) {
        std::copy(src, src + count, dst);
    } else {
        for (std::size_t k = 0; k < count; ++k) dst[k] = cell<D>(src[k]);
    }
}

template <class D, class S>
void copyAll(BoundedArray<D>& to, const BoundedArray<S>& from) {
    copyRange(to, from, std::min(to.lower(), from.lower()), std::max(to.upper(), from.upper()));
}

// Two-index arrays: rows first..last, columns firstCol..lastCol, both clipped to both arrays.
// When both arrays have one shape and the copy covers nearly all rows of every column, the
// whole array is taken over in one block and the few rows outside the range are put back.
template <class T>
void copyRange2(BoundedArray2<T>& to, const BoundedArray2<T>& from, Long first, Long last, Long firstCol,
                Long lastCol) {
    first = std::max({first, to.lower1(), from.lower1()});
    last = std::min({last, to.upper1(), from.upper1()});
    firstCol = std::max({firstCol, to.lower2(), from.lower2()});
    lastCol = std::min({lastCol, to.upper2(), from.upper2()});
    if (last < first || lastCol < firstCol) return;

    const bool sameShape = to.lower1() == from.lower1() && to.upper1() == from.upper1() &&
                           to.lower2() == from.lower2() && to.upper2() == from.upper2();
    const bool everyColumn = firstCol == to.lower2() && lastCol == to.upper2();
    const Long rowsOutside = (first - to.lower1()) + (to.upper1() - last);
    if (sameShape && everyColumn && rowsOutside <= 8) {
        std::vector<T> kept;
        auto keep = [&](Long fromRow, Long toRow) {
            for (Long i = fromRow; i <= toRow; ++i)
                for (Long j = firstCol; j <= lastCol; ++j) kept.push_back(to(i, j));
        };
        keep(to.lower1(), first - 1);
        keep(last + 1, to.upper1());
        to = from;
        std::size_t k = 0;
        auto putBack = [&](Long fromRow, Long toRow) {
            for (Long i = fromRow; i <= toRow; ++i)
                for (Long j = firstCol; j <= lastCol; ++j) to(i, j) = kept[k++];
        };
        putBack(to.lower1(), first - 1);
        putBack(last + 1, to.upper1());
        return;
    }
    for (Long i = first; i <= last; ++i)
        for (Long j = firstCol; j <= lastCol; ++j) to(i, j) = from(i, j);
}

// The last point index: sub-groups for a sub-group chart, values otherwise.
Long lastPoint(Integer CType, Integer TNVal, Integer NSam) { return CType == kSubGroupChartType ? NSam : TNVal; }

bool keepsPlottedValues(Integer CType) { return CType == kPChart || CType == kUChart || CType == kCusumChart; }

// The first 100 characters of the text, padded with blanks: the fixed-length Omissions.
std::string fixedLength100(const std::string& text) {
    std::string out = text.substr(0, std::min<std::size_t>(text.size(), 100));
    out.resize(100, ' ');
    return out;
}

// The arrays that the two sides hold under one name, copied in the direction given.
// To and From are the working chart and the slot's fixed arrays, in either order.
template <class To, class From>
void copyFixedSameName(To& t, const From& f) {
    copyAll(t.Split, f.Split);
    copyAll(t.SplitRun, f.SplitRun);
    copyAll(t.SplitNone, f.SplitNone);
    copyAll(t.NewXV, f.NewXV);
    copyAll(t.LTGrad, f.LTGrad);
    copyAll(t.hBar, f.hBar);
    copyAll(t.mx, f.mx);
    copyAll(t.Mr, f.Mr);
    copyAll(t.blnTrend, f.blnTrend);
    copyAll(t.blnUCLForced100, f.blnUCLForced100);
    copyAll(t.blnLCLForcedZero, f.blnLCLForcedZero);
    copyRange2(t.Ucl, f.Ucl, 1, 50, 0, 1);
    copyRange2(t.Lcl, f.Lcl, 1, 50, 0, 1);
    copyAll(t.Maxx, f.Maxx);
    copyAll(t.Minx, f.Minx);
    copyAll(t.AMaxx, f.AMaxx);
    copyAll(t.AMinx, f.AMinx);
    copyAll(t.Rstp, f.Rstp);
    copyAll(t.Rtim, f.Rtim);
    copyAll(t.Rtim1, f.Rtim1);
    copyAll(t.Pr, f.Pr);
    copyAll(t.pt, f.pt);
    copyAll(t.Title, f.Title);
    copyAll(t.VAxis, f.VAxis);
    copyAll(t.ManualUcl, f.ManualUcl);
    copyAll(t.ManualMx, f.ManualMx);
    copyAll(t.ManualLcl, f.ManualLcl);
    copyAll(t.strpuColDescription, f.strpuColDescription);
    copyAll(t.DecPl, f.DecPl);
    copyAll(t.strDLLInfoString, f.strDLLInfoString);
    copyAll(t.ExDataChartFields, f.ExDataChartFields);
    copyAll(t.ExDataQuestionFields, f.ExDataQuestionFields);
    copyAll(t.ExDataCommentsFields, f.ExDataCommentsFields);
    copyAll(t.ExDataLogFields, f.ExDataLogFields);
}

template <class To, class From>
void copyGraphTexts(To& t, const From& f, Long n) {
    copyRange(t.GTextX, f.GTextX, 1, n);
    copyRange(t.GTextY, f.GTextY, 1, n);
    copyRange(t.ToLineX, f.ToLineX, 1, n);
    copyRange(t.ToLineY, f.ToLineY, 1, n);
    copyRange(t.GTextGType, f.GTextGType, 1, n);
    copyRange(t.GraphTextIndividual_FName, f.GraphTextIndividual_FName, 1, n);
    copyRange(t.GraphTextIndividual_FSize, f.GraphTextIndividual_FSize, 1, n);
    copyRange(t.GraphTextIndividual_FBold, f.GraphTextIndividual_FBold, 1, n);
    copyRange(t.GraphTextIndividual_FItalic, f.GraphTextIndividual_FItalic, 1, n);
    copyRange(t.GraphTextIndividual_FUnder, f.GraphTextIndividual_FUnder, 1, n);
    copyRange(t.GraphTextIndividual_FStrike, f.GraphTextIndividual_FStrike, 1, n);
    copyRange(t.GraphTextIndividual_Col, f.GraphTextIndividual_Col, 1, n);
}

template <class To, class From>
void copyTolerances(To& t, const From& f, Long n) {
    copyRange(t.blnUppTolSet, f.blnUppTolSet, 1, n);
    copyRange(t.blnLowTolSet, f.blnLowTolSet, 1, n);
    copyRange(t.sngUppTol, f.sngUppTol, 1, n);
    copyRange(t.sngLowTol, f.sngLowTol, 1, n);
    copyRange(t.lngUppTolColour, f.lngUppTolColour, 1, n);
    copyRange(t.lngLowTolColour, f.lngLowTolColour, 1, n);
    copyRange(t.intTolUntilHaxL, f.intTolUntilHaxL, 1, n);
}

// Reference lines: the segment count of each group bounds the copy of its segments, so the
// counts go first.
template <class To, class From>
void copyReferenceLines(To& t, const From& f) {
    copyAll(t.intNumberSegments1Based, f.intNumberSegments1Based);
    copyAll(t.intRefLineGroupGType, f.intRefLineGroupGType);
    copyAll(t.strRefLineText, f.strRefLineText);
    for (Long g = 1; g <= 4; ++g) {
        const Long n = f.intNumberSegments1Based[g];
        copyRange2(t.blnSegmentUsed, f.blnSegmentUsed, g, g, 1, n);
        copyRange2(t.sngRefLineValueAtStartOfSegment, f.sngRefLineValueAtStartOfSegment, g, g, 1, n);
        copyRange2(t.sngRefLineValueAtEndOfSegment, f.sngRefLineValueAtEndOfSegment, g, g, 1, n);
        copyRange2(t.lngRefLineColour, f.lngRefLineColour, g, g, 1, n);
        copyRange2(t.intRefLineSegmentUntilHaxL, f.intRefLineSegmentUntilHaxL, g, g, 1, n);
    }
}

void storeScalars(const WorkingChart& w, clsVGFile& s) {
    s.CType = w.CType;
    s.TNVal = w.TNVal;
    s.NSam = w.NSam;
    s.GVMax = w.GVMax;
    s.ParetoNumber = w.ParetoNumber;
    s.MedFlag = w.MedFlag;
    s.SubGpSd = w.SubGpSd;
    s.Percent = w.Percent;
    s.SubGpLinearTrend = toFlag(w.blnSubGpLinearTrend);
    s.CusumTarget = w.CusumTarget;
    s.SplitP = w.SplitP;
    s.ExtraVF = w.XV;
    s.ManualLim = w.ManualLim;
    s.NegLcl = w.NegLcl;
    s.blnIgnoreLCL0 = w.blnIgnoreLCL0;
    s.blnIgnoreUCL100 = w.blnIgnoreUCL100;
    s.blnWavypuChart = w.blnWavypuChart;
    s.blnWavyOnlyWhenNeeded = w.blnWavyOnlyWhenNeeded;
    s.blnAlignUCLMeanLCLToDecimalPlacesAwayFromMean = w.blnAlignUclLclToDP;
    s.blnUclLclMaxValueUsed = w.blnUclMaximumUsed;
    s.sngUclLclMaxValue = w.sngUclMaximum;
    s.blnUclLclMinValueUsed = w.blnLclMinimumUsed;
    s.sngUclLclMinValue = w.sngLclMinimum;
    s.intShowUclLclTextState = w.intShowUclLclTextState;
    s.intShowStats = w.intShowStats;
    s.blnScaleReversed = w.blnScaleReversed;
    s.HAxis = w.HAxisTitle;
    s.TitleBox = w.TitleBox;
    s.HAxLT = w.HAxLT;
    s.HAxLNew = w.HAxLNew;
    s.HAxlV = w.HAxlV;
    s.AlignLabels = w.AlignLabels;
    s.AddDataToLabels = w.AddDataToLabels;
    s.AutoTextDirection = w.AutoTextDirection;
    s.Omissions = w.Omissions;
    s.LogNosUsed = toFlag(w.blnLogNosUsed);
    s.LogNosTitle = w.LogNosTitle;
    s.Symb = w.Symb;
    s.SymbTran = w.SymbTran;
    s.TitleCol = w.TitleCol;
    s.VAxisCol = w.VAxisCol;
    s.HAxisCol = w.HAxisCol;
    s.LAxisCol = w.LAxisCol;
    s.HAxLCol = w.HAxLCol;
    s.AxesCol = w.AxesCol;
    s.LineCol = w.LineCol;
    s.UclCol = w.UclCol;
    s.LclCol = w.LclCol;
    s.MxCol = w.MxCol;
    s.SymbCol = w.SymbCol;
    s.DPCol = w.DPCol;
    s.GridCol = w.GridCol;
    s.TolCol = w.TolCol;
    s.StatsCol = w.StatsCol;
    s.StatsUseCol = w.StatsUseCol;
    s.GTextCol = w.GTextCol;
    s.TitleFName = w.TitleFName;
    s.TitleFSize = w.TitleFSize;
    s.TitleFBold = w.TitleFBold;
    s.TitleFItalic = w.TitleFItalic;
    s.TitleFUnder = w.TitleFUnder;
    s.TitleFStrike = w.TitleFStrike;
    s.VAxisFName = w.VAxisFName;
    s.VAxisFSize = w.VAxisFSize;
    s.VAxisFBold = w.VAxisFBold;
    s.VAxisFItalic = w.VAxisFItalic;
    s.VAxisFUnder = w.VAxisFUnder;
    s.VAxisFStrike = w.VAxisFStrike;
    s.LAxisFName = w.LAxisFName;
    s.LAxisFSize = w.LAxisFSize;
    s.LAxisFBold = w.LAxisFBold;
    s.LAxisFItalic = w.LAxisFItalic;
    s.LAxisFUnder = w.LAxisFUnder;
    s.LAxisFStrike = w.LAxisFStrike;
    s.HAxisFName = w.HAxisFName;
    s.HAxisFSize = w.HAxisFSize;
    s.HAxisFBold = w.HAxisFBold;
    s.HAxisFItalic = w.HAxisFItalic;
    s.HAxisFUnder = w.HAxisFUnder;
    s.HAxisFStrike = w.HAxisFStrike;
    s.HAxLFName = w.HAxLFName;
    s.HAxlFSize = w.HAxlFSize;
    s.HAxlFBold = w.HAxlFBold;
    s.HAxlFItalic = w.HAxlFItalic;
    s.HAxlFUnder = w.HAxlFUnder;
    s.HAxlFStrike = w.HAxlFStrike;
    s.StatsFName = w.StatsFName;
    s.StatsFSize = w.StatsFSize;
    s.StatsFBold = w.StatsFBold;
    s.StatsFItalic = w.StatsFItalic;
    s.StatsFUnder = w.StatsFUnder;
    s.StatsFStrike = w.StatsFStrike;
    s.GTextFName = w.GTextFName;
    s.GTextFSize = w.GTextFSize;
    s.GTextFBold = w.GTextFBold;
    s.GTextFItalic = w.GTextFItalic;
    s.GTextFUnder = w.GTextFUnder;
    s.GTextFStrike = w.GTextFStrike;
    s.ReferenceFName = w.ReferenceFName;
    s.ReferenceFSize = w.ReferenceFSize;
    s.ReferenceFBold = w.ReferenceFBold;
    s.ReferenceFItalic = w.ReferenceFItalic;
    s.ReferenceFUnder = w.ReferenceFUnder;
    s.ReferenceFStrike = w.ReferenceFStrike;
    s.NumGraphText = w.NumGraphText;
    s.blnZeroLine = w.ZeroLine;
    s.intParetoSpare = w.intParetoSpare;
    s.TolUppTextOnGraph = w.TolUppTextOnGraph;
    s.TolLowTextOnGraph = w.TolLowTextOnGraph;
    s.TolShowLines = w.TolShowLines;
    s.intNumberTolerancePairs1Based = w.intNumberTolerancePairs1Based;
    s.blnUseRealSDCapab = w.UseRealSDCapab;
    s.blnZFactor = w.blnZFactor;
    s.blnTargetWithin = w.blnTargetWithin;
    s.NumParts = w.NumPartitions;
    s.AddNumPart = toFlag(w.blnAddPartitionNumberToTitle);
    s.TwoPartsPerPage = w.intPartitionOption;
    s.ExDataFileType = w.ExDataFileType;
    s.ExDataFileNameRelative = w.ExDataFileName;
    s.ExDataTable = w.ExDataTable;
    s.ExDataIndexField = w.ExDataIndexField;
    s.ExDataLabelField = w.ExDataLabelField;
    s.ExDataSymbolField = w.ExDataSymbolField;
    s.ExDataLastIndex = w.ExDataLastIndex;
    s.ExDataLastHAxLPosition = w.ExDataLastHAxLPosition;
    s.ExDataSQL = w.ExDataSQL;
    s.ExDataUserSQL = w.ExDataUserSQL;
    s.ExDataUpdateOnStartup = w.ExDataUpdateOnStartup;
    s.ExDataLabelFilter = w.ExDataLabelFilter;
    s.ExDataSortByFieldNumber = w.ExDataSortByFieldNumber;
    s.ExDataZeroIsX = w.ExDataZeroIsX;
    s.ExDataIsPercentage = w.ExDataIsPercentage;
    s.ExDataRowsAreFields = w.ExDataRowsAreFields;
    s.ExDataOtherBeforeFileName = w.ExDataOtherBeforeFileName;
    s.ExDataOtherAfterFileName = w.ExDataOtherAfterFileName;
    s.ExDataFirstRecordInSheetIsNames = w.ExDataFirstRecordInSheetIsNames;
    s.ExDataFieldNamesIndexInSheet = w.ExDataFieldNamesIndexInSheet;
    s.ExDataEndIndex = w.ExDataEndIndex;
    s.ExDataStartIndex = w.ExDataStartIndex;
    s.ExDataStartHaxlPosition = w.ExDataStartHaxlPosition;
    s.ExDataBlnUseAdvancedDLLHandling = w.ExDataBlnUseAdvancedDLLHandling;
    s.ExDataStrCreateObjectName = w.ExDataStrCreateObjectName;
    s.ExDataStrAdvancedDetails1 = w.ExDataStrAdvancedDetails1;
    s.ExDataStrAdvancedDetails2 = w.ExDataStrAdvancedDetails2;
    s.ExDatablnUpdateFROM1stInExternalData = w.ExDatablnUpdateFROM1stInExternalData;
    s.ExDatablnUpdateINTO1stInVG = w.ExDatablnUpdateINTO1stInVG;
    s.ExDatalngUpdateOptions = w.ExDatalngUpdateOptions;
    s.ExDataFileName_WithLastKnownAbsolutePath = w.ExDataFileNameLastKnownAbsolute;
    s.blnExDataLastKnownPath_DontAskAgain = w.blnExDataLastKnownPath_DontAskAgain;
    s.ExDatalngShiftedAlongForStartTotalNumber = w.lngExDataShiftedAlongTotal;
    s.NextHAxLToDiagnose = w.NextHAxLToDiagnose;
    s.strDefaultPictureFromAddOn = w.strDefaultPictureFromAddOn;
    s.strDrillDownSQL = w.strDrillDownSQL;
    s.strDrillDownReplacementText = w.strDrillDownReplacement;
    s.intDrillDownReplacement = w.lngDrillDownReplaceType;
    s.intPreviousWai = w.intBackChartSlot;
    s.strHyperLinkUserLink = w.strUserHyperlink;
    s.strHyperLinkUserText = w.strUserHyperlinkCaption;
    s.blnHyperLinkIsAbsolute = !w.blnUserHyperlinkRelative;
    s.DataN = w.strVarigramFileName;
    s.DataNSetByUser = toFlag(w.blnVarigramFileNameSetByUser);
    s.CreatedDate = w.datChartCreated;
    s.ModifiedDate = w.datChartSaved;
    s.ImportDescription = w.strImportDescription;
    s.lngShiftedAlongTotalNumber = w.lngShiftedAlongTotal;
    s.ChangeData = toFlag(w.blnChartChanged);
    s.Locked = toFlag(w.blnDataLocked);
    s.MLimShow = toFlag(w.blnLimitsUpdated);
    s.GType = w.GType;
    s.GrdRowHghts = w.sngGridRowHeight;
    s.GrdColWdths = w.sngGridColWidth;
    s.GrdColWdths0 = w.sngGridLeftOffset;
    s.SelChanged = toFlag(w.blnGridBlockSelected);
    s.MLeft = w.intSideGraphFirstPoint;
    s.MWidth = w.intSideGraphPointsShown;
    s.MAxisE = w.intSideGraphLastPoint;
    s.MGraphLAxis = w.intSideGraphLeft;
    s.MGraphTop = w.intSideGraphTop;
    s.MGraphBot = w.intSideGraphBottom;
    s.MGraphWdth = w.intSideGraphWidth;
    s.MRight = w.intSideGraphRight;
    s.Meds = w.intSideGraphPointSpacing;
    s.MSelPlace = w.intSideGraphMarkedPoint;
    s.MSel = toFlag(w.blnSideGraphMarkPoint);
    s.OldMLeft = w.intSideGraphScalePoint;
    s.ScatsWai = w.intScatterChartSlot;
    s.ScatsGType = w.intScatterGType;
    s.DPFlag = w.DPFlag;
    s.DotPlotLastSplitOptions = w.DotPlotLastSplitOptions;
    s.AxisE = w.AxisE;
    s.GraphLAxis = w.GraphLAxis;
    s.ELen = w.ELen;
    s.Gdpl = w.Gdpl;
    s.GraphTop = w.GraphTop;
    s.GraphBot = w.GraphBot;
    s.GraphWdth = w.GraphWdth;
    s.PlaceF = w.PlaceF;
    s.NVal = w.NVal;
    s.DatIn = w.DatIn;
    s.OpenOrder = w.OpenOrder;
}

void loadScalars(const clsVGFile& s, WorkingChart& w) {
    w.CType = s.CType;
    w.TNVal = s.TNVal;
    w.NSam = s.NSam;
    w.GVMax = s.GVMax;
    w.ParetoNumber = s.ParetoNumber;
    w.MedFlag = s.MedFlag;
    w.SubGpSd = s.SubGpSd;
    w.Percent = s.Percent;
    w.blnSubGpLinearTrend = s.SubGpLinearTrend != 0;
    w.CusumTarget = s.CusumTarget;
    w.SplitP = s.SplitP;
    w.XV = s.ExtraVF;
    w.ManualLim = s.ManualLim;
    w.NegLcl = s.NegLcl;
    w.blnIgnoreLCL0 = s.blnIgnoreLCL0;
    w.blnIgnoreUCL100 = s.blnIgnoreUCL100;
    w.blnWavypuChart = s.blnWavypuChart;
    w.blnWavyOnlyWhenNeeded = s.blnWavyOnlyWhenNeeded;
    w.blnAlignUclLclToDP = s.blnAlignUCLMeanLCLToDecimalPlacesAwayFromMean;
    w.blnUclMaximumUsed = s.blnUclLclMaxValueUsed;
    w.sngUclMaximum = s.sngUclLclMaxValue;
    w.blnLclMinimumUsed = s.blnUclLclMinValueUsed;
    w.sngLclMinimum = s.sngUclLclMinValue;
    w.intShowUclLclTextState = s.intShowUclLclTextState;
    w.intShowStats = s.intShowStats;
    w.blnScaleReversed = s.blnScaleReversed;
    w.HAxisTitle = s.HAxis;
    w.TitleBox = s.TitleBox;
    w.HAxLT = s.HAxLT;
    w.HAxLNew = s.HAxLNew;
    w.HAxlV = s.HAxlV;
    w.AlignLabels = s.AlignLabels;
    w.AddDataToLabels = s.AddDataToLabels;
    w.AutoTextDirection = s.AutoTextDirection;
    w.Omissions = s.Omissions;
    w.blnLogNosUsed = s.LogNosUsed != 0;
    w.LogNosTitle = s.LogNosTitle;
    w.Symb = s.Symb;
    w.SymbTran = s.SymbTran;
    w.TitleCol = s.TitleCol;
    w.VAxisCol = s.VAxisCol;
    w.HAxisCol = s.HAxisCol;
    w.LAxisCol = s.LAxisCol;
    w.HAxLCol = s.HAxLCol;
    w.AxesCol = s.AxesCol;
    w.LineCol = s.LineCol;
    w.UclCol = s.UclCol;
    w.LclCol = s.LclCol;
    w.MxCol = s.MxCol;
    w.SymbCol = s.SymbCol;
    w.DPCol = s.DPCol;
    w.GridCol = s.GridCol;
    w.TolCol = s.TolCol;
    w.StatsCol = s.StatsCol;
    w.StatsUseCol = s.StatsUseCol;
    w.GTextCol = s.GTextCol;
    w.TitleFName = s.TitleFName;
    w.TitleFSize = s.TitleFSize;
    w.TitleFBold = s.TitleFBold;
    w.TitleFItalic = s.TitleFItalic;
    w.TitleFUnder = s.TitleFUnder;
    w.TitleFStrike = s.TitleFStrike;
    w.VAxisFName = s.VAxisFName;
    w.VAxisFSize = s.VAxisFSize;
    w.VAxisFBold = s.VAxisFBold;
    w.VAxisFItalic = s.VAxisFItalic;
    w.VAxisFUnder = s.VAxisFUnder;
    w.VAxisFStrike = s.VAxisFStrike;
    w.LAxisFName = s.LAxisFName;
    w.LAxisFSize = s.LAxisFSize;
    w.LAxisFBold = s.LAxisFBold;
    w.LAxisFItalic = s.LAxisFItalic;
    w.LAxisFUnder = s.LAxisFUnder;
    w.LAxisFStrike = s.LAxisFStrike;
    w.HAxisFName = s.HAxisFName;
    w.HAxisFSize = s.HAxisFSize;
    w.HAxisFBold = s.HAxisFBold;
    w.HAxisFItalic = s.HAxisFItalic;
    w.HAxisFUnder = s.HAxisFUnder;
    w.HAxisFStrike = s.HAxisFStrike;
    w.HAxLFName = s.HAxLFName;
    w.HAxlFSize = s.HAxlFSize;
    w.HAxlFBold = s.HAxlFBold;
    w.HAxlFItalic = s.HAxlFItalic;
    w.HAxlFUnder = s.HAxlFUnder;
    w.HAxlFStrike = s.HAxlFStrike;
    w.StatsFName = s.StatsFName;
    w.StatsFSize = s.StatsFSize;
    w.StatsFBold = s.StatsFBold;
    w.StatsFItalic = s.StatsFItalic;
    w.StatsFUnder = s.StatsFUnder;
    w.StatsFStrike = s.StatsFStrike;
    w.GTextFName = s.GTextFName;
    w.GTextFSize = s.GTextFSize;
    w.GTextFBold = s.GTextFBold;
    w.GTextFItalic = s.GTextFItalic;
    w.GTextFUnder = s.GTextFUnder;
    w.GTextFStrike = s.GTextFStrike;
    w.ReferenceFName = s.ReferenceFName;
    w.ReferenceFSize = s.ReferenceFSize;
    w.ReferenceFBold = s.ReferenceFBold;
    w.ReferenceFItalic = s.ReferenceFItalic;
    w.ReferenceFUnder = s.ReferenceFUnder;
    w.ReferenceFStrike = s.ReferenceFStrike;
    w.NumGraphText = s.NumGraphText;
    w.ZeroLine = s.blnZeroLine;
    w.intParetoSpare = s.intParetoSpare;
    w.TolUppTextOnGraph = s.TolUppTextOnGraph;
    w.TolLowTextOnGraph = s.TolLowTextOnGraph;
    w.TolShowLines = s.TolShowLines;
    w.intNumberTolerancePairs1Based = s.intNumberTolerancePairs1Based;
    w.UseRealSDCapab = s.blnUseRealSDCapab;
    w.blnZFactor = s.blnZFactor;
    w.blnTargetWithin = s.blnTargetWithin;
    w.NumPartitions = s.NumParts;
    w.blnAddPartitionNumberToTitle = s.AddNumPart != 0;
    w.intPartitionOption = s.TwoPartsPerPage;
    w.ExDataFileType = s.ExDataFileType;
    w.ExDataFileName = s.ExDataFileNameRelative;
    w.ExDataTable = s.ExDataTable;
    w.ExDataIndexField = s.ExDataIndexField;
    w.ExDataLabelField = s.ExDataLabelField;
    w.ExDataSymbolField = s.ExDataSymbolField;
    w.ExDataLastIndex = s.ExDataLastIndex;
    w.ExDataLastHAxLPosition = s.ExDataLastHAxLPosition;
    w.ExDataSQL = s.ExDataSQL;
    w.ExDataUserSQL = s.ExDataUserSQL;
    w.ExDataUpdateOnStartup = s.ExDataUpdateOnStartup;
    w.ExDataLabelFilter = s.ExDataLabelFilter;
    w.ExDataSortByFieldNumber = s.ExDataSortByFieldNumber;
    w.ExDataZeroIsX = s.ExDataZeroIsX;
    w.ExDataIsPercentage = s.ExDataIsPercentage;
    w.ExDataRowsAreFields = s.ExDataRowsAreFields;
    w.ExDataOtherBeforeFileName = s.ExDataOtherBeforeFileName;
    w.ExDataOtherAfterFileName = s.ExDataOtherAfterFileName;
    w.ExDataFirstRecordInSheetIsNames = s.ExDataFirstRecordInSheetIsNames;
    w.ExDataFieldNamesIndexInSheet = s.ExDataFieldNamesIndexInSheet;
    w.ExDataEndIndex = s.ExDataEndIndex;
    w.ExDataStartIndex = s.ExDataStartIndex;
    w.ExDataStartHaxlPosition = s.ExDataStartHaxlPosition;
    w.ExDataBlnUseAdvancedDLLHandling = s.ExDataBlnUseAdvancedDLLHandling;
    w.ExDataStrCreateObjectName = s.ExDataStrCreateObjectName;
    w.ExDataStrAdvancedDetails1 = s.ExDataStrAdvancedDetails1;
    w.ExDataStrAdvancedDetails2 = s.ExDataStrAdvancedDetails2;
    w.ExDatablnUpdateFROM1stInExternalData = s.ExDatablnUpdateFROM1stInExternalData;
    w.ExDatablnUpdateINTO1stInVG = s.ExDatablnUpdateINTO1stInVG;
    w.ExDatalngUpdateOptions = s.ExDatalngUpdateOptions;
    w.ExDataFileNameLastKnownAbsolute = s.ExDataFileName_WithLastKnownAbsolutePath;
    w.blnExDataLastKnownPath_DontAskAgain = s.blnExDataLastKnownPath_DontAskAgain;
    w.lngExDataShiftedAlongTotal = s.ExDatalngShiftedAlongForStartTotalNumber;
    w.NextHAxLToDiagnose = s.NextHAxLToDiagnose;
    w.strDefaultPictureFromAddOn = s.strDefaultPictureFromAddOn;
    w.strDrillDownSQL = s.strDrillDownSQL;
    w.strDrillDownReplacement = s.strDrillDownReplacementText;
    w.lngDrillDownReplaceType = s.intDrillDownReplacement;
    w.intBackChartSlot = s.intPreviousWai;
    w.strUserHyperlink = s.strHyperLinkUserLink;
    w.strUserHyperlinkCaption = s.strHyperLinkUserText;
    w.blnUserHyperlinkRelative = !s.blnHyperLinkIsAbsolute;
    w.strVarigramFileName = s.DataN;
    w.blnVarigramFileNameSetByUser = s.DataNSetByUser != 0;
    w.datChartCreated = s.CreatedDate;
    w.datChartSaved = s.ModifiedDate;
    w.strImportDescription = s.ImportDescription;
    w.lngShiftedAlongTotal = s.lngShiftedAlongTotalNumber;
    w.blnChartChanged = s.ChangeData != 0;
    w.blnDataLocked = s.Locked != 0;
    w.blnLimitsUpdated = s.MLimShow != 0;
    w.GType = s.GType;
    w.sngGridRowHeight = s.GrdRowHghts;
    w.sngGridColWidth = s.GrdColWdths;
    w.sngGridLeftOffset = s.GrdColWdths0;
    w.blnGridBlockSelected = s.SelChanged != 0;
    w.intSideGraphFirstPoint = s.MLeft;
    w.intSideGraphPointsShown = s.MWidth;
    w.intSideGraphLastPoint = s.MAxisE;
    w.intSideGraphLeft = s.MGraphLAxis;
    w.intSideGraphTop = s.MGraphTop;
    w.intSideGraphBottom = s.MGraphBot;
    w.intSideGraphWidth = s.MGraphWdth;
    w.intSideGraphRight = s.MRight;
    w.intSideGraphPointSpacing = s.Meds;
    w.intSideGraphMarkedPoint = s.MSelPlace;
    w.blnSideGraphMarkPoint = s.MSel != 0;
    w.intSideGraphScalePoint = s.OldMLeft;
    w.intScatterChartSlot = s.ScatsWai;
    w.intScatterGType = s.ScatsGType;
    w.DPFlag = s.DPFlag;
    w.DotPlotLastSplitOptions = s.DotPlotLastSplitOptions;
    w.AxisE = s.AxisE;
    w.GraphLAxis = s.GraphLAxis;
    w.ELen = s.ELen;
    w.Gdpl = s.Gdpl;
    w.GraphTop = s.GraphTop;
    w.GraphBot = s.GraphBot;
    w.GraphWdth = s.GraphWdth;
    w.PlaceF = s.PlaceF;
    w.NVal = s.NVal;
    w.DatIn = s.DatIn;
    w.OpenOrder = s.OpenOrder;
}

}  // namespace

void CopyChartToSlot(const WorkingChart& w, clsVGFile& s) {
    // The counts first: they size the slot's arrays and bound the copies below.
    s.CType = w.CType;
    s.TNVal = w.TNVal;
    s.NSam = w.NSam;
    s.ParetoNumber = w.ParetoNumber;
    s.LogNosUsed = toFlag(w.blnLogNosUsed);
    s.ReDimensionArrays();

    storeScalars(w, s);
    s.LogNosTitle = w.LogNosTitle + std::string(15, ' ');

    const Long last = w.TNVal;
    const Long m = lastPoint(w.CType, w.TNVal, w.NSam);
    copyRange(s.QuickXdata, w.XData, 0, last);
    copyRange(s.QuickXdataI, w.XDataI, 0, last);
    copyRange(s.QuickComments, w.Comments, 0, last);
    if (w.blnLogNosUsed) copyRange(s.QuickLogNos, w.LogNos, 0, last);
    copyRange(s.QuickRdata, w.RData, 0, w.CType == kSubGroupChartType ? 2 * Long(w.NSam) + 1 : last);
    copyRange(s.QuickRdataI, w.RDataI, 0, m);
    copyRange(s.QuickSymbol, w.Symbol, 0, m);
    copyRange(s.QuickPointColour, w.PointColour, 0, m);
    copyRange(s.QuickHaxL, w.HAxL, 0, m);
    copyRange(s.QuickGR, w.GR, 0, m);
    if (keepsPlottedValues(w.CType)) {
        copyRange(s.QuickGV, w.GV, 0, m);
        copyRange(s.QuickPGVI, w.PGVI, 0, m);
    }
    copyRange2(s.QuickPointStatsUcl, w.PointStatsUcl, 0, m, 0, 1);
    copyRange2(s.QuickPointStatsLcl, w.PointStatsLcl, 0, m, 0, 1);
    copyRange2(s.QuickPointStatsCentre, w.PointStatsCentre, 0, m, 0, 1);
    copyRange2(s.QuickPointStatsblnUclVisible, w.PointStatsblnUclVisible, 0, m, 0, 1);
    copyRange2(s.QuickPointStatsblnLclVisible, w.PointStatsblnLclVisible, 0, m, 0, 1);
    copyRange2(s.QuickPointStatsblnCentreVisible, w.PointStatsblnCentreVisible, 0, m, 0, 1);

    clsVGFileArrays& a = s.fixedForWrite();
    if (w.ParetoNumber > 0) {
        copyAll(a.ParetoNames, w.ParetoNames);
        copyAll(a.ParetoAbbr, w.ParetoAbbr);
        s.HideX = w.HideX;
        // Category c of row r sits at 500 + r * ParetoNumber + c - 1: one block from 500 on.
        copyRange(s.QuickXdata, w.XData, 500, 500 + (last + 1) * w.ParetoNumber - 1);
        // The sample sizes of the rows sit in XDataI from 500 on; they travel with the counts.
        copyRange(s.QuickXdataI, w.XDataI, 500, 500 + last);
    }
    copyFixedSameName(a, w);
    copyAll(a.Ulim, w.sngMaxScaleValue);
    copyAll(a.Llim, w.sngMinScaleValue);
    copyAll(a.blnULimAuto, w.blnMaxScaleValueAuto);
    copyAll(a.blnLLimAuto, w.blnMinScaleValueAuto);
    copyAll(a.HAxlD, w.HAxlD);
    copyRange(a.GraphTextStr, w.GraphText, 1, w.NumGraphText);
    copyGraphTexts(a, w, w.NumGraphText);
    copyTolerances(a, w, w.intNumberTolerancePairs1Based);
    copyReferenceLines(a, w);
}

void CopyChartFromSlot(const clsVGFile& s, WorkingChart& w) {
    w.CType = s.CType;
    w.NSam = s.NSam;
    w.TNVal = s.TNVal;
    w.ParetoNumber = s.ParetoNumber;
    w.blnLogNosUsed = s.LogNosUsed != 0;
    ResizeChartArrays(w);

    loadScalars(s, w);
    w.LogNosTitle = Trim(s.LogNosTitle);
    w.Omissions = fixedLength100(s.Omissions);

    const Long last = w.TNVal;
    const Long m = lastPoint(w.CType, w.TNVal, w.NSam);
    copyRange(w.XData, s.QuickXdata, 0, last);
    copyRange(w.XDataI, s.QuickXdataI, 0, last);
    copyRange(w.Comments, s.QuickComments, 0, last);
    if (w.blnLogNosUsed) copyRange(w.LogNos, s.QuickLogNos, 0, last);
    copyRange(w.RData, s.QuickRdata, 0, w.CType == kSubGroupChartType ? 2 * Long(w.NSam) + 1 : last);
    copyRange(w.RDataI, s.QuickRdataI, 0, m);
    copyRange(w.Symbol, s.QuickSymbol, 0, m);
    copyRange(w.PointColour, s.QuickPointColour, 0, m);
    copyRange(w.HAxL, s.QuickHaxL, 0, m);
    copyRange(w.GR, s.QuickGR, 0, m);
    if (keepsPlottedValues(w.CType)) {
        copyRange(w.GV, s.QuickGV, 0, m);
        copyRange(w.PGVI, s.QuickPGVI, 0, m);
    }
    copyRange2(w.PointStatsUcl, s.QuickPointStatsUcl, 0, m, 0, 1);
    copyRange2(w.PointStatsLcl, s.QuickPointStatsLcl, 0, m, 0, 1);
    copyRange2(w.PointStatsCentre, s.QuickPointStatsCentre, 0, m, 0, 1);
    copyRange2(w.PointStatsblnUclVisible, s.QuickPointStatsblnUclVisible, 0, m, 0, 1);
    copyRange2(w.PointStatsblnLclVisible, s.QuickPointStatsblnLclVisible, 0, m, 0, 1);
    copyRange2(w.PointStatsblnCentreVisible, s.QuickPointStatsblnCentreVisible, 0, m, 0, 1);

    const clsVGFileArrays& a = s.fixed();
    if (w.ParetoNumber > 0) {
        copyAll(w.ParetoNames, a.ParetoNames);
        copyAll(w.ParetoAbbr, a.ParetoAbbr);
        w.HideX = s.HideX;
        copyRange(w.XData, s.QuickXdata, 500, 500 + (last + 1) * w.ParetoNumber - 1);
        copyRange(w.XDataI, s.QuickXdataI, 500, 500 + last);
    }
    copyFixedSameName(w, a);
    copyAll(w.sngMaxScaleValue, a.Ulim);
    copyAll(w.sngMinScaleValue, a.Llim);
    copyAll(w.blnMaxScaleValueAuto, a.blnULimAuto);
    copyAll(w.blnMinScaleValueAuto, a.blnLLimAuto);
    copyAll(w.HAxlD, a.HAxlD);
    for (Long i = 1; i <= 10; ++i) w.HAxlD[i] = Trim(w.HAxlD[i]);
    copyRange(w.GraphText, a.GraphTextStr, 1, w.NumGraphText);
    copyGraphTexts(w, a, w.NumGraphText);
    copyTolerances(w, a, w.intNumberTolerancePairs1Based);
    copyReferenceLines(w, a);
}

}  // namespace vg
