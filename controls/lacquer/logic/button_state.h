// Turns a picture that a window has drawn (an arrow on a plain background) into a skinned button
// face: the background becomes the skin's face for the state, the drawing stays on it, and the
// corners are rounded against the button's surroundings.
#pragma once

#include <optional>

#include "controls/lacquer/logic/skin_picture.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::lacquer {

// The states of a push button that callers name.
enum PUSHBUTTONSTATES : Long {
    PBS_NORMAL = 1,
    PBS_HOT = 2,
    PBS_PRESSED = 3,
    PBS_DISABLED = 4,
    PBS_DEFAULTED = 5,
    PBS_DEFAULTED_ANIMATING = 6,
};

// The picture box's pixels of its back colour take the face (the pressed face for PBS_PRESSED,
// the selected face for a pressed combo or option type, the raised face for every other state);
// a black back colour keeps the picture's own background. The 12 corner pixels then take the
// corner colour: the container's back colour (a system colour translated; the system button
// face, and no container at all, give the skin's back colour).
void SuperimposeButtonState(SkinPicture& picbox, Long picboxBackColour, std::optional<Long> containerBackColour,
                            Long state, bool commandType);

}  // namespace vg::lacquer

#pragma GCC visibility pop
