// The small drawing routines that every chart step draws through: lines with an optional
// clipping band and the black-and-white rule, dashed and wide lines, the chart frame, text at a
// position with the printer's fit check, the printer's unprintable strips, the turned font's
// selection and release, and word wrapping to a width. Coordinates are 16-bit whole numbers in
// the target's scale units, relative to the chart's area (sngGraphLeft is added to every x).
#pragma once

#include <string>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"

namespace vg {

// A position worked out in floating point as a 16-bit coordinate: rounded half to even after
// clamping to +-32000, so that a value far off the scale stays far off instead of wrapping.
Integer ToCoordinate(double value);
// The same rounded down (Int), as the drawing steps place points and values.
Integer FloorCoordinate(double value);

// The width of a thumbnail's data lines: wider than a full chart's, to show at its size.
inline constexpr Integer kThumbnailLineWidth = 2;

// One line, clipped to the vertical band between bandA and bandB unless the two are equal; a
// line of no length draws nothing. Black under the black-and-white rule unless keepColour.
void DrawLineOrPoint(DrawingTarget& target, Integer x1, Integer y1, Integer x2, Integer y2, Long colour,
                     Single bandA = 0, Single bandB = 0, bool keepColour = false);

// A horizontal (x1 differs from x2; drawn at y1) or vertical line made of pieces of pieceLength
// with gaps of gapLength between them.
void DrawDashedSegment(DrawingTarget& target, Integer x1, Integer y1, Integer x2, Integer y2, Long colour,
                       Single gapLength, Single pieceLength, Single bandA = 0, Single bandB = 0,
                       bool keepColour = false);

// A line as wide as the target's DrawWidth and in its DrawStyle, made of one-pixel lines; the
// target's DrawWidth and DrawStyle are the same afterwards.
void DrawStyledLine(DrawingTarget& target, Integer x1, Integer y1, Integer x2, Integer y2, Long colour,
                    Single bandA = 0, Single bandB = 0, bool keepColour = false);

// The four sides of the chart frame of the chart geometry, in black.
void DrawPlotLine(DrawingTarget& target);

// A filled box of the size with its top left at (x, y), x relative to the chart's area.
void DrawFilledBox(DrawingTarget& target, double x, double y, double width, double height, Long colour);

// The four bars that frame a title of the text's width and height, centred in the area's width,
// from top down: a bar is a sixteenth of the text's height thick. In the colour, or black when
// printing in black and white.
void DrawTitleFrame(DrawingTarget& target, double areaWidth, double top, double textWidth, double textHeight,
                    Long colour);

// Writes the text with its top left at (x, y). While printing, a text that would touch or cross
// the edge of the printable area is left out. Black under the black-and-white rule unless white.
void PrintTextAt(DrawingTarget& target, Integer x, Integer y, const std::string& text, Long colour);

// Writes the lines of a text (separated by CR LF) one under the other, each starting at
// x + sngGraphLeft, the first at y, in the target's ForeColor (black under the black-and-white
// rule).
void DrawTextWithOffset(DrawingTarget& target, Single x, Single y, const std::string& text);

// The unprintable strips of the printer's page (twips) into sngPrinterOffsets; every error is
// ignored, and without a printer nothing changes.
void QueryDeviceCaps();

// Selects a font like the target's turned by 90 degrees counter-clockwise. The program-wide
// error code is cleared and becomes -1 when the turned font cannot be selected; on success
// blnRotatedFontSelected is True. Every success is paired with one SelectDeviceFont.
void CreateRotatedFont(DrawingTarget& target);

// Puts the upright font back and clears blnRotatedFontSelected; result is the status of the
// release (non-zero: done).
void SelectDeviceFont(DrawingTarget& target, Long& result);

// Breaks the text into lines that fit the width with the target's current font, each ending in
// CR LF: a line too wide is broken after the last blank that fits, or after the last character
// that fits when it has none, and always after at least one character. widest is the widest
// line measured, at most the width.
struct WrappedText {
    std::string text;
    Single widest = 0;
    Integer lineCount = 0;
};
WrappedText WrapTextToWidth(const DrawingTarget& target, const std::string& text, Single width);

// The longest start of the line that is no wider than the width in the target's font, cut
// between characters.
std::string LineCutToWidth(const DrawingTarget& target, const std::string& line, double width);
// The text as it fits the width: whole when it fits, else cut with "..." at its end to show that
// more follows (nothing when not even that fits).
std::string TextShortenedToWidth(const DrawingTarget& target, const std::string& text, double width);

}  // namespace vg
