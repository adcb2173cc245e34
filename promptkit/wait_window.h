// The window of a long wait (runtime/long_wait.h): the hourglass from the first round on and,
// once the program has waited half a second, a window that says what it waits for and for how
// long, with Cancel. While the program waits, the windows are drawn and their timers run, but the
// windows that were there when it began take no input: Cancel (the button or Esc) and closing
// this window cancel the wait, and so does the Cancel of the window that waits (its "cmdCancel" or
// Esc), which does what it does as ever. Closing one of the windows that were there (the one that
// waits, the main window) cancels the wait too, and the window closes once the wait is over, as
// it would have without it. A box that opens meanwhile is answered as any box.
#pragma once

#include <QDialog>

// The library exports what this header declares.
#pragma GCC visibility push(default)

class QLabel;
class QProgressBar;
class QPushButton;

namespace vg::promptkit {

class FrmWait : public QDialog {
    Q_OBJECT

public:
    explicit FrmWait(QWidget* owner = nullptr);

    // What the program waits for, how long it has waited and its limit (0: none).
    void showWait(const QString& what, double secondsWaited, double limitSeconds);
    bool cancelPressed() const { return cancelPressed_; }

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    QLabel* lblWaitingFor_;
    QLabel* lblWaited_;
    QProgressBar* prgWaiting_;
    QPushButton* cmdCancel_;
    bool cancelPressed_ = false;
};

// Installs the wait window as the watcher of every long wait of the process (the program and
// the connection wizard's library do it as they start; again changes nothing).
void InstallWaitWindow();

}  // namespace vg::promptkit

#pragma GCC visibility pop
