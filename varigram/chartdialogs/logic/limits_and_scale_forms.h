// The manual limits dialog and the scaling dialog without their windows: their captions, what
// they show when they open, and their OK.
#pragma once

#include <array>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/dialogs/logic/dialog_frame.h"
#include "varigram/model/working_chart.h"

namespace vg {

// Single-measurement and sub-group charts have a lower (range) chart part.
bool ChartHasRangePart(const WorkingChart& chart);

// The name of a part of the working chart, without an accelerator ("Mean Chart", "S.D. Chart",
// "Residuals Chart" with cyclic limits); empty for a chart without a range part.
std::string ChartPartName(const WorkingChart& chart, Integer part);

// ---- Manual limits ----------------------------------------------------------------

// The two column captions; the right column applies only to a chart with a range part.
struct ManualLimitsCaptions {
    std::string left;
    std::string right;
    bool rightApplies = false;
};
ManualLimitsCaptions ManualLimitsCaptionsFor(const WorkingChart& chart);

// The six boxes: upper limit, centre line and lower limit of the data chart, then of the range
// chart. OK checks the boxes that apply (each a number of size at most 1E38), stores them and
// switches manual limits on; no undo step is recorded (the limits are typed anew every time).
DialogOk ManualLimitsOk(const std::array<std::string, 6>& boxes);

// ---- Scaling ----------------------------------------------------------------------

// What the scaling dialog shows for a chart part when it opens.
struct ScalingView {
    std::string info;
    std::string lower;
    std::string upper;
    bool lowerAuto = false;
    bool upperAuto = false;
};
ScalingView ScalingViewFor(const WorkingChart& chart, Integer part);

struct ScalingEntries {
    Integer part = 0;
    std::string lower;
    std::string upper;
    bool lowerAuto = false;
    bool upperAuto = false;
    bool noUndo = false;  // the harmonise window records no step
};
// OK: both boxes must hold numbers (also for an automatic bound); then the bounds are stored
// (an automatic one from the last limit calculation), swapped with a notice when the minimum is
// above the maximum, and the part's scale is worked out again.
DialogOk ScalingOk(const ScalingEntries& entries);

}  // namespace vg
