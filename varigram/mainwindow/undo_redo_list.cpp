// The list of steps is a pop-up panel: while it is open it takes every mouse event, so a drag
// that began on a drop-down button follows the mouse into the list, and a press anywhere
// outside closes it without a command (the press is not passed on, so a second press on the
// drop-down button closes the list and opens nothing). The selection always runs from the first
// entry to the one under the mouse; the timer runs the command once the button is released.
#include "varigram/mainwindow/undo_redo_list.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "runtime/flag_scope.h"
#include "varigram/dataentry/service_words.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/mainwindow/logic/side_graph_commands.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/undo/undo_history.h"
#include "varigram/undo/undo_restore.h"
#include "varigram/undo/undo_step_list.h"

namespace vg {

namespace {

// A longer list scrolls; openList then widens the panel by the scroll bar.
constexpr int kRowsShown = 12;
constexpr int kListWidth = 220;
constexpr int kPanelMargin = 2;

const char* const kVerbs[2] = {"Undo", "Redo"};

bool available(int index) { return index == kUndoList ? CanUndo() : CanRedo(); }

// The keys that run the chart's undo and redo, and open their lists.
bool isUndoRedoKey(const QKeyEvent* key) {
    // The modifiers are compared as well, so Ctrl+Alt+Z, for example, is not one of these keys.
    const QKeyCombination k = key->keyCombination();
    for (const QKeyCombination c : {Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
                                    Qt::CTRL | Qt::SHIFT | Qt::Key_Y})
        if (k == c) return true;
    return false;
}

}  // namespace

// The window owns this object. Menu items, edit box and entry panel are looked up by name or type
// once, here, so they must exist before the constructor runs; one that is not found is passed over
// and stays unconnected. buttonParent must not be null.
UndoRedoControls::UndoRedoControls(QMainWindow& window, QWidget* buttonParent) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("undoRedoControls"));
    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton(buttonParent);
        b->setObjectName(QStringLiteral("imgUndoRedo_%1").arg(i));
        b->setArrowType(Qt::DownArrow);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(14, 24);
        b->setToolTip(i == 0 ? tr("Undo several actions") : tr("Redo several actions"));
        // The filter takes the mouse presses and releases before the button sees them, so the
        // button never goes down by itself; openList and closeList set its down state.
        b->installEventFilter(this);
        buttons_[i] = b;
    }

    picUndoRedo_ = new QFrame(&window, Qt::Popup);
    picUndoRedo_->setObjectName(QStringLiteral("picUndoRedo"));
    picUndoRedo_->setFrameShape(QFrame::Box);
    // Keeps Qt from sending the press that closed the pop-up on to the widget beneath it.
    picUndoRedo_->setAttribute(Qt::WA_NoMouseReplay);
    picUndoRedo_->installEventFilter(this);
    lstUndoRedo_ = new QListWidget(picUndoRedo_);
    lstUndoRedo_->setObjectName(QStringLiteral("lstUndoRedo"));
    // Several entries can be selected at once, which selectUpTo needs to mark a run of them.
    lstUndoRedo_->setSelectionMode(QAbstractItemView::MultiSelection);
    lstUndoRedo_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    lstUndoRedo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstUndoRedo_->setMouseTracking(true);
    lstUndoRedo_->installEventFilter(this);
    // A list widget gets its mouse events at the viewport and its keys at the list itself, so both
    // carry the filter. The pointer is kept for eventFilter to compare with.
    listViewport_ = lstUndoRedo_->viewport();
    listViewport_->installEventFilter(this);
    lstUndoRedo_->viewport()->setMouseTracking(true);
    panUndoRedo_ = new QLabel(picUndoRedo_);
    panUndoRedo_->setObjectName(QStringLiteral("panUndoRedo"));
    panUndoRedo_->setAlignment(Qt::AlignCenter);
    panUndoRedo_->setFrameShape(QFrame::Panel);
    panUndoRedo_->setFrameShadow(QFrame::Raised);

    timUndoRedo_ = new QTimer(this);
    timUndoRedo_->setObjectName(QStringLiteral("timUndoRedo"));
    // While the list is open, the timer looks every 50 milliseconds whether a release has asked
    // for the command.
    timUndoRedo_->setInterval(50);
    connect(timUndoRedo_, &QTimer::timeout, this, [this] { timerTick(); });

    mnuundo_ = window.findChild<QAction*>(QStringLiteral("mnuundo"));
    mnuredo_ = window.findChild<QAction*>(QStringLiteral("mnuredo"));
    for (QAction* item : {mnuundo_, mnuredo_})
        if (item != nullptr) item->setEnabled(true);
    if (mnuundo_ != nullptr) connect(mnuundo_, &QAction::triggered, this, [this] { mnuundoClick(); });
    if (mnuredo_ != nullptr) connect(mnuredo_, &QAction::triggered, this, [this] { mnuredoClick(); });
    // The Edit menu (EditMenu) enables the two for the chart when it opens and before each key.
    auto* undoList = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Z")), &window);
    connect(undoList, &QShortcut::activated, this, [this] { openFromKeyboard(kUndoList); });
    auto* redoList = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Y")), &window);
    connect(redoList, &QShortcut::activated, this, [this] { openFromKeyboard(kRedoList); });
    // The chart's undo keys also work while the edit box has the focus.
    if (auto* editBox = window.findChild<QLineEdit*>(QStringLiteral("txtInput"))) editBox->installEventFilter(this);
    // The service command "undoredo" adds the step positions to the lists.
    if (auto* entry = window.findChild<DataEntryPanel*>()) {
        // The handler that was set before is kept and called first. The QPointer becomes null when
        // these controls are destroyed, so a panel that outlives them does not reach a dead
        // object. showPositions takes effect when a list is next opened, since the entries are
        // made then.
        entry->serviceWordDone = [self = QPointer<UndoRedoControls>(this),
                                  before = entry->serviceWordDone](const ServiceWordEffects& effects) {
            if (before) before(effects);
            if (effects.undoDiagnostics && self) self->showPositions = true;
        };
    }
    // Until the toolbar places them beside its buttons, the two stand at the ribbon's top right.
    ribbon_ = buttonParent;
    ribbon_->installEventFilter(this);
    placeAtRibbonEnd();
}

