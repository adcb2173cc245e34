/*
 * Runs the split buttons on the ribbon and keeps the split grid lined up with the data grid. A
 * click on a button or its menu item goes to buttons_, which changes the working chart and reports
 * what must follow; show then copies the state of buttons_ to the controls, and the split grid is
 * refreshed. A new selection in the data grid takes a shorter path: it refreshes buttons_ for the
 * selected point and highlights that point in the side graph. Button rectangles and texts are
 * shared with the info ribbon through the toolbar's info table.
 */
#include "varigram/mainwindow/frminput_splits.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

#include "runtime/errors.h"
#include "varigram/chartdialogs/chart_dialog_openers.h"
#include "varigram/commands/chart_command.h"
#include "varigram/dataentry/grid_map.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/mainwindow/frminput_sidegraph.h"
#include "varigram/mainwindow/frminput_tools.h"
#include "varigram/mainwindow/picture_button.h"
#include "varigram/mainwindow/picture_strip.h"
#include "varigram/mainwindow/split_grid.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/options/program_state.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

namespace {

QString buttonName(int i) {
    return i == kTrendButton ? QStringLiteral("gp3dsplitTREND") : QStringLiteral("gp3dsplit_%1").arg(i);
}

}  // namespace

SplitButtonsPanel::SplitButtonsPanel(FrmInput& window) : QObject(&window), w_(window) {
    for (int i = 0; i < kSplitButtonCount; ++i) {
        auto* b = new PictureButton(buttonName(i), w_.panribbon_);
        b->installEventFilter(this);
        connect(b, &PictureButton::clicked, this, [this, i] { clicked(i); });
        controls_[std::size_t(i)] = b;
        // The menu item is looked up by object name. Where none is found the entry stays null and
        // the button works alone, so items_ is tested before use.
        items_[std::size_t(i)] = w_.findChild<QAction*>(QStringLiteral("mnusplits_%1").arg(i));
        if (QAction* item = items_[std::size_t(i)]) {
            // Qt flips a checkable item's tick when it is chosen; the show call in clicked then
            // sets the tick to what buttons_ reports.
            item->setCheckable(true);
            // A menu choice acts as a click on its button.
            connect(item, &QAction::triggered, this, [this, i] {
                SetBusyAll();
                clicked(i);
                SetNotBusy();
                StampLastActivity();
            });
        }
    }
    w_.fgSplit_->installEventFilter(this);
    w_.fgSplit_->viewport()->installEventFilter(this);
    if (DataEntryPanel* entry = w_.dataEntry_) {
        // The split grid scrolls with the data grid.
        connect(entry->grid()->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { alignSplitGrid(); });
        connect(entry->grid()->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { alignSplitGrid(); });
    }
    // This writes into the toolbar's info table, so w_.tools() must be usable by the time the
    // panel is constructed.
    show();
}

void SplitButtonsPanel::place(int topPx) {
    // After the edit box and whatever stands beside it in the row.
    int left = 0;
    // Takes the rightmost edge among the visible neighbours. An edit box at 10 with width 200 and
    // a check box at 215 with width 60 give 275, so the first button starts at 283. isVisibleTo
    // also works before the window itself is shown.
    for (const QWidget* beside :
         {static_cast<const QWidget*>(w_.dataEntry_->editBox()),
          static_cast<const QWidget*>(w_.dataEntry_->minutesBox()), static_cast<const QWidget*>(w_.cmdpareto_),
          static_cast<const QWidget*>(w_.chkUserLabels_)})
        if (beside->isVisibleTo(w_.panribbon_)) left = std::max(left, beside->x() + beside->width());
    left += 8;
    for (PictureButton* b : controls_) {
        b->move(left, topPx - 3);
        // A hidden button is positioned but takes no room, so visibility has to be settled before
        // the row is placed.
        if (!b->isHidden()) left += b->width();
    }
    // The info ribbon finds the buttons by these rectangles.
    ButtonInfoTable& table = w_.tools().toolbar.infoTable();
    const QWidget* ribbon = w_.panribbon_;
    const Single tw = kScreenTwipsPerPixel;
    for (int i = 0; i < kSplitButtonCount; ++i) {
        const QRect r = controls_[std::size_t(i)]->geometry();
        table.rect[std::size_t(SplitButtonInfoId(i))] =
            HoverRectOf(Single(ribbon->x()) * tw, Single(ribbon->y()) * tw, Single(r.x()) * tw, Single(r.y()) * tw,
                        Single(r.width()) * tw, Single(r.height()) * tw, tw);
    }
}

