// Deferred commands: words posted to the window run one by one at the next tick of timDoNow,
// after the code that posted them has returned.
#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QTimer>

#include "runtime/errors.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/frminput_splits.h"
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
            // Opening a chart asks for its chart window, never for the add-on that draws its
            // picture.
            openChartWindow();
            break;
        case DeferredWord::chartWindowClosed:
            QApplication::processEvents();
            OnReShowEventFromfrmgraph();
            break;
        case DeferredWord::exit: Exit(); break;
        case DeferredWord::unknown: ShowMessageBox(UnknownDeferredWordMessage(*word), kBoxOk); break;
    }
}

// The manual-limits dialog for the first segment, asked for by the Manual Limits button.
void FrmInput::manualLimitsDialog() { splitButtons_->manualLimitsDialog(); }

}  // namespace vg
