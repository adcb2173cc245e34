// The dialog's life and sections, its buttons, the table and labels lists and the menus.
#include "tapline/slicing_dialog/logic/slicing_editor.h"

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "platform/shell/open_document.h"
#include "promptkit/logic/msgbox_flags.h"
#include "runtime/strings.h"
#include "shared/paths/relative_paths.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/attachment/desktop_routines.h"
#include "tapline/slicing/drill_down.h"
#include "tapline/slicing/slicing_services.h"
#include "tapline/slicing/slicing_sql.h"
#include "tapline/slicing/slicing_titles.h"
#include "tapline/slicing/source_schema.h"

namespace vg::tapline {

using promptkit::vbExclamation;
using promptkit::vbInformation;

SlicingEditor::SlicingEditor(SlicingSettings& settings, Integer sections, SlicingEditorWindow& window)
    : s_(settings), sections_(sections), window_(window) {
    // After this, sections_ equals kSectionLabels alone only when the date range is hidden.
    // loadLabels uses that equality to recognise the case.
    if ((sections_ & kSectionLabels) && !(s_.blnHideDateRange && sections_ == kSectionLabels))
        sections_ |= kSectionDateRange;
    form.sections = sections_;
}

Integer SlicingEditor::say(const std::string& prompt, Integer buttons, const std::string& title) {
    return window_.message(prompt, buttons, title);
}

void SlicingEditor::finish(Long bug) {
    // The outcome and closed_ are set before the window is told to close, so whatever runs during
    // the close already sees them.
    s_.Bug = bug;
    closed_ = true;
    window_.close();
}

// ---- The window's life ------------------------------------------------------------------------

void SlicingEditor::Load() {
    // This comes first because it can reset intWhereIndexToEdit, which loadPanelAlone later passes
    // on to choose between an empty panel and an existing condition.
    applyModeCaptions();
    if (sections_ & kSectionTable) {
        fillTables();
        form.table = s_.strTable;
    }
    // The fields must be in the settings before fillFieldLists copies them into the form, and the
    // section loaders that follow work with those lists.
    if (!s_.strTable.empty()) FillFieldsCombo(s_, s_.strTable);
    // Remembering the table lets takeShownTable read fields again only when the controls show
    // another one.
    fieldsTable_ = s_.strTable;
    fillFieldLists();
    if (sections_ & kSectionLabels) loadLabels();
    if (sections_ & kSectionDateRange) loadDateRange();
    if (sections_ & kSectionData) loadData();
    if (sections_ & kSectionWheres) fillWhereLines();
    // The panel alone is compared as a whole value, not tested as a bit like the sections above.
    if (sections_ == kDrillDownPanelAlone) loadPanelAlone();
    form.createOptionsShown = sections_ != kDrillDownPanelAlone && !s_.blnMultimake;
    refreshOptions();
}

void SlicingEditor::applyModeCaptions() {
    // -2 is the mark AddDrillDown leaves. It is used up here and becomes -1, the plain value for
    // no condition being edited.
    if (s_.intWhereIndexToEdit == -2) {
        form.drillDownCaption = "Add &Drill Down";
        s_.intWhereIndexToEdit = -1;
    } else if (s_.intWhereIndexToEdit >= 0) {
        form.drillDownCaption = "Modify &Drill Down";
    }
    // From here on the multimake captions replace those chosen above.
    if (!s_.blnMultimake) return;
    form.okCaption = "Select Multimake Categories";
    if (!s_.blnMultiMake_SelectingCategories) {
        form.drillDownCaption = "Add &Drill Down";
        return;
    }
    form.drillDownCaption = "Make &Charts from categories";
    // Categories are not a condition, so an index left from an earlier edit is dropped; otherwise
    // the panel would load that condition.
    s_.intWhereIndexToEdit = -1;
    form.panelDescription = "Please select the field which contains the categories for the different charts to make:";
    form.panelValueInfo = "The categories for the charts are listed below:";
    form.panelInfo2 = "Other categories can be entered below.";
}

void SlicingEditor::fillTables() {
    // Without a source there is nothing to list; the user may still type a name.
    if (s_.strConnectionString.empty() && !s_.blnDBisExcel) return;
    std::string text = ReadTablesAndViews(s_, true);
    form.tables.clear();
    // Inp takes one item off text at each call, which is what brings the loop to its end. An empty
    // result means the list is used up.
    for (std::string item = Inp(text); !item.empty(); item = Inp(text)) form.tables.push_back(item);
}

void SlicingEditor::fillFieldLists() {
    form.labelsFields.clear();
    form.calcFields.clear();
    form.dateFields.clear();
    for (std::size_t i = 0; i < s_.vstrAllFieldsForTable.size(); ++i) {
        // The entry keeps the field's index in the settings because the filtered lists have
        // positions of their own. With Id, Name and Sold, where only Sold is a date, Sold is entry
        // 0 of dateFields but keeps index 2.
        const FieldEntry entry{s_.vstrAllFieldsForTable[i], Integer(i)};
        const std::string kind = i < s_.vstrAllFieldsType.size() ? s_.vstrAllFieldsType[i] : "";
        form.labelsFields.push_back(entry);
        // When field types are not read, the kind is unknown and every field is offered for
        // calculations and for dates. When they are read, a field without a type appears only in
        // the labels list.
        if (!s_.blnReadFieldTypeFromDB || kind == "number" || kind == "currency") form.calcFields.push_back(entry);
        if (!s_.blnReadFieldTypeFromDB || kind == "date") form.dateFields.push_back(entry);
    }
}

void SlicingEditor::loadLabels() {
    // A point's drill-down after its date range was removed starts from no field.
    if (sections_ == kSectionLabels) {
        form.labelsField.clear();
        form.grouping = LabelsGrouping::Pareto;
        return;
    }
    form.labelsField = s_.strLabelsField;
    const std::string& code = s_.strLabelsFreq;
    // An empty code means Pareto, while a code that is none of the four letters gives None.
    form.grouping = code.empty()  ? LabelsGrouping::Pareto
                    : code == "m" ? LabelsGrouping::Monthly
                    : code == "w" ? LabelsGrouping::Weekly
                    : code == "a" ? LabelsGrouping::All
                    : code == "d" ? LabelsGrouping::Daily
                                  : LabelsGrouping::None;
    if (form.grouping != LabelsGrouping::Daily) return;
    // The order of the codes is the order of the dailyFrequency positions, so "7d" gives 2. A code
    // not in the list leaves the position as it was.
    static const char* const codes[] = {"mf", "ms", "7d", "we", "su"};
    for (int k = 0; k < 5; ++k)
        if (s_.strLabelsDailyFreq == codes[k]) form.dailyFrequency = k;
}

void SlicingEditor::loadData() {
    // Only count is compared without regard to case; "expr2vars" must match exactly, as
    // PercentageDetails writes it.
    if (LCase(s_.strCalcType) == "count") {
        form.data = DataChoice::Count;
    } else if (s_.strCalcType == "expr2vars") {
        form.data = DataChoice::Percentages;
    } else {
        // The type and field are copied only here, because for percentages strCalcField holds
        // packed settings that would make no sense as a field name.
        form.data = DataChoice::Calculate;
        form.calcType = s_.strCalcType;
        form.calcField = s_.strCalcField;
    }
}

void SlicingEditor::loadPanelAlone() {
    form.panelFields.clear();
    for (std::size_t i = 0; i < s_.vstrAllFieldsForTable.size(); ++i)
        form.panelFields.push_back({s_.vstrAllFieldsForTable[i], Integer(i)});
    // Categories are picked from a list of values, so the comparison is fixed at =, whose position
    // 0 shows that list. It must be set before the panel is prepared below.
    if (s_.blnMultimake && s_.blnMultiMake_SelectingCategories) {
        form.comparison = 0;
        form.comparisonEnabled = false;
    }
    prepareDrillDownPanel(s_.intWhereIndexToEdit);
}

// The settings hold the options and the form only mirrors them, so each menu command that changes
// one calls this afterwards.
void SlicingEditor::refreshOptions() {
    form.useAliases = s_.blnUseAliasesForFields;
    form.groupByUsesAliases = s_.blnGroupByAndOrderByMustUseAliases;
    form.readFieldTypes = s_.blnReadFieldTypeFromDB;
    form.selectDistinct = s_.blnSelectDisctinctTRUE_GroupByFALSE;
    form.duplicatesCheckEnabled = s_.blnUseAliasesForFields;
}

void SlicingEditor::Cancel() { finish(-1); }

// ---- Buttons ------------------------------------------------------------------------------------

void SlicingEditor::confirm(bool newChart) {
    // The controls are stored first, because the check of the fields looks at what the slicing
    // will read. If either fails, the dialog stays open.
    if (!ValidateAndStoreSettings() || !tableHasTheFields()) return;
    s_.blnOpenInNewChartTRUE_ExistingChartFALSE = newChart;
    finish(0);
}

void SlicingEditor::Ok() { confirm(true); }

void SlicingEditor::CreateOptionChosen() {
    // Position 0 makes a new chart and 1 uses the existing one; any other position does nothing.
    if (form.createOption == 0) return Ok();
    if (form.createOption == 1) confirm(false);
}

void SlicingEditor::ViewSql() {
    // Storing first makes the SQL match what the controls show. The dialog stays open afterwards,
    // and Bug is not set here as an outcome.
    if (!ValidateAndStoreSettings()) return;
    const std::string sql = SliceSql(s_).MakeSQL();
    // The copy comes before the message, whose text says that it has already been made.
    window_.copyToClipboard(sql);
    say(sql + "\r\n\r\n(The SQL has already been copied to the clipboard.)", vbInformation);
}

// ---- The table and the labels -------------------------------------------------------------------

void SlicingEditor::TableChosen() {
    // No name, no table to read.
    if (!form.table.empty()) readFieldsOf(form.table);
}

void SlicingEditor::TableEntered() {
    if (ReadNumberSetting(kTaplineName, "Slicing", "ToldSheetDollarSign", 0) != 0) return;
    // The notice is recorded before it is shown. Any stored number but 0 counts as told, and a
    // missing setting reads as 0.
    SaveSetting(kTaplineName, "Slicing", "ToldSheetDollarSign", "-1");
    say("In the table selection box, the worksheets have a dollar sign ('$') at the end.", vbInformation);
}

void SlicingEditor::LabelsFieldChosen(int entry) {
    if (entry < 0 || entry >= int(form.labelsFields.size())) return;
    const Integer k = form.labelsFields[std::size_t(entry)].index;
    const bool date =
        k >= 0 && k < Integer(s_.vstrAllFieldsType.size()) && s_.vstrAllFieldsType[std::size_t(k)] == "date";
    // The grouping the user chose stays while the field chosen is of its kind.
    const bool dated = form.grouping != LabelsGrouping::None && form.grouping != LabelsGrouping::Pareto;
    // A date field keeps a grouping such as Weekly but changes Pareto to Monthly. Any other field
    // goes to Pareto, and so does one whose type was not read, since it can not be known as a
    // date.
    if (date && !dated) form.grouping = LabelsGrouping::Monthly;
    if (!date) form.grouping = LabelsGrouping::Pareto;
}

// Dated labels need a date field: the first of the table stands in for a field of another kind.
void SlicingEditor::DatedGroupingClicked() {
    // Without types no date field can be recognised, so the labels field is left alone.
    if (s_.vstrAllFieldsType.empty()) return;
    const Integer k = GetFieldIndexFromText(s_, form.labelsField);
    if (k >= 0 && k < Integer(s_.vstrAllFieldsType.size()) && s_.vstrAllFieldsType[std::size_t(k)] == "date") return;
    // If the table has no date field, the loop ends without a change and the labels field stays.
    for (std::size_t i = 0; i < s_.vstrAllFieldsType.size() && i < s_.vstrAllFieldsForTable.size(); ++i)
        if (s_.vstrAllFieldsType[i] == "date") {
            form.labelsField = s_.vstrAllFieldsForTable[i];
            return;
        }
}

// ---- Menus ----------------------------------------------------------------------------------

void SlicingEditor::OptionsMenuOpened() { refreshOptions(); }

void SlicingEditor::UseAliasesClicked() {
    s_.blnUseAliasesForFields = !s_.blnUseAliasesForFields;
    refreshOptions();
}

void SlicingEditor::CheckAliasesClicked() {
    // The check needs a table's fields in the settings. When there is none, takeShownTable has
    // already told the user and only the options are refreshed.
    if (takeShownTable()) CheckAliasesForDuplicates(s_);
    refreshOptions();
}

void SlicingEditor::ReadFieldTypeClicked() {
    s_.blnReadFieldTypeFromDB = !s_.blnReadFieldTypeFromDB;
    refreshOptions();
    // The option is switched before the fields are read again, so that the read follows the new
    // choice.
    if (!form.table.empty()) readFieldsOf(form.table);
    // The lists are filled again even when no table was read, because their filter depends on the
    // option just switched.
    fillFieldLists();
}

void SlicingEditor::GroupByAliasesClicked() {
    s_.blnGroupByAndOrderByMustUseAliases = !s_.blnGroupByAndOrderByMustUseAliases;
    refreshOptions();
}

void SlicingEditor::SelectDistinctClicked() {
    // Select distinct and group by share one flag, so choosing the one already in force changes
    // nothing.
    s_.blnSelectDisctinctTRUE_GroupByFALSE = true;
    refreshOptions();
}

void SlicingEditor::GroupByClicked() {
    s_.blnSelectDisctinctTRUE_GroupByFALSE = false;
    refreshOptions();
}

void SlicingEditor::HelpClicked(const std::string& document) {
    std::string program = FindChartProgramPath();
    // The path may come in quotes, which are cut off at both ends: "/opt/a/b" in quotes becomes
    // /opt/a/b. A lone quote gives an empty path, which leads to the running program's folder
    // below.
    if (!program.empty() && program.front() == '"')
        program = program.size() >= 2 ? program.substr(1, program.size() - 2) : "";
    // The documents of the program that opens chart files; where the desktop names it without its
    // folder (an entry of the package runs "varigram" from the path), those of the running program.
    std::string folder = GetFolderPart(program);
    // Only an absolute folder is accepted; an empty or relative one would depend on the current
    // directory.
    if (folder.empty() || folder.front() != '/') folder = RunningProgramFolder();
    ShellOpenFile(DocumentsFolderOfProgram(folder) + document);
}

}  // namespace vg::tapline
