// A chart's default picture drawn by the add-on that the chart names instead of the control
// chart: the built-in scatter plot ("VGScatPl") by the scatter window's own drawer, any other
// name by that add-on through the add-on contract, with the drawing request in front of its
// data. The point positions of the picture are kept for the code that finds points on it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/components/value.h"
#include "platform/components/value_array.h"
#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"

namespace vg {

// The scatter window's drawing of the current chart for a request text (which it takes apart
// with ParseScatterAddOnInfo) onto the target. The scatter subsystem installs it; until then the
// scatter plot draws no default picture. It gives no point positions.
using ScatterPictureDrawer = std::function<void(DrawingTarget& target, bool printing, const std::string& request)>;
ScatterPictureDrawer setScatterPictureDrawer(ScatterPictureDrawer drawer);

// Draws the add-on's picture of points firstPoint to lastPoint on the target, inside the margins
// (0 top, 1 right, 2 bottom, 3 left; none: four zeros), with the size factor; quick asks for the
// side graph's quick picture. Every
// failure is passed over: an add-on that cannot be made, or that can draw neither a picture it
// has been set up for nor one for general use, draws nothing, and the positions become Empty. The
// add-on runs as for a drawing: it records no undo step and changes nothing of the chart.
void DrawDefaultPictureFromAddOn(const std::string& name, DrawingTarget& target, bool printing, Integer firstPoint,
                                 Integer lastPoint, const std::optional<std::array<Single, 4>>& margins,
                                 Single sizeFactor, bool quick);

// The positions of the points on the last add-on picture, as its drawer gave them (Empty when
// it gave none), for the code that finds a point on the picture; emptied when an ordinary chart
// is drawn instead.
Value& AddOnPointPositions();
void ClearAddOnPointPositions();

}  // namespace vg
