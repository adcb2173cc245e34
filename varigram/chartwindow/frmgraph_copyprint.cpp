// Copy and print: the picture as shown or drawn again at a chosen size to the clipboard, and
// the print job for what the window shows, through the print options and the print-job runner.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

#include "platform/graphics/image_target.h"
#include "runtime/errors.h"
#include "varigram/chartwindow/chart_picture.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/chartwindow/logic/copy_print.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/partitions.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_state.h"
#include "varigram/panels/histogram/draw_histogram.h"
#include "varigram/ports/window_ports.h"
#include "varigram/printing/frmcanprint.h"
#include "varigram/printing/frmgrpsiz.h"
#include "varigram/printing/frmprintopt.h"

namespace vg {

namespace {

// Called on each way out of the copy and print commands, including refused and failed ones.
void endOfCopyCommand() {
    SetBusyPartly();
    coreState().datLastActivity = LocalNow();
}

// Repaints and other waiting events run, but clicks and keys are held back, so they cannot start
// another command in the middle of a copy.
void letCopyMessagesRun() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// Puts a picture on the desktop's clipboard in place of what it held.
void putOnClipboard(const QImage& picture) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(picture);
}

// Marks a flag for the length of a scope, so that a failed copy leaves it free for the next.
class Marked {
public:
    // The destructor clears the flag instead of restoring an earlier value, so a scope may mark
    // only a flag that is clear. mnuusesizedClick tests copyInProgress_ first for this reason.
    // Copying is deleted because a second object would clear the flag too early.
    explicit Marked(bool& flag) : flag_(flag) { flag_ = true; }
    ~Marked() { flag_ = false; }
    Marked(const Marked&) = delete;
    Marked& operator=(const Marked&) = delete;

private:
    bool& flag_;
};

}  // namespace

// The caption shows the current percentages, so it is made afresh when the menu opens.
void FrmGraph::mnutopcopyOpened() {
    const ProgramOptions& options = appState().options;
    mnuusesized_->setText(
        QString::fromStdString(SizedCopyCaption(options.GraphCopyPercentX, options.GraphCopyPercentY)));
}

void FrmGraph::mnucopyClick() {
    putOnClipboard(picture());
    endOfCopyCommand();
}

void FrmGraph::mnucpsizedClick() {
    // blnNeedsRedraw doubles as the dialog's answer: it is zeroed first, and a nonzero value
    // afterwards means confirmed. It is put back to kTrue before the test, so that cancelling
    // restores it as well.
    coreState().blnNeedsRedraw = 0;
    ShowCopySizeDialog(this);
    const Integer confirmed = coreState().blnNeedsRedraw;
    coreState().blnNeedsRedraw = kTrue;
    endOfCopyCommand();
    if (confirmed == 0) return;
    letCopyMessagesRun();
    mnuusesizedClick();
}

void FrmGraph::mnuusesizedClick() {
    // The copy lets events run while it works, so this command can be reached again before it is
    // done; the second call does nothing.
    if (copyInProgress_) {
        endOfCopyCommand();
        return;
    }
    {
        // The mark goes on every way out, a failed drawing included.
        Marked copying(copyInProgress_);
        letCopyMessagesRun();
        const ProgramOptions& options = appState().options;
        const SizedCopy copy = SizedCopyOf(picbiggraph_->width(), picbiggraph_->height(), options.GraphCopyPercentX,
                                           options.GraphCopyPercentY, options.GraphCopyAdjustFontSize);
        // The partition chosen, from the first button; past the chart's last it is the last.
        const Integer partition = std::max<Integer>(selectedPartition(), 0);
        windows().progress.SetHourglass(true);
        QImage drawn;
        try {
            const PartitionRange range = GetPartitionStartEnd(partition, -1, -1);
            ImageTarget target(copy.width, copy.height);
            target.SetScaleMode(kScalePixels);
            if (histogramMode_.blnHistogramShown) {
                HistogramRequest request = HistogramRequestFor(histogramMode_, false);
                request.sngFactor = copy.fontFactor;
                DrawHistogram(target, request);
            } else {
                DrawChartRequest request;
                request.partitionNumber = Integer(partition + 1);
                request.fontScaleOverride = copy.fontFactor;
                request.bothChartParts = mblnShowChartsTogether;
                request.drawGraphTexts = true;
                Integer first = range.startPoint, last = range.endPoint;
                DrawChart(target, first, last, request);
            }
            // Taken only after the drawing has finished. A failure returns from the catch block
            // before putOnClipboard, so the clipboard keeps what it held.
            drawn = target.image();
        } catch (const std::exception& e) {
            // The hourglass goes off before the message box, which waits for the user.
            windows().progress.SetHourglass(false);
            ShowMessageBox(std::string("The chart could not be drawn for the copy:\r\n") + e.what(), kBoxExclamation);
            endOfCopyCommand();
            return;
        }
        windows().progress.SetHourglass(false);
        letCopyMessagesRun();
        putOnClipboard(drawn);
    }
    endOfCopyCommand();
}

void FrmGraph::mnuPrintClick() {
    SetBusyAll();
    // The same use of the flag as in the sized copy: still 0 after the options dialog means that
    // printing was not confirmed, and the flag is set back to kTrue before leaving.
    coreState().blnNeedsRedraw = 0;
    WorkingChart& chart = workingChart();
    PrintSettings& job = printSettings();
    // The job is filled in from what the window shows before the options open on it.
    ChoosePrintJob(job,
                   {multiChartsShow().blnInUse, histogramMode_.blnHistogramShown, chart.GType, mblnShowChartsTogether});
    ResumeNext steps;
    steps.step([&] { ShowPrintOptions(this); });
    if (coreState().blnNeedsRedraw == 0) {
        endOfCopyCommand();
        coreState().blnNeedsRedraw = kTrue;
        return;
    }
    if (!multiChartsShow().blnInUse) dograph();
    // Remembered because the chart's GType may change during the job. It is put back, with the
    // printing and redraw flags, before the last dograph, so the window shows the same part as
    // before.
    const Integer part = chart.GType;
    {
        PictureBusy busy(*this);
        if (histogramMode_.blnHistogramShown) {
            // Written after the options dialog and just before the runner, so this text is the
            // selection the runner finds for a histogram.
            job.strPrintSelection =
                HistogramPrintOptionsText(histogramMode_.blnHistogramPlottedValues, histogramMode_.blnHistogramClasses,
                                          histogramMode_.blnHistogramNormalCurve);
        }
        steps.step([&] { ShowPrintJobRunner(this); });
        chart.GType = part;
        drawingState().blnPrinting = 0;
        coreState().blnNeedsRedraw = kTrue;
    }
    dograph();
    endOfCopyCommand();
}

}  // namespace vg
