// The tolerance and reference line dialogs without their windows: the segment editor they share
// (end labels, start texts, placing new segments, the end checks of OK), and each dialog's working
// copy from loading to the write-back, its undo step and the capability figures that follow it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/chartdialogs/logic/reference_lines_form.h"
#include "varigram/chartdialogs/logic/tolerance_form.h"
#include "varigram/commands/chart_commands.h"
#include "varigram/model/core_state.h"
#include "varigram/panels/logic/capability_table.h"
#include "varigram/panels/logic/panel_context.h"
#include "varigram/stats/recalculate.h"

namespace vg {
namespace {

namespace ct = chart_type;

// The colour a new tolerance segment starts with on both sides. The tests expect it from the form
// and also pass it back when storing.
constexpr Long kMagenta = RGB(128, 0, 128);

// The first tests take the shared segment functions alone; the rest go through a form as its
// dialog would. A form copies the working chart's lines when it is made, so the chart must be set
// up before that. Storing, adding and removing change only the copy, `CheckOk` looks for ends that
// cannot stand together, and `Confirm` writes the copy back with one undo step. A form that is
// dropped without `Confirm` leaves the chart alone.
class LineFormsTest : public testing::DataEntryTest {
protected:
    // The sample chart's five diameters as single measurements, labelled Mon to Fri.
    WorkingChart& lineFour() {
        // The mean is 56 / 5 = 11.2, and the moving ranges 1.5, 1, 1.5 and 3.5 average 1.875.
        // Labels and end codes count from 0, so code 2 is "Wed".
        WorkingChart& c = useChart(ct::kSingleMeasurements, {10.5f, 12, 11, 9.5f, 13});
        const char* days[] = {"Mon", "Tue", "Wed", "Thu", "Fri"};
        for (Long p = 0; p <= 4; ++p) c.HAxL[p] = days[p];
        return c;
    }
    static ToleranceEntries entries(const char* upper, const char* lower, std::optional<Integer> end) {
        // An `end` without a value stands for a list in which no end is chosen, which is different
        // from the code for an unset end.
        return {.upper = upper, .lower = lower, .upperColour = kMagenta, .lowerColour = kMagenta, .end = end};
    }
};

// An end is stored as a code but shown as a position in a list. For a point the two are equal, and
// the two special codes take the positions just after the last point.
TEST_F(LineFormsTest, TheEndLabelsArePointsThenUntilEndThenNotSet) {
    WorkingChart& c = useChart(ct::kSubgroup, std::vector<Single>(12, 1), 3);
    // A last point far too high is set on purpose. The call works it out again from the
    // sub-groups: twelve values make four, so the last is 3.
    c.GVMax = 99;
    EXPECT_EQ(SetLastPointOfChart(c), 3) << "a sub-group chart ends at its last sub-group";
    const EndLabelList list(c, 3);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list.texts(), (std::vector<std::string>{"L1", "L2", "L3", "L4", "(until end)", "END NOT SET"}));
    // Codes that name no item, such as 4 on a chart ending at 3, give no position. They must not
    // be mistaken for position 0, which is the first point.
    const std::vector<std::pair<Integer, std::optional<std::size_t>>> codes = {
        {0, 0}, {3, 3}, {kEndAtChartEnd, 4}, {kEndNotSet, 5}, {4, std::nullopt}, {-3, std::nullopt}};
    for (const auto& [code, position] : codes) {
        EXPECT_EQ(list.positionOf(code), position) << code;
        if (position) {
            EXPECT_EQ(list.code(*position), code);
        }
    }
    EXPECT_EQ(list.textOf(4), "") << "a point beyond the chart has no item";
    // Segment 2 ends at point 7, which this chart does not have, so its tab is blank. Segment 1
    // ends at code 2, the third label.
    EXPECT_EQ(SegmentTabCaption(list, {2, 7}, 2), "");
    EXPECT_EQ(SegmentTabCaption(list, {2, 7}, 3), "") << "beyond the count";
    EXPECT_EQ(SegmentTabCaption(list, {2, 7}, 1), "L3");
}

// A segment stores only its end, so its start is worked out as the item after the end before it.
// After code 1 comes L3. If that end is the last label, "until end" or not set, no such item
// exists and the text gives the reason.
TEST_F(LineFormsTest, TheStartTextFollowsTheEndOfTheSegmentBefore) {
    const EndLabelList list(useChart(ct::kRun, std::vector<Single>(5, 1)), 4);
    const std::string unknown = "Unable to determine the start position because the end date/label of the ";
    const std::vector<std::tuple<Integer, Integer, std::string>> cases = {
        {1, 2, "This segment starts at the beginning."},
        {2, 1, "This segment starts at L3"},
        {3, 4, unknown + "previous segment is set to the last label."},
        {2, kEndAtChartEnd, unknown + "previous segment is set to 'until end'."},
        {2, kEndNotSet, unknown + "previous segment is not set."},
        {2, 40, "This segment starts at L2"},  // an end beyond the chart: the item after the first
    };
    for (const auto& [k, previous, text] : cases) EXPECT_EQ(SegmentStartText(list, 4, k, previous), text) << k;
}

// The ends must rise strictly, and only the last may be "until end". A failure names the earlier
// segment of a bad pair: with ends 5 and 3 it is segment 1, since that is the one to be moved.
TEST_F(LineFormsTest, OkRefusesTheFirstEndOutOfOrder) {
    const std::string lastLabel =
        "The 'End Label/Date' position is set to the last label for the current segment, thus making no room for "
        "the next segment.\r\nPlease set the 'End Label/Date' position to an earlier label.";
    struct Case {
        std::vector<Integer> ends;
        std::optional<Integer> segment;
        std::string message;
    };
    // Equal ends fail as well, because the second segment would cover no point. An end at point 9
    // followed by another segment has its own message, although 9 before "until end" is in order.
    const std::vector<Case> cases = {
        {{}, {}, ""},
        {{kEndAtChartEnd}, {}, ""},
        {{1, 3, kEndAtChartEnd}, {}, ""},
        {{5, 3}, 1, kEndsNotAscending},
        {{3, 3, kEndAtChartEnd}, 1, kEndsNotAscending},
        {{kEndNotSet}, 1, "Please select an end label/date for the tolerances."},
        {{2, kEndNotSet}, 2, "Please select an end label/date for the tolerances."},
        {{kEndAtChartEnd, 2}, 1, "Only the last tolerance segment can be set to finish at the end of the chart."},
        {{1, 9, kEndAtChartEnd}, 2, lastLabel},  // 9 is the chart's last point
        {{9, kEndAtChartEnd}, 1, lastLabel},
    };
    for (const Case& c : cases) {
        const std::optional<SegmentEndFailure> failure = CheckSegmentEnds(c.ends, kToleranceSegmentWords, 9);
        // Has to stop the test on a mismatch, because the lines below read the failure and the
        // expected segment without checking again.
        ASSERT_EQ(failure.has_value(), c.segment.has_value()) << ::testing::PrintToString(c.ends);
        if (!failure) continue;
        EXPECT_EQ(failure->segment, *c.segment) << ::testing::PrintToString(c.ends);
        EXPECT_EQ(failure->message, c.message);
    }
    // Without a last point the check for room after the last label is left out, and the same ends
    // that fail for tolerances pass.
    EXPECT_FALSE(CheckSegmentEnds({9, kEndAtChartEnd}, kLineSegmentWords)) << "lines may end at the last label";
    EXPECT_EQ(CheckSegmentEnds({kEndNotSet}, kLineSegmentWords)->message,
              "Please select an end label/date for the line segment.");
}

// The arguments after the ends are the current segment and the count. When they are equal the new
// segment goes at the end and needs no question. In the middle it gets the number after the
// current one, once the user agrees.
TEST_F(LineFormsTest, AddingAsksInTheMiddleAndRefusesAfterUntilEndOrTen) {
    // Appending after the last tab asks nothing.
    EXPECT_EQ(PlaceNewSegment({2, 4}, 2, 2, kToleranceSegmentWords).position, 3);
    EXPECT_TRUE(windows.boxes.empty());
    EXPECT_EQ(PlaceNewSegment({}, 0, 0, kToleranceSegmentWords).position, 1);

    windows.answers = {kAnswerNo, kAnswerYes};
    EXPECT_FALSE(PlaceNewSegment({2, 4}, 1, 2, kToleranceSegmentWords).position);
    EXPECT_EQ(PlaceNewSegment({2, 4}, 1, 2, kToleranceSegmentWords).position, 2);
    ASSERT_EQ(windows.boxes.size(), 2u);
    EXPECT_EQ(windows.boxes[0].prompt, "Do you want to insert tolerance segments after the current one?");
    EXPECT_EQ(windows.boxes[0].buttons, kBoxQuestionYesNo);

    windows.boxes.clear();
    // Nothing can follow a segment that runs to the end of the chart. `endFirst` sets this refusal
    // apart, so that the dialog can lead the user to the end list.
    const NewSegmentPlace afterEnd = PlaceNewSegment({kEndAtChartEnd}, 1, 1, kLineSegmentWords);
    EXPECT_FALSE(afterEnd.position);
    EXPECT_TRUE(afterEnd.endFirst);
    EXPECT_FALSE(PlaceNewSegment(std::vector<Integer>(10, 1), 10, 10, kLineSegmentWords).position);
    EXPECT_EQ(windows.prompts(),
              (std::vector<std::string>{"Please select a fixed end label/date before creating new line segments.",
                                        "The maximum number of line segments has already been reached."}));
}

// The list is used with numbers 1 to 10, like the chart's own arrays. 10 is the last valid one; 0
// and 11 throw instead of reaching memory outside the list.
TEST_F(LineFormsTest, ASegmentNumberOutsideOneToTenIsASubscriptError) {
    SegmentList<RefLineSegment> list;
    list[10].start = 3;
    for (Integer k : {0, 11}) try {
            list[k];
            ADD_FAILURE() << k;
        } catch (const BasicError& e) {
            EXPECT_EQ(e.number(), errnum::kSubscriptOutOfRange);
        }
}

// The form shows one blank segment so that there is something to fill in. With neither side set it
// is not written back, and the chart's count stays 0.
TEST_F(LineFormsTest, AChartWithoutTolerancesOpensWithOneSegmentAndOkStoresNone) {
    WorkingChart& c = lineFour();
    c.blnChartChanged = false;
    coreState().blnNeedsRedraw = kFalse;
    ToleranceForm form;
    ASSERT_EQ(form.segments().count, 1);
    EXPECT_EQ(form.TabCaptions(), std::vector<std::string>{"(until end)"});
    const ToleranceSegmentView view = form.ShowSegment(1);
    EXPECT_EQ(view.upper, "");
    EXPECT_EQ(view.upperColour, kMagenta);
    // The five labels take positions 0 to 4, so "(until end)" is at 5.
    EXPECT_EQ(view.endPosition, 5u);
    EXPECT_EQ(view.startText, "This segment starts at the beginning.");
    // `CheckOk` returns a failure if there is one, so false means that the ends are in order.
    EXPECT_FALSE(form.CheckOk());
    form.Confirm(true);
    EXPECT_EQ(c.intNumberTolerancePairs1Based, 0);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Tolerances"}) << "the step is recorded unchanged too";
    EXPECT_EQ(undoSteps()[0].kind, kUndoWholeChart);
    EXPECT_FALSE(c.blnChartChanged) << "nothing was edited";
    EXPECT_EQ(coreState().blnNeedsRedraw, kFalse);
    EXPECT_EQ(windows.redraws, 1) << "the chart is drawn again";
}

TEST_F(LineFormsTest, StoredTolerancesGiveTheCapabilityFiguresAndUndoTakesThemAway) {
    WorkingChart& c = lineFour();
    c.intShowStats = 1 + 16;
    ToleranceForm form;
    windows.boxes.clear();
    // The second text is a number, but larger than a Single can hold (about 3.4E38), and the third
    // has two commas. A refused store must leave the working copy unedited.
    for (const char* bad : {"abc", "1e39", "8,5,1"}) {
        EXPECT_FALSE(form.StoreSegment(1, entries(bad, "8", kEndAtChartEnd))) << bad;
        EXPECT_FALSE(form.changed());
    }
    EXPECT_EQ(windows.prompts(), std::vector<std::string>(3, "Please enter numbers for the tolerances."));
    ASSERT_TRUE(form.StoreSegment(1, entries("14", "8", kEndAtChartEnd)));
    EXPECT_TRUE(form.changed());
    EXPECT_FALSE(form.CheckOk());
    form.Confirm(true);
    // The values are written with a flag for each side and the end code, all at the segment's
    // number. This form writes nothing to the chart before `Confirm`.
    ASSERT_EQ(c.intNumberTolerancePairs1Based, 1);
    EXPECT_TRUE(c.blnUppTolSet[1] && c.blnLowTolSet[1]);
    EXPECT_EQ(c.sngUppTol[1], 14);
    EXPECT_EQ(c.sngLowTol[1], 8);
    EXPECT_EQ(c.intTolUntilHaxL[1], kEndAtChartEnd);
    EXPECT_TRUE(c.blnChartChanged);

    // Mean 11.2, mean moving range 1.875, sigma 1.875 / 1.128 = 1.662: Cp = 6 / (6 x 1.662) and
    // Cpk = (14 - 11.2) / (3 x 1.662).
    RecalculateWithAutoScales(c, kRecalcLimits);
    const CapabilityTable table = BuildCapabilityTable(c, MakePanelContext(c, 1, -1));
    ASSERT_EQ(table.lastColumn, 1);
    EXPECT_EQ(table.cells(6, 1), "=0.60");
    // Cpk takes the nearer limit. The upper one is 14 - 11.2 = 2.8 from the mean and the lower one
    // 11.2 - 8 = 3.2, so the upper decides: 2.8 / 4.987 = 0.56.
    EXPECT_EQ(table.cells(7, 1), "=0.56");

    UndoCommand(1);
    EXPECT_EQ(workingChart().intNumberTolerancePairs1Based, 0);
}

// A blank entry is valid and clears the flag of its side, so a segment can have an upper or a
// lower tolerance alone.
TEST_F(LineFormsTest, BlankEntriesAreNotSetAndASegmentMayHaveOneSide) {
    lineFour();
    ToleranceForm form;
    ASSERT_TRUE(form.StoreSegment(1, entries("", "7.5", 2)));
    // The first segment ends at code 2, "Wed", so the new one starts at "Thu". Its end is left
    // unset and has to be chosen before `CheckOk` lets it pass.
    ASSERT_EQ(form.AddSegment(1, 1).position, 2);
    const ToleranceSegment& added = form.segments()[2];
    EXPECT_EQ(added.until, kEndNotSet) << "a later segment has no end yet";
    EXPECT_EQ(added.upperColour, kMagenta) << "it takes the colours of the one before";
    EXPECT_EQ(form.TabCaptions(), (std::vector<std::string>{"Wed", "END NOT SET"}));
    EXPECT_EQ(form.ShowSegment(2).startText, "This segment starts at Thu");
    ASSERT_TRUE(form.StoreSegment(2, entries("12", "", kEndAtChartEnd)));
    EXPECT_FALSE(form.CheckOk());
    form.Confirm(true);
    const WorkingChart& c = workingChart();
    EXPECT_FALSE(c.blnUppTolSet[1]);
    // The value alone could be a real tolerance of 0. Only the flag tells that this side is not
    // set.
    EXPECT_EQ(c.sngUppTol[1], 0);
    EXPECT_EQ(c.sngLowTol[1], 7.5f);
    EXPECT_TRUE(c.blnUppTolSet[2]);
    EXPECT_FALSE(c.blnLowTolSet[2]);
}

TEST_F(LineFormsTest, AddingAfterUntilEndIsRefusedAndRemovingTheOnlySegmentLeavesAFreshOne) {
    lineFour();
    ToleranceForm form;
    // A new form's only segment runs until the end, so nothing can be added before it is given a
    // fixed end.
    const NewSegmentPlace refused = form.AddSegment(1, 1);
    EXPECT_FALSE(refused.position);
    EXPECT_TRUE(refused.endFirst);
    EXPECT_EQ(windows.prompts(),
              std::vector<std::string>{"Please select a fixed end label/date before creating new tolerance segments."});

    ASSERT_TRUE(form.StoreSegment(1, entries("14", "8", 1)));
    // Each segment is added after the last one, so no question is asked. The new ones have no end
    // yet, and that does not stop further adding; only "until end" and the limit of ten do.
    for (Integer k = 1; k < kMaxSegments; ++k) ASSERT_TRUE(form.AddSegment(k, k).position) << k;
    windows.boxes.clear();
    EXPECT_FALSE(form.AddSegment(10, 10).position);
    EXPECT_EQ(windows.prompts(),
              std::vector<std::string>{"The maximum number of tolerance segments has already been reached."});

    windows.boxes.clear();
    // The first answer keeps the segment and the second removes it, which leaves nine.
    windows.answers = {kAnswerNo, kAnswerYes};
    EXPECT_FALSE(form.RemoveSegment(1));
    EXPECT_TRUE(form.RemoveSegment(1));
    EXPECT_EQ(form.segments().count, 9);
    EXPECT_EQ(windows.boxes[0].prompt, "Do you want to remove this tolerance segment?");
    EXPECT_EQ(windows.boxes[0].buttons, kBoxQuestionYesNo + 256) << "No is the default";
    // Eight more removals leave one segment. The next removal is the special case: the list never
    // becomes empty, and the segment that takes its place has no tolerances, the starting colour
    // and "until end".
    for (int i = 0; i < 8; ++i) {
        windows.answers = {kAnswerYes};
        form.RemoveSegment(1);
    }
    windows.answers = {kAnswerYes};
    ASSERT_TRUE(form.RemoveSegment(1));
    ASSERT_EQ(form.segments().count, 1);
    EXPECT_FALSE(form.segments()[1].upperSet);
    EXPECT_EQ(form.segments()[1].upperColour, kMagenta);
    EXPECT_EQ(form.segments()[1].until, kEndAtChartEnd);
}

// A chart may have fewer points than when its tolerances were set. The stored code 30 is then kept
// in the working copy, though the list can only show "END NOT SET" for it.
TEST_F(LineFormsTest, AnEndBeyondTheChartShowsNotSetUntilStoredAgain) {
    WorkingChart& c = lineFour();
    c.intNumberTolerancePairs1Based = 1;
    c.blnUppTolSet[1] = true;
    c.sngUppTol[1] = 14;
    c.intTolUntilHaxL[1] = 30;
    ToleranceForm form;
    EXPECT_EQ(form.TabCaptions(), std::vector<std::string>{""});
    EXPECT_EQ(form.ShowSegment(1).endPosition, form.endLabels().lastPosition());
    EXPECT_EQ(form.segments()[1].until, 30) << "unchanged until stored";
    // Storing with no end chosen replaces the 30 with the unset code, and from then on OK is
    // refused.
    ASSERT_TRUE(form.StoreSegment(1, entries("14", "", std::nullopt)));
    EXPECT_EQ(form.CheckOk()->message, "Please select an end label/date for the tolerances.");
}

// Opening the menu turns off the options a sub-group chart cannot use, even though the chart had
// them on. This is not counted as a change by the user.
TEST_F(LineFormsTest, TheOptionsMenuSettlesSubgroupsAndTargetModeNeedsNoTolerances) {
    WorkingChart& c = useChart(ct::kSubgroup, std::vector<Single>(20, 1), 3);
    c.UseRealSDCapab = true;
    c.blnTargetWithin = true;
    ToleranceForm subgroups;
    const ToleranceOptionsMenu menu = subgroups.OpenOptionsMenu();
    EXPECT_FALSE(menu.sdEnabled);
    EXPECT_FALSE(menu.usualSD);
    EXPECT_FALSE(menu.targetWithin);
    EXPECT_FALSE(subgroups.changed()) << "settling the options is no edit";

    lineFour();
    ToleranceForm form;
    ASSERT_TRUE(form.StoreSegment(1, entries("14", "", kEndAtChartEnd)));
    // Target mode takes its limits from the centre and the standard deviation, so tolerances
    // entered by hand must go first. The option is accepted once both sides are blank.
    EXPECT_FALSE(form.ChooseOption(ToleranceOption::targetWithin));
    EXPECT_EQ(windows.prompts().back(),
              "Please remove all the current tolerance segments and then select this option again.");
    ASSERT_TRUE(form.StoreSegment(1, entries("", "", kEndAtChartEnd)));
    EXPECT_TRUE(form.ChooseOption(ToleranceOption::targetWithin));
    const ToleranceSegmentView target = form.ShowSegment(1);
    EXPECT_EQ(target.upper, "Centre+1SD");
    EXPECT_EQ(target.lower, "Centre-1SD");
    EXPECT_FALSE(target.entriesEnabled);
    EXPECT_FALSE(target.startText);
    EXPECT_FALSE(form.OpenOptionsMenu().zFactorEnabled);
    windows.boxes.clear();
    // The shown text is no number, yet the store returns true and the message about numbers does
    // not appear. The two calls together tell the target mode refusal twice.
    EXPECT_TRUE(form.StoreSegment(1, entries("Centre+1SD", "", kEndAtChartEnd)));
    EXPECT_TRUE(form.RefusedInTargetMode());
    EXPECT_EQ(windows.prompts(), std::vector<std::string>(2, kTargetModeRefusal));

    form.ChooseOption(ToleranceOption::usualSD);
    form.ChooseOption(ToleranceOption::autoTextRightToLeft);
    EXPECT_FALSE(form.CheckOk());
    form.Confirm(true);
    const WorkingChart& stored = workingChart();
    EXPECT_TRUE(stored.blnTargetWithin);
    EXPECT_TRUE(stored.UseRealSDCapab);
    EXPECT_EQ(stored.AutoTextDirection, kTrue);
    // The segment on display in target mode has no tolerances of its own, so no pair is written.
    EXPECT_EQ(stored.intNumberTolerancePairs1Based, 0);
}

// There are always four lines to choose from, each with its own colour and one blank segment.
// Segment calls work on the line selected last, which is why each line is selected before it is
// read.
TEST_F(LineFormsTest, AChartWithoutReferenceLinesOpensWithFourLinesAndOkStoresNoSegments) {
    WorkingChart& c = lineFour();
    c.blnChartChanged = false;
    ReferenceLinesForm form;
    const Long colours[] = {RGB(128, 0, 0), RGB(0, 0, 255), RGB(0, 0, 0), RGB(255, 128, 0)};
    for (Integer line = 1; line <= 4; ++line) {
        EXPECT_EQ(form.LineTabCaption(line), "RefLine" + std::to_string(line));
        form.SelectLine(line);
        EXPECT_EQ(form.SegmentTabCaptions(), std::vector<std::string>{"(until end)"});
        EXPECT_EQ(form.ShowSegment(1).colour, colours[line - 1]) << line;
    }
    // Line numbers end at 4, and a higher one throws like a segment number out of range.
    EXPECT_THROW(form.SelectLine(5), BasicError);
    EXPECT_FALSE(form.CheckOk());
    form.Confirm(true);
    for (Integer g = 1; g <= 4; ++g) EXPECT_EQ(c.intNumberSegments1Based[g], 0) << g;
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Reference Lines"});
    EXPECT_FALSE(c.blnChartChanged);
}

TEST_F(LineFormsTest, AStartWithoutAnEndIsHorizontalAndALineWithoutAStartIsDropped) {
    WorkingChart& c = lineFour();
    ReferenceLinesForm form;
    form.SelectLine(2);
    EXPECT_FALSE(form.StoreSegment(1, {.start = "x", .end = "", .colour = 5, .endCode = kEndAtChartEnd}));
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Please enter numbers for the line values."});
    ASSERT_TRUE(form.StoreSegment(1, {.start = "11.5", .end = "", .colour = 5, .endCode = kEndAtChartEnd}));
    // A blank end takes the start value when the segment is stored, so the working copy already
    // holds 11.5 at both ends before `Confirm`.
    EXPECT_EQ(form.line(2).segments[1].end, 11.5f);
    form.StoreLineSettings("Nominal", std::nullopt);
    EXPECT_EQ(form.LineTabCaption(2), "Nominal");
    form.SelectLine(3);
    // An end value alone is accepted here. The segment is left out only when `Confirm` writes the
    // lines back.
    ASSERT_TRUE(form.StoreSegment(1, {.start = "", .end = "12", .colour = 5, .endCode = kEndAtChartEnd}));
    form.StoreLineSettings("", 1);
    // A blank name falls back to "RefLine" and the number, so the tab still has a caption.
    EXPECT_EQ(form.LineTabCaption(3), "RefLine3");
    form.Confirm(true);
    EXPECT_EQ(c.intNumberSegments1Based[2], 1);
    EXPECT_TRUE(c.blnSegmentUsed(2, 1));
    EXPECT_EQ(c.sngRefLineValueAtStartOfSegment(2, 1), 11.5f);
    EXPECT_EQ(c.sngRefLineValueAtEndOfSegment(2, 1), 11.5f);
    EXPECT_EQ(c.lngRefLineColour(2, 1), 5);
    EXPECT_EQ(c.strRefLineText[2], "Nominal");
    EXPECT_EQ(c.intRefLineGroupGType[2], 0) << "a chart of one part";
    EXPECT_EQ(c.intNumberSegments1Based[3], 0) << "an end value without a start draws nothing";
    EXPECT_TRUE(c.blnChartChanged);
}

TEST_F(LineFormsTest, TheEndChecksRunForEveryLineAndNameTheFirstFailure) {
    lineFour();
    ReferenceLinesForm form;
    form.SelectLine(3);
    ASSERT_TRUE(form.StoreSegment(1, {.start = "10", .end = "", .colour = 0, .endCode = 2}));
    ASSERT_EQ(form.AddSegment(1, 1).position, 2);
    ASSERT_TRUE(form.StoreSegment(2, {.start = "11", .end = "12", .colour = 0, .endCode = 1}));
    const std::optional<RefLineEndFailure> failure = form.CheckOk();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->line, 3);
    EXPECT_EQ(failure->segment.segment, 1);
    EXPECT_EQ(failure->segment.message, kEndsNotAscending);
}

