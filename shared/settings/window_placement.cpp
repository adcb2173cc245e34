// Window placement values. They are written as the general text of the numbers (the
// user's decimal separator) and read back after a number test, so a value edited by hand
// into something that is not a number takes its default instead of failing.
#include "shared/settings/window_placement.h"

#include <filesystem>
#include <system_error>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/number_text.h"
#include "runtime/twips.h"

namespace vg {
namespace {

std::string& applicationOverride() {
    static std::string name;
    return name;
}

std::string sectionFor(const std::string& windowName) { return "Window" + windowName; }

}  // namespace

// ---- Values ----------------------------------------------------------------------

double TwipsPerPixel(double logicalDpi) { return logicalDpi > 0 ? kTwipsPerInch / logicalDpi : kScreenTwipsPerPixel; }

Single PixelsToTwips(double pixels, double logicalDpi) {
    return static_cast<Single>(pixels * TwipsPerPixel(logicalDpi));
}

double TwipsToPixels(Single twips, double logicalDpi) { return twips / TwipsPerPixel(logicalDpi); }

// ---- The routines ----------------------------------------------------------------

void SaveWindowPlacement(const std::string& windowName, bool visible, const WindowPlacement& p) {
    if (!visible || p.state == kWindowMinimised) return;
    const std::string app = PlacementApplication();
    const std::string section = sectionFor(windowName);
    SaveSetting(app, section, "WindowState", CStr(static_cast<Long>(p.state)));
    if (p.state == kWindowMaximised) return;
    SaveSetting(app, section, "Left", CStr(p.left));
    SaveSetting(app, section, "Top", CStr(p.top));
    SaveSetting(app, section, "Width", CStr(p.width));
    SaveSetting(app, section, "Height", CStr(p.height));
}

void SaveWindowPlacement(const PlacedWindow& window) {
    SaveWindowPlacement(window.windowName(), window.isVisible(), window.placement());
}

WindowPlacement ReadWindowPlacement(const std::string& windowName, Integer defaultState) {
    const std::string app = PlacementApplication();
    const std::string section = sectionFor(windowName);
    WindowPlacement p;
    p.state = ReadNumberSetting(app, section, "WindowState", defaultState);
    if (p.state != kWindowNormal && p.state != kWindowMinimised && p.state != kWindowMaximised) p.state = defaultState;
    const WindowPlacement defaults;
    p.left = ReadSingleSetting(app, section, "Left", defaults.left);
    p.top = ReadSingleSetting(app, section, "Top", defaults.top);
    p.width = ReadSingleSetting(app, section, "Width", defaults.width);
    p.height = ReadSingleSetting(app, section, "Height", defaults.height);
    return p;
}

void RestoreWindowPlacement(PlacedWindow& window, Integer defaultState, const std::string& name, bool positionOnly) {
    WindowPlacement p = ReadWindowPlacement(name.empty() ? window.windowName() : name, defaultState);
    if (p.state == kWindowMinimised) return;
    window.setWindowState(p.state);
    if (p.state == kWindowMaximised) return;
    if (positionOnly) {
        window.moveTo(p.left, p.top);
    } else {
        window.moveTo(p.left, p.top, p.width, p.height);
    }
}

std::string PlacementApplication() {
    if (!applicationOverride().empty()) return applicationOverride();
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return kMainApplication;
    return exe.stem().string();
}

void SetPlacementApplication(std::string application) { applicationOverride() = std::move(application); }

}  // namespace vg
