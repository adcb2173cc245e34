// The symbols add-on's options window: how the chart is read (which side is good), reference
// lines as targets, which symbols the add-on may set, and the colours shared with the dashboard.
#pragma once

#include <QDialog>
#include <array>

#include "pinpoint/logic/dashboard_colours.h"
#include "pinpoint/logic/pinpoint_show.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;
class QWidget;

namespace vg {
class AddOnDataObject;
}

namespace vg::pinpoint {

class FrmShow : public QDialog {
    Q_OBJECT

public:
    FrmShow(OptionsWindowFields& fields, const AddOnDataObject& chart, QWidget* owner = nullptr);

    // Shows the window modally; the fields hold the choices when OK closed it.
    void ShowModal();

private:
    QWidget* directionFrame();
    QWidget* targetsFrame();
    QWidget* symbolsFrame();
    QWidget* coloursFrame();
    void load();
    void showFrame(int index);
    void targetListClicked();
    void useNormalLimits();
    void changeColour(int n);
    void showColour(int n, Long colour);
    void restoreDefaultColours();
    void ok();
    void applyPresetAnswer(int action, int buttonNumber);

    OptionsWindowFields& fields_;
    const AddOnDataObject& data_;
    bool loading_ = false;
    int shownFrame_ = 0;
    QTabBar* tabs_ = nullptr;
    std::array<QWidget*, 4> fraOptions_{};
    QRadioButton* optLeftGoodRightBad_ = nullptr;
    QRadioButton* optBothLeftRightBad_ = nullptr;
    QRadioButton* optRightGoodLeftBad_ = nullptr;
    QRadioButton* optTargets_UseNormalLimits_ = nullptr;
    QRadioButton* optTargets_UseRefLines_ = nullptr;
    std::array<QComboBox*, 3> cmbReflines_{};
    QRadioButton* optUseTB_ = nullptr;
    QRadioButton* optNone_ = nullptr;
    QRadioButton* optSetAllSymbs_ = nullptr;
    QRadioButton* optSetOnlyDefault_ = nullptr;
    QRadioButton* optSetExceptAlphanumeric_ = nullptr;
    QCheckBox* chkResetSymbols_ = nullptr;
    QCheckBox* chkResetColours_ = nullptr;
    std::array<QLabel*, 4> picGood0Bad1Colour_{};
    std::array<Long, 4> colours_{};
};

// Makes the add-on's Show open this window and its boxes go through the program's boxes.
void InstallPinpointWindows();

}  // namespace vg::pinpoint

#pragma GCC visibility pop