void SplitButtonsPanel::setUpForChart() {
    controls_[kTrendButton]->setVisible(w_.mnuTrend_->isVisible());
    // The cells are rebuilt before the alignment, which asks them whether they run across or down.
    w_.fgSplit_->cells()->rebuild();
    alignSplitGrid();
}

void SplitButtonsPanel::refreshSplitGrid() {
    w_.fgSplit_->cells()->refreshCells();
    alignSplitGrid();
}

void SplitButtonsPanel::alignSplitGrid() {
    QTableView* grid = w_.dataEntry_ != nullptr ? w_.dataEntry_->grid() : nullptr;
    if (grid == nullptr) return;
    SplitGridView* split = w_.fgSplit_;
    // Its cells stand beside the data rows (above the data columns of a sub-group chart); the
    // arrangement gave it its size, the data grid's headings decide where its cells begin.
    const QPoint gridAt = grid->mapTo(w_.pangrid_, QPoint(0, 0));
    // Cells begin inside a widget's frame, so the difference in frame widths is needed to make
    // cell edges meet, not widget edges.
    const int frame = grid->frameWidth() - split->frameWidth();
    const GridPanelLayout& layout = w_.gridLayout_;
    if (split->cells()->across()) {
        const int left = gridAt.x() + frame + grid->verticalHeader()->maximumWidth();
        // The row headings' share is taken off the data grid's width: with 600 pixels and cells
        // starting 51 pixels in, 549 remain. The result is kept at 1 or more.
        const int width = int(layout.fgInput.width / kScreenTwipsPerPixel) - (left - gridAt.x());
        split->setGeometry(left, split->y(), std::max(width, 1), split->height());
    } else {
        const int top = gridAt.y() + frame + grid->horizontalHeader()->sizeHint().height();
        split->setGeometry(split->x(), top, split->width(), int(layout.fgSplit.height / kScreenTwipsPerPixel));
        // The code words' column; the data grid covers the rest.
        split->setColumnWidth(0, int(w_.metrics_.splitColWidth / kScreenTwipsPerPixel));
    }
    split->follow(grid);
}

// Uses only the start of the selection, so rows 3 to 7 give point 2 here, while selectionChanged
// treats them as no point. A missing data grid, or a selection starting on the heading, gives -1.
Long SplitButtonsPanel::currentPoint() const {
    if (w_.dataEntry_ == nullptr) return -1;
    const GridSelection s = w_.dataEntry_->selection();
    return w_.fgSplit_->cells()->across() ? s.col - 1 : s.row - 1;
}

void SplitButtonsPanel::refresh(Long point) {
    buttons_.Refresh(workingChart(), point);
    show();
}

void SplitButtonsPanel::selectionChanged() {
    if (w_.dataEntry_ == nullptr) return;
    // One grid row selected (one column of a sub-group chart) is a point; more are none.
    const GridSelection s = w_.dataEntry_->selection();
    const bool across = w_.fgSplit_->cells()->across();
    // Row 3 alone gives point 2; rows 3 to 4 give -1. The buttons are refreshed even for -1, but
    // the side graph is then left alone.
    const Long point = across ? (s.col == s.colSel ? s.col - 1 : -1) : (s.row == s.rowSel ? s.row - 1 : -1);
    refresh(point);
    if (point >= 0) w_.sideGraph_->draw(Integer(point), true);
}

void SplitButtonsPanel::publishInfoTexts() {
    ButtonInfoTable& table = w_.tools().toolbar.infoTable();
    for (int i = 0; i < kSplitButtonCount; ++i) table.info[std::size_t(SplitButtonInfoId(i))] = buttons_.info(i);
}

// Only copies what buttons_ already holds, so buttons_ must be brought up to date first. It also
// overrides any value a control took on by itself when clicked.
void SplitButtonsPanel::show() {
    publishInfoTexts();
    for (int i = 0; i < kSplitButtonCount; ++i) {
        PictureButton* b = controls_[std::size_t(i)];
        b->setValue(buttons_.down(i));
        b->setPictures(DrawSplitButtonPictures(buttons_.upPicture(i)),
                       DrawSplitButtonPictures(buttons_.downPicture(i)));
        if (QAction* item = items_[std::size_t(i)]) {
            item->setEnabled(buttons_.menuEnabled(i));
            item->setChecked(buttons_.menuChecked(i));
        }
    }
}

void SplitButtonsPanel::clicked(int button) {
    FrmInputInfoRibbon& ribbon = w_.tools().ribbon;
    ribbon.switchOff();
    ribbon.noteClick(int(SplitButtonInfoId(button)));
    // A failed change has been taken back by its command; the buttons show the chart as it is.
    SplitClickOutcome outcome;
    // If Click fails, outcome is never assigned and buttons_ is read afresh from the chart, so the
    // steps below still run on a consistent state.
    if (!ResumeNext().step([&] { outcome = buttons_.Click(workingChart(), button, currentPoint()); }))
        buttons_.Refresh(workingChart(), currentPoint());
    show();
    refreshSplitGrid();
    if (outcome.manualLimitsDialog) w_.DoNow("gp3d");
    if (outcome.pressUpdate) w_.sideGraph_->pressUpdate();
}

