// What the skin draws of status bars and frames: the size grip in the bottom-right corner of a
// status bar at the bottom of a window that is not maximised, and the etched border of a frame
// with the gap for its caption.
#pragma once

#include <string>
#include <vector>

#include "controls/lacquer/logic/skin_picture.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::lacquer {

// The grip is shown only for a status bar that sits on its window itself (not inside another
// control), at the window's bottom, while the window is not maximised.
bool ShowsSizeGrip(bool onWindow, bool alignedBottom, bool windowMaximised);

// The grip picture with its light-grey background in the skin's back colour (unchanged when that
// is the grip's own background); the grip's lines keep their colours.
SkinPicture SizeGripPicture(Long skinBackColour);

// Where the grip's top-left corner lies in a status bar of width x height: its right and bottom
// edges on the bar's.
struct GripOffset {
    Long dx = 0;
    Long dy = 0;
};
GripOffset PlaceSizeGrip(Long barWidth, Long barHeight, Long gripWidth, Long gripHeight);

// Only a three-dimensional frame with a single border is skinned; other frames keep the
// desktop's look.
bool FrameIsSkinned(bool threeD, bool singleBorder);

// The etched border of a width x height frame whose caption is captionWidth wide and
// captionHeight high: the top line lies at half the caption's height and leaves a gap from x = 6
// to captionWidth + 10; the dark line in the dark colour, the light one in the light colour,
// each segment from its start point up to its end point, the end point left out. The strips
// list the five rectangles of the frame's picture that are shown (the top line left of the
// caption, the left side, the bottom, the right side, the top line right of the caption) as a
// rectangle list.
struct FrameBorder {
    Long lineTop = 0;  // y0: the row of the top line
    std::vector<ColourSpan> lines;
    std::string strips;
};
FrameBorder FrameSkinBorder(Long width, Long height, Long captionWidth, Long captionHeight, Long darkColour,
                            Long lightColour);

// The spans of a line through the points, in the colour: each segment, horizontal or vertical,
// from its start point up to its end point, which is left out.
std::vector<ColourSpan> PolylineSpans(const std::vector<std::pair<Long, Long>>& points, Long colour);

}  // namespace vg::lacquer

#pragma GCC visibility pop
