// The context menu of the chart picture, decided without the window: for a press of a mouse
// button at a position, which items of the one popup menu are shown, ticked, enabled and
// captioned, what the lists of a sub-group's values and of a point's comments hold, and what the
// commands will find in the tags (the place of the click, the clicked point, each list item's
// value). A left press on a comment mark with a single comment opens the comment box instead.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/chartwindow/logic/chart_hit_testing.h"

namespace vg {

inline constexpr Integer kLeftButton = 1;
inline constexpr Integer kRightButton = 2;

// An item of a list the menu makes (the "?" list of a sub-group, the comments list): its caption
// and the value index its tag carries.
struct ContextListItem {
    std::string caption;
    Integer value = 0;
    bool operator==(const ContextListItem&) const = default;
};

enum class ContextMenuOutcome {
    nothing,      // no menu
    commentBox,   // the comment box opens for commentValue
    commentMenu,  // the comments submenu pops up by itself
    fullMenu,     // mnuRightClick pops up
};

struct ContextMenuPlan {
    ContextMenuOutcome outcome = ContextMenuOutcome::nothing;
    Integer commentValue = -1;
    // The items of mnuRightClick shown; every other item is hidden.
    std::set<std::string> shown;
    // Ticks and enabled states set for this menu; items not named keep theirs.
    std::map<std::string, bool> ticked;
    std::map<std::string, bool> enabled;
    // The symbol code whose picture or letter item is ticked (its absolute value); none for the
    // legend, which keeps the ticks of the last point menu.
    std::optional<Integer> tickedSymbol;
    std::vector<ContextListItem> questionList;  // mnuQuestionSGList
    std::vector<ContextListItem> commentList;   // mnuCommentList
    Integer questionPoint = -1;                 // tag of mnuQuestion
    Integer splitListPoint = -1;                // the point whose split list is prepared, -1 none
    std::string slicingCall;
    std::string slicingCaption;
    std::string tag;  // of mnuRightClick and mnuComment: "x,y;region"
};

// What the menu asks of the chart beyond the working chart and the last drawing's layout.
struct ContextMenuFacts {
    bool slicingUsed = false;  // the chart's external data use slicing
    Long microchartSignificance = 0;
};

// The plan for a press of button at (x, y), once the pointer's tip matches it. The first left
// press on a point or a label tells once, with a message box, that left presses now open the menu
// (remembered in the setting Graphs / HighlightPlaceFromfrmGraphTold); a press on the main chart's
// legend entry explains where its look is changed.
ContextMenuPlan PlanContextMenu(Integer button, Single x, Single y, const ContextMenuFacts& facts);

// The caption of a comments-list item of a sub-group: "Show Comment" with the value's number in
// the sub-group, ": " and the comment's first 25 characters, a stored line break shown as a blank.
std::string SubgroupCommentCaption(Integer numberInSubgroup, const std::string& comment);

}  // namespace vg
