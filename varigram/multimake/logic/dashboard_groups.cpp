/*
 * Works out group and dial names from the TAB-separated title parts. GetDelimitedField takes the
 * leading part off the text it is given, so the functions work on a copy and what is left in it is
 * the remaining parts. ListGroupingChoices prepares what the user is shown, GroupedDials or
 * SinglePartDials makes the dials, and ObjectiveGroups gathers their groups.
 */
#include "varigram/multimake/logic/dashboard_groups.h"

#include "runtime/strings.h"
#include "varigram/model/chart_services.h"

namespace vg {

namespace {

constexpr const char* kSeparator = ", ";
constexpr std::size_t kShownParts = 4;  // the fourth distinct part is shown as " ..."

std::string tabsAsDashes(const std::string& text) { return Replace(text, "\t", "-"); }

}  // namespace

Integer CountTitleParts(const std::string& titleParts) {
    std::string rest = titleParts;
    Integer count = 0;
    // The body runs before the test, so an empty text counts as one part.
    do {
        GetDelimitedField(rest);
        ++count;
    } while (!rest.empty());
    return count;
}

void PartList::add(const std::string& part) {
    // text keeps its final ", " while parts are being added, so the last part can be found like
    // the others.
    if (text.find(part + kSeparator) != std::string::npos) return;
    ++count;
    if (static_cast<std::size_t>(count) < kShownParts) {
        text += part + kSeparator;
    } else if (static_cast<std::size_t>(count) == kShownParts) {
        // A, B and C give "A, B, C, "; a fourth part cuts the last two characters and makes it "A,
        // B, C ...". Further parts raise count alone.
        text.resize(text.size() >= 2 ? text.size() - 2 : 0);
        text += " ...";
    }
}

std::string PartList::shown() const {
    const std::string separator = kSeparator;
    if (text.size() >= separator.size() &&
        text.compare(text.size() - separator.size(), separator.size(), separator) == 0)
        return text.substr(0, text.size() - separator.size());
    return text;
}

GroupingChoices ListGroupingChoices(const std::vector<MadeChart>& charts) {
    GroupingChoices choices;
    for (const MadeChart& chart : charts) {
        std::string rest = chart.titleParts;
        const std::string first = GetDelimitedField(rest);
        const std::string second = GetDelimitedField(rest);
        choices.firstParts.add(first);
        choices.secondParts.add(second);
    }
    return choices;
}

std::vector<ChartDial> SinglePartDials(const std::vector<MadeChart>& charts) {
    std::vector<ChartDial> dials;
    for (const MadeChart& chart : charts) dials.push_back({"Charts", tabsAsDashes(chart.titleParts)});
    return dials;
}

// With the parts North, Sales and East, the first grouping gives the group North and the dial
// "Sales-East", the second the group Sales and the dial "North-East".
std::vector<ChartDial> GroupedDials(const std::vector<MadeChart>& charts, Grouping grouping) {
    std::vector<ChartDial> dials;
    for (const MadeChart& chart : charts) {
        std::string rest = chart.titleParts;
        const std::string first = GetDelimitedField(rest);
        ChartDial dial;
        if (grouping == Grouping::byFirstPart) {
            dial.group = first;
            dial.name = rest;
        } else {
            dial.group = GetDelimitedField(rest);
            // Without further parts no TAB is added, which would otherwise show as a dash at the
            // end.
            dial.name = rest.empty() ? first : first + "\t" + rest;
        }
        dial.name = tabsAsDashes(dial.name);
        dials.push_back(dial);
    }
    return dials;
}

void PrefixGroupNames(std::vector<ChartDial>& dials) {
    for (ChartDial& dial : dials) dial.name = dial.group + " - " + dial.name;
}

// ObjectiveGroups and the dashboard layout share this test; if they differed, a dial could match
// no group.
bool SameGroupName(const std::string& a, const std::string& b) { return LCase(a) == LCase(b); }

std::vector<std::string> ObjectiveGroups(const std::vector<ChartDial>& dials) {
    std::vector<std::string> groups;
    for (const ChartDial& dial : dials) {
        bool known = false;
        for (const std::string& g : groups) known = known || SameGroupName(g, dial.group);
        // After "North", a dial of group "north" adds nothing, and the heading stays "North".
        if (!known) groups.push_back(dial.group);
    }
    return groups;
}

}  // namespace vg
