// The context menu's commands that change how a point or an element of the chart looks or
// counts: the symbol picture or letter of a point (or of a superimposed chart), the colour of a
// point or element, the font of a text element, the statistics colour switch, and questioning
// a value. Each reads the place of the click from the menu's tag, changes the working chart
// through one chart command (undo step, changed flag, redraw) and ends as every chart-window
// command ends (busy state 1, activity time). The colour picker and the font dialog are the
// window's: these routines give what they show and take what they answer.
#pragma once

#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/chartwindow/logic/chart_hit_testing.h"
#include "varigram/drawing/chart_fonts.h"

namespace vg {

// Symbol codes of the two symbol lists: picture k (0 to 11) is code k + 1, letter k (0 to 25)
// the character code of "A" + k.
inline constexpr Integer SymbolPictureCode(Integer item) { return item + 1; }
inline constexpr Integer SymbolLetterCode(Integer item) { return item + 65; }

// Sets the symbol of the point (or superimposed chart, on the legend) under the click.
void SetSymbolAt(const ContextMenuPlace& place, Integer code);

// The classic sixteen colours: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 dark
// yellow, 7 light grey, 8 dark grey, 9 light blue ... 14 yellow, 15 white.
Long ClassicPaletteColour(Integer number);

// The colour the picker starts from for the element under the click; none where the element
// has no colour of its own (the command then only ends).
std::optional<Long> CurrentColourAt(const ContextMenuPlace& place);
// Stores colour number (0 to 15) of the classic palette for the element under the click.
void ApplyPaletteColourAt(const ContextMenuPlace& place, Integer number);

// The font of the element of the region; none for a region without a font.
std::optional<ElementFont> ElementFontOf(Integer region);
// The sizes the font dialog allows: 10 to 26 points for the title, 6 to 16 for the others.
struct FontSizeRange {
    Integer smallest;
    Integer largest;
};
FontSizeRange FontSizeRangeOf(Integer region);
// Stores the chosen font for the element of the region. The statistics text takes the colour
// only when it was changed or it already had a colour of its own.
void ApplyElementFont(Integer region, const ElementFont& font);

// The statistics text between its own colour and that of the lines.
void SwitchStatisticsColour();

// Questions value point of the current chart part, or makes a questioned value used again. A
// change that would leave a split without usable values is refused with a message; true when
// the value changed. subgroupValue marks a value of a sub-group chart, chosen from its list.
bool QuestionValue(Integer point, bool subgroupValue);

}  // namespace vg
