/*
 * Decides what a mouse press on the chart picture opens and fills a ContextMenuPlan with the
 * items, ticks and lists for it. PlanContextMenu hit-tests the position, treats a left press as a
 * right one unless it opens a comment box, lets the region's helper fill the plan, and sets the
 * outcome near the end. The outcome starts as nothing, so returning before it is set means no
 * menu, even if other fields are filled. Helpers only mark mnuComment as wanted; planComments
 * later fills its list or withdraws it. Planning can also show a message box and save a setting.
 */
#include "varigram/chartwindow/logic/context_menu_plan.h"

#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/comment_options.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

constexpr Integer kSingleMeasurementsChart = -1;
constexpr char kStoredLineBreak = '\x7f';

bool isSubgroupChart(const WorkingChart& c) { return c.CType == kSubGroupChartType; }

// Left presses on points and labels open the menu; the first of them says so once.
void tellLeftPressOpensMenuOnce() {
    // A missing setting reads as "0" and lets the message appear; any number that converts to
    // nonzero silences it. The setting is saved before the box opens, so it is already stored
    // while the user reads.
    if (CInt(Val(GetSetting("Varigram", "Graphs", "HighlightPlaceFromfrmGraphTold", "0"))) != 0) return;
    SaveSetting("Varigram", "Graphs", "HighlightPlaceFromfrmGraphTold", "-1");
    ShowMessageBox(
        "To select a point to view in the Data Entry Screen please select the menu entry "
        "'Highlight Place in the Data Entry Screen'. "
        "Left-clicking with the mouse on a data point will now always produce a menu with its options.",
        kBoxInformation);
}

// The value whose comment a point with one comment shows: the point, or the first value of its
// sub-group that has a comment.
Integer singleCommentValue(const WorkingChart& c, Integer point) {
    // Outside sub-group charts a point and its value share one index, so no search is needed.
    if (!isSubgroupChart(c)) return point;
    // The loop bounds are value indexes, both inclusive: PointToSubgroup gives the lowest and
    // SubgroupFirstPoint the highest value of the point's sub-group. With values 10 to 14 and a
    // comment on 12, the result is 12; with no comment at all the point itself comes back.
    for (Integer j = PointToSubgroup(point); j <= SubgroupFirstPoint(point); ++j) {
        if (HasPointComment(c, j)) return j;
    }
    return point;
}

// The item, its call and its caption are set together, so an empty slicingCall goes with a hidden
// mnuSlicingGeneral. The call differs by region, which is why the caller passes it.
void showSlicing(ContextMenuPlan& plan, const ContextMenuFacts& facts, const char* call, const char* caption) {
    if (!facts.slicingUsed) return;
    plan.shown.insert("mnuSlicingGeneral");
    plan.slicingCall = call;
    plan.slicingCaption = caption;
}

// p may be negative when the press is in a data region but near no point. The items are shown even
// then, but the list of sub-group values stays empty and the point tags hold the negative index.
void planPoint(ContextMenuPlan& plan, const WorkingChart& c, const ChartHit& hit, const ContextMenuFacts& facts) {
    const Integer p = hit.point.point;
    for (const char* name : {"mnuHighlightPlaceInDataEntry", "mnuGraphTextWithLine", "mnuComment", "mnuSplit",
                             "mnuSymbol", "mnuSymbolLetter"})
        plan.shown.insert(name);
    if (!c.strDrillDownReplacement.empty()) plan.shown.insert("mnuDrillDown");
    if (isSubgroupChart(c)) {
        plan.shown.insert("mnuQuestionSG");
        if (p >= 0) {
            const Integer first = PointToSubgroup(p);
            // Besides the sub-group's end, the list stops at the first index that XData does not
            // hold.
            for (Integer j = first; j <= SubgroupFirstPoint(p) && c.XData.contains(j); ++j) {
                std::string caption = std::to_string(j - first + 1) + ": ";
                // A value without an XDataI entry is treated like flag 0 and shown as X instead of
                // its number. With first = 10, j = 12 and a value of 7, flag 1 gives "3: 7?",
                // kTrue gives "3: 7" with two blanks after it, and flag 0 gives "3: X".
                const Integer flag = c.XDataI.contains(j) ? c.XDataI[j] : 0;
                if (flag == 0) {
                    caption += "X";
                } else {
                    caption += CStr(c.XData[j]) + (flag == 1 ? "?" : (flag == kTrue ? "  " : ""));
                }
                plan.questionList.push_back({caption, j});
            }
        }
    } else if (!(hit.region == kRegionLowerData && c.CType == kSingleMeasurementsChart)) {
        // Sub-group charts get mnuQuestionSG above instead, and the lower data region of a chart
        // of type -1 gets neither item.
        plan.shown.insert("mnuQuestion");
    }
    showSlicing(plan, facts, "PointDrillDown", "&Drill Down for Point ...");
    plan.questionPoint = p;
    plan.splitListPoint = p;
    // Symbol codes can be stored negative, so 5 and -5 tick the same item. A point outside the
    // bounds of Symbol leaves tickedSymbol empty.
    if (c.Symbol.contains(p)) plan.tickedSymbol = std::abs(c.Symbol[p]);
}

