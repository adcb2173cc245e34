// The split buttons: which may be used at a point (never two neighbouring extra-values segments),
// what a click inserts or removes with its undo steps, the 50-segment limit, the trend insertion,
// the first point and manual limits, the data lock, and the faces and info texts.
#include "varigram/mainwindow/logic/split_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varigram/commands/command_test_support.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

// These numbers serve twice: as the index of a button in SplitButtons and, in the test of switches
// between kinds, cast straight to SplitKind. Renumbering one of the kinds without the other would
// make that test set and expect the wrong segment kind.
constexpr int kSplit = 0;
constexpr int kManual = 1;
constexpr int kRunSplit = 2;
constexpr int kNoLimits = 3;
constexpr int kExtra = 4;

// Gives each test a fresh run chart of 40 points in a single segment, together with buttons that
// have not been refreshed yet. The undo steps, beeps and redraws that the tests count come from
// the CommandTest base.
class SplitButtonsTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        std::vector<Single> values;
        for (int i = 0; i < 40; ++i) values.push_back(Single(10 + i % 3));
        workingChart() = makeChart(chart_type::kRun, values);
    }
    WorkingChart& chart() { return workingChart(); }
    // The loop runs up to and including SplitP, so the last number is the end marker, not a start.
    // One split at point 5 of 40 points gives SplitP = 2 and the list 0, 5, 40.
    std::vector<Long> starts() {
        std::vector<Long> s;
        for (Long k = 0; k <= chart().SplitP; ++k) s.push_back(chart().Split[k]);
        return s;
    }
    // The user selects the point in the grid and clicks the button.
    SplitClickOutcome clickAt(int button, Long point) {
        // Availability and faces belong to the point of the last refresh, since their getters take
        // no point. Refreshing first therefore puts the buttons in the state the user would see
        // when clicking there.
        buttons.Refresh(chart(), point);
        return buttons.Click(chart(), button, point);
    }
    SplitButtons buttons;
};

TEST_F(SplitButtonsTest, SplitAtAPointAddsASegmentAndPressingItAgainRemovesIt) {
    const SplitClickOutcome added = clickAt(kSplit, 5);
    EXPECT_TRUE(added.changed);
    EXPECT_EQ(starts(), (std::vector<Long>{0, 5, 40}));
    // Points count from 0 but the grid numbers them from 1, so point 6 reads "7". A segment start
    // after the first point shows its code word in place of its number, and point 5 gets its "6"
    // back once the segment is gone.
    EXPECT_EQ(SplitGridText(chart(), 5), "Split");
    EXPECT_EQ(SplitGridText(chart(), 0), "1");
    EXPECT_EQ(SplitGridText(chart(), 6), "7");
    EXPECT_TRUE(buttons.down(kSplit));
    EXPECT_TRUE(buttons.menuChecked(kSplit));
    EXPECT_TRUE(chart().blnChartChanged);
    EXPECT_EQ(windows.redraws, 1);

    clickAt(kSplit, 5);
    EXPECT_EQ(starts(), (std::vector<Long>{0, 40})) << "the end marker moves back with the table";
    EXPECT_EQ(SplitGridText(chart(), 5), "6");
    EXPECT_FALSE(buttons.down(kSplit));
    // Adding and removing record the same text, so the two steps can be told apart by their order
    // only.
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Split", "Split"}));
    EXPECT_EQ(undoSteps().front().kind, 12);
}

