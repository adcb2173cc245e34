// The slicing dialogs' message box.
#pragma once

#include <string>

#include "promptkit/logic/msgbox_flags.h"
#include "promptkit/procs.h"

namespace vg::tapline {

// Shows the prompt with the standard buttons-and-icon value, an exclamation unless told
// otherwise: the button pressed.
inline int ShowSlicingMessage(const std::string& prompt, int buttons = promptkit::vbExclamation) {
    return promptkit::Procs().ShowMsgBox(prompt, buttons);
}

}  // namespace vg::tapline
