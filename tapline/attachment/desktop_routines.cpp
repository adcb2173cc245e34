/*
 * Ties the data wizard to the desktop: finding the chart program, opening documents, waiting, and
 * keeping window places. Failures to look up or open are told to the user here, so callers need no
 * message of their own. Saving and restoring windows use the same application name.
 */
#include "tapline/attachment/desktop_routines.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "platform/shell/file_association.h"
#include "platform/shell/open_document.h"
#include "runtime/number_text.h"
#include "shared/addon_contract/addon_messages.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/attachment/cls_data.h"

namespace vg::tapline {

namespace {

constexpr int kBoxExclamation = 48;
constexpr Single kSmallestWidth = 9600;
constexpr Single kCentredHeight = 5895;

}  // namespace

std::string FindChartProgramPath() {
    const AssociationCheck check = CheckFileAssociation("vgc", DefaultAssociationPlaces(""));
    if (check.unreadable) {
        ShowAddOnMessage("Unable to check SPC file association.", kAddOnBoxOk, "");
        return {};
    }
    // Codes other than -1 and 2 give "" without a message, so a caller sees the same result as
    // after an unreadable association.
    return check.code == -1 || check.code == 2 ? check.program : std::string();
}

bool ShellOpenFile(const std::string& path) {
    const Long result = OpenDocument(path);
    if (result >= kShellOpened) return true;
    ShowAddOnMessage(OpenFailureMessage(path, result), kBoxExclamation, "");
    return false;
}

void WaitSeconds(Single seconds) {
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Without the short sleep the loop would hold a processor for the whole wait. The event hook
    // is optional and is tested on each turn; a negative wait ends at once.
    while (static_cast<Single>(elapsed()) <= seconds) {
        if (attachmentServices().processEvents) attachmentServices().processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void RestoreWindowPosition(PlacedWindow& window, Integer defaultState, ScreenTwips screen) {
    const std::string section = datalink::WizardWindowSection(window);
    const Integer state = ReadNumberSetting(kTaplineName, section, "WindowState", defaultState);
    if (state == kWindowMinimised) return;
    window.setWindowState(state);
    if (state == kWindowMaximised) return;
    Single left = ReadSingleSetting(kTaplineName, section, "Left", 0);
    Single top = ReadSingleSetting(kTaplineName, section, "Top", 0);
    Single width = ReadSingleSetting(kTaplineName, section, "Width", 0);
    Single height = ReadSingleSetting(kTaplineName, section, "Height", 6000);
    // A missing width reads as 0 and lands here too, and then the stored left, top and height are
    // all dropped. On a screen 15360 twips wide, left becomes (15360 - 9600) / 2 = 2880.
    if (width < kSmallestWidth) {
        width = kSmallestWidth;
        height = kCentredHeight;
        left = (screen.width - width) / 2;
        top = (screen.height - height) / 2;
    }
    window.moveTo(left, top, width, height);
}

void SaveWindowPosition(const PlacedWindow& window) { SaveWindowPosition(window, kTaplineName); }

}  // namespace vg::tapline
