// How the charts of a multiple make become the dials of a dashboard: their variable title parts
// (TAB-separated, a first and a second part expected) give each chart's objective group and dial
// name, in one of two groupings.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

// One chart made: its variable title parts and the full path of its chart file.
struct MadeChart {
    std::string titleParts;
    std::string chartFile;
};

// The TAB-separated parts of a title-parts text; an empty text and a text without TAB are one.
Integer CountTitleParts(const std::string& titleParts);

// A display list of the distinct parts seen, at most three of them shown: "A, B, C ..." for
// four or more. count is the number of distinct parts (by an exact substring test of the list).
struct PartList {
    std::string text;
    Integer count = 0;
    void add(const std::string& part);
    // The list as shown, without a final comma and blank.
    std::string shown() const;
};

// The display lists of the first parts (grouping a) and of the second parts (grouping b).
struct GroupingChoices {
    PartList firstParts;
    PartList secondParts;
};
GroupingChoices ListGroupingChoices(const std::vector<MadeChart>& charts);

enum class Grouping { byFirstPart, bySecondPart };

// A chart's objective group and dial name.
struct ChartDial {
    std::string group;
    std::string name;
};

// One title part: every chart in the group "Charts", its dial named by its parts joined by "-".
std::vector<ChartDial> SinglePartDials(const std::vector<MadeChart>& charts);
// Two or more parts: grouping a takes the first part as group and the rest as dial name; grouping
// b takes the second part as group and the first part (with any parts after the second) as dial
// name. TABs left in a dial name become "-".
std::vector<ChartDial> GroupedDials(const std::vector<MadeChart>& charts, Grouping grouping);

// Every dial name prefixed with its group name and " - ".
void PrefixGroupNames(std::vector<ChartDial>& dials);

// The distinct group names in the order they first occur; names that differ only in letter case
// are one group, spelled as at its first occurrence.
std::vector<std::string> ObjectiveGroups(const std::vector<ChartDial>& dials);

// Whether two group names name the same group.
bool SameGroupName(const std::string& a, const std::string& b);

}  // namespace vg
