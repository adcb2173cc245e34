// The main window's side of chart files: the File menu and its dialogs, the recent files at its
// foot, files dropped on the data grid or the side graph, the autosave timer, and the closing of
// every chart when the window closes. The commands themselves are FileMenuCommands.
//
// Split by feature: frminput_file_menu.cpp (the menu, its dialogs, opening and closing) and
// frminput_file_drops.cpp (dropped files and autosave).
#pragma once

#include <QObject>
#include <optional>
#include <string>
#include <vector>

#include "varigram/mainwindow/logic/file_menu.h"

class QAction;
class QMenu;

namespace vg {

class FrmInput;
struct ProgramOptions;
struct CloseEventServices;

// What the close event asks of the program: the chart's web pages made as a chart's close makes
// them.
CloseEventServices DesktopCloseEventServices();

class FrmInputFiles : public QObject, public FileMenuWindow {
    Q_OBJECT
public:
    FrmInputFiles(FrmInput& window, ProgramOptions& options);
    ~FrmInputFiles() override;

    // The File menu's items, mnufileitem_0 to mnufileitem_25 and the attachment sub-menu.
    void buildMenu(QMenu* mnuFile);
    // Grid and side graph take dropped files; the autosave timer's ticks run autosave.
    void connectWindow();

    // Opens a chart file as File > Open opens each file it is given, and sets the window up
    // for it; the outcome is in lngErrorCode. A second start's hand-over opens through here.
    void OpenChartFileByName(const std::string& fileName);
    // mnufileitem_Click, for the toolbar's codes (-1 Save ... -6 Print Graph) and the items.
    void Click(int index) { commands_.Click(Integer(index)); }
    // The window's closing: every chart closed with its save question; false when cancelled.
    bool closeAllCharts();
    // The recent files at the foot of the File menu.
    void UpdateRecentFilesMenu();
    // One tick of timAutoSave: a pass when one is due.
    void autosaveTick();

    // ---- FileMenuWindow ----
    std::optional<std::string> ChooseChartToOpen(const FileDialogRequest& request) override;
    std::vector<std::string> ChooseChartsToOpen(const FileDialogRequest& request) override;
    std::optional<std::string> ChooseSaveAsName(const FileDialogRequest& request) override;
    void ShowChartInfo() override;
    void SortCharts() override;
    void RunCloseEvent(bool dataChanged) override;
    void UnloadMainWindow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addItem(int index, const QString& caption, bool built);
    void mnuFileClick();
    // An external-data command of the menu, then the status bar and the idle state.
    void runAttachmentCommand(void (*command)());
    bool dropEvent(QEvent* event);

    FrmInput& window_;
    ProgramOptions& options_;
    FileMenuCommands commands_;
    QMenu* menu_ = nullptr;
    QAction* items_[file_item::kExit + 1] = {};
    QAction* attachItems_[6] = {};
};

}  // namespace vg
