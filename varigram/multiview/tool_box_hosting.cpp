/*
 * Keeps at most one tool box window in step with a check box, a timer and the chart window.
 * Ticking or unticking the box runs ShowToolBox or HideToolBox, and the timer's tick can run
 * HideToolBox as well. Both end in setCheck, whose flag stops the check box from calling them
 * again. toolBox_ is a guarded pointer that turns null if the window is deleted elsewhere, so it
 * is tested before use.
 */
#include "varigram/multiview/tool_box_hosting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/flag_scope.h"
#include "shared/widgets/placed_widget.h"
#include "varigram/multiview/frm_tool_box_multiple_show.h"
#include "varigram/multiview/logic/multi_charts_show.h"
#include "varigram/multiview/logic/superimpose_charts.h"
#include "varigram/multiview/logic/tool_box_layout.h"

namespace vg {

ToolBoxHosting::ToolBoxHosting(QWidget& chartWindow, ToolBoxHost& host, QAbstractButton& check, QTimer& timer)
    : QObject(&chartWindow), chartWindow_(chartWindow), host_(host), check_(check), timer_(timer) {
    makeMultipleShowToolBox = [] { return new frmToolBoxMultipleShow(); };
    connect(&timer_, &QTimer::timeout, this, [this] { timToolBoxTick(); });
    connect(&check_, &QAbstractButton::toggled, this, [this](bool ticked) { checkChanged(ticked); });
}

// The tool box never outlives the chart window.
ToolBoxHosting::~ToolBoxHosting() {
    if (toolBox_) {
        // Detached from its host before deletion, and deleted at once: deleteLater would leave it
        // alive after this object.
        toolBox_->frmGr = nullptr;
        delete toolBox_.data();
    }
}

bool ToolBoxHosting::IsToolBoxUsedForDisplayType() {
    return MultiChartsShow().blnInUse() || SuperimposeCharts().blnInUse();
}

void ToolBoxHosting::ShowToolBox() {
    blnToolBoxCurrentlyVisible = true;
    // The several-charts tool box wins when both views are on (they switch each other off).
    ToolBoxWindow* made = nullptr;
    // With a tool box already held neither maker runs, and the call goes straight on to the timer
    // and the check box.
    if (!toolBox_ && MultiChartsShow().blnInUse() && makeMultipleShowToolBox) made = makeMultipleShowToolBox();
    if (!toolBox_ && made == nullptr && SuperimposeCharts().blnInUse() && makeSuperimposeToolBox)
        made = makeSuperimposeToolBox();
    if (made != nullptr) {
        toolBox_ = made;
        made->frmGr = &host_;
        made->FormLoad();
        // Placed once shown, when its frame is known.
        made->show();
        place(*made);
        made->raise();
    }
    if (ReadNumberSetting(PlacementApplication(), "Defaults", "ToolBoxTimerIgnored", 0) == 0) timer_.start();
    setCheck(true);
}

// When closing re-enters this method, the inner call skips close and releases the tool box, so the
// outer ReleaseToolBox finds none and returns.
void ToolBoxHosting::HideToolBox(bool fromToolBoxUnload) {
    timer_.stop();
    if (blnToolBoxCurrentlyVisible && !fromToolBoxUnload && toolBox_) {
        // Its close saves its place and calls back with fromToolBoxUnload.
        toolBox_->close();
    }
    ReleaseToolBox();
    blnToolBoxCurrentlyVisible = false;
    setCheck(false);
}

// The member is cleared first, so anything that hiding sets off already sees no tool box. Deletion
// is deferred because the call can come from within the tool box's own close.
void ToolBoxHosting::ReleaseToolBox() {
    if (!toolBox_) return;
    ToolBoxWindow* box = toolBox_.data();
    toolBox_.clear();
    box->frmGr = nullptr;
    box->hide();
    box->deleteLater();
}

// usable stays false when nothing numeric was saved or the step fails, and the box then goes
// beside the chart window. A saved place is restored first and tested afterwards: at 15 twips to
// the pixel the margin of 240 is 16 pixels, so on a screen 1024 wide a left edge of 1008 still
// counts and 1009 does not.
void ToolBoxHosting::place(ToolBoxWindow& box) {
    const std::string name = box.windowName();
    bool usable = false;
    ResumeNext steps;
    steps.step([&] {
        if (!IsNumeric(GetSetting(PlacementApplication(), "Window" + name, "WindowState", ""))) return;
        PlacedWidget placed(box, name);
        RestoreWindowPlacement(placed, kWindowNormal, "", true);
        const QScreen* screen =
            chartWindow_.screen() != nullptr ? chartWindow_.screen() : QApplication::primaryScreen();
        const QRect whole = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
        usable = SavedToolBoxPositionUsable(PixelsToTwips(box.x()), PixelsToTwips(box.y()),
                                            PixelsToTwips(whole.width()), PixelsToTwips(whole.height()));
    });
    if (usable) return;
    const QRect frame = chartWindow_.frameGeometry();
    int clientTop = chartWindow_.geometry().top();
    if (auto* main = qobject_cast<QMainWindow*>(&chartWindow_); main != nullptr && main->centralWidget() != nullptr)
        clientTop = main->centralWidget()->mapToGlobal(QPoint(0, 0)).y();
    const ToolBoxPosition at =
        ToolBoxBesideChartWindow(frame.left(), frame.width(), clientTop, box.frameGeometry().width());
    box.move(at.left, at.top);
}

// While the tool box is meant to be shown, another window taking over hides it: as soon as the
// user turns to another program or another window of this one, the tool box is not on top.
void ToolBoxHosting::timToolBoxTick() {
    if (!blnToolBoxCurrentlyVisible) {
        timer_.stop();
        return;
    }
    QWidget* active = QApplication::activeWindow();
    // activeWindow is null while another program is in front, which differs from the chart window
    // and from a held tool box, so that case hides it too.
    if (active != toolBox_.data() && active != &chartWindow_) {
        HideToolBox(false);
        timer_.stop();
    }
}

void ToolBoxHosting::checkChanged(bool ticked) {
    if (settingCheck_) return;
    if (ticked) {
        ShowToolBox();
    } else {
        HideToolBox(false);
    }
}

void ToolBoxHosting::setCheck(bool ticked) {
    const FlagScope settingCheck(settingCheck_);
    check_.setChecked(ticked);
}

}  // namespace vg
