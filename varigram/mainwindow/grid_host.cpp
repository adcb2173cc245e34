// The data-entry panel in the main window: the grid takes the grid panel's place for it, and the
// edit box with the minutes box moves into the ribbon's data-entry row.
#include "varigram/mainwindow/grid_host.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

#include "varigram/grid/data_entry_panel.h"
#include "varigram/grid/data_grid_model.h"

namespace vg {

// Qt hides a widget when its parent changes, so the edit box needs the show() after the move; the
// minutes box gets none here and stays hidden. Both boxes then belong to the ribbon, which deletes
// them with itself, while the panel belongs to gridPanel.
QWidget* MakeDataGrid(QWidget* gridPanel, QWidget* ribbon, DataEntryPanel*& panel) {
    panel = new DataEntryPanel(gridPanel);
    panel->editBox()->setParent(ribbon);
    panel->minutesBox()->setParent(ribbon);
    panel->editBox()->show();
    return panel;
}

void PlaceEditBox(DataEntryPanel* panel, int leftPx, int topPx) {
    if (panel == nullptr) return;
    // With leftPx 40 the edit box spans 40 to 240 and the minutes box starts at 250, a gap of 10
    // pixels.
    panel->editBox()->setGeometry(leftPx, topPx, 200, panel->editBox()->sizeHint().height());
    panel->minutesBox()->move(leftPx + 210, topPx);
}

void SetUpDataGrid(DataEntryPanel* panel, bool keepGridPosition) {
    if (panel != nullptr) panel->setup(keepGridPosition);
}

void RefreshDataGrid(DataEntryPanel* panel) {
    if (panel != nullptr) panel->refreshCells();
}

Long DataGridRows(DataEntryPanel* panel) { return panel == nullptr ? 0 : panel->model()->map().rows; }
Long DataGridCols(DataEntryPanel* panel) { return panel == nullptr ? 0 : panel->model()->map().cols; }

void LimitDataGridLabelColumn(DataEntryPanel* panel, int pixels) {
    if (panel != nullptr) panel->limitLabelColumn(pixels);
}

int DataGridLabelColumnWidth(DataEntryPanel* panel) {
    return panel == nullptr ? 0 : panel->grid()->verticalHeader()->width();
}

int DataGridColumnsWidth(DataEntryPanel* panel) {
    if (panel == nullptr) return 0;
    const QTableView* grid = panel->grid();
    // The sum starts from the label column, which the view keeps as its vertical header and
    // columnCount() leaves out: labels of 60 and three columns of 50 give 210.
    int width = grid->verticalHeader()->width();
    for (int c = 0; c < panel->model()->columnCount(); ++c) width += grid->columnWidth(c);
    return width;
}

void SelectDataGridCell(DataEntryPanel* panel, std::optional<Long> row, std::optional<Long> col) {
    if (panel == nullptr) return;
    GridSelection selection = panel->selection();
    // A given row or column collapses that direction to one line; an omitted one keeps its range.
    // With rows 2 to 5 selected, passing only column 3 leaves rows 2 to 5 of column 3.
    if (row) selection.row = selection.rowSel = *row;
    if (col) selection.col = selection.colSel = *col;
    panel->selectCells(selection);
}

void EnableDataEntry(DataEntryPanel* panel, bool enabled) {
    if (panel != nullptr) panel->editBox()->setEnabled(enabled);
}

}  // namespace vg
