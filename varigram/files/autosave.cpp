// The pass loads each changed chart into the working chart in turn, writes its copy in the
// autosave mode of the save (no modification date, no recent-files entry), and loads the chart
// that was shown back, so no slot and no changed flag is touched.
#include "varigram/files/autosave.h"

#include <cmath>

#include "varigram/files/save_chart.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

constexpr double kSecondsPerDay = 86400;

// Whole seconds and minute boundaries between two times, as the date difference counts them.
double wholeSeconds(Date at) { return std::floor(at * kSecondsPerDay + 0.5); }
double secondsBetween(Date from, Date to) { return wholeSeconds(to) - wholeSeconds(from); }
double minutesBetween(Date from, Date to) {
    return std::floor(wholeSeconds(to) / 60) - std::floor(wholeSeconds(from) / 60);
}

}  // namespace

Date& LastAutoSaveTime() {
    static Date last = 0;
    return last;
}

bool AutosaveDue(const AutosaveConditions& c) {
    if (c.minutes <= 0) return false;
    if (!AutosaveMayRun()) return false;
    if (secondsBetween(coreState().datLastActivity, c.now) < 5) return false;
    if (minutesBetween(LastAutoSaveTime(), c.now) < c.minutes) return false;
    if (c.mouseCaptured) return false;
    // A minimised program keeps its copies up to date: the user who has put it aside may not
    // come back before the machine goes down. Only a window of its own being active (a dialog
    // on its way) holds the pass off then.
    if (c.minimised) return !c.ownWindowActive;
    return c.mainWindowActive;
}

void RunAutosavePass(Date now, const std::function<void(bool)>& showAutosaving) {
    CoreState& core = coreState();
    SetBusyAll();
    LastAutoSaveTime() = now;
    const Integer shown = core.intCurrentChartSlot;
    StoreChartInSlot(shown);
    core.lngErrorCode = 0;
    bool statusShown = false;
    const ChartSlotArray& slots = ChartSlots();
    for (Long i = 0; i <= slots.upper(); ++i) {
        const Integer slot = Integer(i);
        if (IsChartSlotFree(slot) || ChartSlots()(slot).ChangeData == 0) continue;
        LoadChartFromSlot(slot);
        const std::string copy = GetTempFileNameFor(slot);
        if (copy.empty()) continue;
        if (!statusShown) {
            windows().progress.SetHourglass(true);
            if (showAutosaving) showAutosaving(true);
            statusShown = true;
        }
        SaveChart(copy, true, "");
        if (core.lngErrorCode != 0) break;
    }
    core.lngErrorCode = 0;
    LoadChartFromSlot(shown);
    if (statusShown) {
        if (showAutosaving) showAutosaving(false);
        windows().progress.SetHourglass(false);
    }
    SetNotBusy();
}

}  // namespace vg
