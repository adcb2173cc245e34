// The main window frminput: the program's one main form, loaded at start-up and unloaded at the
// end of the run. It holds the menu bar, the ribbon, the grid panel with the data-entry grid,
// the side-graph panel, the chart tabs and the status bar, and it is the windows' view of the
// chart and their menus for the logic (the chart-view and menu ports).
//
// The window is split by feature: frminput_shell.cpp (load, activation, close and unload),
// frminput_menus.cpp, frminput_setup.cpp, frminput_status.cpp, frminput_tabs.cpp,
// frminput_layout.cpp, frminput_deferred.cpp (deferred commands and chart switching),
// frminput_edit.cpp (the Edit menu on the grid and the selection refresh),
// frminput_handover.cpp (what a second start of the program hands over) and
// frminput_chartwindow.cpp (the opener of the chart window); chart files (FrmInputFiles,
// frminput_files.h) and the undo controls (undo_redo_list.h) are objects of their own. The
// toolbar, the info ribbon, the grid's mouse, the comment box, the label editor, the option
// commands and the keys are parts of their own (frminput_tools.h), and so are the split buttons,
// the data lock and the side graph (frminput_splits.h, frminput_lock.h, frminput_sidegraph.h).
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "varigram/mainwindow/logic/deferred_commands.h"
#include "varigram/mainwindow/logic/exit_settings.h"
#include "varigram/mainwindow/logic/window_items.h"
#include "varigram/mainwindow/logic/window_layout.h"
#include "varigram/mainwindow/main_window_program.h"
#include "varigram/ports/window_ports.h"
#include "varigram/windowframe/program_icon.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QStatusBar;
class QTimer;

namespace vg {

namespace tabrail {
class TabStripRenameOpt;
}  // namespace tabrail
using tabrail::TabStripRenameOpt;

struct AppState;
class ChartWindowLink;
class DataEntryPanel;
class DataLockPanel;
class FrmInputFiles;
class FrmInputTools;
class HandOverServer;
class NoticesUntilShown;
class MainWindowHandOver;
class SideGraphPanel;
class SideGraphPicture;
class SplitButtonsPanel;
class SplitGridView;
class UndoRedoControls;

class FrmInput : public QMainWindow, public ChartViewPort, public MenuPort {
    Q_OBJECT
    friend class DataLockPanel;
    friend class SideGraphPanel;
    friend class SplitButtonsPanel;

public:
    // The window takes the ports it does not provide itself (boxes, progress) from base, and its
    // start-up and the opening of handed files from program.
    FrmInput(MainWindowProgram program, AppState& state, const WindowPorts& base, QWidget* parent = nullptr);
    ~FrmInput() override;

    // The ports of the logic while this window lives: base, with this window's view and menus.
    WindowPorts ports() const;

    // ---- Life of the window ----
    // Form_Load: the window's state, InitialiseProgram and the last steps. True when a batch run
    // ended the program (the window is then to be unloaded without being shown).
    bool FormLoad();
    // Shows the loaded window, which then activates. A start that opens its chart in the chart
    // window leaves this window hidden: the chart window comes up in its place, and this one is
    // first shown when the chart window closes. Its first activation runs all the same.
    void ShowAtStart();
    bool endingAfterBatch() const { return EndingAfterBatch; }
    bool windowReady() const { return WindowReady; }
    // Form_Unload's work at the end of a run: the settings and then the end of the program.
    // What ends the program is given by the caller.
    std::function<void()> shutDownProgram;
    // Closes every open chart with its save question; false when the user cancelled.
    std::function<bool()> closeAllCharts;
    // Opens the harmonise window modally over this one.
    std::function<void(QWidget* parent)> openHarmoniseWindow;

    // ---- Per-chart set-up (ChartViewPort) ----
    void Setup(bool keepGridPosition) override;
    void Redraw() override;
    void ShowSideGraph(bool shown) override;
    bool SetMainWindowBusy(bool busy) override;
    Long GridRows() const override;
    Long GridCols() const override;
    std::pair<Long, Long> SelectedGridLines() const override;
    void SelectGridCell(std::optional<Long> row, std::optional<Long> col) override;
    void GridSelectionChanged() override;

    // ---- Menus (MenuPort) ----
    void UpdateRecentFilesMenu() override;
    void ShowFirstChartTab() override;

