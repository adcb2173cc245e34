// The text placement grid: the weights a box and a line leave on its cells (worked by hand for a
// one-cell box and a flat line), the hold at 32767, that gathering many marks gives the cells
// marking them one by one gives (also with a mark that takes weight off in between), and that
// labels placed along a drawn chart's line keep off each other and off the data line.
#include "varigram/drawing/text_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/conversions.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "tests/varigram/drawing/drawing_fixture.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

class TextGridTest : public DrawingTest {
protected:
    // A grid of 100 by 60 cells of one unit from the origin, in use, weights 1 to 7.
    void SetUp() override {
        DrawingTest::SetUp();
        ChartGeometry& g = chartGeometry();
        g.sngGridCellSize = 1;
        g.sngAxisX = 0;
        g.sngPartTop[0] = 0;
        g.blnGridInUse = true;
        g.intTextRowsInGrid = 2;
        g.intTextGrid.redim(99, 59);
        for (Integer k = 0; k <= 6; ++k) g.intGridMarkWeights[k] = static_cast<Integer>(k + 1);
        chart().GType = 0;
    }
    static Integer cell(Long col, Long row) { return chartGeometry().intTextGrid.at(col, row); }
    static std::vector<Integer> cells() {
        std::vector<Integer> out;
        const TextGridCells& grid = chartGeometry().intTextGrid;
        for (Long r = 0; r < grid.rows(); ++r) {
            for (Long c = 0; c < grid.columns(); ++c) out.push_back(grid.at(c, r));
        }
        return out;
    }
};

TEST_F(TextGridTest, AOneCellBoxCountsAsTwoByTwoWithItsMarginAndCentre) {
    MarkGridRectangle(10, 10, 10, 10, 2);
    // The centre of the inside weighs 16 times, its edge 11 and its corners 6; the box's top row
    // also takes the margin's 5, the column to its right the margin's 4, and the far corners 1.
    EXPECT_EQ(cell(11, 11), 2 * 16);
    EXPECT_EQ(cell(11, 10), 2 * (11 + 5));
    EXPECT_EQ(cell(10, 10), 2 * (6 + 5));
    EXPECT_EQ(cell(12, 11), 2 * (11 + 4));
    EXPECT_EQ(cell(12, 12), 2 * (6 + 3));
    EXPECT_EQ(cell(8, 8), 2 * 1);
    EXPECT_EQ(cell(10, 8), 2 * 3);
    EXPECT_EQ(cell(7, 10), 0);
    EXPECT_EQ(cell(10, 14), 0);
}

TEST_F(TextGridTest, AFlatLineWeighsTwelveOnItsCellsFallingOffAcrossAndPastItsEnds) {
    MarkGridSegment(20, 30, 40, 30, 1.0f, false);
    EXPECT_EQ(cell(30, 30), 12);
    EXPECT_EQ(cell(30, 29), 6);
    EXPECT_EQ(cell(30, 31), 6);
    EXPECT_EQ(cell(30, 32), 5);
    EXPECT_EQ(cell(30, 33), 4);
    EXPECT_EQ(cell(30, 34), 0);
    EXPECT_EQ(cell(41, 30), 11);
    EXPECT_EQ(cell(43, 30), 9);
    EXPECT_EQ(cell(44, 30), 0);
    EXPECT_EQ(cell(17, 33), 1);
    // A text band: a text line's height either side, 12 times all across.
    MarkGridSegment(20, 10, 40, 10, 1.0f, true);
    EXPECT_EQ(cell(30, 10 - 5), 12);
    EXPECT_EQ(cell(30, 10 + 5), 12);
    EXPECT_EQ(cell(30, 10 + 6), 0);
    // A line inside one cell marks nothing.
    const std::vector<Integer> before = cells();
    MarkGridSegment(60.2, 50.1, 60.4, 50.3, 1.0f, false);
    EXPECT_EQ(cells(), before);
}

