// The link record's hand-over to a data wizard object and back, and the data file's name.
#include "varigram/externaldata/link_record.h"

#include <cmath>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "shared/paths/relative_paths.h"
#include "varigram/addons/member_transfer.h"
#include "varigram/externaldata/update_external_data.h"
#include "varigram/model/chart_services.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// Fields 3 to 27 of the link in their order, the four field lists element by element (each
// index in turn through the four lists); each(member, field) or each(member, index, field).
template <class Each>
void forEachMiddleField(WorkingChart& c, Each&& each) {
    each("ExDataTable", c.ExDataTable);
    each("ExDataIndexField", c.ExDataIndexField);
    each("ExDataLabelField", c.ExDataLabelField);
    for (Integer i = 0; i <= 19; ++i) {
        each("ExDataChartFields", i, c.ExDataChartFields.at(i));
        each("ExDataQuestionFields", i, c.ExDataQuestionFields.at(i));
        each("ExDataCommentsFields", i, c.ExDataCommentsFields.at(i));
        each("ExDataLogFields", i, c.ExDataLogFields.at(i));
    }
    each("ExDataSymbolField", c.ExDataSymbolField);
    each("ExDataLastIndex", c.ExDataLastIndex);
    each("ExDataLastHAxLPosition", c.ExDataLastHAxLPosition);
    each("ExDataSQL", c.ExDataSQL);
    each("ExDataUserSQL", c.ExDataUserSQL);
    each("ExDataUpdateOnStartup", c.ExDataUpdateOnStartup);
    each("ExDataLabelFilter", c.ExDataLabelFilter);
    each("ExDataSortByFieldNumber", c.ExDataSortByFieldNumber);
    each("ExDataZeroIsX", c.ExDataZeroIsX);
    each("ExDataIsPercentage", c.ExDataIsPercentage);
    each("ExDataRowsAreFields", c.ExDataRowsAreFields);
    each("ExDataOtherBeforeFileName", c.ExDataOtherBeforeFileName);
    each("ExDataOtherAfterFileName", c.ExDataOtherAfterFileName);
    each("ExDataFirstRecordInSheetIsNames", c.ExDataFirstRecordInSheetIsNames);
    each("ExDataFieldNamesIndexInSheet", c.ExDataFieldNamesIndexInSheet);
    each("ExDataEndIndex", c.ExDataEndIndex);
    each("ExDataStartIndex", c.ExDataStartIndex);
    each("ExDataStartHaxlPosition", c.ExDataStartHaxlPosition);
}

// Fields 28 to 31: the advanced handling.
template <class Each>
void forEachAdvancedField(WorkingChart& c, Each&& each) {
    each("ExDataBlnUseAdvancedDLLHandling", c.ExDataBlnUseAdvancedDLLHandling);
    each("ExDataStrCreateObjectName", c.ExDataStrCreateObjectName);
    each("ExDataStrAdvancedDetails1", c.ExDataStrAdvancedDetails1);
    each("ExDataStrAdvancedDetails2", c.ExDataStrAdvancedDetails2);
}

// Each field handed to a transfer step: put sends it, take reads it back.
struct Sender {
    MemberTransfer& t;
    template <class T>
    void operator()(const char* member, T& field) {
        t.put(member, Value(field));
    }
    void operator()(const char* member, Integer i, std::string& field) { t.put(member, i, Value(field)); }
};
struct Taker {
    MemberTransfer& t;
    template <class T>
    void operator()(const char* member, T& field) {
        t.take(member, field);
    }
    void operator()(const char* member, Integer i, std::string& field) { t.take(member, i, field); }
};

std::string chartFolder(const WorkingChart& c) { return GetFolderPart(c.strVarigramFileName); }

}  // namespace

void SendExternalDataSettings(WorkingChart& c, ComponentObject& object) {
    MemberTransfer t(object, MemberTransfer::OnFailure::goOn);
    t.put("ExDataFileType", c.ExDataFileType);
    t.put("ExDataFileName", ResolveExternalDataPath(c));
    forEachMiddleField(c, Sender{t});
    forEachAdvancedField(c, Sender{t});
    t.put("ExDatablnUpdateFROM1stInExternalData", c.ExDatablnUpdateFROM1stInExternalData);
    t.put("ExDatablnUpdateINTO1stInVG", c.ExDatablnUpdateINTO1stInVG);
    t.put("ExDatalngUpdateOptions", c.ExDatalngUpdateOptions);
}

