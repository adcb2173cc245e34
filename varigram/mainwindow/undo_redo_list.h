// The undo and redo controls of the main window: the Edit menu's Undo and Redo, the two
// drop-down buttons beside the toolbar's undo and redo buttons, and the list of steps that
// drops down from them, in which the user picks how many actions, counted from the newest, to
// undo or redo at once (by dragging from the button, by clicking, or with the keys).
#pragma once

#include <QObject>
#include <QPoint>

class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QMainWindow;
class QTimer;
class QToolButton;
class QWidget;

namespace vg {

class UndoRedoControls : public QObject {
    Q_OBJECT
public:
    // The drop-down buttons are made in buttonParent; the Edit menu's mnuundo and mnuredo are
    // found in the window and wired here.
    UndoRedoControls(QMainWindow& window, QWidget* buttonParent);

    // imgUndoRedo_0 (undo) and imgUndoRedo_1 (redo).
    QToolButton* dropDownButton(int index) const { return buttons_[index]; }
    // Puts the two drop-down buttons at the right edge of the toolbar's undo and redo buttons,
    // over their last pixel column, shown while those buttons are.
    void placeBeside(const QWidget* undoButton, const QWidget* redoButton);

    // The Edit menu's items and the toolbar's buttons: one action, or the beep.
    void mnuundoClick();
    void mnuredoClick();

    // Ctrl+Shift+Z and Ctrl+Shift+Y: the list of index 0 (undo) or 1 (redo) opens with its
    // first entry selected; when a list is open already it closes.
    void openFromKeyboard(int index);

    bool listOpen() const;
    QListWidget* list() const { return lstUndoRedo_; }
    QLabel* caption() const { return panUndoRedo_; }
    QFrame* panel() const { return picUndoRedo_; }

    // The step positions after each entry (the service command "undoredo" switches them on).
    bool showPositions = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void oneAction(int index);
    void placeAtRibbonEnd();
    void buttonPressed(int index);
    void buttonReleased();
    void openList(int index);
    void closeList();
    void selectFirstEntry();
    void followMouse(const QPoint& global, bool buttonHeld);
    void selectUpTo(int last);
    void showCaption(int count);
    void timerTick();
    void runAction();
    // The limits shown are worked out again for the chart an undo or redo brought back.
    void limitsAfterReplay();
    bool listKey(int key);

    QMainWindow& window_;
    QToolButton* buttons_[2] = {};
    // The event filter compares these with the object watched and calls nothing on them before
    // it has matched: while the window is destroyed, they may already be gone.
    QWidget* ribbon_ = nullptr;
    QFrame* picUndoRedo_ = nullptr;
    QListWidget* lstUndoRedo_ = nullptr;
    QWidget* listViewport_ = nullptr;
    QLabel* panUndoRedo_ = nullptr;
    QTimer* timUndoRedo_ = nullptr;
    QAction* mnuundo_ = nullptr;
    QAction* mnuredo_ = nullptr;

    bool placedBeside_ = false;
    int openIndex_ = -1;      // the list open: 0 undo, 1 redo, -1 none (the panel's tag)
    bool dragging_ = false;   // the user drags with the button held (the list's tag "buttondown")
    bool clicked_ = false;    // the button was clicked: the first entry is selected
    bool actionDue_ = false;  // the button was released over the list: the timer runs the action
    bool selecting_ = false;  // the selection guard
    bool closing_ = false;    // the closing guard
    int lastSelected_ = -1;   // -1: releasing cancels
};

}  // namespace vg