// mnuComment is added here on trial; planComments takes it out again when the point has no
// comment.
void planLabels(ContextMenuPlan& plan, const WorkingChart& c) {
    for (const char* name : {"mnuComment", "mnuHighlightPlaceInDataEntry", "mnuVerticalLabels", "mnuFont", "mnuLabels",
                             "mnuDataWithLabels", "mnuAlignLabels"})
        plan.shown.insert(name);
    if (c.HAxLT == 5) plan.shown.insert("mnuText");
    if (!c.strDrillDownReplacement.empty()) plan.shown.insert("mnuDrillDown");
    if (c.AddDataToLabels != 0) plan.shown.insert("mnuNumberFormat");
    plan.ticked["mnuVerticalLabels"] = c.HAxlV != 0;
    // Alignment can be chosen only while the labels are vertical, but its tick still shows the
    // stored choice when the item is disabled.
    plan.enabled["mnuAlignLabels"] = c.HAxlV != 0;
    plan.ticked["mnuAlignLabels"] = c.AlignLabels != 0;
    plan.ticked["mnuDataWithLabels"] = c.AddDataToLabels != 0;
}

void planStatistics(ContextMenuPlan& plan, const WorkingChart& c, Single x) {
    plan.shown.insert("mnuFont");
    plan.shown.insert("mnuSameColour");
    plan.ticked["mnuSameColour"] = c.StatsUseCol == 0;
    const Single panelLeft = chartGeometry().sngStatsPanelLeft;
    // A panel position of -1 or less means there is no panel, and the press then counts as being
    // on the ordinary statistics text. On the panel the number format is not offered.
    if (panelLeft > -1 && x > panelLeft) {
        if (!isSubgroupChart(c)) plan.shown.insert("mnuProcessUnstable");
        plan.ticked["mnuProcessUnstable"] = c.UseRealSDCapab;
    } else {
        plan.shown.insert("mnuNumberFormat");
    }
}

void planScale(ContextMenuPlan& plan, const WorkingChart& c, Integer part) {
    for (const char* name : {"mnuNumberFormat", "mnuAutoScale", "mnuManualScale", "mnuFont", "mnuReverseScale"})
        plan.shown.insert(name);
    // Both ends must be automatic for the automatic tick; a scale with only one fixed end is
    // ticked as manual. Exactly one of the two ticks is set.
    const bool automatic = c.blnMinScaleValueAuto.at(part) && c.blnMaxScaleValueAuto.at(part);
    plan.ticked["mnuAutoScale"] = automatic;
    plan.ticked["mnuManualScale"] = !automatic;
}

// The comments submenu of a point, its label or its comment mark; false when the point has no
// comment (the submenu is hidden).
bool planComments(ContextMenuPlan& plan, const WorkingChart& c, const ChartHit& hit) {
    const Integer p = hit.point.point;
    // This test must come before the lists are filled, because the result also tells the comment
    // row whether there is a menu to open.
    if (HasPointLabel(p) == 0) {
        plan.shown.erase("mnuComment");
        return false;
    }
    if (isSubgroupChart(c)) {
        const Integer first = PointToSubgroup(p);
        for (Integer j = first; j <= SubgroupFirstPoint(p); ++j) {
            // The number in the caption is the value's place in the sub-group, not its place in
            // the list. With values 10 to 14 and comments on 11 and 14, the items are numbered 2
            // and 5.
            if (HasPointComment(c, j))
                plan.commentList.push_back({SubgroupCommentCaption(j - first + 1, PointComment(c, j)), j});
        }
    } else {
        plan.shown.insert("mnuCommentToGraphText");
        plan.commentList.push_back({"Show Comment", p});
    }
    return true;
}

}  // namespace

std::string SubgroupCommentCaption(Integer numberInSubgroup, const std::string& comment) {
    // Cutting comes first, and each line break is replaced by one blank, so the excerpt never
    // exceeds 25 chars; a shorter comment is taken whole.
    std::string start = comment.substr(0, 25);
    for (char& ch : start) {
        if (ch == kStoredLineBreak) ch = ' ';
    }
    return "Show Comment" + std::to_string(numberInSubgroup) + ": " + start;
}

