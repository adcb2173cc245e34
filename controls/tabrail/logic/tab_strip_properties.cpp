/*
 * Holds the strip's property defaults in one ordered table, built on the first call and handed out
 * by reference after that, together with small pure functions that bring a value into the range
 * the strip can show.
 */
#include "controls/tabrail/logic/tab_strip_properties.h"

#include <algorithm>
#include <string>

#include "controls/tabrail/logic/tab_strip_places.h"
#include "platform/graphics/logic/system_colours.h"

namespace vg::tabrail {

const std::vector<StoredProperty>& TabStripStoredProperties() {
    static const std::vector<StoredProperty> keys = {
        {"BackColor", Value(kSystemColourButtonFace)},
        {"Enabled", Value(true)},
        {"Tabs", Value()},
        {"Abbreviate", Value(Long{0})},
        {"ToTrim", Value(Long{0})},
        {"AbbreviateNumber", Value(Integer{3})},
        {"LineSliderShowingButtons", Value(Long{0})},
        {"ShowTrimInformationAtBottom", Value(false)},
        {"LeftText", Value("left trim")},
        {"RightText", Value("right trim")},
        {"DisplayType", Value(dt_Tabs)},
        {"NumberOfLinesForList", Value(Integer{5})},
        {"ImageList", Value()},
        {"ChartNames", Value(cn_FileNames)},
    };
    return keys;
}

Long KeptDisplayType(Long displayType) { return displayType == dt_Combo ? dt_Tabs : displayType; }

Integer LettersIndexFor(Integer letters, Integer listCount) {
    // Works in int and clamps at both ends: with five lines, 5 letters give index 2 and 9 letters
    // give 4 instead of 6. An empty list still gives 0, so the upper bound cannot fall below the
    // lower one.
    return static_cast<Integer>(std::clamp(int{letters} - 3, 0, std::max(int{listCount} - 1, 0)));
}

std::vector<std::string> LettersItems() {
    std::vector<std::string> items;
    for (int n = 3; n <= 7; ++n) items.push_back(" " + std::to_string(n) + " letters");
    return items;
}

}  // namespace vg::tabrail
