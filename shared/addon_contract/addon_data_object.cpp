/*
 * Sets up the chart data object and the table of names through which the program reaches its
 * members. Most names lead straight to a public field, so a store through the table and a read by
 * the add-on's own code meet in the same variable. A few members run code instead, and they share
 * cancel_ and contract_. Show hands the whole object to the contract's function, so the chart's
 * values have to be stored before it is called.
 */
#include "shared/addon_contract/addon_data_object.h"

#include <utility>

#include "platform/components/value_array.h"
#include "shared/addon_contract/addon_messages.h"

namespace vg {

namespace {

// The arrays an object starts with, before the program hands over its own.
Value pointArray(ValueType type, Long upper) { return Value(ValueArray(type, 0, upper)); }
// Two dimensions: the point from 0 to 500, then the chart part, 0 or 1.
Value pointPartArray(ValueType type) { return Value(ValueArray(type, 0, 500, 0, 1)); }

}  // namespace

// The bounds and element types here hold only until a whole array is stored through the matching
// Quick member. Until then an element can be stored singly at once, because each array already
// exists with its full range. The ranges differ: XData and XDataI reach 5000, RData 1001 and the
// others 500. The initialisers follow the order in which the header declares the fields, which is
// the order C++ runs them in whatever is written here; none of them reads contract_, which comes
// after the arrays.
AddOnDataObject::AddOnDataObject(AddOnContract contract)
    : HAxL(pointArray(ValueType::vbString, 500)),
      XData(pointArray(ValueType::vbSingle, 5000)),
      RData(pointArray(ValueType::vbSingle, 1001)),
      XDataI(pointArray(ValueType::vbInteger, 5000)),
      RDataI(pointArray(ValueType::vbInteger, 500)),
      GR(pointArray(ValueType::vbSingle, 500)),
      GV(pointArray(ValueType::vbSingle, 500)),
      PGV(pointArray(ValueType::vbSingle, 500)),
      PGVI(pointArray(ValueType::vbInteger, 500)),
      Symbol(pointArray(ValueType::vbInteger, 500)),
      PointColour(pointArray(ValueType::vbLong, 500)),
      PointStatsUcl(pointPartArray(ValueType::vbSingle)),
      PointStatsLcl(pointPartArray(ValueType::vbSingle)),
      PointStatsCentre(pointPartArray(ValueType::vbSingle)),
      PointStatsblnUclVisible(pointPartArray(ValueType::vbBoolean)),
      PointStatsblnLclVisible(pointPartArray(ValueType::vbBoolean)),
      PointStatsblnCentreVisible(pointPartArray(ValueType::vbBoolean)),
      contract_(std::move(contract)) {}

// Stores the version first and then compares, so varigramVersion() gives the new text even when
// the box appears. An old version is only reported: nothing is refused and cancel_ stays as it
// was. With the minimum "0003.0006.0120", "0003.0006.0099" is lower because 0 comes before 1 in
// the last group, while an equal text shows no box. The text order matches the number order only
// while both sides pad their groups with zeros to the same width; "3.6.99" would count as later,
// since 3 comes after 0. An empty version is below any minimum that is not empty.
void AddOnDataObject::setVarigramVersion(const std::string& version) {
    varigramVersion_ = version;
    // Versions are compared as texts, character code by character code: "0003.0006.0120".
    if (version < contract_.minimumVersion)
        ShowAddOnMessage(contract_.versionMessage + contract_.minimumVersion + " or later for best results.",
                         kAddOnBoxInformation, contract_.name);
}

// Makes no chart: it tells the user so and leaves cancel_ set, which the program can then read
// through Cancel. The flag stays True until GetArray is read or setCancelled(false) is called.
void AddOnDataObject::newChart() {
    ShowAddOnMessage(kNewChartMessage, kAddOnBoxOk, contract_.name);
    cancel_ = true;
    blnReadOnly = false;
}

// Builds the table from member pointers and lambdas that capture nothing, so it holds no chart
// data and each lambda gets its object as o. The quoted text is the name a caller uses, while the
// pointer decides which field it reaches; renaming a C++ field therefore needs no change to the
// text, but changing the text takes the old name away from callers. The registering call decides
// how a member is used: field for a whole value, indexed for a fixed array, element for one item
// of a replaceable array, and property or method for code.
MemberTable<AddOnDataObject> AddOnDataObject::DeclareMembers() {
    using O = AddOnDataObject;
    MemberTable<O> t;
    // Fields, fixed arrays, and the replaceable arrays each with its whole-array member.
    t.field("DLLInfoString", &O::DLLInfoString);
    t.field("ExDataFileName", &O::ExDataFileName);
    t.field("ExDataTable", &O::ExDataTable);
    t.field("ExDataIndexField", &O::ExDataIndexField);
    t.field("ExDataLabelField", &O::ExDataLabelField);
    t.field("ExDataSymbolField", &O::ExDataSymbolField);
    t.field("ExDataLastIndex", &O::ExDataLastIndex);
    t.field("ExDataSQL", &O::ExDataSQL);
    t.field("ExDataLabelFilter", &O::ExDataLabelFilter);
    t.field("ExDataOtherBeforeFileName", &O::ExDataOtherBeforeFileName);
    t.field("ExDataOtherAfterFileName", &O::ExDataOtherAfterFileName);
    t.field("ExDataFieldNamesIndexInSheet", &O::ExDataFieldNamesIndexInSheet);
    t.field("ExDataEndIndex", &O::ExDataEndIndex);
    t.field("ExDataStartIndex", &O::ExDataStartIndex);
    t.field("ExDataStrCreateObjectName", &O::ExDataStrCreateObjectName);
    t.field("ExDataStrAdvancedDetails1", &O::ExDataStrAdvancedDetails1);
    t.field("ExDataStrAdvancedDetails2", &O::ExDataStrAdvancedDetails2);
    t.field("Omissions", &O::Omissions);
    t.field("NextHaxl", &O::NextHaxl);
    t.field("NextBlankHaxl", &O::NextBlankHaxl);
    t.field("HAxis", &O::HAxis);
    t.field("LogNosTitle", &O::LogNosTitle);
    t.field("TitleFName", &O::TitleFName);
    t.field("Template", &O::Template);
    t.field("strVarigramFileName", &O::strVarigramFileName);
    t.field("Symb", &O::Symb);
    t.field("VAxisFName", &O::VAxisFName);
    t.field("LAxisFName", &O::LAxisFName);
    t.field("HAxisFName", &O::HAxisFName);
    t.field("HAxLFName", &O::HAxLFName);
    t.field("StatsFName", &O::StatsFName);
    t.field("GTextFName", &O::GTextFName);
    t.field("ReferenceFName", &O::ReferenceFName);
    // newChart() writes this field too, so True stored here does not outlast a NewChart call.
    t.field("blnReadOnly", &O::blnReadOnly);
    t.field("blnCreateNewChart", &O::blnCreateNewChart);
    t.field("blnDuplicatePreviousChart", &O::blnDuplicatePreviousChart);
    t.field("ExDataBlnUseAdvancedDLLHandling", &O::ExDataBlnUseAdvancedDLLHandling);
    t.field("Capability", &O::Capability);
    t.field("UseRealSDCapab", &O::UseRealSDCapab);
    t.field("blnZFactor", &O::blnZFactor);
    t.field("blnTargetWithin", &O::blnTargetWithin);
    t.field("SubGpSd", &O::SubGpSd);
    t.field("SubGpLinearTrend", &O::SubGpLinearTrend);
    t.field("Percent", &O::Percent);
    t.field("MedFlag", &O::MedFlag);
    t.field("HAxlV", &O::HAxlV);
    t.field("NegLcl", &O::NegLcl);
    t.field("DPFlag", &O::DPFlag);
    t.field("TitleBox", &O::TitleBox);
    t.field("ZeroLine", &O::ZeroLine);
    t.field("AddDataToLabels", &O::AddDataToLabels);
    t.field("blnSingleMeasParetoProportion", &O::blnSingleMeasParetoProportion);
    t.field("OnlyImport", &O::OnlyImport);
    t.field("IsDataIn", &O::IsDataIn);
    t.field("blnCallValueStatAfterwards", &O::blnCallValueStatAfterwards);
    t.field("Locked", &O::Locked);
    t.field("blnIgnoreLCL0", &O::blnIgnoreLCL0);
    t.field("blnIgnoreUCL100", &O::blnIgnoreUCL100);
    t.field("blnVarigramFileNameSetByUser", &O::blnVarigramFileNameSetByUser);
    t.field("SymbTran", &O::SymbTran);
    t.field("StatsUseCol", &O::StatsUseCol);
    t.field("blnScaleReversed", &O::blnScaleReversed);
    t.field("blnWavypuChart", &O::blnWavypuChart);
    t.field("blnWavyOnlyWhenNeeded", &O::blnWavyOnlyWhenNeeded);
    t.field("ExDataFileType", &O::ExDataFileType);
    t.field("ExDataLastHAxLPosition", &O::ExDataLastHAxLPosition);
    t.field("ExDataUserSQL", &O::ExDataUserSQL);
    t.field("ExDataUpdateOnStartup", &O::ExDataUpdateOnStartup);
    t.field("ExDataSortByFieldNumber", &O::ExDataSortByFieldNumber);
    t.field("ExDataZeroIsX", &O::ExDataZeroIsX);
    t.field("ExDataIsPercentage", &O::ExDataIsPercentage);
    t.field("ExDataRowsAreFields", &O::ExDataRowsAreFields);
    t.field("ExDataFirstRecordInSheetIsNames", &O::ExDataFirstRecordInSheetIsNames);
    t.field("ExDataStartHaxlPosition", &O::ExDataStartHaxlPosition);
    t.field("CType", &O::CType);
    t.field("ParetoNumber", &O::ParetoNumber);
    t.field("SubGroupSampeSize", &O::SubGroupSampeSize);
    t.field("GVMax", &O::GVMax);
    t.field("HAxLT", &O::HAxLT);
    t.field("HAxLNew", &O::HAxLNew);
    t.field("HaxlSelectionFrom", &O::HaxlSelectionFrom);
    t.field("HaxlSelectionTo", &O::HaxlSelectionTo);
    // The font style members, here and for the other texts below, are Integer fields, unlike the
    // bool fields above. Making them bool would change the type behind the name.
    t.field("TitleFBold", &O::TitleFBold);
    t.field("TitleFItalic", &O::TitleFItalic);
    t.field("TitleFUnder", &O::TitleFUnder);
    t.field("TitleFStrike", &O::TitleFStrike);
    t.field("AlignLabels", &O::AlignLabels);
    t.field("DecimalPlaces", &O::DecimalPlaces);
    t.field("TNVal", &O::TNVal);
    t.field("NSam", &O::NSam);
    t.field("HideX", &O::HideX);
    t.field("Splitp", &O::Splitp);
    t.field("ManualLim", &O::ManualLim);
    t.field("NextHAxLToDiagnose", &O::NextHAxLToDiagnose);
    t.field("VAxisFBold", &O::VAxisFBold);
    t.field("VAxisFItalic", &O::VAxisFItalic);
    t.field("VAxisFUnder", &O::VAxisFUnder);
    t.field("VAxisFStrike", &O::VAxisFStrike);
    t.field("LAxisFBold", &O::LAxisFBold);
    t.field("LAxisFItalic", &O::LAxisFItalic);
    t.field("LAxisFUnder", &O::LAxisFUnder);
    t.field("LAxisFStrike", &O::LAxisFStrike);
    t.field("HAxisFBold", &O::HAxisFBold);
    t.field("HAxisFItalic", &O::HAxisFItalic);
    t.field("HAxisFUnder", &O::HAxisFUnder);
    t.field("HAxisFStrike", &O::HAxisFStrike);
    t.field("HAxlFBold", &O::HAxlFBold);
    t.field("HAxlFItalic", &O::HAxlFItalic);
    t.field("HAxlFUnder", &O::HAxlFUnder);
    t.field("HAxlFStrike", &O::HAxlFStrike);
    t.field("StatsFBold", &O::StatsFBold);
    t.field("StatsFItalic", &O::StatsFItalic);
    t.field("StatsFUnder", &O::StatsFUnder);
    t.field("StatsFStrike", &O::StatsFStrike);
    t.field("GTextFBold", &O::GTextFBold);
    t.field("GTextFItalic", &O::GTextFItalic);
    t.field("GTextFUnder", &O::GTextFUnder);
    t.field("GTextFStrike", &O::GTextFStrike);
    t.field("ReferenceFBold", &O::ReferenceFBold);
    t.field("ReferenceFItalic", &O::ReferenceFItalic);
    t.field("ReferenceFUnder", &O::ReferenceFUnder);
    t.field("ReferenceFStrike", &O::ReferenceFStrike);
    t.field("UppTol", &O::UppTol);
    t.field("LowTol", &O::LowTol);
    t.field("CusumTarget", &O::CusumTarget);
    t.field("TitleFSize", &O::TitleFSize);
    t.field("VAxisFSize", &O::VAxisFSize);
    t.field("LAxisFSize", &O::LAxisFSize);
    t.field("HAxisFSize", &O::HAxisFSize);
    t.field("HAxlFSize", &O::HAxlFSize);
    t.field("StatsFSize", &O::StatsFSize);
    t.field("GTextFSize", &O::GTextFSize);
    t.field("ReferenceFSize", &O::ReferenceFSize);
    t.field("TitleCol", &O::TitleCol);
    t.field("VAxisCol", &O::VAxisCol);
    t.field("HAxisCol", &O::HAxisCol);
    t.field("LAxisCol", &O::LAxisCol);
    t.field("HAxLCol", &O::HAxLCol);
    t.field("AxesCol", &O::AxesCol);
    t.field("LineCol", &O::LineCol);
    t.field("UclCol", &O::UclCol);
    t.field("LclCol", &O::LclCol);
    t.field("MxCol", &O::MxCol);
    t.field("SymbCol", &O::SymbCol);
    t.field("DPCol", &O::DPCol);
    t.field("GridCol", &O::GridCol);
    t.field("StatsCol", &O::StatsCol);
    t.field("GTextCol", &O::GTextCol);
    t.field("TolCol", &O::TolCol);
    // The bounds come from the field's declaration in the header, not from this table, and they do
    // not all start alike: Mr and Mx begin at 1, LTGrad and hBar at 0. Index 0 is thus valid for
    // hBar and raises error 9 for Mr.
    t.indexed("blnUCLForced100", &O::blnUCLForced100);
    t.indexed("blnLCLForcedZero", &O::blnLCLForcedZero);
    t.indexed("blnTrend", &O::blnTrend);
    t.indexed("Mr", &O::Mr);
    t.indexed("Mx", &O::Mx);
    t.indexed("LTGrad", &O::LTGrad);
    t.indexed("hBar", &O::hBar);
    // Ucl and Lcl take two indices, the split from 1 to 100 and the chart part 0 or 1: Ucl(1, 0)
    // is the first element and Ucl(0, 0) raises error 9.
    t.indexed("Ucl", &O::Ucl);
    t.indexed("Lcl", &O::Lcl);
    t.indexed("SplitNone", &O::SplitNone);
    t.indexed("NewXV", &O::NewXV);
    t.indexed("SplitRun", &O::SplitRun);
    t.indexed("Split", &O::Split);
    // The manual limits take one index, 0 or 1, and have no split index as Ucl and Lcl do.
    t.indexed("ManualUcl", &O::ManualUcl);
    t.indexed("ManualMx", &O::ManualMx);
    t.indexed("ManualLcl", &O::ManualLcl);
    // The five arrays from here to RefGType all run from 1 to 4, so an index valid in one is valid
    // in the others.
    t.indexed("ReferenceCol", &O::ReferenceCol);
    t.indexed("ReferenceText", &O::ReferenceText);
    t.indexed("Reference", &O::Reference);
    t.indexed("RefLine", &O::RefLine);
    t.indexed("RefGType", &O::RefGType);
    t.indexed("ExDataChartFields", &O::ExDataChartFields);
    t.indexed("ExDataQuestionFields", &O::ExDataQuestionFields);
    t.indexed("ExDataCommentsFields", &O::ExDataCommentsFields);
    t.indexed("ExDataLogFields", &O::ExDataLogFields);
    t.indexed("HAxlD", &O::HAxlD);
    t.indexed("Title", &O::Title);
    t.indexed("VAxis", &O::VAxis);
    t.indexed("ParetoNames", &O::ParetoNames);
    t.indexed("ParetoAbbr", &O::ParetoAbbr);
    t.indexed("strpuColDescription", &O::strpuColDescription);
    // Each replaceable array is registered twice on the same field: the plain name reaches one
    // element, the Quick name the whole array. Both pointers of a pair must name the same field,
    // or elements would be read from a different array than the one handed over. After a store
    // through QuickHaxL, HAxL works on the new array and its bounds: if that runs from 1 to 20,
    // element 0 is gone although the starting array had it.
    t.element("HAxL", &O::HAxL);
    t.field("QuickHaxL", &O::HAxL);
    t.element("XData", &O::XData);
    t.field("QuickXData", &O::XData);
    t.element("RData", &O::RData);
    t.field("QuickRData", &O::RData);
    t.element("XDataI", &O::XDataI);
    t.field("QuickXdataI", &O::XDataI);
    t.element("RDataI", &O::RDataI);
    t.field("QuickRDataI", &O::RDataI);
    t.element("GR", &O::GR);
    t.field("QuickGR", &O::GR);
    t.element("GV", &O::GV);
    t.field("QuickGV", &O::GV);
    t.element("PGV", &O::PGV);
    t.field("QuickPGV", &O::PGV);
    t.element("PGVI", &O::PGVI);
    t.field("QuickPGVI", &O::PGVI);
    t.element("Symbol", &O::Symbol);
    t.field("QuickSymbol", &O::Symbol);
    t.element("PointColour", &O::PointColour);
    t.field("QuickPointColour", &O::PointColour);
    // The PointStats arrays start with two dimensions, so an element needs the point and the chart
    // part, as in PointStatsUcl(3, 1). An array stored through the Quick name should have the same
    // two dimensions, or such an access no longer fits it.
    t.element("PointStatsUcl", &O::PointStatsUcl);
    t.field("QuickPointStatsUcl", &O::PointStatsUcl);
    t.element("PointStatsLcl", &O::PointStatsLcl);
    t.field("QuickPointStatsLcl", &O::PointStatsLcl);
    t.element("PointStatsCentre", &O::PointStatsCentre);
    t.field("QuickPointStatsCentre", &O::PointStatsCentre);
    t.element("PointStatsblnUclVisible", &O::PointStatsblnUclVisible);
    t.field("QuickPointStatsblnUclVisible", &O::PointStatsblnUclVisible);
    t.element("PointStatsblnLclVisible", &O::PointStatsblnLclVisible);
    t.field("QuickPointStatsblnLclVisible", &O::PointStatsblnLclVisible);
    t.element("PointStatsblnCentreVisible", &O::PointStatsblnCentreVisible);
    t.field("QuickPointStatsblnCentreVisible", &O::PointStatsblnCentreVisible);

    // The members with code of their own.
    t.property("Cancel", [](O& o, Indices i) {
        RequireIndexCount(i, 0);
        // Registered with a getter only; the flag is changed by NewChart, by GetArray and by the
        // add-on's own code through setCancelled.
        return Value(o.cancel_);
    });
    // The add-on's work runs inside this call and gets the object by reference, so its changes to
    // the fields are in place when Show returns. Arguments are ignored. cancel_ is not reset
    // first, so a True left by NewChart is still there when the work starts.
    t.method("Show", [](O& o, Arguments) {
        // Calling an empty std::function would throw, so a contract without show makes Show do
        // nothing.
        if (o.contract_.show) o.contract_.show(o);
        return Value();
    });
    // The diagnostic add-ons fetch no external data: an array without elements, whatever is asked.
    t.property("GetArray", [](O& o, Indices i) {
        // Two indices are required, but their values are not looked at.
        RequireIndexCount(i, 2);
        // This read has a side effect: it clears the flag, so Cancel answers False afterwards even
        // if NewChart had set it.
        o.cancel_ = false;
        return Value(ValueArray());
    });
    // Uses nothing from the object, so the answer is the same before and after chart data is
    // stored.
    t.property("DataTransmitVersion", [](O&, Indices i) {
        RequireIndexCount(i, 0);
        return Value(kAddOnDataTransmitVersion);
    });
    // The empty braces stand in the getter's place, which leaves the member with a setter only;
    // C++ code reads the text back through varigramVersion(). The value is turned into text before
    // it is stored and compared.
    t.property("VarigramVersion", {}, [](O& o, Indices i, Value v) {
        RequireIndexCount(i, 0);
        o.setVarigramVersion(v.toText());
    });
    t.method("NewChart", [](O& o, Arguments) {
        o.newChart();
        return Value();
    });
    t.property("QuickDataTransmit", [](O&, Indices i) {
        RequireIndexCount(i, 0);
        return Value(true);
    });
    return t;
}

}  // namespace vg
