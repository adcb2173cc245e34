// Under X the owner of a selection must keep running to serve it: xclip forks a helper that
// does so after this program has ended, or, in the foreground, is left running itself. Each call
// waits at most five seconds.
#include "platform/shell/desktop_clipboard.h"

#include <cerrno>
#include <cstdlib>

#include "platform/shell/program_start.h"

namespace vg {

namespace {

constexpr int kWaitMilliseconds = 5000;

enum class Desktop { none, x11, wayland };

Desktop desktop(std::string& why) {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* x = std::getenv("DISPLAY");
    if (wayland != nullptr && *wayland != '\0' && FindProgram("wl-copy")) return Desktop::wayland;
    if (x != nullptr && *x != '\0') {
        if (FindProgram("xclip")) return Desktop::x11;
        why = "The clipboard tool xclip is not installed.";
        return Desktop::none;
    }
    why = "There is no display (DISPLAY is not set), so there is no clipboard to add to.";
    return Desktop::none;
}

}  // namespace

std::optional<std::string> ReadDesktopClipboard(std::string& why) {
    ProgramRun run;
    switch (desktop(why)) {
        case Desktop::none: return std::nullopt;
        case Desktop::x11:
            run = RunProgram("xclip", {"-selection", "clipboard", "-o"}, {}, kWaitMilliseconds, true);
            break;
        case Desktop::wayland: run = RunProgram("wl-paste", {"--no-newline"}, {}, kWaitMilliseconds, true); break;
    }
    if (!run.started || run.timedOut) {
        why = run.timedOut ? "The clipboard did not answer in time." : "The clipboard tool could not be started.";
        return std::nullopt;
    }
    // Both tools end with an error when the clipboard holds no text: that is an empty text.
    return run.exitCode == 0 ? run.output : std::string();
}

bool WriteDesktopClipboard(const std::string& text, std::string& why) {
    ProgramRun run;
    switch (desktop(why)) {
        case Desktop::none: return false;
        case Desktop::x11:
            run = RunProgram("xclip", {"-selection", "clipboard", "-i"}, text, kWaitMilliseconds, false);
            break;
        case Desktop::wayland: run = RunProgram("wl-copy", {}, text, kWaitMilliseconds, false); break;
    }
    if (run.started && !run.timedOut && run.exitCode == 0) return true;
    why = !run.started   ? "The clipboard tool could not be started."
          : run.timedOut ? "The clipboard did not answer in time."
                         : "The clipboard tool failed (exit code " + std::to_string(run.exitCode) + ").";
    return false;
}

WatchedProgram StartXClipboardHolder(const std::string& text, std::string& why) {
    // "-quiet" keeps xclip in the foreground, where "-silent", its default, forks a helper.
    WatchedProgram tool =
        StartProgramWithInput("xclip", {"-quiet", "-selection", "clipboard", "-i"}, text, kWaitMilliseconds);
    if (tool.processId == 0)
        why = tool.error == ENOENT      ? "The clipboard tool xclip is not installed."
              : tool.error == ETIMEDOUT ? "The clipboard tool did not take the text in time."
              : tool.error == EPIPE     ? "The clipboard tool ended before it had taken the text."
                                        : "The clipboard tool could not be started.";
    return tool;
}

}  // namespace vg
