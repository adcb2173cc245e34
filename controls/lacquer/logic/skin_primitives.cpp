/*
 * Resamples small skin pictures into control faces and overlays pictures by means of a key colour.
 * StretchKeepingBorder has StretchPixels fill the interior, then puts the border back unscaled;
 * StretchSkinPiece joins two pieces and hands them to it. DrawArrowGlyph copies out what the
 * target holds so that BuildMaskedImage can show it through the arrow. No state is kept here
 * between calls.
 */
#include "controls/lacquer/logic/skin_primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/lacquer/logic/skin_colours.h"
#include "controls/lacquer/logic/skin_pictures.h"
#include "runtime/conversions.h"

namespace vg::lacquer {

namespace {

struct Weight {
    Long source;
    // Measured in source cells: the shares of one target cell add up to m / n, not to 1.
    double share;
};

// The source cells that target cell i of n covers, over a source of m cells, with their shares.
std::vector<Weight> coverage(Long i, Long n, Long m) {
    // With n = 2 and m = 3, target cell 0 spans 0 to 1.5 and gets cell 0 with share 1 and cell 1
    // with 0.5; target cell 1 gets the other half of cell 1 and all of cell 2.
    const double from = double(i) * m / n, to = double(i + 1) * m / n;
    std::vector<Weight> cells;
    for (Long k = static_cast<Long>(std::floor(from)); k < to; ++k) {
        const double share = std::min(to, double(k + 1)) - std::max(from, double(k));
        // Rounding can push the upper end a hair past a whole number; this drops the sliver, which
        // could otherwise name cell m, beyond the source.
        if (share > 1e-9) cells.push_back({k, share});
    }
    return cells;
}

int channel(Long colour, int shift) { return (colour >> shift) & 0xFF; }

Long pixelOrBlack(const SkinPicture& p, Long x, Long y) { return p.contains(x, y) ? p.at(x, y) : 0; }

void drawRow(SkinPicture& p, Long y, Long fromX, Long toX, Long colour) {
    for (Long x = fromX; x < toX; ++x) p.setInside(x, y, colour);
}

void drawColumn(SkinPicture& p, Long x, Long fromY, Long toY, Long colour) {
    for (Long y = fromY; y < toY; ++y) p.setInside(x, y, colour);
}

}  // namespace

void StretchPixels(const SkinPicture& source, Long sx, Long sy, Long sw, Long sh, SkinPicture& target, Long dx, Long dy,
                   Long dw, Long dh) {
    if (sw <= 0 || sh <= 0 || dw == 0 || dh == 0) return;
    const bool mirrorX = dw < 0, mirrorY = dh < 0;
    // A negative extent becomes a positive one from the other end: dx = 5, dw = -3 turns into dx =
    // 2, dw = 3, and the pixels are then written from x = 4 down to 2.
    if (mirrorX) dx += dw, dw = -dw;
    if (mirrorY) dy += dh, dh = -dh;
    std::vector<std::vector<Weight>> columns(static_cast<std::size_t>(dw)), rows(static_cast<std::size_t>(dh));
    for (Long i = 0; i < dw; ++i) columns[static_cast<std::size_t>(i)] = coverage(i, dw, sw);
    for (Long j = 0; j < dh; ++j) rows[static_cast<std::size_t>(j)] = coverage(j, dh, sh);
    // The weights of one target pixel add up to this area, so dividing by it gives the mean; at
    // equal sizes it is 1 and pixels come through unchanged.
    const double area = double(sw) / dw * (double(sh) / dh);
    for (Long j = 0; j < dh; ++j)
        for (Long i = 0; i < dw; ++i) {
            double sum[3] = {0, 0, 0};
            for (const Weight& wy : rows[static_cast<std::size_t>(j)])
                for (const Weight& wx : columns[static_cast<std::size_t>(i)]) {
                    const Long c = pixelOrBlack(source, sx + wx.source, sy + wy.source);
                    const double w = wx.share * wy.share;
                    for (int k = 0; k < 3; ++k) sum[k] += w * channel(c, 8 * k);
                }
            auto mean = [&](int k) { return std::clamp(static_cast<int>(std::floor(sum[k] / area + 0.5)), 0, 255); };
            const Long x = dx + (mirrorX ? dw - 1 - i : i), y = dy + (mirrorY ? dh - 1 - j : j);
            target.setInside(x, y, RGB(mean(0), mean(1), mean(2)));
        }
}

SkinPicture StretchKeepingBorder(const SkinPicture& s, Long width, Long height, Long b) {
    SkinPicture target(width, height, GetSysColor(syscolour::kWindow));
    const Long sw = s.width, sh = s.height, W = width, H = height;
    // The interior goes first, the border copies follow; where none of them reaches, the window
    // colour stays.
    StretchPixels(s, b, b, sw - 2 * b, sh - 2 * b, target, b, b, W - 2 * b, H - 2 * b);
    const Long along = 2 * b + 1;
    // With b = 2 the corner strips are 5 pixels long and this pass needs a width of at least 7. Up
    // to a width of 9 the strips overlap, and the right one, copied later, wins.
    if (W > 2 * b + 2) {
        CopyPixels(s, 0, 0, along, b, target, 0, 0);
        CopyPixels(s, sw - along, 0, along, b, target, W - along, 0);
        CopyPixels(s, 0, sh - b, along, b, target, 0, H - b);
        CopyPixels(s, sw - along, sh - b, along, b, target, W - along, H - b);
        for (Long i = 0; i < b; ++i) {
            drawRow(target, i, along, W - 2 * b, pixelOrBlack(s, along, i));
            drawRow(target, H - 1 - i, along, W - 2 * b, pixelOrBlack(s, along, sh - 1 - i));
        }
    }
    if (H > 2 * b + 2) {
        CopyPixels(s, 0, 0, b, along, target, 0, 0);
        CopyPixels(s, 0, sh - along, b, along, target, 0, H - along);
        CopyPixels(s, sw - b, 0, b, along, target, W - b, 0);
        CopyPixels(s, sw - b, sh - along, b, along, target, W - b, H - along);
        for (Long j = 0; j < b; ++j) {
            drawColumn(target, j, along, H - 2 * b, pixelOrBlack(s, j, along));
            drawColumn(target, W - 1 - j, along, H - 2 * b, pixelOrBlack(s, sw - 1 - j, along));
        }
    }
    return target;
}

SkinPicture StretchSkinPiece(const SkinPicture& left, const SkinPicture& right, Long width, Long height) {
    const bool gap = left.width + right.width < width;
    SkinPicture joined(gap ? width : left.width + right.width, left.height, GetSysColor(syscolour::kWindow));
    CopyPixels(left, 0, 0, left.width, left.height, joined, 0, 0);
    CopyPixels(right, 0, 0, right.width, right.height, joined, joined.width - right.width, 0);
    SkinPicture face = StretchKeepingBorder(joined, width, height, 2);
    // With a gap the joined picture already has the face's width, so only the height was scaled.
    // Pieces 10 and 12 wide in a face of 50 leave columns 10 to 37, filled row by row from column
    // 38.
    if (gap)
        for (Long y = 2; y <= height - 3; ++y)
            drawRow(face, y, left.width, width - right.width, pixelOrBlack(face, width - right.width, y));
    return face;
}

void BuildMaskedImage(SkinPicture& image, const SkinPicture* background, Long c, Long replacement) {
    if (c == replacement) return;
    for (Long y = 0; y < image.height; ++y)
        for (Long x = 0; x < image.width; ++x) {
            if (image.at(x, y) != c) continue;
            image.set(x, y, background && background->contains(x, y) ? background->at(x, y) : replacement);
        }
}

void DrawArrowGlyph(SkinPicture& target, const SkinPicture& arrow, Long x, Long y, bool enabled) {
    SkinPicture background(arrow.width, arrow.height, 0);
    // Taken before anything is drawn, and as large as the arrow, so that each key pixel finds its
    // counterpart.
    CopyPixels(target, x, y, arrow.width, arrow.height, background, 0, 0);
    SkinPicture image = arrow;
    if (!enabled) {
        const Long grey = GetSysColor(syscolour::kGreyText);
        // Greying comes before masking, or dark pixels taken over from the target would turn grey
        // too.
        for (Long& pixel : image.pixels) {
            const bool dark = (pixel & 0xFF) < 192 && (pixel >> 8 & 0xFF) < 192 && (pixel >> 16 & 0xFF) < 192;
            if (pixel != kSkinKeyColour && dark) pixel = grey;
        }
    }
    BuildMaskedImage(image, &background, kSkinKeyColour, 0);
    CopyPixels(image, 0, 0, image.width, image.height, target, x, y);
}

void RoundSkinCorners(SkinPicture& picture, Long colour, Long width, Long height) {
    const Long w = width, h = height;
    const Long corners[12][2] = {{0, 0},         {1, 0},         {0, 1},         {w - 1, 0}, {w - 2, 0}, {w - 1, 1},
                                 {w - 1, h - 1}, {w - 2, h - 1}, {w - 1, h - 2}, {0, h - 1}, {1, h - 1}, {0, h - 2}};
    for (const auto& p : corners) picture.setInside(p[0], p[1], colour);
}

Long GetButtonBackColour(const SkinPictures& pictures) {
    const SkinPicture& left = pictures.picSkinButtonUpLeft;
    const SkinPicture& right = pictures.picSkinButtonUpRight;
    const Long corners[4] = {pixelOrBlack(left, 2, 2), pixelOrBlack(left, 2, left.height - 3),
                             pixelOrBlack(right, right.width - 3, 2),
                             pixelOrBlack(right, right.width - 3, right.height - 3)};
    Long result = pixelOrBlack(right, 0, 3);
    // A right piece 22 high is searched from row 11 up to row 4; when the middle lies above row 4
    // the loop is skipped and row 3 decides.
    for (Long y = CInt(right.height / 2.0); y >= 4; --y) {
        const Long c = pixelOrBlack(right, 0, y);
        if (std::find(std::begin(corners), std::end(corners), c) == std::end(corners)) return c;
    }
    return result;
}

}  // namespace vg::lacquer