void UndoRedoControls::placeAtRibbonEnd() {
    // Once placeBeside has run, a resize of the ribbon must not pull the buttons back to its end.
    if (placedBeside_) return;
    QWidget* parent = buttons_[0]->parentWidget();
    int x = parent->width() - 4;
    // From right to left: in a ribbon 400 wide x starts at 396, so the redo button, 14 wide, goes
    // to 382 and the undo button to 368.
    for (int i = 1; i >= 0; --i) {
        x -= buttons_[i]->width();
        buttons_[i]->move(x, 4);
    }
}

void UndoRedoControls::placeBeside(const QWidget* undoButton, const QWidget* redoButton) {
    const QWidget* beside[2] = {undoButton, redoButton};
    // The position goes through global coordinates because the toolbar's buttons may have another
    // parent than these two.
    for (int i = 0; i < 2; ++i) {
        QToolButton* b = buttons_[i];
        // Over the button's last pixel column, where the toolbar's layout leaves the drop-down.
        const QPoint right =
            b->parentWidget()->mapFromGlobal(beside[i]->mapToGlobal(QPoint(beside[i]->width() - 1, 0)));
        b->setFixedHeight(beside[i]->height());
        b->move(right);
        // isHidden, unlike isVisible, tells whether the button itself was hidden, so this is also
        // right while the window is not yet on screen.
        b->setVisible(!beside[i]->isHidden());
    }
    placedBeside_ = true;
}

// ---- Undo or redo one action ---------------------------------------------------------

void UndoRedoControls::mnuundoClick() { oneAction(kUndoList); }

void UndoRedoControls::mnuredoClick() { oneAction(kRedoList); }

void UndoRedoControls::oneAction(int index) {
    StampLastActivity();
    // Locked data are not changed, as the drop-down buttons and the Edit menu keep them.
    if (workingChart().blnDataLocked) return;
    if (!available(index)) {
        windows().messages.Beep();
        return;
    }
    if (index == kRedoList)
        RedoActions(1);
    else
        UndoActions(1);
    limitsAfterReplay();
}

void UndoRedoControls::limitsAfterReplay() {
    // The chart is redrawn just when the refresh of the limits reports true.
    if (RefreshShownLimits(workingChart())) windows().view.Redraw();
}

// ---- Opening and closing the list ----------------------------------------------------

bool UndoRedoControls::listOpen() const { return openIndex_ >= 0; }

