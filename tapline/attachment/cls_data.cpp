// The procedures of the attachment object. Show and GetArray hand their work to the dialog and
// the block reader that the data wizard's other parts install (attachment_services.h).
#include "tapline/attachment/cls_data.h"

#include "platform/components/value_array.h"
#include "platform/secrets/logic/secret_store.h"
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "shared/addon_contract/addon_messages.h"
#include "shared/passwords/connection_passwords.h"
#include "shared/passwords/typed_passwords.h"
#include "tapline/attachment/advanced_info.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/attachment/date_labels.h"
#include "tapline/attachment/file_dates.h"
#include "tapline/attachment/text_routines.h"

namespace vg::tapline {

namespace {

using datalink::kAccessAfter;
using datalink::kAccessBefore;
using datalink::kMdbAfter;
using datalink::kMdbBefore;

const char* const kMultiMakeNotice =
    "How to use the 'multimaker':\r\n\r\n"
    "Select the settings as usual. "
    "For the data, select all the columns (or rows) containing the data; the columns/rows "
    "do not have to be adjacent. A star (*) will appear by the selected columns/rows."
    "When the Finish button is pressed, it will start to make all the charts from the data "
    "and place them in the folder previously mentioned.\r\n\r\n"
    "Any feedback would be "
    "useful. Note that only multiple Single Measurements "
    "charts can be made from the data. If you would like further options, "
    "or other data sources supported, then please contact Selvo Kelmor";

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A setting of the data wizard's defaults as a whole number, as Basic assigns a text to a
// number: error 13 when it is not one.
Integer integerSetting(const char* key, const char* defaultValue) {
    return Value(GetSetting(kTaplineName, kTaplineDefaults, key, defaultValue)).toInteger();
}

[[noreturn]] void serviceMissing(const char* what) {
    raiseError(errnum::kCannotCreateObject, std::string("Tapline's ") + what + " is not installed");
}

std::unique_ptr<SliceQueries> sliceOn(clsData& link) {
    if (!attachmentServices().makeSlice) serviceMissing("slicing object (clsSlice)");
    return attachmentServices().makeSlice(link);
}

}  // namespace

clsData::clsData() : QuickHaxL(Value(ValueArray(ValueType::vbString, 0, 500))) {}

std::string TaplineDefault(const std::string& key, const std::string& defaultValue) {
    return GetSetting(kTaplineName, kTaplineDefaults, key, defaultValue);
}

bool TaplineTickDefault(const std::string& key, const std::string& defaultValue) {
    const std::string text = TaplineDefault(key, defaultValue);
    return IsNumeric(text) && Val(text) != 0;
}

std::string clsData::GetADOOpenString(const std::string& strFileName) {
    return LinkOpenString(ExDataFileType, strFileName.empty() ? ExDataFileName : strFileName, ExDataOtherBeforeFileName,
                          ExDataOtherAfterFileName);
}

std::string clsData::GetADOOpenStringOld(const std::string& strFileName) {
    const std::string file = strFileName.empty() ? ExDataFileName : strFileName;
    std::string connection;
    if (ExDataFileType != kSourceAccess) {
        connection = ExDataOtherBeforeFileName + file + ExDataOtherAfterFileName;
    } else {
        const std::string fixed = GetSetting(kTaplineName, kTaplineDefaults, "AccessConnString", "");
        if (!fixed.empty())
            connection = fixed + file + kMdbAfter;
        else if (endsWith(LCase(file), ".mdb"))
            connection = kMdbBefore + file + kMdbAfter;
        else
            connection = kAccessBefore + file + kAccessAfter;
    }
    return ResolveConnectionPasswords(UnscrambleMarkedPassword(connection, {false, false}));
}

void clsData::Init_External_References() {
    ExDataFileType = 0;
    ExDataFileName.clear();
    ExDataTable.clear();
    ExDataIndexField.clear();
    ExDataLabelField.clear();
    ExDataSymbolField.clear();
    ExDataLastIndex.clear();
    ExDataLastHAxLPosition = 0;
    ExDataSQL.clear();
    ExDataUserSQL = 0;
    ExDataUpdateOnStartup = integerSetting("UpdateOnStartup", "-1");
    ExDataLabelFilter.clear();
    ExDataSortByFieldNumber = -1;
    ExDataZeroIsX = integerSetting("ZeroIsX", "0");
    ExDataIsPercentage = integerSetting("Percentage", "0");
    ExDataRowsAreFields = 0;
    ExDataOtherBeforeFileName.clear();
    ExDataOtherAfterFileName.clear();
    ExDataFirstRecordInSheetIsNames = 0;
    ExDataFieldNamesIndexInSheet.clear();
    ExDataEndIndex.clear();
    ExDataStartIndex.clear();
    ExDataStartHaxlPosition = 0;
    ExDataBlnUseAdvancedDLLHandling = false;
    for (Long i = 0; i <= kFieldsUpper; ++i) {
        ExDataChartFields.at(i).clear();
        ExDataQuestionFields.at(i).clear();
        ExDataCommentsFields.at(i).clear();
        ExDataLogFields.at(i).clear();
    }
    ExDataStrAdvancedDetails1.clear();
    ExDataStrAdvancedDetails2.clear();
    ReadAdvancedInfoString(*this);
    ExDatablnUpdateFROM1stInExternalData = integerSetting("UpdateFROM1stInExternalData", "-1") != 0;
    ExDatablnUpdateINTO1stInVG = integerSetting("UpdateINTO1stInVG", "-1") != 0;
    ExDatalngUpdateOptions = Value(GetSetting(kTaplineName, kTaplineDefaults, "UpdateOptions", "1")).toLong();
}

void clsData::Show() {
    cancel_ = true;
    if (!ReadAdvancedInfoString(*this)) return;
    const auto& runDialog = attachmentServices().runDialog;
    if (!runDialog) serviceMissing("data wizard dialog (frmTapline)");
    if (blnUseForMultipleMake) {
        IsDataIn = false;
        if (!blnMultiGettingInfoAfterInitial) {
            ExDataChartFields.redim(0, kMultipleFieldsUpper);
            ExDataQuestionFields.redim(0, kMultipleFieldsUpper);
            ExDataCommentsFields.redim(0, kMultipleFieldsUpper);
            ExDataLogFields.redim(0, kMultipleFieldsUpper);
            ShowAddOnMessage(kMultiMakeNotice, kAddOnBoxInformation, "Making Multiple Charts");
        }
    }
    // The passwords typed for the source (the connection step keeps them) reach the user's store
    // only when the wizard is finished: one cancelled, at any step or in its slicing, leaves the
    // store as it was.
    TypedPasswords typed;
    const bool finished = runDialog(*this, blnUseForMultipleMake && blnMultiGettingInfoAfterInitial);
    if (!finished) return;
    try {
        typed.keep();
    } catch (const SecretStoreError& e) {
        ShowAddOnMessage(std::string("The password of the connection could not be kept: ") + e.what(),
                         kAddOnBoxExclamation, "");
    }
    SaveSetting(kTaplineName, kTaplineDefaults, "UpdateFROM1stInExternalData",
                ExDatablnUpdateFROM1stInExternalData ? "-1" : "0");
    SaveSetting(kTaplineName, kTaplineDefaults, "UpdateINTO1stInVG", ExDatablnUpdateINTO1stInVG ? "-1" : "0");
    SaveSetting(kTaplineName, kTaplineDefaults, "UpdateOptions", CStr(ExDatalngUpdateOptions));
    cancel_ = false;
}

Value clsData::GetArray(const std::string& strBaseIndex, Integer intOffset) {
    const auto& readBlock = attachmentServices().readBlock;
    if (!readBlock) serviceMissing("block reader");
    return readBlock(*this, strBaseIndex, intOffset);
}

Integer clsData::QuickTestForUpdate() {
    if (!ReadAdvancedInfoString(*this)) return 1;
    if (!DataFileExists(ExDataFileName)) return 1;
    if (ExDataDateOfExternalDataFileWhenChecked.type() != ValueType::vbDate) return 1;
    if (!ReadFlagSetting(kMainApplication, "Database", "CheckFileDate", true)) return 1;
    return IsDataFileNewer(ExDataFileName, ExDataDateOfExternalDataFileWhenChecked) ? -1 : 0;
}

bool clsData::IsSlicingUsed() const { return LCase(Left(ExDataStrAdvancedDetails2, 5)) == "slice"; }

bool clsData::IsSlicingOfALaterVersion() const {
    std::string rest = ExDataStrAdvancedDetails2;
    const std::string version = Trim(Left(LCase(PopTabField(rest)), 6));
    return !version.empty() && version != "slice1" && version != "slice2";
}

void clsData::TellSlicingOfALaterVersion() {
    if (laterSlicingTold_ == ExDataStrAdvancedDetails2) return;
    laterSlicingTold_ = ExDataStrAdvancedDetails2;
    ShowAddOnMessage(kLaterSlicingVersionMessage, kAddOnBoxExclamation, "");
}

bool clsData::IsFileNameExcel(const std::string& strFileName) const {
    const std::string name = LCase(Trim(strFileName.empty() ? ExDataFileName : strFileName));
    if (name.empty()) return false;
    if (endsWith(name, ".xls") || endsWith(name, ".xlw")) return true;
    return Right(name, 6).find(".xls") != std::string::npos;
}

bool clsData::Slicing_AreLabelsDates() {
    // A link without slicing settings has no labels grouped by dates; no slicing object needed.
    if (ExDataStrAdvancedDetails2.empty()) return false;
    return sliceOn(*this)->AreLabelsDates();
}

std::string clsData::Slicing_strLabelsFreq() {
    if (ExDataStrAdvancedDetails2.empty()) return {};
    const std::unique_ptr<SliceQueries> slice = sliceOn(*this);
    return slice->AreLabelsDates() ? LCase(slice->GetLabelsFrequencies().frequency) : std::string();
}

std::string clsData::Slicing_strLabelsDailyFreq() {
    if (ExDataStrAdvancedDetails2.empty()) return {};
    const std::unique_ptr<SliceQueries> slice = sliceOn(*this);
    return slice->AreLabelsDates() ? LCase(slice->GetLabelsFrequencies().dailyFrequency) : std::string();
}

std::string clsData::AbbreviatedSampleFileName() {
    if (!IsSlicingUsed()) return {};
    const std::unique_ptr<SliceQueries> slice = sliceOn(*this);
    std::string name = slice->GetSliceMainTitle(true) + "_" + slice->GetSliceDataTitle(true) + "_" +
                       slice->GetSliceLabelsTitle(true, false);
    const DateRangeSettings range = slice->GetDateRangeSettings();
    const LabelsFrequencies labels = slice->GetLabelsFrequencies();
    if (!range.field.empty() && LCase(range.field) != LCase(labels.labelsField))
        name += "_" + slice->GetDateFieldAlias(true) + "_" + FormatDateLabel(range.fromKey, "d", false) + "_" +
                FormatDateLabel(range.toKey, "d", false);
    return name;
}

}  // namespace vg::tapline
