// ReadChartFile and OpenChartFile over the chart-file reader. The read goes into a chart of
// its own and replaces the caller's chart only when it is complete, so a missing, damaged or
// foreign file leaves the chart that was shown as it was.
#include "varigram/files/open_chart.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "runtime/errors.h"
#include "runtime/long_wait.h"
#include "runtime/strings.h"
#include "varigram/chartfile/chart_file_reader.h"
#include "varigram/chartfile/chart_file_replace.h"
#include "varigram/files/complete_chart.h"
#include "varigram/files/file_commands.h"
#include "varigram/files/link_passwords.h"
#include "varigram/files/notices_until_shown.h"
#include "varigram/files/recent_files.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart_watch.h"
#include "varigram/ports/window_ports.h"

namespace vg {

const char* const kOldVersionNotice =
    "The data was saved under an earlier version, but is still readable. "
    "If the data is saved again, it will be saved under the new format. "
    "It is advisable to update all your copies of the "
    "Statistical Process Control Charts Program "
    "and all your saved data.";

namespace {

// Two names of one file: the same text, or two native paths that resolve to the same real
// path (".." steps, doubled slashes, links). Letter case always counts.
bool namesTheSameFile(const std::string& a, const std::string& b) {
    if (a == b) return true;
    if (a.empty() || b.empty() || a.front() != '/' || b.front() != '/') return false;
    std::error_code ea, eb;
    const auto ra = std::filesystem::weakly_canonical(a, ea);
    const auto rb = std::filesystem::weakly_canonical(b, eb);
    return !ea && !eb && ra == rb;
}

bool oldVersion(SaveVersion v) { return v == SaveVersion::v103 || v == SaveVersion::v105; }

// The callers that tell a failed read of their file themselves, the innermost last.
struct FailureKeeper {
    std::string fileName;
    std::string* message;
};
std::vector<FailureKeeper>& failureKeepers() {
    static std::vector<FailureKeeper> keepers;
    return keepers;
}

// A read of the file that failed: kept for the caller that tells it, else shown.
void tellReadFailure(const std::string& fileName, const std::string& message) {
    std::vector<FailureKeeper>& keepers = failureKeepers();
    for (auto keeper = keepers.rbegin(); keeper != keepers.rend(); ++keeper) {
        if (keeper->fileName != fileName) continue;
        *keeper->message = message;
        return;
    }
    ShowFileMessage(message, kBoxExclamation);
}

}  // namespace

ChartReadFailureForCaller::ChartReadFailureForCaller(std::string fileName) {
    failureKeepers().push_back({std::move(fileName), &message_});
}

ChartReadFailureForCaller::~ChartReadFailureForCaller() {
    std::vector<FailureKeeper>& keepers = failureKeepers();
    const auto mine = std::find_if(keepers.begin(), keepers.end(),
                                   [this](const FailureKeeper& keeper) { return keeper.message == &message_; });
    if (mine != keepers.end()) keepers.erase(mine);
}

Integer SlotHoldingFile(const std::string& fileName) {
    const ChartSlotArray& slots = ChartSlots();
    for (Long i = 0; i <= slots.upper(); ++i) {
        if (IsChartSlotFree(static_cast<Integer>(i))) continue;
        const clsVGFile& slot = slots(i);
        if (slot.DataNSetByUser == 0) continue;
        if (namesTheSameFile(slot.DataN, fileName)) return static_cast<Integer>(i);
    }
    return -1;
}

std::optional<std::string> ChartFileReadFailure(const std::string& fileName) {
    WorkingChart scratch;
    const ChartReadResult result = LoadChartFile(fileName, scratch);
    if (result.status == ChartReadStatus::read) return std::nullopt;
    return result.message;
}

void ReadChartFile(WorkingChart& chart, const std::string& fileName, Integer& warnings) {
    CoreState& core = coreState();
    core.lngErrorCode = 0;

    if (chartFileSettings().strTemplate != kReadForOtherPurpose && SlotHoldingFile(fileName) >= 0) {
        tellReadFailure(fileName, "File " + fileName + " is already open.");
        core.lngErrorCode = -1;
        return;
    }

    // What killed saves of this chart, and of its autosave copy, left beside it goes, whether or
    // not it reads.
    RemoveLeftoversBesideChart(fileName);
    RemoveLeftoversBesideChart(TempFileNameFor(fileName));

    bool oldNoticeShown = false;
    ChartReadOptions options;
    options.newChartDefaults = [](WorkingChart& c) { SetNewChartDefaults(c); };
    options.complete = [&oldNoticeShown](WorkingChart& c, const ChartReadContext& context) {
        // The notice comes where the split summary would be: after the titles, before
        // anything the completion shows.
        if (oldVersion(context.version)) {
            ShowOldVersionNotice();
            oldNoticeShown = true;
        }
        CompleteChartAfterReading(c, context);
    };
    options.showMessage = [](const ChartFileMessage& m) { ShowFileMessage(m.prompt, m.buttons, m.title); };

    WorkingChart read;
    ChartReadResult result = LoadChartFile(fileName, read, options);
    if (result.oldVersionNotice && !oldNoticeShown) ShowOldVersionNotice();

    switch (result.status) {
        case ChartReadStatus::read: {
            // Before the chart is anyone's: undo files and autosaves are made of it from now on.
            const std::string failure = ProtectLinkPasswords(read);
            if (!failure.empty()) {
                ShowFileMessage(
                    "The password of the chart's link to its external data could not be kept "
                    "in the secret store: " +
                        failure + "\r\n\r\nUntil it can be, the chart keeps it as the file has it.",
                    kBoxExclamation);
            }
            chart = std::move(read);
            ReshapedIfWorkingChart(chart);
            warnings = result.warnings;
            core.lngErrorCode = 0;
            break;
        }
        case ChartReadStatus::notChartFile:
            // Reported, also for a file of one line, so that no caller fails silently.
            warnings = result.warnings;
            core.lngErrorCode = -1;
            tellReadFailure(fileName, result.message);
            break;
        case ChartReadStatus::failed:
            core.lngErrorCode = result.errorNumber != 0 ? result.errorNumber : Long{errnum::kInvalidProcedureCall};
            tellReadFailure(fileName, result.message);
            break;
    }
}

void ReadChartFile(const std::string& fileName, Integer& warnings) {
    ReadChartFile(workingChart(), fileName, warnings);
}

std::string LaterVersionNotice(Integer warnings, bool notChanged) {
    std::string text =
        "The Varigram file was made using a later version of Varigram, and there are the "
        "following warning(s):";
    text += kCrLf;
    text += kCrLf;
    if (warnings & 1) {
        text +=
            "The statistics (e.g. control limits etc.) might have been calculated differently "
            "when this chart was saved in the later version.";
        text += kCrLf;
    }
    if (warnings & 2) {
        text +=
            "The points plotted on the chart might have been calculated differently "
            "when this chart was saved in the later version.";
        text += kCrLf;
    }
    if (warnings & 4) {
        text += "There was additional information in the Varigram file.";
        text += kCrLf;
    }
    if (notChanged) {
        text += kCrLf;
        text += kCrLf;
        text += "The Varigram file will not be changed.";
    }
    return text;
}

void OpenChartFile(const std::string& fileName, Integer& warnings, bool showWarnings, bool notChanged, bool quiet) {
    const FileCommandServices& services = fileCommandServices();
    const ChartFileSettings& settings = chartFileSettings();
    CoreState& core = coreState();

    const Windows w = windows();
    const bool wasBusy = w.view.SetMainWindowBusy(true);
    w.progress.SetHourglass(true);
    auto restore = [&w, wasBusy] {
        w.progress.SetHourglass(false);
        w.view.SetMainWindowBusy(wasBusy);
    };

    ReadChartFile(fileName, warnings);
    if (core.lngErrorCode == 0 && LCase(settings.strTemplate) != LCase(kReadForOtherPurpose))
        AddToRecentFiles(fileName);

    // A file that could not be read has been reported once; the notice is for charts read.
    if (warnings != 0 && core.lngErrorCode == 0) {
        if (quiet) {
            restore();
            return;
        }
        if (showWarnings) ShowFileMessage(LaterVersionNotice(warnings, notChanged), kBoxExclamation);
    }

    WorkingChart& c = workingChart();
    const bool updateDue = c.ExDataFileType != 0 && core.lngErrorCode == 0 &&
                           (!services.isUpdateDelayOver || services.isUpdateDelayOver(c)) &&
                           c.ExDataUpdateOnStartup != 0 && settings.blnUpdateAllChartsOnStartup;
    if (updateDue) {
        if (services.updateExternalData) services.updateExternalData(c);
        // Nothing new, or a read the user cancelled: the chart opens with the data it holds, and
        // a cancel is told as nothing more.
        if (core.lngErrorCode == errnum::kNoCurrentRecord || core.lngErrorCode == errnum::kUserInterrupt)
            core.lngErrorCode = 0;
        if (core.lngErrorCode != 0 && core.lngErrorCode != -1) {
            const int answer = ShowFileMessage(
                "There was an error trying to import external data, "
                "but there will be previous data still in the Varigram file. "
                "Do you wish to continue opening this file?",
                // No is the default, so that a run nobody answers never saves the chart as if
                // its data had been read.
                kBoxExclamationYesNo + kBoxDefaultButton2);
            if (answer == kAnswerYes) core.lngErrorCode = 0;
        }
    }
    restore();
}

void ShowOldVersionNotice() {
    if (KeepNoticeUntilShown(kOldVersionNotice, kBoxInformation, {}, true)) return;
    windows().messages.Beep();
    ShowFileMessage(kOldVersionNotice, kBoxInformation);
}

std::string GetChartFileFilter() {
    const std::string& ext = chartFileSettings().strChartFileExtension;
    std::string filter = "Varigram Files|*." + ext;
    for (int i = 0; i < 3; ++i) {
        const std::string older = kOlderChartFileExtensions[static_cast<std::size_t>(i)];
        if (LCase(older) != LCase(ext)) filter += ";*." + older;
    }
    filter += "|All Files|*.*";
    return filter;
}

}  // namespace vg