// Plays a press and a release of the drop-down button. The release selects the first entry, so
// Enter straight afterwards runs one action. If the list was already open, the press closes it and
// no release follows.
void UndoRedoControls::openFromKeyboard(int index) {
    buttonPressed(index);
    if (listOpen()) buttonReleased();
}

void UndoRedoControls::buttonPressed(int index) {
    StampLastActivity();
    // A press while either list is open closes it and opens nothing, even if it was on the other
    // button.
    if (listOpen()) {
        closeList();
        return;
    }
    if (!available(index)) {
        windows().messages.Beep();
        return;
    }
    if (workingChart().blnDataLocked) return;
    openList(index);
}

// The busy state set here is taken back by closeList, so a way out of an opened list has to go
// through closeList, as the empty list below does. openIndex_ is set early because showCaption
// reads it to choose between Undo and Redo.
void UndoRedoControls::openList(int index) {
    SetBusyAll();
    openIndex_ = index;
    closing_ = false;
    dragging_ = clicked_ = actionDue_ = false;
    lastSelected_ = -1;
    selecting_ = true;
    lstUndoRedo_->clear();
    for (const std::string& entry : UndoListEntries(Integer(index), showPositions))
        lstUndoRedo_->addItem(QString::fromStdString(entry));
    // The history may report a step as available and still yield no entries; the user then hears
    // the same beep as with nothing to undo.
    if (lstUndoRedo_->count() == 0) {
        selecting_ = false;
        closeList();
        windows().messages.Beep();
        return;
    }
    // Starts with nothing current and nothing selected, which matches lastSelected_ = -1 and the
    // caption for 0 actions.
    lstUndoRedo_->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    lstUndoRedo_->clearSelection();
    selecting_ = false;
    showCaption(0);
    buttons_[index]->setDown(true);

    // Below the drop-down button, as wide as the widest entry.
    const int rowHeight = lstUndoRedo_->sizeHintForRow(0);
    // With 30 entries of 16 pixels the list is 12 * 16 = 192 pixels high plus its frame, and the
    // rest is scrolled to.
    const int rows = std::min(lstUndoRedo_->count(), kRowsShown);
    const int frame = 2 * lstUndoRedo_->frameWidth();
    // The list is at least 220 wide, which gives a panel of 224 with its margin on both sides.
    int width = std::max(kListWidth, lstUndoRedo_->sizeHintForColumn(0) + frame + 4);
    if (lstUndoRedo_->count() > kRowsShown) width += lstUndoRedo_->verticalScrollBar()->sizeHint().width();
    const int listHeight = rows * rowHeight + frame;
    const int captionHeight = panUndoRedo_->sizeHint().height() + 4;
    lstUndoRedo_->setGeometry(kPanelMargin, kPanelMargin, width, listHeight);
    panUndoRedo_->setGeometry(kPanelMargin, kPanelMargin + listHeight, width, captionHeight);
    picUndoRedo_->resize(width + 2 * kPanelMargin, listHeight + captionHeight + 2 * kPanelMargin);
    // Below the button, its left edge at the button's; a panel that would reach past the window
    // ends at the button's right edge instead.
    const QToolButton* b = buttons_[index];
    QPoint at = b->mapToGlobal(QPoint(0, b->height()));
    const int windowRight = window_.mapToGlobal(QPoint(window_.width(), 0)).x();
    if (at.x() + picUndoRedo_->width() > windowRight)
        at.setX(b->mapToGlobal(QPoint(b->width(), 0)).x() - picUndoRedo_->width());
    if (const QScreen* screen = window_.screen()) {
        const QRect room = screen->availableGeometry();
        // The inner max keeps the upper bound from falling below the lower one when the panel is
        // wider than the screen, since std::clamp needs its bounds in order. The left edge of the
        // screen then wins.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - picUndoRedo_->width())));
    }
    picUndoRedo_->move(at);
    picUndoRedo_->show();
    // The list needs the focus for its keys to reach listKey through the event filter.
    lstUndoRedo_->setFocus();
    timUndoRedo_->start();
}

// The hide() below sends a Hide event, which eventFilter answers by calling this method again; the
// closing_ test turns that second call away, so the busy state is not taken back twice.
// lastSelected_ is left alone, but openIndex_ and the pending action are cleared.
void UndoRedoControls::closeList() {
    if (closing_) return;
    const FlagScope closing(closing_);
    SetNotBusy();
    timUndoRedo_->stop();
    picUndoRedo_->hide();
    for (QToolButton* b : buttons_) b->setDown(false);
    StampLastActivity();
    openIndex_ = -1;
    dragging_ = clicked_ = actionDue_ = false;
}

