// The splash window: the product, its version and build, and the maker's contact details.
// At start-up it is shown modeless without a Close button until the main window's first
// activation closes it; from the About box it is modal with a Close button. A key closes it,
// except "i", which shows the current chart's file name.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace vg {

class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // Set after creating the window and before showing it: the Close button is shown only then.
    bool blnShowCloseButton = false;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();

    bool shown_ = false;
    QFrame* Line1_ = nullptr;
    QLabel* lblRegTrademark_ = nullptr;
    QLabel* lblver_ = nullptr;
    QLabel* lblInternal_ = nullptr;
    QLabel* lblWeb_ = nullptr;
    QLabel* lbladdr_ = nullptr;
    QPushButton* cmdclose_ = nullptr;
};

// The start-up splash: shown modeless, kept as the splash window of the run.
void ShowStartupSplash();
// The main window's first activation: closes the start-up splash when it is still open.
void CloseStartupSplash();
// The start-up splash while it is open, else null.
frmSplash* StartupSplashWindow();

// "Contact us": a new splash window with its Close button, modal over the parent.
void ShowContactSplash(QWidget* parent);

}  // namespace vg
