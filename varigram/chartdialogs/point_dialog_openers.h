// The openers of the labels and symbols dialogs: each shows its dialog modally over the parent,
// on the points that the main window's data grid has selected. An OK that changed the chart has
// recorded its step and brought the main window up to date itself.
#pragma once

#include "varigram/dataentry/clipboard_table.h"

class QWidget;

namespace vg {

// The Labels command of the main window: the program is busy while the dialog is open.
void OpenLabelsFromMainWindow(QWidget* parent, const GridSelection& dataGrid);
// The chart window's Labels command, which marks its picture while the dialog is open: true
// when the labels changed.
bool OpenLabelsFromChartWindow(QWidget* parent, const GridSelection& dataGrid);
// The Symbols command of the main window.
void OpenSymbolsDialog(QWidget* parent, const GridSelection& dataGrid);

}  // namespace vg