TEST_F(SplitButtonsTest, TwoExtraValuesSegmentsCanNeverBeNeighbours) {
    // setSplits takes the starts alone. The end marker 40 is not in the list but is there when
    // starts() reads the table back.
    setSplits(chart(), {0, 10, 20, 30});
    chart().NewXV[2] = kTrue;  // points 20 to 29 are extra values
    const struct {
        Long point;
        bool available;
        const char* why;
    } cases[] = {
        {20, true, "the start of the extra-values segment, to switch it off"},
        {25, false, "inside it: the segment on the left is extra values"},
        {30, false, "the start of the segment after it"},
        {15, false, "inside the segment before it: the one on the right is extra values"},
        {10, false, "the start of the segment before it, which would become its neighbour"},
        {35, true, "inside the segment after it: a new segment there follows a plain one"},
        {5, true, "far from it"},
        {0, false, "never at the first point"},
    };
    // Each case asks whether a segment beginning at the point would touch an extra-values one. At
    // 5 the new segment would cover points 5 to 9 and be followed by the plain one at 10, so it is
    // allowed; at 15 it would cover 15 to 19 and run up against the one at 20.
    for (const auto& c : cases) {
        buttons.Refresh(chart(), c.point);
        EXPECT_EQ(buttons.available(kExtra), c.available) << "point " << c.point << ": " << c.why;
        EXPECT_EQ(buttons.menuEnabled(kExtra), c.available) << c.point;
    }
    // A press where the button is unavailable changes nothing and records nothing.
    const SplitClickOutcome refused = clickAt(kExtra, 30);
    EXPECT_FALSE(refused.changed);
    EXPECT_EQ(starts(), (std::vector<Long>{0, 10, 20, 30, 40}));
    EXPECT_EQ(chart().NewXV[3], kFalse);
    EXPECT_TRUE(undoDescriptions().empty());
    EXPECT_FALSE(chart().blnChartChanged);
    // The unavailable face lies three above the first picture of the button: 64 + 3 = 67 for Extra
    // Values.
    EXPECT_EQ(buttons.upPicture(kExtra), 67) << "the unavailable face";
    // Point 30 starts a plain segment, so Split stays down there although Extra Values is refused.
    EXPECT_TRUE(buttons.down(kSplit)) << "the other buttons still show the segment";
}

TEST_F(SplitButtonsTest, KindsSwitchAtASegmentAndInsideARunSegmentANewOneIsARunSplitToo) {
    clickAt(kRunSplit, 10);
    EXPECT_EQ(chart().SplitRun[1], kTrue);
    clickAt(kRunSplit, 15);  // inside the run segment: a new segment cut from it
    EXPECT_EQ(starts(), (std::vector<Long>{0, 10, 15, 40}));
    // The segment cut off at 15 gets index 2, because the starts are now 0, 10 and 15. The segment
    // at 10 keeps index 1 and its own run flag.
    EXPECT_EQ(chart().SplitRun[2], kTrue);
    EXPECT_EQ(SegmentCodeWord(chart(), 2), "RunSp");

    // Another kind at a segment start: one undo step, the kinds stay exclusive.
    clickAt(kNoLimits, 15);
    // The kinds are held in separate arrays, SplitRun, SplitNone and NewXV, and nothing in their
    // layout stops two being set for one segment. A switch has to clear the old flag as well as
    // set the new one.
    EXPECT_EQ(chart().SplitRun[2], kFalse);
    EXPECT_EQ(chart().SplitNone[2], kTrue);
    EXPECT_TRUE(buttons.down(kNoLimits));
    EXPECT_FALSE(buttons.down(kRunSplit));
    clickAt(kExtra, 15);
    EXPECT_EQ(chart().SplitNone[2], kFalse);
    EXPECT_EQ(chart().NewXV[2], kTrue);
    // The list runs from the newest step to the oldest. Four clicks give four steps, and a switch
    // is named after the kind it goes to, not the one it leaves.
    EXPECT_EQ(undoDescriptions(),
              (std::vector<std::string>{"Extra Values Split", "No Limits Split", "Run Split", "Run Split"}));
    // Releasing the shown kind removes the segment; a release where none starts only beeps.
    clickAt(kExtra, 15);
    EXPECT_EQ(starts(), (std::vector<Long>{0, 10, 40}));
    // Point 7 lies inside the first segment and starts none, so Split is not down there.
    buttons.Refresh(chart(), 7);
    EXPECT_FALSE(buttons.down(kSplit));
}