namespace vg {

bool ReadTemplateIntoChart(WorkingChart& chart, const std::string& fileName) {
    std::string& defaultTemplate = chartFileSettings().strTemplate;
    const std::string kept = defaultTemplate;
    defaultTemplate = kReadForOtherPurpose;
    CoreState& core = coreState();
    core.lngErrorCode = 0;
    Integer warnings = 0;
    if (!ResumeNext().step([&] { ReadChartFile(chart, fileName, warnings); }) && core.lngErrorCode == 0)
        core.lngErrorCode = errnum::kFileNotFound;
    chart.blnDataLocked = false;
    const bool read = core.lngErrorCode == 0;
    if (!read) {
        ShowMessageBox("Unable to load in template:\r\n" + fileName, kBoxExclamation);
        SetNewChartDefaults(chart);
        core.lngErrorCode = 0;
    }
    defaultTemplate = kept;
    return read;
}

void ReadNewChartTemplate() {
    std::string& templateName = chartFileSettings().strTemplate;
    if (templateName.empty()) return;
    const std::string fileName = templateName;
    CoreState& core = coreState();
    templateName = kReadForOtherPurpose;
    const bool opens =
        static_cast<bool>(std::ifstream(fileName, std::ios::binary)) && !std::filesystem::is_directory(fileName);
    if (opens) {
        Integer warnings = 0;
        core.lngErrorCode = 0;
        ReadChartFile(fileName, warnings);
        workingChart().blnDataLocked = false;
    }
    templateName = fileName;
    if (!opens || core.lngErrorCode != 0) {
        windows().progress.ProcessEvents();
        ShowFileMessage("Unable to load in template:\n" + fileName, kBoxExclamation);
        if (opens) SetNewChartDefaults();
        templateName.clear();
    }
    core.lngErrorCode = 0;
}

}  // namespace vg
