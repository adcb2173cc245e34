/*
 * Composes the pictures of tab strips and tabbed dialogs, painting the page frame first and then
 * the tabs. A strip with placement 1 is mirrored, painted as if its tabs were on top, and the
 * finished picture turned over. For a tabbed dialog LayoutTabbedDialog comes first, as
 * TabbedDialogPicture draws from its result.
 */
#include "controls/lacquer/logic/tab_row_skins.h"

#include <cmath>

#include "controls/lacquer/logic/button_painter.h"
#include "controls/lacquer/logic/skin_tokens.h"

namespace vg::lacquer {

namespace {

SkinPicture turnedUpsideDown(const SkinPicture& p) {
    SkinPicture turned(p.width, p.height, 0);
    for (Long y = 0; y < p.height; ++y)
        for (Long x = 0; x < p.width; ++x) turned.set(x, p.height - 1 - y, p.at(x, y));
    return turned;
}

}  // namespace

bool TabStripIsSkinned(Long placement, bool tabStyle, bool multiRow) {
    return (placement == 0 || placement == 1) && tabStyle && !multiRow;
}

SkinPicture TabStripPicture(const SkinCorners& s, const std::vector<SkinTabInfo>& tabs, Long placement,
                            Long backColour) {
    SkinPicture picture(s.width(), s.height(), backColour);
    if (tabs.empty()) return picture;
    std::vector<SkinTabInfo> drawing = tabs;
    if (placement == 1)
        for (SkinTabInfo& t : drawing) {
            // Kept because t.top is overwritten before t.bottom is worked out. In a control of
            // rows 0 to 99, a tab at rows 80 to 97 becomes 2 to 19.
            const Long top = t.top;
            t.top = s.bottom - t.bottom + s.top;
            t.bottom = s.bottom - top + s.top;
        }
    DrawTabBodyFrame(picture, 0, s.left, s.top, s.right, s.bottom, drawing.front().bottom + 1, backColour);
    DrawSkinTabs(picture, s.left, s.top, s.right, s.bottom, drawing, false);
    return placement == 1 ? turnedUpsideDown(picture) : picture;
}

Long TabStripCaptionLift(bool selected, Long placement) {
    if (!selected) return 0;
    // LayCaptionCell subtracts the lift, so -2 moves the caption down.
    return placement == 0 ? 2 : -2;
}

void DrawTabStripFocus(SkinPicture& picture, const SkinCorners& s, const SkinTabInfo& t, Long placement) {
    const bool top = placement == 0;
    DrawFocusRect(picture, t.left - s.left + 1, t.top - s.top + (top ? 1 : 2), t.right - s.left,
                  t.bottom - s.top + (top ? 0 : 1));
}

bool TabbedDialogIsSkinned(Long style, Long tabOrientation, Long tabs, Long tabsPerRow) {
    // The layout puts all tabs in a single row, hence the last condition.
    return style == 0 && tabOrientation == 0 && tabs <= tabsPerRow;
}

TabbedDialogLayout LayoutTabbedDialog(const TabbedDialogTabs& d) {
    TabbedDialogLayout layout;
    // The height is rounded to the nearest pixel, the width cut down: at a scale of 15, a height
    // of 323 gives 22, while a width of 6000 shared by 3 tabs gives 2000 / 15, cut to 133.
    layout.tabHeight = static_cast<Long>(std::floor(d.tabHeight / d.scaleY + 0.5));
    const float shared = d.tabMaxWidth != 0 ? static_cast<float>(d.tabMaxWidth)
                                            : static_cast<float>(d.width) / static_cast<float>(d.tabsPerRow);
    layout.tabWidth = static_cast<Long>(std::floor(shared / d.scaleX));
    layout.rowBottom = d.window.top + 2 + layout.tabHeight - 1;
    float x = static_cast<float>(d.window.left);
    for (std::size_t i = 0; i < d.visible.size(); ++i) {
        SkinTabInfo t;
        t.selected = d.current == static_cast<Long>(i);
        t.left = static_cast<Long>(x);
        t.top = d.window.top + 2;
        t.right = layout.tabWidth + t.left - 1;
        t.bottom = t.top + layout.tabHeight - 1;
        t.visible = d.visible[i];
        // A hidden tab keeps its entry, so indexes still match d.current, but takes no room: the
        // next tab gets the same left edge.
        if (t.visible) x += static_cast<float>(layout.tabWidth);
        layout.tabs.push_back(t);
    }
    return layout;
}

SkinPicture TabbedDialogPicture(const SkinCorners& w, const TabbedDialogLayout& layout, Long pageColour) {
    SkinPicture picture(w.width(), w.height(), pageColour);
    DrawTabBodyFrame(picture, 0, w.left, w.top, w.right, w.bottom, layout.rowBottom + 1, pageColour);
    DrawSkinTabs(picture, w.left, w.top, w.right, w.bottom, layout.tabs, true);
    return picture;
}

Long TabbedDialogCaptionRaise(bool selected) { return selected ? 2 : 0; }

void DrawTabbedDialogFocus(SkinPicture& picture, const SkinCorners& w, const SkinTabInfo& t) {
    // A hidden tab shares its left edge with the tab after it, so a focus rectangle would land on
    // that one.
    if (!t.visible) return;
    DrawFocusRect(picture, t.left - w.left + 1, t.top - w.top + 1, t.right - w.left, t.bottom - w.top);
}

std::string TabbedDialogMask(const SkinCorners& w, Long rowBottom) {
    // The first strip reaches down to the dark line under the page's top edge: with rowBottom 22
    // and top 0 it takes rows 0 to 24. Below it only the 2-pixel edges are listed, not the page
    // inside.
    const Long W = w.width(), H = w.height(), Bm = rowBottom - w.top + 3;
    return SkinRectangleListText({{0, 0, W, Bm}, {0, Bm, 2, H}, {0, H - 2, W, 2}, {W - 2, Bm, 2, H}});
}

}  // namespace vg::lacquer