    // ---- Status bar and caption ----
    void ShowChartInfo(bool restoreLogNos);
    void SetStatusPanelText(const std::string& text);
    // Paints the status bar's text at once, before work that holds the event loop.
    void PaintStatusPanelNow();
    void SetDataUpdatingStatusBar();
    QLabel* statusPanel(const QString& key) const;

    // ---- External-data updates (frminput_external_data.cpp) ----
    void UpdateNow();
    void UpdateAllFromFirst();
    void UpdateDelayPanelDoubleClicked();
    void ShowUpdateDelayInfoToModify();
    void timAddTimer();

    // ---- Add-On menu: one item per add-on installed (Setup's last but one step) ----
    void BuildAddOnMenu();

    // ---- Tabs and chart switching ----
    void sortcharts();
    void ChangeChart(int tabPosition, bool alsoChartWindow);

    // ---- The chart window (frminput_chartwindow.cpp) ----
    // The chart window that the Maximize button and F9 open; none leaves the button inactive.
    void setChartWindow(ChartWindowLink* link);
    ChartWindowLink* chartWindow() const { return chartWindow_; }
    // The work the chart window leaves for its return (the Maximize button's tag): "setup",
    // "drilldown", or "ddeopen" when a second start's open request closes it.
    void LeaveWorkForReturn(const QString& word) { cmdmaxTag_ = word; }

    // ---- Deferred commands ----
    void DoNow(const std::string& word);
    void OnReShowEventFromfrmgraph();
    std::size_t deferredCount() const { return deferred_.size(); }

    // ---- Layout ----
    void ArrangePanels();
    void ArrangeSideGraph();
    const GridPanelLayout& gridLayout() const { return gridLayout_; }
    const GridMetrics& gridMetrics() const { return metrics_; }

    // ---- Chart files ----
    // Opens a chart file as File > Open does and sets the window up for it (lngErrorCode 0 when
    // it was opened).
    void OpenChartFileByName(const std::string& fileName);
    FrmInputFiles* files() const { return files_; }
    UndoRedoControls* undoRedo() const { return undoRedo_; }

    // ---- File > Exit ----
    void Exit();

    // ---- Hand-over from a second start (frminput_handover.cpp) ----
    // The server that start-up claimed: served from the end of the window's load to its unload.
    // Without one (a batch run, copies side by side) nothing is served.
    void SetHandOverServer(HandOverServer* server);
    // Reads a chart file that a second start handed over into the working chart, with the reading
    // of File > Open; the hand-over picks its slot and sets the window up itself.
    void ReadHandedChartFile(const std::string& fileName);

    // ---- Printing (frminput_print.cpp) ----
    // cmdPrint: the current chart through the print options and the print-job runner; File >
    // Print Graph and the toolbar's print button press it.
    void cmdPrintClick();
    // File > Print Setup: the program's printer in the desktop's print dialog.
    void PrintSetup();
    // File > Print Data: the chart's data table through its print options.
    void PrintData();
    void PrintMultiple();

