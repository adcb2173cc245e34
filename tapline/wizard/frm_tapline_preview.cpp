// The preview grid: the chosen table or sheet read into it, the colours of the roles its lines
// play, the stripes of the reading direction, the flashing of the selection and the View button.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include "platform/settings/user_settings.h"
#include "promptkit/busy_pointer.h"
#include "runtime/conversions.h"
#include "runtime/strings.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/readers/database_readers.h"
#include "tapline/readers/sheet_readers.h"
#include "tapline/wizard/frm_tapline.h"
#include "tapline/wizard/logic/wizard_steps.h"
#include "tapline/wizard/preview_model.h"

namespace vg::tapline {

namespace {

// These numbers go to paintRow and paintColumn as their colour argument, beside the kColour role
// constants. Filter matches and stripes are painted with blnHeaderToo false.
constexpr int kFilterMatchColour = 7;
constexpr int kStripeColour = 14;
constexpr int kWidthMargin = 9;

// Null and empty values both become an empty string, which is what cmdPattern_Click skips while it
// looks for an example label.
QString cellText(const Value& value) {
    if (value.isNull() || value.isEmpty()) return {};
    return QString::fromStdString(value.toText());
}

// The hourglass for as long as the preview is busy.
using promptkit::BusyPointer;

// "1" counts as set, while "0" or text that is not a number counts as clear. ColourPreviewRoles
// reads the two filter switches this way.
bool flagSet(const std::string& text) { return IsNumeric(text) && Val(text) > 0; }

}  // namespace

// Reads the chosen table or sheet into one flat vector of cell texts plus two heading lists, hands
// them to the model and resets colours, selection and scrolling. The argument matters just for a
// database link whose SQL is built here; a sheet, a user's full SQL or a stored procedure ignores
// it. A read that yields no two-dimensional array leaves the lists empty, so the model is given an
// empty grid.
void frmTapline::LoadPreviewGrid(const std::string& strSQLAfterPart) {
    BusyPointer busy;
    ResumeNext steps;
    const int entry = cmbTable_->currentIndex();
    const std::string table = cmbTable_->currentText().toStdString();
    // Sheets and databases keep separate line limits, under the same keys that
    // cmbNumLinesToRead_Click writes. A stored "50" gives 50; "All", or other text that is not a
    // number, gives -1.
    const std::string lineSetting =
        GetSetting(kTaplineName, "Defaults", mblnSpreadsheetSource ? "NumLinesSpreadSheet" : "NumLinesDB", "All");
    const Integer lines = IsNumeric(lineSetting) ? static_cast<Integer>(Val(lineSetting)) : Integer{-1};
    QStringList columnHeaders, rowHeaders;
    std::vector<QString> cells;
    const bool rowsAreFields = clsD->ExDataRowsAreFields != 0;
    if (mblnSpreadsheetSource) {
        std::vector<std::string> names{""};
        Value grid;
        steps.step([&] {
            grid =
                clsD->ExDataFileType == kSourceExcel
                    ? ReadXLSheet(reader, clsD->ExDataFileName, table, rowsAreFields, names, "", 0, "", lines)
                    : ReadOpenOfficeSheet(reader, clsD->ExDataFileName, table, rowsAreFields, names, "", 0, "", lines);
        });
        // Tested before use because grid is still a plain empty Value when the read delivers
        // nothing.
        if (grid.isArray() && grid.array().dimensions() == 2) {
            const ValueArray& a = grid.array();
            // The sheet's cells stand from row 1 and column 1 of the array.
            const Long rows = a.upper(1), cols = a.upper(2);
            // The cells are appended column by column, and the database branch keeps the same
            // order. With 3 rows, the cell at r = 1, c = 2 lands at position 2 * 3 + 1 = 7.
            // Swapping the loops in one branch would transpose its cells against the headings.
            for (Long c = 0; c < cols; ++c) {
                const std::size_t k = static_cast<std::size_t>(c);
                columnHeaders << (k < reader.columnNames().size() ? QString::fromStdString(reader.columnNames()[k])
                                                                  : QString());
                for (Long r = 0; r < rows; ++r) cells.push_back(cellText(a.at(r + 1, c + 1)));
            }
            // A row without a number from the reader is labelled by its position, counted from 1.
            for (Long r = 0; r < rows; ++r) {
                const std::size_t k = static_cast<std::size_t>(r);
                rowHeaders << (k < reader.rowNumbers().size() ? QString::fromStdString(reader.rowNumbers()[k])
                                                              : QString::number(r + 1));
            }
        }
    } else {
        // In these two cases the SQL is taken as it stands; otherwise the select part is joined to
        // the after-part passed in.
        const bool ownSql = clsD->ExDatablnTrueUserSQLDoNotChange || clsD->ExDatablnStoredProcInSQLClause;
        // The preview shows every field of the table, so that any of them can be chosen.
        const std::string sql = ownSql ? clsD->ExDataSQL : LinkSqlClause(BuildSelectClause(false), strSQLAfterPart);
        std::string end;
        Value records;
        steps.step([&] {
            records = ReadFieldsDatabase(reader, clsD->ExDataFileName, sql, "", 0, end, lines,
                                         clsD->ExDatablnStoredProcInSQLClause);
        });
        // The item data counts tables from 1 and mstrFieldNames counts from 0, so item data 3
        // reads entry 2. Missing data converts to 0, and the subtraction then wraps to the largest
        // size_t, which fails the bounds test below and leaves the headings blank.
        const std::size_t tableNumber = static_cast<std::size_t>(cmbTable_->itemData(entry).toInt() - 1);
        // Here the first dimension runs over fields and the second over records, the reverse of
        // the sheet array. The bounds are taken from the array itself, so either base works.
        if (records.isArray() && records.array().dimensions() == 2) {
            const ValueArray& a = records.array();
            const Long fields = a.upper(1) - a.lower(1) + 1, count = a.upper(2) - a.lower(2) + 1;
            for (Long f = 0; f < fields; ++f) {
                const std::size_t k = static_cast<std::size_t>(f);
                const bool named = tableNumber < mstrFieldNames.size() && k < mstrFieldNames[tableNumber].size();
                columnHeaders << (named ? QString::fromStdString(mstrFieldNames[tableNumber][k]) : QString());
                for (Long r = 0; r < count; ++r) cells.push_back(cellText(a.at(a.lower(1) + f, a.lower(2) + r)));
            }
            for (Long r = 0; r < count; ++r) rowHeaders << QString::number(r + 1);
        }
    }
    // The tag holds the list position of the entry loaded; cmbNumLinesToRead_Click empties it when
    // the line limit changes.
    fgrdData_->setProperty("tag", QString::number(entry));
    // Painting stays off until the contents, widths, colours and scroll position agree, so the
    // half-built grid is not drawn.
    fgrdData_->setUpdatesEnabled(false);
    previewModel_->setContents(columnHeaders, rowHeaders, std::move(cells));
    // One mark for each grid row and each grid column, heading lines included, so the size must
    // follow setContents.
    marks_.resize(previewModel_->gridRows() + previewModel_->gridCols());
    // Each column as wide as its widest text; the record labels as wide as the last one.
    const QFontMetrics metrics(fgrdData_->font());
    const int margin = kWidthMargin + 2 * fgrdData_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    // Grid column 0 holds the record labels and the view counts its columns without it, hence c -
    // 1. The heading in row 0 is measured too, so a long heading over short values still fits.
    for (int c = 1; c < previewModel_->gridCols(); ++c) {
        int widest = metrics.horizontalAdvance(previewModel_->text(0, c));
        for (int r = 1; r < previewModel_->gridRows(); ++r)
            widest = std::max(widest, metrics.horizontalAdvance(previewModel_->text(r, c)));
        fgrdData_->setColumnWidth(c - 1, widest + margin);
    }
    ClearPreviewColours();
    setGridSelectionMode(0);
    fgrdData_->scrollToTop();
    fgrdData_->horizontalScrollBar()->setValue(0);
    fgrdData_->setUpdatesEnabled(true);
}

// Besides the colours, this moves the current cell to the top left. Callers that need another
// current cell must set it afterwards.
void frmTapline::ClearPreviewColours() {
    // The colour is packed with red in the lowest byte, then green, then blue: 0xC0FFFF gives red
    // 255, green 255, blue 192. QColor takes the three parts separately.
    previewModel_->setNeutralColour(QColor(static_cast<int>(mlngNeutralColour & 0xFF),
                                           static_cast<int>((mlngNeutralColour >> 8) & 0xFF),
                                           static_cast<int>((mlngNeutralColour >> 16) & 0xFF)));
    previewModel_->setFixedColour(fgrdData_->horizontalHeader()->palette().color(QPalette::Button));
    previewModel_->clearColours();
    if (previewModel_->rowCount() > 0 && previewModel_->columnCount() > 0)
        fgrdData_->setCurrentIndex(previewModel_->index(0, 0));
}

// A negative line is what the Find methods return for no match, so callers can pass their result
// straight on. With the colours hidden nothing is painted.
void frmTapline::ColourGridColumn(Integer intCol, Integer intColour, bool blnHeaderToo) {
    if (intCol < 0 || chkHideColours_->isChecked()) return;
    previewModel_->paintColumn(intCol, intColour, blnHeaderToo);
}

void frmTapline::ColourGridRow(Integer intRow, Integer intColour, bool blnHeaderToo) {
    if (intRow < 0 || chkHideColours_->isChecked()) return;
    previewModel_->paintRow(intRow, intColour, blnHeaderToo);
}

void frmTapline::StripePreviewGrid(bool blnRowsAreFields) {
    BusyPointer busy;
    ClearPreviewColours();
    if (chkHideColours_->isChecked()) return;
    const int last = blnRowsAreFields ? previewModel_->gridRows() : previewModel_->gridCols();
    for (int line = 2; line < last; line += 2) {
        if (blnRowsAreFields)
            previewModel_->paintRow(line, kStripeColour, false);
        else
            previewModel_->paintColumn(line, kStripeColour, false);
    }
}

// Returns a grid column counted from 1, or -1. Case is ignored but spaces count, and the first of
// several equal headings wins. An empty name is refused at once, otherwise it would match a column
// with a blank heading.
Integer frmTapline::FindColumnByHeading(const std::string& strName) const {
    if (strName.empty()) return -1;
    const QString name = QString::fromStdString(strName);
    for (int c = 1; c < previewModel_->gridCols(); ++c)
        if (previewModel_->text(0, c).compare(name, Qt::CaseInsensitive) == 0) return static_cast<Integer>(c);
    return -1;
}

// Unlike the heading search, this one respects case and trims spaces on both sides.
Integer frmTapline::FindRowByRowLabel(const std::string& strName) const {
    if (strName.empty()) return -1;
    const QString name = QString::fromStdString(strName).trimmed();
    for (int r = 1; r < previewModel_->gridRows(); ++r)
        if (previewModel_->text(r, 0).trimmed() == name) return static_cast<Integer>(r);
    return -1;
}

// Looks the value up in the index field's column and returns the first row that holds it. Without
// an index field the value is compared with the row labels, which for a database are record
// numbers, so "5" finds the fifth record.
Integer frmTapline::FindRowByIndexValue(const std::string& strValue) const {
    if (clsD->ExDataIndexField.empty()) return FindRowByRowLabel(strValue);
    const Integer col = FindColumnByHeading(clsD->ExDataIndexField);
    if (col < 0 || strValue.empty()) return -1;
    const QString value = QString::fromStdString(strValue);
    for (int r = 1; r < previewModel_->gridRows(); ++r)
        if (previewModel_->text(r, col).compare(value, Qt::CaseInsensitive) == 0) return static_cast<Integer>(r);
    return -1;
}

// Repaints from the link's current settings: fields first, then the index lines that cross them,
// then the records that pass the filter. Fields that are not set have empty names, which find no
// line and paint nothing.
void frmTapline::ColourPreviewRoles() {
    BusyPointer busy;
    std::string filterField, criterion;
    bool exact = false, ignoreCase = false;
    if (mblnSpreadsheetSource) {
        // The parts are taken from a local copy, so the link's own filter text stays whole. The
        // order of the four calls matters: field, criterion, exact match, ignore case.
        std::string information = clsD->ExDatastrFilterInformation;
        filterField = PopTabField(information);
        criterion = PopTabField(information);
        exact = flagSet(PopTabField(information));
        ignoreCase = flagSet(PopTabField(information));
        // An empty filter field makes filterLine -1, which also turns off the painting of matching
        // records at the end.
        if (clsD->blnUseForMultipleMake) filterField.clear();
    }
    ClearPreviewColours();
    const bool fieldsAreRows = mblnSpreadsheetSource && clsD->ExDataRowsAreFields != 0;
    const auto paintField = [&](const std::string& name, Integer colour) {
        const Integer line = fieldsAreRows ? FindRowByRowLabel(name) : FindColumnByHeading(name);
        if (fieldsAreRows)
            ColourGridRow(line, colour, true);
        else
            ColourGridColumn(line, colour, true);
        return line;
    };
    // A database index is itself a field; a sheet's index is a line across the fields and is
    // painted through paintIndex.
    if (!mblnSpreadsheetSource) paintField(clsD->ExDataIndexField, kColourIndex);
    paintField(clsD->ExDataLabelField, kColourLabels);
    paintField(clsD->ExDataSymbolField, kColourOther);
    const Integer filterLine = paintField(filterField, kColourOther);
    for (Integer i = 0; i < mintDataFieldCount; ++i) {
        paintField(clsD->ExDataChartFields[i], kColourData);
        paintField(clsD->ExDataQuestionFields[i], kColourOther);
        paintField(clsD->ExDataCommentsFields[i], kColourOther);
        if (clsD->CType == -3) paintField(clsD->ExDataLogFields[i], kColourOther);
    }
    // The index lines cross the fields: rows when the fields are columns.
    const auto paintIndex = [&](const std::string& name, Integer colour) {
        Integer line = -1;
        if (!fieldsAreRows) {
            // A sheet's start and end are row labels, whereas a database's are values of the index
            // field.
            line = mblnSpreadsheetSource ? FindRowByRowLabel(name) : FindRowByIndexValue(name);
            ColourGridRow(line, colour, true);
        } else {
            line = FindColumnByHeading(name);
            ColourGridColumn(line, colour, true);
        }
        return line;
    };
    if (mblnSpreadsheetSource) paintIndex(clsD->ExDataFieldNamesIndexInSheet, kColourIndex);
    const Integer start = paintIndex(clsD->ExDataStartIndex, kColourStartEnd);
    const Integer end = paintIndex(clsD->ExDataEndIndex, kColourStartEnd);
    // The hide box is tested again here because the loop below calls the model directly, past the
    // check in ColourGridRow and ColourGridColumn.
    if (filterLine < 0 || start < 0 || chkHideColours_->isChecked()) return;
    const int last = fieldsAreRows ? previewModel_->gridCols() - 1 : previewModel_->gridRows() - 1;
    // Without an end line the range runs to the last record: start 3 in a grid of 11 rows tests
    // records 3 to 10. An end before the start tests none.
    for (int record = start; record <= (end >= 0 ? end : last); ++record) {
        const QString text =
            fieldsAreRows ? previewModel_->text(filterLine, record) : previewModel_->text(record, filterLine);
        if (!TextMatchesFilter(text.toStdString(), criterion, exact, ignoreCase)) continue;
        if (fieldsAreRows)
            previewModel_->paintColumn(record, kFilterMatchColour, false);
        else
            previewModel_->paintRow(record, kFilterMatchColour, false);
    }
}

// With no table chosen, the first one is selected and its click handler run before loading. An
// empty list leaves the index at -1, and the second test returns.
void frmTapline::cmdView_Click() {
    if (cmbTable_->currentIndex() < 0 && cmbTable_->count() > 0) {
        cmbTable_->setCurrentIndex(0);
        cmbTable_Click();
    }
    if (cmbTable_->currentIndex() < 0) return;
    fgrdData_->hide();
    LoadPreviewGrid(mstrSQLAfterPart);
    fgrdData_->show();
    cmbTable_->setFocus();
}

// The new limit is stored for the next LoadPreviewGrid, and the grid is hidden because its
// contents were read under the old limit.
void frmTapline::cmbNumLinesToRead_Click() {
    if (mblnSettingControls) return;
    const QString chosen = cmbNumLinesToRead_->currentText();
    const std::string value = IsNumeric(chosen.toStdString()) ? chosen.toStdString() : std::string("All");
    SaveSetting(kTaplineName, "Defaults", mblnSpreadsheetSource ? "NumLinesSpreadSheet" : "NumLinesDB", value);
    fgrdData_->setProperty("tag", QString());
    fgrdData_->hide();
}

// ClearPreviewColours works whatever the box says, while ColourPreviewRoles paints only because
// the box is already unchecked here.
void frmTapline::chkHideColours_Click() {
    if (mblnSettingControls) return;
    if (chkHideColours_->isChecked()) {
        ClearPreviewColours();
        fraCols_->hide();
    } else {
        ColourPreviewRoles();
        fraCols_->show();
    }
}

// Alternates the highlight between the standard colour and the base colour. When flashing is
// stopped, each tick puts the standard colour back, so the selection cannot stay hidden.
void frmTapline::timFlashGrid_Timer() {
    QPalette palette = fgrdData_->palette();
    const QColor shown = QApplication::palette().color(QPalette::Highlight);
    const QColor hidden = QApplication::palette().color(QPalette::Base);
    if (chkStopFlashing_->isChecked()) {
        palette.setColor(QPalette::Highlight, shown);
    } else {
        palette.setColor(QPalette::Highlight, mblnFlashOn ? shown : hidden);
        mblnFlashOn = !mblnFlashOn;
    }
    fgrdData_->setPalette(palette);
}

}  // namespace vg::tapline
