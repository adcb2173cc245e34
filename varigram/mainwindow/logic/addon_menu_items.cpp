#include "varigram/mainwindow/logic/addon_menu_items.h"

#include "platform/settings/setting_readers.h"
#include "runtime/strings.h"
#include "shared/settings/registry_routines.h"

namespace vg {

std::vector<AddOnMenuItem> AddOnMenuItems(const std::optional<SettingPairs>& values) {
    std::vector<AddOnMenuItem> items;
    if (!values) return items;
    for (const auto& [valueName, text] : *values) {
        AddOnMenuItem item;
        item.name = LCase(Trim(valueName));
        // The menu reads the second field; any after it are an installer's own and are not shown
        // (a TAB in a menu text would put them in the shortcut column).
        const std::size_t tab = text.find('\t');
        item.caption = tab == std::string::npos ? "#Error - unable to read menu for " + item.name
                                                : text.substr(tab + 1, text.find('\t', tab + 1) - tab - 1);
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<AddOnMenuItem> InstalledAddOnMenuItems() {
    return AddOnMenuItems(EnumerateMachineValues(kMainApplication, "AddOns"));
}

}  // namespace vg
