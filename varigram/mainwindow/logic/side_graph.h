// The side graph: the small control chart beside the main window's data grid. It shows one chart
// part with its scale, the point numbers, the data line, the centre lines and limits of every
// split segment, the split lines, the symbols and a highlight line at the selected point, and pages
// through charts with more points than fit. Drawn onto the picture's drawing target; the view state
// (first point shown, spacing, highlight, scale flag) lives in the working chart.
#pragma once

#include <optional>
#include <string>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// What a drawing reads of the window and hands back for the window's controls.
struct SideGraphWindow {
    bool pictureVisible = true;
    bool windowMinimised = false;
    bool addOnPictureTicked = false;  // the Draw Add-On Chart box
    bool cyclicLimitsInUse = false;   // the range part of single measurements shows residuals

    // The caption over the picture: the part shown, or the step that failed; none leaves it.
    std::optional<std::string> graphCaption;
    // The caption of the button that shows the other part.
    std::string changeChartCaption;
    // The scroll bar under the picture (its minimum is 0); none leaves it as it is.
    struct Scroll {
        Integer max = 0;
        Integer largeChange = 0;
        Integer value = 0;
    };
    std::optional<Scroll> scroll;
};

// Brings the point (-1: none) into view and marks it. With onlyHighlight the highlight line only
// moves (and the picture scrolls when it must); a full redraw sets onlyHighlight to false. Nothing
// is drawn while hold is up, which the drawing itself raises while it runs. A failure beeps and
// names the step that failed in the caption; the next drawing works afresh.
void DrawSideGraph(DrawingTarget& picture, SideGraphWindow& window, bool& hold, Integer point, bool& onlyHighlight);

// The scale and caption are redrawn at the next drawing once asked for; Setup starts the view
// afresh (first point 0, highlight at point 0 and not shown, scale not asked for).
bool SideGraphScaleDue(const WorkingChart& chart);
void AskForSideGraphScale(WorkingChart& chart);
void ResetSideGraphView(WorkingChart& chart);

// The point nearest to x (pixels) on the side graph as last drawn (exactly halfway: the later
// one); none left of the first shown point or right of the last, or before any drawing.
std::optional<Integer> SideGraphPointAt(const WorkingChart& chart, double x);

}  // namespace vg
