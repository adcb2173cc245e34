// The chart window frmgraph (caption "Graph"): the current chart at full size, one partition at
// a time, as its data chart, its lower chart or both, with the chart tabs, the partition
// buttons, the Back and change-chart buttons and its menus. The picture is drawn off-screen by
// the chart drawing and shown; nothing is drawn in a paint event.
//
// The window is split by feature: frmgraph_lifecycle.cpp (controls, load, activation, layout,
// unload, keys), frmgraph_redraw.cpp (dograph), frmgraph_navigation.cpp (the buttons, tabs and
// options under the chart), frmgraph_setup.cpp (the screen set-up and the tab copy),
// frmgraph_menus.cpp (the menu bar, Help and the hyperlink), frmgraph_view_menu.cpp,
// frmgraph_copyprint.cpp, frmgraph_chart_texts.cpp (the context menu's split, text and graph-text
// commands), frmgraph_dragging.cpp (a graph text dragged onto the chart), frmgraph_tips.cpp (the
// mouse over the picture: tips, point information and the comment box),
// frmgraph_tab_strip.cpp (the tab strip's list display and a tab dragged onto the chart),
// frmgraph_context_menus.cpp (the context menu), frmgraph_appearance.cpp (its commands and the
// view settings), frmgraph_histograms.cpp (the histogram display mode and its menu) and
// frmgraph_multiview.cpp (the several-charts view, its grid and scroll bar, and the views' tool
// box).
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPointF>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/chartwindow/logic/graph_text_drag.h"
#include "varigram/chartwindow/logic/navigation.h"
#include "varigram/chartwindow/logic/screen_setup.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/multiview/tool_box_window.h"
#include "varigram/panels/histogram/histogram_display.h"

class QAction;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;
class QToolButton;

namespace vg {

namespace tabrail {
class TabStripRenameOpt;
}  // namespace tabrail
using tabrail::TabStripRenameOpt;

class ChartPicture;
class ChartWindowDialogs;
class ChartWindowHost;
struct ChartGridPage;
struct GridPicture;
class ImageTarget;
class ToolBoxHosting;
struct ChartOverlays;
struct ContextMenuPlan;
class QtChartWindowDialogs;
struct ChangeChartCaption;
struct MenuItemState;
struct ContextMenuPlace;
struct PercentageOption;

class FrmGraph : public QMainWindow, public ToolBoxHost {
    Q_OBJECT
public:
    explicit FrmGraph(ChartWindowHost& host, QWidget* parent = nullptr);
    ~FrmGraph() override;

    // ---- Life of the window ----
    // Form_Load; the owner shows the window afterwards.
    void FormLoad();
    // Called at the end of the unload; the owner then lets the window go.
    std::function<void()> onUnloaded;
    // A chart tab dropped on the chart while the superimposed view is on, with the chart's slot:
    // the view takes the chart in, and the window then redraws.
    std::function<void(Integer slot)> onChartTabDropped;

    // ---- Public members ----
    void dograph() override;
    void SetUpScreenPerChart();
    void CopyTabsTofrmGraph();
    void HyperLinkButton_ShowOrHide();
    // Back from the histogram to the control chart, as a click on the picture goes: when the
    // window shows a histogram, clears the mode, redraws and answers true; otherwise does
    // nothing and answers false.
    bool ShowControlChartAgain();

    // ---- The context menu's commands at the place of its click ----
    // The context menu hands them the place (the tags of mnuRightClick and of mnuComment,
    // "x,y;region") before it pops up, and prepares the split submenu for the clicked point. The
    // commands are connected to its items by their names: mnuSplit (whose six kinds are filled
    // in here), mnuText, mnuTitleBox, mnuGraphTextWithLine and mnuCommentToGraphText.
    void setRightClickTag(const std::string& tag) { mnuRightClickTag_ = tag; }
    void setCommentTag(const std::string& tag) { mnuCommentTag_ = tag; }
    void SetUpSplitListMenu(Integer point);
    // A graph text is being dragged onto the chart.
    bool draggingText() const { return textDrag_.has_value(); }
    // ---- The views of several charts and their tool box (frmgraph_multiview.cpp) ----
    // The tool box of the view in use: shown beside the window, hidden, and the hosting itself.
    static bool IsToolBoxUsedForDisplayType();
    void ShowToolBox();
    void HideToolBox(bool fromToolBoxUnload) override;
    ToolBoxHosting& toolBoxHosting() { return *toolBoxHosting_; }
    void TurnOffOtherHighlighting(bool keepInfoBox) override;
    bool SetMultiShowChartPosition(Integer chart) override;
    Integer SelectedTabPosition() const override;
    Integer TabCount() const override;
    // Runs the command word by the window's deferred-command timer: "dograph" redraws the
    // several-charts view once the mouse buttons are up, "test" keeps the caption telling the
    // active control and the time.
    void DoNow(const std::string& word);

