// The preview grid: the chosen table or sheet read into it, the colours of the roles its lines
// play, the stripes of the reading direction, the line count, Hide Colours and the View button.
#include "platform/settings/user_settings.h"
#include "promptkit/logic/msgbox_flags.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/readers/database_readers.h"
#include "tapline/readers/sheet_readers.h"
#include "tapline/wizard/logic/tapline_wizard.h"

namespace vg::tapline {

namespace {

constexpr int kFilterMatchColour = 7;
constexpr int kStripeColour = 14;

// Null and empty cells become empty text here, so toText is called only on cells that hold a
// value.
std::string cellText(const Value& value) {
    if (value.isNull() || value.isEmpty()) return {};
    return value.toText();
}

// Only a number above zero sets the flag: "1" does, while "0", "-1" and text that is no number do
// not.
bool flagSet(const std::string& text) { return IsNumeric(text) && Val(text) > 0; }

std::string lineCountKey(bool spreadsheet) { return spreadsheet ? "NumLinesSpreadSheet" : "NumLinesDB"; }

}  // namespace

// Reads the chosen table into local lists and hands them to the grid only at the end. A read that
// does not end well returns early, leaving the grid, its tag and its colours as they were; callers
// then use previewShowsChosenTable to learn whether the old contents still belong to the chosen
// table.
ReadStatus TaplineWizard::LoadPreviewGrid(const std::string& strSQLAfterPart) {
    Busy busy(window_);
    ResumeNext steps;
    const int entry = form.table;
    const std::string table =
        entry >= 0 && entry < static_cast<int>(form.tables.size()) ? form.tables[static_cast<std::size_t>(entry)] : "";
    const std::string lineSetting =
        GetSetting(kTaplineName, kTaplineDefaults, lineCountKey(mblnSpreadsheetSource), "All");
    // A numeric setting such as "200" limits the read to that many lines; "All", or any other
    // text, becomes -1.
    const Integer lines = IsNumeric(lineSetting) ? static_cast<Integer>(Val(lineSetting)) : Integer{-1};
    // The cells record after record; a sheet's records are labelled by their row numbers, a
    // database's are numbered.
    std::vector<std::string> columnHeaders, rowHeaders;
    PackedTexts cells;
    Long records = 0;
    const bool rowsAreFields = clsD.ExDataRowsAreFields != 0;
    if (mblnSpreadsheetSource) {
        std::vector<std::string> names{""};
        Value sheet;
        steps.step([&] {
            sheet =
                clsD.ExDataFileType == kSourceExcel
                    ? ReadXLSheet(reader, clsD.ExDataFileName, table, rowsAreFields, names, "", 0, "", lines)
                    : ReadOpenOfficeSheet(reader, clsD.ExDataFileName, table, rowsAreFields, names, "", 0, "", lines);
        });
        if (!endedWell(steps)) return lastRead_;
        if (sheet.isArray() && sheet.array().dimensions() == 2) {
            const ValueArray& a = sheet.array();
            // The sheet's cells stand from row 1 and column 1 of the array.
            const Long rows = a.upper(1), cols = a.upper(2);
            // The array counts from 1 but the reader's names and row numbers count from 0, so cell
            // (1, 1) belongs to entry 0 of both. A column without a name gets an empty heading,
            // and a row without a number gets its own position.
            for (Long c = 0; c < cols; ++c) {
                const std::size_t k = static_cast<std::size_t>(c);
                columnHeaders.push_back(k < reader.columnNames().size() ? reader.columnNames()[k] : std::string());
            }
            for (Long r = 0; r < rows; ++r) {
                const std::size_t k = static_cast<std::size_t>(r);
                rowHeaders.push_back(k < reader.rowNumbers().size() ? reader.rowNumbers()[k] : CStr(Long{r + 1}));
                for (Long c = 0; c < cols; ++c) cells.push_back(cellText(a.at(r + 1, c + 1)));
            }
            records = std::max<Long>(rows, 0);
        }
    } else {
        // The user's own SQL and stored procedures are sent as they stand; strSQLAfterPart has no
        // effect on them.
        const bool ownSql = clsD.ExDatablnTrueUserSQLDoNotChange || clsD.ExDatablnStoredProcInSQLClause;
        // The preview shows every field of the table, so that any of them can be chosen.
        const std::string sql = ownSql ? clsD.ExDataSQL : LinkSqlClause(BuildSelectClause(false), strSQLAfterPart);
        // The records come a few thousand at a time, and only their texts are kept.
        Long fields = 0;
        steps.step([&] {
            StreamFieldsDatabase(reader, clsD.ExDataFileName, sql, lines, clsD.ExDatablnStoredProcInSQLClause,
                                 [&](const ValueArray& chunk) {
                                     // A chunk has fields in its first dimension and records in
                                     // its second. The outer loop runs over the records so that
                                     // the cells line up record after record, as setRecords gets
                                     // them from a sheet too. The record count runs on across
                                     // chunks.
                                     fields = chunk.upper(1) - chunk.lower(1) + 1;
                                     for (Long r = chunk.lower(2); r <= chunk.upper(2); ++r, ++records)
                                         for (Long f = chunk.lower(1); f <= chunk.upper(1); ++f)
                                             cells.push_back(cellText(chunk.at(f, r)));
                                 });
        });
        if (!endedWell(steps)) return lastRead_;
        // With no table chosen, entry is -1 and becomes a huge unsigned number, so the size tests
        // below fail and the headings stay empty.
        const std::size_t tableNumber = static_cast<std::size_t>(entry);
        // Headings are built only when records came; otherwise the list stays empty and the branch
        // for an empty table fills it with all the known field names.
        for (Long f = 0; records > 0 && f < fields; ++f) {
            const std::size_t k = static_cast<std::size_t>(f);
            const bool named = tableNumber < mstrFieldNames.size() && k < mstrFieldNames[tableNumber].size();
            columnHeaders.push_back(named ? mstrFieldNames[tableNumber][k] : std::string());
        }
    }
    if (records == 0) {
        // No record: the table's fields stand over an empty grid, so that they can be chosen for
        // the records still to come, and the user is told why the grid is empty.
        const std::size_t tableNumber = static_cast<std::size_t>(entry);
        if (!mblnSpreadsheetSource && columnHeaders.empty() && tableNumber < mstrFieldNames.size())
            columnHeaders = mstrFieldNames[tableNumber];
        // Once for the table, not at each later read of it (a step's new sort, the SQL's View).
        if (emptyTableTold_ != table)
            say("There are no records in the table/worksheet " + table + ".", promptkit::vbInformation);
        emptyTableTold_ = table;
    } else {
        // Forgetting the name once records arrive lets the message appear again if the same table
        // is later read empty.
        emptyTableTold_.clear();
    }
    // The tag records which entry of the table list the grid now holds. It is set only here, after
    // a read that ended well.
    grid.tag = std::to_string(entry);
    grid.setRecords(std::move(columnHeaders), std::move(rowHeaders), std::move(cells));
    // The colours are cleared after the new records are in, because the selection is put back
    // according to the new size of the grid.
    ClearPreviewColours();
    // Free selection makes the marking functions do nothing until a step sets rows or columns
    // again.
    grid.selectionMode = kSelectFree;
    return lastRead_;
}

bool TaplineWizard::endedWell(const ResumeNext& read) {
    // A reader tells its own failures; an error that escaped it is told here.
    if (read.failed()) {
        say(read.lastDescription());
        reader.endOnError(read.lastError());
    }
    // The status is taken after endOnError, so the result reflects whatever the reader holds once
    // the error has been passed to it.
    lastRead_ = reader.status;
    return lastRead_ == ReadStatus::Read;
}

// An empty tag matches no table. Clearing the tag is therefore enough to make the present contents
// count as out of date, as LineCountChosen does.
bool TaplineWizard::previewShowsChosenTable() const {
    return !grid.tag.empty() && grid.tag == std::to_string(form.table);
}

void TaplineWizard::ClearPreviewColours() {
    grid.clearColours();
    // Cell (1, 1) exists only when there is something beyond the heading row and column; a grid of
    // headings alone keeps its selection.
    if (grid.rows() > 1 && grid.cols() > 1) grid.select(1, 1, 1, 1);
}

void TaplineWizard::ColourGridColumn(Integer intCol, Integer intColour, bool blnHeaderToo) {
    // A lookup that found nothing passes -1 and paints nothing. Hide Colours is tested here, so
    // callers that paint through this method or ColourGridRow need no test of their own.
    if (intCol < 0 || form.hideColours) return;
    grid.paintColumn(intCol, intColour, blnHeaderToo);
}

void TaplineWizard::ColourGridRow(Integer intRow, Integer intColour, bool blnHeaderToo) {
    if (intRow < 0 || form.hideColours) return;
    grid.paintRow(intRow, intColour, blnHeaderToo);
}

void TaplineWizard::StripePreviewGrid(bool blnRowsAreFields) {
    Busy busy(window_);
    ClearPreviewColours();
    if (form.hideColours) return;
    const int last = blnRowsAreFields ? grid.rows() : grid.cols();
    // Every second line from 2 is striped: a grid of 6 columns gets stripes on 2 and 4, and the
    // heading line stays plain.
    for (int line = 2; line < last; line += 2) {
        if (blnRowsAreFields)
            grid.paintRow(line, kStripeColour, false);
        else
            grid.paintColumn(line, kStripeColour, false);
    }
}

// Headings stand in row 0, and the search starts at column 1 because column 0 holds the row
// labels. Case does not matter, and of two equal headings the first is taken.
Integer TaplineWizard::FindColumnByHeading(const std::string& strName) const {
    if (strName.empty()) return -1;
    const std::string name = LCase(strName);
    for (int c = 1; c < grid.cols(); ++c)
        if (LCase(grid.text(0, c)) == name) return static_cast<Integer>(c);
    return -1;
}

// Unlike headings, row labels are compared with their case but without surrounding spaces, so "12
// " finds "12".
Integer TaplineWizard::FindRowByRowLabel(const std::string& strName) const {
    if (strName.empty()) return -1;
    const std::string name = Trim(strName);
    for (int r = 1; r < grid.rows(); ++r)
        if (Trim(grid.text(r, 0)) == name) return static_cast<Integer>(r);
    return -1;
}

Integer TaplineWizard::FindRowByIndexValue(const std::string& strValue) const {
    // Row labels stand in only when the link names no index field. If it names one that is not in
    // the grid, the answer is -1, not a search by label.
    if (clsD.ExDataIndexField.empty()) return FindRowByRowLabel(strValue);
    const Integer col = FindColumnByHeading(clsD.ExDataIndexField);
    if (col < 0 || strValue.empty()) return -1;
    const std::string value = LCase(strValue);
    for (int r = 1; r < grid.rows(); ++r)
        if (LCase(grid.text(r, col)) == value) return static_cast<Integer>(r);
    return -1;
}

// Rebuilds the colours from what the link holds, not from the marks in the grid. Fields come
// first, then the index lines that cross them, then the records that match the filter; a line with
// two roles is painted for both, the later colour last.
void TaplineWizard::ColourPreviewRoles() {
    Busy busy(window_);
    std::string filterField, criterion;
    bool exact = false, ignoreCase = false;
    if (mblnSpreadsheetSource) {
        // The fields are taken off a copy, so the link's text stays whole. Their order is fixed:
        // field, criterion, exact match, ignore case. "Region", "North", "1", "0" gives an exact
        // match that heeds case.
        std::string information = clsD.ExDatastrFilterInformation;
        filterField = PopTabField(information);
        criterion = PopTabField(information);
        exact = flagSet(PopTabField(information));
        ignoreCase = flagSet(PopTabField(information));
        // An empty name finds no line, which also switches off the painting of matching records at
        // the end.
        if (clsD.blnUseForMultipleMake) filterField.clear();
    }
    ClearPreviewColours();
    const bool fieldsAreRows = mblnSpreadsheetSource && clsD.ExDataRowsAreFields != 0;
    const auto paintField = [&](const std::string& name, Integer colour) {
        const Integer line = fieldsAreRows ? FindRowByRowLabel(name) : FindColumnByHeading(name);
        if (fieldsAreRows)
            ColourGridRow(line, colour, true);
        else
            ColourGridColumn(line, colour, true);
        return line;
    };
    if (!mblnSpreadsheetSource) paintField(clsD.ExDataIndexField, kColourIndex);
    paintField(clsD.ExDataLabelField, kColourLabels);
    paintField(clsD.ExDataSymbolField, kColourOther);
    const Integer filterLine = paintField(filterField, kColourOther);
    for (Integer i = 0; i < mintDataFieldCount; ++i) {
        paintField(clsD.ExDataChartFields[i], kColourData);
        paintField(clsD.ExDataQuestionFields[i], kColourOther);
        paintField(clsD.ExDataCommentsFields[i], kColourOther);
        // Log fields are coloured only for a subgroup chart, whose type is -3.
        if (clsD.CType == -3) paintField(clsD.ExDataLogFields[i], kColourOther);
    }
    // The index lines cross the fields: rows when the fields are columns.
    const auto paintIndex = [&](const std::string& name, Integer colour) {
        Integer line = -1;
        if (!fieldsAreRows) {
            // Fields are never rows for a database, so its start and end are always found here by
            // index value.
            line = mblnSpreadsheetSource ? FindRowByRowLabel(name) : FindRowByIndexValue(name);
            ColourGridRow(line, colour, true);
        } else {
            line = FindColumnByHeading(name);
            ColourGridColumn(line, colour, true);
        }
        return line;
    };
    if (mblnSpreadsheetSource) paintIndex(clsD.ExDataFieldNamesIndexInSheet, kColourIndex);
    const Integer start = paintIndex(clsD.ExDataStartIndex, kColourStartEnd);
    const Integer end = paintIndex(clsD.ExDataEndIndex, kColourStartEnd);
    // Matching needs both a filter field and a start line. Hide Colours must be tested here
    // because the loop paints on the grid directly, past the test in ColourGridRow and
    // ColourGridColumn.
    if (filterLine < 0 || start < 0 || form.hideColours) return;
    const int last = fieldsAreRows ? grid.cols() - 1 : grid.rows() - 1;
    // Without an end line the loop runs to the last line: start 3 in a grid of 10 rows covers 3 to
    // 9. An end before the start paints nothing.
    for (int record = start; record <= (end >= 0 ? end : last); ++record) {
        const std::string& text = fieldsAreRows ? grid.text(filterLine, record) : grid.text(record, filterLine);
        if (!TextMatchesFilter(text, criterion, exact, ignoreCase)) continue;
        if (fieldsAreRows)
            grid.paintColumn(record, kFilterMatchColour, false);
        else
            grid.paintRow(record, kFilterMatchColour, false);
    }
}

void TaplineWizard::View() {
    // With no table chosen the first one is taken, and TableChosen runs as part of that choice
    // before the grid is loaded. An empty list leaves nothing to show.
    if (form.table < 0 && !form.tables.empty()) {
        form.table = 0;
        TableChosen();
    }
    if (form.table < 0) return;
    form.gridShown = false;
    // A read that did not end shows the grid only where it still holds the table chosen.
    LoadPreviewGrid(mstrSQLAfterPart);
    form.gridShown = previewShowsChosenTable();
    form.focus = "cmbTable";
}

void TaplineWizard::LineCountChosen() {
    // While the wizard itself is setting the controls, a change is no choice of the user's and
    // must not be saved.
    if (mblnSettingControls) return;
    const std::string value = IsNumeric(form.lineCount) ? form.lineCount : std::string("All");
    SaveSetting(kTaplineName, kTaplineDefaults, lineCountKey(mblnSpreadsheetSource), value);
    // The grid was read with the old limit, so it is marked as out of date and hidden; the new
    // limit takes effect at the next load.
    grid.tag.clear();
    form.gridShown = false;
}

void TaplineWizard::HideColoursClicked() {
    if (mblnSettingControls) return;
    // The form already holds the new state of the box. Turning the colours back on paints the
    // roles again from the link, not the stripes of the reading direction.
    if (form.hideColours)
        ClearPreviewColours();
    else
        ColourPreviewRoles();
}

}  // namespace vg::tapline
