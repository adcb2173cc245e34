/*
 * Halves the control's length and hands both halves and the odd remainder, 0 or 1, to the scroll
 * bar builders, so an up-down control is painted as a scroll bar with hardly any track.
 */
#include "controls/lacquer/logic/up_down_skin.h"

#include "controls/lacquer/logic/scroll_bar_pictures.h"
#include "controls/lacquer/logic/skin_pictures.h"

namespace vg::lacquer {

Long UpDownPressedPart(bool horizontal, Long length, Long distance, bool pressed) {
    if (!pressed) return scrollpart::kNone;
    const Long half = length / 2;
    // At width 16, half is 8: distance 7 gives the first arrow, 8 none, 9 the second. At width 17
    // the last line decides, and 8 still gives the first.
    if (horizontal && length % 2 == 0) {
        if (distance < half) return scrollpart::kFirstArrow;
        return distance > half ? scrollpart::kSecondArrow : scrollpart::kNone;
    }
    return distance > half ? scrollpart::kSecondArrow : scrollpart::kFirstArrow;
}

bool UpDownUsesTinyArrows(Long height) {
    const SkinPictures& s = TheSkinPictures();
    // Heights 16 and 17 both leave 8 pixels here, so an odd pixel never changes the choice.
    return s.picSkinSmallUpArrow.height + s.picSkinSmallDownArrow.height > height - height % 2 - 8;
}

SkinPicture BuildUpDownSkin(bool horizontal, Long width, Long height, Long pressedPart, bool enabled) {
    if (horizontal) {
        const Long half = width / 2, odd = width % 2;
        return BuildHScrollBarSkin(0, width - 1, odd, half, half, height, pressedPart, enabled);
    }
    const Long half = height / 2, odd = height % 2;
    return BuildVScrollBarSkin(0, height - 1, odd, half, half, width, pressedPart, enabled,
                               UpDownUsesTinyArrows(height));
}

}  // namespace vg::lacquer