ContextMenuPlan PlanContextMenu(Integer button, Single x, Single y, const ContextMenuFacts& facts) {
    ContextMenuPlan plan;
    const ChartHit hit = HitTestChart(x, y);
    if (hit.region == kRegionNone) return plan;
    const WorkingChart& c = workingChart();
    // The tag is set before any outcome is chosen, so the comment box and both kinds of menu carry
    // the place of the click.
    plan.tag = FormatContextMenuTag({x, y, hit.region});

    if (button == kLeftButton) {
        if (hit.region == kRegionUpperData || hit.region == kRegionLowerData || hit.region == kRegionAxisLabels) {
            tellLeftPressOpensMenuOnce();
        } else if (hit.region == kRegionCommentRow && HasPointLabel(hit.point.point) == 1) {
            // Only a point with exactly one comment opens the box directly. With several comments,
            // or none, the press goes on below like a right press.
            plan.outcome = ContextMenuOutcome::commentBox;
            plan.commentValue = singleCommentValue(c, hit.point.point);
            return plan;
        }
        button = kRightButton;
    }
    if (button != kRightButton) return plan;

    // This compares region codes by order: codes above the legend's get no colour item, and the
    // footer is excluded by name.
    if (hit.region != kRegionFooter && hit.region <= kRegionLegend) plan.shown.insert("mnuColour");
    switch (hit.region) {
        case kRegionUpperData:
        case kRegionLowerData: planPoint(plan, c, hit, facts); break;
        case kRegionTitle: {
            for (const char* name :
                 {"mnuText", "mnuTitleBox", "mnuFont", "mnuMicrochartSetTitle", "mnuMicrochartSignificance"})
                plan.shown.insert(name);
            if (facts.slicingUsed) plan.shown.insert("mnuSlicingDetails");
            showSlicing(plan, facts, "ChooseDrillDown", "&Drill Down for Chart ...");
            plan.ticked["mnuTitleBox"] = c.TitleBox != 0;
            const char* significance[] = {"mnuMicrochartSignificanceAuto", "mnuMicrochartSignificanceRed",
                                          "mnuMicrochartSignificanceGreen", "mnuMicrochartSignificanceNone"};
            // All four ticks are written, so the previous choice is cleared: a significance of 2
            // ticks only the green item, and a value outside 0 to 3 ticks none.
            for (Long k = 0; k < 4; ++k) plan.ticked[significance[k]] = facts.microchartSignificance == k;
            break;
        }
        case kRegionAxisLabels: planLabels(plan, c); break;
        // Assigning instead of inserting drops mnuColour, which was added before the switch, so
        // this row offers comments only.
        case kRegionCommentRow: plan.shown = {"mnuComment"}; break;
        case kRegionHAxisTitle:
            plan.shown.insert("mnuText");
            plan.shown.insert("mnuFont");
            showSlicing(plan, facts, "ChooseLabels",
                        "Select Labels Category (e.g. date frequency, Pareto categories) ...");
            break;
        case kRegionStatsText: planStatistics(plan, c, x); break;
        case kRegionUpperVAxisTitle:
        case kRegionLowerVAxisTitle:
            plan.shown.insert("mnuText");
            plan.shown.insert("mnuFont");
            showSlicing(plan, facts, "ChooseData", "Select Numbers to Draw ...");
            break;
        case kRegionUpperScale:
        case kRegionLowerScale: planScale(plan, c, ChartPartOfRegion(hit.region)); break;
        case kRegionUpperDotPlot:
        case kRegionLowerDotPlot:
            plan.shown.insert("mnuDotPlot");
            plan.shown.insert("mnuDPLast");
            plan.ticked["mnuDotPlot"] = c.DPFlag != 0;
            plan.ticked["mnuDPLast"] = c.DotPlotLastSplitOptions != 0;
            break;
        case kRegionLegend:
            // A fresh plan is returned, which discards the tag and the colour item as well. A
            // negative entry means that the press hit no legend entry.
            if (hit.legendEntry < 0) return ContextMenuPlan();
            if (hit.legendEntry == 0) {
                ShowMessageBox(
                    "The features for the main chart should be changed in the usual way. \r\n"
                    "See the previous data input screen, Options menu, and select 'Symbols' or "
                    "'Colours and Fonts'.",
                    kBoxInformation);
                return ContextMenuPlan();
            }
            for (const char* name : {"mnuRemove", "mnuViewChart", "mnuSymbol", "mnuSymbolLetter"})
                plan.shown.insert(name);
            break;
        default: break;  // the footer: nothing
    }

    if (plan.shown.count("mnuComment") != 0) {
        const bool hasComments = planComments(plan, c, hit);
        if (hit.region == kRegionCommentRow) {
            // The comment row is settled before the data lock is looked at, so comments can still
            // be opened on a locked chart.
            plan.outcome = hasComments ? ContextMenuOutcome::commentMenu : ContextMenuOutcome::nothing;
            return plan;
        }
    }
    // On a locked chart the outcome stays nothing although the items are filled, so a caller has
    // to go by outcome and not by shown.
    if (c.blnDataLocked || plan.shown.empty()) return plan;
    plan.outcome = ContextMenuOutcome::fullMenu;
    return plan;
}

}  // namespace vg
