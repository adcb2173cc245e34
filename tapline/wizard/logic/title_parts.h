// The chart's main title made of name parts (file name, worksheet or table, field, heading,
// filter criterion, custom text), each ticked or not and placed by an order, joined by a
// separator; the ticks, orders and texts come from the user's settings, so the composition
// needs no window.
#pragma once

#include <array>
#include <string>

#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

inline constexpr int kNamePartCount = 6;
inline constexpr int kNamePartFileName = 0;
inline constexpr int kNamePartTable = 1;
inline constexpr int kNamePartFieldName = 2;
inline constexpr int kNamePartHeading = 3;
inline constexpr int kNamePartFilter = 4;
inline constexpr int kNamePartCustomText = 5;

// The settings of each part (Tapline / Defaults): its tick, its tick's default and its order.
const std::array<const char*, kNamePartCount>& NamePartTickKeys();
const std::array<const char*, kNamePartCount>& NamePartTickDefaults();
const std::array<const char*, kNamePartCount>& NamePartOrderKeys();

// The file's name without its folder (cut at the last "/" or "\") and without its extension
// (cut before the last "."): "/data/Line 3.xls" gives "Line 3".
std::string FileTitlePart(const std::string& fileName);

// What each part would add, and whether the heading and filter parts apply to the source.
struct TitleNameParts {
    std::array<std::string, kNamePartCount> values;
    bool headingAvailable = false;
    bool filterAvailable = false;
};

// Whether the part's tick setting is set (its number's size above 0).
bool NamePartTicked(int part);
// The part's stored position (its index by default).
Integer NamePartPosition(int part);

// The title from the parts in their stored order, the setting "txtName_SeparatorText" (" - ")
// between them; a position held by two parts goes to the lower index. multiMake with fixedParts
// takes only the fixed parts (file, table, custom text), multiMake without them only the varying
// ones (field, heading, filter) joined by TAB. Leading and trailing blanks are removed.
std::string ComposeTitleFromParts(const TitleNameParts& parts, bool multiMake, bool fixedParts);

// The positions after part `index` moved from oldPosition to positions[index]: the parts in
// between shift one place towards the old position, and one pushed past either end gets -1.
std::array<Integer, kNamePartCount> ReorderedNamePositions(std::array<Integer, kNamePartCount> positions, int index,
                                                           Integer oldPosition);

}  // namespace vg::tapline

#pragma GCC visibility pop
