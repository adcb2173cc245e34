// What lies under a position of the chart picture, read from the layout that the last drawing
// of a control chart recorded (the chart geometry and its symbol boxes), never from the
// pixels: the region, the point of that region and whether the position lies on the point's
// symbol, the legend entry of a superimposed chart; and the tag with which a context menu hands
// the place of its click to its command. Positions are in pixels of the chart picture.
#pragma once

#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/drawing/point_info.h"

namespace vg {

// The region under the position, one of the region codes of the chart geometry (kRegionNone
// when nothing, and always nothing while the last drawing placed no control chart's points,
// as after a histogram).
Integer GetRegionAtPosition(Single x, Single y);

// The point under the position in either chart part.
struct PointUnderPointer {
    Integer point = -1;     // -1: no point can be taken
    Integer part = 0;       // the chart part of the symbol, else the part the caller gave
    bool onSymbol = false;  // the position lies on the point's drawn symbol
};

// The point whose symbol covers the position, else the point of the nearest column (not on a
// symbol, in partIfNoSymbol), else none.
PointUnderPointer FindPointInEitherPart(Single x, Single y, Integer partIfNoSymbol);

// The chart part a region belongs to: 1 for the regions of the lower chart, else 0.
Integer ChartPartOfRegion(Integer region);

// Whether the region is about one point: the points themselves, their labels and their
// comment marks.
bool IsPointRegion(Integer region);

// Everything the mouse handling needs of one position.
struct ChartHit {
    Integer region = 0;
    PointUnderPointer point;   // for the point regions (1, 11, 3, 4)
    Integer legendEntry = -1;  // for the legend (15): the superimposed chart, -1 for none
};

ChartHit HitTestChart(Single x, Single y);

// The place of a context menu's click as its tag carries it: "x,y;region".
struct ContextMenuPlace {
    Single x = 0;
    Single y = 0;
    Integer region = 0;
};

std::string FormatContextMenuTag(const ContextMenuPlace& place);
// Empty for a tag that is not of that form (an empty tag: no menu is open).
std::optional<ContextMenuPlace> ParseContextMenuTag(const std::string& tag);

}  // namespace vg