TEST_F(TextGridTest, MarksAreHeldTo32767EitherWay) {
    for (int k = 0; k < 300; ++k) MarkGridCell(5, 5, 200);
    EXPECT_EQ(cell(5, 5), 32767);
    for (int k = 0; k < 700; ++k) MarkGridCell(5, 5, -200);
    EXPECT_EQ(cell(5, 5), -32767);
    // Nothing outside the grid, and nothing while it is not in use.
    MarkGridCell(100, 5, 7);
    chartGeometry().blnGridInUse = false;
    MarkGridCell(6, 6, 7);
    EXPECT_EQ(cell(6, 6), 0);
}

// Lines and boxes of whole positive weights, some far off the grid or saturating it, and now
// and then a mark that takes weight off: gathered, the grid comes out the same.
TEST_F(TextGridTest, GatheredMarksGiveTheCellsThatMarkingOneByOneGives) {
    for (const bool heavy : {false, true}) {
        SCOPED_TRACE(heavy);
        std::uint32_t seed = heavy ? 7u : 3u;
        auto next = [&seed](int n) {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
        };
        struct Mark {
            int kind;
            double x1, y1, x2, y2;
            Single weight;
        };
        std::vector<Mark> marks;
        for (int k = 0; k < 3000; ++k) {
            const Single w = heavy ? static_cast<Single>(500 + next(500)) : static_cast<Single>(1 + next(15));
            const int kind = next(20) == 0 ? 2 : next(2);
            marks.push_back({kind, next(140) - 20.0 + 0.25 * next(4), next(100) - 20.0, next(140) - 20.0,
                             next(100) - 20.0, kind == 2 ? -w : w});
        }
        // Pieces down one column, as most of a long data line's are, some reaching past the grid.
        for (int k = 0; k < 1000; ++k) {
            const Single w = heavy ? static_cast<Single>(500 + next(500)) : static_cast<Single>(1 + next(15));
            const double x = next(140) - 20.0 + 0.25 * next(4);
            marks.push_back({0, x, next(100) - 20.0, x + 0.25 * next(2), next(100) - 20.0, w});
        }
        auto apply = [](const Mark& m) {
            if (m.kind == 0) {
                MarkGridSegment(m.x1, m.y1, m.x2, m.y2, m.weight, false);
            } else if (m.kind == 1) {
                MarkGridRectangle(m.x1, m.y1, m.x1 + (m.x2 - m.x1) / 10, m.y1 + (m.y2 - m.y1) / 10, CInt(m.weight));
            } else {
                MarkGridSegment(m.x1, m.y1, m.x2, m.y2, m.weight, false);
            }
        };
        chartGeometry().intTextGrid.redim(99, 59);
        for (const Mark& m : marks) apply(m);
        const std::vector<Integer> oneByOne = cells();
        chartGeometry().intTextGrid.redim(99, 59);
        {
            const GatherGridMarks gather;
            for (const Mark& m : marks) apply(m);
        }
        EXPECT_EQ(cells(), oneByOne);
    }
}

// Marks gathered and never read belong to their set-up of the grid: a grid set up again, at the
// same size, holds only what is marked after, gathered or one by one, on the same cells as the
// dropped marks or elsewhere.
TEST_F(TextGridTest, MarksGatheredForAnEarlierSetUpOfTheGridAreDropped) {
    auto markLines = [](double shift) {
        MarkGridSegment(10 + shift, 5, 12 + shift, 50, GridWeight::DataLine, false);
        MarkGridSegment(20 + shift, 30, 70 + shift, 33, GridWeight::DataLine, false);
        MarkGridSegment(15 + shift, 10, 15 + shift, 30, GridWeight::DataLine, false);
        MarkGridRectangle(40 + shift, 20, 44 + shift, 24, GridWeight::Symbol);
        const GridMarker lines(GridWeight::DataLine), boxes(GridWeight::Symbol);
        lines.segment(5 + shift, 40, 5 + shift, 55);
        lines.segment(5 + shift, 55, 9 + shift, 10);
        boxes.rectangle(50 + shift, 45, 53 + shift, 48);
    };
    markLines(30);
    markLines(0);
    const std::vector<Integer> alone = cells();
    for (const bool gatheredAfter : {false, true}) {
        SCOPED_TRACE(gatheredAfter);
        chartGeometry().intTextGrid.redim(99, 59);
        {
            const GatherGridMarks gather;
            markLines(0);
        }
        chartGeometry().intTextGrid.redim(99, 59);
        const std::vector<Integer> none = cells();
        EXPECT_EQ(std::count(none.begin(), none.end(), 0), 100 * 60);

        chartGeometry().intTextGrid.redim(99, 59);
        {
            const GatherGridMarks gather;
            markLines(0);
        }
        chartGeometry().intTextGrid.redim(99, 59);
        {
            std::optional<GatherGridMarks> gather;
            if (gatheredAfter) gather.emplace();
            markLines(30);
            markLines(0);
        }
        EXPECT_EQ(cells(), alone);
    }
}