// ---- Following the mouse ---------------------------------------------------------------

void UndoRedoControls::buttonReleased() {
    if (!listOpen()) return;
    if (dragging_) {
        actionDue_ = true;
        return;
    }
    if (!clicked_) {
        clicked_ = true;
        selectFirstEntry();
    }
}

void UndoRedoControls::selectFirstEntry() { selectUpTo(0); }

// Needs an open list, because openIndex_ is used as an index into the buttons. It takes a global
// position, so that it works the same whether the move came from the button, the panel or the
// list.
void UndoRedoControls::followMouse(const QPoint& global, bool buttonHeld) {
    QWidget* viewport = lstUndoRedo_->viewport();
    const QPoint p = viewport->mapFromGlobal(global);
    const bool insideList = viewport->rect().contains(p);
    if (!dragging_) {
        // A move before the drag has begun counts just when a button is held and the mouse is
        // inside the list, so that passing over the list after a click leaves the first entry
        // selected.
        if (!buttonHeld || !insideList) return;
        dragging_ = true;  // from here on the selection follows the mouse wherever it goes
    }
    // At least 1, because the row height is divided by below.
    const int rowHeight = std::max(1, lstUndoRedo_->sizeHintForRow(0));
    const int shown = viewport->height() / rowHeight;
    const int line = p.y() >= 0 ? p.y() / rowHeight : -1;
    QScrollBar* bar = lstUndoRedo_->verticalScrollBar();
    if (p.x() >= 0 && p.x() < viewport->width()) {
        // Below the last row or above the first, one mouse event scrolls the list by one entry, as
        // long as the mouse stays within its width.
        if (line >= shown && bar->value() < bar->maximum()) bar->setValue(bar->value() + 1);
        if (p.y() < 0 && bar->value() > 0) bar->setValue(bar->value() - 1);
    }
    const int top = bar->value();
    int last = top + std::clamp(line, 0, shown - 1);
    const QPoint inPanel = picUndoRedo_->mapFromGlobal(global);
    // The panel hangs below the drop-down button, so the button lies at negative heights. With a
    // button 24 high and the list at 2 the limit is -26: the mouse may rest on the button, but
    // further up, beside the list or at the panel's bottom edge the selection is dropped and the
    // caption says Cancel.
    const int aboveButtons = -(buttons_[openIndex_]->height() + lstUndoRedo_->y());
    if (inPanel.y() < aboveButtons || inPanel.y() > picUndoRedo_->height() - 3 || p.x() < 0 ||
        p.x() >= lstUndoRedo_->width())
        last = -1;
    selectUpTo(std::min(last, lstUndoRedo_->count() - 1));
}

// Selects entries 0 to last and clears the others: last = 2 selects three entries, and -1 none.
void UndoRedoControls::selectUpTo(int last) {
    {
        const FlagScope selecting(selecting_);
        for (int i = 0; i < lstUndoRedo_->count(); ++i) lstUndoRedo_->item(i)->setSelected(i <= last);
        // NoUpdate moves the current row without changing the selection made above.
        if (last >= 0) lstUndoRedo_->setCurrentRow(last, QItemSelectionModel::NoUpdate);
    }
    lastSelected_ = last;
    showCaption(last + 1);
}

void UndoRedoControls::showCaption(int count) {
    const QString verb = QLatin1String(kVerbs[openIndex_ == kRedoList ? 1 : 0]);
    if (count <= 0)
        panUndoRedo_->setText(tr("Cancel"));
    else if (count == 1)
        panUndoRedo_->setText(verb + QStringLiteral(" 1 action"));
    else
        panUndoRedo_->setText(verb + QStringLiteral(" %1 actions").arg(count));
}

// ---- Running the command -------------------------------------------------------------

void UndoRedoControls::timerTick() {
    // The command runs from the timer and not from the mouse release, so that event has been dealt
    // with before the list closes and the chart changes.
    if (actionDue_) runAction();
}