    // ---- View settings; the View menu connects them ----
    void mnuViewDisplayBoldClick();
    // 0 "?", 1 "*", 2 "Other ...".
    void mnuViewQuestionMarkSymbolClick(int which);

    // ---- State, for the owner and for tests ----
    // A drawing, a layout or a modal dialog of a command runs: redraws are refused meanwhile.
    bool pictureBusy() const override { return pictureBusy_; }
    // The picture shown, and how many drawings were made into it.
    const QImage& picture() const;
    int drawingsMade() const { return drawingsMade_; }
    bool showChartsTogether() const { return mblnShowChartsTogether; }
    const HistogramDisplayMode& histogramMode() const { return histogramMode_; }
    // The milliseconds a resize waits for the size to settle before it redraws.
    static constexpr int kResizeSettleMilliseconds = 50;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc that no control of the window took presses Close.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Marks the picture busy for the length of a scope and puts the mark back after it.
    class PictureBusy {
    public:
        explicit PictureBusy(FrmGraph& w) : flag_(w.pictureBusy_), before_(w.pictureBusy_) { flag_ = true; }
        ~PictureBusy() { flag_ = before_; }
        PictureBusy(const PictureBusy&) = delete;
        PictureBusy& operator=(const PictureBusy&) = delete;

    private:
        bool& flag_;
        bool before_;
    };