// A grid set up again while marks are gathered, at its size or another, holds only the marks
// made after, as marking one by one leaves it.
TEST_F(TextGridTest, AGridSetUpAgainWhileMarksAreGatheredTakesOnlyTheMarksAfter) {
    auto markLines = [](double shift) {
        MarkGridSegment(15 + shift, 10, 15 + shift, 40, GridWeight::DataLine, false);
        MarkGridSegment(10 + shift, 5, 12 + shift, 50, GridWeight::DataLine, false);
        MarkGridRectangle(40 + shift, 20, 44 + shift, 24, GridWeight::Symbol);
        const GridMarker lines(GridWeight::DataLine), boxes(GridWeight::Symbol);
        lines.segment(5 + shift, 40, 5 + shift, 55);
        lines.segment(5 + shift, 55, 9 + shift, 10);
        boxes.rectangle(50 + shift, 45, 53 + shift, 48);
    };
    const Integer sizes[][2] = {{99, 59}, {79, 69}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size[0]);
        chartGeometry().intTextGrid.redim(size[0], size[1]);
        markLines(20);
        const std::vector<Integer> after = cells();
        chartGeometry().intTextGrid.redim(99, 59);
        {
            const GatherGridMarks gather;
            markLines(0);
            chartGeometry().intTextGrid.redim(size[0], size[1]);
            markLines(20);
        }
        EXPECT_EQ(cells(), after);
    }
}

// A chart drawn with its moving ranges below sets up grids of two sizes in turn: the marks
// gathered on each, read or dropped, leave each grid what marking them one by one on it leaves.
TEST_F(TextGridTest, GridsOfTwoSizesInTurnTakeOnlyTheirOwnGatheredMarks) {
    auto markLines = [] {
        MarkGridSegment(15, 10, 15, 40, GridWeight::DataLine, false);
        MarkGridSegment(30, 5, 33, 55, GridWeight::DataLine, false);
        MarkGridSegment(20, 30, 75, 34, GridWeight::DataLine, false);
        MarkGridRectangle(40, 20, 44, 24, GridWeight::Symbol);
        const GridMarker lines(GridWeight::DataLine), boxes(GridWeight::Symbol);
        lines.segment(60, 12, 60, 52);
        lines.segment(60, 52, 66, 8);
        boxes.rectangle(50, 45, 53, 48);
    };
    const Integer sizes[][2] = {{99, 59}, {79, 69}};
    std::vector<Integer> oneByOne[2];
    for (int k = 0; k < 2; ++k) {
        chartGeometry().intTextGrid.redim(sizes[k][0], sizes[k][1]);
        markLines();
        oneByOne[k] = cells();
    }
    for (const bool read : {false, true, false, true}) {
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(::testing::Message() << "read " << read << ", grid " << k);
            chartGeometry().intTextGrid.redim(sizes[k][0], sizes[k][1]);
            {
                const GatherGridMarks gather;
                markLines();
            }
            if (read) {
                EXPECT_EQ(cells(), oneByOne[k]);
            }
        }
    }
}

