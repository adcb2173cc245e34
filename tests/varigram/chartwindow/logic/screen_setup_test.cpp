/*
 * Checks how the chart window's controls follow from a chart and a few settings, and how the
 * widths for the point information are measured and kept. ScreenForChart takes a WorkingChart and
 * a ChartScreenInput and returns the whole state as one value, from which each test reads the
 * fields it is about. The width functions are handed the function that measures a text, so the
 * tests pass simple arithmetic instead of a font and count the calls to see what the caches keep.
 */
#include "varigram/chartwindow/logic/screen_setup.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "varigram/model/chart_arrays.h"
#include "varigram/stats/chart_types.h"

namespace vg {
namespace {

// Builds a chart of the given type with ten points, since TNVal is the last index and not the
// count. The type and sizes are set before ResizeChartArrays, which is given nothing but the
// chart.
WorkingChart chartOf(Integer type, Integer parts = 1) {
    WorkingChart c;
    c.CType = type;
    c.TNVal = 9;
    c.NSam = type == chart_type::kSubgroup ? Integer{1} : Integer{0};
    ResizeChartArrays(c);
    c.NumPartitions = parts;
    return c;
}

TEST(ScreenForChart, WhatEachChartTypeShows) {
    // changeChart and lowerChartItems agree in each row, because both depend on the chart having a
    // lower chart. The histogram of the data belongs to subgroup charts alone, the wavy items to P
    // and U charts.
    struct Row {
        Integer type;
        bool limitsMenu, meanMedian, changeChart, histogramOfData, lowerChartItems, wavy;
    } rows[] = {
        {chart_type::kRun, false, true, false, false, false, false},
        {chart_type::kSingleMeasurements, true, true, true, false, true, false},
        {chart_type::kC, true, false, false, false, false, false},
        {chart_type::kSubgroup, true, true, true, true, true, false},
        {chart_type::kP, true, false, false, false, false, true},
        {chart_type::kU, true, false, false, false, false, true},
        {chart_type::kLinearTrend, true, false, false, false, false, false},
        {chart_type::kCusum, false, false, false, false, false, false},
        {Integer{5}, true, false, false, false, false, false},
    };
    for (const Row& r : rows) {
        const ChartScreen s = ScreenForChart(chartOf(r.type), {});
        EXPECT_EQ(s.controlLimitsMenuShown, r.limitsMenu) << "type " << r.type;
        EXPECT_EQ(s.meanMedianShown, r.meanMedian) << "type " << r.type;
        EXPECT_EQ(s.changeChartEnabled, r.changeChart) << "type " << r.type;
        EXPECT_EQ(s.histogramOfDataItemsShown, r.histogramOfData) << "type " << r.type;
        EXPECT_EQ(s.lowerChartItemsShown, r.lowerChartItems) << "type " << r.type;
        EXPECT_EQ(s.wavyItemsShown, r.wavy) << "type " << r.type;
        // A chart with no other part to change to gets a fixed button caption and an empty frame
        // caption.
        if (!r.changeChart) {
            EXPECT_EQ(s.changeChartButton.caption, kChangeChartUnavailable) << "type " << r.type;
            EXPECT_EQ(s.frame.caption, "") << "type " << r.type;
        }
    }
}

TEST(ScreenForChart, CaptionsNameThePartShownWithTheAccessKeyOnTheButtonOnly) {
    WorkingChart c = chartOf(chart_type::kSingleMeasurements);
    ChartScreen s = ScreenForChart(c, {});
    // The ampersand marks the access key; the frame carries the same words without it.
    EXPECT_EQ(s.changeChartButton, (ChangeChartCaption{"Measurements &Chart", 0}));
    EXPECT_EQ(s.frame, (ChangeChartCaption{"Measurements Chart", 0}));
    // GType 1 shows the lower chart, which also selects picture 1.
    c.GType = 1;
    s = ScreenForChart(c, {});
    EXPECT_EQ(s.changeChartButton, (ChangeChartCaption{"Moving Range &Chart", 1}));
    // The cyclic-limits add-on's residuals.
    ChartScreenInput cyclic;
    cyclic.cyclicLimitsInUse = true;
    // GType is still 1, so it is the lower chart's name that the add-on replaces.
    EXPECT_EQ(ScreenForChart(c, cyclic).frame.caption, "Residuals Chart");
}

TEST(ScreenForChart, ASubgroupChartShownTogetherReadsChartsTogetherWithPictureTwo) {
    WorkingChart c = chartOf(chart_type::kSubgroup);
    ChartScreenInput input;
    // The setting arrives as text: "-1" and "True" read as true, while "Yes" is no Boolean and
    // reads as false.
    input.showChartsTogetherSetting = "-1";
    const ChartScreen s = ScreenForChart(c, input);
    EXPECT_TRUE(s.showChartsTogether);
    // This caption has no access key, so button and frame are equal here.
    EXPECT_EQ(s.changeChartButton, (ChangeChartCaption{"Charts Together", 2}));
    EXPECT_EQ(s.frame, (ChangeChartCaption{"Charts Together", 2}));
    // The setting counts only for the charts with a lower chart, and text that is no Boolean is false.
    EXPECT_FALSE(ScreenForChart(chartOf(chart_type::kRun), input).showChartsTogether);
    input.showChartsTogetherSetting = "Yes";
    EXPECT_FALSE(ScreenForChart(c, input).showChartsTogether);
    input.showChartsTogetherSetting = "True";
    EXPECT_TRUE(ScreenForChart(c, input).showChartsTogether);
}

TEST(ScreenForChart, TheMedianIsChosenForAMedianChart) {
    WorkingChart c = chartOf(chart_type::kRun);
    c.MedFlag = kTrue;
    EXPECT_TRUE(ScreenForChart(c, {}).medianChosen);
}

TEST(ScreenForChart, TheBackButtonStandsOnlyWhileTheChartItCameFromIsOpen) {
    const WorkingChart c = chartOf(chart_type::kRun);
    ChartScreenInput input;
    // The last value is the name that the tool tip puts after "Back to ".
    input.back = {BackChart::State::open, 2, "Line 4"};
    ChartScreen s = ScreenForChart(c, input);
    EXPECT_TRUE(s.backShown);
    EXPECT_EQ(s.backToolTip, "Back to Line 4");
    input.back = {BackChart::State::closed, -1, ""};
    EXPECT_FALSE(ScreenForChart(c, input).backShown);
}

TEST(ScreenForChart, TheToolBoxBelongsToTheSuperimposedView) {
    ChartScreenInput input;
    input.toolBoxAsked = true;
    // Asking for the tool box is not enough while the superimposed view is off.
    EXPECT_FALSE(ScreenForChart(chartOf(chart_type::kRun), input).toolBoxCheckShown);
    input.superimposedView = true;
    const ChartScreen s = ScreenForChart(chartOf(chart_type::kRun), input);
    EXPECT_TRUE(s.toolBoxCheckShown);
    EXPECT_TRUE(s.showToolBox);
    EXPECT_TRUE(s.superimposeChecked);
}

TEST(ScreenForChart, ThreePartitionsWithNoneChosenChooseTheThird) {
    ChartScreenInput input;
    input.selectedPartition = -1;
    const ChartScreen s = ScreenForChart(chartOf(chart_type::kRun, 3), input);
    // The result matches PartitionButtonsForChart(3, -1): three partitions have indexes 0 to 2, so
    // the last is 2 and index 3 is the first disabled button.
    EXPECT_EQ(s.partitions.selected, 2);
    EXPECT_TRUE(s.partitions.enabled[2]);
    EXPECT_FALSE(s.partitions.enabled[3]);
}

TEST(MultipleChangeChartCaption, DataRangeOrTogether) {
    // Part -1 stands for the data, as in NextMultipleChartPartsShown.
    EXPECT_EQ(MultipleChangeChartCaption(true, false, -1), (ChangeChartCaption{"Data &Chart", 0}));
    EXPECT_EQ(MultipleChangeChartCaption(false, false, 1), (ChangeChartCaption{"Range Chart", 1}));
    // The together flag wins over part 1 and gives picture 2.
    EXPECT_EQ(MultipleChangeChartCaption(true, true, 1), (ChangeChartCaption{"Charts Together", 2}));
}

TEST(BackButtonPadding, BlanksUntilTheTextIsWiderThanTheButton) {
    const auto fourPerBlank = [](const std::string& text) { return Single(4 * text.size()); };
    // At 4 per blank, two blanks measure 8 and three measure 12, the first width above 10.
    EXPECT_EQ(BackButtonPadding(true, 10, fourPerBlank), "   ");
    EXPECT_EQ(BackButtonPadding(false, 10, fourPerBlank), "");
    // A font without width for blanks gives no padding instead of blanks without end.
    EXPECT_EQ(BackButtonPadding(true, 10, [](const std::string&) { return Single(0); }), "");
}

TEST(MeasurePointInfoWidths, TheWidestLabelAndTheTwoTemplates) {
    WorkingChart c = chartOf(chart_type::kRun);
    // The one long label has 13 characters, and width counts characters, so it adds 13 below.
    for (Long i = 0; i <= c.TNVal; ++i) c.HAxL[i] = i == 4 ? "longest label" : "x";
    const auto width = [](const std::string& text) { return Single(text.size()); };
    // These texts must match the ones the function measures, letter for letter, or the expected
    // widths drift from the real ones.
    const Single shortTemplate = Single(std::string("Subgroup Number=XXX  Label=XXXXXXX").size());
    const Single longTemplate =
        Single(std::string("  Plotted Value=XX?  UCL=XXX  Centre=XXX  LCL=XXX  (+ position=XXXXXXXXXX)").size());
    PointInfoWidths w = MeasurePointInfoWidths(c, width);
    EXPECT_EQ(w.shortWidth, 13 + shortTemplate);
    // The long width contains the whole short width, label included, plus the second template.
    EXPECT_EQ(w.longWidth, 13 + shortTemplate + longTemplate);
    // No axis labels: the templates alone.
    for (Long i = 0; i <= c.TNVal; ++i) c.HAxL[i].clear();
    w = MeasurePointInfoWidths(c, width);
    EXPECT_EQ(w.shortWidth, shortTemplate);
}

TEST(TextWidthCache, MeasuresEachTextOnceWhileTheFontStays) {
    TextWidthCache cache;
    int measured = 0;
    // The counter is captured by reference, so a call that the cache answers by itself leaves it
    // unchanged.
    const auto width = [&](const std::string& text) {
        ++measured;
        return Single(text.size());
    };
    EXPECT_EQ(cache.width("arial,8", "Mon", width), 3);
    EXPECT_EQ(cache.width("arial,8", "Mon", width), 3);
    EXPECT_EQ(cache.width("arial,8", "Tues", width), 4);
    // Three requests but two different texts: the second "Mon" came from the cache.
    EXPECT_EQ(measured, 2);
    // Another font measures afresh and forgets the widths of the first.
    EXPECT_EQ(cache.width("arial,10", "Mon", width), 3);
    EXPECT_EQ(measured, 3);
    EXPECT_EQ(cache.size(), 1u);
}

TEST(TextWidthCache, EmptiesItselfPastItsBound) {
    TextWidthCache cache;
    const auto width = [](const std::string& text) { return Single(text.size()); };
    // Each number gives a different text, so the cache is filled exactly to its bound.
    for (std::size_t i = 0; i < TextWidthCache::kMaximumEntries; ++i) cache.width("f", std::to_string(i), width);
    EXPECT_EQ(cache.size(), TextWidthCache::kMaximumEntries);
    cache.width("f", "one more", width);
    // The cache drops everything at once and then keeps the new text, which leaves one entry and
    // not none.
    EXPECT_EQ(cache.size(), 1u);
}

TEST(PointInfoWidthsCache, MeasuresAgainOnlyWhenALabelTheLastPointOrTheFontChanges) {
    WorkingChart c = chartOf(chart_type::kRun);
    // The widest label sits at the last index, 9, so lowering TNVal to 8 later cuts it off.
    for (Long i = 0; i <= c.TNVal; ++i) c.HAxL[i] = i == 9 ? "longest label" : "x";
    int measured = 0;
    const auto width = [&](const std::string& text) {
        ++measured;
        return Single(text.size());
    };
    const Single templates = Single(std::string("Subgroup Number=XXX  Label=XXXXXXX").size());
    PointInfoWidthsCache cache;
    EXPECT_EQ(cache.widths(c, "arial,8", width).shortWidth, MeasurePointInfoWidths(c, width).shortWidth);
    // The comparison above also measures through the same counter, so it must start from zero
    // again.
    measured = 0;
    // The same labels in the same font: nothing is measured.
    const PointInfoWidths kept = cache.widths(c, "arial,8", width);
    EXPECT_EQ(measured, 0);
    EXPECT_EQ(kept.longWidth, MeasurePointInfoWidths(c, width).longWidth);
    measured = 0;
    // A label typed over: only the new text is measured, and it is the widest now.
    c.HAxL[2] = "the longest label";
    // "the longest label" has 17 characters and replaces the 13 of the label at index 9.
    EXPECT_EQ(cache.widths(c, "arial,8", width).shortWidth, Single(17) + templates);
    EXPECT_EQ(measured, 1);
    // A chart cut short of its widest label.
    c.HAxL[2] = "x";
    // Index 9 no longer counts although its text is still there; labels 0 to 8 are all "x", so the
    // widest is 1.
    c.TNVal = 8;
    EXPECT_EQ(cache.widths(c, "arial,8", width).shortWidth, Single(1) + templates);
    // Another font measures every text again: the one label and the two templates.
    measured = 0;
    cache.widths(c, "arial,10", width);
    // The nine labels are the same text and cost one measurement; the two templates make three.
    EXPECT_EQ(measured, 3);
}

}  // namespace
}  // namespace vg
