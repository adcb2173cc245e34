// A row of skinned tabs and the frame of the page under them, drawn into the picture of a tab
// strip or a tabbed dialog whose pixel (0, 0) is the control's top-left corner (x0, y0); and the
// caption cells that the painters lay over the tabs.
#pragma once

#include <vector>

#include "controls/lacquer/logic/skin_picture.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::lacquer {

// One tab, its edges inclusive, in the same coordinates as the control's corners.
struct SkinTabInfo {
    Long left = 0;
    Long top = 0;
    Long right = 0;
    Long bottom = 0;  // the page begins on the row below
    bool selected = false;
    bool highlighted = false;  // an unselected tab drawn in the look of the one under the mouse
    bool visible = true;

    bool operator==(const SkinTabInfo&) const = default;
};

// The dark base line along the first tab's bottom row, then the visible tabs inside the control
// (x0, y0)-(x1, y1): the unselected ones first, each with a dark line along its bottom, then the
// selected one over its neighbours, lifted and widened by 2 pixels on each side (1 with the small
// lift), its pure-red corners showing what lies beneath. No tabs, nothing drawn.
void DrawSkinTabs(SkinPicture& picture, Long x0, Long y0, Long x1, Long y1, const std::vector<SkinTabInfo>& tabs,
                  bool smallLift);

// The frame of the page from bodyTop down, for tabs along the top (placement 0; any other
// placement draws nothing): dark outer edges and a dark line below the page's top edge, the top
// edge in the colour of the selected tab's foot, inner edges in the inner colour.
void DrawTabBodyFrame(SkinPicture& picture, Long placement, Long x0, Long y0, Long x1, Long y1, Long bodyTop,
                      Long innerColour);

// The cell in which a tab's picture and caption are drawn: 4 pixels narrower than the tab (2 for
// the selected tab) and 3 pixels lower.
SkinRect CaptionCell(const SkinTabInfo& tab, Long x0, Long y0);
// Lays the cell over the tab: its pixels of the face colour take what the picture holds 2 pixels
// in from the tab's top-left corner; the cell goes there, lifted by lift pixels (negative: down).
void LayCaptionCell(SkinPicture& picture, SkinPicture cell, const SkinTabInfo& tab, Long x0, Long y0, Long faceColour,
                    Long lift);

}  // namespace vg::lacquer

#pragma GCC visibility pop
