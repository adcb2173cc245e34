// The data lock of the main window: the lock button gp3dlock in the toolbar row and Edit > Locked.
// Locked, the split buttons, typing in the edit box, the user-labels box, Update and Auto Scales
// cannot be used.
#pragma once

#include <QObject>

class QAction;

namespace vg {

class FrmInput;
class PictureButton;

class DataLockPanel : public QObject {
    Q_OBJECT
public:
    explicit DataLockPanel(FrmInput& window);

    // Places the button in the toolbar row (shown only with the toolbar).
    void place(bool toolbarShown);
    // Setup: the button shows the chart's lock, without changing the chart.
    void showChartLock();
    // Edit > Locked: the lock switched.
    void menuChosen();
    PictureButton* button() const { return button_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // gp3dlock_Click: the window follows the button's value; a user's change also locks the chart.
    void valueChanged(bool locked, bool fromCode);
    void showFace();

    FrmInput& w_;
    PictureButton* button_ = nullptr;
    QAction* item_ = nullptr;
    int state_ = 1;  // 1: the pressing face is the down picture, 2: the down face
};

}  // namespace vg
