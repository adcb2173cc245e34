// Marking fields in the preview: a marked line carries a star beside it, each step allows so many
// marks, and the steps find, count and clear them and translate between names and lines. The
// marks of columns and rows share the stars; a column c is mark line c, a row r mark line
// (grid columns + r).
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>

#include "tapline/wizard/frm_tapline.h"
#include "tapline/wizard/logic/wizard_steps.h"
#include "tapline/wizard/preview_model.h"

namespace vg::tapline {

namespace {
// Keeps three things in step: the marks in marks_, the star labels and, when the user toggles, the
// colour of the lines. The selection mode decides whether a field is a column or a row, and the
// lookups, the toggling and the naming all go by it, so it must be set before markSavedChoices or
// any search. Marks enter through MarkColumn and MarkRow, which check the line, ask marks_ for a
// star and place it. Names become grid indexes through the find methods, and FieldNameAt goes the
// other way.
constexpr Integer kModeFree = 0, kModeRows = 1, kModeColumns = 2;
}  // namespace

// Remembers the mode because the other methods read it from the member, not from the view. Any
// value besides rows and columns lets single cells be selected, and marking by toggle or by name
// then does nothing.
void frmTapline::setGridSelectionMode(Integer mode) {
    mintGridSelectionMode = mode;
    fgrdData_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fgrdData_->setSelectionBehavior(mode == kModeColumns ? QAbstractItemView::SelectColumns
                                    : mode == kModeRows  ? QAbstractItemView::SelectRows
                                                         : QAbstractItemView::SelectItems);
}

void frmTapline::SetSelectionByFields(bool blnFields) {
    const bool fieldsAreRows = mblnSpreadsheetSource && clsD->ExDataRowsAreFields != 0;
    // The test is an exclusive or. Fields in columns give column mode when fields are wanted and
    // row mode when records are; a spreadsheet whose rows are fields turns both round.
    setGridSelectionMode(blnFields != fieldsAreRows ? kModeColumns : kModeRows);
}

void frmTapline::placeStar(int star, Long line, bool columns) {
    QLabel* label = lblStar_[static_cast<std::size_t>(star)];
    const QRect grid = fgrdData_->geometry();
    const int frame = fgrdData_->frameWidth();
    const int headerWidth = fgrdData_->verticalHeader()->isVisible() ? fgrdData_->verticalHeader()->width() : 0;
    const int headerHeight = fgrdData_->horizontalHeader()->isVisible() ? fgrdData_->horizontalHeader()->height() : 0;
    bool shown = fgrdData_->isVisible();
    if (columns) {
        const int c = static_cast<int>(line) - 1;
        const int left = grid.left() + frame + headerWidth + fgrdData_->columnViewportPosition(c) +
                         (fgrdData_->columnWidth(c) - label->width()) / 2;
        label->move(left, grid.top() - label->height() / 2);
        shown = shown && left >= grid.left() + frame + headerWidth && left <= grid.right();
    } else {
        const int r = static_cast<int>(line) - 1;
        const int top = grid.top() + frame + headerHeight + fgrdData_->rowViewportPosition(r) +
                        (fgrdData_->rowHeight(r) - label->height()) / 2;
        label->move(grid.left() - label->width(), top);
        shown = shown && top >= grid.top() + frame + headerHeight - label->height() / 2 && top <= grid.bottom();
    }
    label->raise();
    label->setVisible(shown);
}

// Returns false and changes nothing when the column is outside the grid, is not allowed in this
// step or is refused by marks_ under the limit mintMaxMarks. A negative result of a failed search
// can therefore be passed straight in. Colouring is left to the caller.
bool frmTapline::MarkColumn(Integer intCol) {
    if (intCol < 0 || intCol >= previewModel_->gridCols()) return false;
    // The sample size must be one of the data fields already chosen, compared without regard to
    // case. With no data fields the loop finds nothing and every column is refused.
    if (positions_.currentStep() == kStepSampleSize) {
        const QString name = QString::fromStdString(FieldNameAt(intCol));
        bool dataField = false;
        for (Integer i = 0; i < mintDataFieldCount; ++i)
            dataField =
                dataField || name.compare(QString::fromStdString(clsD->ExDataChartFields[i]), Qt::CaseInsensitive) == 0;
        if (!dataField) return false;
    }
    if (!marks_.mark(intCol, mintMaxMarks)) return false;
    // The star is known once the mark is made, so mark has to come before starOf.
    placeStar(marks_.starOf(intCol), intCol, true);
    return true;
}

bool frmTapline::MarkRow(Long lngRow) {
    if (lngRow < 0 || lngRow >= previewModel_->gridRows()) return false;
    const Long line = previewModel_->gridCols() + lngRow;
    if (positions_.currentStep() == kStepSampleSize) {
        const QString name = QString::fromStdString(FieldNameAt(lngRow));
        bool dataField = false;
        for (Integer i = 0; i < mintDataFieldCount; ++i)
            dataField =
                dataField || name.compare(QString::fromStdString(clsD->ExDataChartFields[i]), Qt::CaseInsensitive) == 0;
        if (!dataField) return false;
    }
    if (!marks_.mark(line, mintMaxMarks)) return false;
    placeStar(marks_.starOf(line), lngRow, false);
    return true;
}

// The current line decides for the whole selection: if it is marked, the marks in the span are
// removed, otherwise the span is marked. A mixed selection thus ends up going one way instead of
// having each line flipped.
void frmTapline::ToggleMarksOfSelection() {
    if (mintGridSelectionMode != kModeColumns && mintGridSelectionMode != kModeRows) return;
    const bool columns = mintGridSelectionMode == kModeColumns;
    const QModelIndex current = fgrdData_->currentIndex();
    if (!current.isValid()) return;
    // Starts from the current cell and widens to the outermost selected lines, so lines lying
    // between two separate ranges are included. Columns 1 to 2 and 5 give the span 1 to 5.
    int first = columns ? current.column() : current.row(), last = first;
    for (const QItemSelectionRange& range : fgrdData_->selectionModel()->selection()) {
        first = std::min(first, columns ? range.left() : range.top());
        last = std::max(last, columns ? range.right() : range.bottom());
    }
    const Long offset = columns ? 0 : previewModel_->gridCols();
    const Long decider = offset + (columns ? current.column() : current.row()) + 1;
    const bool unmarking = marks_.isMarked(decider);
    const bool sampleSizeStep = positions_.currentStep() == kStepSampleSize;
    for (int i = first + 1; i <= last + 1; ++i) {
        if (!unmarking) {
            const bool marked = columns ? MarkColumn(static_cast<Integer>(i)) : MarkRow(i);
            // A refused line is passed over without colour, so the mark colour is not given to a
            // line that has no star.
            if (!marked) continue;
            if (columns)
                ColourGridColumn(static_cast<Integer>(i), mintMarkColour, true);
            else
                ColourGridRow(static_cast<Integer>(i), mintMarkColour, true);
        } else if (marks_.isMarked(offset + i)) {
            // The star has to be hidden before unmark, since starOf can name it only while the
            // line is still marked.
            lblStar_[static_cast<std::size_t>(marks_.starOf(offset + i))]->hide();
            marks_.unmark(offset + i);
            // In this step just the star goes; the line keeps the colour it has.
            if (sampleSizeStep) continue;
            if (columns)
                ColourGridColumn(static_cast<Integer>(i), 0, true);
            else
                ColourGridRow(static_cast<Integer>(i), 0, true);
        }
    }
    // Runs once after the loop, so the criteria are filled from the finished set of marks.
    if (positions_.currentStep() == kStepFilter) FillFilterCriteria(false);
}

// Gives the lowest marked line as a plain column or row index, without the mark offset, or -1 when
// there is none or the mode is neither rows nor columns. With blnRemove it takes away that one
// mark, so clearing several means calling until -1 comes back. The line's colour is not changed.
Long frmTapline::FindMarkedField(bool blnRemove) {
    if (mintGridSelectionMode != kModeColumns && mintGridSelectionMode != kModeRows) return -1;
    const bool columns = mintGridSelectionMode == kModeColumns;
    const Long offset = columns ? 0 : previewModel_->gridCols();
    const Long count = columns ? previewModel_->gridCols() : previewModel_->gridRows();
    for (Long i = 0; i < count; ++i) {
        if (!marks_.isMarked(offset + i)) continue;
        if (blnRemove) {
            lblStar_[static_cast<std::size_t>(marks_.starOf(offset + i))]->hide();
            marks_.unmark(offset + i);
        }
        return i;
    }
    return -1;
}

// Counts the marks of columns and rows together, whatever the selection mode is now.
Integer frmTapline::CountMarks() const { return static_cast<Integer>(marks_.count()); }

// Clears marks and stars together, but leaves the colours of the grid's lines as they are.
void frmTapline::ClearAllMarks() {
    marks_.clear();
    for (QLabel* star : lblStar_) star->hide();
}

// Stars stand at fixed places on the form and do not follow the grid by themselves, so they need
// placing again once it has scrolled or changed size. Unused stars are skipped, not hidden:
// whoever removes a mark hides its star.
void frmTapline::RepositionMarks() {
    const Long cols = previewModel_->gridCols();
    for (int star = 0; star < marks_.stars(); ++star) {
        const Long line = marks_.lineOf(star);
        if (line < 0) continue;
        if (line < cols)
            placeStar(star, line, true);
        else
            placeStar(star, line - cols, false);
    }
}

void frmTapline::MarkFieldByName(const std::string& strName) {
    if (mintGridSelectionMode == kModeColumns) {
        MarkColumn(FindColumnByHeading(strName));
    } else if (mintGridSelectionMode == kModeRows) {
        // A spreadsheet's rows are found by their label; for other sources a row is found by its
        // value in the index field.
        MarkRow(mblnSpreadsheetSource ? FindRowByRowLabel(strName) : FindRowByIndexValue(strName));
    }
}

// Makes the named field current and selects its whole line, marking it first if asked. An empty
// name leaves the present selection alone.
void frmTapline::SelectFieldInGrid(const std::string& strName, bool blnMark) {
    if (strName.empty()) return;
    const auto select = [this](int row, int col, QItemSelectionModel::SelectionFlags how) {
        // Row 0 and column 0 of the grid are headings and labels without a cell in the view, so
        // they are turned away, as is everything in an empty preview. Grid cell (1, 1) is model
        // index (0, 0).
        if (row < 1 || col < 1 || row >= previewModel_->gridRows() || col >= previewModel_->gridCols()) return;
        fgrdData_->selectionModel()->setCurrentIndex(previewModel_->index(row - 1, col - 1),
                                                     how | QItemSelectionModel::ClearAndSelect);
    };
    // Falls back to the first cell, so a name that is not found does not leave the previous field
    // selected.
    select(1, 1, QItemSelectionModel::NoUpdate);
    if (mintGridSelectionMode == kModeColumns) {
        const Integer k = FindColumnByHeading(strName);
        if (blnMark) MarkColumn(k);
        if (k >= 1) select(1, k, QItemSelectionModel::Columns);
    } else if (mintGridSelectionMode == kModeRows) {
        const Integer k = mblnSpreadsheetSource ? FindRowByRowLabel(strName) : FindRowByIndexValue(strName);
        if (blnMark) MarkRow(k);
        if (k >= 1) select(k, 1, QItemSelectionModel::Rows);
    }
}

// Reads the name from where the mode keeps it: the heading row for columns, the label column for
// spreadsheet rows, otherwise the row's cell in the index field. If that field is not among the
// headings, column 0 is read instead. The free mode gives an empty name.
std::string frmTapline::FieldNameAt(Long lngIndex) const {
    if (mintGridSelectionMode == kModeColumns) return previewModel_->text(0, static_cast<int>(lngIndex)).toStdString();
    if (mintGridSelectionMode != kModeRows) return "";
    if (mblnSpreadsheetSource) return previewModel_->text(static_cast<int>(lngIndex), 0).toStdString();
    const Integer col = FindColumnByHeading(clsD->ExDataIndexField);
    return previewModel_->text(static_cast<int>(lngIndex), col < 0 ? 0 : col).toStdString();
}

// The reverse of FieldNameAt. Without a row or column mode it returns 0, unlike FindMarkedField
// with its -1.
Long frmTapline::GridIndexOfField(const std::string& strName) const {
    if (mintGridSelectionMode == kModeColumns) return FindColumnByHeading(strName);
    if (mintGridSelectionMode != kModeRows) return 0;
    return mblnSpreadsheetSource ? FindRowByRowLabel(strName) : FindRowByIndexValue(strName);
}

// Entering a step marks again what the link already holds for it.
void frmTapline::markSavedChoices(Long step) {
    // Marks from the last entry to the first, so three fields are taken as 2, 1, 0, and passes
    // over empty entries. All the lists are read up to the number of data fields. Entry 0 is read
    // even when that number is 0, so a list must hold at least one entry.
    const auto markList = [this](const BoundedArray<std::string>& list, bool selectFirst) {
        for (Integer i = static_cast<Integer>(mintDataFieldCount - 1); i >= 0; --i)
            if (!list[i].empty()) MarkFieldByName(list[i]);
        // Passes false because the loop has already marked the field; here it is just selected.
        if (selectFirst || !list[0].empty()) SelectFieldInGrid(list[0], false);
    };
    switch (step) {
        case kStepIndex: SelectFieldInGrid(clsD->ExDataIndexField, true); break;
        case kStepHeadings: SelectFieldInGrid(clsD->ExDataFieldNamesIndexInSheet, true); break;
        case kStepDataFields: markList(clsD->ExDataChartFields, true); break;
        // MarkColumn and MarkRow check the current step, so the wizard must already stand on this
        // one for the data field test to apply.
        case kStepSampleSize: SelectFieldInGrid(mstrSampleSizeField, true); break;
        case kStepLabels: SelectFieldInGrid(clsD->ExDataLabelField, true); break;
        case kStepFirstIndex: SelectFieldInGrid(clsD->ExDataStartIndex, true); break;
        case kStepLastIndex: SelectFieldInGrid(clsD->ExDataEndIndex, true); break;
        case kStepQuestionMarks: markList(clsD->ExDataQuestionFields, false); break;
        case kStepComments: markList(clsD->ExDataCommentsFields, false); break;
        case kStepLogNumbers: markList(clsD->ExDataLogFields, false); break;
        case kStepSymbols: SelectFieldInGrid(clsD->ExDataSymbolField, true); break;
        default: break;
    }
}

}  // namespace vg::tapline
