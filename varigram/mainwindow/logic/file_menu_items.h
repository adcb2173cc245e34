// What the File menu shows each time it opens: the state of the external-data items, the
// caption of "Update Now" with the link's position, and the caption of the attach item that a
// registered link add-on may give.
#pragma once

#include <optional>
#include <string>

namespace vg {

struct WorkingChart;

struct FileMenuItems {
    // Update Now, Unattach, Update All from First and Change Settings.
    bool attachmentItemsEnabled = false;
    bool drillDownEnabled = false;
    // Nothing: the caption stays as it was.
    std::optional<std::string> updateCaption;
    std::string attachCaption = "A&ttach External Data ...";
};

FileMenuItems FileMenuItemsFor(const WorkingChart& chart);

// The attach item's caption from the machine's AttachLinks values: the menu text
// (ListedMenuText) of the value whose name is the AutoLink add-on's; the standard caption when
// there is none.
std::string AttachItemCaption();

}  // namespace vg