// A marker made for a loop over the points marks what MarkGridSegment and MarkGridRectangle mark
// with its weight, on a grid whose cells start off the origin in the lower part, gathered or not;
// made while the grid is not in use, it marks nothing.
TEST_F(TextGridTest, AMarkerMarksWhatTheMarkingCallsMark) {
    ChartGeometry& g = chartGeometry();
    g.sngGridCellSize = 2.5f;
    g.sngAxisX = 7;
    g.sngPartTop[1] = 40;
    chart().GType = 1;
    struct Segment {
        double x1, y1, x2, y2;
    };
    // Some lines start where the one before ended, as a data line's do; some start on its column or
    // on its row but elsewhere.
    const Segment segments[] = {{10, 50, 10, 90}, {10, 90, 12.5, 60}, {12.5, 80, 12.5, 95}, {30, 45, 80, 47},
                                {60, 47, 90, 70}, {-30, 70, 300, 75}, {40, 60, 40, 61},     {40, 61, 41, 90}};
    auto markAll = [&](bool byMarker) {
        g.intTextGrid.redim(99, 59);
        const GridMarker lines(GridWeight::DataLine), boxes(GridWeight::Symbol);
        for (const bool gathered : {false, true}) {
            std::optional<GatherGridMarks> gather;
            if (gathered) gather.emplace();
            for (const Segment& p : segments) {
                if (byMarker) {
                    lines.segment(p.x1, p.y1, p.x2, p.y2);
                    boxes.rectangle(p.x1 - 3, p.y1 - 3, p.x1 + 3, p.y1 + 3);
                } else {
                    MarkGridSegment(p.x1, p.y1, p.x2, p.y2, GridWeight::DataLine, false);
                    MarkGridRectangle(p.x1 - 3, p.y1 - 3, p.x1 + 3, p.y1 + 3, GridWeight::Symbol);
                }
            }
        }
        return cells();
    };
    const std::vector<Integer> byCalls = markAll(false);
    EXPECT_NE(std::count(byCalls.begin(), byCalls.end(), 0), static_cast<std::ptrdiff_t>(byCalls.size()));
    EXPECT_EQ(markAll(true), byCalls);

    g.blnGridInUse = false;
    const GridMarker idle(GridWeight::DataLine);
    g.blnGridInUse = true;
    g.intTextGrid.redim(99, 59);
    idle.segment(10, 50, 10, 90);
    const std::vector<Integer> after = cells();
    EXPECT_EQ(std::count(after.begin(), after.end(), 0), static_cast<std::ptrdiff_t>(after.size()));
}

// Markers made for cells mapped from two places keep to their own mapping through a gathering in
// which the grid is read between their marks.
TEST_F(TextGridTest, MarkersOfTwoMappingsKeepTheirCellsWhenTheGridIsReadBetweenTheirMarks) {
    ChartGeometry& g = chartGeometry();
    g.sngAxisX = 0;
    MarkGridSegment(10, 5, 12, 40, GridWeight::DataLine, false);
    MarkGridRectangle(30, 30, 34, 34, GridWeight::Symbol);
    g.sngAxisX = 13;
    MarkGridSegment(10, 5, 12, 40, GridWeight::DataLine, false);
    g.sngAxisX = 0;
    MarkGridSegment(50, 10, 51, 45, GridWeight::DataLine, false);
    MarkGridRectangle(60, 20, 63, 23, GridWeight::Symbol);
    const std::vector<Integer> byCalls = cells();

    g.intTextGrid.redim(99, 59);
    const GridMarker lines(GridWeight::DataLine), boxes(GridWeight::Symbol);
    g.sngAxisX = 13;
    const GridMarker shifted(GridWeight::DataLine);
    g.sngAxisX = 0;
    {
        const GatherGridMarks gather;
        lines.segment(10, 5, 12, 40);
        boxes.rectangle(30, 30, 34, 34);
        EXPECT_GT(cell(11, 20), 0);
        shifted.segment(10, 5, 12, 40);
        lines.segment(50, 10, 51, 45);
        boxes.rectangle(60, 20, 63, 23);
    }
    EXPECT_EQ(cells(), byCalls);
}

class PlacedLabelsTest : public DrawingTest {
protected:
    RecordingTarget picture{800, 600};
    void SetUp() override {
        DrawingTest::SetUp();
        picture.SetScaleMode(kScalePixels);
    }
};