TEST_F(LineFormsTest, TheChartPartsAreNamedWithoutChart) {
    // A chart of two parts offers a name for each, so that a line can be given to one of them. A
    // run chart has one part and offers no names.
    const std::vector<std::pair<WorkingChart, std::vector<std::string>>> cases = {
        {testing::makeChart(ct::kSubgroup, std::vector<Single>(8, 1), 1), {"Mean", "Range"}},
        {testing::makeChart(ct::kSingleMeasurements, {1, 2}), {"Measurements", "Moving Range"}},
        {testing::makeChart(ct::kRun, {1, 2}), {}},
    };
    for (const auto& [chart, names] : cases) {
        // The form works on the working chart, so each sample is copied there before a form is
        // made.
        workingChart() = chart;
        EXPECT_EQ(ReferenceLinesForm().PartNames(), names) << chart.CType;
    }
}

TEST_F(LineFormsTest, TheFontReachesTheChartOnlyThroughOk) {
    WorkingChart& c = lineFour();
    c.ReferenceFName = "arial";
    c.ReferenceFSize = 10;
    c.ReferenceFUnder = kTrue;
    c.ReferenceFStrike = kTrue;
    {
        // The inner scope ends this form without `Confirm`, as closing the dialog with Cancel
        // would.
        ReferenceLinesForm cancelled;
        cancelled.ChooseFont("Liberation Serif", 12, true, true);
    }
    EXPECT_EQ(c.ReferenceFName, "arial");
    EXPECT_EQ(c.ReferenceFUnder, kTrue) << "the chart keeps its font until OK";

    ReferenceLinesForm form;
    form.ChooseFont("Liberation Serif", 12, true, false);
    // The zero line is a toggle and not a set value: one call turns it on from its starting state.
    form.ToggleZeroLine();
    form.ChooseRightToLeft(true);
    form.Confirm(true);
    EXPECT_EQ(c.ReferenceFName, "Liberation Serif");
    EXPECT_EQ(c.ReferenceFSize, 12);
    EXPECT_EQ(c.ReferenceFBold, kTrue);
    EXPECT_EQ(c.ReferenceFItalic, kFalse);
    // Choosing a font clears underline and strikeout in the copy, so both go off on the chart with
    // OK even though they were on before.
    EXPECT_EQ(c.ReferenceFUnder, kFalse) << "the chooser offers no underline";
    EXPECT_EQ(c.ReferenceFStrike, kFalse);
    EXPECT_TRUE(c.ZeroLine);
    EXPECT_EQ(c.AutoTextDirection, kTrue);
}

}  // namespace
}  // namespace vg
