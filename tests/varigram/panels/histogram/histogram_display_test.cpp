// The chart window's histogram display: the six menu items and what they ask the drawing for,
// the captions on opening, and the two dot-plot commands through the command door.
#include "varigram/panels/histogram/histogram_display.h"

#include <gtest/gtest.h>

#include "tests/varigram/commands/command_test_support.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/model/core_state.h"
#include "varigram/undo/undo_payloads.h"

namespace vg::testing {
namespace {

using Item = HistogramMenuItem;

TEST(HistogramDisplayTest, EachItemShowsTheHistogramOfItsValuesClassesAndCurve) {
    struct Case {
        Item item;
        const char* name;
        const char* caption;
        // The three choices that an item makes in one go: plotted values or the data behind them,
        // classes or a bar on each tick, and with or without the curve.
        bool plotted, classes, curve;
    };
    const Case cases[] = {
        {Item::FrequencyDiagram, "mnuBCBarChart", "Draw &Frequency Diagram", true, false, false},
        {Item::Histogram, "mnuBCHistogram", "Draw &Histogram", true, true, false},
        {Item::HistogramNormal, "mnuBCHistogramNormal", "Draw Histogram with &Normal Curve", true, true, true},
        {Item::FrequencyDiagramOfData, "mnuBCBarData", "Draw &Frequency Diagram of Data", false, false, false},
        {Item::HistogramOfData, "mnuBCHistogramData", "Draw &Histogram of Data", false, true, false},
        {Item::HistogramOfDataNormal, "mnuBCHistogramDataNormal", "Draw Histogram of Data with &Normal Curve", false,
         true, true},
    };
    for (const Case& k : cases) {
        EXPECT_STREQ(HistogramMenuItemName(k.item), k.name);
        EXPECT_STREQ(HistogramMenuItemDesignCaption(k.item), k.caption);
        // A new mode for each item, so that a choice the item fails to set cannot be covered by
        // the item before it.
        HistogramDisplayMode mode;
        ChooseHistogramMenuItem(mode, k.item);
        EXPECT_TRUE(mode.blnHistogramShown) << k.name;
        EXPECT_EQ(mode.blnHistogramPlottedValues, k.plotted) << k.name;
        EXPECT_EQ(mode.blnHistogramClasses, k.classes) << k.name;
        EXPECT_EQ(mode.blnHistogramNormalCurve, k.curve) << k.name;
        // The flag says whether the page holds several charts. Without it the request is for the
        // whole picture, place 0; with it the place is -1, one cell of the page.
        const HistogramRequest one = HistogramRequestFor(mode, false);
        EXPECT_EQ(one.mode.plottedValues, k.plotted);
        EXPECT_EQ(one.mode.histogram, k.classes);
        EXPECT_EQ(one.mode.normalCurve, k.curve);
        EXPECT_EQ(one.intPlace, 0);
        EXPECT_EQ(HistogramRequestFor(mode, true).intPlace, -1);
    }
}

TEST(HistogramDisplayTest, AClickOnThePictureShowsTheControlChartAndKeepsTheOtherChoices) {
    HistogramDisplayMode mode;
    // This item sets plotted values off but classes and curve on, so a reset of the choices in
    // either direction would be noticed below.
    ChooseHistogramMenuItem(mode, Item::HistogramOfDataNormal);
    // Only the shown flag goes off. The other three stay, so the mode still knows which histogram
    // was last chosen.
    mode.ShowControlChart();
    EXPECT_FALSE(mode.blnHistogramShown);
    EXPECT_FALSE(mode.blnHistogramPlottedValues);
    EXPECT_TRUE(mode.blnHistogramClasses);
    EXPECT_TRUE(mode.blnHistogramNormalCurve);
}

TEST(HistogramDisplayTest, CaptionsOnOpeningFollowTheChartTypeAndPart) {
    WorkingChart c;
    struct Case {
        Integer type, part;
        const char* frequency;
        const char* histogram;
        const char* normal;
        bool normalEnabled;
    };
    // The types -3 and -1 name the control chart in their captions, -4 and 0 do not. Part 1, the
    // lower chart, also loses the normal curve: its item is disabled and its caption gives the
    // reason.
    const Case cases[] = {
        {-3, 0, "Draw &Frequency Diagram of Control Chart", "Draw &Histogram of Control Chart",
         "Draw Histogram of Control Chart with &Normal Curve", true},
        {-1, 1, "Draw &Frequency Diagram of Control Chart", "Draw &Histogram of Control Chart",
         "Normal Distribution not applicable for Range Chart", false},
        {-3, 1, "Draw &Frequency Diagram of Control Chart", "Draw &Histogram of Control Chart",
         "Normal Distribution not applicable for Range Chart", false},
        {-4, 0, "Draw &Frequency Diagram", "Draw &Histogram", "Draw Histogram with &Normal Curve", true},
        {0, 0, "Draw &Frequency Diagram", "Draw &Histogram", "Draw Histogram with &Normal Curve", true},
    };
    for (const Case& k : cases) {
        // One chart serves all cases; only its type and part change, so the captions can depend on
        // nothing else here.
        c.CType = k.type;
        c.GType = k.part;
        const HistogramMenuState m = HistogramMenuOnOpen(c);
        EXPECT_EQ(m.frequencyDiagram.caption, k.frequency) << k.type;
        EXPECT_EQ(m.histogram.caption, k.histogram) << k.type;
        EXPECT_EQ(m.histogramNormal.caption, k.normal) << k.type << "/" << k.part;
        EXPECT_EQ(m.histogramNormal.enabled, k.normalEnabled);
    }
}

class DotPlotTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        // The chart is put in place after the base class has set up its state, so each command
        // finds six values to work on.
        workingChart() = makeChart(-1, {1, 2, 3, 4, 5, 6});
    }
};

