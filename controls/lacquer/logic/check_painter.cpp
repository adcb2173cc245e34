/*
 * Chooses a glyph from the shared skin pictures, computes where it goes and fits an option glyph's
 * corners to the surrounding colour. CheckGlyphOnBackground joins the choice and the recolouring;
 * the placement and the test for whether the skin applies are separate calls.
 */
#include "controls/lacquer/logic/check_painter.h"

#include <cmath>

#include "controls/lacquer/logic/skin_colours.h"
#include "controls/lacquer/logic/skin_pictures.h"

namespace vg::lacquer {

bool CheckGlyphIsSkinned(bool flat, bool enabled) { return !flat && enabled; }

const SkinPicture& ChooseCheckGlyph(bool optionButton, int value, bool pressed) {
    const SkinPictures& s = TheSkinPictures();
    if (optionButton) {
        if (value != 0) return pressed ? s.picSkinOptionSetPressed : s.picSkinOptionSet;
        return pressed ? s.picSkinOptionUnsetPressed : s.picSkinOptionUnset;
    }
    if (value == 1) return pressed ? s.picSkinCheckTickedPressed : s.picSkinCheckTicked;
    if (value == 2) return pressed ? s.picSkinCheckGreyedPressed : s.picSkinCheckGreyed;
    return pressed ? s.picSkinCheckUntickedPressed : s.picSkinCheckUnticked;
}

GlyphPlace PlaceCheckGlyph(Long width, Long height, Long glyphWidth, Long glyphHeight, bool boxRightOfCaption) {
    GlyphPlace place;
    // The floor also rounds negative differences down: height 10 with a glyph of 13 gives -1.5 and
    // a top of -2, where integer division would give -1.
    place.top = static_cast<Long>(std::floor((height - glyphHeight) / 2.0));
    place.left = boxRightOfCaption ? width - glyphWidth : 0;
    return place;
}

void RecolourOptionCorners(SkinPicture& glyph, Long colour) {
    const Long w = glyph.width, h = glyph.height;
    if (w <= 0) return;
    for (Long y = 0; y < h; ++y) {
        if (glyph.at(0, y) != kSkinKeyColour) return;
        // In an all-red row the mirrored writes end the scan about halfway, as the right half has
        // changed by then. The bound on x is still needed when colour equals the key colour,
        // because the pixels then go on matching.
        for (Long x = 0; x <= w - 1 && glyph.at(x, y) == kSkinKeyColour; ++x) {
            glyph.set(x, y, colour);
            glyph.set(w - 1 - x, y, colour);
            glyph.set(w - 1 - x, h - 1 - y, colour);
            glyph.set(x, h - 1 - y, colour);
        }
    }
}

SkinPicture CheckGlyphOnBackground(bool optionButton, int value, bool pressed, Long containerColour) {
    // A local picture is needed because the recolouring writes to it, while ChooseCheckGlyph
    // returns a const reference into the shared skin.
    SkinPicture glyph = ChooseCheckGlyph(optionButton, value, pressed);
    if (optionButton) RecolourOptionCorners(glyph, TranslateColour(containerColour));
    return glyph;
}

}  // namespace vg::lacquer
