// The skin's pictures: pixels as 32-bit colour values (red in the lowest byte, then green, then
// blue), measured in pixels from the top-left corner, and the rectangles painters hand around.
#pragma once

#include <vector>

#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::lacquer {

// A colour value from its red, green and blue parts (0 to 255 each).
constexpr Long RGB(int red, int green, int blue) { return Long(red) | Long(green) << 8 | Long(blue) << 16; }

struct SkinRect {
    Long left = 0;
    Long top = 0;
    Long width = 0;
    Long height = 0;

    bool operator==(const SkinRect&) const = default;
};

// A rectangle of one colour: the pixels of a line or of a filled area.
struct ColourSpan {
    SkinRect rect;
    Long colour = 0;

    bool operator==(const ColourSpan&) const = default;
};

struct SkinPicture {
    Long width = 0;
    Long height = 0;
    std::vector<Long> pixels;

    SkinPicture() = default;
    SkinPicture(Long w, Long h, Long colour);
    bool contains(Long x, Long y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Long at(Long x, Long y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    void set(Long x, Long y, Long colour) { pixels[static_cast<std::size_t>(y) * width + x] = colour; }
    // A pixel outside the picture is left alone.
    void setInside(Long x, Long y, Long colour) {
        if (contains(x, y)) set(x, y, colour);
    }
    bool operator==(const SkinPicture&) const = default;
};

// Copies the rectangle (sx, sy, w, h) of the source to (dx, dy) of the target, pixel for pixel;
// what lies outside either picture is left out.
void CopyPixels(const SkinPicture& source, Long sx, Long sy, Long w, Long h, SkinPicture& target, Long dx, Long dy);

// The spans painted onto the picture, in order, each clipped to it.
void PaintSpans(SkinPicture& picture, const std::vector<ColourSpan>& spans);

}  // namespace vg::lacquer

#pragma GCC visibility pop
