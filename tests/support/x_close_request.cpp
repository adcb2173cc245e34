#include "tests/support/x_close_request.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace vg::test {

bool AskWindowToClose(const std::string& display, const std::string& windowId) {
    Display* server = XOpenDisplay(display.c_str());
    if (server == nullptr) return false;
    const auto window = static_cast<Window>(std::strtoul(windowId.c_str(), nullptr, 16));
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(server, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(server, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(server, window, False, NoEventMask, &message) != 0;
    XSync(server, False);
    XCloseDisplay(server);
    return sent;
}

}  // namespace vg::test
