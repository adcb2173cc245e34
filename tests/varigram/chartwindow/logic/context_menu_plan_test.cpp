/*
 * Checks which context menu, if any, a mouse press on the chart leads to. The fixture lays out a
 * synthetic chart with fixed places for points, labels, comments and scales, and make() can refill
 * the chart with another type and size. press() passes button, position and outside facts to
 * PlanContextMenu, which returns a plan instead of opening anything: an outcome, the items shown,
 * their ticks, the lists and a tag. The plan depends on the chart, the geometry and the stored
 * settings together, so tests change one of these and press again.
 */
#include "varigram/chartwindow/logic/context_menu_plan.h"

#include <gtest/gtest.h>

#include "tests/varigram/chartwindow/logic/synthetic_chart_layout.h"
#include "tests/varigram/drawing/drawing_fixture.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/model/chart_arrays.h"

namespace vg::testing {
namespace {

// Places on the synthetic layout.
constexpr Single kOnPoint2[] = {141, 101};
// A point has four places with the same x: its symbol in the upper part, its symbol in the lower
// part, its label and its comment mark. Only y tells them apart.
constexpr Single kOnPoint2Lower[] = {141, 261};
constexpr Single kLabelOfPoint2[] = {141, 320};
constexpr Single kCommentOfPoint2[] = {141, 340};
constexpr Single kUpperScale[] = {60, 100};
constexpr Single kLowerScale[] = {60, 250};

class ContextMenus : public DrawingTest {
protected:
    ContextMenus() {
        LayOutSyntheticChart();
        make(-1, 20, 0);
    }
    // tnval and nsam are highest indices, not counts. The sizes must be set before
    // ResizeChartArrays, and the values are written after it; value i is 5 + i, so the expected
    // texts below can be worked out from the index.
    void make(Integer type, Integer tnval, Integer nsam) {
        WorkingChart& c = chart();
        c.CType = type;
        c.TNVal = tnval;
        c.NSam = nsam;
        c.GVMax = 20;
        ResizeChartArrays(c);
        for (Integer i = 0; i <= tnval; ++i) {
            c.XData[i] = 5.0f + i;
            c.XDataI[i] = kTrue;
        }
        for (Integer p = 0; p <= 20; ++p) c.HAxL[p] = "L" + std::to_string(p);
        // Marks the one-time hint as already given, so that presses do not add a message box to
        // the counts. The test of the hint sets it back to "0".
        setting("Graphs", "HighlightPlaceFromfrmGraphTold", "-1");
    }
    // Without further arguments this is a right press with default facts. The position is taken as
    // an array of exactly two coordinates.
    ContextMenuPlan press(const Single (&at)[2], Integer button = kRightButton, ContextMenuFacts facts = {}) {
        return PlanContextMenu(button, at[0], at[1], facts);
    }
    static bool shows(const ContextMenuPlan& plan, const char* item) { return plan.shown.count(item) != 0; }
};

TEST_F(ContextMenus, TheScaleMenuTicksAutoOrManualScaleForItsPart) {
    // Auto scale is ticked when both ends of the part are automatic. The lower part has its
    // minimum alone on automatic, so manual scale is ticked there.
    chart().blnMinScaleValueAuto[0] = true;
    chart().blnMaxScaleValueAuto[0] = true;
    chart().blnMinScaleValueAuto[1] = true;  // the lower part's maximum is set by hand
    const ContextMenuPlan upper = press(kUpperScale);
    EXPECT_EQ(upper.outcome, ContextMenuOutcome::fullMenu);
    EXPECT_EQ(upper.shown, (std::set<std::string>{"mnuNumberFormat", "mnuAutoScale", "mnuManualScale", "mnuFont",
                                                  "mnuReverseScale", "mnuColour"}));
    EXPECT_TRUE(upper.ticked.at("mnuAutoScale"));
    EXPECT_FALSE(upper.ticked.at("mnuManualScale"));
    // The tag is x, y and region, as "x,y;region": the scale of the upper part is region 9 and
    // that of the lower part 13.
    EXPECT_EQ(upper.tag, "60,100;9");
    const ContextMenuPlan lower = press(kLowerScale);
    EXPECT_FALSE(lower.ticked.at("mnuAutoScale"));
    EXPECT_TRUE(lower.ticked.at("mnuManualScale"));
    EXPECT_EQ(lower.tag, "60,250;13");
}

TEST_F(ContextMenus, APointOffersItsCommandsAndTheQuestionWhereItMeansSomething) {
    // The symbol is stored as a negative number, and the plan reports its size without the sign,
    // 67.
    chart().Symbol[2] = -67;
    const ContextMenuPlan upper = press(kOnPoint2);
    EXPECT_EQ(upper.outcome, ContextMenuOutcome::fullMenu);
    for (const char* item : {"mnuQuestion", "mnuSymbol", "mnuSymbolLetter", "mnuSplit", "mnuColour",
                             "mnuGraphTextWithLine", "mnuHighlightPlaceInDataEntry"})
        EXPECT_TRUE(shows(upper, item)) << item;
    EXPECT_FALSE(shows(upper, "mnuComment")) << "no comment at the point";
    EXPECT_FALSE(shows(upper, "mnuDrillDown"));
    EXPECT_FALSE(shows(upper, "mnuSlicingGeneral"));
    EXPECT_EQ(upper.questionPoint, 2);
    EXPECT_EQ(upper.splitListPoint, 2);
    EXPECT_EQ(upper.tickedSymbol, 67);
    EXPECT_EQ(upper.tag, "141,101;1");
    // The moving range of a single-measurement chart cannot be questioned.
    EXPECT_FALSE(shows(press(kOnPoint2Lower), "mnuQuestion"));
    // Changing the type alone is enough: the lower point can now be questioned without a new
    // layout.
    chart().CType = 0;
    EXPECT_TRUE(shows(press(kOnPoint2Lower), "mnuQuestion"));
}

TEST_F(ContextMenus, ASubgroupListsItsValuesForTheQuestion) {
    // 105 values in 21 sub-groups make five values each, so point 2 covers values 10 to 14.
    make(-3, 104, 20);
    chart().XDataI[11] = 0;
    chart().XDataI[12] = 1;
    chart().XData[13] = 2.5f;
    const ContextMenuPlan plan = press(kOnPoint2);
    EXPECT_TRUE(shows(plan, "mnuQuestionSG"));
    EXPECT_FALSE(shows(plan, "mnuQuestion"));
    // Each entry pairs a caption with the value's index in the whole chart, while the caption
    // counts from 1 inside the sub-group. Value 10 is 5 + 10 = 15; value 11 is missing and shows
    // X; value 12 is questioned and shows 17 with a question mark.
    EXPECT_EQ(plan.questionList,
              (std::vector<ContextListItem>{
                  {"1: 15  ", 10}, {"2: X", 11}, {"3: 17?", 12}, {"4: 2.5  ", 13}, {"5: 19  ", 14}}));
}

TEST_F(ContextMenus, TheFirstLeftPressOnAPointTellsOnceAndOpensTheMenu) {
    setting("Graphs", "HighlightPlaceFromfrmGraphTold", "0");
    EXPECT_EQ(press(kLabelOfPoint2, kLeftButton).outcome, ContextMenuOutcome::fullMenu);
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].prompt.substr(0, 37), "To select a point to view in the Data");
    EXPECT_EQ(windows.boxes[0].buttons, 64);
    // The second press is on the point itself instead of its label: the hint given at the label
    // counts for both.
    EXPECT_EQ(press(kOnPoint2, kLeftButton).outcome, ContextMenuOutcome::fullMenu);
    EXPECT_EQ(windows.boxes.size(), 1u) << "told once";
}

