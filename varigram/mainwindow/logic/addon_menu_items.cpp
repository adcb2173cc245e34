/*
 * Turns the add-on entries of the machine-wide settings into menu items. Enumerated name and text
 * pairs go through AddOnMenuItems, which has ListedMenuText cut the caption out of each text.
 */
#include "varigram/mainwindow/logic/addon_menu_items.h"

#include "platform/settings/setting_readers.h"
#include "runtime/strings.h"
#include "shared/settings/registry_routines.h"

namespace vg {

std::optional<std::string> ListedMenuText(const std::string& value) {
    // For "Tool", TAB, "Run it", TAB, "x" the TABs stand at 4 and 11, so 6 characters are taken
    // from 5. Without a second TAB the count is huge and substr stops at the end.
    const std::size_t tab = value.find('\t');
    if (tab == std::string::npos) return std::nullopt;
    // A TAB in a menu text would put what follows it in the item's shortcut column.
    return value.substr(tab + 1, value.find('\t', tab + 1) - tab - 1);
}

std::vector<AddOnMenuItem> AddOnMenuItems(const std::optional<SettingPairs>& values) {
    std::vector<AddOnMenuItem> items;
    if (!values) return items;
    for (const auto& [valueName, text] : *values) {
        AddOnMenuItem item;
        item.name = LCase(Trim(valueName));
        item.caption = ListedMenuText(text).value_or("#Error - unable to read menu for " + item.name);
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<AddOnMenuItem> InstalledAddOnMenuItems() {
    return AddOnMenuItems(EnumerateMachineValues(kMainApplication, "AddOns"));
}

}  // namespace vg
