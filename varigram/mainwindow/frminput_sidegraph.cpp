/*
 * Connects the controls around the side graph to the working chart and to the drawing. A handler
 * changes the chart or runs a command, and the redraw goes through draw, which describes the
 * window to DrawSideGraph and copies its answers back to the caption, the part button and the
 * scroll bar. repaint is the fuller route, asking for a new scale first. SideGraphHold and
 * WindowReady keep handlers quiet while the window is not ready for drawing, and the busy calls
 * hold off timed work in the meantime.
 */
#include "varigram/mainwindow/frminput_sidegraph.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "varigram/dataentry/grid_map.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/grid_host.h"
#include "varigram/mainwindow/logic/side_graph.h"
#include "varigram/mainwindow/logic/side_graph_commands.h"
#include "varigram/mainwindow/side_graph_picture.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/options/program_state.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"

namespace vg {

SideGraphPanel::SideGraphPanel(FrmInput& window) : QObject(&window), w_(window) {
    connect(w_.cmdupdate_, &QPushButton::clicked, this, [this] { pressUpdate(); });
    connect(w_.cmdautoscales_, &QPushButton::clicked, this, [this] { pressAutoScales(); });
    connect(w_.cmdchangechart_, &QPushButton::clicked, this, [this] { showOtherPart(); });
    connect(w_.chkDrawDefaultAddOnChart_, &QCheckBox::clicked, this, [this] { addOnBoxClicked(); });
    if (w_.dataEntry_ != nullptr) {
        picmins_ = new QFrame(w_.centralWidget());
        picmins_->setObjectName(QStringLiteral("picmins"));
        auto* lblmins = new QLabel(tr("Data Entry: Start Time   End Time"), picmins_);
        lblmins->setObjectName(QStringLiteral("lblmins"));
        lblmins->move(2, 0);
        lblmins->adjustSize();
        picmins_->resize(lblmins->width() + 4, lblmins->height());
        picmins_->hide();
        connect(w_.dataEntry_->minutesBox(), &QCheckBox::clicked, this, [this] { minutesBoxClicked(); });
        for (QWidget* control : {static_cast<QWidget*>(w_.dataEntry_->minutesBox()), static_cast<QWidget*>(lblmins)})
            control->installEventFilter(this);
    }
    connect(w_.hscrlgraph_, &QScrollBar::valueChanged, this, [this](int value) { scrolled(value); });
    SideGraphPicture* picture = w_.picGraph_;
    connect(picture, &SideGraphPicture::needsDrawing, this, [this] { repaint(); });
    connect(picture, &SideGraphPicture::mousePressed, this, [this](QMouseEvent* e) { pictureMousePressed(e); });
    // Ends the busy state that pictureMousePressed sets on each press, including the presses it
    // then ignores.
    connect(picture, &SideGraphPicture::mouseReleased, this, [] {
        SetNotBusy();
        StampLastActivity();
    });
    connect(picture, &SideGraphPicture::mouseMoved, this, [this] {
        // Over the points of an add-on picture the hand would show; no positions are kept for them.
        w_.picGraph_->setCursor(addOnPictureShown() ? Qt::ArrowCursor : Qt::UpArrowCursor);
    });
    connect(picture, &SideGraphPicture::doubleClicked, this, [this] {
        if (w_.dataEntry_ != nullptr) w_.dataEntry_->editBox()->setFocus();
    });
    // A mouse button held on these keeps timed work waiting until it is released.
    for (QWidget* control : {static_cast<QWidget*>(w_.cmdupdate_), static_cast<QWidget*>(w_.cmdautoscales_),
                             static_cast<QWidget*>(w_.cmdchangechart_), static_cast<QWidget*>(w_.cmdpareto_),
                             static_cast<QWidget*>(w_.cmdPrint_), static_cast<QWidget*>(w_.lblgraph_)})
        control->installEventFilter(this);
}

// Watches without consuming: the base call returns false, so the control still gets the event. The
// filter runs ahead of the control, so on a button's release the state is idle and the focus has
// moved before the clicked handler starts.
bool SideGraphPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) SetBusyAll();
    if (event->type() == QEvent::MouseButtonRelease) {
        SetNotBusy();
        StampLastActivity();
        const bool button = watched == w_.cmdupdate_ || watched == w_.cmdautoscales_ || watched == w_.cmdchangechart_ ||
                            watched == w_.cmdPrint_;
        if (button && w_.gridPlace_ != nullptr) w_.gridPlace_->setFocus();
    }
    return QObject::eventFilter(watched, event);
}

bool SideGraphPanel::addOnPictureShown() const {
    return w_.chkDrawDefaultAddOnChart_->isChecked() && !workingChart().strDefaultPictureFromAddOn.empty();
}