TEST_F(ContextMenus, CommentMarksOpenTheBoxOrTheCommentList) {
    chart().Comments[2] = "one";
    // With one value per point, a left press opens the comment directly, while a right press
    // offers a list with that one entry.
    const ContextMenuPlan single = press(kCommentOfPoint2, kLeftButton);
    EXPECT_EQ(single.outcome, ContextMenuOutcome::commentBox);
    EXPECT_EQ(single.commentValue, 2);
    const ContextMenuPlan right = press(kCommentOfPoint2);
    EXPECT_EQ(right.outcome, ContextMenuOutcome::commentMenu);
    EXPECT_EQ(right.commentList, (std::vector<ContextListItem>{{"Show Comment", 2}}));
    EXPECT_TRUE(shows(right, "mnuCommentToGraphText"));

    make(-3, 104, 20);
    // Values 11 and 14 are the second and fifth of sub-group 2, hence the 2 and the 5 in the
    // captions. The stored line break becomes a space and the text is cut to 25 characters, which
    // ends it at "res".
    chart().Comments[11] = "first\x7fline and a long rest of it";
    chart().Comments[14] = "last";
    const ContextMenuPlan two = press(kCommentOfPoint2, kLeftButton);
    EXPECT_EQ(two.outcome, ContextMenuOutcome::commentMenu);
    // With two comments a left press cannot choose between them, so it opens the list as well.
    EXPECT_EQ(two.commentList, (std::vector<ContextListItem>{{"Show Comment2: first line and a long res", 11},
                                                             {"Show Comment5: last", 14}}));
    EXPECT_FALSE(shows(two, "mnuCommentToGraphText"));
    chart().Comments[11].clear();
    EXPECT_EQ(press(kCommentOfPoint2, kLeftButton).commentValue, 14) << "the sub-group's one comment";
    // With the last comment gone, the mark has nothing to offer even for a right press.
    chart().Comments[14].clear();
    EXPECT_EQ(press(kCommentOfPoint2).outcome, ContextMenuOutcome::nothing);
}

