// The skin's own artwork, drawn pixel by pixel: blue-grey button faces with a light top edge and
// a face that darkens towards the bottom, glyphs in the same colours, a dotted size grip, tabs
// with rounded top corners, and the arrows, buttons, tracks and thumbs of scroll bars.
#include <array>
#include <cmath>
#include <utility>

#include "controls/lacquer/logic/skin_colours.h"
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

// A tab piece: the dark line along the top and down the outer edge, a light line inside them, the
// face shading from top to bottom. The corner pixels take the corner colour (pure red where the
// tab is laid over its neighbours), and an accent line runs below the top line.
struct TabLook {
    Rgb top, bottom, accent;
    bool transparentCorner;
};
constexpr TabLook kTabSelected{{255, 255, 255}, {250, 251, 255}, {92, 132, 214}, true};
constexpr TabLook kTabUnselected{{236, 239, 248}, {214, 220, 238}, {214, 220, 238}, false};
constexpr TabLook kTabHighlighted{{250, 251, 255}, {226, 232, 248}, {150, 185, 240}, false};
constexpr Rgb kTabLine{127, 144, 181};
constexpr Rgb kTabShadow{190, 197, 222};

SkinPicture tabPiece(Long width, Long height, bool left, const TabLook& look) {
    SkinPicture p(width, height, 0);
    for (Long y = 0; y < height; ++y) {
        const Long shade = blend(look.top, look.bottom, double(y) / double(height - 1));
        for (Long x = 0; x < width; ++x) p.set(x, y, shade);
    }
    // Drawn as a left piece, then mirrored for a right one.
    for (Long x = 2; x < width; ++x) {
        p.set(x, 0, colour(kTabLine));
        p.set(x, 1, colour(look.accent));
    }
    p.set(1, 1, colour(kTabLine));
    for (Long y = 2; y < height; ++y) {
        p.set(0, y, colour(kTabLine));
        p.set(1, y, left ? colour(look.top) : colour(kTabShadow));
    }
    const Long corner = look.transparentCorner ? kSkinKeyColour : kSkinBackColour;
    p.set(0, 0, corner);
    p.set(1, 0, corner);
    p.set(0, 1, corner);
    if (left) return p;
    SkinPicture mirrored(width, height, 0);
    for (Long y = 0; y < height; ++y)
        for (Long x = 0; x < width; ++x) mirrored.set(width - 1 - x, y, p.at(x, y));
    return mirrored;
}

constexpr Rgb kArrowMark{44, 62, 110};

// An arrow pointing up, its rows each two pixels wider than the one above, on pure red.
SkinPicture upArrow(Long width, Long height, Long firstRow, Long rows) {
    SkinPicture p(width, height, kSkinKeyColour);
    const Long middle = width / 2;
    for (Long r = 0; r < rows; ++r)
        for (Long x = middle - r; x <= middle + r; ++x) p.setInside(x, firstRow + r, colour(kArrowMark));
    return p;
}

SkinPicture flippedDown(const SkinPicture& up) {
    SkinPicture p(up.width, up.height, 0);
    for (Long y = 0; y < up.height; ++y)
        for (Long x = 0; x < up.width; ++x) p.set(x, up.height - 1 - y, up.at(x, y));
    return p;
}

// The picture turned so that an arrow pointing up points left.
SkinPicture turnedLeft(const SkinPicture& up) {
    SkinPicture p(up.height, up.width, 0);
    for (Long y = 0; y < up.height; ++y)
        for (Long x = 0; x < up.width; ++x) p.set(y, x, up.at(x, y));
    return p;
}

SkinPicture mirroredRight(const SkinPicture& leftArrow) {
    SkinPicture p(leftArrow.width, leftArrow.height, 0);
    for (Long y = 0; y < leftArrow.height; ++y)
        for (Long x = 0; x < leftArrow.width; ++x) p.set(leftArrow.width - 1 - x, y, leftArrow.at(x, y));
    return p;
}

