// What a skinned up-down control shows: a small scroll bar whose two arrow buttons share its
// length, the odd pixel, if any, a one-pixel thumb between them; which button a press shows; and
// the tiny arrows of a vertical control too short for the small ones.
#pragma once

#include "controls/lacquer/logic/skin_picture.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::lacquer {

// The button that a press at distance from the control's first pixel (along its length) shows
// pressed: none without a press. A vertical control takes the second button below the middle row
// and the first otherwise; a horizontal one of even width takes the first before the middle
// pixel, the second after it and none on it; one of odd width follows the vertical rule.
Long UpDownPressedPart(bool horizontal, Long length, Long distance, bool pressed);

// Whether a vertical control height pixels high takes the tiny arrows: when the small ones
// together are taller than the height less its odd pixel less 8.
bool UpDownUsesTinyArrows(Long height);

// The picture of a width x height up-down control with the pressed part (0, 1 or 5).
SkinPicture BuildUpDownSkin(bool horizontal, Long width, Long height, Long pressedPart, bool enabled);

}  // namespace vg::lacquer

#pragma GCC visibility pop
