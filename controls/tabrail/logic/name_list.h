// The names as the strip's list shows them, and what lies under the pointer: each tab (indexes
// from 1) has one line in the list, keyed "ts" followed by its index; a tab or line under a point
// is found by its rectangle; a press on a line starts a drag of it only when the pointer leaves
// the line upwards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "controls/tabrail/logic/tab_strip_places.h"
#include "runtime/basic_types.h"

namespace vg::tabrail {

std::string NodeKey(Integer tabIndex);
// The tab index a line's key names: the number from its third character on.
Integer TabIndexFromNodeKey(std::string_view key);

// The list filled from the tabs: rebuilt whole only when the number of lines differs from the
// number of tabs; the line of the first selected tab (-1 none) is selected when it is not.
struct ListLine {
    std::string text;
    std::string key;
};
struct ListFill {
    bool rebuild = false;
    std::vector<ListLine> lines;
};
ListFill FillListFromTabs(std::size_t lineCount, const std::vector<std::string>& captions);

// The first tab whose rectangle holds the point, edges included: a shared edge goes to the lower
// index; -1 when none does.
Integer TabIndexAtPoint(const std::vector<TwipsRect>& tabRects, Single x, Single y);

// Whether a drag of the line pressed at pressY (list coordinates) begins with the pointer at y:
// never below the press; from the top line more than 2 pixels up; further down once the pointer
// is over another line or over none. pressedTab is the pressed line's tab (-1: the press hit no
// line), tabUnderPointer the tab of the line under the pointer (-1: none).
bool ShouldDragStartForLine(Integer pressedTab, Single pressY, Single y, Single textHeight, Single twipsPerPixelY,
                            Integer tabUnderPointer);

// Whether the captions, each with 19 pixels of its tab around it and 4 pixels for the strip,
// need more room than the tab strip has (widths in twips).
bool TabsNeedMoreRoom(const std::vector<Single>& captionWidths, Single tabStripWidth, Single twipsPerPixelX);

}  // namespace vg::tabrail
