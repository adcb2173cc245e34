// The request text of a chart's default picture and its reading.
#include "varigram/addons/default_picture_request.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

// Checks that a request written by BuildDefaultPictureRequest is read back by
// ParseScatterAddOnInfo with the same fields, and that text which can't be used leaves the
// defaults standing. The parser's second argument is the last point to fall back on.
TEST(DefaultPictureRequestTest, TheSideGraphsRequestReadsBackAsItWasAsked) {
    DefaultPictureRequest side;
    side.quick = true;
    side.part = 1;
    side.lastPoint = 41;
    const std::string text = BuildDefaultPictureRequest(side);
    // After the name and version come part, first point, last point, four margins and the size
    // factor.
    EXPECT_EQ(text, "DrawPictureQuick;v1;1;0;41;0;0;0;0;1;");
    // The fallback 7 differs from 41, so lastPoint can only have come from the text.
    const DefaultPictureRequest back = ParseScatterAddOnInfo(text, 7);
    EXPECT_TRUE(back.quick);
    EXPECT_EQ(back.part, 1);
    EXPECT_EQ(back.lastPoint, 41);

    DefaultPictureRequest chart;
    chart.firstPoint = 10;
    chart.lastPoint = 20;
    chart.margins = {12.5f, 0, 3, 250};
    chart.sizeFactor = 0.75f;
    const DefaultPictureRequest read = ParseScatterAddOnInfo(BuildDefaultPictureRequest(chart), 0);
    EXPECT_FALSE(read.quick);
    EXPECT_EQ(read.firstPoint, 10);
    EXPECT_EQ(read.margins, chart.margins);
    EXPECT_EQ(read.sizeFactor, 0.75f);
}

TEST(DefaultPictureRequestTest, AnotherVersionOrFieldsThatAreNoNumbersKeepTheDefaults) {
    const DefaultPictureRequest other = ParseScatterAddOnInfo("DrawPicture;v2;1;5;6;1;1;1;1;2;", 33);
    EXPECT_FALSE(other.quick);
    EXPECT_EQ(other.part, 0);
    EXPECT_EQ(other.firstPoint, 0);
    EXPECT_EQ(other.lastPoint, 33);
    EXPECT_EQ(other.sizeFactor, 1);
    EXPECT_TRUE(ParseScatterAddOnInfo("drawpicturequick", 3).quick);

    // Each field stands alone here: x and 99999 are dropped, yet the 7 after them still replaces
    // the fallback 33.
    const DefaultPictureRequest damaged = ParseScatterAddOnInfo("DrawPicture;V1;x;99999;7;a;;", 33);
    EXPECT_EQ(damaged.part, 0);
    EXPECT_EQ(damaged.firstPoint, 0);
    EXPECT_EQ(damaged.lastPoint, 7);
    EXPECT_EQ(damaged.margins[0], 0);
    EXPECT_EQ(damaged.sizeFactor, 1);
}

}  // namespace
}  // namespace vg