    // frmgraph_lifecycle.cpp
    void buildControls();
    void buildBottomRow(QWidget* client);
    void FormActivate();
    // The resize's layout; redraws at once when asked to, else once the size has settled.
    void FormResize(bool redrawNow);
    void layOutTabStrip();
    // Close, the change-chart button as wide as its caption needs, and the view switches left
    // of it, along the row under the frame.
    void layOutButtonRow();
    void settledResize();
    void FormUnload();
    bool keyDown(QKeyEvent* event);
    bool keyPress(QKeyEvent* event);
    void buttonPressed();
    void buttonReleased(bool giveTabsFocus);
    // frmgraph_redraw.cpp
    // The chart (or histogram) of the working chart drawn into the target: over the whole of it,
    // or into the grid cell that the drawing state names.
    void DrawChartCell(ImageTarget& target, bool severalCells, const ChartMargins& margins, Integer firstPoint,
                       Integer lastPoint, Integer partitionNumber);
    void setSymbolsFromAddOn();
    void chooseMeanMedianOption();
    // frmgraph_navigation.cpp
    void connectNavigation();
    void cmdBackClick();
    void tabStripClick();
    void tabStripReNameTabs();
    void tabStripNewHeight();
    // frmgraph_tab_strip.cpp
    void connectTabStripDrags();
    void tabStripMouseMove(Integer button, Single x, Single y);
    void picbiggraphTabDrop(Integer tabPosition);
    void cmdchangechartClick();
    void cmdOKClick();
    void cmdpartClick();
    void optpartClick(int index);
    void lblpartClick(int index);
    void meanMedianClick(bool median);
    Integer selectedPartition() const;
    void selectPartition(Integer index);
    void applyPartitionButtons(const PartitionButtons& buttons);
    // frmgraph_setup.cpp
    ChangeChartCaption GetChangeChartCaption(bool forButton);
    std::string GetBackButtonPadding();
    void setFrameCaption(const std::string& caption);
    void setChangeChartButton(const ChangeChartCaption& caption);
    void setLabelEnabledLook(QLabel* label, bool enabled);
    // frmgraph_menus.cpp
    void buildMenus();
    QMenu* addMenu(const char* objectName, const QString& caption);
    QAction* addItem(QMenu* menu, const char* objectName, const QString& caption, bool built = false);
    void setItemVisible(const char* objectName, bool visible);
    void runMenuCommand(const std::function<void()>& command);
    void holdBusyWhileMenuOpen(QMenu* menu);
    QAction* item(const char* objectName) const;
    // The state a menu's logic gives an item when the menu opens; a hidden item stays hidden,
    // as the screen set-up hid it for the chart.
    void applyItemState(const char* objectName, const MenuItemState& state);
    void buildControlLimitsMenu();
    void buildStatisticsMenu();
    void controlLimitsMenuOpened();
    void statisticsMenuOpened();
    void installDialogs();
    void removeDialogs();
    void cmdHyperLinkClick();
    void mnuViewShowHyperLinkButtonClick();
    void editHyperlink();
    void openHelpDocument(int which);
    // frmgraph_view_menu.cpp
    void buildViewMenu();
    void viewMenuOpened();
    void viewOptionChanged();
    void mnuViewBackGroundOtherClick();
    void askPercentage(const PercentageOption& option);
    // frmgraph_chart_texts.cpp
    void setUpChartTextCommands();
    void mnuSplitListClick(int index);
    void mnuGraphTextWithLineClick();
    void mnuCommentToGraphTextClick();
    // Asks for the text of a graph text with a line to the point at the place, and starts its drag.
    void addGraphTextWithLine(const ContextMenuPlace& place, bool forComment);
    void mnuTextClick();
    void mnuTitleBoxClick();
    // frmgraph_dragging.cpp
    void startTextDrag(const DraggedGraphText& dragged, const ElementFont& font, const OutlineRect& outline);
    bool followTextDrag(QObject* watched, QEvent* event);
    void textDragOver(QPointF position);
    void textDragDrop(QPointF position);
    void CancelDragText();
    // frmgraph_tips.cpp
    void buildOverlays();
    bool chartPictureEvent(QObject* watched, QEvent* event);
    void picbiggraphMouseMove(bool buttonOrShift, Single x, Single y);
    void ShowStatusBarText(std::string text, Integer code);
    void ShowPointInfoBox(const std::string& text, Integer point, bool hideBox, Single top, Single left, Single width);
    void ShowCommentBox(Integer value);
    void SizeCommentBox();
    void HideCommentBox();
    // frmgraph_context_menus.cpp
    void buildContextMenus();
    void picbiggraphMouseDown(Integer button, Single x, Single y);
    void showContextMenu(const ContextMenuPlan& plan);
    // frmgraph_appearance.cpp
    void connectContextCommands();
    // frmgraph_slicing.cpp: the slicing command, the point handed to the main window and the hot
    // spots of a sliced chart.
    void connectSlicingCommands();
    void mnuSlicingGeneralClick();
    void handPointToMainWindow(bool drillDown);
    void cmdDrillDownInfoClick();
    void mnuColourClick();
    void mnuFontClick();
    void mnuQuestionClick(Integer value, bool subgroupValue);
    void mnuLabelsClick();
    void mnuAutoScaleClick();
    void mnuManualScaleClick();
    void mnuNumberFormatClick();
    void mnuMicrochartSetTitleClick();
    // frmgraph_copyprint.cpp
    void mnutopcopyOpened();
    void mnucopyClick();
    void mnucpsizedClick();
    void mnuusesizedClick();
    void mnuPrintClick();
    // frmgraph_histograms.cpp
    void buildHistogramsMenu();
    void mnuBarChartsOpened();
    void histogramMenuItemClick(HistogramMenuItem item);
    // The histogram of the mode over the whole picture or in the current cell of several.
    void DrawHistogramCell(ImageTarget& target, bool severalCells);
    // frmgraph_multiview.cpp
    void buildMultipleChartControls();
    void chkMultiShowClick(bool ticked);
    void chkSuperimposeClick(bool ticked);
    void hsbMultiChartsChange(int value);
    void setScrollValue(Integer value);
    void timDoNowTimer();
    void ScrollMultiChartStrip();
    void drawSeveralCharts();
    // frmgraph_superimpose.cpp
    void buildSuperimposedView();
    void mnuRemoveLegendEntry(Integer entry);
    void mnuViewChartOfLegendEntry(Integer entry);
    void prepareSuperimposedCharts(Integer firstPoint, Integer lastPoint);
    void SetUpScreenForMultipleCharts();
    void multiChartMouseMove(Single x, Single y);
    void picbiggraphDoubleClick();
    bool multiChartKeyDown(QKeyEvent* event);
    // The page of the grid as the last drawing laid it out, and the picture it lies on.
    ChartGridPage shownPage() const;
    GridPicture gridPicture() const;

    // The picture's place in the frame, in pixels (120 and 240 twips in, 240 and 360 twips less).
    static constexpr int kPictureLeft = 8;
    static constexpr int kPictureTop = 16;
    static constexpr int kPictureWidthLoss = 16;
    static constexpr int kPictureHeightLoss = 24;

    ChartWindowHost& host_;

