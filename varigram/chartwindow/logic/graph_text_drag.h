// A graph text dragged onto the chart: its outline is measured and placed where the command
// starts it, follows the pointer over the chart, and is stored where it is dropped as a graph
// text with a line to its point. Positions are pixels of the chart picture of the last drawing.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/graph_texts.h"

namespace vg {

// What the command that starts a drag hands over to the drop.
struct DraggedGraphText {
    Integer part = 0;           // 0 the data chart, 1 the lower chart
    Integer point = 0;          // the point the line goes to (0-based)
    bool ownFont = true;        // the text keeps the font chosen for it ("-font-")
    bool clearComment = false;  // the point's comment is cleared once the text is placed ("-cc-")
    std::string text;           // line breaks as kGraphTextLineBreak
};

// The hand-over as one text: part, point, flags and text joined by ";" (the text may itself
// hold ";": it is everything after the third one); and back, nothing for a text of another form.
std::string FormatDragTextTag(const DraggedGraphText& dragged);
std::optional<DraggedGraphText> ParseDragTextTag(const std::string& tag);

// The size of a text of several lines: the widest line and the lines' heights added up (an
// empty line counts one line height; a closing line break adds no line).
struct GraphTextExtent {
    Single width = 0;
    Single height = 0;
    int lines = 0;
};
GraphTextExtent MeasureGraphText(const std::string& text, const std::function<Single(const std::string&)>& lineWidth,
                                 Single lineHeight);

struct OutlineRect {
    Single left = 0;
    Single top = 0;
    Single width = 0;
    Single height = 0;
};

// The band an outline is kept in: horizontally between two x, vertically the plot area of its
// chart part.
struct OutlineBand {
    Single left = 0;
    Single right = 0;
    Single top = 0;
    Single bottom = 0;
};
// Where the command may place the outline: from the start of the horizontal axis (GraphLAxis)
// to its end (AxisE); and where it may be dropped: from the first drawn point to the axis end.
OutlineBand StartBand(const WorkingChart& chart, Integer part);
OutlineBand DropBand(const WorkingChart& chart, Integer part);

// The outline centred on (x, y), moved inside the band where it sticks out: left, then right,
// then top, then bottom (an outline larger than the band ends on its right or lower edge).
OutlineRect PlaceOutline(Single x, Single y, Single width, Single height, const OutlineBand& band);
// Whether the outline centred on (x, y) sticks out of the band anywhere.
bool OutlineOutside(Single x, Single y, Single width, Single height, const OutlineBand& band);

// The drop of the outline centred on (x, y): the graph text added to the chart with its line to
// the point, placed where the outline lies once it is moved inside the band; its font is the one
// chosen for it or the chart's general graph-text font; the point's comment cleared when asked.
// Returns whether the outline had to be moved. The chart must hold fewer than 50 graph texts.
bool DropGraphText(WorkingChart& chart, const DraggedGraphText& dragged, Single x, Single y, Single width,
                   Single height, const ElementFont& chosenFont);

// The notice shown when a dropped text had to be moved, and its don't-show-again key.
extern const char* const kGraphTextMovedNotice;
extern const char* const kGraphTextMovedCaption;
extern const char* const kGraphTextMovedKey;

// Escape cancels a drag only once half a second has passed since it started.
bool EscapeCancelsDrag(double secondsSinceStart);

}  // namespace vg
