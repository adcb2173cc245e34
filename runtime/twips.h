// Twips and pixels: 1440 twips to an inch. The screen counts as 96 dots per inch, so 15 twips
// to a pixel, whatever scaling the desktop applies; a printer's figure follows its resolution.
#pragma once

#include "runtime/basic_types.h"

namespace vg {

inline constexpr Single kTwipsPerInch = 1440.0f;
inline constexpr Single kScreenDpi = 96.0f;
inline constexpr Single kScreenTwipsPerPixel = kTwipsPerInch / kScreenDpi;  // 15
inline constexpr Single kPointsPerInch = 72.0f;
inline constexpr Single kTwipsPerMillimetre = 56.7f;

// Twips per device pixel of a device with the given resolution; the screen's for none.
constexpr Single TwipsPerPixelForDpi(Single dpi) { return dpi > 0 ? kTwipsPerInch / dpi : kScreenTwipsPerPixel; }

// A length in twips as device pixels and back, for a device with the given twips per pixel.
constexpr double TwipsToPixels(double twips, Single twipsPerPixel) { return twips / twipsPerPixel; }
constexpr double PixelsToTwips(double pixels, Single twipsPerPixel) { return pixels * twipsPerPixel; }

// A font size in points as device pixels.
constexpr double PointsToPixels(double points, Single twipsPerPixel) {
    return points * (kTwipsPerInch / kPointsPerInch) / twipsPerPixel;
}

}  // namespace vg
