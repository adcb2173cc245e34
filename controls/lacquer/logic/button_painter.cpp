/*
 * Decides how a skinned button looks, works out where its picture and caption go, and alters face
 * pixels in place. DecideButtonLook picks the state and the two skin pieces, BuildButtonFace
 * stretches them to size, and one of the layout functions places the contents. FinishButton comes
 * last, since its marks lie over what is already in the face. No state is kept here between calls;
 * the skin pieces are borrowed from TheSkinPictures.
 */
#include "controls/lacquer/logic/button_painter.h"

#include <algorithm>
#include <cmath>

#include "controls/lacquer/logic/skin_colours.h"
#include "controls/lacquer/logic/skin_pictures.h"
#include "controls/lacquer/logic/skin_primitives.h"

namespace vg::lacquer {

namespace {

// Halves go towards positive infinity, also below zero: 2.5 gives 3 and -2.5 gives -2, so an
// overhanging picture shifts by the same rule as one that fits.
Long roundHalfUp(double value) { return static_cast<Long>(std::floor(value + 0.5)); }

// A greyed check box (value 2) does not count as set: it keeps the normal face, though
// DecideButtonLook still moves its contents by 1.
bool isSet(const ButtonControl& c) {
    return (c.kind == ButtonKind::checkBox && c.value == 1) || (c.kind == ButtonKind::optionButton && c.value != 0);
}

}  // namespace

ButtonLook DecideButtonLook(const ButtonControl& c) {
    ButtonLook look;
    const bool command = c.kind == ButtonKind::commandButton;
    look.pressed = isSet(c) || c.mouseOrKeyPressed;
    if (look.pressed)
        look.stateWord = command ? "down" : "selected";
    else
        look.stateWord = isSet(c) ? "selected" : "normal";
    // Replaces the word chosen above, so a disabled button takes the up pieces even when set;
    // pressed and offset keep their values.
    if (!c.enabled) look.stateWord = "disabled";
    look.offset = look.pressed || (!command && c.value != 0) ? 1 : 0;
    const SkinPictures& s = TheSkinPictures();
    if (look.stateWord == "down") {
        look.left = &s.picSkinButtonDownLeft;
        look.right = &s.picSkinButtonDownRight;
    } else if (look.stateWord == "selected") {
        look.left = &s.picSkinButtonSelectedLeft;
        look.right = &s.picSkinButtonSelectedRight;
    } else {
        look.left = &s.picSkinButtonUpLeft;
        look.right = &s.picSkinButtonUpRight;
    }
    look.captionColour = GetSysColor(c.enabled ? syscolour::kButtonText : syscolour::kGreyText);
    return look;
}

// The caption goes last because it may itself hold the separators. Colours, focus and default
// border are not in the key, so buttons differing only in those share one.
std::string ButtonPictureKey(const std::string& pictureHandle, const std::string& controlKey,
                             const std::string& pictureState, Long width, Long height, const std::string& stateWord,
                             const std::string& caption) {
    return (pictureHandle.empty() ? std::string("X") : pictureHandle) + "," + controlKey + "?" + pictureState + "@" +
           std::to_string(width) + "," + std::to_string(height) + ";" + stateWord + "!" + caption;
}

SkinPicture BuildButtonFace(const ButtonLook& look, Long width, Long height) {
    return StretchSkinPiece(*look.left, *look.right, width, height);
}

// Has the same inner width as LayoutButtonContents, so that the caption wraps alike when measured
// and when placed.
SkinRect CaptionMeasureRect(Long width, Long height, Long offset) {
    return {offset + 2, offset + 2, width - 4, height - 4};
}

// With height 60, offset 0, caption 13 and picture 32, the spare 11 rows give a margin of 6:
// picture at 8, caption at 40.
ButtonContents LayoutButtonContents(Long width, Long height, Long offset, Long captionHeight, Long pictureWidth,
                                    Long pictureHeight) {
    Long top = offset + 2;
    const Long left = offset + 2;
    Long innerHeight = height - 4;
    const Long innerWidth = width - 4;
    ButtonContents out;
    Long captionTop;
    const bool fits = PictureFitsAboveCaption(height, captionHeight, pictureHeight);
    if (!fits) {
        top -= 1;
        innerHeight += 1;
        // The cut picture may run behind the upper half of the caption: height 25 and caption 13
        // leave it 22 - 7 = 15 rows from 1, with the caption at 10.
        pictureHeight = innerHeight - roundHalfUp(captionHeight / 2.0);
        captionTop = top + innerHeight - captionHeight;
    } else {
        captionTop = top + roundHalfUp((innerHeight - captionHeight - pictureHeight) / 2.0) + pictureHeight;
    }
    out.caption = {left, captionTop, innerWidth, captionHeight};
    out.picture = {left + roundHalfUp((innerWidth - pictureWidth) / 2.0), fits ? captionTop - pictureHeight : top,
                   pictureWidth, pictureHeight};
    return out;
}

bool PictureFitsAboveCaption(Long height, Long captionHeight, Long pictureHeight) {
    return pictureHeight <= height - 4 - captionHeight;
}

ButtonContents LayoutPictureBesideCaption(Long width, Long height, Long offset, Long captionWidth, Long captionHeight,
                                          Long pictureWidth, Long pictureHeight) {
    constexpr Long kGap = 4;
    const Long left = offset + 2, top = offset + 2;
    const Long innerWidth = width - 4, innerHeight = height - 4;
    // A row too wide for the button starts at the left inset and runs over on the right, so the
    // picture's start stays visible.
    const Long rowLeft = left + std::max<Long>(0, roundHalfUp((innerWidth - pictureWidth - kGap - captionWidth) / 2.0));
    ButtonContents out;
    out.picture = {rowLeft, top + roundHalfUp((innerHeight - pictureHeight) / 2.0), pictureWidth, pictureHeight};
    out.caption = {rowLeft + pictureWidth + kGap, top + roundHalfUp((innerHeight - captionHeight) / 2.0), captionWidth,
                   captionHeight};
    return out;
}

// Colours are compared as stored, without TranslateColour, so the back colour must be given in the
// form the pixels have.
void LayOverFace(SkinPicture& face, const SkinPicture& layer, Long layerBackColour) {
    for (Long y = 0; y < layer.height; ++y)
        for (Long x = 0; x < layer.width; ++x)
            if (layer.at(x, y) != layerBackColour) face.setInside(x, y, layer.at(x, y));
}

bool ButtonIsTinted(Long ownColour) {
    const Long colour = TranslateColour(ownColour);
    return colour != SkinButtonBackColour() && colour != kSkinBackColour &&
           colour != GetSysColor(syscolour::kButtonFace);
}

void TintButton(SkinPicture& face, Long ownColour) {
    // With a button face of 0xC0C0C0 and own colour 0x0000FF the mask is 0xC0C03F; a white pixel
    // becomes 0x3F3FC0. A second call would undo the first.
    const Long mask = GetSysColor(syscolour::kButtonFace) ^ TranslateColour(ownColour);
    for (Long& pixel : face.pixels) pixel ^= mask;
}

void DrawFocusRect(SkinPicture& p, Long left, Long top, Long right, Long bottom) {
    auto invert = [&p](Long x, Long y) {
        if ((x + y) % 2 == 0 && p.contains(x, y)) p.set(x, y, p.at(x, y) ^ 0xFFFFFF);
    };
    if (right <= left || bottom <= top) return;
    for (Long x = left; x < right; ++x) {
        invert(x, top);
        // Inverting a pixel twice restores it, so a rectangle one pixel high or wide is gone over
        // once, and the side loop leaves out the corner rows.
        if (bottom - 1 > top) invert(x, bottom - 1);
    }
    for (Long y = top + 1; y < bottom - 1; ++y) {
        invert(left, y);
        if (right - 1 > left) invert(right - 1, y);
    }
}

bool ShowsDefaultBorder(const ButtonControl& c) {
    return c.kind == ButtonKind::commandButton && c.isDefault && (c.active || !c.activeIsCommandButton);
}

void DrawDefaultBorder(SkinPicture& p) {
    const Long w = p.width, h = p.height;
    for (Long i = 0; i <= 1; ++i) {
        for (Long x = i; x <= w - 1 - i; ++x) {
            p.setInside(x, i, 0);
            p.setInside(x, h - 1 - i, 0);
        }
        for (Long y = i; y <= h - 1 - i; ++y) {
            p.setInside(i, y, 0);
            p.setInside(w - 1 - i, y, 0);
        }
    }
    for (const auto& [x, y] : {std::pair{2, 2}, {w - 3, 2}, {w - 3, h - 3}, {2, h - 3}})
        p.setInside(x, y, RGB(128, 128, 128));
    // These points lie on the outer black ring, so they must be set after it.
    for (const auto& [x, y] :
         {std::pair{2, 0}, {w - 3, 0}, {w - 1, 2}, {w - 1, h - 3}, {2, h - 1}, {w - 3, h - 1}, {0, 2}, {0, h - 3}})
        p.setInside(x, y, RGB(192, 192, 192));
}

// The tint comes first so that it does not recolour the marks; the corners come last so that they
// cut through the border too.
void FinishButton(SkinPicture& face, const ButtonControl& c) {
    if (ButtonIsTinted(c.ownColour)) TintButton(face, c.ownColour);
    if (c.active) DrawFocusRect(face, 4, 4, face.width - 4, face.height - 4);
    if (ShowsDefaultBorder(c)) DrawDefaultBorder(face);
    RoundSkinCorners(face, TranslateColour(c.containerColour), face.width, face.height);
}

}  // namespace vg::lacquer
