/*
 * Moves the link fields of a chart into a plain form of texts, flags and list indexes, and writes
 * them back to the working chart. AttachmentChangesFromChart fills the form,
 * AttachmentChangesRefusal checks it and, when that returns an empty text, ApplyAttachmentChanges
 * writes it inside one chart command. The order matters because the write does not repeat the
 * refusal checks. Positions in the form are indexes into the list that AttachmentPositionEntries
 * builds, so the form and the list must come from the same chart. The remaining functions supply
 * notices, help text and the remembered start tab.
 */
#include "varigram/externaldata/attachment_changes.h"

#include <charconv>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/paths/relative_paths.h"
#include "varigram/commands/chart_command.h"
#include "varigram/externaldata/fetched_values.h"
#include "varigram/model/chart_services.h"

namespace vg {

namespace {

constexpr const char* kSection = "frmExDataMod";
constexpr Integer kTabs = 4;

// An array without an element 0 gives an empty text, so a chart with no field of that kind still
// fills the form instead of failing on the index.
std::string fieldZero(const BoundedArray<std::string>& fields) {
    return fields.contains(0) ? fields[0] : std::string();
}

// A whole number of 32 bits, not negative; none for any other text.
std::optional<Long> shiftAlongCount(const std::string& text) {
    const std::string t = Trim(text);
    Long value = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The number must use up the whole trimmed text: " 12 " gives 12, while "12a" stops early and
    // is refused. "-3" parses but is negative, "+3" does not parse, and a number too large for
    // Long comes back as an error.
    if (t.empty() || error != std::errc() || end != t.data() + t.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> AttachmentPositionEntries(const WorkingChart& c) {
    // This is the last index, not a count: the loop includes it, so a TNVal of 9 gives ten
    // entries, "(1) ..." to "(10) ...". A negative value gives an empty list.
    const Long last = c.CType == -3 ? c.NSam : c.TNVal;
    std::vector<std::string> entries;
    for (Long j = 0; j <= last; ++j)
        entries.push_back("(" + std::to_string(j + 1) + ") " + (c.HAxL.contains(j) ? c.HAxL[j] : std::string()));
    return entries;
}

AttachmentChangesForm AttachmentChangesFromChart(const WorkingChart& c) {
    AttachmentChangesForm f;
    f.fileName = c.ExDataFileName;
    f.lastKnownFile = c.ExDataFileNameLastKnownAbsolute;
    f.table = c.ExDataTable;
    f.labelField = c.ExDataLabelField;
    f.dataField = fieldZero(c.ExDataChartFields);
    f.questionField = fieldZero(c.ExDataQuestionFields);
    f.commentsField = fieldZero(c.ExDataCommentsFields);
    f.symbolsField = c.ExDataSymbolField;
    f.lastIndex = c.ExDataLastIndex;
    f.updateOnOpen = c.ExDataUpdateOnStartup != 0;
    f.zeroIsX = c.ExDataZeroIsX != 0;
    f.percentage = c.ExDataIsPercentage != 0;
    f.endIndex = c.ExDataEndIndex;
    f.startIndex = c.ExDataStartIndex;
    // The entries are built here just for their number, which keeps the range test below in step
    // with the list the user chooses from.
    const Long positions = static_cast<Long>(AttachmentPositionEntries(c).size());
    // A stored position outside the list becomes -1, no selection. With ten entries 9 stays 9, but
    // 10 or -2 becomes -1, and AttachmentChangesRefusal then refuses OK until a position is
    // chosen.
    const auto selectable = [positions](Long p) { return p >= 0 && p < positions ? static_cast<Integer>(p) : -1; };
    f.startPosition = selectable(c.ExDataStartHaxlPosition);
    f.lastPosition = selectable(c.ExDataLastHAxLPosition);
    f.shiftAlong = std::to_string(c.lngExDataShiftedAlongTotal);
    // The two flags make one choice only when they agree. When they differ, updating keeps its
    // initial -1, which ApplyAttachmentChanges takes as leaving both flags alone.
    if (c.ExDatablnUpdateFROM1stInExternalData && c.ExDatablnUpdateINTO1stInVG)
        f.updating = 0;
    else if (!c.ExDatablnUpdateFROM1stInExternalData && !c.ExDatablnUpdateINTO1stInVG)
        f.updating = 1;
    return f;
}

std::string AttachmentAbsoluteFileName(const WorkingChart& c, const std::string& fileName) {
    try {
        // The name is resolved against the folder of the chart's own file. A name that cannot be
        // resolved is reported by the empty result, so callers need not catch the error.
        return MakeAbsolutePath(GetFolderPart(c.strVarigramFileName), fileName);
    } catch (const BasicError&) {
        return {};
    }
}

std::vector<std::string> AttachmentChangesNotices(const WorkingChart& c) {
    std::vector<std::string> notices;
    if (c.ExDataFileType == 1)
        notices.push_back(
            "You will unable to change the table name, or the field names. To change these you must use the "
            "External Tapline you used to create the link.");
    if (c.ExDataFileType == 4)
        notices.push_back(
            "It might be unwise to directly change the table and/or field names here as errors might be "
            "introduced. In particular if an SQL clause is used then it will not be updated here. It might be "
            "better to use the same External Tapline that you used to create the link to change these.");
    // This test is independent of the file type, so a chart can produce this notice after one of
    // the two above. Their order here is the order in which they are shown.
    if (EffectiveParetoNumber(c) > 0)
        notices.push_back(
            "At present, in this window you can only modify the settings for the first data field; the sample "
            "size, the remaining subgroups, the remaining pareto data (etc.) can not be modified. If you would "
            "like this functionality then please contact SELVO Kelmor.");
    return notices;
}

bool AttachmentMainLinksEditable(const WorkingChart& c) { return c.ExDataFileType != 1; }

// Checks run in a fixed order and the first failure is returned, so a form with several problems
// reports them one at a time: start position, last position, then the shifted-along count.
std::string AttachmentChangesRefusal(const AttachmentChangesForm& f) {
    if (f.startPosition < 0)
        return "The start position in Varigram is unset. This could be caused by the old position being lost by "
               "shifting the data up/along. Please select a new start position (the first position available is "
               "usually required.";
    if (f.lastPosition < 0)
        return "The last position in Varigram is unset. This could be caused by the old position being lost by "
               "shifting the data up/along. Please select a new last position.";
    if (!shiftAlongCount(f.shiftAlong)) return "The number of places Shifted Along must be a non-negative number.";
    return {};
}

void ApplyAttachmentChanges(const AttachmentChangesForm& f) {
    // The command must be constructed before the first assignment, because the undo step has to
    // hold the old link. It stays in scope until the function ends, so all the writes below belong
    // to it.
    ChartCommand command({.description = "Attachment Changes", .undoKind = 0});
    WorkingChart& c = workingChart();
    c.ExDataFileName = f.fileName;
    c.ExDataFileNameLastKnownAbsolute = f.lastKnownFile;
    c.ExDataTable = f.table;
    c.ExDataLabelField = f.labelField;
    // The dialog holds one field of each kind, so element 0 is written and the fields of further
    // subgroups keep their values.
    c.ExDataChartFields.at(0) = f.dataField;
    c.ExDataQuestionFields.at(0) = f.questionField;
    c.ExDataCommentsFields.at(0) = f.commentsField;
    c.ExDataSymbolField = f.symbolsField;
    c.ExDataLastIndex = f.lastIndex;
    c.ExDataLastHAxLPosition = f.lastPosition;
    c.ExDataUpdateOnStartup = toFlag(f.updateOnOpen);
    c.ExDataZeroIsX = toFlag(f.zeroIsX);
    c.ExDataIsPercentage = toFlag(f.percentage);
    c.ExDataEndIndex = f.endIndex;
    c.ExDataStartIndex = f.startIndex;
    c.ExDataStartHaxlPosition = f.startPosition;
    // The text is parsed again because the form keeps it as typed. If it does not parse, the
    // chart's present count stays, so an unchecked form cannot reset it to zero.
    c.lngExDataShiftedAlongTotal = shiftAlongCount(f.shiftAlong).value_or(c.lngExDataShiftedAlongTotal);
    // Both flags get the same value: 0 sets them both true and 1 sets them both false. With -1
    // neither is touched, which preserves a mixed pair that the form could not show.
    if (f.updating == 0 || f.updating == 1) {
        c.ExDatablnUpdateFROM1stInExternalData = f.updating == 0;
        c.ExDatablnUpdateINTO1stInVG = f.updating == 0;
    }
    c.blnChartChanged = true;
}

Integer AttachmentChangesStartTab() {
    const Integer tab = static_cast<Integer>(ReadNumberSetting(kMainApplication, kSection, "StartTab", 2));
    // A stored number outside 1 to 4 opens tab 1, not the default 2 that stands in for a missing
    // setting; a stored 7 therefore gives 1. The saving function does no range check and relies on
    // this one.
    return tab >= 1 && tab <= kTabs ? tab : 1;
}

void SaveAttachmentChangesStartTab(Integer tab) {
    SaveSetting(kMainApplication, kSection, "StartTab", std::to_string(tab));
}

std::string ShiftAlongInformationText() {
    return "When the data in the chart is shifted along (or up) then the Start Position in Varigram is reduced "
           "accordingly. If it is reduced to being before the first entry in the chart then the number of places "
           "before the first entry is stored, and the Start Position is set to the first entry. When the data is "
           "next updated from the start then that same number of places is counted from the Start Index in the "
           "attachment and then the data read from this newer start entry.";
}

}  // namespace vg
