// What a mouse move over the chart picture tells the user: the pointer shape, the one-line tip
// of the status bar, and what the point information box shows, for the hit under the pointer.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/chartwindow/logic/chart_hit_testing.h"

namespace vg {

enum class ChartPointer {
    standard,  // the default pointer
    arrow,
    crossHair,
    upArrow,
    noDrop,
    pen,         // the title and the axis titles
    rightArrow,  // the scales
    hand,        // on a point's symbol
    eye,         // on a comment mark with a comment
};

// What the information box does for a move.
enum class InfoBoxUse {
    none,        // not used: hidden with the symbol frames
    hide,        // no point found: hidden
    show,        // the text shown at the pointer, the point's symbols framed
    framesOnly,  // the point's symbols framed, the box hidden
};

struct ChartTip {
    ChartPointer pointer = ChartPointer::standard;
    std::string text;  // the status-bar tip, empty for none
    InfoBoxUse infoBox = InfoBoxUse::none;
    std::string infoText;    // for show
    Integer infoPoint = -1;  // the point whose symbols are framed
};

// The tip for the hit at height y (the point regions tell the value at the pointer's height).
ChartTip TipForHit(const ChartHit& hit, Single y);

// Whether the comment box, showing the comment of value commentValue, stays open while the
// pointer is over pointUnderPointer (the point of a sub-group chart is its sub-group).
bool CommentBoxStaysOpen(Integer commentValue, Integer pointUnderPointer);

// The status bar's width for placing: the full width of a point tip (codes 1 and 11) or of a
// label tip (3), so that those tips start at one place as the pointer moves; else its own.
Single StatusBarPlacingWidth(Integer region, Single longWidth, Single shortWidth, Single barWidth);

}  // namespace vg
