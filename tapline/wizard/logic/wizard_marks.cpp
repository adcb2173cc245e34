// Marking fields in the preview: a marked line carries a star beside it, each step allows so many
// marks, and the steps find, count and clear them and translate between names and lines.
#include <algorithm>

#include "runtime/strings.h"
#include "tapline/wizard/logic/tapline_wizard.h"

namespace vg::tapline {

// The two flags work as an exclusive or. For a database fields are columns, so true selects
// columns and false rows. For a sheet whose rows are fields both turn round: true selects rows,
// and false selects the columns that cross them.
void TaplineWizard::SetSelectionByFields(bool blnFields) {
    const bool fieldsAreRows = mblnSpreadsheetSource && clsD.ExDataRowsAreFields != 0;
    grid.selectionMode = blnFields != fieldsAreRows ? kSelectColumns : kSelectRows;
}

// On the sample-size step only a chosen data field may be marked.
bool TaplineWizard::markable(Long index) const {
    if (positions_.currentStep() != kStepSampleSize) return true;
    // The name is read through FieldNameAt, which follows the grid's selection mode, so the mode
    // must suit the step before a mark is tried. Names are compared without regard to case, and
    // only the first mintDataFieldCount entries count.
    const std::string name = LCase(FieldNameAt(index));
    for (Integer i = 0; i < mintDataFieldCount; ++i)
        if (name == LCase(clsD.ExDataChartFields[i])) return true;
    return false;
}

bool TaplineWizard::MarkColumn(Integer intCol) {
    // A failed lookup's -1 ends here, so callers may pass the result of FindColumnByHeading
    // unchecked.
    if (intCol < 0 || intCol >= grid.cols() || !markable(intCol)) return false;
    if (!grid.marks.mark(grid.markLineOfColumn(intCol), mintMaxMarks)) return false;
    // The criteria depend on the marked field, so they are refilled only once the mark has been
    // made; a refused mark leaves them as they were.
    if (positions_.currentStep() == kStepFilter) FillFilterCriteria(false);
    return true;
}

bool TaplineWizard::MarkRow(Long lngRow) {
    // The range is tested on the Long before it is narrowed to int for the grid.
    if (lngRow < 0 || lngRow >= grid.rows() || !markable(lngRow)) return false;
    if (!grid.marks.mark(grid.markLineOfRow(static_cast<int>(lngRow)), mintMaxMarks)) return false;
    if (positions_.currentStep() == kStepFilter) FillFilterCriteria(false);
    return true;
}

void TaplineWizard::ToggleMarksOfSelection() {
    if (grid.selectionMode != kSelectColumns && grid.selectionMode != kSelectRows) return;
    const bool columns = grid.selectionMode == kSelectColumns;
    const int current = columns ? grid.col : grid.row;
    const int other = columns ? grid.colSel : grid.rowSel;
    const int count = columns ? grid.cols() : grid.rows();
    if (current < 1 || current >= count) return;
    const int first = std::max(1, std::min(current, other)), last = std::min(count - 1, std::max(current, other));
    const auto lineOf = [&](int i) { return columns ? grid.markLineOfColumn(i) : grid.markLineOfRow(i); };
    // The current line decides for the whole range, and it is read before the loop changes any
    // mark. If it is marked, every marked line in the range loses its mark; if not, the loop tries
    // to mark them all.
    const bool unmarking = grid.marks.isMarked(lineOf(current));
    const bool sampleSizeStep = positions_.currentStep() == kStepSampleSize;
    for (int i = first; i <= last; ++i) {
        if (!unmarking) {
            const bool marked = columns ? MarkColumn(static_cast<Integer>(i)) : MarkRow(i);
            // A line that may not be marked, or for which no mark is made, stays uncoloured, and
            // the loop goes on to the next.
            if (!marked) continue;
            if (columns)
                ColourGridColumn(static_cast<Integer>(i), mintMarkColour, true);
            else
                ColourGridRow(static_cast<Integer>(i), mintMarkColour, true);
        } else if (grid.marks.isMarked(lineOf(i))) {
            grid.marks.unmark(lineOf(i));
            // On the sample-size step a line that loses its mark keeps the colour it has;
            // elsewhere it goes back to colour 0.
            if (sampleSizeStep) continue;
            if (columns)
                ColourGridColumn(static_cast<Integer>(i), 0, true);
            else
                ColourGridRow(static_cast<Integer>(i), 0, true);
        }
    }
    // A mark made refills the filter's criteria itself; one taken away refills them here.
    if (unmarking && positions_.currentStep() == kStepFilter) FillFilterCriteria(false);
}

// Gives the first marked line in the present direction, or -1 when there is none or the selection
// is free. With blnRemove the mark is taken off as it is found, so repeated calls hand out the
// marks in ascending order until -1. Colours and filter criteria are not touched.
Long TaplineWizard::FindMarkedField(bool blnRemove) {
    if (grid.selectionMode != kSelectColumns && grid.selectionMode != kSelectRows) return -1;
    const bool columns = grid.selectionMode == kSelectColumns;
    const int count = columns ? grid.cols() : grid.rows();
    for (int i = 0; i < count; ++i) {
        const Long line = columns ? grid.markLineOfColumn(i) : grid.markLineOfRow(i);
        if (!grid.marks.isMarked(line)) continue;
        if (blnRemove) grid.marks.unmark(line);
        return i;
    }
    return -1;
}

Integer TaplineWizard::CountMarks() const { return static_cast<Integer>(grid.marks.count()); }

void TaplineWizard::ClearAllMarks() { grid.marks.clear(); }

void TaplineWizard::MarkFieldByName(const std::string& strName) {
    if (grid.selectionMode == kSelectColumns) {
        MarkColumn(FindColumnByHeading(strName));
    } else if (grid.selectionMode == kSelectRows) {
        // A sheet's rows are known by their labels in column 0, a database's records by the value
        // in the index field. In free selection neither branch runs and nothing is marked.
        MarkRow(mblnSpreadsheetSource ? FindRowByRowLabel(strName) : FindRowByIndexValue(strName));
    }
}

void TaplineWizard::SelectFieldInGrid(const std::string& strName, bool blnMark) {
    if (strName.empty()) return;
    // The selection goes to the first cell beforehand, so a name that is not found leaves it there
    // and not on the field of an earlier step. An empty name has already returned and leaves the
    // selection alone.
    grid.select(1, 1, 1, 1);
    if (grid.selectionMode == kSelectColumns) {
        const Integer k = FindColumnByHeading(strName);
        if (blnMark) MarkColumn(k);
        if (k >= 1) grid.select(1, k, grid.rows() - 1, k);
    } else if (grid.selectionMode == kSelectRows) {
        const Integer k = mblnSpreadsheetSource ? FindRowByRowLabel(strName) : FindRowByIndexValue(strName);
        if (blnMark) MarkRow(k);
        if (k >= 1) grid.select(k, 1, k, grid.cols() - 1);
    }
}

std::string TaplineWizard::FieldNameAt(Long lngIndex) const {
    const int index = static_cast<int>(lngIndex);
    if (grid.selectionMode == kSelectColumns) return grid.text(0, index);
    if (grid.selectionMode != kSelectRows) return "";
    if (mblnSpreadsheetSource) return grid.text(index, 0);
    // A database record is named by its value in the index field, the same value
    // FindRowByIndexValue looks for. Without such a column the row label in column 0 serves.
    const Integer col = FindColumnByHeading(clsD.ExDataIndexField);
    return grid.text(index, col < 0 ? 0 : col);
}

// The way back from FieldNameAt: -1 means the name was not found, while 0 is the answer when
// neither rows nor columns are being selected.
Long TaplineWizard::GridIndexOfField(const std::string& strName) const {
    if (grid.selectionMode == kSelectColumns) return FindColumnByHeading(strName);
    if (grid.selectionMode != kSelectRows) return 0;
    return mblnSpreadsheetSource ? FindRowByRowLabel(strName) : FindRowByIndexValue(strName);
}

// Entering a step marks again what the link already holds for it.
void TaplineWizard::markSavedChoices(Long step) {
    // The list is marked from its end so that its first field is marked last; that field is then
    // selected without being marked a second time. Empty entries are skipped.
    const auto markList = [this](const BoundedArray<std::string>& list, bool selectFirst) {
        for (Integer i = static_cast<Integer>(mintDataFieldCount - 1); i >= 0; --i)
            if (!list[i].empty()) MarkFieldByName(list[i]);
        if (selectFirst || !list[0].empty()) SelectFieldInGrid(list[0], false);
    };
    // Each name is looked up by the grid's selection mode. Loading the preview sets that mode to
    // free, in which nothing is found or marked, so the mode for the step must be set after a load
    // and before this.
    switch (step) {
        case kStepIndex: SelectFieldInGrid(clsD.ExDataIndexField, true); break;
        case kStepHeadings: SelectFieldInGrid(clsD.ExDataFieldNamesIndexInSheet, true); break;
        case kStepDataFields: markList(clsD.ExDataChartFields, true); break;
        case kStepSampleSize: SelectFieldInGrid(mstrSampleSizeField, true); break;
        case kStepLabels: SelectFieldInGrid(clsD.ExDataLabelField, true); break;
        case kStepFirstIndex: SelectFieldInGrid(clsD.ExDataStartIndex, true); break;
        case kStepLastIndex: SelectFieldInGrid(clsD.ExDataEndIndex, true); break;
        case kStepQuestionMarks: markList(clsD.ExDataQuestionFields, false); break;
        case kStepComments: markList(clsD.ExDataCommentsFields, false); break;
        case kStepLogNumbers: markList(clsD.ExDataLogFields, false); break;
        case kStepSymbols: SelectFieldInGrid(clsD.ExDataSymbolField, true); break;
        default: break;
    }
}

}  // namespace vg::tapline