    // Controls, named as the window's design names them.
    ChartPicture* picbiggraph_ = nullptr;
    QGroupBox* fragraph_ = nullptr;
    QWidget* pictabs_ = nullptr;
    TabStripRenameOpt* tabStrip_ = nullptr;
    // The bar that follows a drag of the tab list's line slider.
    QLabel* lblDragging_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdchangechart_ = nullptr;
    QToolButton* chkMultiShow_ = nullptr;
    QToolButton* chkSuperimpose_ = nullptr;
    QToolButton* chkToolBoxShowing_ = nullptr;
    QPushButton* cmdBack_ = nullptr;
    QPushButton* cmdpart_ = nullptr;
    QLabel* lblpartno_ = nullptr;
    std::array<QLabel*, kPartitionButtons> lblpart_{};
    std::array<QRadioButton*, kPartitionButtons> optpart_{};
    QGroupBox* fraMeanMedian_ = nullptr;
    QRadioButton* optMean_ = nullptr;
    QRadioButton* optMedian_ = nullptr;
    QWidget* picBar_ = nullptr;
    QLabel* lblBar_ = nullptr;
    QScrollBar* hsbMultiCharts_ = nullptr;
    QLabel* lblwait_ = nullptr;
    QPushButton* cmdHyperLink_ = nullptr;
    QPushButton* cmdDrillDownInfo_ = nullptr;
    // The hot spots over the chart that cmdDrillDownInfo shows while its message is open.
    std::vector<QWidget*> slicingHotSpots_;
    QTimer* timDoNow_ = nullptr;
    QTimer* timToolBox_ = nullptr;
    QTimer* timStopDragging_ = nullptr;
    QTimer* resizeSettle_ = nullptr;
    QAction* mnuusesized_ = nullptr;
    QLabel* lbldragtext_ = nullptr;
    QMenu* mnuControlLimits_ = nullptr;
    // The boxes floating over the picture and the context menu.
    std::unique_ptr<ChartOverlays> overlays_;
    // The input box and report window the menu commands ask for, while the window is loaded.
    std::unique_ptr<QtChartWindowDialogs> dialogs_;
    ChartWindowDialogs* dialogsBefore_ = nullptr;

    // Form variables.
    bool mblnActivated = false;
    // The first drawing waits for the window's first exposure on the screen, where the window
    // manager has given the window its size (maximised, the size it had before): the chart is
    // then drawn once, at the size it is shown in. While it is drawn, further exposures wait.
    void drawAtFirstExposure();
    bool firstDrawingAtExposure(QEvent* event);
    bool drawingWaitsForExposure_ = false;
    bool drawingAtExposure_ = false;
    bool mblnShowMeanMedian = false;
    bool mblnShowChartsTogether = false;
    bool mblnChangeChartEnabled = false;
    bool mblnSlicingUsed = false;
    HistogramDisplayMode histogramMode_;  // blnHistogramShown and the histogram's three options
    // The widths the point information is placed with, measured when a tip first needs them
    // after each set-up: every axis label is measured for them, which a chart shown without a
    // look at its points never needs.
    void measurePointInfoWidthsIfDue();
    Single msngInfoWidthShort = 0;
    Single msngInfoWidthLong = 0;
    bool pointInfoWidthsDue_ = true;
    PointInfoWidthsCache pointInfoWidths_;  // kept while the axis labels and the font stay
    bool backInUse_ = false;                // the Back button's tag "inuse"
    bool pictureBusy_ = false;
    bool settingSymbols_ = false;  // the symbols add-on runs before a drawing
    bool copyInProgress_ = false;
    bool unloaded_ = false;
    bool menuCommandRunning_ = false;
    int drawingsMade_ = 0;
    // The tags of mnuRightClick and mnuComment: where the context menu was opened.
    std::string mnuRightClickTag_;
    std::string mnuCommentTag_;
    // The graph text being dragged, and when its drag started.
    struct TextDrag {
        DraggedGraphText dragged;
        ElementFont font;
        Single width = 0;
        Single height = 0;
        double startSeconds = 0;
    };
    std::optional<TextDrag> textDrag_;

    // The several-charts view: the picture that slides over the chart picture (piccopy), the
    // tool box hosting, the deferred command (the tag of timDoNow) with its parameter, the first
    // chart the scroll bar asked for, and the scroll bar's "setting" tag.
    ChartPicture* piccopy_ = nullptr;
    ToolBoxHosting* toolBoxHosting_ = nullptr;
    std::string doNowTag_;
    std::string strDoNowParameter;
    Integer intPendingFirstChart = 1;
    bool hsbSetting_ = false;
};

}  // namespace vg
