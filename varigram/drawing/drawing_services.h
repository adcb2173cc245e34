// What the chart drawing asks of subsystems that are not part of it: the add-on contract (an
// add-on's default picture, the diagnostic add-on's significance), the statistics and
// management-information panels, and the regional settings' long date and time. Each is a hook
// that the owning subsystem installs; a hook left empty means the subsystem has nothing to give,
// and the drawing goes on without it. The drawing runs no add-on that could change the chart.
#pragma once

#include <functional>
#include <string>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"

namespace vg {

struct ChartDrawingServices {
    // Draws the add-on's default picture inside the margins (0 top, 1 right, 2 bottom, 3 left)
    // of the target, quick for the side graph's small picture; may leave another target in its
    // argument.
    std::function<void(const std::string& name, DrawingTarget*& target, bool printing, Integer firstPoint,
                       Integer lastPoint, BoundedArray<Single>& margins, Single fontFactor, bool quick)>
        drawDefaultPictureFromAddOn;

    // The management-information text of the chart ("" none), whether its panel applies, and
    // the panel's height within the width and height (drawn unless measureOnly).
    std::function<std::string()> managementInfoText;
    std::function<bool()> managementInfoShown;
    std::function<Single(DrawingTarget&, Single maxHeight, Single width, bool measureOnly)> drawManagementInfo;

    // The chart model's reading of the labels as dates: the last point of the first week, -1
    // when the labels are not dates. None: the labels are never read as dates.
    std::function<Integer()> checkDateLabels;

    // The statistics text of the current chart part for splits firstSplit to lastSplit (-1:
    // all) from y = top, fitted to the width.
    std::function<void(DrawingTarget&, Integer firstSplit, Integer lastSplit, Single top, Single width)> drawStatsPanel;

    // The significance of the chart's last points as the diagnostic add-on's data give it: 1
    // red, 2 green, anything else none. None: no significance.
    std::function<Long()> significanceFromDiagnostic;

    // A date and time in the regional settings' long forms ("long date", a blank, "long
    // time"). None: the English forms of the runtime.
    std::function<std::string(Date)> longDateAndTime;
};

ChartDrawingServices& chartDrawingServices();

// Every hook empty again; for tests.
void resetChartDrawingServices();

}  // namespace vg
