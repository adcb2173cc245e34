// The one routine that draws the chart held in the working chart onto a drawing target: for the
// chart window, printed pages (alone, as one of several charts, or as half a page), web images
// and thumbnails. It lays the chart out step by step and leaves the layout in the chart geometry.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"

namespace vg {

// Which part of the target the chart takes.
inline constexpr Integer kAreaGridCell = -1;  // one cell of the grid of several charts
inline constexpr Integer kAreaWhole = 0;
inline constexpr Integer kAreaUpperHalf = 1;
inline constexpr Integer kAreaLowerHalf = 2;

// Margins in target units: 0 top, 1 right, 2 bottom, 3 left.
using ChartMargins = std::optional<std::vector<Single>>;

struct DrawChartRequest {
    Integer partitionNumber = 0;     // 1-based partition drawn, 0 for none (added to the title)
    Integer areaPart = kAreaWhole;   // one of the area codes above
    Single fontScaleOverride = 0;    // above 0: the font factor of every font of this drawing
    bool bothChartParts = false;     // single-measurement and sub-group charts: both parts at once
    bool drawGraphTexts = false;     // the chart's graph texts
    bool allowAddOnPicture = false;  // the add-on's default picture may stand for the chart
    ChartMargins margins;            // none: no margins
};

// Draws points startPoint to endPoint; endPoint -1 draws every point and writes 0 and the last
// point back. The target decides whether the chart prints (DrawingTargetScope): on a printer it
// lies inside the print margins and follows the print options. The add-on picture mode may
// leave another target in target. A failing step shows the "Error in Graph" box with its
// location text: OK goes on with the next step, Cancel (also the answer of a box that nobody
// answers) ends the drawing with what has been drawn so far. The number of reports is left in
// the drawing state's lngDrawingErrorsReported, so that a caller knows that the picture is not
// whole. What a save of the chart writes, and its changed flag, are the same afterwards.
void DrawChart(DrawingTarget*& target, Integer& startPoint, Integer& endPoint, const DrawChartRequest& request);
void DrawChart(DrawingTarget& target, Integer& startPoint, Integer& endPoint, const DrawChartRequest& request);

// The text of the error report for an error of the step at location.
std::string DrawingErrorReportText(int number, const std::string& description, const std::string& location);

}  // namespace vg
