// Point comments: the stored form, the opening text, the store and delete commands, and the
// comment box's size for its text.
#include "varigram/dataentry/point_comments.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/logic/recording_target.h"
#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/undo/undo_restore.h"

namespace vg {
namespace {

// Takes a point comment through its life: conversion between the box's text and the stored form,
// the opening text, storing, deleting and undoing, and the size and place of the box. StoreComment
// and DeleteComment act on the shared working chart, need it unlocked and report by their return
// value whether anything changed. The text and layout functions depend only on their arguments, so
// the box can be measured with a recording target instead of a window.
class PointCommentsTest : public testing::DataEntryTest {};

TEST_F(PointCommentsTest, LineBreaksAreStoredAsOneCharacterEachAndShownAsCrLf) {
    EXPECT_EQ(StoredComment("first\r\nsecond"), "first\x7fsecond");
    // A lone line feed and a lone carriage return each count as one break, just as the pair does.
    EXPECT_EQ(StoredComment("first\nsecond\rthird"), "first\x7fsecond\x7fthird");
    EXPECT_EQ(CommentBoxText("first\x7fsecond"), "first\r\nsecond");
    // Two breaks in a row must survive the way out and back. The literal is split because b is a
    // hexadecimal digit and would otherwise be read as part of the escape before it.
    EXPECT_EQ(StoredComment(CommentBoxText("a\x7f\x7f"
                                           "b")),
              "a\x7f\x7f"
              "b");
    // One empty line is no comment at all.
    EXPECT_EQ(StoredComment("\r\n"), "");
    EXPECT_EQ(StoredComment("\n"), "");
}

TEST_F(PointCommentsTest, ANewCommentStartsWithTheUsersNameOnALineOfItsOwn) {
    // The break after the name is already in the stored form, so the result can be handled like a
    // saved comment.
    EXPECT_EQ(OpeningCommentText("", true, "Ann"), "Ann:\x7f");
    EXPECT_EQ(OpeningCommentText("", false, "Ann"), "");
    // Without a name there is no line at all, not a colon standing alone.
    EXPECT_EQ(OpeningCommentText("", true, ""), "");
    EXPECT_EQ(OpeningCommentText("kept", true, "Ann"), "kept");
}

TEST_F(PointCommentsTest, CommentsBelongToPointsOrInSubGroupChartsToValues) {
    const WorkingChart& run = useChart(chart_type::kRun, {1, 2, 3});
    EXPECT_EQ(CommentIndexOfCell(GridMapFor(run), 3, 1), 2);
    EXPECT_FALSE(CommentIndexOfCell(GridMapFor(run), 0, 1));
    const WorkingChart& groups = useChart(kSubGroupChartType, {1, 2, 3, 4, 5, 6}, 1);
    // Six values in two sub-groups have a stride of 3, so row 2, column 2 is value 3 + 1 = 4,
    // although its point is 1.
    EXPECT_EQ(CommentIndexOfCell(GridMapFor(groups), 2, 2), 4);
}

TEST_F(PointCommentsTest, AStoredCommentIsOneUndoStepAndAnEditOfLetterCaseOnlyIsKept) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2, 3});
    EXPECT_TRUE(StoreComment(1, "Pump\x7freset"));
    EXPECT_EQ(c.Comments[1], "Pump\x7freset");
    EXPECT_TRUE(c.blnChartChanged);
    // The same text again reports no change and adds no step, which is why two steps are expected
    // after three calls.
    EXPECT_FALSE(StoreComment(1, "Pump\x7freset"));
    // The comparison must heed letter case, or this correction would be lost.
    EXPECT_TRUE(StoreComment(1, "pump\x7freset"));
    EXPECT_EQ(c.Comments[1], "pump\x7freset");
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Comments", "Comments"}));
    // Takes back only the newest step, so the first stored text returns rather than an empty one.
    UndoActions(1);
    EXPECT_EQ(c.Comments[1], "Pump\x7freset");
}

TEST_F(PointCommentsTest, ADeletedCommentMarksTheChartChangedSoThatItIsSaved) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2, 3});
    c.Comments[0] = "note";
    // Cleared after the comment is put in, so that only the deletion can set it.
    c.blnChartChanged = false;
    EXPECT_TRUE(DeleteComment(0));
    EXPECT_EQ(c.Comments[0], "");
    EXPECT_TRUE(c.blnChartChanged);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Delete Comment"});
    // Nothing to delete records nothing.
    EXPECT_FALSE(DeleteComment(0));
    EXPECT_EQ(undoDescriptions().size(), 1u);
}