bool overlaps(const PlacedLabel& a, const PlacedLabel& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

// Whether the segment crosses the box (both in the chart area's coordinates).
bool crosses(const PlacedLabel& box, double x1, double y1, double x2, double y2) {
    for (int k = 0; k <= 100; ++k) {
        const double x = x1 + (x2 - x1) * k / 100.0, y = y1 + (y2 - y1) * k / 100.0;
        if (x >= box.x && x <= box.x + box.width && y >= box.top && y <= box.top + box.height) return true;
    }
    return false;
}

TEST_F(PlacedLabelsTest, LabelsAlongALineKeepOffEachOtherAndOffTheDataLine) {
    // The data run along 10 over the first half and along 20 over the second.
    std::vector<Single> values;
    for (int i = 0; i < 40; ++i)
        values.push_back(static_cast<Single>(i < 20 ? 10 + (i % 2) * 0.2 : 20 + (i % 2) * 0.2));
    chart() = chartToDraw(chart_type::kSingleMeasurements, values, "", "Line");
    chart().LineCol = RGBColour(90, 90, 90);
    // Two reference lines at 10, drawn and marked as the chart draws them, for the labels.
    for (Integer g = 1; g <= 2; ++g) {
        chart().intNumberSegments1Based[g] = 1;
        chart().intRefLineGroupGType[g] = 0;
        chart().blnSegmentUsed(g, 1) = true;
        chart().intRefLineSegmentUntilHaxL(g, 1) = -1;
        chart().sngRefLineValueAtStartOfSegment(g, 1) = chart().sngRefLineValueAtEndOfSegment(g, 1) = 10;
    }
    Integer first = 0, last = -1;
    DrawChart(picture, first, last, {});
    // The grid goes out of use with the part's own labels; its cells stay as the part left
    // them, and are used again here.
    ASSERT_FALSE(chartGeometry().blnGridInUse);
    chartGeometry().blnGridInUse = true;

    const PlacedLabel one = PlaceLineLabel(picture, 0, 10, 0, 10, "Target=10", "h");
    const PlacedLabel two = PlaceLineLabel(picture, 0, 10, 0, 10, "Lower=10", "h");
    ASSERT_TRUE(one.placed);
    ASSERT_TRUE(two.placed);
    EXPECT_FALSE(overlaps(one, two));
    const double left = drawingState().sngGraphLeft;
    for (const DrawCall& l : picture.lines()) {
        if (l.colour != RGBColour(90, 90, 90)) continue;
        EXPECT_FALSE(crosses(one, l.x1 - left, l.y1, l.x2 - left, l.y2)) << l.x1 << "," << l.y1;
        EXPECT_FALSE(crosses(two, l.x1 - left, l.y1, l.x2 - left, l.y2)) << l.x1 << "," << l.y1;
    }
    // Both stand on their line's height, and each text was written where its box is.
    EXPECT_NEAR(one.top + one.height / 2, ValueToY(10, 0), 1);
    int written = 0;
    for (const DrawCall& t : picture.texts()) written += t.text == "Target=10" && t.x1 == one.x + left;
    EXPECT_EQ(written, 1);
    // Where nothing is drawn the label takes the first place from the left, or from the right
    // with the text direction reversed.
    const PlacedLabel fromLeft = PlaceLineLabel(picture, 0, 18, 0, 18, "Upper", "h");
    chart().AutoTextDirection = 1;
    const PlacedLabel fromRight = PlaceLineLabel(picture, 0, 18, 0, 18, "Upper", "h");
    EXPECT_LT(fromLeft.x, PointIndexToPosition(2));
    EXPECT_GT(fromRight.x + fromRight.width, PointIndexToPosition(37));
}

TEST_F(PlacedLabelsTest, NoLabelIsPlacedWithoutTheGridOrForAnotherKind) {
    chart() = chartToDraw(chart_type::kSingleMeasurements, {1, 2, 3, 2, 1}, "", "Line");
    Integer first = 0, last = -1;
    DrawChart(picture, first, last, {});
    EXPECT_FALSE(PlaceLineLabel(picture, 0, 2, 0, 2, "x", "v").placed);
    chartGeometry().blnGridInUse = false;
    picture.calls.clear();
    EXPECT_FALSE(PlaceLineLabel(picture, 0, 2, 0, 2, "x", "h").placed);
    EXPECT_TRUE(picture.calls.empty());
}

}  // namespace
}  // namespace vg::testing
