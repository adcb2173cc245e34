// Deferred commands: words posted to the window run one by one at the next tick of timDoNow,
// after the code that posted them has returned; and the Maximize button with the chart window's
// return to the main window.
#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QTimer>

#include "runtime/errors.h"
#include "varigram/app/mainwindow/frminput.h"
#include "varigram/chartdialogs/chart_dialog_openers.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"

namespace vg {

void FrmInput::DoNow(const std::string& word) {
    deferred_.post(word);
    if (!timDoNow_->isActive()) timDoNow_->start();
}

void FrmInput::timDoNowTimer() {
    const std::optional<std::string> word = deferred_.take();
    // The words posted meanwhile run at the following ticks.
    if (!deferred_.empty()) timDoNow_->start();
    if (!word) return;
    switch (ClassifyDeferredWord(*word)) {
        case DeferredWord::manualLimits: manualLimitsDialog(); break;
        case DeferredWord::openChartWindowLater:
        case DeferredWord::openChartWindow:
            // The button is pressed once the window has finished loading.
            if (!WindowReady) {
                QTimer::singleShot(100, this, [this, w = *word] {
                    deferred_.post(w);
                    if (!timDoNow_->isActive()) timDoNow_->start();
                });
                return;
            }
            cmdmaxClick();
            break;
        case DeferredWord::chartWindowClosed:
            QApplication::processEvents();
            OnReShowEventFromfrmgraph();
            break;
        case DeferredWord::exit: Exit(); break;
        case DeferredWord::unknown: ShowMessageBox(UnknownDeferredWordMessage(*word), kBoxOk); break;
    }
}

// "gp3d": the manual-limits dialog for the first segment, asked for by the Manual Limits split
// button once its own click has returned. OK stores the limits; after Cancel the split buttons
// follow the chart's splits again (the button is released unless manual limits were in use) and
// the side graph is redrawn. The program is idle afterwards either way.
void FrmInput::manualLimitsDialog() {
    SetBusyAll();
    if (!OpenManualLimitsDialog(this)) GridSelectionChanged();
    SetNotBusy();
}

// The chart window comes with its own part: until then the button leaves the main window as it
// is (a default add-on picture is drawn by the add-on's part).
void FrmInput::cmdmaxClick() {
    StampLastActivity();
    coreState().blnNeedsRedraw = -1;
    cmdmaxTag_.clear();
    SetNotBusy();
}

void FrmInput::OnReShowEventFromfrmgraph() {
    QApplication::processEvents();
    show();
    if (cmdmaxTag_.compare(QLatin1String("ddeopen"), Qt::CaseInsensitive) == 0) return;
    SideGraphHold = false;
    SetBusyAll();
    if (cmdmaxTag_.compare(QLatin1String("setup"), Qt::CaseInsensitive) == 0) {
        Setup(true);
    } else {
        repaint();
        if (gridPlace_ != nullptr) gridPlace_->setFocus();
    }
    SetNotBusy();
    StampLastActivity();
}

}  // namespace vg
