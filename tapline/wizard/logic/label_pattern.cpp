/*
 * Translates between a label pattern and the row of ticks that edits it.
 */
#include "tapline/wizard/logic/label_pattern.h"

namespace vg::tapline {

std::vector<bool> InitialLabelTicks(std::size_t labelLength, const std::string& pattern) {
    std::vector<bool> ticks(labelLength, false);
    // The limit of 15 applies only without a pattern. Positions beyond the end of a shorter
    // pattern start unticked.
    for (std::size_t i = 0; i < labelLength; ++i)
        ticks[i] = pattern.empty() ? i < static_cast<std::size_t>(kMostLabelCharacters)
                                   : i < pattern.size() && pattern[i] != ' ';
    return ticks;
}

std::string LabelPatternFromTicks(const std::vector<bool>& ticks) {
    std::string pattern;
    for (const bool ticked : ticks) pattern += ticked ? 'X' : ' ';
    return pattern;
}

}  // namespace vg::tapline
