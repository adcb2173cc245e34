// A dragged graph text: its hand-over, its measure, where its outline may lie, and the drop that
// stores it; and the texts edited on the chart.
#include "varigram/chartwindow/logic/graph_text_drag.h"

#include <gtest/gtest.h>

#include "varigram/chartwindow/logic/chart_text_edit.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {
namespace {

// A chart part drawn from y 100 (value 50) to y 300 (value 10), points 20 pixels apart from
// x 80 (point 5 shown first), the axis from 60 to 600.
class GraphTextDropTest : public ::testing::Test {
protected:
    // The geometry is shared state, so it is reset before the values go in and again in the
    // destructor. In part 0 a pixel row y stands for 50 - 40 * (y - 100) / 200, and a column x for
    // point 5 + (x - 80) / 20.
    GraphTextDropTest() {
        resetChartGeometry();
        ChartGeometry& g = chartGeometry();
        g.sngPartTop[0] = 100;
        g.sngPartBottom[0] = 300;
        g.sngScaleValueAtTop[0] = 50;
        g.sngScaleValueAtBottom[0] = 10;
        g.sngPartTop[1] = 320;
        g.sngPartBottom[1] = 420;
        g.sngScaleValueAtTop[1] = 4;
        g.sngScaleValueAtBottom[1] = 0;
        g.sngFirstPointX = 80;
        g.sngPointSpacing = 20;
        g.intFirstPointShown = 5;
        chart.GraphLAxis = 60;
        chart.AxisE = 600;
        chart.TNVal = 29;
        chart.Comments.redim(0, 29);
        chart.Comments[7] = "Tool change";
        chart.GTextFName = "arial";
        chart.GTextFSize = 8.25f;
        chart.GTextCol = 255;
    }
    ~GraphTextDropTest() override { resetChartGeometry(); }

