// The main window's keys: every key pressed in the window is looked at before the focused control
// sees it (Form_KeyDown), for the undo and redo lists, the chart window's F9, the skin's switch and
// the grid's editing and label keys.
#pragma once

#include <QObject>
#include <QWidget>

#include "varigram/mainwindow/logic/window_keys.h"

namespace vg {

class FrmInput;

class FrmInputKeys : public QObject {
    Q_OBJECT
public:
    explicit FrmInputKeys(FrmInput& window);
    void build();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the window does with a key; true when the key is cancelled.
    bool Form_KeyDown(int keyCode, int shift);
    WindowKeyContext keyContext() const;
    bool takesKey(int keyCode, int shift) const;
    // A window of the program that was hidden leaves the activation to the window it returns to.
    void noteWindowHidden(QWidget* hidden);

    FrmInput& w_;
};

}  // namespace vg
