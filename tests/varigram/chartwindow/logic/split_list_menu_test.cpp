// The split submenu at a clicked point: what it offers and ticks, and what a choice does to the
// split table, including the choices that are refused or undone.
#include "varigram/chartwindow/logic/split_list_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/settings/user_settings.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/dataentry/split_table.h"
#include "varigram/stats/chart_types.h"

namespace vg {
namespace {

using testing::makeChart;
using testing::setSplits;

// Runs the split submenu's logic on a chart of 30 points, without opening a window. A test lays
// out a split table with setSplits, picks an item by point and index through ChooseSplitListItem,
// then compares the outcome, the split starts and the trends with what it expects.
// SplitListMenuFor is read separately for ticks, enabled items and visibility, and it reflects the
// table as it is at the time of that call. User settings go to an in-memory store for the length
// of a test, so a test starts with nothing stored.
class SplitListMenuTest : public ::testing::Test {
protected:
    SplitListMenuTest()
        : settings_(installUserSettings(std::make_shared<MemoryUserSettings>())),
          chart(makeChart(chart_type::kSingleMeasurements, std::vector<Single>(30, 1.0f))) {
        // The values repeat 0 to 6, so neighbouring points differ and no split used here is flat.
        for (Long i = 0; i < 30; ++i) chart.XData[i] = Single(i % 7);
    }
    // installUserSettings returned the store that was in place before, and this puts it back so
    // that later tests do not see the in-memory one.
    ~SplitListMenuTest() override { installUserSettings(settings_); }

    // The loop runs up to and including SplitP because the table holds one entry more than there
    // are splits: the end of the last one. Splits from 0, 10 and 20 on 30 points therefore read as
    // 0, 10, 20, 30.
    std::vector<Long> starts() const {
        std::vector<Long> s;
        for (Long k = 0; k <= chart.SplitP; ++k) s.push_back(chart.Split[k]);
        return s;
    }
    // Trends belong to splits, not to boundaries, so this list is one shorter than starts().
    std::vector<bool> trends() const {
        std::vector<bool> t;
        for (Long k = 0; k < chart.SplitP; ++k) t.push_back(SegmentTrend(chart, k));
        return t;
    }
    static std::vector<bool> ticked(const SplitListMenu& menu) {
        std::vector<bool> t;
        for (const SplitListItem& item : menu) t.push_back(item.checked);
        return t;
    }
    static std::vector<bool> enabled(const SplitListMenu& menu) {
        std::vector<bool> t;
        for (const SplitListItem& item : menu) t.push_back(item.enabled);
        return t;
    }

