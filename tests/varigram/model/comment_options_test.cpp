/*
 * Runs a table of stored comments through the functions that tell a drawing-option line from the
 * text shown for a point. Each row is read, checked to be unaltered by the reading, and then
 * cleared, so clearing has to stay last in the loop.
 */
#include "varigram/model/comment_options.h"

#include <gtest/gtest.h>

#include "varigram/model/working_chart.h"

namespace vg {
namespace {

// A leading drawing-option line of the first comment is no comment of point 1; what follows it
// is, whatever ends the line. Other values' comments and other first comments are shown whole.
TEST(CommentOptions, TheFirstCommentsDrawingOptionLineIsNoPointComment) {
    struct Case {
        Long value;
        const char* stored;
        CommentDrawingOption option;
        // An empty text here also means that HasPointComment must answer false.
        const char* shown;
        const char* afterClearing;
    };
    const Case cases[] = {
        {0, "LineType=Bars", CommentDrawingOption::bars, "", "LineType=Bars"},
        {0, "linetype=LAGS", CommentDrawingOption::lags, "", "linetype=LAGS"},
        {0, "LineType=Bars\r\nValve replaced", CommentDrawingOption::bars, "Valve replaced", "LineType=Bars"},
        {0, "LineType=Lags\x7fnight\x7fshift", CommentDrawingOption::lags, "night\x7fshift", "LineType=Lags"},
        {0, "LineType=Bars\nnew batch", CommentDrawingOption::bars, "new batch", "LineType=Bars"},
        {0, "LineType=Line", CommentDrawingOption::none, "LineType=Line", ""},
        {0, "LineType=Bar", CommentDrawingOption::none, "LineType=Bar", ""},
        {0, "Valve replaced", CommentDrawingOption::none, "Valve replaced", ""},
        {1, "LineType=Bars", CommentDrawingOption::bars, "LineType=Bars", ""},
    };
    for (const Case& k : cases) {
        WorkingChart c;
        c.Comments.redim(0, 2);
        c.Comments[k.value] = k.stored;
        // This call gets the text without its index, so the row for value 1 still yields bars
        // although PointComment shows that line whole.
        EXPECT_EQ(DrawingOptionOfComment(k.stored), k.option) << k.stored;
        EXPECT_EQ(PointComment(c, k.value), k.shown) << k.stored;
        EXPECT_EQ(HasPointComment(c, k.value), *k.shown != '\0') << k.stored;
        EXPECT_EQ(c.Comments[k.value], k.stored) << "reading keeps the stored text";
        ClearPointComment(c, k.value);
        EXPECT_EQ(c.Comments[k.value], k.afterClearing) << k.stored;
    }
    WorkingChart c;
    // Entry 0 is the only one, so index 3 lies outside the array and must give an empty text
    // instead of an error.
    c.Comments.redim(0, 0);
    EXPECT_EQ(PointComment(c, 3), "") << "a value without a comment entry";
}

}  // namespace
}  // namespace vg
