// The superimposed view's tool box frmToolBoxSuperimpose ("Superimpose Charts"): its symbol,
// control-limit, reference-line and scaling options, and the commands that lay every open chart
// over the current one or take them all away. Every change goes straight into the view's
// settings and redraws the chart window.
#pragma once

#include <QToolButton>
#include <array>

#include "varigram/multiview/tool_box_window.h"

class QLabel;
class QPushButton;
class QGroupBox;

namespace vg {

class frmToolBoxSuperimpose : public ToolBoxWindow {
    Q_OBJECT
public:
    frmToolBoxSuperimpose();

    void FormLoad() override;

    bool settingControls() const { return blnSetting; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QGroupBox* frame(const char* name, const QString& caption, const QRect& at);
    QToolButton* optionButton(QWidget* parent, const QString& name, const QString& tip, QIcon face, int left);
    void chkScalingClick(bool ticked);
    void optSymbolOptionsClick(int index);
    void optControlLimitsClick(int index);
    void optRefLinesClick(int index);
    void cmdAddAllClick();
    void cmdRemoveAllClick();

    bool blnSetting = false;
    QLabel* label1_ = nullptr;
    QLabel* picDragging_ = nullptr;
    QPushButton* cmdAddAll_ = nullptr;
    QPushButton* cmdRemoveAll_ = nullptr;
    QToolButton* chkScaling_ = nullptr;
    std::array<QToolButton*, 3> optSymbolOptions_{};
    std::array<QToolButton*, 2> optControlLimits_{};
    std::array<QToolButton*, 2> optRefLines_{};
};

}  // namespace vg
