// The windows of other parts of the program that the chart window opens: the partition dialog,
// the hyperlink dialog, and the colour picker and font dialog of the context menu's commands.
// Tests may install their own; without one the chart window shows frmpartition, frmHyperLink,
// its quick colour picker and the desktop's font dialog.
#pragma once

#include <QPoint>
#include <functional>
#include <optional>

#include "platform/shell/open_document.h"
#include "varigram/chartwindow/logic/appearance_commands.h"
#include "varigram/chartwindow/logic/hyperlink.h"

class QWidget;

namespace vg {

struct ChartWindowServices {
    // frmpartition, shown modally: a confirmed change sets the chart's partitions, its changed
    // flag and blnNeedsRedraw. None: ShowPartitionsDialog.
    std::function<void(QWidget* parent)> partitionDialog;
    // frmHyperLink, shown modally on the hyperlink; edit.cancelled tells how it closed. None:
    // ShowHyperlinkDialog.
    std::function<void(QWidget* parent, HyperlinkEdit& edit)> hyperlinkDialog;
    // Where the Help documents and the hyperlink are opened; none: the desktop's opener.
    DocumentOpener openDocument;
    // The seconds of a clock that only goes forward, which a drag on the chart measures its
    // age by; none: the system's monotonic clock.
    std::function<double()> clockSeconds;
    // The colour command's quick picker at a screen position from the current colour: the
    // classic colour number chosen, none on cancel. None: PickQuickColour.
    std::function<std::optional<Integer>(QWidget* parent, QPoint at, Long current)> colourPicker;
    // The font command's font dialog on the element's font within the sizes allowed: the font
    // chosen, none on cancel. None: the desktop's font dialog.
    std::function<std::optional<ElementFont>(QWidget* parent, const ElementFont& font, FontSizeRange sizes)> fontDialog;
};

ChartWindowServices& chartWindowServices();
void resetChartWindowServices();

// The hyperlink dialog frmHyperLink on the edit, modal; cancelled at once in an unattended run.
void ShowHyperlinkDialog(QWidget* parent, HyperlinkEdit& edit);

}  // namespace vg
