// The marks of the preview's lines: how many a step allows, the stars running out, and the
// order in which marked lines are taken.
#include "tapline/wizard/logic/preview_marks.h"

#include <gtest/gtest.h>

namespace vg::tapline {
namespace {

TEST(PreviewMarks, AOneMarkStepRefusesASecondLineUntilTheFirstIsUnmarked) {
    PreviewMarks marks(10);
    marks.resize(5);
    EXPECT_TRUE(marks.mark(2, 1));
    EXPECT_FALSE(marks.mark(3, 1));
    EXPECT_EQ(marks.starOf(2), 0);
    EXPECT_EQ(marks.starOf(3), -1);
    EXPECT_TRUE(marks.mark(2, 1)) << "a marked line stays marked";
    marks.unmark(2);
    EXPECT_TRUE(marks.mark(3, 1));
    EXPECT_EQ(marks.starOf(3), 0) << "the freed star marks the next line";
    EXPECT_EQ(marks.lineOf(0), 3);
}

// The step allows 20 marks but there are two stars, so the smaller number decides. After resize(6)
// the lines are 0 to 5, and -1 and 6 are refused.
TEST(PreviewMarks, MarkingStopsWhenTheStarsRunOut) {
    PreviewMarks marks(2);
    marks.resize(6);
    EXPECT_TRUE(marks.mark(0, 20));
    EXPECT_TRUE(marks.mark(1, 20));
    EXPECT_FALSE(marks.mark(2, 20));
    EXPECT_EQ(marks.count(), 2);
    EXPECT_FALSE(marks.mark(-1, 20));
    EXPECT_FALSE(marks.mark(6, 20));
}

TEST(PreviewMarks, MarkedLinesAreTakenInLineOrderNotMarkingOrder) {
    PreviewMarks marks(5);
    marks.resize(8);
    for (Long line : {6, 1, 4}) ASSERT_TRUE(marks.mark(line, 5));
    EXPECT_EQ(marks.findMarked(false), 1);
    EXPECT_EQ(marks.findMarked(true), 1);
    EXPECT_EQ(marks.findMarked(true), 4);
    EXPECT_EQ(marks.count(), 1);
    EXPECT_TRUE(marks.mark(0, 5));
    EXPECT_EQ(marks.starOf(0), 1) << "the first free star; line 6 keeps star 0";
    marks.clear();
    EXPECT_EQ(marks.count(), 0);
    EXPECT_EQ(marks.findMarked(true), -1);
    marks.resize(3);
    EXPECT_FALSE(marks.isMarked(2));
}

}  // namespace
}  // namespace vg::tapline
