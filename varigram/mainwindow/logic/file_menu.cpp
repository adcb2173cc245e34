// The File menu's dispatcher and its commands. Every command runs inside the program's busy
// state (autosave and the timed update hold off meanwhile) and ends with the chart's facts in
// the status bar, unless it stopped early. A chart is closed only once its save question has been
// settled: when the save it asked for fails or is cancelled, the chart stays open with its
// autosave copy.
#include "varigram/mainwindow/logic/file_menu.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "runtime/errors.h"
#include "shared/paths/relative_paths.h"
#include "varigram/files/file_commands.h"
#include "varigram/files/notices_until_shown.h"
#include "varigram/files/open_chart.h"
#include "varigram/files/recent_files.h"
#include "varigram/files/save_chart.h"
#include "varigram/mainwindow/logic/open_files.h"
#include "varigram/mainwindow/logic/save_as.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/small_routines.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_options.h"
#include "varigram/options/program_state.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

constexpr Integer kSaveAnswer = 0;
constexpr Integer kDoNotSaveAnswer = 1;
constexpr Integer kCancelAnswer = 2;

CoreState& core() { return coreState(); }
Integer currentSlot() { return coreState().intCurrentChartSlot; }

// The template is opened once before it is read, so that a file that cannot be read is
// reported by the system's reason first.
void checkReadable(const std::string& fileName) {
    std::error_code ec;
    const auto status = std::filesystem::status(fileName, ec);
    if (ec || !std::filesystem::exists(status)) raiseError(errnum::kFileNotFound);
    if (std::filesystem::is_directory(status) || !std::ifstream(fileName, std::ios::binary))
        raiseError(errnum::kPathFileAccessError);
}

void showUnableToLoadTemplate(const std::string& fileName) {
    ShowFileMessage("Unable to load in template:\n" + fileName, kBoxExclamation);
}

}  // namespace

Integer FileItemForCode(Integer index) {
    switch (index) {
        case -1: return file_item::kSave;
        case -2: return file_item::kSaveAll;
        case -3: return file_item::kOpen;
        case -4: return file_item::kNew;
        case -5: return file_item::kClose;
        case -6: return file_item::kPrintGraph;
        default: return index;
    }
}

std::string SaveChangesQuestion(const std::string& chartName) {
    return "The data for\n" + chartName + "\nhave changed. Save Changes?";
}

FileMenuCommands::FileMenuCommands(FileMenuWindow& window, ProgramOptions& options)
    : window_(window), options_(options) {}

void FileMenuCommands::Click(Integer index) {
    // A command inside another (the save of Close, the new chart after Close All) keeps the
    // program busy for the outer one; the outermost puts the word back as it found it.
    const Integer busyBefore = BeginBusy();
    core().datLastActivity = LocalNow();
    const Integer item = FileItemForCode(index);
    if (item == file_item::kExit) {
        EndBusy(busyBefore);
        window_.UnloadMainWindow();
        return;
    }
    bool finished = false;
    try {
        finished = runCommand(item);
    } catch (const BasicError& e) {
        core().lngErrorCode = e.number();
        ShowFileMessage(e.description(), kBoxExclamation);
    } catch (const std::exception& e) {
        core().lngErrorCode = errnum::kInvalidProcedureCall;
        ShowFileMessage(e.what(), kBoxExclamation);
    }
    if (finished) window_.ShowChartInfo();
    EndBusy(busyBefore);
}

bool FileMenuCommands::runCommand(Integer item) {
    if (item >= file_item::kRecentFirst && item <= file_item::kRecentLast) {
        const std::string& file = RecentFiles().entry(item - file_item::kRecentFirst + 1);
        if (file.empty()) return false;
        OpenChartFileByName(file, true);
        return true;
    }
    switch (item) {
        case file_item::kNew: newChart(); return true;
        case file_item::kOpen: OpenChartFilesDialog(); return true;
        case file_item::kOpenAndClose: return openAndClose();
        case file_item::kClose: return closeCurrentChart();
        case file_item::kCloseAll: return closeAll();
        case file_item::kSave: return save(false);
        case file_item::kSaveAs: return save(true);
        case file_item::kSaveAll:
            if (!ApplyToAllCharts(false)) {
                workingChart().blnLimitsUpdated = false;
                windows().view.Setup(false);
            }
            return true;
        default: return true;  // the commands of other parts of the program are not here
    }
}

// ---- New ------------------------------------------------------------------------------