// The fields set before DrawSideGraph tell it about the window; those tested afterwards are its
// answers. An answer that is absent leaves its control as it was.
void SideGraphPanel::draw(Integer point, bool onlyHighlight) {
    SideGraphWindow window;
    window.pictureVisible = w_.picGraph_->isVisible();
    window.windowMinimised = w_.isMinimized();
    window.addOnPictureTicked = w_.chkDrawDefaultAddOnChart_->isChecked();
    window.cyclicLimitsInUse = ReadCyclicAddOnInfo(workingChart()) != 0;
    DrawSideGraph(w_.picGraph_->target(), window, w_.SideGraphHold, point, onlyHighlight);
    if (window.graphCaption) {
        w_.lblgraph_->setText(QString::fromStdString(*window.graphCaption));
        // The label must take its new width before it is centred: a 120 pixel caption in a 300
        // pixel panel goes to x = (300 - 120) / 2 = 90.
        w_.lblgraph_->adjustSize();
        w_.lblgraph_->move((w_.pangraph_->width() - w_.lblgraph_->width()) / 2, w_.lblgraph_->y());
    }
    if (!window.changeChartCaption.empty())
        w_.cmdchangechart_->setText(QString::fromStdString(window.changeChartCaption));
    if (window.scroll) {
        // The side graph sets the scroll bar itself; its change is not a user's scroll.
        const QSignalBlocker blocker(w_.hscrlgraph_);
        // The range goes first because a scroll bar clamps its value to the range in force: asking
        // for 25 while the old maximum is 10 would leave it at 10.
        w_.hscrlgraph_->setRange(0, window.scroll->max);
        w_.hscrlgraph_->setPageStep(window.scroll->largeChange);
        w_.hscrlgraph_->setValue(window.scroll->value);
    }
    w_.picGraph_->showDrawing();
}

void SideGraphPanel::repaint() {
    if (w_.SideGraphHold || !w_.WindowReady) return;
    // The former state is put back at the end instead of calling SetNotBusy, so a paint that
    // arrives during longer work does not declare that work over.
    const Integer busy = coreState().BusyState;
    SetBusyAll();
    AskForSideGraphScale(workingChart());
    draw(-1, false);
    coreState().BusyState = busy;
    StampLastActivity();
}

// Each command goes on past a failing step: the drawing and the idle state still follow.
void SideGraphPanel::pressUpdate() {
    StampLastActivity();
    ResumeNext().step([] { UpdateLimitsCommand(); });
    draw(-1, false);
    SetNotBusy();
    StampLastActivity();
}

void SideGraphPanel::pressAutoScales() {
    ResumeNext().step([] { AutoScalesCommand(); });
    SetNotBusy();
    StampLastActivity();
}

void SideGraphPanel::showOtherPart() {
    // Busy is set here because a call from code has no mouse press to set it, and after a mouse
    // click the event filter has already gone idle on the release.
    SetBusyAll();
    ResumeNext().step([] { ShowOtherChartPart(workingChart()); });
    draw(-1, false);
    if (w_.gridPlace_ != nullptr) w_.gridPlace_->setFocus();
    SetNotBusy();
    StampLastActivity();
}

// The bar's value is the first point shown, counted from 0. draw sets the bar with its signals
// blocked, so the redraw below does not lead back here.
void SideGraphPanel::scrolled(int value) {
    if (w_.SideGraphHold) return;
    SetBusyAll();
    workingChart().intSideGraphFirstPoint = Integer(value);
    draw(-1, false);
    SetNotBusy();
    StampLastActivity();
}

// A check box emits clicked for a user's click but not for setChecked, so a tick set from code
// neither saves the setting nor repaints.
void SideGraphPanel::addOnBoxClicked() {
    if (w_.SideGraphHold || !w_.WindowReady) return;
    SaveSetting(kMainApplication, "StartUp", "DrawDefaultAddOnChart",
                w_.chkDrawDefaultAddOnChart_->isChecked() ? "1" : "0");
    repaint();
}

void SideGraphPanel::minutesBoxClicked() {
    if (!w_.WindowReady || picmins_ == nullptr) return;
    const bool ticked = w_.dataEntry_->minutesBox()->isChecked();
    if (ticked) {
        // Under the edit box, over whatever stands there.
        const QWidget* edit = w_.dataEntry_->editBox();
        // The + 1 leaves one free pixel: a box 22 pixels high ends at row 21 and the headings
        // start at row 23. mapTo needs the central widget to be an ancestor of the box.
        picmins_->move(edit->mapTo(w_.centralWidget(), QPoint(0, edit->height() + 1)));
        picmins_->raise();
    }
    picmins_->setVisible(ticked);
}

void SideGraphPanel::pictureMousePressed(QMouseEvent* event) {
    SetBusyAll();
    const WorkingChart& c = workingChart();
    if (event->button() != Qt::LeftButton || c.intSideGraphPointSpacing == 0 || w_.dataEntry_ == nullptr) return;
    // The points of an add-on's picture have no positions kept here, so a click there selects none.
    if (addOnPictureShown()) return;
    const std::optional<Integer> point = SideGraphPointAt(c, event->position().x());
    if (!point) return;
    const Long rows = DataGridRows(w_.dataEntry_);
    const Long cols = DataGridCols(w_.dataEntry_);
    GridSelection s;
    // Points count from 0 while the data cells start at row 1 and column 1, hence the + 1. Point 4
    // of a sub-group chart selects column 5 from row 1 to the last row; on other charts it selects
    // row 5 from column 1 to the last column.
    if (c.CType == chart_type::kSubgroup) {
        s = {1, *point + 1, rows - 1, *point + 1};
    } else {
        s = {*point + 1, 1, *point + 1, cols - 1};
    }
    // The grid's selection refresh highlights the point.
    w_.dataEntry_->selectCells(s);
}

}  // namespace vg
