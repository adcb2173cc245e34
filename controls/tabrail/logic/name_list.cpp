/*
 * Holds the list's decisions as plain functions of their arguments, with no widget and no state
 * kept between calls.
 */
#include "controls/tabrail/logic/name_list.h"

#include "runtime/conversions.h"

namespace vg::tabrail {

std::string NodeKey(Integer tabIndex) { return "ts" + std::to_string(tabIndex); }

// substr(2) throws on a key shorter than two characters, hence the size test. The prefix itself is
// not checked.
Integer TabIndexFromNodeKey(std::string_view key) { return CInt(Val(key.size() > 2 ? key.substr(2) : "")); }

ListFill FillListFromTabs(std::size_t lineCount, const std::vector<std::string>& captions) {
    ListFill fill;
    fill.rebuild = lineCount != captions.size();
    for (std::size_t i = 0; i < captions.size(); ++i)
        fill.lines.push_back({captions[i], NodeKey(static_cast<Integer>(i + 1))});
    return fill;
}

Integer TabIndexAtPoint(const std::vector<TwipsRect>& tabRects, Single x, Single y) {
    for (std::size_t i = 0; i < tabRects.size(); ++i) {
        const TwipsRect& r = tabRects[i];
        if (r.left <= x && x <= r.right() && r.top <= y && y <= r.bottom()) return static_cast<Integer>(i + 1);
    }
    return -1;
}

bool ShouldDragStartForLine(Integer pressedTab, Single pressY, Single y, Single textHeight, Single twipsPerPixelY,
                            Integer tabUnderPointer) {
    if (pressedTab < 0) return false;
    if (y > pressY) return false;
    // With 15 twips to the pixel, a press at 100 on the top line starts a drag once y is below 70.
    if (pressY <= textHeight) return y < pressY - 2 * twipsPerPixelY;
    return tabUnderPointer != pressedTab;
}

bool TabsNeedMoreRoom(const std::vector<Single>& captionWidths, Single tabStripWidth, Single twipsPerPixelX) {
    // At 15 twips per pixel, captions of 600 and 900 need 60 + 885 + 1185 = 2130 twips; a strip of
    // exactly 2130 still suffices.
    Single total = 4 * twipsPerPixelX;
    for (Single w : captionWidths) total += w + 19 * twipsPerPixelX;
    return total > tabStripWidth;
}

}  // namespace vg::tabrail
