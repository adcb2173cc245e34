// What a second start of the program hands over to this window: the window serves the server
// that start-up claimed from the end of its load to its unload; a handed chart file opens as
// File > Open opens one (or the chart is switched to when it is open already), the chart window
// is asked for maximised with "/m", and the window comes to the front once the queue is empty.
#include <QApplication>
#include <QWidget>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "shared/settings/window_placement.h"
#include "varigram/handover/handover_server.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/model/busy_state.h"

namespace vg {

namespace {

// The chart window, while it is open.
QWidget* openChartWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("frmgraph") && window->isVisible()) return window;
    return nullptr;
}

}  // namespace

// The window as the hand-over server sees it.
class MainWindowHandOver : public HandOverMainWindow {
public:
    explicit MainWindowHandOver(FrmInput& window) : window_(window) {}

    bool ChartWindowOpen() override { return openChartWindow() != nullptr; }
    void CloseChartWindowForOpen() override {
        // The chart window's return to this window then leaves the view alone: the open sets it up.
        window_.cmdmaxTag_ = QStringLiteral("ddeopen");
        if (QWidget* chartWindow = openChartWindow()) chartWindow->close();
    }
    void OpenChartFile(const std::string& fileName) override { window_.ReadHandedChartFile(fileName); }
    void EnableChartTabs() override { window_.tabStrip_->setEnabled(true); }
    void RecordUserAction() override { StampLastActivity(); }
    void DoNow(const std::string& word) override { window_.DoNow(word); }
    void ActivateMainWindow() override {
        ActivateProgramWindow(&window_, [this] {
            window_.RestorePlacement(kWindowMaximised);
            // A placement saved while minimised leaves the window as it is: it still comes back.
            if (window_.isMinimized()) window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
        });
    }

private:
    FrmInput& window_;
};

void FrmInput::SetHandOverServer(HandOverServer* server) { handOverServer_ = server; }

void FrmInput::ReadHandedChartFile(const std::string& fileName) { program_.openChartFile(fileName); }

void FrmInput::ServeHandOver() {
    if (handOverServer_.isNull() || !handOverServer_->claimed() || handOver_) return;
    handOver_ = std::make_shared<MainWindowHandOver>(*this);
    // An open or a switch leaves the undo history booked to the chart now current
    // (undoHistory().intUndoChartSlot), which the chart tabs' own switch goes by.
    handOverServer_->Serve(*handOver_);
}

void FrmInput::StopServingHandOver() {
    if (!handOver_) return;
    if (!handOverServer_.isNull()) {
        handOverServer_->Stop();
        disconnect(handOverServer_, nullptr, this, nullptr);
        // The session can end while a handed file opens; that open still uses this side.
        handOverServer_->KeepUntilOpenEnds(std::move(handOver_));
    }
    handOver_.reset();
}

}  // namespace vg