// Switching a segment from one kind to another is a single click that leaves nothing stale: the
// limits are worked out again when they are shown, and the side graph is redrawn either way.
TEST_F(SplitButtonsTest, ASwitchBetweenKindsRecalculatesAndRedrawsAtOnce) {
    setSplits(chart(), {0, 10, 20});
    const struct {
        int from;
        int to;
    } switches[] = {
        {kSplit, kRunSplit}, {kRunSplit, kNoLimits}, {kNoLimits, kExtra}, {kExtra, kSplit}, {kSplit, kNoLimits}};
    for (const bool limitsShown : {true, false}) {
        for (const auto& s : switches) {
            // The starting kind is written into the chart directly, so every pair stands on its
            // own and does not depend on how the previous switch ended. The redraw and step counts
            // are taken after this, so they measure the click alone.
            SetSegmentKind(chart(), 1, SplitKind(s.from), false);
            chart().blnLimitsUpdated = limitsShown;
            const int redrawsBefore = windows.redraws;
            const std::size_t stepsBefore = undoDescriptions().size();
            buttons.Refresh(chart(), 10);
            // The target button only means a switch if the starting kind is really shown at point
            // 10, so a wrong start ends the test here instead of producing misleading failures
            // below.
            ASSERT_TRUE(buttons.down(s.from)) << s.from;

            const SplitClickOutcome outcome = clickAt(s.to, 10);
            EXPECT_TRUE(outcome.changed) << s.from << " to " << s.to;
            EXPECT_EQ(SegmentKind(chart(), 1), SplitKind(s.to)) << "switched in the one click";
            EXPECT_EQ(starts(), (std::vector<Long>{0, 10, 20, 40})) << "the segment stays";
            // The click asks for an update only when limits were on show. With hidden limits it
            // leaves them hidden, but the redraw counted below happens in both rounds.
            EXPECT_EQ(outcome.pressUpdate, limitsShown) << "shown limits are updated at once";
            EXPECT_EQ(chart().blnLimitsUpdated, limitsShown);
            EXPECT_EQ(windows.redraws, redrawsBefore + 1) << "the side graph is redrawn at once";
            // This has to be an ASSERT, because front() on an empty list would be undefined.
            ASSERT_EQ(undoDescriptions().size(), stepsBefore + 1) << "one step for the switch";
            EXPECT_EQ(undoDescriptions().front(), SplitUndoText(s.to));
            EXPECT_TRUE(buttons.down(s.to));
            EXPECT_FALSE(buttons.down(s.from));
        }
    }
}

TEST_F(SplitButtonsTest, The50thSegmentCanBeAddedAndAFurtherPressBeepsAndChangesNothing) {
    std::vector<Integer> starts49;
    // The starts are 0, 2, 4 up to 96, which makes 49 segments. The fixture's 40 points could not
    // hold them, so the chart is replaced by one of 120 points.
    for (Integer k = 0; k < 49; ++k) starts49.push_back(Integer(k * 2));
    workingChart() = makeChart(chart_type::kRun, std::vector<Single>(120, 5.0f));
    setSplits(chart(), starts49);
    // Point 101 lies in the last segment, 96 to 119, so the new start goes in at index 49 and the
    // end marker 120 moves from index 49 to index 50. The table thus needs room for 51 entries at
    // the limit of 50 segments.
    clickAt(kSplit, 101);
    EXPECT_EQ(chart().SplitP, 50);
    EXPECT_EQ(chart().Split[49], 101);
    EXPECT_EQ(chart().Split[50], 120);
    EXPECT_EQ(windows.beeps, 0);

    const SplitClickOutcome refused = clickAt(kRunSplit, 110);
    EXPECT_FALSE(refused.changed);
    EXPECT_EQ(windows.beeps, 1);
    EXPECT_EQ(chart().SplitP, 50);
    EXPECT_EQ(chart().Split[50], 120);
    // Only the accepted click left a step; the refused one must not leave an undo that takes back
    // nothing.
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Split"}));
    EXPECT_FALSE(buttons.down(kRunSplit)) << "the buttons show the chart as it is";
}

TEST_F(SplitButtonsTest, TrendWhereNoSegmentStartsInsertsAPlainSegmentWithTheTrendInTwoSteps) {
    clickAt(kRunSplit, 10);  // the segment the new one is cut from is a run split
    // No segment starts at 20, so this one click has to create the segment and then give it the
    // trend.
    const SplitClickOutcome trend = clickAt(kTrendButton, 20);
    EXPECT_TRUE(trend.changed);
    EXPECT_EQ(starts(), (std::vector<Long>{0, 10, 20, 40}));
    EXPECT_TRUE(SegmentTrend(chart(), 2));
    EXPECT_EQ(SegmentKind(chart(), 2), SplitKind::plain) << "the Split button's own click made it plain";
    EXPECT_TRUE(buttons.down(kSplit));
    EXPECT_TRUE(buttons.down(kTrendButton));
    // Newest first, the Split step lies above the Trend Split step of the same click. The Run
    // Split at the bottom is the click at point 10.
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Split", "Trend Split", "Run Split"}));

    // Releasing the Split button takes the trend away first, as a step of its own; the later
    // segments' trend flags move down with them.
    clickAt(kTrendButton, 30);
    // With starts at 0, 10, 20 and 30 the new trend belongs to index 3, while index 2 still has
    // the trend from before.
    EXPECT_TRUE(SegmentTrend(chart(), 3));
    // Removing the segment at 20 closes the gap at index 2. Had the flags stayed where they were,
    // the segment at 30, now index 2, would no longer match its own trend entry.
    clickAt(kSplit, 20);
    EXPECT_EQ(starts(), (std::vector<Long>{0, 10, 30, 40}));
    EXPECT_TRUE(SegmentTrend(chart(), 2)) << "segment 3's trend moved down";
    const std::vector<std::string> steps = undoDescriptions();
    // Guards the two reads by index below.
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0], "Split");
    EXPECT_EQ(steps[1], "Trend Split");
}

