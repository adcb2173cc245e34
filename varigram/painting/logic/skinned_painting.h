// Pictures and fonts for skinned windows: the main window's button pictures take the desktop's
// button colours when skinning is switched off, the chart-type dialog's picture takes the skin's
// background, the turned font's record is filled from a target's font, and a text picture is
// turned a quarter turn for vertical text.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"

namespace vg {

// The classic button colours that the button pictures are drawn in.
inline constexpr Long kClassicButtonFace = 0xC0C0C0;
inline constexpr Long kClassicButtonHighlight = 0xFFFFFF;
inline constexpr Long kClassicButtonShadow = 0x808080;

// The desktop's button colours.
struct ButtonColours {
    Long face = kClassicButtonFace;
    Long highlight = kClassicButtonHighlight;
    Long shadow = kClassicButtonShadow;
};

// Whether windows are skinned: the skin's "NeverSkin" is off (controls/lacquer's one rule).
bool WindowsAreSkinned();

// Every pixel of colour from becomes to; the others stay.
void ReplaceColour(Picture& picture, Long from, Long to);

// With skinning switched off, the light-grey, white and dark-grey areas of the pictures (the
// toolbar strip and the undo-list button's two faces) take the desktop's face, highlight and shadow
// colours, in that order, each only when it differs from the classic one. False, with nothing
// changed, while windows are skinned.
bool PaintSkinnedInputForm(const std::vector<Picture*>& pictures, const ButtonColours& desktop);

// The chart-type dialog's picture (black lines on light grey) on the skin's background: when that
// differs from light grey, light-grey pixels take it and every other pixel is black.
void PaintSkinnedChartTypeForm(Picture& picture, Long skinBackColour);

// The record of a logical font, as the turned font is described to the device.
struct RotatedFontRecord {
    Long lfHeight = 0;  // negative: the character height in pixels
    Long lfWidth = 0;
    Long lfEscapement = 0;  // tenths of a degree
    Long lfOrientation = 0;
    Long lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    std::array<char, 32> lfFaceName{};
};

// Fills the height, escapement (900: upwards), weight, italic, underline, strike-out and face name
// of the record from the font, for a device with the given twips per pixel down; the other fields
// stay as passed. The face name is cut to 32 bytes, with its NUL when it is shorter.
void FillRotatedFontRecord(RotatedFontRecord& record, const TargetFont& font, Single twipsPerPixelY);

// The turned font for the target: the record filled for the printer's twips per pixel while
// printing, else the screen's, and the font like the target's turned by 90 degrees selected into
// it. The error code and the selected flag are those of the drawing's turned-font selection.
void CreateRotatedFont(DrawingTarget& target, RotatedFontRecord& record);

// The work picture's text turned a quarter turn anticlockwise onto a picture as high as it is wide,
// its background pixels left out: (x, y) lands at (y, width - 1 - x).
Picture CopyPixels(const WorkPicture& picimage);

}  // namespace vg
