// The data-entry grid in the main window's grid panel. The grid and its edit box are a widget of
// their own; the window places the grid in its panel and the edit box in the ribbon, and reaches
// the grid only through these calls.
#pragma once

#include <optional>

#include "runtime/basic_types.h"

class QWidget;

namespace vg {

class DataEntryPanel;

// Makes the grid inside gridPanel, with its edit box in ribbon, and returns the widget that takes
// the grid's place; panel is the data entry.
QWidget* MakeDataGrid(QWidget* gridPanel, QWidget* ribbon, DataEntryPanel*& panel);

// The edit box's place in the ribbon, in pixels.
void PlaceEditBox(DataEntryPanel* panel, int leftPx, int topPx);
// The grid rebuilt for the working chart (its position kept when asked and the size is the same).
void SetUpDataGrid(DataEntryPanel* panel, bool keepGridPosition);
// The shown cells brought up to date with the chart's data.
void RefreshDataGrid(DataEntryPanel* panel);
// The grid's rows and columns, the heading row and label column included.
Long DataGridRows(DataEntryPanel* panel);
Long DataGridCols(DataEntryPanel* panel);
// The most the grid's label column may take, in pixels; longer labels are shown cut.
void LimitDataGridLabelColumn(DataEntryPanel* panel, int pixels);
// The width of the grid's label column, in pixels.
int DataGridLabelColumnWidth(DataEntryPanel* panel);
// The grid's column widths summed, in pixels.
int DataGridColumnsWidth(DataEntryPanel* panel);
// Moves the current cell; the rest of the selection follows it.
void SelectDataGridCell(DataEntryPanel* panel, std::optional<Long> row, std::optional<Long> col);
// The edit box takes typing, or not (a Pareto chart).
void EnableDataEntry(DataEntryPanel* panel, bool enabled);

}  // namespace vg
