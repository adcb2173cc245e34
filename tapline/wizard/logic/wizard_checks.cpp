// Leaving a step: the check of what the user chose on it, written into the link when it passes,
// the table list the connection step fills, and the source's tables and fields behind it.
#include <cctype>

#include "platform/settings/user_settings.h"
#include "promptkit/logic/msgbox_flags.h"
#include "runtime/conversions.h"
#include "runtime/flag_scope.h"
#include "runtime/long_wait.h"
#include "runtime/strings.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/readers/database_readers.h"
#include "tapline/readers/sheet_readers.h"
#include "tapline/wizard/logic/connection_step.h"
#include "tapline/wizard/logic/step_checks.h"
#include "tapline/wizard/logic/step_instructions.h"
#include "tapline/wizard/logic/tapline_wizard.h"

namespace vg::tapline {

namespace {

bool sameText(const std::string& a, const std::string& b) { return LCase(a) == LCase(b); }

const char* checkValue(bool ticked) { return ticked ? "1" : "0"; }
const char* basicBoolean(bool value) { return value ? "-1" : "0"; }

// Reads the stored setting, not the form. The default passed in should equal the part's entry in
// NamePartTickDefaults, or this check and the composed title would disagree about a setting that
// was never saved.
bool settingIsZero(const std::string& key, const char* defaultValue) {
    return Val(GetSetting(kTaplineName, kTaplineDefaults, key, defaultValue)) == 0;
}

// The text up to the next line end (CR LF, LF or CR), taken off the front. A database's list of
// its tables and fields has an item on each line, and a name may hold a TAB.
std::string popLine(std::string& rest) {
    // With "A\r\nB" the end is at 1, "A" is returned and three characters go, leaving "B". Taking
    // CR LF as one end matters: cut at the CR alone, the LF would give an extra empty item.
    // Without a line end the whole text is returned and the rest becomes empty, which ends the
    // caller's loop.
    const std::size_t end = rest.find_first_of("\r\n");
    std::string line = rest.substr(0, end);
    if (end == std::string::npos) {
        rest.clear();
    } else {
        const std::size_t next = rest.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        rest.erase(0, next);
    }
    return line;
}

// An entry that is a number as the chart reads one: the number characters of its first word
// make a number ("12.5 kg", "$12", "45%"). An entry whose first word has a letter before its
// first digit is a name that holds digits ("g1", "Lot12"), not a number.
bool entryIsNumber(const std::string& entry) {
    // Trimming comes first, as a leading blank would otherwise stop the scan before it saw a
    // letter. "$12" passes the "$" and stops at the 1, so it goes on to the number test; "g1" is
    // turned down at the g. The casts keep characters outside ASCII from reaching the ctype
    // functions as negative values.
    for (const char c : Trim(entry)) {
        if (c == ' ' || std::isdigit(static_cast<unsigned char>(c))) break;
        if (std::isalpha(static_cast<unsigned char>(c))) return false;
    }
    return IsNumeric(StripNumberText(Value(entry)));
}

// Writes every slot of the list, so names left from an earlier choice cannot survive a shorter
// one. Slots without a name become empty, and validateTitlesStep takes the first empty slot as the
// end of the fields. Names beyond the upper bound are not stored.
void fillList(BoundedArray<std::string>& list, const std::vector<std::string>& names) {
    for (Long i = list.lower(); i <= list.upper(); ++i) {
        const std::size_t k = static_cast<std::size_t>(i - list.lower());
        list[i] = k < names.size() ? names[k] : std::string();
    }
}

}  // namespace

// ---- Source structure and the table list ---------------------------------------------------

void TaplineWizard::ReadSourceStructure() {
    // The counts are cleared before the read, so a caller never sees counts from an earlier source
    // beside a failed read.
    mintTableCount = 0;
    mintFieldCount = 0;
    reader.Bug = kReadOk;
    std::string structure;
    if (mblnSpreadsheetSource) {
        std::string active;
        structure = clsD.ExDataFileType == kSourceExcel ? ReadXLSheetsInfo(reader, clsD.ExDataFileName, active)
                                                        : ReadOpenOfficeSheetsInfo(reader, clsD.ExDataFileName, active);
    } else {
        std::string sql;
        bool storedProc = false;
        // The user's own statement comes before the stored procedure when both flags are set. With
        // neither set, the statement stays empty and the reader is asked for the file's tables and
        // fields.
        if (clsD.ExDatablnTrueUserSQLDoNotChange) {
            if (clsD.ExDatablnStoredProcInSQLClause)
                say("Possible error: both true sql and stored proc set to true\r\nContact Selvo Kelmor");
            sql = clsD.ExDataSQL;
        } else if (clsD.ExDatablnStoredProcInSQLClause) {
            sql = clsD.ExDataSQL;
            storedProc = true;
        }
        structure = ReadTablesAndFieldsDatabase(reader, clsD.ExDataFileName, sql, storedProc);
    }
    // A failed read leaves the old lists with both counts 0.
    if (reader.Bug != kReadOk) return;
    std::vector<std::string> items;
    for (std::string rest = structure; !rest.empty();)
        items.push_back(mblnSpreadsheetSource ? PopTabField(rest) : popLine(rest));
    // In a database's list a leading "#" or "!" marks a field of the table above it. "Orders",
    // "#Id", "#Qty", "Parts" gives the tables Orders and Parts, the field lists {Id, Qty} and {},
    // and a field count of 2. A workbook's items are not tested, so a worksheet called "#1" stays
    // a worksheet.
    const auto isField = [](const std::string& item) { return !item.empty() && (item[0] == '#' || item[0] == '!'); };
    mstrTableNames.clear();
    mstrFieldNames.clear();
    for (const std::string& item : items) {
        if (!mblnSpreadsheetSource && isField(item)) {
            if (mstrFieldNames.empty()) continue;  // a field before any table belongs to none
            mstrFieldNames.back().push_back(item.substr(1));
            ++mintFieldCount;
        } else {
            mstrTableNames.push_back(item);
            // One field list is added for each table, even if it stays empty, so both vectors
            // share the same index.
            mstrFieldNames.emplace_back();
        }
    }
    mintTableCount = static_cast<Integer>(mstrTableNames.size());
}

void TaplineWizard::FillTableList() {
    reader.Bug = kReadOk;
    ReadSourceStructure();
    // Kept before any return, so the outcome of a failed or cancelled read can still be asked for
    // afterwards.
    lastRead_ = reader.status;
    // The reader has told what failed, in the words of the server, the driver or the workbook
    // program, once; a read the user cancelled is not told at all.
    if (reader.Bug != kReadOk) return;
    if (mintTableCount == 0) {
        say("There are no tables/worksheets in the file selected.");
        // The read itself succeeded, so the failure is set by hand; validateConnectionStep looks
        // at Bug alone to decide whether the user may go on.
        reader.Bug = kNothingUsable;
        return;
    }
    // TableChosen returns at once while this flag is set, so filling the list and preselecting a
    // table do not count as the user's choice and clear no settings.
    const FlagScope settingControls(mblnSettingControls);
    form.tables = mstrTableNames;
    form.table = -1;
    const bool ownSql = clsD.ExDatablnTrueUserSQLDoNotChange || clsD.ExDatablnStoredProcInSQLClause;
    // With the user's own statement there is no earlier table to look for; validateConnectionStep
    // picks entry 0 itself.
    if (!mblnSpreadsheetSource && ownSql) return;
    if (!clsD.ExDataTable.empty()) {
        // Names are compared without regard to case. If the earlier table is gone, the choice
        // stays at -1 and validateTableStep will ask for one.
        for (std::size_t i = 0; i < form.tables.size() && form.table < 0; ++i)
            if (sameText(form.tables[i], clsD.ExDataTable)) form.table = static_cast<int>(i);
        if (form.table < 0)
            say("I am unable to find the previous table/worksheet " + clsD.ExDataTable + " in the file.");
    }
}

// Takes over a table the user picked. The question is asked only if there was an attachment and
// the name differs; in the other cases, and on No, the settings are cleared. Yes keeps them, and
// any other answer puts the old table back and leaves the link as it was.
void TaplineWizard::TableChosen() {
    const bool ownSql = clsD.ExDatablnTrueUserSQLDoNotChange || clsD.ExDatablnStoredProcInSQLClause;
    const bool chosen = form.table >= 0 && form.table < static_cast<int>(form.tables.size());
    if ((ownSql && !mblnSpreadsheetSource) || mblnSettingControls || !chosen) return;
    // The furthest step reached falls back to the present one, as later steps were answered for
    // the earlier choice. This happens before the question, so it holds after Cancel too.
    positions_.mintFurthestPosition = positions_.mintPosition;
    bool clearSettings = true;
    const std::string table = form.tables[static_cast<std::size_t>(form.table)];
    if (mblnHadAttachment && !sameText(table, clsD.ExDataTable)) {
        const Integer answer =
            say("This is a different table/worksheet to that previously selected.\r\nThere are already some previous "
                "settings. Do you want to use these?\r\n(If you do keep the previous settings then it is best to make "
                "sure that all the necessary settings are still valid for this table/worksheet.)\r\n\r\nClick on Yes "
                "to keep the previous settings, No to clear them, and Cancel to restore the old table/worksheet name.",
                promptkit::vbYesNoCancel | promptkit::vbExclamation);
        if (answer == promptkit::vbYes) {
            clearSettings = false;
        } else if (answer != promptkit::vbNo) {
            form.table = -1;
            for (std::size_t i = 0; i < form.tables.size() && form.table < 0; ++i)
                if (sameText(form.tables[i], clsD.ExDataTable)) form.table = static_cast<int>(i);
            if (form.table < 0)
                say("I am unable to reset the original setting - perhaps the table/worksheet " + clsD.ExDataTable +
                    " no longer exists.");
            return;
        }
    }
    if (clearSettings) {
        resetLinkKeepingSource();
        mstrSQLAfterPart.clear();
    }
    // Written after the question and the reset: the comparison above needs the old name, and the
    // new one must outlast whatever the reset does to the link.
    clsD.ExDataTable = table;
    form.gridShown = false;
    form.nextEnabled = true;
}

std::string TaplineWizard::GetLabelsHeadingText(bool blnFirstLineIsHeading) {
    SetSelectionByFields(false);
    Long line = 0;
    if (!clsD.ExDataFieldNamesIndexInSheet.empty() && mblnSpreadsheetSource && !blnFirstLineIsHeading)
        line = GridIndexOfField(clsD.ExDataFieldNamesIndexInSheet);
    if (line < 0) return "";
    SetSelectionByFields(true);
    const Long field = clsD.ExDataLabelField.empty() ? -1 : GridIndexOfField(clsD.ExDataLabelField);
    if (field < 0) return "";
    // The grid takes row before column, so the two indexes change places when fields are rows.
    const bool fieldsAreRows = grid.selectionMode == kSelectRows;
    return fieldsAreRows ? grid.text(static_cast<int>(field), static_cast<int>(line))
                         : grid.text(static_cast<int>(line), static_cast<int>(field));
}

std::string TaplineWizard::GetDataHeadingText(bool blnFirstLineIsHeading) {
    const std::string label = clsD.ExDataLabelField;
    // GetLabelsHeadingText reads its field from the link, so the first data field is put there for
    // the call and the label field is put back afterwards. Without that the link would keep a data
    // field as its labels.
    clsD.ExDataLabelField = clsD.ExDataChartFields[0];
    std::string heading = GetLabelsHeadingText(blnFirstLineIsHeading);
    clsD.ExDataLabelField = label;
    return heading;
}

// ---- Checks -------------------------------------------------------------------------------

bool TaplineWizard::ValidateStep() {
    const Long step = positions_.currentStep();
    if (step < 1 || step > kLastStepCode) return false;
    switch (step) {
        case kStepConnection: return validateConnectionStep();
        case kStepTable: return validateTableStep();
        case kStepReadingDirection: clsD.ExDataRowsAreFields = form.rowsAreFields ? -1 : 0; return true;
        case kStepDataFields: return validateDataFieldsStep();
        case kStepChartType: return validateChartTypeStep();
        case kStepTitles: return validateTitlesStep();
        case kStepFilter: return validateFilterStep();
        case kStepParetoSampleSize:
        case kStepReady:
        case kStepUpdating:
        case kStepSql: return validateOptionSteps(step);
        default: return validateMarkingStep(step);
    }
}

bool TaplineWizard::validateConnectionStep() {
    // Settled first, because the step sequence, the table list and the later checks all depend on
    // the kind of source.
    mblnSpreadsheetSource = IsSpreadsheetSource(clsD);
    const bool ownSql = clsD.ExDatablnTrueUserSQLDoNotChange || clsD.ExDatablnStoredProcInSQLClause;
    // The user's own statement is run whole, so nothing may be added after it. Otherwise the part
    // after the tables is recovered from the stored statement, for the preview to use.
    if (!mblnSpreadsheetSource) mstrSQLAfterPart = ownSql ? std::string() : SqlAfterPartOfClause(clsD.ExDataSQL);
    LayDownSequence(positions_, mblnSpreadsheetSource, clsD.blnUseForMultipleMake, mblnHadAttachment);
    form.waitShown = true;
    form.nextEnabled = false;
    form.backEnabled = false;
    // Shown before the read starts, so that the wait notice and the disabled buttons are there
    // while it runs. The buttons come back before the result is looked at, so a failed read does
    // not leave the user stuck.
    window_.showForm();
    FillTableList();
    form.waitShown = false;
    form.nextEnabled = true;
    form.backEnabled = true;
    if (reader.Bug != kReadOk) return false;
    if (!mblnSpreadsheetSource && ownSql) {
        if (form.tables.empty()) {
            say("Error reading field names");
            return false;
        }
        form.table = 0;  // chosen by the code, not by the user: the table step's handling does not run
        if (LoadPreviewGrid("") != ReadStatus::Read) return false;
    }
    return true;
}

bool TaplineWizard::validateTableStep() {
    if (form.table < 0 || form.table >= static_cast<int>(form.tables.size())) {
        say("Please select a table/worksheet.");
        form.focus = "cmbTable";
        return false;
    }
    // A read that was cancelled or failed keeps the user on the step.
    if (!previewShowsChosenTable() && LoadPreviewGrid(mstrSQLAfterPart) != ReadStatus::Read) return false;
    clsD.ExDataTable = form.tables[static_cast<std::size_t>(form.table)];
    return true;
}

// Collects the marked fields and clears their marks as it goes: the loop relies on
// FindMarkedField(true) taking the mark off the line it returns. Run it only after the checks that
// still need the marks.
std::vector<std::string> TaplineWizard::takeMarkedNames() {
    std::vector<std::string> names;
    for (Long line = FindMarkedField(true); line >= 0; line = FindMarkedField(true)) names.push_back(FieldNameAt(line));
    return names;
}

void TaplineWizard::updateSqlAfterPartForSort() {
    if (mblnSpreadsheetSource) return;
    // The grid is read again only when the new clause is confirmed, so that the preview shows the
    // records in their new order.
    if (ConfirmSQLAfterPart(DefaultSQLAfterPart(), false)) LoadPreviewGrid(mstrSQLAfterPart);
}

// Checks the steps answered by marking lines in the preview. Most take one mark and accept none,
// which empties the link's field; the steps for question marks, comments and log numbers take all
// marks. The sample size must be given.
bool TaplineWizard::validateMarkingStep(Long step) {
    const auto takeOne = [this] {
        const Long line = FindMarkedField(true);
        return line >= 0 ? FieldNameAt(line) : std::string();
    };
    switch (step) {
        case kStepIndex:
            clsD.ExDataIndexField = takeOne();
            // 0 when an index field gives the order, -1 when there is none. The label step may
            // then put 1 in place of -1.
            clsD.ExDataSortByFieldNumber = clsD.ExDataIndexField.empty() ? -1 : 0;
            updateSqlAfterPartForSort();
            return true;
        case kStepHeadings: clsD.ExDataFieldNamesIndexInSheet = takeOne(); return true;
        case kStepLabels:
            clsD.ExDataLabelField = takeOne();
            // An index field goes before the labels as the sort order, so the labels are
            // considered only without one, and only for a database. The value is 1 if a label
            // field is chosen and ordering by it is ticked, otherwise -1.
            if (clsD.ExDataIndexField.empty() && !mblnSpreadsheetSource) {
                clsD.ExDataSortByFieldNumber = !clsD.ExDataLabelField.empty() && form.labelsOrder ? 1 : -1;
                updateSqlAfterPartForSort();
            }
            return true;
        case kStepSampleSize: {
            const std::string field = takeOne();
            if (field.empty()) {
                say("Please select the field containing the sample size.");
                return false;
            }
            mstrSampleSizeField = field;
            return true;
        }
        case kStepFirstIndex: {
            std::string start = takeOne();
            if (start.empty()) {
                Long line = 1;
                if (mblnSpreadsheetSource && !clsD.ExDataFieldNamesIndexInSheet.empty()) {
                    const Long headings = clsD.ExDataRowsAreFields != 0
                                              ? FindColumnByHeading(clsD.ExDataFieldNamesIndexInSheet)
                                              : FindRowByRowLabel(clsD.ExDataFieldNamesIndexInSheet);
                    if (headings >= 0) line = headings + 1;
                }
                // When a workbook's fields are rows, its records are columns, and a record's name
                // stands in row 0 of the grid.
                start = clsD.ExDataRowsAreFields != 0 && mblnSpreadsheetSource ? grid.text(0, static_cast<int>(line))
                                                                               : FieldNameAt(line);
            }
            clsD.ExDataStartIndex = start;
            return true;
        }
        case kStepLastIndex:
            clsD.ExDataEndIndex = takeOne();
            // A fixed end needs the start to count as well, so the flag for ignoring the start
            // index is taken off; the other update options keep their bits. An empty end changes
            // none of these settings.
            if (!clsD.ExDataEndIndex.empty()) {
                clsD.ExDatablnUpdateFROM1stInExternalData = true;
                clsD.ExDatablnUpdateINTO1stInVG = true;
                clsD.ExDatalngUpdateOptions = static_cast<Long>(clsD.ExDatalngUpdateOptions & ~UExDO_IgnoreStartIndex);
            }
            return true;
        case kStepQuestionMarks: fillList(clsD.ExDataQuestionFields, takeMarkedNames()); return true;
        case kStepComments: fillList(clsD.ExDataCommentsFields, takeMarkedNames()); return true;
        case kStepLogNumbers: fillList(clsD.ExDataLogFields, takeMarkedNames()); return true;
        case kStepSymbols: {
            const std::string symbol = takeOne();
            // Without a mark the earlier symbol field stays, unlike the other steps that take one
            // field.
            if (!symbol.empty()) clsD.ExDataSymbolField = symbol;
            return true;
        }
        default: return false;
    }
}

// The count and the contents are checked while the marks are still in the grid, so a refused step
// leaves the user's marks to correct. They are taken only when everything has passed, and the
// chart type is guessed last because it works on the stored fields.
bool TaplineWizard::validateDataFieldsStep() {
    const Integer marked = CountMarks();
    const std::string problem = DataFieldCountProblem(clsD, marked);
    if (!problem.empty()) {
        say(problem);
        return false;
    }
    if (marked == 0) {
        say("Please select some data");
        return false;
    }
    // A field whose records the preview shows without a single number holds no data: read, it
    // would give a chart without points.
    for (Long line = firstMarkedLine(); line >= 0; line = nextMarkedLine(line))
        if (holdsNoNumber(line)) {
            say("The " + SourceWordsFor(mblnSpreadsheetSource, clsD.ExDataRowsAreFields != 0).field + " " +
                FieldNameAt(line) + " holds no numbers. Please select the fields containing your DATA.");
            return false;
        }
    const std::vector<std::string> names = takeMarkedNames();
    fillList(clsD.ExDataChartFields, names);
    GuessChartTypeFromDataFields(clsD, static_cast<Integer>(names.size()));
    return true;
}

Long TaplineWizard::firstMarkedLine() const { return nextMarkedLine(-1); }

Long TaplineWizard::nextMarkedLine(Long after) const {
    const bool columns = grid.selectionMode == kSelectColumns;
    const int count = columns ? grid.cols() : grid.rows();
    for (int i = static_cast<int>(after) + 1; i < count; ++i)
        if (grid.marks.isMarked(columns ? grid.markLineOfColumn(i) : grid.markLineOfRow(i))) return i;
    return -1;
}

// True only if the field shows some text and no number at all. The entries "", "n/a", "12" give
// false at the 12; "", "n/a" give true. A field with only blanks gives false, so it is not refused
// here.
bool TaplineWizard::holdsNoNumber(Long field) const {
    const bool fieldIsColumn = grid.selectionMode == kSelectColumns;
    // The records from the one after a workbook's headings line.
    Long first = 1;
    if (mblnSpreadsheetSource && !clsD.ExDataFieldNamesIndexInSheet.empty()) {
        const Integer headings = fieldIsColumn ? FindRowByRowLabel(clsD.ExDataFieldNamesIndexInSheet)
                                               : FindColumnByHeading(clsD.ExDataFieldNamesIndexInSheet);
        // Headings in row 0 or not found leave the first record at 1; headings in row 3 make it 4,
        // so the rows above them are not read as data.
        if (headings >= 0) first = headings + 1;
    }
    const Long last = fieldIsColumn ? grid.rows() - 1 : grid.cols() - 1;
    bool anyText = false;
    for (Long record = first; record <= last; ++record) {
        const std::string& cell = fieldIsColumn ? grid.text(static_cast<int>(record), static_cast<int>(field))
                                                : grid.text(static_cast<int>(field), static_cast<int>(record));
        if (Trim(cell).empty()) continue;
        if (entryIsNumber(cell)) return false;
        anyText = true;
    }
    return anyText;
}

bool TaplineWizard::validateChartTypeStep() {
    const std::string problem = CheckChartTypeChoice(form.chartType, DataFieldsInUse(clsD, mintDataFieldCount), clsD);
    if (!problem.empty()) {
        say(problem);
        return false;
    }
    mblnParetoCountedFromFields = form.chartType.pareto;
    return true;
}

bool TaplineWizard::validateFilterStep() {
    // During a filter preview the mark is left in place, so the same field is still chosen when
    // the step is checked again.
    const Long line = FindMarkedField(!filterPreviewing_);
    if (line < 0) {
        clsD.ExDatastrFilterInformation.clear();
    } else {
        std::string criterion = form.criterion;
        // With multiple charts only the first ticked criterion is stored in the link; the full
        // choice stays in the form, where validateTitlesStep counts it. The ticks may be fewer
        // than the criteria, hence the bound check.
        if (clsD.blnUseForMultipleMake) {
            criterion.clear();
            for (std::size_t i = 0; i < form.criteria.size() && criterion.empty(); ++i)
                if (i < form.criteriaChosen.size() && form.criteriaChosen[i]) criterion = form.criteria[i];
        }
        // Four items split by TAB: field, criterion, exact match, ignore case. Field "Machine"
        // with criterion "A1", exact but not ignoring case, gives "Machine", "A1", "1", "0". The
        // field must stay first, as validateTitlesStep reads it to learn whether a filter is set.
        clsD.ExDatastrFilterInformation = FieldNameAt(line) + "\t" + criterion + "\t" + checkValue(form.exactMatch) +
                                          "\t" + checkValue(form.ignoreCase);
    }
    SaveSetting(kTaplineName, kTaplineDefaults, "chkFiler_ExactMatch", checkValue(form.exactMatch));
    SaveSetting(kTaplineName, kTaplineDefaults, "chkFilter_IgnoreCase", checkValue(form.ignoreCase));
    return true;
}

// Matters only when several charts are made at once: each file takes its name from its title, so
// what differs between the charts must appear in it. Fields differ by name or heading, filtered
// charts by criterion.
bool TaplineWizard::validateTitlesStep() {
    if (!clsD.blnUseForMultipleMake) return true;
    Long last = -1;
    for (Long i = 0; i <= clsD.ExDataChartFields.upper() && !clsD.ExDataChartFields[i].empty(); ++i) last = i;
    if (last == clsD.ExDataChartFields.upper()) last = 0;
    const bool headings = mblnSpreadsheetSource && !clsD.ExDataFieldNamesIndexInSheet.empty();
    if (last > 0) {
        // Counts which of the two distinguishing parts are missing. Without a headings line the
        // heading counts as missing whatever its tick, so an unticked field name makes 2 and the
        // step is refused.
        int excluded = settingIsZero("chkName_FieldName", "0") ? 1 : 0;
        if (!headings || settingIsZero("chkName_Heading", "-1")) ++excluded;
        if (excluded == 2) {
            say("Either the field name and/or heading must be included in the title when making multiple "
                "charts because the filename is made from the title, which therefore must be unique.");
            // Without headings the field name is the only cure, so it is ticked for the user. With
            // headings either part would do, and the choice is left to the user.
            if (!headings) {
                form.nameParts[kNamePartFieldName] = true;
                // The check reads the settings, so changing the form's tick alone would not be
                // enough; the click handling is run as if the user had ticked it.
                NamePartClicked(kNamePartFieldName);
                say("The field name option has been set for you.", promptkit::vbInformation);
            }
            return false;
        }
    }
    // A copy, because PopTabField takes the item off the text it is given and the link must keep
    // its filter.
    std::string information = clsD.ExDatastrFilterInformation;
    const bool filtered = !PopTabField(information).empty();
    int chosen = 0;
    for (bool c : form.criteriaChosen) chosen += c ? 1 : 0;
    // A single criterion is the same for all the charts and cannot tell them apart, so the filter
    // part is demanded only from two upwards.
    if (filtered && chosen > 1 && settingIsZero("chkName_Filter", "0")) {
        say("The filter criteria must be included in the title when making multiple charts because the "
            "filename is made from the title, which therefore must be unique.");
        form.nameParts[kNamePartFilter] = true;
        NamePartClicked(kNamePartFilter);
        say("The filter name option has been set for you.", promptkit::vbInformation);
        return false;
    }
    return true;
}

bool TaplineWizard::validateOptionSteps(Long step) {
    switch (step) {
        case kStepParetoSampleSize:
            if (!form.paretoSampleSize[0] && !form.paretoSampleSize[1]) {
                say("Please select if the Pareto chart has a sample size or not.");
                return false;
            }
            // The first choice means no sample size, so a field taken earlier must not stay
            // behind.
            if (form.paretoSampleSize[0]) mstrSampleSizeField.clear();
            return true;
        case kStepUpdating: {
            bool passed = true;
            // The first choice sets both flags and the second clears both. With neither, the step
            // is refused and the flags keep their values, yet the start index option below is
            // still stored.
            if (form.updating[0] || form.updating[1]) {
                clsD.ExDatablnUpdateFROM1stInExternalData = form.updating[0];
                clsD.ExDatablnUpdateINTO1stInVG = form.updating[0];
            } else {
                say("Please select how the data should be updated", promptkit::vbInformation);
                passed = false;
            }
            if (form.ignoreStartIndex)
                clsD.ExDatalngUpdateOptions = static_cast<Long>(clsD.ExDatalngUpdateOptions | UExDO_IgnoreStartIndex);
            else
                clsD.ExDatalngUpdateOptions = static_cast<Long>(clsD.ExDatalngUpdateOptions & ~UExDO_IgnoreStartIndex);
            return passed;
        }
        case kStepReady:
            // The answers go into the link for this chart, and several are also saved as settings.
            // Truth values kept as numbers use -1 for true. OnlyImport is saved as a setting
            // alone, with "1" or "0".
            clsD.ExDataStartHaxlPosition = static_cast<Integer>(form.place);
            clsD.ExDataZeroIsX = form.zeroIsX ? -1 : 0;
            clsD.ExDataNEWBlanksAreZero = form.blankIsZero;
            clsD.ExDataIsPercentage = form.percentage ? -1 : 0;
            clsD.ExDataUpdateOnStartup = form.updateOnOpen ? -1 : 0;
            SaveSetting(kTaplineName, kTaplineDefaults, "ZeroIsX", basicBoolean(form.zeroIsX));
            SaveSetting(kTaplineName, kTaplineDefaults, "Percentage", basicBoolean(form.percentage));
            SaveSetting(kTaplineName, kTaplineDefaults, "UpdateOnStartup", basicBoolean(form.updateOnOpen));
            SaveSetting(kTaplineName, kTaplineDefaults, "OnlyImport", checkValue(form.onlyImport));
            return true;
        case kStepSql:
            if (form.userSql) {
                clsD.ExDataUserSQL = -1;
                mstrSQLAfterPart = form.sqlAfter;
            } else {
                clsD.ExDataUserSQL = 0;
                // Built afresh when the user does not write the clause, so text typed earlier is
                // not carried into the query.
                mstrSQLAfterPart = DefaultSQLAfterPart();
            }
            return true;
        default: return false;
    }
}

}  // namespace vg::tapline