TEST_F(SplitButtonsTest, TheFirstPointOffersManualLimitsRunAndNoLimitsOnly) {
    buttons.Refresh(chart(), 0);
    EXPECT_FALSE(buttons.available(kSplit));
    EXPECT_FALSE(buttons.available(kExtra));
    EXPECT_TRUE(buttons.available(kManual));
    // The reason is appended to the button's base text, so the expected string is built from the
    // same base and only the ending is spelled out.
    EXPECT_EQ(buttons.info(kSplit), SplitButtonBaseInfo(kSplit) + " (unavailable on the first split)");
    EXPECT_EQ(buttons.info(kExtra), SplitButtonBaseInfo(kExtra) + " (unavailable on the first split)");
    EXPECT_EQ(buttons.info(kManual), SplitButtonBaseInfo(kManual));
    buttons.Refresh(chart(), 3);
    EXPECT_EQ(buttons.info(kManual),
              "Use your own control limits instead of those produced by Varigram (only available on the first split)");

    // The first segment always starts at point 0, so a click here sets or clears a flag on segment
    // 0 and inserts nothing.
    clickAt(kRunSplit, 0);
    EXPECT_EQ(chart().SplitRun[0], kTrue);
    EXPECT_EQ(SegmentCodeWord(chart(), 0), "RunSp");
    clickAt(kNoLimits, 0);
    EXPECT_EQ(chart().SplitRun[0], kFalse);
    EXPECT_EQ(chart().SplitNone[0], kTrue);
    // Pressing the shown kind again removes a later segment, but here it only turns segment 0 back
    // into a plain one. SplitP therefore stays 1, and the code word is the plain "1" again.
    clickAt(kNoLimits, 0);
    EXPECT_EQ(chart().SplitNone[0], kFalse);
    EXPECT_EQ(SegmentCodeWord(chart(), 0), "1");
    EXPECT_EQ(chart().SplitP, 1);
}

TEST_F(SplitButtonsTest, ManualLimitsAskForTheDialogWhichRecordsTheStepAndACancelReleasesTheButton) {
    chart().blnLimitsUpdated = true;
    const SplitClickOutcome asked = clickAt(kManual, 0);
    EXPECT_TRUE(asked.manualLimitsDialog);
    EXPECT_TRUE(buttons.down(kManual)) << "down while the dialog is open";
    // The limits are marked as out of date as soon as the dialog is asked for, before any new ones
    // exist.
    EXPECT_FALSE(chart().blnLimitsUpdated);
    EXPECT_TRUE(undoDescriptions().empty()) << "the dialog records the step once its limits are stored";

    buttons.ManualLimitsCancelled(chart());
    EXPECT_FALSE(buttons.down(kManual));
    EXPECT_EQ(buttons.downPicture(kManual), 53) << "the pressing face again";

    // With manual limits in use the button shows down, and releasing it ends them.
    chart().ManualLim = kTrue;
    buttons.Refresh(chart(), 0);
    EXPECT_TRUE(buttons.down(kManual));
    clickAt(kManual, 0);
    EXPECT_EQ(chart().ManualLim, kFalse);
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Manual Limits Split"}));
}

