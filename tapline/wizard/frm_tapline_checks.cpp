// Leaving a step: the check of what the user chose on it, written into the link when it passes,
// the table list the connection step fills, and the source's tables and fields behind it.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>

#include "platform/settings/user_settings.h"
#include "promptkit/procs.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/flag_scope.h"
#include "runtime/strings.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/readers/database_readers.h"
#include "tapline/readers/sheet_readers.h"
#include "tapline/wizard/frm_tapline.h"
#include "tapline/wizard/logic/connection_step.h"
#include "tapline/wizard/logic/step_checks.h"
#include "tapline/wizard/preview_model.h"

namespace vg::tapline {

namespace {

// Decides whether the user may leave the current step, and writes the choices into the link or the
// window's own state. ValidateStep() picks the check by step code; a check that returns false has
// usually told the user why and keeps the step on screen. The connection step comes first, since
// it settles whether the source is a spreadsheet, lays down the order of steps and fills the table
// list, on which the later checks rely. Marking steps turn marks in the preview grid into field
// names. Reader failures travel in reader.Bug, which callers test after each read.
constexpr Integer kExclamation = 48;
constexpr Integer kInformation = 64;
// The exclamation icon (48) plus the Yes, No and Cancel buttons (3). Cancel is recognised by being
// neither of the two answers below.
constexpr Integer kYesNoCancelExclamation = 51;
constexpr Integer kAnswerYes = 6;
constexpr Integer kAnswerNo = 7;
constexpr const char* kDefaults = "Defaults";

Integer say(const std::string& prompt, Integer buttons = kExclamation) {
    return static_cast<Integer>(promptkit::Procs().ShowMsgBox(prompt, buttons));
}

bool sameText(const std::string& a, const std::string& b) { return LCase(a) == LCase(b); }

// Two ways of writing a truth value are in use: check boxes as 1 or 0, and Basic booleans as -1 or
// 0. settingIsZero() copes with both, since it only asks whether the number is zero.
const char* checkValue(const QCheckBox* box) { return box->isChecked() ? "1" : "0"; }
const char* basicBoolean(bool value) { return value ? "-1" : "0"; }

// The default counts when the setting was never saved: a default of "0" then makes this true, and
// "-1" makes it false.
bool settingIsZero(const std::string& key, const char* defaultValue) {
    return Val(GetSetting(kTaplineName, kDefaults, key, defaultValue)) == 0;
}

}  // namespace

// ---- Source structure and the table list -------------------------------------------------

void frmTapline::ReadSourceStructure() {
    mintTableCount = 0;
    mintFieldCount = 0;
    // Cleared first, so that the test after the read speaks of this read and not of an earlier
    // one.
    reader.Bug = kReadOk;
    std::string structure;
    // Workbooks give only sheet names. The name returned in active is not used here.
    if (mblnSpreadsheetSource) {
        std::string active;
        structure = clsD->ExDataFileType == kSourceExcel
                        ? ReadXLSheetsInfo(reader, clsD->ExDataFileName, active)
                        : ReadOpenOfficeSheetsInfo(reader, clsD->ExDataFileName, active);
    } else {
        std::string sql;
        bool storedProc = false;
        // The user's own SQL wins when both flags are set: after the message the text is read as
        // SQL, with storedProc left false. With neither flag the SQL stays empty.
        if (clsD->ExDatablnTrueUserSQLDoNotChange) {
            if (clsD->ExDatablnStoredProcInSQLClause)
                say("Possible error: both true sql and stored proc set to true\r\nContact Selvo Kelmor");
            sql = clsD->ExDataSQL;
        } else if (clsD->ExDatablnStoredProcInSQLClause) {
            sql = clsD->ExDataSQL;
            storedProc = true;
        }
        structure = ReadTablesAndFieldsDatabase(reader, clsD->ExDataFileName, sql, storedProc);
    }
    // A failed read leaves the old lists with both counts 0.
    if (reader.Bug != kReadOk) return;
    std::vector<std::string> items;
    // PopTabField() takes the first item off rest, so the loop ends when nothing is left.
    for (std::string rest = structure; !rest.empty();) items.push_back(PopTabField(rest));
    const auto isField = [](const std::string& item) { return !item.empty() && (item[0] == '#' || item[0] == '!'); };
    mstrTableNames.clear();
    mstrFieldNames.clear();
    for (const std::string& item : items) {
        // A leading # or ! marks a field of the table named before it, and the mark is cut off.
        // The items Orders, #Id, !Date, Customers, #Name give two tables with the fields Id, Date
        // and Name, and a field count of 3. In a spreadsheet such an item is an ordinary sheet
        // name.
        if (!mblnSpreadsheetSource && isField(item)) {
            if (mstrFieldNames.empty()) continue;  // a field before any table belongs to none
            mstrFieldNames.back().push_back(item.substr(1));
            ++mintFieldCount;
        } else {
            mstrTableNames.push_back(item);
            // An empty field list is added with each table, so both lists keep the same length and
            // one index serves both.
            mstrFieldNames.emplace_back();
        }
    }
    mintTableCount = static_cast<Integer>(mstrTableNames.size());
}

void frmTapline::FillTableList() {
    reader.Bug = kReadOk;
    ReadSourceStructure();
    if (reader.Bug != kReadOk) {
        say("There was an error reading from the file.");
        return;
    }
    if (mintTableCount == 0) {
        say("There are no tables/worksheets in the file selected.");
        // The read itself succeeded, but validateConnectionStep() looks only at reader.Bug, so an
        // empty source has to be reported there as well to keep the user on the step.
        reader.Bug = kNothingUsable;
        return;
    }
    // Filling the list changes its current entry. While this flag is held, cmbTable_Click()
    // returns at once and cannot clear the link's settings.
    const FlagScope settingControls(mblnSettingControls);
    cmbTable_->clear();
    for (Integer i = 0; i < mintTableCount; ++i)
        cmbTable_->addItem(QString::fromStdString(mstrTableNames[static_cast<std::size_t>(i)]), i + 1);
    // Qt selects the first entry added to an empty box. Taking that back makes sure that a table
    // counts as chosen only when the link or the user names it.
    cmbTable_->setCurrentIndex(-1);
    const bool ownSql = clsD->ExDatablnTrueUserSQLDoNotChange || clsD->ExDatablnStoredProcInSQLClause;
    // With the user's own SQL or a stored procedure there is no earlier table to look for;
    // validateConnectionStep() selects the first entry itself.
    if (!mblnSpreadsheetSource && ownSql) return;
    if (!clsD->ExDataTable.empty()) {
        int found = -1;
        // The first name that matches without regard to case is taken. If none does, the box stays
        // unselected, and the table step will insist on a choice.
        for (int i = 0; i < cmbTable_->count() && found < 0; ++i)
            if (sameText(cmbTable_->itemText(i).toStdString(), clsD->ExDataTable)) found = i;
        if (found >= 0)
            cmbTable_->setCurrentIndex(found);
        else
            say("I am unable to find the previous table/worksheet " + clsD->ExDataTable + " in the file.");
    }
}

void frmTapline::cmbTable_Click() {
    const bool ownSql = clsD->ExDatablnTrueUserSQLDoNotChange || clsD->ExDatablnStoredProcInSQLClause;
    // Only a real choice goes on from here: not one made while the program sets the box, not an
    // empty one, and not one for a database read through the user's own SQL or a stored procedure.
    if ((ownSql && !mblnSpreadsheetSource) || mblnSettingControls || cmbTable_->currentIndex() < 0) return;
    // The steps after this one were answered for the table chosen before, so the furthest step
    // reached falls back to the current one.
    positions_.mintFurthestPosition = positions_.mintPosition;
    bool clearSettings = true;
    const std::string chosen = cmbTable_->currentText().toStdString();
    // The question is put only when the link came with an attachment and the name really differs;
    // a difference in case alone is no new table.
    if (mblnHadAttachment && !sameText(chosen, clsD->ExDataTable)) {
        const Integer answer =
            say("This is a different table/worksheet to that previously selected.\r\nThere are already some previous "
                "settings. Do you want to use these?\r\n(If you do keep the previous settings then it is best to make "
                "sure that all the necessary settings are still valid for this table/worksheet.)\r\n\r\nClick on Yes "
                "to keep the previous settings, No to clear them, and Cancel to restore the old table/worksheet name.",
                kYesNoCancelExclamation);
        if (answer == kAnswerYes) {
            clearSettings = false;
        } else if (answer != kAnswerNo) {
            // MatchFixedString ignores case, as sameText() does, and the result is -1 when the old
            // table is not in the list. Setting -1 leaves the box empty, and the message then
            // tells the user.
            const int old = cmbTable_->findText(QString::fromStdString(clsD->ExDataTable), Qt::MatchFixedString);
            {
                // Held only around the change of index, so that putting the old name back is not
                // taken for a new choice and does not ask the question again.
                const FlagScope settingControls(mblnSettingControls);
                cmbTable_->setCurrentIndex(old);
            }
            if (old < 0)
                say("I am unable to reset the original setting - perhaps the table/worksheet " + clsD->ExDataTable +
                    " no longer exists.");
            return;
        }
    }
    if (clearSettings) {
        resetLinkKeepingSource();
        mstrSQLAfterPart.clear();
    }
    // Stored after the reset, so that the new name stands whatever the reset does to the link. It
    // comes from the copy taken from the box at the start.
    clsD->ExDataTable = chosen;
    // The grid still shows the table read before, so it is hidden.
    fgrdData_->hide();
    cmdNext_->setEnabled(true);
}

std::string frmTapline::GetLabelsHeadingText(bool blnFirstLineIsHeading) {
    std::string heading;
    // The heading line runs across the fields, so its position is looked up with the selection
    // turned away from them. The second call turns it back before the label field is looked up,
    // and the grid is left that way.
    SetSelectionByFields(false);
    Long line = 0;
    if (!clsD->ExDataFieldNamesIndexInSheet.empty() && mblnSpreadsheetSource && !blnFirstLineIsHeading)
        line = GridIndexOfField(clsD->ExDataFieldNamesIndexInSheet);
    if (line < 0) return heading;
    SetSelectionByFields(true);
    const Long field = clsD->ExDataLabelField.empty() ? -1 : GridIndexOfField(clsD->ExDataLabelField);
    if (field < 0) return heading;
    const bool fieldsAreRows = mintGridSelectionMode == 1;
    return fieldsAreRows ? previewModel_->text(field, line).toStdString()
                         : previewModel_->text(line, field).toStdString();
}

std::string frmTapline::GetDataHeadingText(bool blnFirstLineIsHeading) {
    const std::string label = clsD->ExDataLabelField;
    // The first data field stands in for the label field during the call, so that one search
    // serves both headings. The real label field must be put back before returning, because it
    // belongs to the link and would otherwise be lost.
    clsD->ExDataLabelField = clsD->ExDataChartFields[0];
    std::string heading = GetLabelsHeadingText(blnFirstLineIsHeading);
    clsD->ExDataLabelField = label;
    return heading;
}

// ---- Checks ----------------------------------------------------------------------------------

bool frmTapline::ValidateStep() {
    const Long step = positions_.currentStep();
    if (step < 1 || step > kLastStepCode) return false;
    ResumeNext steps;
    switch (step) {
        case kStepConnection: return validateConnectionStep();
        case kStepTable:
            if (cmbTable_->currentIndex() < 0) {
                say("Please select a table/worksheet.");
                cmbTable_->setFocus();
                return false;
            }
            clsD->ExDataTable = cmbTable_->currentText().toStdString();
            // The grid's tag is compared with the index of the chosen table, so a preview is read
            // when the tag is empty or names another table. Returning to this step with the same
            // table costs no second read.
            if (fgrdData_->property("tag").toString().isEmpty() ||
                fgrdData_->property("tag").toString() != QString::number(cmbTable_->currentIndex()))
                LoadPreviewGrid(mstrSQLAfterPart);
            return true;
        // Flags of this kind in the link are numbers in Basic's manner: -1 for true and 0 for
        // false.
        case kStepReadingDirection: clsD->ExDataRowsAreFields = chkRowsAreFields_->isChecked() ? -1 : 0; return true;
        case kStepDataFields: return validateDataFieldsStep();
        case kStepChartType: return validateChartTypeStep();
        default: break;
    }
    if (step == kStepParetoSampleSize || step == kStepReady || step == kStepUpdating || step == kStepFilter ||
        step == kStepTitles || step == kStepSql)
        return validateOptionSteps(step);
    // The step codes not named above are left to the marking steps, whose own default refuses an
    // unknown one.
    return validateMarkingStep(step);
}

bool frmTapline::validateConnectionStep() {
    // Settled before anything else here, since the SQL part, the order of steps and the reading of
    // the source all depend on it.
    mblnSpreadsheetSource = IsSpreadsheetSource(*clsD);
    const bool ownSql = clsD->ExDatablnTrueUserSQLDoNotChange || clsD->ExDatablnStoredProcInSQLClause;
    // The part of the SQL after the table is kept only when the wizard builds the statement; the
    // user's own SQL and a stored procedure are run as they stand.
    if (!mblnSpreadsheetSource) mstrSQLAfterPart = ownSql ? std::string() : SqlAfterPartOfClause(clsD->ExDataSQL);
    LayDownSequence(positions_, mblnSpreadsheetSource, clsD->blnUseForMultipleMake, mblnHadAttachment);
    lblWait_->show();
    // Next and Back are off while the source is being read, and come back on whether or not the
    // read succeeded, so that the user can try again.
    cmdNext_->setEnabled(false);
    cmdBack_->setEnabled(false);
    FillTableList();
    lblWait_->hide();
    cmdNext_->setEnabled(true);
    cmdBack_->setEnabled(true);
    if (reader.Bug != kReadOk) return false;
    if (!mblnSpreadsheetSource && ownSql) {
        if (cmbTable_->count() == 0) {
            say("Error reading field names");
            return false;
        }
        {
            const FlagScope settingControls(mblnSettingControls);
            cmbTable_->setCurrentIndex(0);
        }
        // With the user's own SQL the first entry is chosen here for the user, under the flag so
        // that cmbTable_Click() stays out. The preview is therefore loaded at once, with nothing
        // added after the SQL.
        LoadPreviewGrid("");
    }
    return true;
}

std::vector<std::string> frmTapline::takeMarkedNames() {
    std::vector<std::string> names;
    // The loop can end only because FindMarkedField(true) takes off the mark it returns. The names
    // come out in the order in which the marks are found.
    for (Long line = FindMarkedField(true); line >= 0; line = FindMarkedField(true)) names.push_back(FieldNameAt(line));
    return names;
}

void frmTapline::updateSqlAfterPartForSort() {
    if (mblnSpreadsheetSource) return;
    // The preview is read again only when ConfirmSQLAfterPart() returns true. Callers store the
    // new sort choice in the link first, because the default part is asked for without arguments.
    if (ConfirmSQLAfterPart(DefaultSQLAfterPart(), false)) LoadPreviewGrid(mstrSQLAfterPart);
}

bool frmTapline::validateMarkingStep(Long step) {
    const auto takeOne = [this] {
        const Long line = FindMarkedField(true);
        return line >= 0 ? FieldNameAt(line) : std::string();
    };
    const auto fillList = [](BoundedArray<std::string>& list, const std::vector<std::string>& names) {
        // Every slot is written, so names from an earlier visit do not linger. With slots 0 to 2
        // and the names A and B, the third becomes empty; names beyond the last slot are dropped.
        // Counting from lower() works for any first index.
        for (Long i = list.lower(); i <= list.upper(); ++i) {
            const std::size_t k = static_cast<std::size_t>(i - list.lower());
            list[i] = k < names.size() ? names[k] : std::string();
        }
    };
    switch (step) {
        case kStepIndex: {
            clsD->ExDataIndexField = takeOne();
            // The sort choice is 0 for the index field, 1 for the label field (set in the labels
            // step) and -1 for none.
            clsD->ExDataSortByFieldNumber = clsD->ExDataIndexField.empty() ? -1 : 0;
            updateSqlAfterPartForSort();
            return true;
        }
        case kStepHeadings: clsD->ExDataFieldNamesIndexInSheet = takeOne(); return true;
        case kStepLabels: {
            clsD->ExDataLabelField = takeOne();
            // Sorting by label is considered only for a database without an index field, so an
            // index chosen earlier keeps its place as the sort order.
            if (clsD->ExDataIndexField.empty() && !mblnSpreadsheetSource) {
                clsD->ExDataSortByFieldNumber =
                    !clsD->ExDataLabelField.empty() && chkLabelsOrder_->isChecked() ? 1 : -1;
                updateSqlAfterPartForSort();
            }
            return true;
        }
        case kStepSampleSize: {
            const std::string field = takeOne();
            if (field.empty()) {
                say("Please select the field containing the sample size.");
                return false;
            }
            // The name is held by the window and not written into the link here. The Pareto sample
            // size step clears it again when the user says there is none.
            mstrSampleSizeField = field;
            return true;
        }
        case kStepFirstIndex: {
            std::string start = takeOne();
            if (start.empty()) {
                Long line = 1;
                if (mblnSpreadsheetSource && !clsD->ExDataFieldNamesIndexInSheet.empty()) {
                    const Long headings = clsD->ExDataRowsAreFields != 0
                                              ? FindColumnByHeading(clsD->ExDataFieldNamesIndexInSheet)
                                              : FindRowByRowLabel(clsD->ExDataFieldNamesIndexInSheet);
                    if (headings >= 0) line = headings + 1;
                }
                // Where a spreadsheet has its fields in rows, the records run across, so the name
                // of the start is read from the header row at that column.
                start = clsD->ExDataRowsAreFields != 0 && mblnSpreadsheetSource
                            ? previewModel_->text(0, static_cast<int>(line)).toStdString()
                            : FieldNameAt(line);
            }
            clsD->ExDataStartIndex = start;
            return true;
        }
        case kStepLastIndex: {
            clsD->ExDataEndIndex = takeOne();
            if (!clsD->ExDataEndIndex.empty()) {
                // Naming a last record also settles how the link updates: from the first record on
                // both sides, with the ignore-start option off. The mask clears that one bit and
                // leaves the other options as they were.
                clsD->ExDatablnUpdateFROM1stInExternalData = true;
                clsD->ExDatablnUpdateINTO1stInVG = true;
                clsD->ExDatalngUpdateOptions =
                    static_cast<Long>(clsD->ExDatalngUpdateOptions & ~UExDO_IgnoreStartIndex);
            }
            return true;
        }
        case kStepQuestionMarks: fillList(clsD->ExDataQuestionFields, takeMarkedNames()); return true;
        case kStepComments: fillList(clsD->ExDataCommentsFields, takeMarkedNames()); return true;
        case kStepLogNumbers: fillList(clsD->ExDataLogFields, takeMarkedNames()); return true;
        case kStepSymbols: {
            const std::string symbol = takeOne();
            // Unlike the other single choices, an empty one changes nothing here, and a symbol
            // field already in the link stays.
            if (!symbol.empty()) clsD->ExDataSymbolField = symbol;
            return true;
        }
        default: return false;
    }
}

bool frmTapline::validateDataFieldsStep() {
    // The marks are counted before any is taken off, so a refused choice stays visible in the grid
    // for the user to correct. takeMarkedNames() runs only after both tests have passed.
    const Integer marked = CountMarks();
    const std::string problem = DataFieldCountProblem(*clsD, marked);
    if (!problem.empty()) {
        say(problem);
        return false;
    }
    if (marked == 0) {
        say("Please select some data");
        return false;
    }
    const std::vector<std::string> names = takeMarkedNames();
    for (Long i = clsD->ExDataChartFields.lower(); i <= clsD->ExDataChartFields.upper(); ++i) {
        const std::size_t k = static_cast<std::size_t>(i - clsD->ExDataChartFields.lower());
        clsD->ExDataChartFields[i] = k < names.size() ? names[k] : std::string();
    }
    // Runs after the field names are in the link, because the guess is made from them.
    GuessChartTypeFromDataFields(*clsD, static_cast<Integer>(names.size()));
    return true;
}

bool frmTapline::validateChartTypeStep() {
    const std::string problem =
        CheckChartTypeChoice(chartTypeChoice(), DataFieldsInUse(*clsD, mintDataFieldCount), *clsD);
    if (problem.empty()) {
        // Stored only for an accepted choice; a refused one leaves the earlier value.
        mblnParetoCountedFromFields = chkPareto_->isChecked();
        return true;
    }
    say(problem);
    return false;
}

bool frmTapline::validateOptionSteps(Long step) {
    switch (step) {
        case kStepParetoSampleSize:
            if (!optParetoSamSize_[0]->isChecked() && !optParetoSamSize_[1]->isChecked()) {
                say("Please select if the Pareto chart has a sample size or not.");
                return false;
            }
            // The first button means no sample size, so a field named earlier must not stay
            // behind.
            if (optParetoSamSize_[0]->isChecked()) mstrSampleSizeField.clear();
            return true;
        case kStepUpdating: {
            // A flag instead of an early return, so that the ignore-start option below is stored
            // even when no way of updating has been chosen.
            bool passed = true;
            if (optUpdating_[0]->isChecked() || optUpdating_[1]->isChecked()) {
                // One button sets both flags: the first makes both true, the second makes both
                // false.
                clsD->ExDatablnUpdateFROM1stInExternalData = optUpdating_[0]->isChecked();
                clsD->ExDatablnUpdateINTO1stInVG = optUpdating_[0]->isChecked();
            } else {
                say("Please select how the data should be updated", kInformation);
                passed = false;
            }
            if (chkUpdate_IgnoreStartIndex_->isChecked())
                clsD->ExDatalngUpdateOptions = static_cast<Long>(clsD->ExDatalngUpdateOptions | UExDO_IgnoreStartIndex);
            else
                clsD->ExDatalngUpdateOptions =
                    static_cast<Long>(clsD->ExDatalngUpdateOptions & ~UExDO_IgnoreStartIndex);
            return passed;
        }
        case kStepFilter: {
            // A tag on the preview button means that a filter preview is going on. The field's
            // mark is then left in the grid, while on really leaving the step it is taken off.
            const bool previewing = !cmdFilterPreview_->property("tag").toString().isEmpty();
            const Long line = FindMarkedField(!previewing);
            if (line < 0) {
                clsD->ExDatastrFilterInformation.clear();
            } else {
                std::string criterion = cmbFilter_->currentText().toStdString();
                if (clsD->blnUseForMultipleMake) {
                    const QList<QListWidgetItem*> chosen = lstFilter_Multi_->selectedItems();
                    // When several charts are made, the first selected entry of the list stands as
                    // the criterion, or an empty text when none is selected.
                    criterion = chosen.isEmpty() ? std::string() : chosen.first()->text().toStdString();
                }
                // Four parts separated by tabs: field, criterion, exact match, ignore case. The
                // field Region with the criterion North, exact match off and ignore case on gives
                // Region, North, 0, 1. The field must come first, as the titles step takes it off
                // the front to see whether there is a filter.
                clsD->ExDatastrFilterInformation = FieldNameAt(line) + "\t" + criterion + "\t" +
                                                   checkValue(chkFiler_ExactMatch_) + "\t" +
                                                   checkValue(chkFilter_IgnoreCase_);
            }
            // Both ticks are remembered as defaults even when no field was marked and the filter
            // is empty.
            SaveSetting(kTaplineName, kDefaults, "chkFiler_ExactMatch", checkValue(chkFiler_ExactMatch_));
            SaveSetting(kTaplineName, kDefaults, "chkFilter_IgnoreCase", checkValue(chkFilter_IgnoreCase_));
            return true;
        }
        case kStepTitles: {
            if (!clsD->blnUseForMultipleMake) return true;
            Long last = -1;
            // The used fields stand together at the front, so the search stops at the first empty
            // slot. Two names followed by an empty slot give 1, and a value above 0 means that
            // more than one field is charted.
            for (Long i = 0; i <= clsD->ExDataChartFields.upper() && !clsD->ExDataChartFields[i].empty(); ++i) last = i;
            if (last == clsD->ExDataChartFields.upper()) last = 0;
            const bool headings = mblnSpreadsheetSource && !clsD->ExDataFieldNamesIndexInSheet.empty();
            if (last > 0) {
                // Counts which of the two distinguishing parts the title lacks; only lacking both
                // is refused. A source without headings lacks that part whatever the setting says.
                // If nothing was ever saved, the field name counts as left out and the heading as
                // included.
                int excluded = settingIsZero("chkName_FieldName", "0") ? 1 : 0;
                if (!headings || settingIsZero("chkName_Heading", "-1")) ++excluded;
                if (excluded == 2) {
                    say("Either the field name and/or heading must be included in the title when making multiple "
                        "charts because the filename is made from the title, which therefore must be unique.");
                    // Without headings the field name is the only remedy, so it is ticked for the
                    // user. With headings the choice between the two is left open. Either way the
                    // step is refused once, so that the user sees the changed title.
                    if (!headings) {
                        chkName_FieldName_->setChecked(true);
                        // setChecked() does not send clicked, so the handler is called by hand to
                        // carry out what a real click would.
                        chkName_Click(kNamePartFieldName);
                        say("The field name option has been set for you.", kInformation);
                    }
                    return false;
                }
            }
            // A copy, because PopTabField() removes what it returns and the link's own filter text
            // must stay whole.
            std::string information = clsD->ExDatastrFilterInformation;
            const bool filtered = !PopTabField(information).empty();
            // A single criterion is the same for every chart and cannot tell titles apart, so this
            // matters only with two or more selected.
            if (filtered && lstFilter_Multi_->selectedItems().size() > 1 && settingIsZero("chkName_Filter", "0")) {
                say("The filter criteria must be included in the title when making multiple charts because the "
                    "filename is made from the title, which therefore must be unique.");
                chkName_Filter_->setChecked(true);
                chkName_Click(kNamePartFilter);
                say("The filter name option has been set for you.", kInformation);
                return false;
            }
            return true;
        }
        case kStepReady:
            clsD->ExDataStartHaxlPosition = static_cast<Integer>(cmbPlace_->currentIndex());
            clsD->ExDataZeroIsX = chkZeroIsX_->isChecked() ? -1 : 0;
            clsD->ExDataNEWBlanksAreZero = chkBlankIsZero_->isChecked();
            clsD->ExDataIsPercentage = chkPercentage_->isChecked() ? -1 : 0;
            clsD->ExDataUpdateOnStartup = chkUpdate_->isChecked() ? -1 : 0;
            // These choices also become the defaults kept in the settings. The place and the
            // treatment of blanks go into the link alone, and OnlyImport goes only into the
            // settings.
            SaveSetting(kTaplineName, kDefaults, "ZeroIsX", basicBoolean(chkZeroIsX_->isChecked()));
            SaveSetting(kTaplineName, kDefaults, "Percentage", basicBoolean(chkPercentage_->isChecked()));
            SaveSetting(kTaplineName, kDefaults, "UpdateOnStartup", basicBoolean(chkUpdate_->isChecked()));
            SaveSetting(kTaplineName, kDefaults, "OnlyImport", checkValue(chkImport_));
            return true;
        case kStepSql:
            if (chkUserSQL_->isChecked()) {
                clsD->ExDataUserSQL = -1;
                mstrSQLAfterPart = txtSQLAfter_->toPlainText().toStdString();
            } else {
                clsD->ExDataUserSQL = 0;
                // With the tick off, text typed earlier is dropped and the part is built afresh
                // from the link's choices.
                mstrSQLAfterPart = DefaultSQLAfterPart();
            }
            return true;
        default: return false;
    }
}

}  // namespace vg::tapline