    // Comes with its own font switched on and the comment kept; tests change these two flags where
    // they matter.
    DraggedGraphText dragged(Integer part = 0, Integer point = 7) const {
        DraggedGraphText d;
        d.part = part;
        d.point = point;
        // The literal is split after \x7f because a hex escape takes in every hex digit that
        // follows, and the "c" of "change" is one.
        d.text =
            "Tool\x7f"
            "change";
        return d;
    }
    // Bold and underlined, and unlike the chart's own font in name, size and colour, so the tests
    // can tell which of the two was stored.
    ElementFont chosen{"Liberation Serif", 12, true, false, true, false, 0x00FF00};
    WorkingChart chart;
};

TEST_F(GraphTextDropTest, ATextDroppedLeftOfTheFirstPointIsMovedToItAndTakesThePoint) {
    chart.NumGraphText = 3;
    // Outline 40 by 20 centred on (70, 200): its left edge at 50 lies left of the first point.
    EXPECT_TRUE(DropGraphText(chart, dragged(), 70, 200, 40, 20, chosen));
    // Texts are numbered from 1, so with three present the new one goes into slot 4.
    ASSERT_EQ(chart.NumGraphText, 4);
    EXPECT_EQ(chart.GraphText[4],
              "Tool\x7f"
              "change");
    EXPECT_FLOAT_EQ(chart.GTextX[4], 5) << "its left edge on the first point shown";
    // The value is 50 - 40 * 90 / 200 = 32, taken at the top edge and not at the centre where the
    // pointer was.
    EXPECT_FLOAT_EQ(chart.GTextY[4], 50 - 40 * (190 - 100) / 200.0f) << "the value at its top edge";
    EXPECT_FLOAT_EQ(chart.ToLineX[4], -9) << "a line to point 7";
    EXPECT_EQ(chart.GTextGType[4], 0);
    EXPECT_EQ(chart.GraphTextIndividual_FName[4], "Liberation Serif");
    EXPECT_FLOAT_EQ(chart.GraphTextIndividual_FSize[4], 12);
    EXPECT_TRUE(chart.GraphTextIndividual_FBold[4]);
    EXPECT_TRUE(chart.GraphTextIndividual_FUnder[4]);
    EXPECT_EQ(chart.GraphTextIndividual_Col[4], 0x00FF00);
    EXPECT_EQ(chart.Comments[7], "Tool change") << "the comment stays without the flag";
}

TEST_F(GraphTextDropTest, InsideTheAreaNothingMovesAndTheColumnCountsFromTheFirstPoint) {
    // The left edge is 220 - 20 = 200, inside the area, so nothing moves and the result is false.
    // The stored column is 5 + 120 / 20 = 11.
    EXPECT_FALSE(DropGraphText(chart, dragged(), 220, 200, 40, 20, chosen));
    EXPECT_FLOAT_EQ(chart.GTextX[1], 5 + (200 - 80) / 20.0f);
}

TEST_F(GraphTextDropTest, OutlinesStickingOutAreKeptInsideInTheirOrder) {
    // The band reaches from the first point to the end of the axis and covers the height of the
    // chosen part.
    const OutlineBand band = DropBand(chart, 1);
    EXPECT_EQ(band.left, 80);
    EXPECT_EQ(band.right, 600);
    EXPECT_EQ(band.top, 320);
    struct Case {
        const char* what;
        Single x, y, w, h;
        Single left, top;
    } cases[] = {{"past the right end", 590, 370, 40, 20, 560, 360},
                 {"above the part", 300, 310, 40, 20, 280, 320},
                 {"below the part", 300, 415, 40, 20, 280, 400},
                 {"taller than the part: its lower edge on the bottom", 300, 370, 40, 150, 280, 270},
                 {"wider than the band: its right edge on the end", 300, 370, 600, 20, 0, 360}};
    for (const Case& c : cases) {
        const OutlineRect r = PlaceOutline(c.x, c.y, c.w, c.h, band);
        EXPECT_FLOAT_EQ(r.left, c.left) << c.what;
        EXPECT_FLOAT_EQ(r.top, c.top) << c.what;
        EXPECT_TRUE(OutlineOutside(c.x, c.y, c.w, c.h, band)) << c.what;
    }
    EXPECT_FALSE(OutlineOutside(300, 370, 40, 20, band));
    // The command starts the outline from the axis's start, left of the first point.
    EXPECT_FLOAT_EQ(PlaceOutline(62, 200, 40, 20, StartBand(chart, 0)).left, 60);
}

TEST_F(GraphTextDropTest, WithoutItsOwnFontTheTextTakesTheChartsAndTheFlagClearsTheComment) {
    DraggedGraphText d = dragged(1, 7);
    d.ownFont = false;
    d.clearComment = true;
    DropGraphText(chart, d, 300, 370, 40, 20, chosen);
    EXPECT_EQ(chart.GraphTextIndividual_FName[1], "arial");
    EXPECT_FLOAT_EQ(chart.GraphTextIndividual_FSize[1], 8.25f);
    EXPECT_FALSE(chart.GraphTextIndividual_FBold[1]);
    EXPECT_EQ(chart.GraphTextIndividual_Col[1], 255);
    EXPECT_EQ(chart.GTextGType[1], 1);
    // The lower part has its own scale: the top edge at 370 - 10 = 360 gives 4 * 60 / 100 = 2.4.
    EXPECT_FLOAT_EQ(chart.GTextY[1], 4 * (420 - 360) / 100.0f);
    EXPECT_EQ(chart.Comments[7], "");
}

TEST_F(GraphTextDropTest, OnePointShownPlacesTheTextAtThatPoint) {
    // With a spacing of 0 the column cannot be found by dividing, so the text gets the number of
    // the first point shown.
    chartGeometry().sngPointSpacing = 0;
    DropGraphText(chart, dragged(), 220, 200, 40, 20, chosen);
    EXPECT_FLOAT_EQ(chart.GTextX[1], 5);
}

TEST_F(GraphTextDropTest, AFullChartOrAPartWithoutAScaleStoresNothing) {
    // Fifty texts are the limit. The count must be unchanged after the exception, so the check has
    // to come before anything is stored.
    chart.NumGraphText = 50;
    EXPECT_ANY_THROW(DropGraphText(chart, dragged(), 220, 200, 40, 20, chosen));
    EXPECT_EQ(chart.NumGraphText, 50);
    chart.NumGraphText = 2;
    // Top and bottom at the same height leave nothing to divide by when a pixel is turned into a
    // value. The outline has height 0, so it fits the empty part and the missing scale is what
    // stops the drop.
    chartGeometry().sngPartTop[0] = chartGeometry().sngPartBottom[0] = 300;
    EXPECT_ANY_THROW(DropGraphText(chart, dragged(), 220, 300, 40, 0, chosen));
    EXPECT_EQ(chart.NumGraphText, 2);
}

TEST(DragTextTag, PartPointFlagsAndATextThatHoldsSemicolons) {
    DraggedGraphText d;
    d.part = 1;
    d.point = 12;
    d.clearComment = true;
    // The text comes last in the tag, so reading stops splitting after the third semicolon and the
    // rest stays whole.
    d.text = "a;b;c";
    EXPECT_EQ(FormatDragTextTag(d), "1;12;-font--cc-;a;b;c");
    const std::optional<DraggedGraphText> back = ParseDragTextTag("1;12;-font--cc-;a;b;c");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->part, 1);
    EXPECT_EQ(back->point, 12);
    EXPECT_TRUE(back->ownFont);
    EXPECT_TRUE(back->clearComment);
    EXPECT_EQ(back->text, "a;b;c");
    d.clearComment = false;
    EXPECT_EQ(FormatDragTextTag(d), "1;12;-font-;a;b;c");
    // Three fields without a text are not a complete tag, even though part, point and flags are
    // readable.
    EXPECT_FALSE(ParseDragTextTag("1;12;-font-"));
    EXPECT_FALSE(ParseDragTextTag("2;12;;text")) << "no third chart part";
}

