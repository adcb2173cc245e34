// The File menu's commands without the window: new, open, open and close, close, close all,
// save, save as, save all, the recent files and exit, with the save question before a changed
// chart is closed. The window provides the file dialogs and the few things only it can do.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

struct ProgramOptions;

// The File menu's items, by their index in the menu.
namespace file_item {
inline constexpr Integer kNew = 0;
inline constexpr Integer kOpen = 1;
inline constexpr Integer kOpenAndClose = 2;
inline constexpr Integer kClose = 3;
inline constexpr Integer kCloseAll = 4;
inline constexpr Integer kSave = 6;
inline constexpr Integer kSaveAs = 7;
inline constexpr Integer kSaveAll = 8;
inline constexpr Integer kAttach = 10;
inline constexpr Integer kMakeMultiple = 12;
inline constexpr Integer kPrintSetup = 14;
inline constexpr Integer kPrintGraph = 15;
inline constexpr Integer kPrintData = 16;
inline constexpr Integer kPrintMultiple = 17;
inline constexpr Integer kRecentFirst = 19;
inline constexpr Integer kRecentLast = 23;
inline constexpr Integer kRecentSeparator = 24;
inline constexpr Integer kExit = 25;
}  // namespace file_item

// The toolbar's codes: -1 Save, -2 Save All, -3 Open, -4 New, -5 Close, -6 Print Graph; any
// other index is the item itself.
Integer FileItemForCode(Integer index);

// What Cancel in a file dialog leaves in lngErrorCode.
inline constexpr Long kFileDialogCancelled = 32755;

// A file dialog as the commands ask for it. The filter is "Name|patterns|Name|patterns", the
// patterns of one entry separated by ";".
struct FileDialogRequest {
    std::string title;
    std::string filter;
    std::string folder;
    std::string fileName;
    std::string defaultExtension;
};

// What the commands ask of the main window beyond the window ports.
class FileMenuWindow {
public:
    virtual ~FileMenuWindow() = default;
    // One existing file; nothing on Cancel.
    virtual std::optional<std::string> ChooseChartToOpen(const FileDialogRequest& request) = 0;
    // Existing files in the order the dialog gives them; none on Cancel.
    virtual std::vector<std::string> ChooseChartsToOpen(const FileDialogRequest& request) = 0;
    // A name to save under (an existing file only after the user agreed to replace it).
    virtual std::optional<std::string> ChooseSaveAsName(const FileDialogRequest& request) = 0;
    // The chart's facts in the status bar, and the chart tabs named and ordered again.
    virtual void ShowChartInfo() = 0;
    virtual void SortCharts() = 0;
    // The close event of the chart in the working chart, once its save question is settled.
    virtual void RunCloseEvent(bool dataChanged) = 0;
    // File > Exit: the main window closes, asking about every changed chart first.
    virtual void UnloadMainWindow() = 0;
};

class FileMenuCommands {
public:
    FileMenuCommands(FileMenuWindow& window, ProgramOptions& options);

    // mnufileitem_Click: one command by its item index or toolbar code, under the program's busy
    // state. The outcome is in lngErrorCode: 0 done, non-zero when cancelled or failed.
    void Click(Integer index);

    // Saves (closeAll false) or closes (true) every open chart, asking about each changed one
    // before it is closed. True when it went through; false when the user cancelled or a save
    // failed (lngErrorCode says which), and then the chart shown before is shown again.
    bool ApplyToAllCharts(bool closeAll);

    // The save question for the chart of a slot: 0 save, 1 do not save, 2 cancel (also in
    // lngErrorCode). A chart without changes gives 1 without a question.
    Integer AskSaveChanges(Integer slot);

    // File > Open: the multi-select dialog, then each chosen file in a slot of its own.
    void OpenChartFilesDialog();

private:
    bool runCommand(Integer item);
    void newChart();
    bool openAndClose();
    bool closeCurrentChart();
    bool closeAll();
    bool save(bool saveAs);
    bool askClosingCurrentChart();
    void makeAnotherChartCurrent();
    void showChartOfSlot(Integer slot);

    FileMenuWindow& window_;
    ProgramOptions& options_;
};

// The question before a changed chart is closed.
std::string SaveChangesQuestion(const std::string& chartName);

}  // namespace vg
