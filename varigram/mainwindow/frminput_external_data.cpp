// The main window's external-data updates: Update Now and Update All from First, the timed
// update every 30 seconds, and the "UpdateDelay" panel of the status bar with its double-click.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>

#include "runtime/errors.h"
#include "shared/messages/msg_input_boxes.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/externaldata/update_external_data.h"
#include "varigram/files/external_data_help.h"
#include "varigram/files/file_commands.h"
#include "varigram/mainwindow/chart_window_link.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_state.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

bool& updatingOn() { return chartFileSettings().blnUpdateAllChartsOnStartup; }

TimedUpdateState& timedUpdateState() {
    static TimedUpdateState state;
    return state;
}

// Mouse presses on the status bar hold the timed update off until the button is released;
// a double-click on the update panel acts on it.
class StatusBarWatcher : public QObject {
public:
    StatusBarWatcher(FrmInput& window, QObject* parent) : QObject(parent), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress: SetBusyAll(); break;
            case QEvent::MouseButtonRelease:
                SetNotBusy();
                StampLastActivity();
                break;
            case QEvent::MouseButtonDblClick:
                if (watched->objectName() == QLatin1String("UpdateDelay")) window_.UpdateDelayPanelDoubleClicked();
                break;
            default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    FrmInput& window_;
};

}  // namespace

void FrmInput::connectExternalDataUpdates() {
    timAdd_->setInterval(30000);
    connect(timAdd_, &QTimer::timeout, this, [this] { timAddTimer(); });
    auto* watcher = new StatusBarWatcher(*this, this);
    statusBar_->installEventFilter(watcher);
    for (const auto& [key, panel] : panels_) panel->installEventFilter(watcher);
}

void FrmInput::SetDataUpdatingStatusBar() {
    const UpdateDelayPanel shown = UpdateDelayPanelFor(updatingOn(), UpdateDelayMinutes());
    QLabel* panel = panels_[QStringLiteral("UpdateDelay")];
    panel->setText(qs(shown.text));
    panel->setToolTip(qs(shown.toolTip));
    panel->setProperty("tag", qs(shown.tag));
}

void FrmInput::UpdateDelayPanelDoubleClicked() {
    const QString tag = panels_[QStringLiteral("UpdateDelay")]->property("tag").toString();
    if (tag == QLatin1String("delay"))
        ShowUpdateDelayInfoToModify();
    else if (tag == QLatin1String("update"))
        updatingOn() = true;
    ShowChartInfo(false);
}

void FrmInput::ShowUpdateDelayInfoToModify() {
    MessageWindowBox box;
    box.prompt = UpdateDelayInfoText() + "\r\n\r\n" +
                 "To modify or to turn-off the Update Delay please click on the button below.";
    box.title = "Update Delay Information";
    box.image = 2;
    box.captions = {"&Modify ...", "OK"};
    box.defaultButton = 2;
    box.closeAnswer = 2;
    if (windows().messages.ShowMessageWindow(box) == 2) return;
    const std::string answer = ShowInput(
        "Please enter the required Update Delay in minutes. To turn off the Update Delay enter a value of 0 (zero).",
        "Update Delay", std::to_string(UpdateDelayMinutes()), -1, -1);
    StoreUpdateDelayAnswer(answer);
}

void FrmInput::UpdateNow() {
    StampLastActivity();
    UpdateNowCommand();
    Setup(false);
    ShowChartInfo(false);
    SetNotBusy();
}

void FrmInput::UpdateAllFromFirst() {
    StampLastActivity();
    UpdateAllFromFirstCommand();
    Setup(false);
    ShowChartInfo(false);
    SetNotBusy();
}

void FrmInput::timAddTimer() {
    const CoreState& core = coreState();
    const TimerTick tick =
        DecideTimedUpdate(timedUpdateState(), state_.options.UpdateOften, workingChart().ExDataFileType != 0,
                          core.BusyState, core.datLastActivity, state_.options.UpdateMinutes, LocalNow());
    if (tick == TimerTick::stopTimer) timAdd_->stop();
    if (tick != TimerTick::update) return;

    // Where the user looks: the chart window's caption while it is open, else the status bar,
    // painted now, since the read holds the event loop.
    ChartWindowLink* chart = chartWindow_ != nullptr && chartWindow_->Loaded() ? chartWindow_ : nullptr;
    if (chart != nullptr) {
        chart->ShowUpdating(true);
    } else {
        SetStatusPanelText("Updating data ...");
        PaintStatusPanelNow();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool wasBusy = SetMainWindowBusy(true);
    const UpdateResult result = UpdateExternalData(false, false);
    SetMainWindowBusy(wasBusy);
    QApplication::restoreOverrideCursor();
    if (chart != nullptr && chartWindow_ == chart && chart->Loaded()) chart->ShowUpdating(false);
    ShowChartInfo(false);
    if (coreState().lngErrorCode != errnum::kNoCurrentRecord) Setup(true);
    // A failure is told, not taken for "nothing new".
    if (!result.failureText().empty()) SetStatusPanelText(result.failureText());
}

}  // namespace vg