TEST(MeasureGraphText, LinesAtTheStoredLineBreaks) {
    // Six units for each character keep the widths easy to check: the longest line "cdef" gives 4
    // * 6 = 24.
    const auto width = [](const std::string& line) { return Single(line.size() * 6); };
    // A break at the very end adds no line, but an empty line between two breaks counts. An empty
    // text still takes one line in height, with a width of 0.
    struct Case {
        const char* text;
        int lines;
        Single width;
    } cases[] = {{"ab\x7f"
                  "cdef",
                  2, 24},
                 {"ab\x7f"
                  "cdef\x7f",
                  2, 24},
                 {"ab\x7f\x7f"
                  "cd",
                  3, 12},
                 {"", 1, 0}};
    for (const Case& c : cases) {
        const GraphTextExtent e = MeasureGraphText(c.text, width, 14);
        EXPECT_EQ(e.lines, c.lines) << c.text;
        EXPECT_FLOAT_EQ(e.height, 14 * c.lines) << c.text;
        EXPECT_FLOAT_EQ(e.width, c.width) << c.text;
    }
}

TEST(EscapeCancelsDrag, OnlyAfterHalfASecond) {
    EXPECT_FALSE(EscapeCancelsDrag(0.2));
    // Exactly half a second is not enough; the time has to be longer.
    EXPECT_FALSE(EscapeCancelsDrag(0.5));
    EXPECT_TRUE(EscapeCancelsDrag(0.51));
}

TEST(EditableTextAt, EachRegionEditsItsOwnText) {
    WorkingChart c;
    c.Title[0] = "Fill weight";
    c.Title[1] = "Ranges";
    c.HAxisTitle = "Sample";
    c.VAxis[0] = "Weight";
    c.VAxis[1] = "Range";
    // The labels need their range before one can be written.
    c.HAxL.redim(0, 9);
    c.HAxL[4] = "Day 5";
    struct Case {
        Integer region, point, titleLine;
        const char* current;
        const char* name;
        const char* undo;
        Integer kind;
    } cases[] = {{2, -1, 1, "Ranges", "Main Title", "Main Title (from graph)", kUndoTitles},
                 {3, 4, 0, "Day 5", "Label", "Label (from graph)", kUndoLabels},
                 {5, -1, 0, "Sample", "Horizontal Axis Title", "Horizontal Axis Title (from graph)", kUndoTitles},
                 {8, -1, 0, "Weight", "Vertical axis Title", "Vertical axis Title (from graph)", kUndoTitles},
                 {12, -1, 0, "Range", "Vertical axis Title", "Vertical axis Title (from graph)", kUndoTitles}};
    for (const Case& k : cases) {
        const std::optional<EditableChartText> t = EditableTextAt(c, k.region, k.point, k.titleLine);
        ASSERT_TRUE(t) << k.region;
        EXPECT_EQ(t->current, k.current);
        EXPECT_EQ(t->name, k.name);
        EXPECT_EQ(t->undoDescription, k.undo);
        EXPECT_EQ(t->undoKind, k.kind);
        // Of these regions, a changed label is the one that makes the main window set itself up
        // again.
        EXPECT_EQ(t->mainWindowSetsUpAgain, k.region == 3);
    }
    // The prompt writes the name in lower case, although the name itself starts with a capital.
    EXPECT_EQ(TextEditPrompt(*EditableTextAt(c, 8, -1, 0)), "Please edit the vertical axis title as required.");
    EXPECT_FALSE(EditableTextAt(c, 3, -1, 0)) << "a label needs its point";
    EXPECT_FALSE(EditableTextAt(c, 6, 0, 0));

    const EditableChartText lower = *EditableTextAt(c, 12, -1, 0);
    // An empty answer and an unchanged one both count as no change, so an empty answer cannot be
    // used to clear a text.
    EXPECT_FALSE(AnswerChangesText(lower, ""));
    EXPECT_FALSE(AnswerChangesText(lower, "Range"));
    ASSERT_TRUE(AnswerChangesText(lower, "Moving range"));
    // The description found earlier still knows which text it belongs to, so the new wording goes
    // to the lower title and leaves the upper one alone.
    StoreEditedText(c, lower, "Moving range");
    EXPECT_EQ(c.VAxis[1], "Moving range");
    EXPECT_EQ(c.VAxis[0], "Weight");
}

TEST(ToggleTitleBox, TwiceGivesTheFirstValueBack) {
    WorkingChart c;
    ToggleTitleBox(c);
    EXPECT_EQ(c.TitleBox, kTrue);
    ToggleTitleBox(c);
    EXPECT_EQ(c.TitleBox, kFalse);
}

}  // namespace
}  // namespace vg
