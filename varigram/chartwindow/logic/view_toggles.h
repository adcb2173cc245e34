// Small per-user and per-chart values that chart-window commands change: the bold display and
// the symbol drawn for questioned points (settings of this computer, read by every drawing),
// the title and significance colour of the chart's microchart, and which number format the
// context menu's Number Format command edits for the clicked element.
#pragma once

#include <optional>
#include <string>

#include "runtime/basic_types.h"

namespace vg {

// Graphs / DisplayBold between "0" and "-1" (any other number counts as on, a text as off).
void ToggleDisplayBold();

// The symbol for '?': the plain "?" (stored as the empty text), "**" for a large asterisk, or
// one the user types (asked with the input box; blanks only or Cancel change nothing). True
// when the setting was written.
enum class QuestionMarkChoice { plain, asterisk, other };
bool ChooseQuestionMarkSymbol(QuestionMarkChoice choice);

// The microchart title offered for editing: the stored one, else the chart's first title line.
std::string MicrochartTitleDefault();
// Stores the title typed (its line breaks become blanks) with its undo step.
void ApplyMicrochartTitle(const std::string& typed);
// 0 automatic, 1 red, 2 green, 3 none.
void ApplyMicrochartSignificance(Long significance);

// What the Number Format command edits for a region: the format kind (1 general, 2 scaling) and
// the sample value the dialog shows; none, after telling the user, for a region without one.
struct NumberFormatRequest {
    Integer kind = 1;
    Single sample = 0;
};
std::optional<NumberFormatRequest> NumberFormatRequestFor(Integer region);

}  // namespace vg
