// The copy size dialog frmgrpsiz ("Copy Sized"): a horizontal and a vertical scroll bar set the
// width and height of the chart window's sized copy in percent of its picture, kept equal while
// "Keep Dimensions" is ticked; a small picture shows the size against 100 % and 200 %. OK keeps
// the choice in the program's options and sets blnNeedsRedraw; Cancel keeps nothing.
#pragma once

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QScrollBar;

namespace vg {

class FrmGrpSiz : public QDialog {
    Q_OBJECT
public:
    explicit FrmGrpSiz(QWidget* parent = nullptr);

private:
    void UpdateCopySizeDisplay();
    // A bar moved: the other follows while the dimensions are kept.
    void barChanged(QScrollBar* moved, QScrollBar* other);
    void chkkeepClick();
    void cmdokClick();

    // Set while the window's own code moves the bars.
    bool setting_ = false;
    QScrollBar* HScroll1_ = nullptr;
    QScrollBar* VScroll1_ = nullptr;
    QCheckBox* chkkeep_ = nullptr;
    QCheckBox* chkAdjustFont_ = nullptr;
    QLabel* lblpercent_ = nullptr;
    QFrame* shpbig_ = nullptr;
    QFrame* shpnorm_ = nullptr;
    QFrame* shpsize_ = nullptr;
};

// Shows the copy size dialog modally; blnNeedsRedraw tells whether it was confirmed.
void ShowCopySizeDialog(QWidget* parent);

}  // namespace vg