void ReadExternalDataSettings(WorkingChart& c, ComponentObject& object) {
    const Integer typeBefore = c.ExDataFileType;
    const std::string startIndexBefore = c.ExDataStartIndex;
    const Integer startPositionBefore = c.ExDataStartHaxlPosition;

    // Fields 1 to 31: the first failure passes to the caller.
    MemberTransfer t(object, MemberTransfer::OnFailure::stop);
    t.take("ExDataFileType", c.ExDataFileType);
    std::string fileName;
    t.take("ExDataFileName", fileName);
    c.ExDataFileName = MakeRelativePath(chartFolder(c), fileName);
    forEachMiddleField(c, Taker{t});

    const bool sameStart = typeBefore != 0 && c.ExDataFileType != 0 && startIndexBefore == c.ExDataStartIndex &&
                           startPositionBefore == c.ExDataStartHaxlPosition;
    if (!sameStart) c.lngExDataShiftedAlongTotal = 0;

    forEachAdvancedField(c, Taker{t});

    // Fields 32 to 34: an older data wizard lacks them.
    bool fromFirst = false, intoFirst = false;
    Long options = 0;
    MemberTransfer optional(object, MemberTransfer::OnFailure::goOn);
    const bool complete = optional.take("ExDatablnUpdateFROM1stInExternalData", fromFirst) &
                          optional.take("ExDatablnUpdateINTO1stInVG", intoFirst) &
                          optional.take("ExDatalngUpdateOptions", options);
    if (complete) {
        c.ExDatablnUpdateFROM1stInExternalData = fromFirst;
        c.ExDatablnUpdateINTO1stInVG = intoFirst;
        c.ExDatalngUpdateOptions = options;
    } else if (!(typeBefore == c.ExDataFileType && typeBefore != 0)) {
        const bool toEnd = !c.ExDataEndIndex.empty();
        c.ExDatablnUpdateFROM1stInExternalData = toEnd;
        c.ExDatablnUpdateINTO1stInVG = toEnd;
        c.ExDatalngUpdateOptions = 0;
    }
}

std::string ResolveExternalDataPath(WorkingChart& c, const std::string& fileName) {
    std::string name = fileName.empty() ? c.ExDataFileName : fileName;
    if (name.empty()) return {};
    if (c.blnVarigramFileNameSetByUser) name = MakeAbsolutePath(chartFolder(c), name);
    if (!fileName.empty()) return name;
    if (FileExists(name)) {
        c.ExDataFileNameLastKnownAbsolute = name;
        return name;
    }
    if (ReadNumberSetting(kMainApplication, "Database", "UseLastKnownAbsolutePathforExData", 0) != 0)
        return c.ExDataFileNameLastKnownAbsolute.empty() ? name : c.ExDataFileNameLastKnownAbsolute;
    OfferLastKnownFileNotice(c, name);
    return name;
}

bool OfferLastKnownFileNotice(const WorkingChart& c, const std::string& resolved) {
    const std::string asked = GetSetting(kMainApplication, "DontShowAgain", "LastKnownFileAskedDate", "");
    const Date now = CurrentLocalDateTime();
    if (IsNumeric(asked) && std::floor(Val(asked)) == std::floor(now)) return false;
    if (c.ExDataFileNameLastKnownAbsolute.empty() || !FileExists(c.ExDataFileNameLastKnownAbsolute)) return false;

    MessageWindowBox box;
    box.prompt = std::string("The file deduced from the relative path ") + kCrLf + kCrLf + c.ExDataFileName + kCrLf +
                 "as" + kCrLf + resolved + kCrLf + kCrLf +
                 "does not exist. However, the last known (absolute) location for the file" + kCrLf + kCrLf +
                 c.ExDataFileNameLastKnownAbsolute + kCrLf + kCrLf + "does exist." + kCrLf +
                 "If desired, Varigram can use this last known location; please see the "
                 "'Use Last Known Absolute Path for Not Found files' check box and information under the 'Data "
                 "Access' tab in the Customise screen." +
                 kCrLf + kCrLf +
                 "(The Customise screen is available from the main data entry window, via the Options menu and "
                 "Customise entry, or via the File menu, 'External Data Attachment' entry, and then the Customise "
                 "entry again. This screen will be shown at most once a day until the 'Don't Show Again' check box "
                 "below is ticked.)";
    box.title = "Last Known File";
    box.image = 2;
    box.defaultButton = 1;
    box.closeAnswer = 1;
    box.dontShowAgainKey = "LastKnownFileAsked";
    windows().messages.ShowMessageWindow(box);
    SaveSetting(kMainApplication, "DontShowAgain", "LastKnownFileAskedDate", CStr(now));
    return true;
}

}  // namespace vg
