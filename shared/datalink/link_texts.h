// The texts that the wizards take apart and hand on: the items of tab-separated lists and
// statements made one line.
#pragma once

#include <string>
#include <string_view>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::datalink {

// Every carriage return and line feed as one blank; the length does not change.
std::string ReplaceLineBreaksWithSpaces(std::string_view text);

// Takes the first item off the front of a text: the text before the first TAB or line end. A
// TAB goes with the item; a carriage return goes with a line feed right after it; a line feed
// alone ends an item too. A text with neither is the item whole and leaves "".
std::string PopTabField(std::string& text);

}  // namespace vg::datalink

#pragma GCC visibility pop
