// The picture of a scroll bar, or of the arrow pair of an up-down control: an arrow button at each
// end, the track before the thumb, the thumb and the track after it, laid end to end from the
// skin's pieces for a given geometry, with one part drawn pressed.
#pragma once

#include "controls/lacquer/logic/skin_picture.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::lacquer {

// The parts of a scroll bar, as a point falls in them and as one is drawn pressed.
namespace scrollpart {
inline constexpr Long kNone = 0;
inline constexpr Long kFirstArrow = 1;  // left, or top
inline constexpr Long kTrackBefore = 2;
inline constexpr Long kThumb = 3;
inline constexpr Long kTrackAfter = 4;
inline constexpr Long kSecondArrow = 5;  // right, or bottom
}  // namespace scrollpart

// The bar from first to last along its length (both inclusive), thickness pixels thick: buttons
// of buttonLength, a thumb of thumbLength from thumbStart (in the same coordinates as first and
// last), the pressed part drawn pressed (any value outside 1 to 5 presses none). A disabled bar
// has no thumb and grey arrows. A part whose length comes to 0 or less is left out and the next
// one follows the one before; what runs beyond the picture is cut off. The vertical bar takes
// the tiny arrows when asked.
SkinPicture BuildHScrollBarSkin(Long first, Long last, Long thumbLength, Long buttonLength, Long thumbStart,
                                Long thickness, Long pressedPart, bool enabled);
SkinPicture BuildVScrollBarSkin(Long first, Long last, Long thumbLength, Long buttonLength, Long thumbStart,
                                Long thickness, Long pressedPart, bool enabled, bool tinyArrows);

}  // namespace vg::lacquer

#pragma GCC visibility pop