TEST_F(DotPlotTest, DotPlotTurnsTheBandOnAndOffAsOneUndoStepEach) {
    WorkingChart& c = workingChart();
    c.DPFlag = 0;
    ToggleDotPlotFromGraph();
    EXPECT_EQ(c.DPFlag, kTrue);
    ToggleDotPlotFromGraph();
    EXPECT_EQ(c.DPFlag, kFalse);
    // The command tests for zero and not for kTrue. A stored 1 therefore counts as on, and the
    // next call turns the band off instead of writing kTrue over it.
    c.DPFlag = 1;  // any value but 0 shows the band
    ToggleDotPlotFromGraph();
    EXPECT_EQ(c.DPFlag, kFalse);

    EXPECT_TRUE(c.blnChartChanged);
    // Three calls, so three redraws and three undo steps: a call must neither skip its redraw nor
    // merge with the step before it.
    EXPECT_EQ(windows.redraws, 3);
    EXPECT_EQ(coreState().BusyState, 1);
    const std::vector<RecordedStep> steps = undoSteps();
    // Stops here if the number is wrong, since the loop would pass without checking anything on an
    // empty list.
    ASSERT_EQ(steps.size(), 3u);
    for (const RecordedStep& s : steps) {
        EXPECT_EQ(s.description, "Dot Plot (from graph)");
        EXPECT_EQ(s.kind, kUndoDotPlot);
    }
}

TEST_F(DotPlotTest, LastSplitStoresOneTurnsTheBandOnAndGoesBackToTheWholeChart) {
    WorkingChart& c = workingChart();
    c.DPFlag = 0;
    c.DotPlotLastSplitOptions = 0;
    // One command makes two changes: it limits the dot plot to the last split and, as the band was
    // off, also turns the band on so that the choice can be seen.
    ToggleDotPlotLastSplitFromGraph();
    EXPECT_EQ(c.DotPlotLastSplitOptions, 1);
    EXPECT_EQ(c.DPFlag, kTrue);
    c.DotPlotLastSplitOptions = -1;  // a stored -1 counts as on
    ToggleDotPlotLastSplitFromGraph();
    // From -1 the option goes to 0, not to 1, because any stored value but 0 counts as on.
    EXPECT_EQ(c.DotPlotLastSplitOptions, 0);
    // Going back to the whole chart changes only what the dot plot covers; the band itself stays
    // on.
    EXPECT_EQ(c.DPFlag, kTrue);

    const std::vector<RecordedStep> steps = undoSteps();  // newest first
    ASSERT_EQ(steps.size(), 2u);
    // The description names the state that the command leads to, so the newer step, which switched
    // the option off, speaks of the whole.
    EXPECT_EQ(steps[0].description, "Dot Plot for Whole (from graph)");
    EXPECT_EQ(steps[1].description, "Dot Plot for Last (from graph)");
    // This command can change the option and the band together, so its step is of the kind for the
    // whole chart, while the plain dot plot command records kUndoDotPlot.
    EXPECT_EQ(steps[0].kind, kUndoWholeChartWithoutComments);
    EXPECT_EQ(windows.redraws, 2);
}

}  // namespace
}  // namespace vg::testing
