// Each open reads into the working chart after the chart shown is stored in its slot, and puts
// that chart back when the read fails.
#include "varigram/mainwindow/logic/open_files.h"

#include <filesystem>
#include <optional>

#include "runtime/strings.h"
#include "varigram/files/file_commands.h"
#include "varigram/files/kept_charts.h"
#include "varigram/files/notices_until_shown.h"
#include "varigram/files/open_chart.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/undo/undo_history.h"

namespace vg {

const char* const kDroppedFilesNotOpened = "I was unable to open the following files:";

void KeepUndoHistoryWithCurrentChart() {
    if (undoHistory().intUndoChartSlot != coreState().intCurrentChartSlot) OpenUndoRedoFiles(0);
}

void OpenChartFileByName(const std::string& fileName, bool callSetup) {
    CoreState& core = coreState();
    core.lngErrorCode = 0;
    if (!FindFreeChartSlot(true)) return;  // the limit's message has been shown
    // The notices about the chart come once the window shows it.
    NoticesUntilShown notices;

    StoreChartInSlot(core.intCurrentChartSlot);
    SetNewChartDefaults();
    workingChart().blnLimitsUpdated = false;
    Integer warnings = 0;
    try {
        OpenChartFile(fileName, warnings, true, false, false);
    } catch (...) {
        // The chart shown before is in its slot and nowhere else: it comes back before the
        // error goes on, or the next store into that slot would put the half-opened chart there.
        LoadChartFromSlot(core.intCurrentChartSlot);
        throw;
    }
    if (core.lngErrorCode == 0) {
        const std::optional<Integer> slot = AddChartSlot(true);
        if (!slot) {
            LoadChartFromSlot(core.intCurrentChartSlot);
            return;
        }
        core.intCurrentChartSlot = *slot;
        // The history made for the chart just read is that chart's, not the one shown before.
        undoHistory().intUndoChartSlot = *slot;
    } else {
        LoadChartFromSlot(core.intCurrentChartSlot);
    }
    const Long outcome = core.lngErrorCode;
    StoreChartInSlot(core.intCurrentChartSlot);
    // A chart that did not open leaves the window showing the chart shown before.
    if (callSetup || (notices.Kept() && outcome == 0)) windows().view.Setup(false);
    notices.ShowNow();
    core.lngErrorCode = outcome;
}

bool IsDroppedChartFile(const std::string& fileName) {
    const std::string end = LCase(Right(fileName, 4));
    return end == ".spc" || end == ".vgc";
}

void OpenDroppedFiles(const std::vector<std::string>& fileNames) {
    CoreState& core = coreState();
    std::string failed;
    for (const std::string& name : fileNames) {
        core.lngErrorCode = 0;
        if (IsDroppedChartFile(name))
            OpenChartFileByName(name, false);
        else
            core.lngErrorCode = -1;
        if (core.lngErrorCode != 0) failed += name + "\r\n";
    }
    windows().view.Setup(false);
    if (!failed.empty()) ShowFileMessage(std::string(kDroppedFilesNotOpened) + "\r\n\r\n" + failed, kBoxExclamation);
}

std::string KeptChartsQuestion(const KeptChartSet& set) {
    std::string text = "Varigram ended while the add-on " + set.addOn +
                       " was running. The changes to these charts were kept:" + "\r\n";
    for (const KeptChart& chart : set.charts)
        text += "\r\n" + (chart.fileName.empty() ? chart.shownName + " (never saved)" : chart.fileName);
    return text + "\r\n" + "\r\n" + "Do you want to open them now, to save them?" + "\r\n" + "\r\n" +
           "(No keeps them, and they are offered again at the next start.)";
}

void OpenKeptCharts(const KeptChartSet& set) {
    CoreState& core = coreState();
    const BusyScope busy;
    bool allOpen = true;
    for (const KeptChart& kept : set.charts) {
        core.lngErrorCode = 0;
        if (!FindFreeChartSlot(true)) {  // the limit's message has been shown
            allOpen = false;
            break;
        }
        StoreChartInSlot(core.intCurrentChartSlot);
        SetNewChartDefaults();
        Integer warnings = 0;
        ReadChartFile(kept.copy, warnings);
        std::optional<Integer> slot;
        if (core.lngErrorCode == 0) slot = AddChartSlot(true);
        if (!slot) {
            LoadChartFromSlot(core.intCurrentChartSlot);
            allOpen = false;
            continue;
        }
        core.intCurrentChartSlot = *slot;
        undoHistory().intUndoChartSlot = *slot;
        WorkingChart& c = workingChart();
        // The chart takes its own name back, unless that file is open already as another chart.
        if (!kept.fileName.empty() && SlotHoldingFile(kept.fileName) < 0) {
            c.strVarigramFileName = kept.fileName;
            c.blnVarigramFileNameSetByUser = true;
        } else {
            c.strVarigramFileName = "Chart" + std::to_string(core.intChartNameCounter++);
            c.blnVarigramFileNameSetByUser = false;
        }
        c.blnChartChanged = true;
        StoreChartInSlot(*slot);
        ForgetKeptChart(kept);
    }
    core.lngErrorCode = 0;
    windows().view.Setup(false);
    if (allOpen) {
        std::error_code failed;
        std::filesystem::remove_all(set.folder, failed);
    }
}

void OfferKeptCharts() {
    for (const KeptChartSet& set : KeptChartsOfEndedRuns())
        if (ShowMessageBox(KeptChartsQuestion(set), kBoxQuestionYesNo) == kAnswerYes) OpenKeptCharts(set);
}

}  // namespace vg