void UndoRedoControls::runAction() {
    // Copied before closeList, which sets openIndex_ back to -1. Closing first also stops the
    // timer and clears the pending action, so the command cannot start a second time while it
    // runs.
    const int index = openIndex_;
    const int actions = lastSelected_ + 1;
    closeList();
    // No entry selected: the command only beeps.
    if (index == kRedoList)
        RedoActions(actions);
    else
        UndoActions(actions);
    limitsAfterReplay();
}

// The keys move the last selected entry; every entry above it stays selected.
bool UndoRedoControls::listKey(int key) {
    const int last = lstUndoRedo_->count() - 1;
    // The number of rows that fit the list. With 12 rows, Page Down goes from entry 3 to 15, or to
    // the last entry if there are fewer.
    const int page = std::max(1, lstUndoRedo_->viewport()->height() / std::max(1, lstUndoRedo_->sizeHintForRow(0)));
    switch (key) {
        // These keys close the list, so they return at once and skip the scrolling at the end.
        case Qt::Key_Escape: closeList(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: runAction(); return true;
        case Qt::Key_Down:
        case Qt::Key_Right: selectUpTo(std::min(last, lastSelected_ + 1)); break;
        case Qt::Key_Up:
        // The keys for going up stop at the first entry, so the keyboard cannot select nothing;
        // Escape is the way to leave without a command.
        case Qt::Key_Left: selectUpTo(std::max(0, lastSelected_ - 1)); break;
        case Qt::Key_PageDown: selectUpTo(std::min(last, lastSelected_ + page)); break;
        case Qt::Key_PageUp: selectUpTo(std::max(0, lastSelected_ - page)); break;
        case Qt::Key_End: selectUpTo(last); break;
        case Qt::Key_Home: selectUpTo(0); break;
        // Keys not handled here go on to the list widget.
        default: return false;
    }
    lstUndoRedo_->scrollToItem(lstUndoRedo_->item(std::max(0, lastSelected_)));
    return true;
}

// Takes the events of the drop-down buttons, the ribbon, the panel, the list and the edit box.
// True means the event is used up and its widget does not get it; false lets it go on as usual.
bool UndoRedoControls::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    for (int i = 0; i < 2; ++i) {
        if (watched != buttons_[i]) continue;
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Qt sends a double-click event in place of the second press of a fast pair, so it has to
        // count as a press too.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            if (mouse->button() == Qt::LeftButton) buttonPressed(i);
            return true;
        }
        if (type == QEvent::MouseButtonRelease) {
            if (mouse->button() == Qt::LeftButton)
                buttonReleased();
            else
                closeList();
            return true;
        }
        if (type == QEvent::MouseMove && listOpen()) {
            // A move event carries no single button, so the held ones are read from buttons().
            if (mouse->buttons() & Qt::RightButton)
                closeList();
            else
                followMouse(mouse->globalPosition().toPoint(), mouse->buttons() != Qt::NoButton);
            return true;
        }
        return false;
    }
    if (watched == ribbon_ && type == QEvent::Resize) {
        placeAtRibbonEnd();
        return false;
    }
    // The panel can also be hidden by Qt itself, as a pop-up is; the busy state, the timer and the
    // button's down state are put right here in that case.
    if (watched == picUndoRedo_ && type == QEvent::Hide) {
        closeList();
        return false;
    }
    if ((watched == picUndoRedo_ || watched == listViewport_) && listOpen()) {
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove &&
            type != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint global = mouse->globalPosition().toPoint();
        // button() tells of a right press or release, buttons() of a right button still held
        // during a move; either one cancels.
        if (mouse->button() == Qt::RightButton || (mouse->buttons() & Qt::RightButton)) {
            closeList();
            return true;
        }
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            // Set before the call, since followMouse would otherwise ignore a press on the panel
            // outside the list. The release that follows then runs the command.
            dragging_ = true;
            followMouse(global, true);
        } else if (type == QEvent::MouseMove) {
            followMouse(global, mouse->buttons() != Qt::NoButton);
        } else {
            buttonReleased();
        }
        return true;
    }
    if (watched == lstUndoRedo_ && type == QEvent::KeyPress && listOpen())
        return listKey(static_cast<QKeyEvent*>(event)->key());
    // Not taken by the edit box, so that the window's shortcuts get these keys.
    if (type == QEvent::ShortcutOverride && qobject_cast<QLineEdit*>(watched) != nullptr &&
        isUndoRedoKey(static_cast<QKeyEvent*>(event)))
        return true;
    return false;
}

}  // namespace vg
