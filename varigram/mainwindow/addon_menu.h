// The Add-On menu rebuilt from the add-ons installed on this machine.
#pragma once

#include <vector>

#include "varigram/mainwindow/logic/addon_menu_items.h"

class QMenu;

namespace vg {

// Item i is the action "mnuAddOnsList_i" (made when the menu has no such item yet) with the
// item's caption; the add-on's name is the action's data, which the command that runs an add-on
// reads when the menu's triggered(QAction*) signal reaches it. Items beyond the list are hidden.
// The menu stands in the menu bar also when no add-on is installed: its one item "(none)" is then
// disabled.
void RebuildAddOnMenu(QMenu& menu, const std::vector<AddOnMenuItem>& items);

}  // namespace vg
