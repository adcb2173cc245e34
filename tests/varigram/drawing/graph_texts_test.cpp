// Graph texts on the recording target: a text with its pointer and arrow head, where a pointer
// leaves its box, texts kept inside the plot (with and without correcting their positions),
// texts of other points or parts left out, several lines, and a pointer with no length.
#include "varigram/drawing/graph_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/strings.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "tests/varigram/drawing/drawing_fixture.h"
#include "tests/varigram/drawing/recorded_drawing.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

constexpr Long kNoteColour = RGBColour(0, 90, 180);

class GraphTextsTest : public DrawingTest {
protected:
    RecordingTarget picture{800, 600};

    void SetUp() override {
        DrawingTest::SetUp();
        picture.SetScaleMode(kScalePixels);
        std::vector<Single> values;
        for (int i = 0; i < 30; ++i) values.push_back(static_cast<Single>(10 + (i % 3)));
        chart() = chartToDraw(chart_type::kSingleMeasurements, values, "", "Notes");
        chart().intShowStats = 32;
    }
    // Graph text k at point x and value y of the upper part; no pointer.
    void addText(Integer k, const std::string& text, Single x, Single y) {
        WorkingChart& c = chart();
        c.NumGraphText = std::max(c.NumGraphText, k);
        c.GraphText[k] = text;
        c.GTextX[k] = x;
        c.GTextY[k] = y;
        c.GTextGType[k] = 0;
        c.ToLineX[k] = -1;
        c.GraphTextIndividual_FName[k] = "arial";
        c.GraphTextIndividual_FSize[k] = 8.25f;
        c.GraphTextIndividual_Col[k] = kNoteColour;
    }
    void pointAt(Integer k, Integer point) { chart().ToLineX[k] = static_cast<Single>(-2 - point); }
    void draw(Integer first = 0, Integer last = -1) {
        picture.calls.clear();
        DrawChartRequest request;
        request.drawGraphTexts = true;
        DrawChart(picture, first, last, request);
    }
    std::vector<DrawCall> notes() const {
        std::vector<DrawCall> out;
        for (const DrawCall& t : picture.texts()) {
            if (t.colour == kNoteColour) out.push_back(t);
        }
        return out;
    }
    // The width of "?" in the default chart font: the arrow head's length.
    double arrowLength() {
        picture.SetFont(TargetFont{});
        return picture.extentOf("?").width;
    }
};

TEST_F(GraphTextsTest, ATextDrawsWithItsPointerAndAnArrowHeadAtThePointedEnd) {
    addText(1, "Look here", 3, 14);
    pointAt(1, 12);
    draw();
    const std::vector<DrawCall> text = notes();
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].text, "Look here");
    EXPECT_EQ(text[0].x1, deviceXOf(3));
    EXPECT_EQ(text[0].y1, deviceYOf(14));

    const std::vector<DrawCall> lines = linesOf(picture, kNoteColour);
    ASSERT_EQ(lines.size(), 3u);  // the pointer and the two strokes of its head
    const DrawCall& pointer = lines[0];
    // The pointer runs from the text's box towards point 12 and stops short of its symbol.
    const TextExtent box = picture.extentOf("Look here");
    const double px = pointer.x2, py = pointer.y2;
    const double left = text[0].x1, top = text[0].y1, right = left + box.width, bottom = top + box.height;
    const bool onSide = (std::abs(pointer.x1 - left) <= 1 || std::abs(pointer.x1 - right) <= 1) &&
                        pointer.y1 >= top - 1 && pointer.y1 <= bottom + 1;
    const bool onTopOrBottom = (std::abs(pointer.y1 - top) <= 1 || std::abs(pointer.y1 - bottom) <= 1) &&
                               pointer.x1 >= left - 1 && pointer.x1 <= right + 1;
    EXPECT_TRUE(onSide || onTopOrBottom) << pointer.x1 << "," << pointer.y1;
    const double toPointX = deviceXOf(12) - px, toPointY = deviceYOf(chart().XData[12]) - py;
    EXPECT_GT(std::hypot(toPointX, toPointY), 0);
    EXPECT_LT(std::hypot(toPointX, toPointY), 6 * chartGeometry().sngHalfCharWidth);
    // Two strokes of the arrow's length from the pointed end, 30 degrees either side of the
    // pointer, pointing back along it.
    const double dirX = pointer.x2 - pointer.x1, dirY = pointer.y2 - pointer.y1;
    const double length = arrowLength();
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        const DrawCall& head = lines[static_cast<std::size_t>(k)];
        EXPECT_EQ(head.x1, px);
        EXPECT_EQ(head.y1, py);
        const double hx = head.x2 - head.x1, hy = head.y2 - head.y1;
        EXPECT_NEAR(std::hypot(hx, hy), length, 1.5);
        const double cosine = (hx * dirX + hy * dirY) / (std::hypot(hx, hy) * std::hypot(dirX, dirY));
        EXPECT_NEAR(std::acos(cosine) * 180 / 3.141593, 150, 8);
    }
    const double cross1 = (lines[1].x2 - px) * dirY - (lines[1].y2 - py) * dirX;
    const double cross2 = (lines[2].x2 - px) * dirY - (lines[2].y2 - py) * dirX;
    EXPECT_LT(cross1 * cross2, 0);  // one each side of the pointer
}

