/*
 * Builds a chart's main title from six possible name parts, with their ticks, places and separator
 * read from the user's settings. ComposeTitleFromParts reads the places first, then walks them
 * from 0 to 5 and adds the part found at each one if it is ticked, applies to the source and
 * belongs to the group asked for. The key and default tables run parallel to the kNamePart
 * numbers, so one index picks a part's entry in each. ReorderedNamePositions only computes on a
 * copy; storing the result is left to its caller.
 */
#include "tapline/wizard/logic/title_parts.h"

#include <algorithm>
#include <cstdlib>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/strings.h"
#include "tapline/attachment/cls_data.h"

namespace vg::tapline {

namespace {

constexpr Integer kLastPosition = kNamePartCount - 1;

bool isFixedPart(int part) {
    return part == kNamePartFileName || part == kNamePartTable || part == kNamePartCustomText;
}

}  // namespace

const std::array<const char*, kNamePartCount>& NamePartTickKeys() {
    static const std::array<const char*, kNamePartCount> keys = {"chkName_FileName",  "chkName_Table",
                                                                 "chkName_FieldName", "chkName_Heading",
                                                                 "chkName_Filter",    "chkName_CustomText"};
    return keys;
}

const std::array<const char*, kNamePartCount>& NamePartTickDefaults() {
    static const std::array<const char*, kNamePartCount> defaults = {"-1", "-1", "0", "-1", "0", "0"};
    return defaults;
}

const std::array<const char*, kNamePartCount>& NamePartOrderKeys() {
    static const std::array<const char*, kNamePartCount> keys = {"cmbName_FileName",  "cmbName_Table",
                                                                 "cmbName_FieldName", "cmbName_Heading",
                                                                 "cmbName_Filter",    "cmbName_CustomText"};
    return keys;
}

std::string FileTitlePart(const std::string& fileName) {
    // A Linux path ends its folder with "/", a path kept from Windows with "\"; a ":" may stand
    // in a Linux file's name.
    const std::size_t folder = fileName.find_last_of("/\\");
    std::string name = folder == std::string::npos ? fileName : fileName.substr(folder + 1);
    // The folder is already gone, so a point in a folder's name cuts nothing. Only the last
    // extension goes: "Line.3.xls" gives "Line.3".
    const std::size_t point = name.rfind('.');
    if (point != std::string::npos) name.erase(point);
    return name;
}

bool NamePartTicked(int part) {
    // The part must be 0 to 5, since the array's [] does not check its index.
    const std::size_t k = static_cast<std::size_t>(part);
    return TaplineTickDefault(NamePartTickKeys()[k], NamePartTickDefaults()[k]);
}

Integer NamePartPosition(int part) {
    return ReadNumberSetting(kTaplineName, kTaplineDefaults, NamePartOrderKeys()[static_cast<std::size_t>(part)],
                             static_cast<Integer>(part));
}

std::string ComposeTitleFromParts(const TitleNameParts& parts, bool multiMake, bool fixedParts) {
    const std::string separator =
        multiMake && !fixedParts ? std::string("\t") : TaplineDefault("txtName_SeparatorText", " - ");
    std::array<Integer, kNamePartCount> positions{};
    for (int j = 0; j < kNamePartCount; ++j) positions[static_cast<std::size_t>(j)] = NamePartPosition(j);
    std::string title;
    for (Integer p = 0; p <= kLastPosition; ++p) {
        // The search stops at the first match. With places {0, 0, 2, 3, 4, 5} the table is left
        // out, even if the file name is not ticked, and place 1 is passed over.
        int part = -1;
        for (int j = 0; j < kNamePartCount && part < 0; ++j)
            if (positions[static_cast<std::size_t>(j)] == p) part = j;
        if (part < 0 || !NamePartTicked(part)) continue;
        if (multiMake && isFixedPart(part) != fixedParts) continue;
        if (part == kNamePartHeading && !parts.headingAvailable) continue;
        if (part == kNamePartFilter && !parts.filterAvailable) continue;
        if (!title.empty()) title += separator;
        title += parts.values[static_cast<std::size_t>(part)];
    }
    return Trim(title);
}

// positions[index] must already hold the new place. With {3, 1, 2, 3, 4, 5}, index 0 and old place
// 0, the step is -1 and the result is {3, 0, 1, 2, 4, 5}.
std::array<Integer, kNamePartCount> ReorderedNamePositions(std::array<Integer, kNamePartCount> positions, int index,
                                                           Integer oldPosition) {
    if (index < 0 || index >= kNamePartCount) return positions;
    const Integer newPosition = positions[static_cast<std::size_t>(index)];
    if (newPosition == oldPosition) return positions;
    const Integer step = newPosition > oldPosition ? -1 : 1;
    const Integer low = std::min(newPosition, oldPosition), high = std::max(newPosition, oldPosition);
    for (int i = 0; i < kNamePartCount; ++i) {
        Integer& position = positions[static_cast<std::size_t>(i)];
        if (i == index || position < low || position > high) continue;
        position = static_cast<Integer>(position + step);
        // A part that had no place (-1) and moves to 2 pushes the part at 0 out; -1 matches no
        // place, so that part leaves the title.
        if (position < 0 || position > kLastPosition) position = -1;
    }
    return positions;
}

}  // namespace vg::tapline
