#include "varigram/handover/logic/dde_open.h"

#include <optional>

#include "platform/settings/user_settings.h"
#include "promptkit/logic/msgbox_flags.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/files/notices_until_shown.h"
#include "varigram/files/open_chart.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/model_services.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_options.h"
#include "varigram/ports/window_ports.h"
#include "varigram/undo/undo_history.h"

namespace vg {

namespace {

void letMessagesRun() { windows().progress.ProcessEvents(); }

// Tallyboard's "ViewMaximised", as a whole number not 0; a value that is not one counts as
// its default, -1.
bool viewMaximised() {
    bool maximise = true;
    ResumeNext step;
    step.step([&] { maximise = SettingWholeNumber(GetSetting("Tallyboard", "Defaults", "ViewMaximised", "-1")) != 0; });
    return maximise;
}

// Makes an open chart current, with the undo history of its own.
void switchToSlot(Integer slot, DdeOpenWindow& window) {
    StoreChartInSlot(coreState().intCurrentChartSlot);
    LoadChartFromSlot(slot);
    if (undoHistory().intUndoChartSlot != slot) CallOpenUndoRedoFiles(0);
    letMessagesRun();
    windows().view.Setup(false);
    window.EnableChartTabs();
    letMessagesRun();
}

// The open was asked for from outside, so the program may not be the window in front: the box
// stands above the other windows and comes to the front.
void tellUnopenedFile(const std::string& why) {
    windows().messages.ShowMessage(why, kBoxExclamation + promptkit::vbSystemModal + promptkit::vbMsgBoxSetForeground,
                                   "");
}

}  // namespace

HandedEntry SplitHandedEntry(const std::string& entry) {
    HandedEntry split;
    std::string fileName = Trim(entry) + " ";
    if (LCase(fileName.substr(0, 3)) == "/m ") {
        fileName.erase(0, 3);
        split.maximise = true;
    }
    split.fileName = Trim(fileName);
    return split;
}

DdeOpenResult OpenHandedOverFile(const std::string& entry, DdeOpenWindow& window) {
    DdeOpenResult result;
    CoreState& core = coreState();
    // A file that cannot be opened (missing, not a chart) is told before anything changes: the
    // chart window stays open and the chart shown stays current.
    const HandedEntry asked = SplitHandedEntry(entry);
    if (!asked.fileName.empty() && SlotHoldingFile(asked.fileName) < 0) {
        if (const std::optional<std::string> why = ChartFileReadFailure(asked.fileName)) {
            tellUnopenedFile(*why);
            window.RecordUserAction();
            result.outcome = DdeOpenResult::Outcome::failed;
            result.slot = core.intCurrentChartSlot;
            return result;
        }
    }
    if (window.ChartWindowOpen()) {
        window.CloseChartWindowForOpen();
        letMessagesRun();
    }
    SetBusyAll();
    StoreChartInSlot(core.intCurrentChartSlot);

    const HandedEntry handed = SplitHandedEntry(entry);
    result.maximise = viewMaximised() || handed.maximise;
    std::string fileName = handed.fileName;

    if (!fileName.empty()) {
        const Integer open = SlotHoldingFile(fileName);
        if (open >= 0) {
            switchToSlot(open, window);
            result.outcome = DdeOpenResult::Outcome::switched;
            fileName.clear();
        }
    }

    if (!fileName.empty()) {
        // The notices about the chart come once the window shows it.
        NoticesUntilShown notices;
        core.lngErrorCode = 0;
        if (!FindFreeChartSlot(true)) {
            SetNotBusy();
            result.outcome = DdeOpenResult::Outcome::noFreeSlot;
            result.maximise = false;
            return result;
        }
        SetNewChartDefaults();
        workingChart().blnLimitsUpdated = false;
        try {
            window.OpenChartFile(fileName);
        } catch (...) {
            // The chart shown before is in its slot and nowhere else: it comes back before the
            // error goes on, or the next store into that slot would put the half-read chart there.
            LoadChartFromSlot(core.intCurrentChartSlot);
            SetNotBusy();
            throw;
        }
        if (core.lngErrorCode == 0) {
            const std::optional<Integer> slot = AddChartSlot(true);
            if (!slot) {
                LoadChartFromSlot(core.intCurrentChartSlot);
                SetNotBusy();
                result.outcome = DdeOpenResult::Outcome::noFreeSlot;
                result.maximise = false;
                return result;
            }
            if (*slot > ChartSlots().upper()) ChartSlots().addSlot();
            core.intCurrentChartSlot = *slot;
            // The fresh history that the new chart's defaults opened is the new chart's, not that
            // of the chart shown before: a later switch back to that chart must not undo this one's steps.
            undoHistory().intUndoChartSlot = *slot;
            result.outcome = DdeOpenResult::Outcome::opened;
        } else {
            LoadChartFromSlot(core.intCurrentChartSlot);
            result.maximise = false;
            result.outcome = DdeOpenResult::Outcome::failed;
        }
        StoreChartInSlot(core.intCurrentChartSlot);
        windows().view.Setup(false);
        notices.ShowNow();
    }

    SetNotBusy();
    window.RecordUserAction();
    result.slot = core.intCurrentChartSlot;
    if (result.maximise) window.DoNow(kMaximiseChartWindowCommand);
    return result;
}

}  // namespace vg
