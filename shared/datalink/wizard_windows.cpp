#include "shared/datalink/wizard_windows.h"

#include <cmath>

#include "platform/settings/user_settings.h"
#include "runtime/number_text.h"

namespace vg::datalink {

std::string WizardWindowSection(const PlacedWindow& window) { return "Window" + window.windowName(); }

void SaveWindowPosition(const PlacedWindow& window, const std::string& application) {
    const WindowPlacement p = window.placement();
    if (p.state == kWindowMinimised) return;
    const std::string section = WizardWindowSection(window);
    SaveSetting(application, section, "WindowState", CStr(Long{p.state}));
    if (p.state == kWindowMaximised) return;
    const auto whole = [](Single twips) { return CStr(static_cast<Long>(std::lround(twips))); };
    SaveSetting(application, section, "Left", whole(p.left));
    SaveSetting(application, section, "Top", whole(p.top));
    SaveSetting(application, section, "Width", whole(p.width));
    SaveSetting(application, section, "Height", whole(p.height));
}

}  // namespace vg::datalink
