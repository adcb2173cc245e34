// The members of the attachment object, in the order of its interface: the 88 public variables,
// then the procedures. Nothing else names them.
#include "platform/components/value_array.h"
#include "runtime/errors.h"
#include "tapline/attachment/advanced_info.h"
#include "tapline/attachment/cls_data.h"

namespace vg::tapline {

namespace {

using O = clsData;

// An optional text argument ("" when it is not given).
std::string optionalText(Arguments a, std::size_t k) { return a.size() > k ? a[k].toText() : std::string(); }

Value readOnlyFlag(bool flag, Indices i) {
    RequireIndexCount(i, 0);
    return Value(flag);
}

// The label at the index of the array that QuickHaxL holds now, stored as text.
ValueArray& heldLabels(O& o) {
    if (!o.QuickHaxL.isArray()) raiseError(errnum::kSubscriptOutOfRange);
    return o.QuickHaxL.array();
}

}  // namespace

MemberTable<clsData> clsData::DeclareMembers() {
    MemberTable<O> t;
    t.field("blnUseForMultipleMake", &O::blnUseForMultipleMake);
    t.field("blnMultiGettingInfoAfterInitial", &O::blnMultiGettingInfoAfterInitial);
    t.field("vMultiMakeFields", &O::vMultiMakeFields);
    t.field("vMultiCurrentSheet", &O::vMultiCurrentSheet);
    t.field("vMultiCurrentSheetInfo", &O::vMultiCurrentSheetInfo);
    t.field("vMultiFieldNames", &O::vMultiFieldNames);
    t.field("vMultiHeadings", &O::vMultiHeadings);
    t.field("ExDataFileType", &O::ExDataFileType);
    t.field("ExDataFileName", &O::ExDataFileName);
    t.field("ExDataTable", &O::ExDataTable);
    t.field("ExDataIndexField", &O::ExDataIndexField);
    t.field("ExDataLabelField", &O::ExDataLabelField);
    t.field("ExDataSymbolField", &O::ExDataSymbolField);
    t.field("ExDataLastIndex", &O::ExDataLastIndex);
    t.field("ExDataLastHAxLPosition", &O::ExDataLastHAxLPosition);
    t.field("ExDataSQL", &O::ExDataSQL);
    t.field("ExDataUserSQL", &O::ExDataUserSQL);
    t.field("ExDataUpdateOnStartup", &O::ExDataUpdateOnStartup);
    t.field("ExDataLabelFilter", &O::ExDataLabelFilter);
    t.field("ExDataSortByFieldNumber", &O::ExDataSortByFieldNumber);
    t.field("ExDataZeroIsX", &O::ExDataZeroIsX);
    t.field("ExDataIsPercentage", &O::ExDataIsPercentage);
    t.field("ExDataRowsAreFields", &O::ExDataRowsAreFields);
    t.field("ExDataOtherBeforeFileName", &O::ExDataOtherBeforeFileName);
    t.field("ExDataOtherAfterFileName", &O::ExDataOtherAfterFileName);
    t.field("ExDataFirstRecordInSheetIsNames", &O::ExDataFirstRecordInSheetIsNames);
    t.field("ExDataFieldNamesIndexInSheet", &O::ExDataFieldNamesIndexInSheet);
    t.field("ExDataEndIndex", &O::ExDataEndIndex);
    t.field("ExDataStartIndex", &O::ExDataStartIndex);
    t.field("ExDataStartHaxlPosition", &O::ExDataStartHaxlPosition);
    t.field("ExDataBlnUseAdvancedDLLHandling", &O::ExDataBlnUseAdvancedDLLHandling);
    t.field("ExDataStrCreateObjectName", &O::ExDataStrCreateObjectName);
    t.field("ExDataStrAdvancedDetails1", &O::ExDataStrAdvancedDetails1);
    t.field("ExDataStrAdvancedDetails2", &O::ExDataStrAdvancedDetails2);
    t.field("CType", &O::CType);
    t.field("ParetoNumber", &O::ParetoNumber);
    t.field("SubGroupSampeSize", &O::SubGroupSampeSize);
    t.field("Capability", &O::Capability);
    t.field("UppTol", &O::UppTol);
    t.field("LowTol", &O::LowTol);
    t.field("UseRealSDCapab", &O::UseRealSDCapab);
    t.field("blnZFactor", &O::blnZFactor);
    t.field("blnTargetWithin", &O::blnTargetWithin);
    t.field("SubGpSd", &O::SubGpSd);
    t.field("SubGpLinearTrend", &O::SubGpLinearTrend);
    t.field("CusumTarget", &O::CusumTarget);
    t.field("Percent", &O::Percent);
    t.field("MedFlag", &O::MedFlag);
    t.field("GVMax", &O::GVMax);
    t.field("QuickHaxL", &O::QuickHaxL);
    t.field("HAxLT", &O::HAxLT);
    t.field("HAxlV", &O::HAxlV);
    t.field("HAxLNew", &O::HAxLNew);
    t.field("Omissions", &O::Omissions);
    t.field("HaxlSelectionFrom", &O::HaxlSelectionFrom);
    t.field("HaxlSelectionTo", &O::HaxlSelectionTo);
    t.field("NextHaxl", &O::NextHaxl);
    t.field("NextBlankHaxl", &O::NextBlankHaxl);
    t.field("HAxis", &O::HAxis);
    t.field("LogNosTitle", &O::LogNosTitle);
    t.field("NegLcl", &O::NegLcl);
    t.field("DPFlag", &O::DPFlag);
    t.field("TitleFName", &O::TitleFName);
    t.field("TitleFSize", &O::TitleFSize);
    t.field("TitleFBold", &O::TitleFBold);
    t.field("TitleFItalic", &O::TitleFItalic);
    t.field("TitleFUnder", &O::TitleFUnder);
    t.field("TitleFStrike", &O::TitleFStrike);
    t.field("TitleBox", &O::TitleBox);
    t.field("ZeroLine", &O::ZeroLine);
    t.field("AddDataToLabels", &O::AddDataToLabels);
    t.field("AlignLabels", &O::AlignLabels);
    t.field("DecimalPlaces", &O::DecimalPlaces);
    t.field("OnlyImport", &O::OnlyImport);
    t.field("IsDataIn", &O::IsDataIn);
    t.field("Template", &O::Template);
    t.field("ExDatablnUpdateFROM1stInExternalData", &O::ExDatablnUpdateFROM1stInExternalData);
    t.field("ExDatablnUpdateINTO1stInVG", &O::ExDatablnUpdateINTO1stInVG);
    t.field("ExDatalngUpdateOptions", &O::ExDatalngUpdateOptions);
    t.field("ExDataNEWBlanksAreZero", &O::ExDataNEWBlanksAreZero);
    t.field("ExDatablnTrueUserSQLDoNotChange", &O::ExDatablnTrueUserSQLDoNotChange);
    t.field("ExDatablnStoredProcInSQLClause", &O::ExDatablnStoredProcInSQLClause);
    t.field("ExDatastrFilterInformation", &O::ExDatastrFilterInformation);
    t.field("ExDataDateOfExternalDataFileWhenChecked", &O::ExDataDateOfExternalDataFileWhenChecked);
    t.field("strMultiMakeFixedTitle", &O::strMultiMakeFixedTitle);
    t.field("strMultiMakeVariableTitle_PartsTABSeparated", &O::strMultiMakeVariableTitle_PartsTABSeparated);
    t.field("intNumberOfIncompletePointsFromEnd", &O::intNumberOfIncompletePointsFromEnd);
    t.field("strSubTitle", &O::strSubTitle);

    t.method("GetADOOpenStringOld", [](O& o, Arguments a) { return Value(o.GetADOOpenStringOld(optionalText(a, 0))); });
    t.method("GetADOOpenString", [](O& o, Arguments a) { return Value(o.GetADOOpenString(optionalText(a, 0))); });
    t.method("Init_External_References", [](O& o, Arguments) {
        o.Init_External_References();
        return Value();
    });
    t.indexed("ParetoNames", &O::ParetoNames);
    t.indexed("ParetoAbbr", &O::ParetoAbbr);
    t.property("Cancel", [](O& o, Indices i) { return readOnlyFlag(o.cancelled(), i); });
    t.method("Show", [](O& o, Arguments) {
        o.Show();
        return Value();
    });
    t.property("GetArray", [](O& o, Indices i) {
        RequireIndexCount(i, 2);
        return o.GetArray(i[0].toText(), i[1].toInteger());
    });
    t.indexed("ExDataChartFields", &O::ExDataChartFields);
    t.indexed("ExDataQuestionFields", &O::ExDataQuestionFields);
    t.indexed("ExDataCommentsFields", &O::ExDataCommentsFields);
    t.indexed("ExDataLogFields", &O::ExDataLogFields);
    t.property(
        "HAxL",
        [](O& o, Indices i) {
            RequireIndexCount(i, 1);
            return heldLabels(o).at(IndexArgument(i, 0));
        },
        [](O& o, Indices i, Value v) {
            RequireIndexCount(i, 1);
            heldLabels(o).set(IndexArgument(i, 0), Value(v.toText()));
        });
    t.indexed("HAxlD", &O::HAxlD);
    t.indexed("Title", &O::Title);
    t.indexed("VAxis", &O::VAxis);
    t.indexed("ReferenceText", &O::ReferenceText);
    t.indexed("Reference", &O::Reference);
    t.indexed("RefLine", &O::RefLine);
    t.indexed("RefGType", &O::RefGType);
    t.property("QuickDataTransmit", [](O&, Indices i) { return readOnlyFlag(true, i); });
    t.property("NoMoreDataToGet", [](O& o, Indices i) { return readOnlyFlag(o.noMoreDataToGet(), i); });
    t.property("Refused", [](O& o, Indices i) { return readOnlyFlag(o.refused(), i); });
    t.method("UBoundclsDExDataChartFields", [](O& o, Arguments) { return Value(o.ExDataChartFields.upper()); });
    t.method("UBoundclsDExDataQuestionFields", [](O& o, Arguments) { return Value(o.ExDataQuestionFields.upper()); });
    t.method("UBoundclsDExDataCommentsFields", [](O& o, Arguments) { return Value(o.ExDataCommentsFields.upper()); });
    t.method("UBoundclsDExDataLogFields", [](O& o, Arguments) { return Value(o.ExDataLogFields.upper()); });
    t.method("ReadAdvancedDLLStringIntoAdditionalProperties",
             [](O& o, Arguments) { return Value(ReadAdvancedInfoString(o)); });
    t.method("QuickTestForUpdate", [](O& o, Arguments) { return Value(o.QuickTestForUpdate()); });
    t.method("IsSlicingUsed", [](O& o, Arguments) { return Value(o.IsSlicingUsed()); });
    t.method("IsFileNameExcel", [](O& o, Arguments a) { return Value(o.IsFileNameExcel(optionalText(a, 0))); });
    t.method("Slicing_AreLabelsDates", [](O& o, Arguments) { return Value(o.Slicing_AreLabelsDates()); });
    t.method("Slicing_strLabelsFreq", [](O& o, Arguments) { return Value(o.Slicing_strLabelsFreq()); });
    t.method("Slicing_strLabelsDailyFreq", [](O& o, Arguments) { return Value(o.Slicing_strLabelsDailyFreq()); });
    t.method("AbbreviatedSampleFileName", [](O& o, Arguments) { return Value(o.AbbreviatedSampleFileName()); });
    return t;
}

}  // namespace vg::tapline