TEST_F(ContextMenus, LockedDataKeepOnlyTheComments) {
    chart().Comments[2] = "one";
    chart().blnDataLocked = true;
    // The lock takes the whole menu away from the point, not just the items that change data,
    // while the comment mark works with both buttons.
    EXPECT_EQ(press(kOnPoint2).outcome, ContextMenuOutcome::nothing);
    EXPECT_EQ(press(kCommentOfPoint2).outcome, ContextMenuOutcome::commentMenu);
    EXPECT_EQ(press(kCommentOfPoint2, kLeftButton).outcome, ContextMenuOutcome::commentBox);
}

TEST_F(ContextMenus, TheStatisticsTextOffersTheCapabilityOptionRightOfItsPanel) {
    // The panel starts at x 300, so 200 and 350 at the same height lie on either side of its edge
    // and get different items.
    chartGeometry().sngStatsPanelLeft = 300;
    chart().UseRealSDCapab = true;
    const Single left[] = {200, 400}, right[] = {350, 400};
    EXPECT_TRUE(shows(press(left), "mnuNumberFormat"));
    EXPECT_FALSE(shows(press(left), "mnuProcessUnstable"));
    const ContextMenuPlan onPanel = press(right);
    EXPECT_TRUE(shows(onPanel, "mnuProcessUnstable"));
    EXPECT_TRUE(onPanel.ticked.at("mnuProcessUnstable"));
    EXPECT_FALSE(shows(onPanel, "mnuNumberFormat"));
    EXPECT_TRUE(onPanel.ticked.at("mnuSameColour")) << "the statistics take the lines' colour";
    // make() does not touch UseRealSDCapab or the panel's edge, so the item disappears because of
    // the new type and its sizes.
    make(-3, 104, 20);
    EXPECT_FALSE(shows(press(right), "mnuProcessUnstable"));
}

TEST_F(ContextMenus, TheSlicingItemFollowsTheRegion) {
    struct Case {
        Single x, y;
        const char* call;
        const char* caption;
    };
    // One press each on a point, the title and two further regions: the item stays the same, but
    // its call and caption depend on the place.
    const Case cases[] = {
        {141, 101, "PointDrillDown", "&Drill Down for Point ..."},
        {300, 20, "ChooseDrillDown", "&Drill Down for Chart ..."},
        {300, 360, "ChooseLabels", "Select Labels Category (e.g. date frequency, Pareto categories) ..."},
        {20, 250, "ChooseData", "Select Numbers to Draw ..."},
    };
    for (const Case& c : cases) {
        const Single at[] = {c.x, c.y};
        // The other facts keep their defaults, so the plain press below differs in slicingUsed
        // alone.
        const ContextMenuPlan sliced = press(at, kRightButton, {.slicingUsed = true});
        EXPECT_EQ(sliced.slicingCall, c.call);
        EXPECT_EQ(sliced.slicingCaption, c.caption);
        EXPECT_TRUE(shows(sliced, "mnuSlicingGeneral"));
        const ContextMenuPlan plain = press(at);
        EXPECT_EQ(plain.slicingCall, "");
        EXPECT_FALSE(shows(plain, "mnuSlicingGeneral"));
    }
}

TEST_F(ContextMenus, TheTitleTicksTheMicrochartSignificance) {
    const Single title[] = {300, 20};
    const ContextMenuPlan plan = press(title, kRightButton, {.microchartSignificance = 2});
    // Significance 2 ticks the green item, and the automatic one must lose its tick at the same
    // time.
    EXPECT_TRUE(plan.ticked.at("mnuMicrochartSignificanceGreen"));
    EXPECT_FALSE(plan.ticked.at("mnuMicrochartSignificanceAuto"));
    EXPECT_TRUE(shows(plan, "mnuMicrochartSetTitle"));
}

TEST_F(ContextMenus, NothingOnTheFooterOutsideTheRegionsOrOnTheMainChartsLegendEntry) {
    const Single footer[] = {10, 450}, gap[] = {300, 210};
    EXPECT_EQ(press(footer).outcome, ContextMenuOutcome::nothing);
    EXPECT_TRUE(press(footer).shown.empty());
    EXPECT_EQ(press(gap).outcome, ContextMenuOutcome::nothing);
    EXPECT_EQ(press(kOnPoint2, 3).outcome, ContextMenuOutcome::nothing) << "a middle button builds nothing";

    // The legend brings two entries into the layout. The main chart's entry answers with a message
    // instead of a menu, and the other offers what can be done to a superimposed chart.
    ShowSuperimposedLegend();
    const Single mainEntry[] = {50, 470}, otherEntry[] = {350, 470};
    EXPECT_EQ(press(mainEntry).outcome, ContextMenuOutcome::nothing);
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].prompt.substr(0, 40), "The features for the main chart should b");
    const ContextMenuPlan other = press(otherEntry);
    EXPECT_EQ(other.shown,
              (std::set<std::string>{"mnuRemove", "mnuViewChart", "mnuColour", "mnuSymbol", "mnuSymbolLetter"}));
    EXPECT_FALSE(other.tickedSymbol) << "the legend keeps the last point's ticks";
}

}  // namespace
}  // namespace vg::testing
