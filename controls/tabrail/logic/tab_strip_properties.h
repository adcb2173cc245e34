// The rules of the tab strip's properties: the keys its container stores them under, in the order
// they are written and read, with their defaults, and the values the setters keep.
#pragma once

#include <vector>

#include "platform/components/property_bag.h"
#include "runtime/basic_types.h"

namespace vg::tabrail {

// "BackColor", "Enabled", "Tabs", "Abbreviate", "ToTrim", "AbbreviateNumber",
// "LineSliderShowingButtons", "ShowTrimInformationAtBottom", "LeftText", "RightText",
// "DisplayType", "NumberOfLinesForList", "ImageList", "ChartNames".
const std::vector<StoredProperty>& TabStripStoredProperties();

// The display type kept: the drop-down is kept (and shown) as tabs.
Long KeptDisplayType(Long displayType);

// The letters list's index for a number of letters (3 at index 0), within the list.
Integer LettersIndexFor(Integer letters, Integer listCount);

// The letters list's items, " 3 letters" to " 7 letters".
std::vector<std::string> LettersItems();

}  // namespace vg::tabrail
