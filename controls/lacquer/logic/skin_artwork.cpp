// The skin's own artwork, drawn pixel by pixel: blue-grey button faces with a light top edge and
// a face that darkens towards the bottom, glyphs in the same colours, and a dotted size grip.
#include <array>
#include <cmath>

#include "controls/lacquer/logic/skin_pictures.h"

namespace vg::lacquer {

namespace {

struct Rgb {
    int r, g, b;
};

Long blend(Rgb from, Rgb to, double t) {
    auto mix = [t](int a, int b) { return static_cast<int>(std::floor(a + (b - a) * t + 0.5)); };
    return RGB(mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b));
}

Long colour(Rgb c) { return RGB(c.r, c.g, c.b); }

// A face: an outer border, an inner edge at the top and left and another at the bottom and right,
// and a face shading from top to bottom between them.
struct FaceLook {
    Rgb border, innerTopLeft, innerBottomRight, top, bottom;
};

constexpr FaceLook kUp{{122, 138, 180}, {255, 255, 255}, {190, 197, 222}, {250, 251, 255}, {208, 213, 235}};
constexpr FaceLook kDown{{86, 104, 150}, {176, 186, 214}, {236, 239, 249}, {204, 210, 232}, {226, 230, 244}};
constexpr FaceLook kSelected{{80, 110, 180}, {150, 170, 215}, {232, 238, 252}, {200, 214, 246}, {222, 230, 250}};

constexpr Long kPieceHeight = 49;

// The left piece carries the left edge, the right piece the right edge; both carry the top and
// bottom edges. The outline's corner pixels step inwards, so that the corners look round.
SkinPicture buttonPiece(Long width, bool left, const FaceLook& look) {
    const Long h = kPieceHeight;
    SkinPicture p(width, h, 0);
    for (Long y = 0; y < h; ++y) {
        const Long shade = y <= 1       ? colour(look.innerTopLeft)
                           : y >= h - 2 ? colour(look.innerBottomRight)
                                        : blend(look.top, look.bottom, double(y - 2) / double(h - 5));
        for (Long x = 0; x < width; ++x) p.set(x, y, shade);
    }
    for (Long x = 0; x < width; ++x) {
        p.set(x, 0, colour(look.border));
        p.set(x, h - 1, colour(look.border));
    }
    const Long edge = left ? 0 : width - 1, inner = left ? 1 : width - 2;
    for (Long y = 1; y < h - 1; ++y) {
        p.set(edge, y, colour(look.border));
        p.set(inner, y, colour(left ? look.innerTopLeft : look.innerBottomRight));
    }
    p.set(inner, 1, colour(look.border));
    p.set(inner, h - 2, colour(look.border));
    return p;
}

constexpr Long kGlyph = 13;
constexpr Rgb kGlyphBorder{85, 104, 148};
constexpr Rgb kGlyphMark{34, 62, 124};
constexpr Rgb kGreyMark{140, 150, 176};

struct GlyphFace {
    Rgb top, bottom;
};
constexpr GlyphFace kGlyphUp{{255, 255, 255}, {226, 231, 244}};
constexpr GlyphFace kGlyphPressed{{206, 214, 236}, {188, 198, 226}};
constexpr GlyphFace kGlyphGreyed{{238, 239, 243}, {218, 221, 230}};

// The tick, 7 x 7, drawn from (3, 3).
constexpr std::array<const char*, 7> kTick{"......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#...."};

SkinPicture checkGlyph(const GlyphFace& face, bool ticked, Rgb mark) {
    SkinPicture p(kGlyph, kGlyph, colour(kGlyphBorder));
    for (Long y = 1; y < kGlyph - 1; ++y)
        for (Long x = 1; x < kGlyph - 1; ++x) p.set(x, y, blend(face.top, face.bottom, double(y - 1) / (kGlyph - 3)));
    if (ticked)
        for (Long y = 0; y < 7; ++y)
            for (Long x = 0; x < 7; ++x)
                if (kTick[static_cast<std::size_t>(y)][x] == '#') p.set(3 + x, 3 + y, colour(mark));
    return p;
}

// A round glyph: what lies outside the circle is pure red, the same in all four corners.
SkinPicture optionGlyph(const GlyphFace& face, bool set) {
    SkinPicture p(kGlyph, kGlyph, kSkinKeyColour);
    for (Long y = 0; y < kGlyph; ++y)
        for (Long x = 0; x < kGlyph; ++x) {
            const double d = std::hypot(double(x - 6), double(y - 6));
            if (d > 6.5) continue;
            Long c = d > 5.5 ? colour(kGlyphBorder) : blend(face.top, face.bottom, double(y - 1) / (kGlyph - 3));
            if (set && d <= 2.6) c = colour(kGlyphMark);
            p.set(x, y, c);
        }
    return p;
}

// Six dots in a triangle towards the bottom-right corner, each dark with a light shadow.
SkinPicture sizeGrip() {
    SkinPicture p(18, 14, kGripBackColour);
    for (int a = 0; a < 3; ++a)
        for (int b = 0; a + b < 3; ++b) {
            const Long x = 14 - 4 * a, y = 10 - 4 * b;
            for (Long dy = 1; dy <= 2; ++dy)
                for (Long dx = 1; dx <= 2; ++dx) p.set(x + dx, y + dy, RGB(255, 255, 255));
            for (Long dy = 0; dy <= 1; ++dy)
                for (Long dx = 0; dx <= 1; ++dx) p.set(x + dx, y + dy, RGB(128, 138, 168));
        }
    return p;
}

SkinPictures drawSkinPictures() {
    SkinPictures s;
    s.picSkinButtonUpLeft = buttonPiece(42, true, kUp);
    s.picSkinButtonUpRight = buttonPiece(50, false, kUp);
    s.picSkinButtonDownLeft = buttonPiece(50, true, kDown);
    s.picSkinButtonDownRight = buttonPiece(42, false, kDown);
    s.picSkinButtonSelectedLeft = buttonPiece(37, true, kSelected);
    s.picSkinButtonSelectedRight = buttonPiece(40, false, kSelected);

    s.picSkinCheckTicked = checkGlyph(kGlyphUp, true, kGlyphMark);
    s.picSkinCheckUnticked = checkGlyph(kGlyphUp, false, kGlyphMark);
    s.picSkinCheckGreyed = checkGlyph(kGlyphGreyed, true, kGreyMark);
    s.picSkinCheckTickedPressed = checkGlyph(kGlyphPressed, true, kGlyphMark);
    s.picSkinCheckUntickedPressed = checkGlyph(kGlyphPressed, false, kGlyphMark);
    s.picSkinCheckGreyedPressed = checkGlyph(kGlyphPressed, true, kGreyMark);
    s.picSkinOptionSet = optionGlyph(kGlyphUp, true);
    s.picSkinOptionUnset = optionGlyph(kGlyphUp, false);
    s.picSkinOptionSetPressed = optionGlyph(kGlyphPressed, true);
    s.picSkinOptionUnsetPressed = optionGlyph(kGlyphPressed, false);

    s.picSkinStatuBarResizeLines = sizeGrip();
    return s;
}

}  // namespace

const SkinPictures& TheSkinPictures() {
    static const SkinPictures pictures = drawSkinPictures();
    return pictures;
}

}  // namespace vg::lacquer