    // The data-entry grid with its edit box.
    DataEntryPanel* dataEntry() const { return dataEntry_; }
    TabStripRenameOpt* tabStrip() const { return tabStrip_; }
    QTimer* autoSaveTimer() const { return timAutoSave_; }
    bool paretoAddOnPresent() const { return paretoAddOnPresent_; }
    const MainWindowSettings& windowSettings() const { return settings_; }
    // The toolbar, info ribbon, grid mouse, comments, label editor, option commands and keys.
    FrmInputTools& tools() const { return *tools_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class FrmInputComments;
    friend class FrmInputGridMouse;
    friend class FrmInputInfoRibbon;
    friend class FrmInputKeys;
    friend class FrmInputLabels;
    friend class FrmInputOptions;
    friend class FrmInputToolbar;

    // frminput_shell.cpp
    void buildPanes();
    void FormActivate();
    bool FormQueryUnload(bool fromCode);
    void FormUnload();
    void RestorePlacement(Integer defaultState);
    // frminput_menus.cpp
    void buildMenus();
    QAction* addItem(QMenu* menu, const char* objectName, const QString& caption, bool built = false);
    QMenu* addMenu(const char* objectName, const QString& caption);
    // frminput_setup.cpp
    void applyChartItems(const ChartWindowItems& items);
    void measureGrid();
    void runTimers();
    // frminput_status.cpp
    void buildStatusBar();
    // frminput_tabs.cpp
    void buildTabs();
    void tabClicked();
    void chartMenuItemChosen(int item);
    void fitTabsPanel();
    // frminput_layout.cpp
    LayoutInput layoutInput() const;
    void FormResize();
    // frminput_edit.cpp
    void wireDataEntry();
    // frminput_deferred.cpp
    void timDoNowTimer();
    // The Maximize button and F9: the chart seen large, in the chart window or, when the add-on
    // that draws its picture is shown, through that add-on.
    void cmdmaxClick();
    // The chart window on the current chart, the main window hidden.
    void openChartWindow();
    // The notices of the charts the start opened, once a window shows the chart.
    void showStartNotices();
    void manualLimitsDialog();
    // frminput_handover.cpp
    void ServeHandOver();
    void StopServingHandOver();
    friend class MainWindowHandOver;

    MainWindowProgram program_;
    AppState& state_;
    WindowPorts base_;

    // Flags of the window.
    bool WindowReady = false;
    bool SideGraphHold = false;
    bool WindowBusy = false;
    bool FirstActivationDone = false;
    bool ChartWindowAtStart = false;
    bool BatchRun = false;
    bool EndingAfterBatch = false;
    bool unloaded_ = false;
    bool paretoAddOnPresent_ = false;
    bool userLabelsSwitch_ = false;
    bool minimised_ = false;
    QString cmdmaxTag_;
    QString statusTag_;
    QString logNosTag_;
    QString dataEntryNotice_;  // the data entry's notice now in the status bar
    Long chartBackColour_ = 12648447;
    ChartWindowLink* chartWindow_ = nullptr;
    MainWindowSettings settings_;
    GridMetrics metrics_;
    GridPanelLayout gridLayout_;
    DeferredCommandQueue deferred_;
    QPointer<HandOverServer> handOverServer_;
    std::shared_ptr<MainWindowHandOver> handOver_;

    // Panes and their controls.
    QWidget* panribbon_ = nullptr;
    QWidget* pangrid_ = nullptr;
    SplitGridView* fgSplit_ = nullptr;
    QWidget* gridPlace_ = nullptr;  // the data grid
    DataEntryPanel* dataEntry_ = nullptr;
    QFrame* pangraph_ = nullptr;
    SideGraphPicture* picGraph_ = nullptr;
    QLabel* lblgraph_ = nullptr;
    QPushButton* cmdupdate_ = nullptr;
    QPushButton* cmdmax_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdautoscales_ = nullptr;
    QPushButton* cmdchangechart_ = nullptr;
    QPushButton* cmdpareto_ = nullptr;
    QCheckBox* chkDrawDefaultAddOnChart_ = nullptr;
    QCheckBox* chkUserLabels_ = nullptr;
    QScrollBar* hscrlgraph_ = nullptr;
    QWidget* pictabs_ = nullptr;
    TabStripRenameOpt* tabStrip_ = nullptr;
    QWidget* pictempnotmask_ = nullptr;
    QLabel* lblwait_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    std::map<QString, QLabel*> panels_;
    QLabel* simpleText_ = nullptr;

    SplitButtonsPanel* splitButtons_ = nullptr;
    DataLockPanel* lock_ = nullptr;
    SideGraphPanel* sideGraph_ = nullptr;

    QTimer* timDoNow_ = nullptr;
    QTimer* timAutoSave_ = nullptr;
    QTimer* timAdd_ = nullptr;
    void connectExternalDataUpdates();

    // Menus.
    QMenu* mnuFile_ = nullptr;
    QMenu* mnuChart_ = nullptr;
    QMenu* mnuAddOn_ = nullptr;
    QAction* mnuScaling_ = nullptr;
    QAction* mnuScalingRange_ = nullptr;
    QAction* mnuPareto_ = nullptr;
    QAction* mnuParetoSeparator_ = nullptr;
    QAction* mnuParetoCategory_ = nullptr;
    QAction* mnuimport_ = nullptr;
    QAction* mnuTrend_ = nullptr;
    QAction* mnuchartitem_[11] = {};

    FrmInputFiles* files_ = nullptr;
    UndoRedoControls* undoRedo_ = nullptr;
    std::unique_ptr<FrmInputTools> tools_;
    // The notices of what the start opens wait until this window, or the chart window, shows
    // the chart: the start reads it before any window is on the screen.
    std::unique_ptr<NoticesUntilShown> startNotices_;
};

}  // namespace vg
