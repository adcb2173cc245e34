// The chart window's View menu: the ticks it shows when it opens and the display options its
// commands change. The options belong to the user, not to a chart: the background colour of
// chart pictures and the grid lines (program-wide), the symbol and font sizes and the question
// mark's place (settings "Graphs" of the program). No command here is an undo step or changes
// the chart; the drawing reads every option again at its next redraw.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

// The two named background colours (RGB with red in the low byte).
inline constexpr Long kBackgroundWhite = 16777215;
inline constexpr Long kBackgroundSoftYellow = 12648447;

// Bits of the grid-line flags.
inline constexpr Integer kGridHorizontal = 1;
inline constexpr Integer kGridVertical = 2;

// One item's tick, by the item's name.
struct ViewMenuTick {
    std::string item;
    bool checked = false;
};

// The ticks of every View item that shows one, as the menu opens: the background colour, the
// grid lines, the symbol and font sizes, the question mark's place and symbol, bold display,
// the hyperlink button, and the two views (as their check boxes under the chart stand).
std::vector<ViewMenuTick> ViewMenuTicksOnOpen(bool multipleChartsShown, bool superimposedShown);

// A percentage setting of the menu: the fixed choices and the "Other ..." item that asks.
struct PercentageChoice {
    const char* item;
    const char* value;
};
struct PercentageOption {
    const char* settingKey;
    std::span<const PercentageChoice> choices;
    const char* otherItem;
    const char* prompt;
    const char* title;
};
const PercentageOption& SymbolSizeOption();
const PercentageOption& FontSizeOption();

// The percentages the input accepts; the fixed choices lie well inside them.
inline constexpr double kSmallestPercentage = 10;
inline constexpr double kLargestPercentage = 500;

// The answer of the percentage input: the text to store (a number in the general number form:
// "1e2" gives "100", "87.50" gives "87.5"), nothing to do (an empty answer or Cancel), or the
// message to show (not a number, or a percentage outside the bounds), with nothing changed.
struct PercentageAnswer {
    std::optional<std::string> store;
    std::string message;
};
PercentageAnswer ReadPercentageAnswer(const std::string& answer);

// The current value of a percentage setting ("100" when it is not stored).
std::string PercentageSetting(const PercentageOption& option);
void SavePercentageSetting(const PercentageOption& option, const std::string& value);

// The background colour of chart pictures becomes the colour, and is kept in the settings.
void SetBackgroundColour(Long colour);
// The grid-line flag switched over (kGridHorizontal or kGridVertical); kept for the next run by
// the main window's exit, as the other start-up options are.
void ToggleGridLines(Integer bit);
// The question mark of a questioned point to the right of its symbol, switched over.
void ToggleQuestionMarkOnRight();

}  // namespace vg
