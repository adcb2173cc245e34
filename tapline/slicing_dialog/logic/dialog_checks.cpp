// The checks of the shown sections, which store each choice as it passes; the table that the
// commands work on, and the fields it must have.
#include "promptkit/logic/msgbox_flags.h"
#include "runtime/dates.h"
#include "runtime/strings.h"
#include "tapline/attachment/date_labels.h"
#include "tapline/slicing/slicing_fields.h"
#include "tapline/slicing/slicing_services.h"
#include "tapline/slicing_dialog/logic/slicing_editor.h"

namespace vg::tapline {

using promptkit::vbExclamation;
using promptkit::vbOKOnly;

namespace {

std::string dayKey(Date day) { return DateLabelKey("d", Year(day), Month(day), Day(day)); }

}  // namespace

std::string UnknownFieldMessage(const std::string& field, const std::string& table) {
    return "The table \"" + table + "\" has no field \"" + field + "\".";
}

// The sections in the fixed order table, labels, date range, data; the first that fails says
// why, and what passed before it stays stored.
bool SlicingEditor::ValidateAndStoreSettings() {
    if (sections_ & kSectionTable) {
        if (form.table.empty()) return say("Please select a table", vbOKOnly), false;
        s_.strTable = form.table;
    }
    if ((sections_ & kSectionLabels) && !storeLabels()) return false;
    if (sections_ & kSectionDateRange) storeDateRange();
    return !(sections_ & kSectionData) || storeData();
}

bool SlicingEditor::storeLabels() {
    if (form.labelsField.empty()) return say("Please select a field", vbOKOnly), false;
    s_.strLabelsField = form.labelsField;
    switch (form.grouping) {
        case LabelsGrouping::Pareto: s_.strLabelsFreq = ""; return true;
        case LabelsGrouping::Monthly: s_.strLabelsFreq = "m"; return true;
        case LabelsGrouping::Weekly: s_.strLabelsFreq = "w"; return true;
        case LabelsGrouping::All: s_.strLabelsFreq = "a"; return true;
        case LabelsGrouping::Daily: {
            s_.strLabelsFreq = "d";
            static const char* const codes[] = {"mf", "ms", "7d", "we", "su"};
            if (form.dailyFrequency < 0 || form.dailyFrequency > 4)
                return say("Please select the frequency of the daily data.", vbExclamation), false;
            s_.strLabelsDailyFreq = codes[form.dailyFrequency];
            return true;
        }
        case LabelsGrouping::None: break;
    }
    return say("Please select the attribute type.", vbOKOnly), false;
}

void SlicingEditor::storeDateRange() {
    s_.strDateRangeField = Trim(form.dateField);
    s_.strDateRangeFrom = form.from ? dayKey(*form.from) : "";
    if (form.endIsCurrent) {
        s_.strDateRangeTo = "(current)";
        s_.blnDateRangeTo_IncludeCurrentPeriod = form.includeCurrent;
        s_.blnDateRangeTo_DaysNeededForCompleteData_IgnoreDataTRUE_IncompleteDataFALSE = form.ignoreOrIncomplete == 0;
        s_.intDateRangeTo_DaysNeededForCompleteData = form.endClipInterval + 1;
    } else {
        s_.strDateRangeTo = form.to ? dayKey(*form.to) : "";
        s_.blnDateRangeTo_IncludeCurrentPeriod = false;
    }
}

bool SlicingEditor::storeData() {
    switch (form.data) {
        case DataChoice::Count: s_.strCalcType = "Count"; return true;
        case DataChoice::Calculate:
            if (form.calcType.empty() || form.calcField.empty())
                return say("Please select calculation type and field", vbOKOnly), false;
            s_.strCalcField = form.calcField;
            s_.strCalcType = form.calcType == "Average" ? "Avg" : form.calcType;
            return true;
        case DataChoice::Percentages: s_.strCalcType = "expr2vars"; return true;
        case DataChoice::None: break;
    }
    return say("Please select how the data is to be aggregated", vbOKOnly), false;
}

std::string SlicingEditor::tableShown() const { return (sections_ & kSectionTable) ? form.table : s_.strTable; }

bool SlicingEditor::takeShownTable() {
    s_.strTable = tableShown();
    if (s_.strTable.empty()) return say("Please select a table", vbOKOnly), false;
    return s_.strTable == fieldsTable_ || readFieldsOf(s_.strTable);
}

bool SlicingEditor::readFieldsOf(const std::string& table) {
    s_.Bug = 0;
    FillFieldsCombo(s_, table);
    if (s_.Bug != 0) return false;
    fieldsTable_ = table;
    fillFieldLists();
    return true;
}

// A slicing that names a field the table lacks would make a chart of nothing: it is refused here,
// while the user can still choose another. Fields that could not be listed are not checked.
bool SlicingEditor::tableHasTheFields() {
    if (!takeShownTable()) return false;
    if (s_.vstrAllFieldsForTable.empty()) return true;
    const auto missing = FieldTheTableLacks(s_, s_.vstrAllFieldsForTable);
    if (!missing) return true;
    say(UnknownFieldMessage(*missing, s_.strTable), vbExclamation);
    return false;
}

}  // namespace vg::tapline
