/*
 * Builds a combo's picture from the bottom up: a window-coloured ground, two one-pixel rings, the
 * button face and last the arrow, each painted over what came before. ComboButtonRect gives the
 * button's place to the painting, the arrow's centring and the mask text, so these agree.
 * ComboPictureStore puts a keyed lookup in front of the building.
 */
#include "controls/lacquer/logic/combo_skin.h"

#include <cmath>

#include "controls/lacquer/logic/skin_colours.h"
#include "controls/lacquer/logic/skin_pictures.h"
#include "controls/lacquer/logic/skin_primitives.h"
#include "controls/lacquer/logic/status_frame_painters.h"

namespace vg::lacquer {

namespace {

constexpr Long kWhite = RGB(255, 255, 255);

// A closed ring of lines i pixels in from the edges.
void drawRing(SkinPicture& p, Long i, Long colour) {
    const Long W = p.width, H = p.height;
    // The last pixel of a side is at W - 1, hence W - 1 - i; the first point is repeated at the
    // end so that the left side is drawn too.
    PaintSpans(p, PolylineSpans({{i, i}, {W - 1 - i, i}, {W - 1 - i, H - 1 - i}, {i, H - 1 - i}, {i, i}}, colour));
}

// Rounds halves up, also below zero: room 17 and size 8 give 5, room 5 and size 8 give -1.
Long centred(Long room, Long size) { return static_cast<Long>(std::floor((room - size) / 2.0 + 0.5)); }

}  // namespace

bool ComboIsSkinned(const ComboControl& c) {
    switch (c.kind) {
        case ComboKind::comboBox: return c.threeD && !c.simple;
        case ComboKind::datePicker: return !c.spinButtons;
        case ComboKind::imageCombo: return true;
    }
    return false;
}

Long ComboInnerRingColour(const ComboControl& c) {
    return c.kind == ComboKind::datePicker ? kWhite : TranslateColour(c.backColour);
}

std::string ComboPictureKey(const ComboControl& c) {
    // The key holds neither the enabled state nor the inner ring's colour.
    // ComboPictureStore::picture passes both to the store separately, so a new input to the
    // drawing has to go into the key or into those arguments.
    return "X," + c.name + "?@" + std::to_string(c.width) + "," + std::to_string(c.height) + ";" +
           (c.pressed ? "0" : "-1");
}

SkinRect ComboButtonRect(const ComboControl& c) {
    // With width 100 and a button of 17 the left edge is 81, so the button fills columns 81 to 97
    // and leaves 98 and 99 to the border.
    return {c.width - 2 - c.buttonWidth, 2, c.buttonWidth, c.height - 4};
}

std::string ComboMaskText(const ComboControl& c) {
    const Long W = c.width, H = c.height;
    const SkinRect b = ComboButtonRect(c);
    std::string text;
    // The side borders start at 2 and are H - 4 high, so they do not overlap the top and bottom
    // ones.
    for (const SkinRect& r :
         {SkinRect{0, 0, W, 2}, SkinRect{W - 2, 2, 2, H - 4}, SkinRect{0, H - 2, W, 2}, SkinRect{0, 2, 2, H - 4}, b})
        for (Long n : {r.left, r.top, r.width, r.height}) text += (text.empty() ? "" : "\t") + std::to_string(n);
    return text;
}

ArrowPlace ComboArrowPlace(const ComboControl& c) {
    const SkinPicture& arrow = TheSkinPictures().picSkinSmallDownArrow;
    const Long offset = c.pressed && c.enabled ? 1 : 0;
    const SkinRect b = ComboButtonRect(c);
    // The vertical centring can use the full control height without adding b.top, because the
    // button is inset by 2 at both top and bottom; the horizontal one needs b.left.
    return {centred(b.width, arrow.width) + offset + b.left, centred(c.height, arrow.height) + offset};
}

SkinPicture BuildComboPicture(const ComboControl& c) {
    const SkinPictures& s = TheSkinPictures();
    SkinPicture picture(c.width, c.height, GetSysColor(syscolour::kWindow));
    drawRing(picture, 0, s.picBorderColour);
    drawRing(picture, 1, ComboInnerRingColour(c));
    const bool pressed = c.pressed && c.enabled;
    const SkinRect b = ComboButtonRect(c);
    const SkinPicture face =
        StretchKeepingBorder(pressed ? s.picSkinSmallButtonDown : s.picSkinSmallButtonUp, b.width, b.height, 3);
    CopyPixels(face, 0, 0, face.width, face.height, picture, b.left, b.top);
    const ArrowPlace place = ComboArrowPlace(c);
    DrawArrowGlyph(picture, s.picSkinSmallDownArrow, place.x, place.y, c.enabled);
    return picture;
}

SkinPicture ComboPictureStore::picture(const ComboControl& c) {
    return pictures_.picture(ComboPictureKey(c), std::to_string(ComboInnerRingColour(c)),
                             c.enabled && c.windowStoresSkins, [&c] { return BuildComboPicture(c); });
}

}  // namespace vg::lacquer
