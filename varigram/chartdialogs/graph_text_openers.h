// The openers of the graph text and partitions dialogs: the main window's Graph Text command, and
// the partitions dialog as the chart window's and the graph text dialog's Partitions buttons show
// it (each of them does what its window does around it).
#pragma once

class QWidget;

namespace vg {

// Graph Text: the dialog shown modally while the program is busy; its OK has recorded the step
// and brought the windows up to date, so the command does nothing more afterwards.
void OpenGraphTextDialog(QWidget* parent);

// frmpartition, modal: a confirmed change sets the chart's partitions and blnNeedsRedraw; Cancel
// leaves both as they were. An unattended run cancels it at once.
void ShowPartitionsDialog(QWidget* parent);

}  // namespace vg
