// The windows of other parts of the program that the chart window opens: the partition dialog,
// the hyperlink dialog, the copy-size dialog, the print job (its options and its runner), and
// the colour picker and font dialog of the context menu's commands.
// Each part installs its own when it comes; until then the chart window says that the dialog
// is not there yet, and prints through the desktop's print dialog. The hyperlink and partition
// dialogs are there: without one installed the chart window shows frmHyperLink and
// frmpartition.
#pragma once

#include <QPoint>
#include <functional>
#include <optional>

#include "platform/shell/open_document.h"
#include "varigram/chartwindow/logic/appearance_commands.h"
#include "varigram/chartwindow/logic/copy_print.h"
#include "varigram/chartwindow/logic/hyperlink.h"

class QPrinter;
class QWidget;

namespace vg {

// What a print job prints besides its values: the points of the partition the window shows.
struct PrintJobContent {
    Integer firstPoint = 0;
    Integer lastPoint = -1;
    Integer partitionNumber = 0;  // 1-based, added to the title
};

// The print job: the print options window (frmprintopt) and the print runner (frmcanprint).
class ChartPrintJob {
public:
    virtual ~ChartPrintJob() = default;
    // Shows the print options for the job values; sets blnNeedsRedraw to -1 when the user
    // confirmed them and leaves it as it was on Cancel.
    virtual void ShowPrintOptions(QWidget* parent, PrintJobValues& values) = 0;
    // Prints the job of the values and ends the printer's document.
    virtual void Run(QWidget* parent, const PrintJobValues& values, const PrintJobContent& content) = 0;
};

struct ChartWindowServices {
    // frmpartition, shown modally: a confirmed change sets the chart's partitions, its changed
    // flag and blnNeedsRedraw. None: ShowPartitionsDialog.
    std::function<void(QWidget* parent)> partitionDialog;
    // frmHyperLink, shown modally on the hyperlink; edit.cancelled tells how it closed. None:
    // ShowHyperlinkDialog.
    std::function<void(QWidget* parent, HyperlinkEdit& edit)> hyperlinkDialog;
    // frmgrpsiz, shown modally: OK stores the copy percentages and sets blnNeedsRedraw to -1.
    std::function<void(QWidget* parent)> copySizeDialog;
    // The print job; none: the chart window's own (see DesktopChartPrintJob).
    ChartPrintJob* printJob = nullptr;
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

// The chart window's print job until the print-job runner comes: no options window (the job
// goes on with the values the Print command chose), and a runner that lets the user choose a
// printer or a PDF file in the desktop's print dialog and draws the chart or the histogram onto
// it through the printer drawing target.
class DesktopChartPrintJob : public ChartPrintJob {
public:
    void ShowPrintOptions(QWidget* parent, PrintJobValues& values) override;
    void Run(QWidget* parent, const PrintJobValues& values, const PrintJobContent& content) override;

    // The desktop's print dialog by default; true when a printer (or PDF file) was chosen.
    std::function<bool(QWidget* parent, QPrinter& printer)> choosePrinter;
};

// Draws the print job's chart onto the printer (the page is left open for the caller's end of
// document); false when the printer could not be started.
bool PrintChartJob(QPrinter& printer, const PrintJobValues& values, const PrintJobContent& content);

// Draws the histogram or frequency diagram of the job's options text (1 the plotted values, 2
// classes, 4 the normal curve; a text that is no number of the range says so and draws all
// three) over the printed page; false when the printer could not be started.
bool PrintHistogramJob(QPrinter& printer, const PrintJobValues& values);

}  // namespace vg