TEST_F(PointCommentsTest, LockedDataKeepTheirComments) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2});
    c.Comments[0] = "note";
    c.blnDataLocked = true;
    // Both commands refuse by returning false, before any step is recorded.
    EXPECT_FALSE(StoreComment(0, "other"));
    EXPECT_FALSE(DeleteComment(0));
    EXPECT_EQ(c.Comments[0], "note");
    EXPECT_TRUE(undoDescriptions().empty());
}

TEST_F(PointCommentsTest, TheBoxHoldsFourToTenLinesAndSixteenToFiftyLetters) {
    RecordingTarget measure;
    const Single line = measure.TextHeight("Xg");
    const Single letter = measure.TextWidth("X");
    const auto lines = [](int n) {
        std::string t;
        // The break goes in front of every line but the first, so n lines have n - 1 breaks and no
        // empty line at the end.
        for (int i = 0; i < n; ++i) t += (i ? "\r\n" : "") + std::string("x");
        return t;
    };
    // Three lines and the two empty ones added give four; thirty lines stop at ten.
    EXPECT_FLOAT_EQ(FitCommentBox(measure, lines(3), false, 0, 0, 15, 15).textHeight, 4 * line + 6 * 15);
    EXPECT_FLOAT_EQ(FitCommentBox(measure, lines(30), false, 0, 0, 15, 15).textHeight, 10 * line + 6 * 15);
    const CommentBoxSize shortText = FitCommentBox(measure, "ab", false, 0, 0, 15, 15);
    // Two letters are widened to the minimum of sixteen, plus a margin of four times the 15 passed
    // in.
    EXPECT_FLOAT_EQ(shortText.textWidth, measure.TextWidth(std::string(16, 'X')) + 4 * 15);
    EXPECT_FLOAT_EQ(shortText.boxWidth, shortText.textWidth + 150);
    EXPECT_FLOAT_EQ(shortText.boxHeight, shortText.textHeight + 150);
    // A long line is wrapped at fifty letters.
    const CommentBoxSize wide = FitCommentBox(measure, std::string(120, 'X'), false, 0, 0, 15, 15);
    // The half unit allows for rounding in the sum. Together with the lower bound below, it shows
    // that the 120 letters were wrapped near the limit and not much earlier.
    EXPECT_LE(wide.textWidth, measure.TextWidth(std::string(50, 'X')) + 4 * 15 + 0.5f);
    EXPECT_GT(wide.textWidth, 40 * letter);
}

TEST_F(PointCommentsTest, WhileTypingTheBoxGrowsAheadOfTheTextAndNeverShrinks) {
    RecordingTarget measure;
    const Single six = measure.TextWidth(std::string(6, 'X'));
    // Measured as for a box just opened, with no earlier size; the result is then fed back as the
    // current size.
    const CommentBoxSize first = FitCommentBox(measure, "ab", false, 0, 0, 15, 15);
    // Typing into a box of that size: the text reaches it, so the box grows by six letters.
    const CommentBoxSize grown = FitCommentBox(measure, "ab", true, first.textWidth, first.textHeight, 15, 15);
    EXPECT_FLOAT_EQ(grown.textWidth, first.textWidth + six);
    // A much wider box keeps its width and height.
    const CommentBoxSize kept = FitCommentBox(measure, "ab", true, first.textWidth + 2 * six, 9000, 15, 15);
    EXPECT_TRUE(kept.unchanged);
    EXPECT_FLOAT_EQ(kept.textHeight, 9000);
}

TEST_F(PointCommentsTest, ABoxPastTheWindowsEdgeIsMovedInside) {
    // The right edge would be 900 + 200 = 1100 in a width of 1000, so left becomes 800. The bottom
    // would be 850 in a height of 800, so top becomes 650.
    const BoxCorner moved = KeepBoxInside({900, 700}, 200, 150, 1000, 800);
    EXPECT_FLOAT_EQ(moved.left, 800);
    EXPECT_FLOAT_EQ(moved.top, 650);
    // Ends at 210 and 170, well inside, so the corner is returned as given.
    const BoxCorner kept = KeepBoxInside({10, 20}, 200, 150, 1000, 800);
    EXPECT_FLOAT_EQ(kept.left, 10);
    EXPECT_FLOAT_EQ(kept.top, 20);
}

}  // namespace
}  // namespace vg
