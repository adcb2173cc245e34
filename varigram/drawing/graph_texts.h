// Graph texts: the user's free annotations on a chart part, each in its own font and colour,
// optionally with a pointer line and arrow head to a point or to a position.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"
#include "varigram/drawing/part_mapping.h"
#include "varigram/stats/graph_texts.h"

namespace vg {

// Draws the graph texts of the current chart part (GType) that lie within the shown points
// firstPoint to lastPoint (count above 0: texts 1 to count only), placed by the part's mapping
// and kept inside the plot, and marks them in the text placement grid. With moved true on entry
// a text or pointer kept inside the plot has its stored position corrected, and moved is true on
// return when one was; with moved false the chart is not changed. Error 11 when the part's scale
// has no span.
void DrawGraphTexts(DrawingTarget& target, const PartMapping& places, Integer firstPoint, Integer lastPoint,
                    Integer count, bool& moved);
// The same placed as the last drawing of the part placed its points and values.
void DrawGraphTexts(DrawingTarget& target, Integer firstPoint, Integer lastPoint, Integer count, bool& moved);
// The same for graph text n alone (the graph text dialog shows one changed text with it);
// positions are not corrected.
void DrawOneGraphText(DrawingTarget& target, const PartMapping& places, Integer firstPoint, Integer lastPoint,
                      Integer n);

// Where a text's box from left to right stands across the plot: no further left than the plot's
// left end, then moved left to end no further right than its right end; a text wider than the
// plot starts at the left end and is cut at the right end.
struct PlaceAcrossPlot {
    double left = 0;
    double right = 0;
    bool moved = false;  // the box stands elsewhere than its stored position says
    bool cut = false;    // the text is wider than the plot
};
PlaceAcrossPlot KeptInsidePlot(double left, double right, const PartMapping& places);

// The frame in which the end of a text's pointer is found, the centre of the text's box at the
// anchor: the plot's ends and the part's scale as the mapping places them.
GraphTextFrame PointerFrameOf(const PartMapping& places, double anchorX, double anchorY, Integer part, Single gap);

// The lines of a graph text: its text split at each Chr(127), a last line ending it as though
// a Chr(127) followed it (so an empty text is one empty line).
std::vector<std::string> GraphTextLines(std::string text);

// The value the chart plots at the point of the part when it has one between the bounds: where
// a pointer line to a data point ends (GraphTextFitX and GraphTextFitY ask it).
std::optional<double> PlottedValueWithin(Integer point, Integer part, Single upper, Single lower);

// Where a pointer from the box (left, top, right, bottom) towards (px, py) starts: where the
// line from the box's centre leaves the box, or the centre of a box less than 4 high or not
// more than 3 wide.
struct PointerStart {
    Integer x = 0;
    Integer y = 0;
};
PointerStart GraphTextPointerStart(double left, double top, double right, double bottom, double px, double py);

}  // namespace vg
