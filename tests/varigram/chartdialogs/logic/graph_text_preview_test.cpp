// The graph text preview without its window, on recording targets: the mapping both ways, texts
// kept inside the plot, the marks and the pointer dropped inside its frame, the hit test, placing
// by the inverse mapping, taking a text out of the texts' layer, a preview that maps nothing, and
// the rules of a drag.
#include "varigram/chartdialogs/logic/graph_text_preview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/graphics/logic/recording_target.h"
#include "platform/settings/user_settings.h"
#include "tests/varigram/chartdialogs/logic/graph_text_fixture.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "varigram/chartdialogs/logic/preview_drag.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/stats/chart_types.h"

namespace vg {
namespace {

namespace ct = chart_type;

// Both layers recorded; what is restored from the chart's layer is kept.
class RecordedLayers : public PreviewLayers {
public:
    // Both targets work in pixels, so the recorded positions can be compared directly with those
    // of PartMapping.
    RecordedLayers() {
        chart.SetScaleMode(kScalePixels);
        texts.SetScaleMode(kScalePixels);
    }
    DrawingTarget& BeginChartLayer(Long backColour) override {
        // Drops the calls of an earlier repaint, so the recording holds one drawing of the chart
        // at a time.
        chart.calls.clear();
        chart.SetBackColor(backColour);
        chart.Cls();
        return chart;
    }
    void EndChartLayer() override {
        ++chartsDrawn;
        // The chart's layer is finished before texts are written, so clearing here leaves just the
        // texts written after the chart was drawn.
        texts.calls.clear();
    }
    DrawingTarget& TextLayer() override { return texts; }
    // Restoring is only noted and removes nothing from the recorded texts. Tests check erasing
    // through rectangles and lines, and writing through written().
    void RestoreRectangle(Integer left, Integer top, Integer width, Integer height) override {
        rectangles.push_back({double(left), double(top), double(width), double(height)});
    }
    void RestoreLine(Integer x1, Integer y1, Integer x2, Integer y2, Integer width) override {
        lines.push_back({x1, y1, x2, y2, width});
    }
    // The texts written on the texts' layer since the last look.
    std::vector<std::string> written() {
        // A text of several lines gives one entry for each line. Reading also empties the record,
        // so tests call this once and ignore the result to forget what a repaint wrote.
        std::vector<std::string> out;
        for (const DrawCall& t : texts.texts()) out.push_back(t.text);
        texts.calls.clear();
        return out;
    }

    struct Line {
        Integer x1, y1, x2, y2, width;
    };
    RecordingTarget chart{600, 400};
    RecordingTarget texts{600, 400};
    int chartsDrawn = 0;
    std::vector<PixelRect> rectangles;
    std::vector<Line> lines;
};

class GraphTextPreviewTest : public testing::GraphTextFixture {
protected:
    void SetUp() override {
        GraphTextFixture::SetUp();
        std::vector<Single> values;
        // Points 0 to 20 with values running 10, 11, 12, 13 and round again, so texts placed at
        // values such as 11 or 12 lie among the data.
        for (int i = 0; i < 21; ++i) values.push_back(Single(10 + i % 4));
        workingChart() = testing::chartToDraw(ct::kRun, values, "", "Fill");
        // Set after the assignment above, which replaces the whole chart. With one partition, a
        // repaint shows all 21 points.
        workingChart().NumPartitions = 1;
    }
    static void addText(Integer n, const std::string& text, Single x, Single y) {
        GraphTextFixture::addText(workingChart(), n, text, x, y);
    }

