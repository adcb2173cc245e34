// The one list of a chart's fields: every field of the working chart, with the member that
// keeps it in a chart slot. The slot copy, the undo payloads and the tests' fillers walk it.
#pragma once

#include <type_traits>

#include "runtime/basic_types.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/vg_file.h"
#include "varigram/model/working_chart.h"

namespace vg::fields {

// How a single value travels between the working chart and a slot.
enum class Rule {
    plain,           // as it is; a bool that the slot holds as an Integer flag becomes -1 or 0
    shape,           // as it is, before the arrays whose entries it decides; fillers leave it alone
    oppositeSense,   // the slot holds the opposite Boolean
    fixedLength100,  // comes back from a slot padded with blanks or cut to 100 characters
    paddedTitle,     // goes into a slot with 15 blanks appended and comes back without outer blanks
    trimmed,         // array entries come back from a slot without outer blanks
    paretoOnly,      // travels only with a Pareto chart
};

// The entries of an array that travel with the chart.
enum class Span {
    whole,              // every entry
    values,             // 0 To TNVal
    logNumbers,         // 0 To TNVal, while the chart uses log numbers
    secondSeries,       // 0 To 2 NSam + 1 for a sub-group chart (two per sub-group), else 0 To TNVal
    points,             // 0 To the last point (NSam for a sub-group chart, else TNVal); whole rows
    plottedPoints,      // as points, for p, u and cusum charts only
    paretoCategories,   // every entry, for a Pareto chart only
    paretoCounts,       // from 500, ParetoNumber counts for each value, for a Pareto chart only
    paretoSampleSizes,  // 500 To 500 + TNVal, for a Pareto chart only
    graphTexts,         // 1 To NumGraphText
    tolerancePairs,     // 1 To intNumberTolerancePairs1Based
    segments,           // two-index: each group's segments 1 To intNumberSegments1Based(group)
};

// p, u and cusum charts keep their plotted values GV and PGVI; other charts derive them.
inline bool KeepsPlottedValues(Integer CType) { return CType == -4 || CType == -5 || CType == -7; }

// The last point index: sub-groups for a sub-group chart, values otherwise.
inline Long LastPoint(const WorkingChart& c) { return c.CType == kSubGroupChartType ? c.NSam : c.TNVal; }

struct Entries {
    bool travel;
    Long first;
    Long last;
};

// The entries of a one-index array of bounds lower To upper that the span takes in chart c
// (not for segments, which go by group).
inline Entries EntriesOf(Span span, const WorkingChart& c, Long lower, Long upper) {
    const bool pareto = c.ParetoNumber > 0;
    switch (span) {
        case Span::values: return {true, 0, c.TNVal};
        case Span::logNumbers: return {c.blnLogNosUsed, 0, c.TNVal};
        case Span::secondSeries: return {true, 0, c.CType == kSubGroupChartType ? 2 * Long(c.NSam) + 1 : Long(c.TNVal)};
        case Span::points: return {true, 0, LastPoint(c)};
        case Span::plottedPoints: return {KeepsPlottedValues(c.CType), 0, LastPoint(c)};
        case Span::paretoCategories: return {pareto, lower, upper};
        case Span::paretoCounts: return {pareto, 500, 500 + (Long(c.TNVal) + 1) * c.ParetoNumber - 1};
        case Span::paretoSampleSizes: return {pareto, 500, 500 + Long(c.TNVal)};
        case Span::graphTexts: return {true, 1, c.NumGraphText};
        case Span::tolerancePairs: return {true, 1, c.intNumberTolerancePairs1Based};
        case Span::whole:
        case Span::segments: break;
    }
    return {true, lower, upper};
}

// What the table calls on a visitor. A visitor derives from Visitor<itself> and provides
//   visitField(name, workingMember, slotMember, rule)
//   visitArray(name, workingMember, slotMember, span, rule)     one-index arrays
//   visitArray2(name, workingMember, slotMember, span)          two-index arrays
// and, to see the working values that no slot keeps, visitWorkingValue(name, member).
// A working member belongs to WorkingChart or one of its bases; a slot member to clsVGFile
// (its fields and the storage of its dynamic arrays) or to clsVGFileArrays (its fixed arrays).
// A field that both hold under one name is listed with one member.
template <class Derived>
class Visitor {
public:
    template <class M>
    void field(const char* name, M both, Rule rule = Rule::plain) {
        self().visitField(name, both, both, rule);
    }
    template <class W, class S>
    requires std::is_member_object_pointer_v<S>
    void field(const char* name, W working, S slot, Rule rule = Rule::plain) {
        self().visitField(name, working, slot, rule);
    }
    template <class M>
    void array(const char* name, M both, Span span, Rule rule = Rule::plain) {
        self().visitArray(name, both, both, span, rule);
    }
    template <class W, class S>
    requires std::is_member_object_pointer_v<S>
    void array(const char* name, W working, S slot, Span span, Rule rule = Rule::plain) {
        self().visitArray(name, working, slot, span, rule);
    }
    template <class W, class S>
    void array2(const char* name, W working, S slot, Span span) {
        self().visitArray2(name, working, slot, span);
    }
    template <class M>
    void array2(const char* name, M both, Span span) {
        self().visitArray2(name, both, both, span);
    }
    template <class M>
    void working(const char* name, M member) {
        self().visitWorkingValue(name, member);
    }
    template <class M>
    void visitWorkingValue(const char*, M) {}

private:
    Derived& self() { return static_cast<Derived&>(*this); }
};

// Short names for the lines of the table.
using S = ChartScalars;
using A = ChartFixedArrays;
using W = WorkingChart;
using F = clsVGFile;
using FA = clsVGFileArrays;

// The fields that size the arrays; a copy takes them first and then resizes.
template <class V>
void visitChartSizes(V& v) {
    v.field("CType", &S::CType, Rule::shape);
    v.field("TNVal", &S::TNVal, Rule::shape);
    v.field("NSam", &S::NSam, Rule::shape);
    v.field("ParetoNumber", &S::ParetoNumber, Rule::shape);
    v.field("blnLogNosUsed", &W::blnLogNosUsed, &F::LogNosUsed, Rule::shape);
}

// The values, the second data series and the per-point arrays.
template <class V>
void visitData(V& v) {
    v.array("XData", &W::XData, &F::QuickXdata, Span::values);
    v.array("XDataI", &W::XDataI, &F::QuickXdataI, Span::values);
    v.array("Comments", &W::Comments, &F::QuickComments, Span::values);
    v.array("LogNos", &W::LogNos, &F::QuickLogNos, Span::logNumbers);
    v.array("RData", &W::RData, &F::QuickRdata, Span::secondSeries);
    v.array("RDataI", &W::RDataI, &F::QuickRdataI, Span::points);
    v.array("Symbol", &W::Symbol, &F::QuickSymbol, Span::points);
    v.array("PointColour", &W::PointColour, &F::QuickPointColour, Span::points);
    v.array("HAxL", &W::HAxL, &F::QuickHaxL, Span::points);
    v.array("GR", &W::GR, &F::QuickGR, Span::points);
    v.array("GV", &W::GV, &F::QuickGV, Span::plottedPoints);
    v.array("PGVI", &W::PGVI, &F::QuickPGVI, Span::plottedPoints);
    v.array2("PointStatsUcl", &W::PointStatsUcl, &F::QuickPointStatsUcl, Span::points);
    v.array2("PointStatsLcl", &W::PointStatsLcl, &F::QuickPointStatsLcl, Span::points);
    v.array2("PointStatsCentre", &W::PointStatsCentre, &F::QuickPointStatsCentre, Span::points);
    v.array2("PointStatsblnUclVisible", &W::PointStatsblnUclVisible, &F::QuickPointStatsblnUclVisible, Span::points);
    v.array2("PointStatsblnLclVisible", &W::PointStatsblnLclVisible, &F::QuickPointStatsblnLclVisible, Span::points);
    v.array2("PointStatsblnCentreVisible", &W::PointStatsblnCentreVisible, &F::QuickPointStatsblnCentreVisible,
             Span::points);
}

// Pareto categories: names, the add-on option and the counts and sample sizes from index 500.
template <class V>
void visitParetoCategories(V& v) {
    v.array("ParetoNames", &A::ParetoNames, Span::paretoCategories);
    v.array("ParetoAbbr", &A::ParetoAbbr, Span::paretoCategories);
    v.field("HideX", &S::HideX, Rule::paretoOnly);
    v.array("XData", &W::XData, &F::QuickXdata, Span::paretoCounts);
    v.array("XDataI", &W::XDataI, &F::QuickXdataI, Span::paretoSampleSizes);
    v.field("intParetoSpare", &S::intParetoSpare);
}

template <class V>
void visitSplitsAndLimits(V& v) {
    v.field("SplitP", &S::SplitP);
    v.field("XV", &W::XV, &F::ExtraVF);
    v.array("Split", &A::Split, Span::whole);
    v.array("SplitRun", &W::SplitRun, &FA::SplitRun, Span::whole);
    v.array("SplitNone", &W::SplitNone, &FA::SplitNone, Span::whole);
    v.array("NewXV", &W::NewXV, &FA::NewXV, Span::whole);
    v.array("LTGrad", &A::LTGrad, Span::whole);
    v.array("hBar", &A::hBar, Span::whole);
    v.array("mx", &A::mx, Span::whole);
    v.array("Mr", &A::Mr, Span::whole);
    v.array("blnTrend", &A::blnTrend, Span::whole);
    v.array("blnUCLForced100", &A::blnUCLForced100, Span::whole);
    v.array("blnLCLForcedZero", &A::blnLCLForcedZero, Span::whole);
    v.array2("Ucl", &A::Ucl, Span::whole);
    v.array2("Lcl", &A::Lcl, Span::whole);
    v.field("ManualLim", &S::ManualLim);
    v.array("ManualUcl", &A::ManualUcl, Span::whole);
    v.array("ManualMx", &A::ManualMx, Span::whole);
    v.array("ManualLcl", &A::ManualLcl, Span::whole);
    v.field("MedFlag", &S::MedFlag);
    v.field("SubGpSd", &S::SubGpSd);
    v.field("blnSubGpLinearTrend", &W::blnSubGpLinearTrend, &F::SubGpLinearTrend);
    v.field("Percent", &S::Percent);
    v.field("CusumTarget", &S::CusumTarget);
    v.field("NegLcl", &S::NegLcl);
    v.field("blnIgnoreLCL0", &S::blnIgnoreLCL0);
    v.field("blnIgnoreUCL100", &S::blnIgnoreUCL100);
    v.field("blnWavypuChart", &S::blnWavypuChart);
    v.field("blnWavyOnlyWhenNeeded", &S::blnWavyOnlyWhenNeeded);
    v.field("blnAlignUclLclToDP", &W::blnAlignUclLclToDP, &F::blnAlignUCLMeanLCLToDecimalPlacesAwayFromMean);
    v.field("intShowUclLclTextState", &S::intShowUclLclTextState);
    v.field("intShowStats", &S::intShowStats);
}

// The user's ceiling and floor for the control limits.
template <class V>
void visitLimitCeilingAndFloor(V& v) {
    v.field("blnUclMaximumUsed", &W::blnUclMaximumUsed, &F::blnUclLclMaxValueUsed);
    v.field("sngUclMaximum", &W::sngUclMaximum, &F::sngUclLclMaxValue);
    v.field("blnLclMinimumUsed", &W::blnLclMinimumUsed, &F::blnUclLclMinValueUsed);
    v.field("sngLclMinimum", &W::sngLclMinimum, &F::sngUclLclMinValue);
}

template <class V>
void visitScales(V& v) {
    v.array("sngMaxScaleValue", &W::sngMaxScaleValue, &FA::Ulim, Span::whole);
    v.array("sngMinScaleValue", &W::sngMinScaleValue, &FA::Llim, Span::whole);
    v.array("blnMaxScaleValueAuto", &W::blnMaxScaleValueAuto, &FA::blnULimAuto, Span::whole);
    v.array("blnMinScaleValueAuto", &W::blnMinScaleValueAuto, &FA::blnLLimAuto, Span::whole);
    v.array("Maxx", &A::Maxx, Span::whole);
    v.array("Minx", &A::Minx, Span::whole);
    v.array("AMaxx", &A::AMaxx, Span::whole);
    v.array("AMinx", &A::AMinx, Span::whole);
    v.array("Rstp", &A::Rstp, Span::whole);
    v.array("Rtim", &A::Rtim, Span::whole);
    v.array("Rtim1", &A::Rtim1, Span::whole);
    v.array("Pr", &A::Pr, Span::whole);
    v.array("pt", &A::pt, Span::whole);
    v.field("blnScaleReversed", &S::blnScaleReversed);
}

template <class V>
void visitTitlesAndLabels(V& v) {
    v.array("Title", &A::Title, Span::whole);
    v.array("VAxis", &A::VAxis, Span::whole);
    v.field("HAxisTitle", &W::HAxisTitle, &F::HAxis);
    v.array("HAxlD", &A::HAxlD, Span::whole, Rule::trimmed);
    v.field("HAxLT", &S::HAxLT);
    v.field("HAxLNew", &S::HAxLNew);
    v.field("HAxlV", &S::HAxlV);
    v.field("AlignLabels", &S::AlignLabels);
    v.field("AddDataToLabels", &S::AddDataToLabels);
    v.field("AutoTextDirection", &S::AutoTextDirection);
    v.field("Omissions", &W::Omissions, &F::Omissions, Rule::fixedLength100);
    v.field("LogNosTitle", &S::LogNosTitle, Rule::paddedTitle);
    v.array("DecPl", &A::DecPl, Span::whole);
    v.array("strpuColDescription", &A::strpuColDescription, Span::whole);
    v.field("Symb", &S::Symb);
    v.field("SymbTran", &S::SymbTran);
}

// The thirteen colours and the eight font groups, in the order of the undo records.
template <class V>
void visitColoursAndFonts(V& v) {
    v.field("TitleCol", &S::TitleCol);
    v.field("VAxisCol", &S::VAxisCol);
    v.field("HAxisCol", &S::HAxisCol);
    v.field("LAxisCol", &S::LAxisCol);
    v.field("HAxLCol", &S::HAxLCol);
    v.field("AxesCol", &S::AxesCol);
    v.field("LineCol", &S::LineCol);
    v.field("UclCol", &S::UclCol);
    v.field("LclCol", &S::LclCol);
    v.field("MxCol", &S::MxCol);
    v.field("SymbCol", &S::SymbCol);
    v.field("DPCol", &S::DPCol);
    v.field("GridCol", &S::GridCol);
    v.field("TitleFName", &S::TitleFName);
    v.field("TitleFSize", &S::TitleFSize);
    v.field("TitleFBold", &S::TitleFBold);
    v.field("TitleFItalic", &S::TitleFItalic);
    v.field("TitleFUnder", &S::TitleFUnder);
    v.field("TitleFStrike", &S::TitleFStrike);
    v.field("VAxisFName", &S::VAxisFName);
    v.field("VAxisFSize", &S::VAxisFSize);
    v.field("VAxisFBold", &S::VAxisFBold);
    v.field("VAxisFItalic", &S::VAxisFItalic);
    v.field("VAxisFUnder", &S::VAxisFUnder);
    v.field("VAxisFStrike", &S::VAxisFStrike);
    v.field("LAxisFName", &S::LAxisFName);
    v.field("LAxisFSize", &S::LAxisFSize);
    v.field("LAxisFBold", &S::LAxisFBold);
    v.field("LAxisFItalic", &S::LAxisFItalic);
    v.field("LAxisFUnder", &S::LAxisFUnder);
    v.field("LAxisFStrike", &S::LAxisFStrike);
    v.field("HAxisFName", &S::HAxisFName);
    v.field("HAxisFSize", &S::HAxisFSize);
    v.field("HAxisFBold", &S::HAxisFBold);
    v.field("HAxisFItalic", &S::HAxisFItalic);
    v.field("HAxisFUnder", &S::HAxisFUnder);
    v.field("HAxisFStrike", &S::HAxisFStrike);
    v.field("HAxLFName", &S::HAxLFName);
    v.field("HAxlFSize", &S::HAxlFSize);
    v.field("HAxlFBold", &S::HAxlFBold);
    v.field("HAxlFItalic", &S::HAxlFItalic);
    v.field("HAxlFUnder", &S::HAxlFUnder);
    v.field("HAxlFStrike", &S::HAxlFStrike);
    v.field("StatsFName", &S::StatsFName);
    v.field("StatsFSize", &S::StatsFSize);
    v.field("StatsFBold", &S::StatsFBold);
    v.field("StatsFItalic", &S::StatsFItalic);
    v.field("StatsFUnder", &S::StatsFUnder);
    v.field("StatsFStrike", &S::StatsFStrike);
    v.field("GTextFName", &S::GTextFName);
    v.field("GTextFSize", &S::GTextFSize);
    v.field("GTextFBold", &S::GTextFBold);
    v.field("GTextFItalic", &S::GTextFItalic);
    v.field("GTextFUnder", &S::GTextFUnder);
    v.field("GTextFStrike", &S::GTextFStrike);
    v.field("ReferenceFName", &S::ReferenceFName);
    v.field("ReferenceFSize", &S::ReferenceFSize);
    v.field("ReferenceFBold", &S::ReferenceFBold);
    v.field("ReferenceFItalic", &S::ReferenceFItalic);
    v.field("ReferenceFUnder", &S::ReferenceFUnder);
    v.field("ReferenceFStrike", &S::ReferenceFStrike);
}

// The tolerance, statistics and graph-text colours, with the title box between them, in the
// order of the whole-chart undo record.
template <class V>
void visitFurtherColours(V& v) {
    v.field("TolCol", &S::TolCol);
    v.field("StatsCol", &S::StatsCol);
    v.field("StatsUseCol", &S::StatsUseCol);
    v.field("TitleBox", &S::TitleBox);
    v.field("GTextCol", &S::GTextCol);
}

template <class V>
void visitGraphTexts(V& v) {
    v.field("NumGraphText", &S::NumGraphText, Rule::shape);
    v.array("GraphText", &W::GraphText, &FA::GraphTextStr, Span::graphTexts);
    v.array("GTextX", &A::GTextX, Span::graphTexts);
    v.array("GTextY", &A::GTextY, Span::graphTexts);
    v.array("ToLineX", &A::ToLineX, Span::graphTexts);
    v.array("ToLineY", &A::ToLineY, Span::graphTexts);
    v.array("GTextGType", &A::GTextGType, Span::graphTexts);
    v.array("GraphTextIndividual_FName", &A::GraphTextIndividual_FName, Span::graphTexts);
    v.array("GraphTextIndividual_FSize", &A::GraphTextIndividual_FSize, Span::graphTexts);
    v.array("GraphTextIndividual_FBold", &A::GraphTextIndividual_FBold, Span::graphTexts);
    v.array("GraphTextIndividual_FItalic", &A::GraphTextIndividual_FItalic, Span::graphTexts);
    v.array("GraphTextIndividual_FUnder", &A::GraphTextIndividual_FUnder, Span::graphTexts);
    v.array("GraphTextIndividual_FStrike", &A::GraphTextIndividual_FStrike, Span::graphTexts);
    v.array("GraphTextIndividual_Col", &A::GraphTextIndividual_Col, Span::graphTexts);
}

// Reference lines (the segment counts go first: they bound the segments) and tolerances.
template <class V>
void visitReferenceLinesAndTolerances(V& v) {
    v.array("intNumberSegments1Based", &A::intNumberSegments1Based, Span::whole, Rule::shape);
    v.array("intRefLineGroupGType", &A::intRefLineGroupGType, Span::whole);
    v.array("strRefLineText", &A::strRefLineText, Span::whole);
    v.array2("blnSegmentUsed", &A::blnSegmentUsed, Span::segments);
    v.array2("sngRefLineValueAtStartOfSegment", &A::sngRefLineValueAtStartOfSegment, Span::segments);
    v.array2("sngRefLineValueAtEndOfSegment", &A::sngRefLineValueAtEndOfSegment, Span::segments);
    v.array2("lngRefLineColour", &A::lngRefLineColour, Span::segments);
    v.array2("intRefLineSegmentUntilHaxL", &A::intRefLineSegmentUntilHaxL, Span::segments);
    v.field("ZeroLine", &W::ZeroLine, &F::blnZeroLine);
    v.field("TolUppTextOnGraph", &S::TolUppTextOnGraph);
    v.field("TolLowTextOnGraph", &S::TolLowTextOnGraph);
    v.field("TolShowLines", &S::TolShowLines);
    v.field("intNumberTolerancePairs1Based", &S::intNumberTolerancePairs1Based, Rule::shape);
    v.array("blnUppTolSet", &A::blnUppTolSet, Span::tolerancePairs);
    v.array("blnLowTolSet", &A::blnLowTolSet, Span::tolerancePairs);
    v.array("sngUppTol", &A::sngUppTol, Span::tolerancePairs);
    v.array("sngLowTol", &A::sngLowTol, Span::tolerancePairs);
    v.array("lngUppTolColour", &A::lngUppTolColour, Span::tolerancePairs);
    v.array("lngLowTolColour", &A::lngLowTolColour, Span::tolerancePairs);
    v.array("intTolUntilHaxL", &A::intTolUntilHaxL, Span::tolerancePairs);
    v.field("UseRealSDCapab", &W::UseRealSDCapab, &F::blnUseRealSDCapab);
    v.field("blnZFactor", &S::blnZFactor);
    v.field("blnTargetWithin", &S::blnTargetWithin);
}

template <class V>
void visitPartitions(V& v) {
    v.field("NumPartitions", &W::NumPartitions, &F::NumParts);
    v.field("blnAddPartitionNumberToTitle", &W::blnAddPartitionNumberToTitle, &F::AddNumPart);
    v.field("intPartitionOption", &W::intPartitionOption, &F::TwoPartsPerPage);
}

// The external-data link's source, in the order of the undo records.
template <class V>
void visitExternalDataSource(V& v) {
    v.field("ExDataFileName", &W::ExDataFileName, &F::ExDataFileNameRelative);
    v.field("ExDataTable", &S::ExDataTable);
    v.field("ExDataIndexField", &S::ExDataIndexField);
    v.field("ExDataLabelField", &S::ExDataLabelField);
}

template <class V>
void visitExternalDataFieldLists(V& v) {
    v.array("ExDataChartFields", &A::ExDataChartFields, Span::whole);
    v.array("ExDataQuestionFields", &A::ExDataQuestionFields, Span::whole);
    v.array("ExDataCommentsFields", &A::ExDataCommentsFields, Span::whole);
    v.array("ExDataLogFields", &A::ExDataLogFields, Span::whole);
}

// The external-data link's settings after its field lists, in the order of the undo records.
template <class V>
void visitExternalDataOptions(V& v) {
    v.field("ExDataSymbolField", &S::ExDataSymbolField);
    v.field("ExDataLastIndex", &S::ExDataLastIndex);
    v.field("ExDataLastHAxLPosition", &S::ExDataLastHAxLPosition);
    v.field("ExDataSQL", &S::ExDataSQL);
    v.field("ExDataUserSQL", &S::ExDataUserSQL);
    v.field("ExDataUpdateOnStartup", &S::ExDataUpdateOnStartup);
    v.field("ExDataLabelFilter", &S::ExDataLabelFilter);
    v.field("ExDataSortByFieldNumber", &S::ExDataSortByFieldNumber);
    v.field("ExDataZeroIsX", &S::ExDataZeroIsX);
    v.field("ExDataIsPercentage", &S::ExDataIsPercentage);
    v.field("ExDataRowsAreFields", &S::ExDataRowsAreFields);
    v.field("ExDataOtherBeforeFileName", &S::ExDataOtherBeforeFileName);
    v.field("ExDataOtherAfterFileName", &S::ExDataOtherAfterFileName);
    v.field("ExDataFirstRecordInSheetIsNames", &S::ExDataFirstRecordInSheetIsNames);
    v.field("ExDataFieldNamesIndexInSheet", &S::ExDataFieldNamesIndexInSheet);
    v.field("ExDataEndIndex", &S::ExDataEndIndex);
    v.field("ExDataStartIndex", &S::ExDataStartIndex);
    v.field("ExDataStartHaxlPosition", &S::ExDataStartHaxlPosition);
    v.field("ExDataBlnUseAdvancedDLLHandling", &S::ExDataBlnUseAdvancedDLLHandling);
    v.field("ExDataStrCreateObjectName", &S::ExDataStrCreateObjectName);
    v.field("ExDataStrAdvancedDetails1", &S::ExDataStrAdvancedDetails1);
    v.field("ExDataStrAdvancedDetails2", &S::ExDataStrAdvancedDetails2);
    v.field("ExDatablnUpdateFROM1stInExternalData", &S::ExDatablnUpdateFROM1stInExternalData);
    v.field("ExDatablnUpdateINTO1stInVG", &S::ExDatablnUpdateINTO1stInVG);
    v.field("ExDatalngUpdateOptions", &S::ExDatalngUpdateOptions);
    v.field("ExDataFileNameLastKnownAbsolute", &W::ExDataFileNameLastKnownAbsolute,
            &F::ExDataFileName_WithLastKnownAbsolutePath);
    v.field("blnExDataLastKnownPath_DontAskAgain", &S::blnExDataLastKnownPath_DontAskAgain);
    v.field("lngExDataShiftedAlongTotal", &W::lngExDataShiftedAlongTotal, &F::ExDatalngShiftedAlongForStartTotalNumber);
}

template <class V>
void visitExternalDataLink(V& v) {
    v.field("ExDataFileType", &S::ExDataFileType);
    visitExternalDataSource(v);
    visitExternalDataFieldLists(v);
    visitExternalDataOptions(v);
}

template <class V>
void visitHyperlink(V& v) {
    v.field("strUserHyperlink", &W::strUserHyperlink, &F::strHyperLinkUserLink);
    v.field("strUserHyperlinkCaption", &W::strUserHyperlinkCaption, &F::strHyperLinkUserText);
    v.field("blnUserHyperlinkRelative", &W::blnUserHyperlinkRelative, &F::blnHyperLinkIsAbsolute, Rule::oppositeSense);
}

template <class V>
void visitDrillDown(V& v) {
    v.field("strDrillDownSQL", &S::strDrillDownSQL);
    v.field("strDrillDownReplacement", &W::strDrillDownReplacement, &F::strDrillDownReplacementText);
    v.field("lngDrillDownReplaceType", &W::lngDrillDownReplaceType, &F::intDrillDownReplacement);
}

// Add-on data slots and the add-ons' settings, drill-down and the chart's hyperlink.
template <class V>
void visitAddOnsAndLinks(V& v) {
    v.array("strDLLInfoString", &A::strDLLInfoString, Span::whole);
    v.field("NextHAxLToDiagnose", &S::NextHAxLToDiagnose);
    v.field("strDefaultPictureFromAddOn", &S::strDefaultPictureFromAddOn);
    visitDrillDown(v);
    v.field("intBackChartSlot", &W::intBackChartSlot, &F::intPreviousWai);
    visitHyperlink(v);
}

template <class V>
void visitFileAndHistory(V& v) {
    v.field("strVarigramFileName", &W::strVarigramFileName, &F::DataN);
    v.field("blnVarigramFileNameSetByUser", &W::blnVarigramFileNameSetByUser, &F::DataNSetByUser);
    v.field("datChartCreated", &W::datChartCreated, &F::CreatedDate);
    v.field("datChartSaved", &W::datChartSaved, &F::ModifiedDate);
    v.field("strImportDescription", &W::strImportDescription, &F::ImportDescription);
    v.field("lngShiftedAlongTotal", &W::lngShiftedAlongTotal, &F::lngShiftedAlongTotalNumber);
    v.field("blnChartChanged", &W::blnChartChanged, &F::ChangeData);
    v.field("blnDataLocked", &W::blnDataLocked, &F::Locked);
    v.field("OpenOrder", &S::OpenOrder);
}

// The data grid's geometry and the side graph, in the order of the whole-chart undo record.
template <class V>
void visitGridAndSideGraph(V& v) {
    v.field("sngGridRowHeight", &W::sngGridRowHeight, &F::GrdRowHghts);
    v.field("sngGridColWidth", &W::sngGridColWidth, &F::GrdColWdths);
    v.field("sngGridLeftOffset", &W::sngGridLeftOffset, &F::GrdColWdths0);
    v.field("intSideGraphLeft", &W::intSideGraphLeft, &F::MGraphLAxis);
    v.field("intSideGraphFirstPoint", &W::intSideGraphFirstPoint, &F::MLeft);
    v.field("intSideGraphPointsShown", &W::intSideGraphPointsShown, &F::MWidth);
    v.field("intSideGraphRight", &W::intSideGraphRight, &F::MRight);
    v.field("intSideGraphTop", &W::intSideGraphTop, &F::MGraphTop);
    v.field("intSideGraphBottom", &W::intSideGraphBottom, &F::MGraphBot);
    v.field("intSideGraphWidth", &W::intSideGraphWidth, &F::MGraphWdth);
    v.field("intSideGraphScalePoint", &W::intSideGraphScalePoint, &F::OldMLeft);
    v.field("intSideGraphMarkedPoint", &W::intSideGraphMarkedPoint, &F::MSelPlace);
    v.field("blnSideGraphMarkPoint", &W::blnSideGraphMarkPoint, &F::MSel);
    v.field("intSideGraphPointSpacing", &W::intSideGraphPointSpacing, &F::Meds);
    v.field("intSideGraphLastPoint", &W::intSideGraphLastPoint, &F::MAxisE);
    v.field("blnLimitsUpdated", &W::blnLimitsUpdated, &F::MLimShow);
}

// The view kept with the chart, and the drawing layout that the chart drawing keeps with it.
template <class V>
void visitViewAndLayout(V& v) {
    v.field("GVMax", &S::GVMax, Rule::shape);
    v.field("GType", &S::GType);
    v.field("blnGridBlockSelected", &W::blnGridBlockSelected, &F::SelChanged);
    visitGridAndSideGraph(v);
    v.field("intScatterChartSlot", &W::intScatterChartSlot, &F::ScatsWai);
    v.field("intScatterGType", &W::intScatterGType, &F::ScatsGType);
    v.field("DPFlag", &S::DPFlag);
    v.field("DotPlotLastSplitOptions", &S::DotPlotLastSplitOptions);
    v.field("AxisE", &W::AxisE, &F::AxisE);
    v.field("GraphLAxis", &W::GraphLAxis, &F::GraphLAxis);
    v.field("ELen", &W::ELen, &F::ELen);
    v.field("Gdpl", &W::Gdpl, &F::Gdpl);
    v.field("GraphTop", &W::GraphTop, &F::GraphTop);
    v.field("GraphBot", &W::GraphBot, &F::GraphBot);
    v.field("GraphWdth", &W::GraphWdth, &F::GraphWdth);
    v.field("PlaceF", &S::PlaceF);
    v.field("NVal", &S::NVal);
    v.field("DatIn", &S::DatIn);
}

// Every field but the sizes. Each count comes before the arrays whose entries it decides.
template <class V>
void visitChartContents(V& v) {
    visitData(v);
    visitParetoCategories(v);
    visitSplitsAndLimits(v);
    visitLimitCeilingAndFloor(v);
    visitScales(v);
    visitTitlesAndLabels(v);
    visitColoursAndFonts(v);
    visitFurtherColours(v);
    visitGraphTexts(v);
    visitReferenceLinesAndTolerances(v);
    visitPartitions(v);
    visitExternalDataLink(v);
    visitAddOnsAndLinks(v);
    visitFileAndHistory(v);
    visitViewAndLayout(v);
}

// Every field of a chart.
template <class V>
void visitChartFields(V& v) {
    visitChartSizes(v);
    visitChartContents(v);
}

// The working chart's values that belong to no chart: the recalculation's and the label
// sequence's. No slot keeps them; they are listed so that the working chart's every member
// is named here.
template <class V>
void visitWorkingValues(V& v) {
    v.working("MeanPlusSD", &W::MeanPlusSD);
    v.working("MeanMinusSD", &W::MeanMinusSD);
    v.working("intULimMode", &W::intULimMode);
    v.working("intLLimMode", &W::intLLimMode);
    v.working("blnFreshScaleIfFewPoints", &W::blnFreshScaleIfFewPoints);
    v.working("NextHaxl", &W::NextHaxl);
}

}  // namespace vg::fields