    // Declared before chart, so the in-memory store is already installed when makeChart runs.
    std::shared_ptr<UserSettings> settings_;
    WorkingChart chart;
};

TEST_F(SplitListMenuTest, ASplitAtFifteenCutsTheSplitFromTenAndTakesItsTrend) {
    setSplits(chart, {0, 10, 20});
    // Split 1 holds points 10 to 19. Cutting it at 15 gives 10 to 14 and 15 to 19, and both halves
    // are expected to have the trend, while the split from 20 moves from number 2 to number 3
    // without one.
    SetSegmentTrend(chart, 1, true);
    const SplitListOutcome outcome = ChooseSplitListItem(chart, 15, 0);
    EXPECT_TRUE(outcome.changed);
    EXPECT_FALSE(outcome.beep);
    EXPECT_EQ(chart.SplitP, 4);
    EXPECT_EQ(starts(), (std::vector<Long>{0, 10, 15, 20, 30}));
    EXPECT_EQ(trends(), (std::vector<bool>{false, true, true, false}));
    // The new split shows as a split, and choosing the ticked kind takes it away again.
    EXPECT_EQ(ticked(SplitListMenuFor(chart, 15, true)), (std::vector<bool>{true, false, false, false, false, true}));
    // Split 3 runs from 20 to the end. Once the split at 15 is removed it becomes number 2, and
    // its trend has to go with it.
    SetSegmentTrend(chart, 3, true);
    EXPECT_TRUE(ChooseSplitListItem(chart, 15, 0).changed);
    EXPECT_EQ(starts(), (std::vector<Long>{0, 10, 20, 30}));
    EXPECT_EQ(trends(), (std::vector<bool>{false, true, true})) << "the later splits' trends move down";
}

TEST_F(SplitListMenuTest, TrendWhereNoSplitStartsMakesATrendSplitOfNoOtherKind) {
    setSplits(chart, {0, 10});
    // The split from 10 is made a run split first, so that a flag copied to the new split at 20
    // would show up as a non-zero SplitRun[2].
    chart.SplitRun[1] = kTrue;
    ASSERT_TRUE(ChooseSplitListItem(chart, 20, kSplitListTrend).changed);
    EXPECT_EQ(starts(), (std::vector<Long>{0, 10, 20, 30}));
    EXPECT_TRUE(SegmentTrend(chart, 2));
    EXPECT_EQ(chart.SplitRun[2], 0) << "not the run split it was cut from";
    EXPECT_EQ(SegmentKind(chart, 2), SplitKind::plain);
}

TEST_F(SplitListMenuTest, RunSplitAtTheFirstPointSwitchesOnAndOff) {
    // A split already begins at point 0, so the choice sets the run flag of split 0 instead of
    // cutting the table. The second choice clears the flag, and SplitP is 1 at the end.
    ASSERT_TRUE(ChooseSplitListItem(chart, 0, 2).changed);
    EXPECT_NE(chart.SplitRun[0], 0);
    EXPECT_EQ(ticked(SplitListMenuFor(chart, 0, false)), (std::vector<bool>{false, false, true, false, false, false}));
    ASSERT_TRUE(ChooseSplitListItem(chart, 0, 2).changed);
    EXPECT_EQ(chart.SplitRun[0], 0);
    EXPECT_EQ(chart.SplitP, 1);
}

TEST_F(SplitListMenuTest, ChoicesThatCannotApplyBeepAndChangeNothing) {
    struct Case {
        const char* what;
        Long point;
        int index;
    } cases[] = {{"a split at the first point", 0, 0},
                 {"extra values at the first point", 0, 4},
                 {"manual limits, never offered here", 5, kSplitListManualLimits},
                 {"an item that does not exist", 5, 6}};
    // The cases share one chart, so each relies on the one before having left the table alone. No
    // splits are set here, which is why the starts stay at 0 and 30.
    for (const Case& c : cases) {
        const SplitListOutcome outcome = ChooseSplitListItem(chart, c.point, c.index);
        EXPECT_FALSE(outcome.changed) << c.what;
        EXPECT_TRUE(outcome.beep) << c.what;
        EXPECT_EQ(starts(), (std::vector<Long>{0, 30})) << c.what;
    }
}

TEST_F(SplitListMenuTest, AFiftyFirstSplitIsRefused) {
    WorkingChart wide = makeChart(chart_type::kRun, std::vector<Single>(200, 1.0f));
    for (Long i = 0; i < 200; ++i) wide.XData[i] = Single(i % 5);
    std::vector<Integer> fifty;
    // The starts are 0, 4, 8 and so on to 196, four points to a split, which fills the table with
    // fifty splits before the choice is made.
    for (Integer s = 0; s < 50; ++s) fifty.push_back(Integer(s * 4));
    setSplits(wide, fifty);
    const SplitListOutcome outcome = ChooseSplitListItem(wide, 199, 0);
    EXPECT_TRUE(outcome.beep);
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(wide.SplitP, 50);
}

TEST_F(SplitListMenuTest, ASplitLeftWithTooFewValuesPutsTheTableBack) {
    // Points 11 to 13 have no value: a split at 11 would leave the split from 10 one value.
    for (Long i = 11; i <= 13; ++i) chart.XDataI[i] = kFalse;
    setSplits(chart, {0, 10});
    // With a trend on the split from 10, the test also sees whether the trends are put back: a cut
    // that stayed would leave three splits, where two trends are expected.
    SetSegmentTrend(chart, 1, true);
    const SplitListOutcome outcome = ChooseSplitListItem(chart, 11, 0);
    EXPECT_TRUE(outcome.beep);
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(starts(), (std::vector<Long>{0, 10, 30}));
    EXPECT_EQ(trends(), (std::vector<bool>{false, true}));
}

TEST_F(SplitListMenuTest, ExtraValuesAreOfferedNeitherNextToNorInsideAnExtraValuesSplit) {
    setSplits(chart, {0, 10, 20});
    // Marks the split from 20 as the extra-values one. The table then has an ordinary split, an
    // ordinary split next to the marked one, and the marked one itself.
    chart.NewXV[2] = kTrue;
    struct Case {
        Long point;
        bool extraOffered;
        const char* why;
    } cases[] = {{5, true, "inside an ordinary split, no extra-values split after it"},
                 {15, false, "the next split is an extra-values split"},
                 {25, false, "inside the extra-values split"},
                 {20, true, "at its start, so that choosing it there removes it"}};
    // Index 4 is the extra-values item. This loop only reads the menu, so it has to come before
    // the choice below, which takes the marked split away.
    for (const Case& c : cases) EXPECT_EQ(SplitListMenuFor(chart, c.point, true)[4].enabled, c.extraOffered) << c.why;
    EXPECT_TRUE(SplitListMenuFor(chart, 20, true)[4].checked);
    ASSERT_TRUE(ChooseSplitListItem(chart, 20, 4).changed);
    EXPECT_EQ(starts(), (std::vector<Long>{0, 10, 30}));
}

TEST_F(SplitListMenuTest, WhatTheMenuOffersAtTheFirstPointALaterPointAndOnLockedData) {
    // At point 0 a new split cannot be made, so items 0 and 4 are off there, while the items that
    // alter the existing split stay on. Point 5 lies inside the first split, where both can be
    // chosen.
    setSplits(chart, {0, 10});
    EXPECT_EQ(enabled(SplitListMenuFor(chart, 0, true)), (std::vector<bool>{false, false, true, true, false, true}));
    EXPECT_EQ(enabled(SplitListMenuFor(chart, 5, true)), (std::vector<bool>{true, false, true, true, true, true}));
    const SplitListMenu first = SplitListMenuFor(chart, 0, true);
    EXPECT_FALSE(first[kSplitListManualLimits].visible);
    EXPECT_EQ(ticked(first), std::vector<bool>(6, false)) << "a plain first split shows no tick";
    // Point 5 had five items enabled a moment ago, so the six disabled ones come from the lock
    // alone.
    chart.blnDataLocked = true;
    EXPECT_EQ(enabled(SplitListMenuFor(chart, 5, true)), std::vector<bool>(6, false));
}

TEST_F(SplitListMenuTest, TheTrendItemNeedsTheSettingAndAChartTypeWithTrends) {
    EXPECT_FALSE(TrendSplitsOffered(chart));
    // The first check ran with nothing stored, which counts as not allowed. The setting stays on
    // for the rest of the test, so the later refusals come from the chart type.
    SaveSetting("Varigram", "StartUp", "AllowTrend", "-1");
    EXPECT_TRUE(TrendSplitsOffered(chart));
    chart.CType = chart_type::kP;
    EXPECT_FALSE(TrendSplitsOffered(chart));
    EXPECT_FALSE(SplitListMenuFor(chart, 3, false)[kSplitListTrend].visible);
}

TEST_F(SplitListMenuTest, TheUndoStepIsNamedAfterTheItemFromTheGraph) {
    // The ampersand marks the access key in a menu caption and must not reach the undo text.
    EXPECT_EQ(SplitListUndoDescription("&Run Split - Centre Line Only"), "Run Split - Centre Line Only (from graph)");
    EXPECT_EQ(SplitListUndoDescription("&Split"), "Split (from graph)");
}

}  // namespace
}  // namespace vg
