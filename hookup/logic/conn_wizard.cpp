// The wizard's life, its steps and what entering each step shows. Entering a step runs with
// errors ignored statement by statement: a step of it that fails is passed over and the next
// one runs (ResumeNext).
#include "hookup/logic/conn_wizard.h"

#include "hookup/logic/wizard_boxes.h"
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/addon_contract/addon_messages.h"
#include "shared/database/logic/connection.h"
#include "shared/datalink/link_strings.h"
#include "shared/datalink/stored_procedures.h"

namespace vg::hookup {

namespace {

const char* const kAttachedAlready =
    "There is an external file already attached. However, if you wish to attach "
    "a different file of a DIFFERENT type, then you must first unattach this one "
    "(Return to Varigram, click on File menu, "
    "External Data Attachment, Unattach).";

// Panels without a text of their own, such as kNoPanel and kFinishPanel, give an empty
// description.
std::string panelDescription(Long panel) {
    switch (panel) {
        case kSourcePanel: return "Please select the file or database you wish to attach or import.";
        case kConnectionStringPanel:
            return "Please enter the connection string to use. "
                   "If the connection string has already been set then press Next to continue.";
        case kRowsPanel:
            return "Please select whether you wish to choose a table in the database, "
                   "directly enter the SQL clause, or call a stored procedure/query (e.g a stored query in Access). "
                   "NOTE: Setting the SQL clause directly is intended for advanced users only.";
        case kSqlClausePanel: return "Please enter the required SQL Clause.";
        case kStoredProcPanel:
            return "Please enter the required stored procedure or query. Note that parameters can not be passed "
                   "(contact SELVO Kelmor if this is required.)";
        default: return {};
    }
}

}  // namespace

// These strings go into form.focus, so they must stay equal to the names of the window's controls.
// None gives "", which leaves the focus where it is.
const char* ControlName(SourceOption option) {
    switch (option) {
        case SourceOption::ExcelFile: return "optLinkToExcelFile";
        case SourceOption::CalcFile: return "optLinkToLotus123File";
        case SourceOption::AccessFile: return "optLinkToAccessDBFile";
        case SourceOption::ExcelDatabase: return "optLinkToExcelDatabase";
        case SourceOption::OtherDatabase: return "optLinkviaCombo";
        case SourceOption::None: break;
    }
    return "";
}

const char* ControlName(RowsOption option) {
    switch (option) {
        case RowsOption::Table: return "optTableNotSQL";
        case RowsOption::TrueSql: return "optTrueSQLNotTable";
        case RowsOption::StoredProc: return "optStoredProcNotTableSql";
        case RowsOption::Slicing: return "optSlicing";
        case RowsOption::None: break;
    }
    return "";
}

// Both arguments are kept as references and must outlive the wizard; every change to clsC is at
// once a change to the caller's object.
ConnWizard::ConnWizard(clsConn& conn, ConnWizardWindow& window) : clsC(conn), window_(window) {}

// ---- The window's life ------------------------------------------------------------------

void ConnWizard::Load() {
    // Cancelled is the starting assumption. Entering kFinishPanel clears it, so closing the window
    // at an earlier step counts as a cancel.
    blnCancel = true;
    clsC.blnInit_External_ReferencesNeedsCalling = false;
    if (clsC.WindowStateVariable == 1) clsC.WindowStateVariable = 0;
    kinds_ = DatabaseKinds();
    form.databaseKinds.clear();
    for (const DatabaseKind& kind : kinds_.rows()) form.databaseKinds.push_back(kind.name);
    blnActivatedOnce_ = false;
    form.description.clear();
    form.caption = clsC.strCaption;
    if (clsC.blnEnterAtEnd) {
        // Without a file type the steps cannot be laid out, so the flags are switched to a start
        // entry. The separate test of blnEnterAtStart below then picks that up; as an else branch
        // it would be missed.
        if (clsC.ExDataFileType == 0) {
            ShowAddOnMessage("error in calling conn wiz - file type not set when enter at end", kBoxExclamation, "");
            clsC.blnEnterAtEnd = false;
            clsC.blnEnterAtStart = true;
        } else {
            clsC.blnDataWasInBefore = true;
            SetWizardPositionsFromFileType();
            // The layout call above must come first, as it sets intNumberOfSteps. A spreadsheet
            // has 2 steps and lands on step 1, the source panel; a database has 6 and lands on
            // step 5, the stored-procedure panel, the last one before the finish.
            intStep = intNumberOfSteps - 1;
        }
    }
    if (clsC.blnEnterAtStart) {
        intNumberOfSteps = 3;
        intStep = 1;
        // The index is the step number, so slot 0 is unused, and zeros fill the slots past the
        // last step.
        lngStepPanel = {0, kSourcePanel, kConnectionStringPanel, kFinishPanel, 0, 0, 0};
    }
}

void ConnWizard::Activate() {
    if (blnActivatedOnce_) return;
    blnActivatedOnce_ = true;
    // The argument only sets the direction of travel. 0 lies below step 1 and reads as forward;
    // intNumberOfSteps + 1 lies above the current step and reads as backward, so a database entry
    // at step 5 searches back for the panel that applies.
    EnterStep(clsC.blnEnterAtStart ? 0 : intNumberOfSteps + 1);
}

void ConnWizard::SetWizardPositionsFromFileType() {
    // Types 2 and 3 are the spreadsheets. They have no rows, SQL or stored-procedure steps, so the
    // three flags that those steps depend on are cleared.
    blnSpreadsheetSource = clsC.ExDataFileType == 3 || clsC.ExDataFileType == 2;
    if (blnSpreadsheetSource) {
        clsC.ExDatablnTrueUserSQLDoNotChange = false;
        clsC.ExDatablnStoredProcInSQLClause = false;
        clsC.blnUseSlicingForDB = false;
        lngStepPanel = {0, kSourcePanel, kFinishPanel, 0, 0, 0, 0};
        intNumberOfSteps = 2;
    } else {
        lngStepPanel = {
            0, kSourcePanel, kConnectionStringPanel, kRowsPanel, kSqlClausePanel, kStoredProcPanel, kFinishPanel};
        intNumberOfSteps = 6;
    }
}

// ---- Moving between steps ---------------------------------------------------------------

void ConnWizard::Next() {
    // A failed check leaves the step and its panel as they are. Back makes no such check.
    if (!ValidateWizardStep()) return;
    // The old step is kept before the move, because the panels tell forward from backward by
    // comparing it with intStep.
    const Integer from = intStep;
    ++intStep;
    EnterStep(from);
}

void ConnWizard::Back() {
    if (intStep <= 1) return;
    const Integer from = intStep;
    --intStep;
    EnterStep(from);
}

// blnCancel is not touched here: it is still true from Load unless the finish panel was entered.
void ConnWizard::Cancel() { window_.unload(); }

void ConnWizard::Finish() { ShowAddOnMessage("Unable to finish now", kBoxExclamation, ""); }

void ConnWizard::DatabaseListClicked() {
    if (form.source != SourceOption::OtherDatabase) form.source = SourceOption::OtherDatabase;
}

void ConnWizard::OtherDatabasesClicked() { form.focus = "cmbDataBases"; }

void ConnWizard::DataSourceChosen(const std::string& name) {
    // The index is negative when there is no data-source box; the name is then ignored.
    const int pair = form.arguments.dataSourceIndex;
    if (pair >= 0 && pair <= form.arguments.lastIndex())
        form.arguments.pairs[static_cast<std::size_t>(pair)].text = name;
}

void ConnWizard::LineCountChosen(const std::string& item) {
    // Text that is not a number, the empty text included, becomes "All".
    form.lineCount = !item.empty() && IsNumeric(item) ? item : std::string("All");
    SaveSetting(kHookupName, kDefaultsSection, blnSpreadsheetSource ? "NumLinesSpreadSheet" : "NumLinesDB",
                form.lineCount);
}

// ---- Entering a step --------------------------------------------------------------------

void ConnWizard::EnterStep(Integer intFromStep) {
    form.finishEnabled = false;
    // The array has 7 slots, so steps 1 to 6 are valid; for a step outside them no panel is
    // entered.
    if (intStep < 1 || intStep >= static_cast<Integer>(lngStepPanel.size())) return;
    enterPanel(lngStepPanel[static_cast<std::size_t>(intStep)], intFromStep);
}

void ConnWizard::enterPanel(Long panel, Integer fromStep) {
    switch (panel) {
        case kSourcePanel: return enterSourcePanel(fromStep);
        case kConnectionStringPanel: return enterConnectionStringPanel(fromStep);
        case kRowsPanel: return enterRowsPanel();
        case kSqlClausePanel: return enterSqlClausePanel(fromStep);
        case kStoredProcPanel: return enterStoredProcPanel(fromStep);
        case kFinishPanel:
            // The finish has no panel to show: reaching it is what completes the wizard. The flag
            // is cleared before unload, so that it already tells of a finish while the window
            // closes.
            blnCancel = false;
            window_.unload();
            return;
        default: return;
    }
}

void ConnWizard::enterSourcePanel(Integer fromStep) {
    // Only work wrapped in errors.step is passed over when it fails; an error from the plain
    // statements around it still leaves the method.
    ResumeNext errors;
    // Hiding all panels also switches Back and Next on again and clears the description, so it has
    // to come before a panel makes its own changes to them.
    ShowStepPanel(kNoPanel);
    form.source = SourceOption::None;
    form.databaseRow = 0;
    // True only on the way forward, as from 0 to step 1; coming back from step 2 does not repeat
    // the message.
    if (clsC.ExDataFileType != 0 && fromStep < intStep) {
        clsC.blnDataWasInBefore = true;
        errors.step([] { ShowAddOnMessage(kAttachedAlready, kBoxInformation, ""); });
    }
    errors.step([&] {
        // An error in reading or converting the setting leaves row 0, set above. A row past the
        // end also becomes 0: with three kinds, a stored 5 selects the first.
        int row = Value(GetSetting(kHookupName, kStartUpSection, "DefaultComboDB", "0")).toInteger();
        if (row > static_cast<int>(form.databaseKinds.size()) - 1) row = 0;
        form.databaseRow = row;
    });
    ShowStepPanel(kSourcePanel);
    switch (clsC.ExDataFileType) {
        case 1: SelectOptionWithFocus(SourceOption::AccessFile); break;
        case 2: SelectOptionWithFocus(SourceOption::ExcelFile); break;
        case 3: SelectOptionWithFocus(SourceOption::CalcFile); break;
        case 4:
            form.source = SourceOption::OtherDatabase;
            // The link's own kind replaces the remembered row, chosen by whether the link names a
            // data file.
            form.databaseRow = clsC.ExDataFileName.empty() ? kinds_.intKindOtherNoFile : kinds_.intKindOtherWithFile;
            break;
        default:
            // No link yet, or a type outside 1 to 4: every source field is emptied, so that
            // nothing of an earlier link mixes with the new choice.
            clsC.blnInit_External_ReferencesNeedsCalling = true;
            clsC.ExDataFileType = 0;
            clsC.ExDataFileName.clear();
            clsC.ExDataSQL.clear();
            clsC.ExDataOtherBeforeFileName.clear();
            clsC.ExDataOtherAfterFileName.clear();
            clsC.ExDatablnTrueUserSQLDoNotChange = false;
            clsC.ExDatablnStoredProcInSQLClause = false;
            clsC.blnDataWasInBefore = false;
    }
    // Only the branch without a link leaves the source at None; the remembered control then gets
    // the focus, but no option is switched on.
    if (form.source == SourceOption::None) focusNamedControl("DefaultLink", "optLinkToExcelFile");
    window_.showForm();
}

bool ConnWizard::SelectOptionWithFocus(SourceOption option) {
    form.source = option;
    form.focus = ControlName(option);
    return true;
}

// The focus to the control that the setting names, its value as it is.
void ConnWizard::focusNamedControl(const char* settingKey, const char* defaultName) {
    form.focus = GetSetting(kHookupName, kStartUpSection, settingKey, defaultName);
}

bool ConnWizard::fillArguments(bool showAll) {
    // The file name is passed apart from the text before and after it, the three pieces in which
    // clsC keeps the connection string.
    const ConnectionStringSource source{clsC.ExDataOtherBeforeFileName, clsC.ExDataFileName,
                                        clsC.ExDataOtherAfterFileName, form.databaseRow};
    const bool needsWholeString = FillConnectionStringPlaceholders(source, kinds_, showAll, form.arguments);
    if (!form.arguments.passwordNotKept.empty()) ShowAddOnMessage(form.arguments.passwordNotKept, kBoxExclamation, "");
    return needsWholeString;
}

void ConnWizard::enterConnectionStringPanel(Integer fromStep) {
    ResumeNext errors;
    ShowStepPanel(kNoPanel);
    // Must follow the hiding of the panels, which switches Back on. Showing this panel does not
    // change it again.
    form.backEnabled = false;
    const bool cameForward = fromStep < intStep;
    bool needsWholeString = false;
    // Coming back asks for all the boxes. If the filling fails, needsWholeString stays false and
    // the editor does not open by itself.
    errors.step([&] { needsWholeString = fillArguments(!cameForward); });
    ShowStepPanel(kConnectionStringPanel);

    const ArgumentBoxes& boxes = form.arguments;
    // The box with the file name does not count as something to fill in, even when it is visible.
    const auto editable = [&](int i) {
        return boxes.pairs[static_cast<std::size_t>(i)].visible && i != boxes.fileNameIndex;
    };
    if (boxes.lastIndex() < 0) {
        form.focus = "txtOthers";
    } else if (boxes.dataSourceIndex >= 0) {
        form.focus = "cmbOODatabases";
    } else {
        for (int i = 0; i <= boxes.lastIndex(); ++i)
            if (editable(i)) {
                form.focus = "txtArguments_" + std::to_string(i);
                break;
            }
    }
    bool anythingToEdit = true;
    bool aBoxToFill = false;
    for (int i = 0; i <= boxes.lastIndex(); ++i) aBoxToFill = aBoxToFill || editable(i);
    // The panel can be skipped only on the way forward, with the free text hidden and at least two
    // boxes. With a file-name box and one hidden box, lastIndex is 1 and nothing is editable, so
    // it moves on; a lone box has lastIndex 0 and the panel stays.
    if (cameForward && !boxes.othersVisible && boxes.lastIndex() > 0) anythingToEdit = aBoxToFill;
    window_.showForm();

    if (!anythingToEdit) {
        // Next runs its check and enters the following step inside this call, so the form may
        // belong to another panel when it returns. Nothing that changes the form may follow.
        Next();
    } else if (needsWholeString && !aBoxToFill) {
        // A string that only the editor of the whole string can make: the editor opens at once.
        Make();
        // On the way back the editor opens too, but the wizard then stays on this panel.
        if (cameForward) Next();
    }
}

void ConnWizard::enterRowsPanel() {
    ShowStepPanel(kNoPanel);
    ShowStepPanel(kRowsPanel);
    const bool trueSql = clsC.ExDatablnTrueUserSQLDoNotChange;
    const bool storedProc = clsC.ExDatablnStoredProcInSQLClause;
    // Both flags together match no single option, so only a slicing choice already made in the
    // form survives.
    if (trueSql && storedProc) {
        if (form.rows != RowsOption::Slicing) form.rows = RowsOption::None;
    } else if (trueSql) {
        form.rows = RowsOption::TrueSql;
    } else if (storedProc) {
        form.rows = RowsOption::StoredProc;
    } else {
        form.rows = RowsOption::Table;
    }
    // Comes last because slicing wins over whatever the two flags selected.
    if (clsC.blnUseSlicingForDB) form.rows = RowsOption::Slicing;
    if (!clsC.blnDataWasInBefore) focusNamedControl("DefaultTableSource", "optTableNotSQL");
    window_.showForm();
}

// A panel that does not apply passes itself over in the direction of travel.
void ConnWizard::passOver(Integer fromStep) {
    const Integer before = intStep;
    intStep += fromStep < intStep ? 1 : -1;
    // Passing on the step just left keeps the direction, so several panels can be passed in a row.
    // With a plain table, leaving step 3 goes through 4 and 5 to the finish at 6; entering at the
    // end with from = 7 goes from 5 to 4 and then to 3.
    EnterStep(before);
}

void ConnWizard::enterSqlClausePanel(Integer fromStep) {
    if (!clsC.ExDatablnTrueUserSQLDoNotChange || clsC.blnUseSlicingForDB) {
        passOver(fromStep);
        return;
    }
    ShowStepPanel(kNoPanel);
    form.sqlText = DoubleSpacesToLineBreaks(clsC.ExDataSQL);
    // The remembered clause is only a fallback; a link that has its own SQL keeps it.
    if (form.sqlText.empty()) form.sqlText = GetSetting(kHookupName, kDefaultsSection, "TrueSQL", "");
    form.lineCount = GetSetting(kHookupName, kDefaultsSection, "NumLinesDB", "All");
    ShowStepPanel(kSqlClausePanel);
    form.focus = "txtTrueSQLOrCommand";
    window_.showForm();
}

std::vector<std::string> ConnWizard::listStoredProcs() {
    // This string carries the password in the clear and serves only to open the database; it must
    // not be stored in clsC or shown.
    const std::string connection = GetADOOpenString(clsC.ExDataFileName);
    if (datalink::IsOOBaseConnectionString(connection)) return {};
    db::Connection database;
    database.Open(connection);
    std::vector<std::string> names = datalink::GetStoredProcs(database);
    database.Close();
    return names;
}

void ConnWizard::enterStoredProcPanel(Integer fromStep) {
    if (!clsC.ExDatablnStoredProcInSQLClause || clsC.blnUseSlicingForDB) {
        passOver(fromStep);
        return;
    }
    ResumeNext errors;
    std::vector<std::string> names;
    // A database that cannot be reached leaves the list empty, and the panel still opens with the
    // name set below.
    errors.step([&] { names = listStoredProcs(); });
    form.storedProcs.clear();
    for (const std::string& name : names)
        if (!name.empty()) form.storedProcs.push_back(name);
    ShowStepPanel(kNoPanel);
    // ExDataSQL holds the procedure's name when the stored-procedure flag is set, and the SQL
    // clause otherwise.
    form.storedProc = clsC.ExDataSQL;
    if (form.storedProc.empty()) form.storedProc = GetSetting(kHookupName, kDefaultsSection, "StoredProc", "");
    form.lineCount = GetSetting(kHookupName, kDefaultsSection, "NumLinesDB", "All");
    ShowStepPanel(kStoredProcPanel);
    form.focus = "cmbStoredProc";
    window_.showForm();
}

void ConnWizard::ShowStepPanel(Long panel) {
    form.panel = panel;
    if (panel == kNoPanel) {
        form.backEnabled = true;
        form.nextEnabled = true;
        form.description.clear();
    } else {
        // On the SQL clause panel Next is not the default button.
        form.nextIsDefault = panel != kSqlClausePanel;
        if (panel == kSourcePanel) form.backEnabled = false;
        form.description = panelDescription(panel);
    }
    window_.showForm();
}

// ---- The open-file dialog ---------------------------------------------------------------

void ConnWizard::ChooseDataFile(const std::string& strFilter) {
    const std::string folder = GetSetting(kHookupName, kStartUpSection, "DefaultFolder", "");
    // Tells the caller how the choice went: 0 for a file chosen, -1 for none chosen, otherwise the
    // number of the dialog's error. In the last two cases ExDataFileName and the remembered folder
    // stay unchanged.
    lngOpenFileError = 0;
    FileChoice choice{"Open File", strFilter, folder, ""};
    if (!clsC.ExDataFileName.empty()) choice.folder = choice.fileName = clsC.ExDataFileName;
    std::string chosen;
    try {
        chosen = window_.chooseFile(choice);
    } catch (const BasicError& e) {
        lngOpenFileError = e.number();
        return;
    }
    if (chosen.empty()) {
        lngOpenFileError = -1;
        return;
    }
    const std::size_t slash = chosen.rfind('/');
    // "/data/sales.xls" stores "/data"; a name without a slash keeps the folder remembered before.
    SaveSetting(kHookupName, kStartUpSection, "DefaultFolder",
                slash == std::string::npos ? folder : chosen.substr(0, slash));
    clsC.ExDataFileName = chosen;
}

}  // namespace vg::hookup
