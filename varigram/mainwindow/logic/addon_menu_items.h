// The items of the Add-On menu: one for each add-on listed in the machine-wide settings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"

namespace vg {

struct AddOnMenuItem {
    std::string name;     // the add-on that the item runs
    std::string caption;  // the menu text
};

// The menu text of a machine-wide value that lists an installed component (the sections AddOns
// and AttachLinks): a short text, a TAB and the menu text; the fields after a further TAB are the
// installer's own and are not the menu's. Nothing when the value holds no TAB.
std::optional<std::string> ListedMenuText(const std::string& value);

// One item per value, in the order given: the name is the value's name trimmed and in lower
// case, the caption its ListedMenuText ("#Error - unable to read menu for " and the name when
// the text holds no TAB). Nothing when there are no values.
std::vector<AddOnMenuItem> AddOnMenuItems(const std::optional<SettingPairs>& values);

// The items of the add-ons installed on this machine (application "Varigram", section "AddOns").
std::vector<AddOnMenuItem> InstalledAddOnMenuItems();

}  // namespace vg