    // Must stay declared before preview, as members are built in the order of declaration and
    // preview is built on the layers.
    RecordedLayers layers;
    GraphTextPreview preview{layers};
};

// A plot from (50, 20) to (450, 220), points 10 to 30 across it, values 0 to 40 up it (down a
// reversed scale).
PartMapping plotOf(bool reversed = false) {
    // 400 pixels over 20 points make 20 pixels a point, and 200 pixels over 40 make 5 pixels a
    // unit of value. Reversing starts from the top edge with a negative height, so one formula
    // serves both directions: value 40 lies at 20 + 200 = 220.
    PartMapping m;
    m.firstX = 50;
    m.lastX = 450;
    m.originY = reversed ? 20 : 220;
    m.plotHeight = reversed ? -200 : 200;
    m.bottomValue = 0;
    m.range = 40;
    m.span = 20;
    m.firstPoint = 10;
    return m;
}

TEST_F(GraphTextPreviewTest, TheMappingTurnsPixelsBackIntoTheStoredPositions) {
    PartMapping m = plotOf();
    ASSERT_TRUE(m.mapsBack());
    EXPECT_EQ(m.X(10), 50);
    EXPECT_EQ(m.X(30), 450);
    // 50 + 5.01 * 20 = 150.2, which is cut to 150.
    EXPECT_EQ(m.X(15.01), 150) << "to the whole pixel below";
    EXPECT_EQ(m.Y(0), 220);
    EXPECT_EQ(m.Y(40), 20);
    EXPECT_FLOAT_EQ(m.pointAt(250), 20);
    EXPECT_FLOAT_EQ(m.valueAt(120), 20);
    // Point 17.5 falls exactly on pixel 200, so it comes back unchanged. A position between two
    // pixels would come back a little smaller.
    EXPECT_FLOAT_EQ(m.pointAt(m.X(17.5)), 17.5f);
    EXPECT_EQ(m.plotTop(), 20);
    EXPECT_EQ(m.plotBottom(), 220);

    m = plotOf(true);  // a reversed scale shows its least value at the top
    EXPECT_EQ(m.Y(0), 20);
    EXPECT_FLOAT_EQ(m.valueAt(220), 40);
    // Top and bottom keep their order although the height is negative, so code that holds a box
    // inside the plot needs no case for reversed scales.
    EXPECT_EQ(m.plotTop(), 20);
    EXPECT_EQ(m.plotBottom(), 220);

    // Spoils one field of a good mapping at a time. Span, width, height and range are each a
    // divisor in one direction or the other, so a zero in any of them means that pixels and
    // positions can't be turned into each other.
    const auto without = [](auto change) {
        PartMapping n = plotOf();
        change(n);
        return n.mapsBack();
    };
    EXPECT_FALSE(without([](PartMapping& n) { n.span = 0; }));
    EXPECT_FALSE(without([](PartMapping& n) { n.lastX = n.firstX; }));
    EXPECT_FALSE(without([](PartMapping& n) { n.plotHeight = 0; }));
    EXPECT_FALSE(without([](PartMapping& n) { n.range = 0; }));
}

TEST_F(GraphTextPreviewTest, ARepaintDrawsTheChartThenEveryTextOfThePartition) {
    addText(1, "Start", 2, 11);
    addText(2, "End", 15, 12);
    workingChart().NumPartitions = 2;
    // Partitions count from 0 here. Of the 21 points the first partition gets 0 to 10, which is a
    // span of 10 steps, so the text at point 15 is not drawn.
    preview.Repaint(0);
    EXPECT_EQ(layers.chartsDrawn, 1);
    EXPECT_EQ(preview.firstPoint(), 0);
    EXPECT_EQ(preview.lastPoint(), 10);
    const PartMapping& m = preview.mapping();
    EXPECT_EQ(m.plotLeft(), workingChart().GraphLAxis);
    EXPECT_EQ(m.span, 10);
    EXPECT_EQ(layers.written(), std::vector<std::string>{"Start"}) << "the second text lies in partition 2";
    EXPECT_FALSE(preview.marks().shown);
}

TEST_F(GraphTextPreviewTest, MarkingFramesTheBoxAndKeepsItInsideThePlot) {
    addText(1, "Two\x7flines", 4, 12);
    addText(2, "A text far too long for the last point", 20, 12);
    preview.Repaint(0);
    // Forgets the texts of the repaint, so that the next look shows what Mark alone wrote.
    layers.written();
    const PartMapping m = preview.mapping();
    const PixelBox box = preview.BoxOf(1);
    EXPECT_EQ(box.left, m.X(4));
    EXPECT_EQ(box.top, m.Y(12));
    EXPECT_EQ(box.bottom - box.top, 2 * layers.texts.extentOf("Two").height) << "two lines";

    // Mark returns true only when it dropped a pointer, and this text has none.
    EXPECT_FALSE(preview.Mark(1));
    const PreviewMarks& marks = preview.marks();
    EXPECT_EQ(marks.text, 1);
    EXPECT_TRUE(marks.shown);
    // The frame is one pixel wider than the box on the left and right but no higher. A box from
    // 100 to 160 gets a frame that starts at 99 and is 62 wide.
    EXPECT_EQ(marks.frame.left, box.left - 1);
    EXPECT_EQ(marks.frame.width, box.right - box.left + 2);
    EXPECT_EQ(marks.frame.height, box.bottom - box.top);
    EXPECT_EQ(marks.handles[0].x, box.left - 2);
    EXPECT_EQ(marks.handles[7].y, box.bottom - 2);
    EXPECT_FALSE(marks.pointerEnd);
    EXPECT_EQ(workingChart().GTextX[1], 4.0f) << "a box inside is never moved";
    EXPECT_EQ(layers.written(), (std::vector<std::string>{"Two", "lines"})) << "the marked text alone";

    preview.Mark(2);
    // Text 2 starts on the last point, at the right edge, so marking moves it left until its box
    // ends on that edge. The new position goes into GTextX, which means that marking can change
    // the chart.
    EXPECT_EQ(preview.marks().frame.left + preview.marks().frame.width - 1, m.plotRight());
    EXPECT_LT(workingChart().GTextX[2], 20.0f);
    EXPECT_EQ(m.X(workingChart().GTextX[2]), preview.marks().frame.left + 1) << "stored where it is shown";

    layers.written();
    preview.Unmark(-1);
    // Texts are numbered from 1, so 0 stands for no marked text.
    EXPECT_EQ(preview.marks().text, 0);
    EXPECT_TRUE(layers.written().empty());
}

TEST_F(GraphTextPreviewTest, APointerToAChosenPlaceInsideItsFrameIsDropped) {
    addText(1, "Here", 5, 12);
    preview.Repaint(0);
    const PixelBox box = preview.BoxOf(1);
    const PartMapping m = preview.mapping();
    WorkingChart& c = workingChart();

    // An end well away from the box gets its handle centred on it.
    EXPECT_FALSE(preview.PlacePointer(1, 0, box.left + 5, box.bottom + 40, true));
    // Stops the test here if there is no handle, since the next line reads the optional.
    ASSERT_TRUE(preview.marks().pointerEnd);
    const PixelRect handle = *preview.marks().pointerEnd;
    // The odd width gives the handle a true centre pixel: a half size of 3 makes it 7 wide, with 3
    // pixels on either side.
    EXPECT_EQ(handle.width, 2 * preview.arrowHalfSize() + 1);
    EXPECT_EQ(handle.left + preview.arrowHalfSize(), box.left + 5);
    EXPECT_FLOAT_EQ(c.ToLineY[1], m.valueAt(box.bottom + 40));

    // An end on the frame's border keeps the pointer; one strictly inside drops it.
    c.ToLineX[1] = m.pointAt(box.left - 1);
    // The height lies inside the frame, so only the horizontal position decides. One pixel left of
    // the box is the frame's own border, which still counts as outside.
    c.ToLineY[1] = m.valueAt(box.top + 1);
    EXPECT_FALSE(preview.Mark(1));
    EXPECT_GE(c.ToLineX[1], 0);
    // Now the end is inside in both directions. Mark sets ToLineX to -1, reports the drop and
    // shows no handle for the pointer.
    c.ToLineX[1] = m.pointAt(box.left + 2);
    EXPECT_TRUE(preview.Mark(1));
    EXPECT_EQ(c.ToLineX[1], -1);
    EXPECT_FALSE(preview.marks().pointerEnd);
}

TEST_F(GraphTextPreviewTest, TheHitTestFindsTheFirstListedBoxOrHandle) {
    addText(1, "Over", 5, 12);
    addText(2, "Overlapping", 5, 12);
    addText(3, "Pointer", 12, 11);
    preview.Repaint(0);
    const PartMapping m = preview.mapping();
    // Set after the repaint on purpose: the hit test reads the chart as it is now, not as it was
    // last drawn.
    workingChart().ToLineX[3] = 16;
    workingChart().ToLineY[3] = 10;
    const std::vector<Integer> listed = {1, 2, 3};
    const PixelBox box = preview.BoxOf(1);
    // The result is the position in the list passed in, not the number of the text, so 0 means
    // text 1 here and text 2 when the list is {2, 1}.
    EXPECT_EQ(preview.HitTest(listed, box.left, box.top), 0u);
    EXPECT_EQ(preview.HitTest(listed, box.right + 1, box.bottom), 0u) << "one pixel right of the box";
    EXPECT_EQ(preview.HitTest(std::vector<Integer>{2, 1}, box.left, box.top), 0u) << "the first listed";
    // Two pixels past the box is outside text 1, so the search goes on to text 2, whose longer box
    // starts at the same place.
    EXPECT_EQ(preview.HitTest(listed, box.right + 2, box.top), 1u) << "the longer text only";
    const double ex = m.X(16), ey = m.Y(10);
    // The handle is hit as a square, corners included, and one pixel further out misses it.
    EXPECT_EQ(preview.HitTest(listed, ex + preview.arrowHalfSize(), ey - preview.arrowHalfSize()), 2u);
    EXPECT_EQ(preview.HitTest(listed, ex + preview.arrowHalfSize() + 1, ey), std::nullopt);
}

TEST_F(GraphTextPreviewTest, PlacingTheBoxStoresThePixelByTheInverseMapping) {
    addText(1, "Move me", 2, 11);
    preview.Repaint(0);
    const PartMapping m = preview.mapping();
    // Taken before the move, because BoxOf works from the position stored in the chart and would
    // afterwards give the new box.
    const PixelBox before = preview.BoxOf(1);
    layers.written();
    preview.PlaceBox(1, 0, m.X(9), m.Y(12.5));
    WorkingChart& c = workingChart();
    // The target was first cut to a whole pixel, so the stored position is only near 9. The exact
    // value is the one that this pixel maps back to, as checked two lines down.
    EXPECT_NEAR(c.GTextX[1], 9, 0.1);
    EXPECT_NEAR(c.GTextY[1], 12.5, 0.1);
    EXPECT_FLOAT_EQ(c.GTextX[1], m.pointAt(m.X(9)));
    // The old box was taken out of the texts' layer, one pixel wider on the left and right.
    ASSERT_FALSE(layers.rectangles.empty());
    EXPECT_EQ(layers.rectangles.back().left, before.left - 1);
    EXPECT_EQ(layers.rectangles.back().width, before.right - before.left + 2);
    EXPECT_EQ(preview.marks().frame.left, m.X(9) - 1);
    EXPECT_EQ(layers.written(), (std::vector<std::string>{"Move me", "Move me"})) << "marked, then all again";
}

TEST_F(GraphTextPreviewTest, TakingOutATextWithAPointerRestoresTheLineAsWideAsItsArrowHead) {
    addText(1, "To a point", 3, 13);
    // A pointer to point p is stored as -2 - p, so this one goes to point 8 counted from 0, the
    // ninth point.
    workingChart().ToLineX[1] = -2 - 8;
    preview.Repaint(0);
    preview.Erase(1);
    ASSERT_EQ(layers.lines.size(), 1u);
    const PixelBox box = preview.BoxOf(1);
    // The line starts at the middle of the box in whole pixels. In the default rounding mode
    // std::nearbyint sends a half to the even neighbour, so 150.5 gives 150 and 151.5 gives 152.
    EXPECT_EQ(layers.lines[0].x1, std::nearbyint((box.left + box.right) / 2));
    // A narrower strip would leave the sides of the arrow head standing on the texts' layer.
    EXPECT_EQ(layers.lines[0].width, 2 * preview.arrowHalfSize());
    EXPECT_GT(layers.lines[0].x2, layers.lines[0].x1) << "towards point 9";
    EXPECT_FALSE(preview.marks().shown);
}

TEST_F(GraphTextPreviewTest, APreviewOfASinglePointMarksHitsAndPlacesNothing) {
    // With one point the first and last point are the same, so the span is 0 and the mapping has
    // no inverse. The chart is still drawn, but marking, hit test and placing must give up before
    // they use the mapping.
    workingChart() = testing::chartToDraw(ct::kRun, {10}, "", "One");
    workingChart().NumPartitions = 1;
    addText(1, "Alone", 0, 10);
    preview.Repaint(0);
    EXPECT_EQ(layers.chartsDrawn, 1);
    EXPECT_FALSE(preview.mapping().mapsBack());
    EXPECT_FALSE(preview.Mark(1));
    EXPECT_EQ(preview.marks().text, 0);
    EXPECT_EQ(preview.HitTest({1}, 0, 0), std::nullopt);
    preview.PlaceBox(1, 0, 100, 100);
    // The position must stay 0, as there is no point that pixel 100 could be turned into.
    EXPECT_EQ(workingChart().GTextX[1], 0);
    EXPECT_TRUE(layers.rectangles.empty());
}

// ---- Dragging ---------------------------------------------------------------------

PixelRect plotFrom(double left, double top, double right, double bottom) {
    // Turns two corners into the left, top, width and height that PixelRect holds.
    return {left, top, right - left, bottom - top};
}

TEST(PreviewDragTest, TheDraggedMarkStaysInThePlotArea) {
    const PixelRect m = plotFrom(50, 20, 450, 220);
    // A frame of 60 by 20 pressed 10 and 5 pixels inside its corner.
    const PreviewDrag drag = BeginPreviewDrag(DraggedMark::frame, {100, 100, 60, 20}, 110, 105, m, 0);
    // The mouse position is kept, not the corner, so the limits include the 10 and 5 pixels of the
    // press. Across they run from 50 + 10 = 60 to 450 - 60 + 10 = 400, and down from 20 + 5 = 25
    // to 220 - 20 + 5 = 205.
    const struct {
        double x, y, keptX, keptY;
    } cases[] = {
        {200, 150, 200, 150},  // inside
        {10, 150, 60, 150},    // left of the plot: the corner on its left edge
        {500, 150, 400, 150},  // right: the mark ends on the plot's right edge
        {200, 0, 200, 25},     // above
        {200, 300, 200, 205},  // below: the mark ends on the bottom edge
    };
    for (const auto& k : cases) {
        const PixelPoint kept = KeptDragPosition(drag, k.x, k.y);
        EXPECT_EQ(kept.x, k.keptX) << k.x;
        EXPECT_EQ(kept.y, k.keptY) << k.y;
    }
    // A mark wider than the plot keeps its corner on the left edge.
    const PreviewDrag wide = BeginPreviewDrag(DraggedMark::frame, {0, 100, 500, 20}, 0, 100, m, 0);
    // The right edge alone would put the corner at 450 - 500 = -50. The left limit wins over it,
    // which gives 50.
    EXPECT_EQ(KeptDragPosition(wide, 300, 150).x, 50);
}

TEST(PreviewDragTest, EscapeCancelsOnlyAfterHalfASecond) {
    const PreviewDrag drag = BeginPreviewDrag(DraggedMark::pointerEnd, {0, 0, 7, 7}, 3, 3, plotFrom(0, 0, 99, 99), 10);
    EXPECT_FALSE(EscapeCancelsPreviewDrag(drag, 10.2));
    // The drag began at 10, and exactly half a second later is still too early: the time passed
    // must be greater than 0.5.
    EXPECT_FALSE(EscapeCancelsPreviewDrag(drag, 10.5));
    EXPECT_TRUE(EscapeCancelsPreviewDrag(drag, 10.51));
}

TEST(PreviewDragTest, ADropPlacesOnlyOnThePreviewOrOnTheDraggedMarkItself) {
    const PixelRect m = plotFrom(0, 0, 400, 300);
    const PreviewDrag frame = BeginPreviewDrag(DraggedMark::frame, {100, 100, 60, 20}, 110, 105, m, 0);
    const PreviewDrag handle = BeginPreviewDrag(DraggedMark::pointerEnd, {200, 200, 7, 7}, 202, 201, m, 0);
    // A short drag can end over the mark being dragged, so that counts like a drop on the preview
    // itself.
    for (const DropTarget target : {DropTarget::preview, DropTarget::frame}) {
        const std::optional<DropPlacement> box = PlacementOfDrop(frame, target, 150, 150, 3);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->what, DraggedMark::frame);
        // The press offset comes off first and then the frame's one pixel is added: 150 - 10 + 1 =
        // 141 across. Down there is only the offset, 150 - 5 = 145.
        EXPECT_EQ(box->x, 141) << "the box lies one pixel right of its frame";
        EXPECT_EQ(box->y, 145);
    }
    // Dropping the frame on the pointer's handle places nothing, and the same holds the other way
    // round at the end of this test.
    EXPECT_FALSE(PlacementOfDrop(frame, DropTarget::pointerEnd, 150, 150, 3));
    for (const DropTarget target : {DropTarget::preview, DropTarget::pointerEnd}) {
        const std::optional<DropPlacement> end = PlacementOfDrop(handle, target, 250, 250, 3);
        ASSERT_TRUE(end);
        EXPECT_EQ(end->what, DraggedMark::pointerEnd);
        // The corner is 250 - 2 = 248 and the half size 3 leads to the centre at 251. Down it is
        // 250 - 1 + 3 = 252.
        EXPECT_EQ(end->x, 251) << "the handle's centre";
        EXPECT_EQ(end->y, 252);
    }
    EXPECT_FALSE(PlacementOfDrop(handle, DropTarget::frame, 250, 250, 3));
}

TEST(PreviewDragTest, TheRubberBandLeavesTheFrameOnTheWayToTheHandle) {
    const PixelRect m = plotFrom(0, 0, 400, 300);
    // Pressed at its own centre, so the line's far end is the mouse position itself: the offset of
    // 3 and the half size of 3 cancel out.
    const PreviewDrag handle = BeginPreviewDrag(DraggedMark::pointerEnd, {0, 0, 7, 7}, 3, 3, m, 0);
    const PixelRect frame{100, 100, 60, 20};  // centre (130, 110)
    // To the right, the line from (130, 110) to (227, 107) crosses the edge at x = 160, where it
    // has risen 3 * 30 / 97, about 0.9, to y = 109. Below, it leaves through y = 120 with x still
    // close to 130.
    const struct {
        double x, y;
        RubberLine line;
    } cases[] = {
        {227, 107, {160, 109, 227, 107}},  // right
        {27, 107, {100, 110, 27, 107}},    // left
        {127, 197, {130, 120, 127, 197}},  // below
        {127, 27, {130, 100, 127, 27}},    // above
    };
    for (const auto& k : cases) {
        const RubberLine l = RubberLineTo(handle, frame, 3, k.x, k.y);
        EXPECT_EQ(l.x2, k.line.x2);
        EXPECT_EQ(l.y2, k.line.y2);
        // The crossing point is allowed one pixel for rounding, while the far end has to match
        // exactly.
        EXPECT_NEAR(l.x1, k.line.x1, 1) << k.x << "," << k.y;
        EXPECT_NEAR(l.y1, k.line.y1, 1) << k.x << "," << k.y;
    }
    // A frame 3 pixels high or less starts the line at its centre.
    const RubberLine thin = RubberLineTo(handle, {100, 100, 60, 3}, 3, 227, 157);
    // The centre is 100 + 60 / 2 = 130 across and 100 + 3 / 2 = 101.5 down, which rounds to 102.
    EXPECT_EQ(thin.x1, 130);
    EXPECT_EQ(thin.y1, 102);
}

}  // namespace
}  // namespace vg
