// What the skinned tab strip and the skinned tabbed dialog show: which of them the skin takes, the
// tabbed dialog's tab layout, the picture of the page frame and the tab row on which the captions
// are laid, where each caption goes, the focus rectangle, and the mask through which the tabbed
// dialog shows only its tab row and page border.
#pragma once

#include <string>
#include <vector>

#include "controls/lacquer/logic/skin_tabs.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::lacquer {

// A control's corners, bottom-right inclusive.
struct SkinCorners {
    Long left = 0;
    Long top = 0;
    Long right = 0;
    Long bottom = 0;

    Long width() const { return right - left + 1; }
    Long height() const { return bottom - top + 1; }
};

// The tab strip: single-row strips with tab-style tabs along the top (placement 0) or the bottom
// (placement 1) are skinned; any other keeps its own look.
bool TabStripIsSkinned(Long placement, bool tabStyle, bool multiRow);
// The strip's picture before its captions: the page frame and the tabs drawn as if along the top
// (tabs at the bottom mirrored inside the strip first, the picture then turned upside down), on
// the back colour.
SkinPicture TabStripPicture(const SkinCorners& strip, const std::vector<SkinTabInfo>& tabs, Long placement,
                            Long backColour);
// How far the caption moves towards the tabs' edge: 2 pixels for the selected tab (down, for tabs
// at the bottom), else 0.
Long TabStripCaptionLift(bool selected, Long placement);
// The focus rectangle around the selected tab's caption.
void DrawTabStripFocus(SkinPicture& picture, const SkinCorners& strip, const SkinTabInfo& selected, Long placement);

// The tabbed dialog: only the tabbed-dialog style with its tabs at the top in one row is skinned.
bool TabbedDialogIsSkinned(Long style, Long tabOrientation, Long tabs, Long tabsPerRow);

// The tabbed dialog's properties that place its tabs, lengths in its container's units, which are
// scale x and scale y per pixel.
struct TabbedDialogTabs {
    SkinCorners window;  // screen pixels
    double width = 0;
    Long tabsPerRow = 1;
    double tabMaxWidth = 0;
    double tabHeight = 0;
    double scaleX = 1;
    double scaleY = 1;
    Long current = 0;
    std::vector<bool> visible;  // one per tab
};
// Every tab tabMaxWidth wide (the width shared among tabsPerRow when it is 0), rounded down to
// pixels; as high as the tab height, rounded; from the window's left edge and 2 pixels below its
// top; a hidden tab takes no room.
struct TabbedDialogLayout {
    Long tabWidth = 0;
    Long tabHeight = 0;
    Long rowBottom = 0;
    std::vector<SkinTabInfo> tabs;
};
TabbedDialogLayout LayoutTabbedDialog(const TabbedDialogTabs& dialog);
// The picture before its captions, W x H on the page colour: the page frame with its inner edges
// in the page colour, and the tabs with the small lift.
SkinPicture TabbedDialogPicture(const SkinCorners& window, const TabbedDialogLayout& layout, Long pageColour);
// How far a caption is raised: 2 pixels for the selected tab, else 0.
Long TabbedDialogCaptionRaise(bool selected);
void DrawTabbedDialogFocus(SkinPicture& picture, const SkinCorners& window, const SkinTabInfo& current);
// The rectangles that the tabbed dialog shows of its picture: the tab row with the page frame's
// top, and two-pixel borders down the left, along the bottom and down the right, each number
// followed by a TAB. The page between them is left to the controls on it.
std::string TabbedDialogMask(const SkinCorners& window, Long rowBottom);

}  // namespace vg::lacquer

#pragma GCC visibility pop
