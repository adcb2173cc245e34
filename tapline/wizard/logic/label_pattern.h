// The pattern that shortens long labels: one character per position of an example label, "X"
// where the label's character stays and a blank where it is dropped.
#pragma once

#include <string>
#include <vector>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// At most this many positions stay.
inline constexpr int kMostLabelCharacters = 15;

// The ticks the dialog opens with for a label of this length: without a pattern the first 15
// positions; with one, the positions where it holds a character other than a blank.
std::vector<bool> InitialLabelTicks(std::size_t labelLength, const std::string& pattern);

// "X" for each ticked position, a blank for each unticked one.
std::string LabelPatternFromTicks(const std::vector<bool>& ticks);

}  // namespace vg::tapline

#pragma GCC visibility pop