// A scroll bar piece: a border all round, a light line inside its top and left edges and a shadow
// inside its bottom and right ones, the face shading across the bar's thickness (top to bottom
// for a horizontal piece, left to right for a vertical one). The corner pixels take the colour
// half way between border and face, so that the piece looks rounded.
struct BarLook {
    Rgb border, light, shadow, first, last;
};
constexpr BarLook kArrowButtonUp{{122, 138, 180}, {255, 255, 255}, {190, 197, 222}, {250, 251, 255}, {208, 213, 235}};
constexpr BarLook kArrowButtonDown{{86, 104, 150}, {176, 186, 214}, {236, 239, 249}, {204, 210, 232}, {226, 230, 244}};
constexpr BarLook kThumbUp{{96, 118, 176}, {246, 249, 255}, {150, 168, 214}, {222, 230, 252}, {176, 193, 236}};
constexpr BarLook kThumbDown{{70, 92, 150}, {196, 208, 240}, {222, 230, 250}, {164, 182, 230}, {190, 204, 240}};
constexpr BarLook kTrack{{214, 219, 233}, {236, 239, 247}, {236, 239, 247}, {228, 232, 242}, {246, 247, 251}};
constexpr BarLook kTrackPressed{{176, 186, 214}, {196, 204, 228}, {206, 213, 234}, {192, 201, 227}, {214, 220, 238}};

SkinPicture barPiece(Long width, Long height, bool vertical, const BarLook& look) {
    SkinPicture p(width, height, 0);
    const Long across = vertical ? width : height;
    for (Long y = 0; y < height; ++y)
        for (Long x = 0; x < width; ++x)
            p.set(x, y, blend(look.first, look.last, double(vertical ? x : y) / double(across - 1)));
    for (Long x = 1; x < width - 1; ++x) {
        p.set(x, 1, colour(look.light));
        p.set(x, height - 2, colour(look.shadow));
    }
    for (Long y = 1; y < height - 1; ++y) {
        p.set(1, y, colour(look.light));
        p.set(width - 2, y, colour(look.shadow));
    }
    for (Long x = 0; x < width; ++x) {
        p.set(x, 0, colour(look.border));
        p.set(x, height - 1, colour(look.border));
    }
    for (Long y = 0; y < height; ++y) {
        p.set(0, y, colour(look.border));
        p.set(width - 1, y, colour(look.border));
    }
    const Rgb corner{(look.border.r + look.first.r) / 2, (look.border.g + look.first.g) / 2,
                     (look.border.b + look.first.b) / 2};
    for (const auto& [x, y] : {std::pair<Long, Long>{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}})
        p.set(x, y, colour(corner));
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

    s.picSkinTabSelectedLeft = tabPiece(7, 26, true, kTabSelected);
    s.picSkinTabSelectedRight = tabPiece(7, 26, false, kTabSelected);
    s.picSkinTabUnselectedLeft = tabPiece(8, 24, true, kTabUnselected);
    s.picSkinTabUnselectedRight = tabPiece(11, 24, false, kTabUnselected);
    s.picSkinTabUnselectedHighlightedLeft = tabPiece(6, 24, true, kTabHighlighted);
    s.picSkinTabUnselectedHighlightedRight = tabPiece(7, 24, false, kTabHighlighted);

    s.picSkinSmallUpArrow = upArrow(11, 8, 2, 5);
    s.picSkinSmallDownArrow = flippedDown(s.picSkinSmallUpArrow);
    s.picSkinSmallLeftArrow = turnedLeft(s.picSkinSmallUpArrow);
    s.picSkinSmallRightArrow = mirroredRight(s.picSkinSmallLeftArrow);
    s.picSkinTinyUpArrow = upArrow(7, 4, 0, 3);
    s.picSkinTinyDownArow = flippedDown(s.picSkinTinyUpArrow);

    s.picSkinSmallButtonUp = barPiece(17, 17, false, kArrowButtonUp);
    s.picSkinSmallButtonDown = barPiece(17, 17, false, kArrowButtonDown);
    s.picSkinHScrollUp = barPiece(17, 17, false, kThumbUp);
    s.picSkinHScrollDown = barPiece(17, 17, false, kThumbDown);
    s.picSkinHScrollEmpty = barPiece(27, 17, false, kTrack);
    s.picSkinHScrollEmptyCaptured = barPiece(17, 17, false, kTrackPressed);
    s.picSkinVScrollUp = barPiece(17, 17, true, kThumbUp);
    s.picSkinVScrollDown = barPiece(17, 17, true, kThumbDown);
    s.picSkinVScrollEmpty = barPiece(17, 23, true, kTrack);
    s.picSkinVScrollEmptyCaptured = barPiece(17, 17, true, kTrackPressed);
    return s;
}

}  // namespace

const SkinPictures& TheSkinPictures() {
    static const SkinPictures pictures = drawSkinPictures();
    return pictures;
}

}  // namespace vg::lacquer
