#include "varigram/files/notices_until_shown.h"

#include <exception>
#include <utility>
#include <vector>

#include "varigram/files/file_commands.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

struct KeptNotice {
    std::string prompt;
    int buttons = 0;
    std::string title;
    bool beep = false;
};

struct Keeping {
    bool on = false;
    std::vector<KeptNotice> notices;
};

Keeping& keeping() {
    static Keeping state;
    return state;
}

// The buttons of a box that has OK alone.
constexpr int kButtonSetMask = 7;

}  // namespace

NoticesUntilShown::NoticesUntilShown() : outermost_(!keeping().on), exceptionsAtStart_(std::uncaught_exceptions()) {
    keeping().on = true;
}

NoticesUntilShown::~NoticesUntilShown() {
    if (!outermost_) return;
    try {
        if (std::uncaught_exceptions() == exceptionsAtStart_) ShowNow();
    } catch (const std::exception&) {
        // A box that could not be shown at the end of an open loses nothing of the chart.
    }
    keeping() = Keeping{};
}

bool NoticesUntilShown::Kept() const { return !keeping().notices.empty(); }

void NoticesUntilShown::ShowNow() {
    if (!outermost_) return;
    Keeping& state = keeping();
    std::vector<KeptNotice> notices = std::exchange(state.notices, {});
    // The notices are shown, and a notice that comes while one of them is up is shown at once.
    state.on = false;
    for (const KeptNotice& notice : notices) {
        if (notice.beep) windows().messages.Beep();
        ShowFileMessage(notice.prompt, notice.buttons, notice.title);
    }
    state.on = true;
}

bool KeepNoticeUntilShown(const std::string& prompt, int buttons, const std::string& title, bool beep) {
    Keeping& state = keeping();
    if (!state.on || (buttons & kButtonSetMask) != 0) return false;
    state.notices.push_back({prompt, buttons, title, beep});
    return true;
}

}  // namespace vg
