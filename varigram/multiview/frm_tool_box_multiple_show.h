// The several-charts tool box frmToolBoxMultipleShow ("Multiple Charts"): the user's panel for
// the view's settings. The grid button drops the rows and columns picker down; two buttons choose
// what the mouse does over the grid; a sample chart whose parts hide or show (or, for the labels,
// turn) those parts of every cell, with the buttons for common scales and the minimum font sizes
// on it; and the title menu that trims the titles. Every change goes straight into the view's
// settings and redraws the chart window at once where it changes the drawing.
#pragma once

#include <QToolButton>

#include "varigram/multiview/tool_box_window.h"

class QLabel;
class QMenu;
class QAction;
class QTimer;

namespace vg {

class RowsColsPickerPanel;
class ToolBoxSampleChart;

class frmToolBoxMultipleShow : public ToolBoxWindow {
    Q_OBJECT
public:
    frmToolBoxMultipleShow();

    void FormLoad() override;
    // Lays the picker out; the load calls it once.
    void SizeMultipleSelectControl();

    // ---- State, for tests ----
    bool settingControls() const { return blnSettingControls; }
    const ToolBoxSampleChart& sampleChart() const { return *picChart_; }
    RowsColsPickerPanel& picker() { return *picker_; }
    QMenu& titleMenu() { return *mnuMainTitle_; }

protected:
    bool keepsEscape() const override;
    void escapeKept() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QToolButton* optionButton(QWidget* parent, const char* name, const QString& tip, int face, const QRect& at);
    void optionClicked(QToolButton* button, bool ticked);
    void mouseOptionClicked(QToolButton* button, bool ticked);
    void ShowMouseOptionStates();
    void sampleChartMouseMove(const QPoint& at);
    void sampleChartClick(const QPoint& at);
    void markOptionRegions(QToolButton* button);
    void cmdSelectRowsColsClick();
    void pickerCellChosen(int cell);
    void pickerShowAll();
    void showCurrentChartAfterPick();

    bool blnSettingControls = false;
    QToolButton* cmdSelectRowsCols_ = nullptr;
    QLabel* label1_ = nullptr;
    QToolButton* chkHighlight_ = nullptr;
    QToolButton* chkLocationLines_ = nullptr;
    ToolBoxSampleChart* picChart_ = nullptr;
    QToolButton* chkHarmoniseScales_ = nullptr;
    QToolButton* chkUseMinFontSizeForTitle_ = nullptr;
    QToolButton* chkUseMinFontSizeForOthers_ = nullptr;
    QTimer* timHideControl_ = nullptr;
    RowsColsPickerPanel* picker_ = nullptr;
    QMenu* mnuMainTitle_ = nullptr;
    QAction* mnuMainTitleTrim_ = nullptr;
};

}  // namespace vg
