#include "varigram/addons/call/symbols_from_addon.h"

#include <string>

#include "platform/settings/setting_readers.h"
#include "runtime/strings.h"
#include "varigram/addons/call/addon_call.h"
#include "varigram/drawing/draw_chart_steps.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/recalculate.h"
#include "varigram/undo/undo_history.h"

namespace vg {

namespace {

// The part that the windows show: the range part only on a chart that has one.
Integer partShown(const WorkingChart& c) {
    const bool twoParts = c.CType == chart_type::kSingleMeasurements || c.CType == chart_type::kSubgroup;
    return twoParts && c.GType == 1 ? Integer(1) : Integer(0);
}

}  // namespace

void SetSymbolsFromAddOn() {
    const std::string name = Trim(ReadSetting("StartUp", "DiagnosisForSymbolsDLL", ""));
    WorkingChart& c = workingChart();
    if (name.empty() || c.blnDataLocked || UndoReplayRunning() || !CheckSplits(c)) return;
    // The add-on judges the limits that the drawing will show; a notice of the recalculation
    // shows once for these data, here or in the drawing.
    const Integer part = c.GType;
    WithNoticesOncePerChartData([&] { RecalculateWithAutoScales(c, kRecalcLimits); });
    c.GType = part;
    CallAddOn(name, true, "symbols" + std::to_string(partShown(c)));
}

}  // namespace vg