TEST_F(GraphTextsTest, APointerLeavesItsBoxThroughTheEdgeFacingThePoint) {
    struct Case {
        const char* name;
        double px, py;
        Integer x, y;
    };
    // A box from (100, 50) to (200, 70), centre (150, 60).
    const Case cases[] = {
        {"far below right, through the right edge", 400, 90, 200, 66},
        {"below right, through the bottom", 170, 160, 152, 70},
        {"above, through the top", 150, 0, 150, 50},
        {"left, through the left edge", 0, 60, 100, 60},
        {"on the far corner's diagonal", 250, 80, 200, 70},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const PointerStart start = GraphTextPointerStart(100, 50, 200, 70, k.px, k.py);
        EXPECT_EQ(start.x, k.x);
        EXPECT_EQ(start.y, k.y);
    }
    // A box less than four high starts its pointer at its centre.
    const PointerStart tiny = GraphTextPointerStart(100, 50, 200, 53, 400, 300);
    EXPECT_EQ(tiny.x, 150);
    EXPECT_EQ(tiny.y, 52);
}

TEST_F(GraphTextsTest, ATextTooLongForTheRoomLeftIsShiftedLeftAndItsPositionCorrectedOnlyWhenAllowed) {
    addText(1, "A note that is far too long to fit", 27, 14);
    draw();
    const WorkingChart& c = chart();
    ASSERT_EQ(notes().size(), 1u);
    const DrawCall shifted = notes()[0];
    EXPECT_NEAR(shifted.x1 + picture.extentOf(shifted.text).width, c.AxisE + drawingState().sngGraphLeft, 1);
    EXPECT_FLOAT_EQ(chart().GTextX[1], 27);  // the chart drawing does not move it

    bool moved = false;
    picture.calls.clear();
    DrawGraphTexts(picture, 0, 29, -1, moved);
    EXPECT_FALSE(moved);
    EXPECT_FLOAT_EQ(chart().GTextX[1], 27);

    moved = true;
    DrawGraphTexts(picture, 0, 29, -1, moved);
    EXPECT_TRUE(moved);
    EXPECT_LT(chart().GTextX[1], 27);
    EXPECT_NEAR(PointIndexToPosition(chart().GTextX[1]), shifted.x1 - drawingState().sngGraphLeft, 1);
}

TEST_F(GraphTextsTest, TextsOfOtherPointsOrPartsAreLeftOutAndATextLeftOfThePointsStandsAtTheLeftEnd) {
    addText(1, "Before", 2, 14);  // left of the points shown, pointing at a shown point
    pointAt(1, 8);
    addText(2, "Hidden", 10, 14);  // pointing at a point not shown
    pointAt(2, 25);
    addText(3, "Lower part", 10, 2);
    chart().GTextGType[3] = 1;
    addText(4, "Beyond", 22, 14);
    draw(5, 20);
    const std::vector<DrawCall> texts = notes();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Before");
    EXPECT_EQ(texts[0].x1, chart().GraphLAxis + drawingState().sngGraphLeft);
}

TEST_F(GraphTextsTest, LinesSeparatedByCharacter127StandUnderEachOtherAtOneLeftEdge) {
    addText(1, "One" + Chr(127) + "Two" + Chr(127) + "Three", 5, 14);
    draw();
    const std::vector<DrawCall> texts = notes();
    ASSERT_EQ(texts.size(), 3u);
    const double lineHeight = picture.extentOf("One").height;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i].x1, texts[0].x1);
        EXPECT_NEAR(texts[i].y1, texts[0].y1 + lineHeight * static_cast<double>(i), 0.5);
    }
    EXPECT_EQ(texts[2].text, "Three");
}

TEST_F(GraphTextsTest, APointerToAPointWithoutAValueDrawsNoPointerAndRaisesNothing) {
    chart().XDataI[12] = 0;
    addText(1, "Missing", 3, 14);
    pointAt(1, 12);
    draw();
    ASSERT_EQ(notes().size(), 1u);
    EXPECT_TRUE(linesOf(picture, kNoteColour).empty());
    EXPECT_TRUE(windows.boxes.empty());
}

}  // namespace
}  // namespace vg::testing