void SplitButtonsPanel::manualLimitsDialog() {
    bool stored = false;
    ResumeNext().step([&] {
        // The step is recorded only when the dialog stores its limits.
        ChartCommand command({.description = SplitUndoText(1),
                              .undoKind = kUndoWholeChartWithoutComments,
                              .update = WindowUpdate::redrawOnly});
        // stored lives outside the step, so a dialog that fails leaves it false and takes the same
        // path as a cancelled one. NothingChanged has to be called while the command still exists,
        // before the step ends.
        stored = OpenManualLimitsDialog(&w_);
        if (!stored) command.NothingChanged();
    });
    StampLastActivity();
    if (!stored) {
        buttons_.ManualLimitsCancelled(workingChart());
        show();
        refreshSplitGrid();
        w_.sideGraph_->draw(-1, false);
    } else if (CheckSplits(workingChart())) {
        // The limits typed are shown at once, with those of the other segments worked out anew.
        w_.sideGraph_->pressUpdate();
    }
    SetNotBusy();
}

void SplitButtonsPanel::mouseOnButton(int button, QEvent* event) {
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    if (mouse == nullptr) return;
    PictureButton* b = controls_[std::size_t(button)];
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The texts depend on the chart and the current point, so they are renewed before
            // ButtonPressed puts one in the status panel.
            buttons_.RefreshInfoTexts(workingChart(), currentPoint());
            publishInfoTexts();
            ButtonPressed(w_, buttons_.info(button));
            if (mouse->button() == Qt::LeftButton) buttons_.MousePressed(button);
            show();
            break;
        case QEvent::MouseMove: {
            const QPoint at = mouse->position().toPoint();
            if (mouse->buttons() == Qt::NoButton)
                w_.tools().ribbon.showButtonInfo(int(SplitButtonInfoId(button)), at.x(), at.y());
            if (!(mouse->buttons() & Qt::LeftButton)) break;
            // Tells buttons_ whether the held pointer is still over the button, in the button's
            // own coordinates: at a width of 24, x = 23 is inside and x = 24 is outside. Only this
            // button's pictures are redrawn during the drag.
            buttons_.MouseMovedWhilePressed(button, b->rect().contains(at));
            b->setPictures(DrawSplitButtonPictures(buttons_.upPicture(button)),
                           DrawSplitButtonPictures(buttons_.downPicture(button)));
            break;
        }
        case QEvent::MouseButtonRelease: ButtonReleased(w_); break;
        default: break;
    }
}

void SplitButtonsPanel::ButtonPressed(FrmInput& w, const std::string& info) {
    SetBusyAll();
    // A tag of "info", in any letter case, keeps the present status text. The tag becomes "keep"
    // either way, and being non-empty it makes ButtonReleased show the chart information again.
    if (w.statusTag_.compare(QLatin1String("info"), Qt::CaseInsensitive) != 0) w.SetStatusPanelText(info);
    w.statusTag_ = QStringLiteral("keep");
    w.tools().ribbon.switchOff();
}

void SplitButtonsPanel::ButtonReleased(FrmInput& w) {
    if (w.gridPlace_ != nullptr) w.gridPlace_->setFocus();
    SetNotBusy();
    StampLastActivity();
    w.tools().ribbon.switchOff();
    if (!w.statusTag_.isEmpty()) w.ShowChartInfo(true);
}

// Button events are observed and passed on, whereas the split grid's events handled below return
// true and never reach it. Both the view and its viewport are tested because Qt delivers mouse
// events to the viewport and focus to the view.
bool SplitButtonsPanel::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < kSplitButtonCount; ++i)
        if (watched == controls_[std::size_t(i)]) mouseOnButton(i, event);
    const bool splitGrid = watched == w_.fgSplit_ || watched == w_.fgSplit_->viewport();
    if (splitGrid) {
        // The split grid takes no input: a press only holds timed work off until the release.
        switch (event->type()) {
            case QEvent::FocusIn:
                if (w_.gridPlace_ != nullptr) w_.gridPlace_->setFocus();
                return true;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: SetBusyAll(); return true;
            case QEvent::MouseButtonRelease:
                SetNotBusy();
                StampLastActivity();
                return true;
            // Swallowed so that the wheel cannot scroll the split grid out of step with the data
            // grid.
            case QEvent::Wheel: return true;
            default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vg
