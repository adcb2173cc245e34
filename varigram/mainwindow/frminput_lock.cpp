/*
 * Keeps the lock button, the Edit menu item and the controls that a lock disables in step with the
 * chart's blnDataLocked. A click on the button, the menu item and the window's set-up all end in
 * valueChanged, which sets both switches and the dependent controls; a user's change is then also
 * written to the chart. The event filter changes the button's face during a press and leaves the
 * lock itself to the click.
 */
#include "varigram/mainwindow/frminput_lock.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "runtime/errors.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/frminput_splits.h"
#include "varigram/mainwindow/frminput_tools.h"
#include "varigram/mainwindow/logic/data_lock.h"
#include "varigram/mainwindow/picture_button.h"
#include "varigram/mainwindow/picture_strip.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/options/program_state.h"

namespace vg {

namespace {

constexpr int kUpFace = 68;
constexpr int kPressingFace = 69;
constexpr int kDownFace = 70;

}  // namespace

DataLockPanel::DataLockPanel(FrmInput& window) : QObject(&window), w_(window) {
    button_ = new PictureButton(QStringLiteral("gp3dlock"), w_.panribbon_);
    button_->installEventFilter(this);
    showFace();
    connect(button_, &PictureButton::clicked, this, [this] { valueChanged(!button_->value(), false); });
    // The item is found by its object name, so the menus must be built before this panel. If it is
    // not found, item_ stays null and the button works alone.
    item_ = w_.findChild<QAction*>(QStringLiteral("mnulocked"));
    if (item_ != nullptr) {
        item_->setCheckable(true);
        item_->setEnabled(true);
        connect(item_, &QAction::triggered, this, [this] { menuChosen(); });
    }
}

void DataLockPanel::place(bool toolbarShown) {
    // In the gap that the toolbar leaves it between Save and Close.
    const ToolbarPlacement& at = w_.tools().toolbar.placement();
    button_->move(WindowPixels(at.lockLeft), WindowPixels(at.lockTop));
    button_->setVisible(toolbarShown);
}

void DataLockPanel::showFace() {
    button_->setPictures(DrawSplitButtonPictures(kUpFace),
                         DrawSplitButtonPictures(state_ == 2 ? kDownFace : kPressingFace));
}

void DataLockPanel::showChartLock() {
    const bool locked = workingChart().blnDataLocked;
    // Passing true for fromCode keeps SetDataLocked from being called for a lock the chart already
    // has.
    valueChanged(locked, true);
}

void DataLockPanel::menuChosen() {
    SetBusyAll();
    // The new value is taken from the chart, not from the item's check mark, which Qt has already
    // switched by the time triggered arrives.
    valueChanged(!workingChart().blnDataLocked, false);
    SetNotBusy();
    StampLastActivity();
}

void DataLockPanel::valueChanged(bool locked, bool fromCode) {
    FrmInputTools& tools = w_.tools();
    tools.ribbon.switchOff();
    tools.ribbon.noteClick(info_id::kLock);
    button_->setValue(locked);
    state_ = locked ? 2 : 1;
    showFace();
    // setChecked does not emit triggered, so this does not come back through menuChosen.
    if (item_ != nullptr) item_->setChecked(locked);
    // What cannot be used while the data are locked; the edit box stays off on a Pareto chart.
    w_.chkUserLabels_->setEnabled(!locked);
    if (w_.dataEntry_ != nullptr) w_.dataEntry_->editBox()->setEnabled(!locked && workingChart().ParetoNumber == 0);
    w_.cmdupdate_->setEnabled(!locked);
    w_.cmdautoscales_->setEnabled(!locked);
    // Cut, Paste, Data Missing and Query Data show whether they can be used.
    tools.toolbar.showLockFaces(locked);
    // The chart has to hold the new lock before GridSelectionChanged runs.
    if (!fromCode) ResumeNext().step([&] { SetDataLocked(locked); });
    // The split buttons and menus see the lock.
    w_.GridSelectionChanged();
}

bool DataLockPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != button_) return QObject::eventFilter(watched, event);
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    if (mouse == nullptr) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            SplitButtonsPanel::ButtonPressed(w_, w_.tools().toolbar.infoTable().info[info_id::kLock]);
            // A press on a locked button, in state 2, changes it to the pressing face; in state 1
            // the down picture is that face already.
            if (mouse->button() == Qt::LeftButton && state_ != 1) {
                state_ = 1;
                showFace();
            }
            break;
        case QEvent::MouseMove: {
            const QPoint at = mouse->position().toPoint();
            if (mouse->buttons() == Qt::NoButton) w_.tools().ribbon.showButtonInfo(info_id::kLock, at.x(), at.y());
            // While a locked button is held, moving off it shows the down face again and moving
            // back shows the pressing face. The button's value is not touched here.
            if (!(mouse->buttons() & Qt::LeftButton) || !button_->value()) break;
            const int state = button_->rect().contains(at) ? 1 : 2;
            if (state != state_) {
                state_ = state;
                showFace();
            }
            break;
        }
        case QEvent::MouseButtonRelease: SplitButtonsPanel::ButtonReleased(w_); break;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vg