void FileMenuCommands::newChart() {
    CoreState& c = core();
    StoreChartInSlot(currentSlot());
    const std::optional<Integer> slot = AddChartSlot(false);
    if (!slot) return;  // the limit's message has been shown
    c.intCurrentChartSlot = *slot;
    SetNewChartDefaults();

    std::string& templateName = chartFileSettings().strTemplate;
    if (!templateName.empty()) {
        const std::string fileName = templateName;
        templateName = kReadForOtherPurpose;
        bool readable = true;
        try {
            checkReadable(fileName);
        } catch (const BasicError& e) {
            ShowFileMessage(e.description(), kBoxExclamation);
            readable = false;
        }
        if (!readable) {
            showUnableToLoadTemplate(fileName);
            templateName.clear();
        } else {
            Integer warnings = 0;
            OpenChartFile(fileName, warnings, false, false, false);
            workingChart().blnDataLocked = false;
            templateName = fileName;
            if (c.lngErrorCode != 0) {
                showUnableToLoadTemplate(fileName);
                SetNewChartDefaults();
                // Cleared, so that the setting written at the end does not try it again.
                templateName.clear();
                c.lngErrorCode = 0;
            }
        }
    }

    WorkingChart& chart = workingChart();
    chart.strVarigramFileName = "Chart" + std::to_string(c.intChartNameCounter);
    ++c.intChartNameCounter;
    chart.blnVarigramFileNameSetByUser = false;
    chart.blnChartChanged = false;
    chart.blnLimitsUpdated = false;
    StoreChartInSlot(*slot);
    windows().view.Setup(false);
}

// ---- Open -----------------------------------------------------------------------------

void FileMenuCommands::OpenChartFilesDialog() {
    FileDialogRequest request;
    request.title = "Open Varigram Files";
    request.filter = GetChartFileFilter();
    request.folder = options_.CurrentFileDialogFolder;
    request.defaultExtension = chartFileSettings().strChartFileExtension;
    const std::vector<std::string> files = window_.ChooseChartsToOpen(request);
    if (files.empty()) return;
    FollowChosenFile(options_, files.front());
    // A file that cannot be opened has been reported and does not stop the others.
    for (const std::string& file : files) OpenChartFileByName(file, false);
    windows().view.Setup(false);
}

// ---- Closing the current chart --------------------------------------------------------

// Steps 1 to 5 of Close and Open & Close: the save question, the close event, the autosave
// copy, the slot freed. False when the chart stays open (cancelled, or the save failed).
bool FileMenuCommands::askClosingCurrentChart() {
    CoreState& c = core();
    c.lngErrorCode = 0;
    const Integer slot = currentSlot();
    StoreChartInSlot(slot);
    bool dataChanged = workingChart().blnChartChanged;
    switch (AskSaveChanges(slot)) {
        case kSaveAnswer:
            Click(-1);
            if (c.lngErrorCode != 0) return false;  // not saved: nothing is closed
            workingChart().blnChartChanged = false;
            break;
        case kDoNotSaveAnswer: dataChanged = false; break;
        default: return false;
    }
    c.lngErrorCode = 0;
    window_.RunCloseEvent(dataChanged);
    DeleteTempFileFor(slot);
    CloseChart(slot);
    return true;
}

bool FileMenuCommands::openAndClose() {
    CoreState& c = core();
    if (!askClosingCurrentChart()) return false;
    FileDialogRequest request;
    request.title = "Open";
    request.filter = GetChartFileFilter();
    request.folder = options_.CurrentFileDialogFolder;
    request.defaultExtension = chartFileSettings().strChartFileExtension;
    c.lngErrorCode = 0;
    const std::optional<std::string> file = window_.ChooseChartToOpen(request);
    if (!file) {
        // An empty chart takes the place of the closed one.
        Click(-4);
        return true;
    }
    FollowChosenFile(options_, *file);
    SetNewChartDefaults();
    workingChart().blnLimitsUpdated = false;
    Integer warnings = 0;
    // The notices about the chart come once the window shows it (or the new chart in its place).
    NoticesUntilShown notices;
    OpenChartFile(*file, warnings, true, false, false);
    if (c.lngErrorCode != 0) {
        c.lngErrorCode = 0;
        CloseChart(currentSlot());
        Click(-4);
        notices.ShowNow();
        return false;
    }
    StoreChartInSlot(currentSlot());
    windows().view.Setup(false);
    notices.ShowNow();
    return true;
}

bool FileMenuCommands::closeCurrentChart() {
    if (!askClosingCurrentChart()) return false;
    makeAnotherChartCurrent();
    return true;
}

// The first open chart from slot 0 on becomes current, with a history of its own; without one
// a new empty chart is made.
void FileMenuCommands::makeAnotherChartCurrent() {
    const ChartSlotArray& slots = ChartSlots();
    for (Long i = 0; i <= slots.upper(); ++i) {
        if (IsChartSlotFree(Integer(i))) continue;
        LoadChartFromSlot(Integer(i));
        KeepUndoHistoryWithCurrentChart();
        windows().view.Setup(false);
        return;
    }
    Click(-4);
}

