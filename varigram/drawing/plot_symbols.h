// Plot symbols: the one routine that draws a point's symbol centred on a position (the chart,
// the superimposed charts, the side graph and the scatter plots use it), and the pixel of a
// thumbnail's point colour.
#pragma once

#include <string>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"

namespace vg {

// Symbol codes: 1 open square, 2 filled square, 3 open circle, 4 filled circle, 5 diagonal
// cross, 6 upright cross, 7 open and 8 filled diamond, 9 open and 10 filled triangle apex up,
// 11 and 12 the same apex down, 13 the question mark, 32 to 255 the Windows-1252 character.
// Negative codes count as their absolute value; 0 and 14 to 31 as 1.
inline constexpr Integer kQuestionMarkSymbol = 13;

// The two settings a symbol reads: Graphs / "SymbolSizePercentage" (default "100") as a factor
// and Graphs / "QuestionMarkSymbol" (default "") trimmed. A drawing reads them once and hands
// them to every symbol; without them DrawSymbol reads them itself.
struct SymbolSettings {
    Single sizeFactor = 1;
    std::string questionMark;
};
SymbolSettings ReadSymbolSettings();

// Draws symbol code centred on (x, y) (x relative to the chart's area). colour: an RGB colour
// when 0 or more; -1 - p names point p, drawn in its own colour (the symbol colour when it has
// none). halfSize is the half size of a shape, halfHeight the half height that places a
// character. transparent draws open shapes without their white fill and is the text's
// FontTransparent; scaleBySetting applies the size percentage to shapes (codes below 13).
// Black under the black-and-white rule, but the white fill of open shapes stays white.
void DrawSymbol(DrawingTarget& target, Integer code, Integer x, Integer y, Long colour, Integer halfSize,
                Integer halfHeight, bool transparent, bool scaleBySetting, const SymbolSettings* settings = nullptr);

// Sets the point (x relative to the chart's area); colour -1 is light grey. Nothing while
// printing; black under the black-and-white rule.
void PlotPixel(DrawingTarget& target, Single x, Integer y, Long colour);

}  // namespace vg
