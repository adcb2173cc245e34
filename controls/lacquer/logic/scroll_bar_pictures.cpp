/*
 * Paints a bar in one walk from its first pixel to its last: button, track, thumb, track, button.
 * buildBar derives the lengths from the geometry, while BarBuilder keeps the running position and
 * turns it into x or y for the direction. A button's face must be laid before its arrow, and both
 * before advance, because they share that position. The two public functions supply the direction
 * and its set of pieces.
 */
#include "controls/lacquer/logic/scroll_bar_pictures.h"

#include <cmath>
#include <utility>

#include "controls/lacquer/logic/skin_pictures.h"
#include "controls/lacquer/logic/skin_primitives.h"

namespace vg::lacquer {

namespace {

// Points into the shared skin pictures. The button faces are absent because both directions use
// the same ones.
struct BarPieces {
    const SkinPicture *track, *trackPressed, *thumb, *thumbPressed, *firstArrow, *secondArrow;
};

Long centredOffset(Long room, Long size) { return static_cast<Long>(std::floor((room - size) / 2.0 + 0.5)); }

// Lays the parts one after the other along the bar; the picture is built across for a vertical
// bar by swapping the roles of x and y in every placement.
class BarBuilder {
public:
    BarBuilder(Long length, Long thickness, bool vertical, bool enabled)
        : picture_(vertical ? thickness : length, vertical ? length : thickness, 0),
          thickness_(thickness),
          vertical_(vertical),
          enabled_(enabled) {}

    // Paints at the running position without moving it, so that an arrow can still be drawn on the
    // same button.
    void lay(const SkinPicture& piece, Long length, Long border) {
        const SkinPicture stretched = vertical_ ? StretchKeepingBorder(piece, thickness_, length, border)
                                                : StretchKeepingBorder(piece, length, thickness_, border);
        const Long x = vertical_ ? 0 : position_, y = vertical_ ? position_ : 0;
        CopyPixels(stretched, 0, 0, stretched.width, stretched.height, picture_, x, y);
    }
    void advance(Long length) { position_ += length; }
    // The arrow centred in the button that starts at the running position, one pixel right and
    // down while the button is pressed.
    void arrow(const SkinPicture& glyph, Long buttonLength, bool pressed) {
        const Long d = pressed ? 1 : 0;
        const Long along = vertical_ ? glyph.height : glyph.width, across = vertical_ ? glyph.width : glyph.height;
        // Here a runs along the bar and c across it; they become x and y in the call below. At
        // position 83, a button of 17 and a glyph 7 long give 83 + 5 = 88, or 89 when pressed.
        const Long a = position_ + centredOffset(buttonLength, along) + d, c = centredOffset(thickness_, across) + d;
        DrawArrowGlyph(picture_, glyph, vertical_ ? c : a, vertical_ ? a : c, enabled_);
    }
    // Moves the picture out of the builder, so this must be the last call on it.
    SkinPicture take() { return std::move(picture_); }

private:
    SkinPicture picture_;
    Long thickness_;
    bool vertical_;
    bool enabled_;
    Long position_ = 0;
};

SkinPicture buildBar(Long first, Long last, Long n, Long B, Long p, Long T, Long pressed, bool enabled, bool vertical,
                     const BarPieces& pieces) {
    const SkinPictures& s = TheSkinPictures();
    // Without a thumb the second track stretch starts at p, so the two stretches meet where the
    // thumb would have begun.
    if (!enabled) n = 0;
    BarBuilder bar(last - first + 1, T, vertical, enabled);
    // In a vertical bar a button picture taller than B has to shrink along the bar and keeps a
    // border of 2; in all other cases the border is 3.
    auto buttonBorder = [&](const SkinPicture& button) { return vertical && button.height > B ? 2 : 3; };

    // The numbers 1 to 5 compared with pressed in this function are the scrollpart values.
    const SkinPicture& firstButton = pressed == 1 ? s.picSkinSmallButtonDown : s.picSkinSmallButtonUp;
    bar.lay(firstButton, B, buttonBorder(firstButton));
    bar.arrow(*pieces.firstArrow, B, pressed == 1);
    bar.advance(B);

    // With first 0, last 99, B 17, p 40 and n 20, the button takes 0 to 16 and this track 23
    // pixels, 17 to 39.
    const Long m1 = p - first - B;
    if (m1 > 0) {
        bar.lay(pressed == 2 ? *pieces.trackPressed : *pieces.track, m1, 2);
        bar.advance(m1);
    }
    if (n > 0) {
        bar.lay(pressed == 3 ? *pieces.thumbPressed : *pieces.thumb, n, 2);
        bar.advance(n);
    }
    // Continuing that example, 83 - 60 leaves 23 pixels, 60 to 82, and the second button takes 83
    // to 99. The length is taken from p, not from the running position, so the parts add up to the
    // bar only if p is at least first + B and the thumb ends before the second button.
    const Long m2 = (last - B + 1) - (p + n);
    if (m2 > 0) {
        bar.lay(pressed == 4 ? *pieces.trackPressed : *pieces.track, m2, 2);
        bar.advance(m2);
    }
    const SkinPicture& secondButton = pressed == 5 ? s.picSkinSmallButtonDown : s.picSkinSmallButtonUp;
    bar.lay(secondButton, B, buttonBorder(secondButton));
    bar.arrow(*pieces.secondArrow, B, pressed == 5);
    return bar.take();
}

}  // namespace

SkinPicture BuildHScrollBarSkin(Long first, Long last, Long thumbLength, Long buttonLength, Long thumbStart,
                                Long thickness, Long pressedPart, bool enabled) {
    const SkinPictures& s = TheSkinPictures();
    // The pieces are matched to the fields of BarPieces by position, so their order here must
    // follow the struct.
    const BarPieces pieces{&s.picSkinHScrollEmpty, &s.picSkinHScrollEmptyCaptured, &s.picSkinHScrollUp,
                           &s.picSkinHScrollDown,  &s.picSkinSmallLeftArrow,       &s.picSkinSmallRightArrow};
    return buildBar(first, last, thumbLength, buttonLength, thumbStart, thickness, pressedPart, enabled, false, pieces);
}

SkinPicture BuildVScrollBarSkin(Long first, Long last, Long thumbLength, Long buttonLength, Long thumbStart,
                                Long thickness, Long pressedPart, bool enabled, bool tinyArrows) {
    const SkinPictures& s = TheSkinPictures();
    // Tiny arrows change the two glyphs only; buttons, track and thumb stay the same.
    const BarPieces pieces{&s.picSkinVScrollEmpty,
                           &s.picSkinVScrollEmptyCaptured,
                           &s.picSkinVScrollUp,
                           &s.picSkinVScrollDown,
                           tinyArrows ? &s.picSkinTinyUpArrow : &s.picSkinSmallUpArrow,
                           tinyArrows ? &s.picSkinTinyDownArow : &s.picSkinSmallDownArrow};
    return buildBar(first, last, thumbLength, buttonLength, thumbStart, thickness, pressedPart, enabled, true, pieces);
}

}  // namespace vg::lacquer
