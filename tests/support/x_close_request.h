// A window asked to close as a window manager asks it when the user clicks its close box: the
// client message WM_DELETE_WINDOW, sent to the window on the display.
#pragma once

#include <string>

namespace vg::test {

// The window by its id as xwininfo gives it ("0x1a00005"); false when the display could not be
// reached or the message not sent.
bool AskWindowToClose(const std::string& display, const std::string& windowId);

}  // namespace vg::test