TEST_F(SplitButtonsTest, LockedDataMakeEveryButtonUnavailableAndClicksChangeNothing) {
    setSplits(chart(), {0, 10});
    chart().blnDataLocked = true;
    buttons.Refresh(chart(), 10);
    for (int i = 0; i < kSplitButtonCount; ++i) {
        EXPECT_FALSE(buttons.available(i)) << i;
        EXPECT_FALSE(buttons.menuEnabled(i)) << i;
        // For Split this is 48 + 3 = 51, and the up and down pictures are the same, so a locked
        // button no longer shows whether a segment starts at the point.
        const Integer unavailable = SplitButtonPictureIndex(i) + 3;
        EXPECT_EQ(buttons.upPicture(i), unavailable) << i;
        EXPECT_EQ(buttons.downPicture(i), unavailable) << i;
    }
    EXPECT_EQ(buttons.info(kRunSplit), SplitButtonBaseInfo(kRunSplit) + " (unavailable because the data is locked)");
    // The info texts of a press say the same, not the first-split reasons.
    buttons.RefreshInfoTexts(chart(), 0);
    // Point 0 is where Split would otherwise give the first-split reason, which shows that the
    // lock takes precedence. The trend button gets its plain base text even while locked.
    EXPECT_EQ(buttons.info(kSplit), SplitButtonBaseInfo(kSplit) + " (unavailable because the data is locked)");
    EXPECT_EQ(buttons.info(kTrendButton), SplitButtonBaseInfo(kTrendButton));
    // Point 10 starts a segment, so without the lock the Split click would remove it. The lock has
    // to be checked in Click itself, not just in the faces.
    for (int i = 0; i < kSplitButtonCount; ++i) EXPECT_FALSE(buttons.Click(chart(), i, 10).changed) << i;
    EXPECT_EQ(starts(), (std::vector<Long>{0, 10, 40}));
    EXPECT_TRUE(undoDescriptions().empty());

    // Unlocked, the same point shows its segment again.
    chart().blnDataLocked = false;
    buttons.Refresh(chart(), 10);
    EXPECT_TRUE(buttons.down(kSplit));
    EXPECT_EQ(buttons.upPicture(kSplit), 48);
    EXPECT_EQ(buttons.downPicture(kSplit), 50);
}

TEST_F(SplitButtonsTest, LimitsShownAreUpdatedAfterAChangeAndHiddenWhenASegmentCannotHaveThem) {
    chart().blnLimitsUpdated = true;
    // A split at 20 leaves two segments of 20 points each, enough for limits, so the click asks
    // for the update and they stay on show.
    EXPECT_TRUE(clickAt(kSplit, 20).pressUpdate);
    EXPECT_TRUE(chart().blnLimitsUpdated);
    // A segment of one point cannot have limits of its own: the old ones are not shown for it.
    EXPECT_FALSE(clickAt(kSplit, 39).pressUpdate);
    // Point 39 is the last of the 40, so a segment starting there holds that one point.
    EXPECT_FALSE(chart().blnLimitsUpdated);
    chart().blnLimitsUpdated = false;
    EXPECT_FALSE(clickAt(kSplit, 30).pressUpdate) << "limits not shown: the side graph only redraws";
}

TEST_F(SplitButtonsTest, FacesFollowTheMouse) {
    EXPECT_EQ(SplitButtonPictureIndex(0), 48);
    EXPECT_EQ(SplitButtonPictureIndex(4), 64);
    EXPECT_EQ(SplitButtonPictureIndex(kTrendButton), 20);
    setSplits(chart(), {0, 10});
    buttons.Refresh(chart(), 10);
    // The state is the offset of the down picture from the button's first picture: 2 is down, 48 +
    // 2 = 50, and 1 is being pressed, 48 + 1 = 49.
    EXPECT_EQ(buttons.state(kSplit), 2);
    buttons.MousePressed(kSplit);
    EXPECT_EQ(buttons.downPicture(kSplit), 49) << "pressing a down button shows the pressing face";
    EXPECT_EQ(buttons.state(kSplit), 1);
    // The second argument says whether the mouse is over the button. Leaving it brings back the
    // down face and coming back shows the pressing face again, all before any click changes the
    // chart.
    buttons.MouseMovedWhilePressed(kSplit, false);
    EXPECT_EQ(buttons.downPicture(kSplit), 50) << "outside the button it stays down";
    buttons.MouseMovedWhilePressed(kSplit, true);
    EXPECT_EQ(buttons.downPicture(kSplit), 49);
}

}  // namespace
}  // namespace vg::testing