bool FileMenuCommands::closeAll() {
    if (!ApplyToAllCharts(true)) {
        windows().view.Setup(false);
        return false;
    }
    const ChartSlotArray& slots = ChartSlots();
    for (Long i = 0; i <= slots.upper(); ++i)
        if (Integer(i) != currentSlot()) CloseChart(Integer(i));
    CloseChart(currentSlot());
    Click(-4);
    return true;
}

// ---- Save and Save As -----------------------------------------------------------------

bool FileMenuCommands::save(bool saveAs) {
    CoreState& c = core();
    WorkingChart& chart = workingChart();
    if (!saveAs && chart.blnVarigramFileNameSetByUser) {
        SaveChartUnderName(chart, chart.strVarigramFileName, "");
        if (c.lngErrorCode == 0) StoreChartInSlot(currentSlot());
        return true;
    }
    const std::string& extension = chartFileSettings().strChartFileExtension;
    FileDialogRequest request;
    request.title = "Save As";
    request.filter = SaveAsFilter(extension);
    request.folder = options_.CurrentFileDialogFolder;
    request.fileName = ProposedSaveAsName(chart, extension);
    request.defaultExtension = extension;
    c.lngErrorCode = 0;
    const std::optional<std::string> chosen = window_.ChooseSaveAsName(request);
    if (!chosen) {
        c.lngErrorCode = kFileDialogCancelled;
        return false;
    }
    FollowChosenFile(options_, *chosen);
    const RelativeLinksDecision links = DecideRelativeLinks(chart, *chosen, [](const std::string& question) {
        return ShowFileMessage(question, kRelativeLinksButtons, kRelativeLinksTitle);
    });
    if (links.cancelled) {
        c.lngErrorCode = -1;
        return false;
    }
    // The chart takes the new name only once the file is written.
    SaveChartUnderName(chart, *chosen, links.earlierName);
    if (c.lngErrorCode != 0) return true;
    StoreChartInSlot(currentSlot());
    window_.SortCharts();
    return true;
}

// ---- Every chart ----------------------------------------------------------------------

bool FileMenuCommands::ApplyToAllCharts(bool closeAll) {
    CoreState& c = core();
    c.lngErrorCode = 0;
    const Integer shown = currentSlot();
    StoreChartInSlot(shown);
    const ChartSlotArray& slots = ChartSlots();
    for (Long i = 0; i <= slots.upper(); ++i) {
        const Integer slot = Integer(i);
        if (IsChartSlotFree(slot)) continue;
        bool dataChanged = ChartSlots()(slot).ChangeData != 0;
        bool loaded = false;
        if (dataChanged) {
            bool saveIt = true;
            if (closeAll) {
                // The question stands over the chart it asks about.
                showChartOfSlot(slot);
                loaded = true;
                const Integer answer = AskSaveChanges(slot);
                if (answer == kCancelAnswer) {
                    if (slot != shown) showChartOfSlot(shown);
                    c.lngErrorCode = kCancelAnswer;
                    return false;
                }
                if (answer == kDoNotSaveAnswer) {
                    dataChanged = false;
                    saveIt = false;
                }
            }
            if (saveIt) {
                c.lngErrorCode = 0;
                if (!loaded) LoadChartFromSlot(slot);
                loaded = true;
                Click(-1);
                if (c.lngErrorCode != 0) {
                    const Long failed = c.lngErrorCode;
                    LoadChartFromSlot(shown);
                    c.lngErrorCode = failed;
                    return false;
                }
                ChartSlots()(slot).ChangeData = 0;
            }
        }
        if (closeAll) {
            DeleteTempFileFor(slot);
            if (!loaded) LoadChartFromSlot(slot);
            window_.RunCloseEvent(dataChanged);
        }
    }
    c.lngErrorCode = 0;
    LoadChartFromSlot(shown);
    return true;
}

// The chart of the slot in the working chart and in the window, its tab selected.
void FileMenuCommands::showChartOfSlot(Integer slot) {
    LoadChartFromSlot(slot);
    windows().view.Setup(true);
}

Integer FileMenuCommands::AskSaveChanges(Integer slot) {
    CoreState& c = core();
    c.lngErrorCode = 0;
    if (ChartSlots()(slot).ChangeData == 0) {
        c.lngErrorCode = kDoNotSaveAnswer;
        return kDoNotSaveAnswer;
    }
    const int answer = ShowFileMessage(SaveChangesQuestion(GetChartDisplayName(slot, true)), kBoxQuestion + 3);
    // A box that nobody answered closes nothing.
    const Integer result = answer == kAnswerYes ? kSaveAnswer : answer == kAnswerNo ? kDoNotSaveAnswer : kCancelAnswer;
    c.lngErrorCode = result;
    return result;
}

}  // namespace vg
