// The main drawing loop and the symbols step on the recording target: the data line's pieces
// from point to point and its break at a missing value, the labels and ticks at the label
// frequency (ending on the last point when asked), vertical grid lines, the lags and bars line
// types, and every shown point's symbol with its box in the symbol positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/conversions.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "tests/varigram/drawing/drawing_fixture.h"
#include "tests/varigram/drawing/recorded_drawing.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/plot_symbols.h"
#include "varigram/drawing/plotted_values.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/recalculate.h"

namespace vg::testing {
namespace {

constexpr Long kData = RGBColour(90, 90, 90);
constexpr Long kAxes = RGBColour(10, 20, 30);
constexpr Long kSymbols = RGBColour(0, 0, 250);
constexpr Long kLabels = RGBColour(5, 5, 5);

class DataLineTest : public DrawingTest {
protected:
    RecordingTarget picture{800, 600};

    void SetUp() override {
        DrawingTest::SetUp();
        picture.SetScaleMode(kScalePixels);
    }

    void useChart(Integer type, const std::vector<Single>& values) {
        chart() = chartToDraw(type, values, "P", "Line");
        WorkingChart& c = chart();
        for (Long i = 0; i <= c.GVMax; ++i) c.PointColour[i] = -1;  // the symbol colour
        c.LineCol = kData;
        c.AxesCol = kAxes;
        c.SymbCol = kSymbols;
        c.HAxLCol = kLabels;
        c.UclCol = c.LclCol = c.MxCol = RGBColour(200, 0, 0);
    }
    void draw(DrawChartRequest request = {}) {
        picture.calls.clear();
        Integer first = 0, last = -1;
        DrawChart(picture, first, last, request);
    }

    static Integer yOf(Single value, Integer part = 0) { return deviceYOf(value, part); }
    static Integer xOf(double point) { return deviceXOf(point); }

    std::vector<DrawCall> linesOf(Long colour) const { return testing::linesOf(picture, colour); }
    bool hasLine(Long colour, double x1, double y1, double x2, double y2) const {
        return testing::hasLine(picture, colour, x1, y1, x2, y2);
    }
    // The data line's pieces that have an end at the point.
    int piecesAt(Integer point, Single value) const {
        int n = 0;
        for (const DrawCall& l : linesOf(kData)) {
            n += (l.x1 == xOf(point) && l.y1 == yOf(value)) || (l.x2 == xOf(point) && l.y2 == yOf(value));
        }
        return n;
    }
};

const std::vector<Single> kValues = {14, 15, 16, 15, 14, 16, 15, 15, 14, 16, 15, 14};

TEST_F(DataLineTest, TheDataLineJoinsEachPointToTheOneBefore) {
    useChart(chart_type::kSingleMeasurements, kValues);
    draw();
    for (Integer i = 1; i < static_cast<Integer>(kValues.size()); ++i) {
        EXPECT_TRUE(hasLine(kData, xOf(i - 1), yOf(kValues[i - 1]), xOf(i), yOf(kValues[i]))) << i;
    }
    // One line a piece; on the screen each also gets its end pixel.
    EXPECT_EQ(linesOf(kData).size(), kValues.size() - 1);
    std::size_t endPixels = 0;
    for (const DrawCall& p : picture.callsOf(DrawCall::Kind::Point)) endPixels += p.colour == kData;
    EXPECT_EQ(endPixels, kValues.size() - 1);
}

TEST_F(DataLineTest, AMissingValueBreaksTheLineOnBothSides) {
    std::vector<Single> values = kValues;
    values[5] = kNoValue;
    useChart(chart_type::kSingleMeasurements, values);
    draw();
    EXPECT_EQ(linesOf(kData).size(), values.size() - 3);
    EXPECT_EQ(piecesAt(4, values[4]), 1);  // only the piece from point 3
    EXPECT_EQ(piecesAt(6, values[6]), 1);  // only the piece on to point 7
    for (const DrawCall& l : linesOf(kData)) {
        EXPECT_FALSE(l.x1 == xOf(5) || l.x2 == xOf(5));
    }
    // No symbol at the missing point, and no box in the positions.
    EXPECT_FALSE(chartGeometry().varSymbolPositions.at(0, 5).has_value());
    EXPECT_TRUE(chartGeometry().varSymbolPositions.at(0, 6).has_value());
}

TEST_F(DataLineTest, LabelsAndLongTicksComeAtTheLabelFrequencyAndCanEndOnTheLastPoint) {
    std::vector<Single> values;
    for (int i = 0; i < 200; ++i) values.push_back(static_cast<Single>(15 + (i % 7) - 3));
    for (const Integer endsOnLast : {0, 1}) {
        SCOPED_TRACE(endsOnLast);
        useChart(chart_type::kSingleMeasurements, values);
        chart().HAxLT = endsOnLast;
        draw();
        std::vector<Integer> labelled;
        for (const DrawCall& t : picture.texts()) {
            if (t.colour == kLabels || t.font.name == chart().HAxLFName) {
                for (Integer i = 0; i < 200; ++i) {
                    if (t.text == chart().HAxL[i] && t.y1 > chart().GraphBot) labelled.push_back(i);
                }
            }
        }
        ASSERT_GE(labelled.size(), 3u);
        const Integer every = static_cast<Integer>(labelled[1] - labelled[0]);
        ASSERT_GT(every, 1);
        for (std::size_t k = 1; k < labelled.size(); ++k) EXPECT_EQ(labelled[k] - labelled[k - 1], every);
        // From the first point, or so that the last point has its label.
        EXPECT_EQ(endsOnLast ? labelled.back() : labelled.front(), endsOnLast ? 199 : every - 1);
        // Long ticks under labelled points, short ones under the rest.
        const ChartGeometry& g = chartGeometry();
        const double bottom = g.sngChartBottom;
        const Integer longHalf = static_cast<Integer>(Int(2.0 * g.intHalfCharHeight / 3));
        const Integer shortHalf = static_cast<Integer>(Int(g.intHalfCharHeight / 3.0));
        for (Integer i = 0; i < 200; ++i) {
            const bool hasLabel = std::find(labelled.begin(), labelled.end(), i) != labelled.end();
            const Integer h = hasLabel ? longHalf : shortHalf;
            EXPECT_TRUE(hasLine(kAxes, xOf(i), CInt(bottom - h), xOf(i), CInt(bottom + h))) << i;
        }
    }
}

// Five-digit labels of a 32,000-point chart ran together at widths where the label step only
// just gave each label its own width: labels that do not fit are left out, and a gap stays
// between those drawn, at any width of the picture and with the labels upright or turned.
TEST_F(DataLineTest, AxisLabelsThatDoNotFitAreLeftOutNeverDrawnOverEachOther) {
    std::vector<Single> values;
    for (int i = 0; i < 32000; ++i) values.push_back(static_cast<Single>(50 + (i % 7) - 3));
    useChart(chart_type::kSingleMeasurements, values);
    for (Long i = 0; i < 32000; ++i) chart().HAxL[i] = std::to_string(i + 1);
    for (const bool turned : {false, true}) {
        for (const int width : {520, 613, 667, 755, 800, 860, 1010}) {
            SCOPED_TRACE(std::to_string(width) + (turned ? " turned" : ""));
            picture.Resize(width, 600);
            chart().HAxlV = turned ? 1 : 0;
            draw();
            const WorkingChart& c = chart();
            std::vector<std::pair<double, double>> spans;  // each label's left and right along the axis
            for (const DrawCall& t : picture.texts()) {
                if (t.colour != kLabels || t.y1 <= c.GraphBot) continue;
                const double along = t.turned ? picture.extentOf(t.text).height : picture.extentOf(t.text).width;
                spans.emplace_back(t.x1, t.x1 + along);
            }
            ASSERT_GE(spans.size(), 3u);
            std::sort(spans.begin(), spans.end());
            const double gap = chartGeometry().intHalfCharWidth;
            for (std::size_t k = 1; k < spans.size(); ++k) {
                EXPECT_GE(spans[k].first - spans[k - 1].second, gap) << k << " at " << spans[k].first;
            }
        }
    }
}

TEST_F(DataLineTest, TheRangePartDrawsItsLineButNoLabelsOrTicks) {
    useChart(chart_type::kSingleMeasurements, kValues);
    DrawChartRequest both;
    both.bothChartParts = true;
    draw(both);
    // The moving ranges |x(i) - x(i - 1)| from the second point on.
    for (Integer i = 2; i < static_cast<Integer>(kValues.size()); ++i) {
        const Single r1 = std::abs(kValues[i - 1] - kValues[i - 2]), r2 = std::abs(kValues[i] - kValues[i - 1]);
        EXPECT_TRUE(hasLine(kData, xOf(i - 1), yOf(r1, 1), xOf(i), yOf(r2, 1))) << i;
    }
    // Ticks and labels under the upper part only.
    int labels = 0;
    for (const DrawCall& t : picture.texts()) labels += t.text == "P3";
    EXPECT_EQ(labels, 1);
}

TEST_F(DataLineTest, VerticalGridLinesNeverStandCloserThanSevenHalfCharacters) {
    drawingStartupValues().intGridLineFlags = 2;
    std::vector<Single> values;
    for (int i = 0; i < 300; ++i) values.push_back(static_cast<Single>(15 + (i % 5)));
    useChart(chart_type::kSingleMeasurements, values);
    const Long grid = RGBColour(0, 0, 99);
    chart().GridCol = grid;
    draw();
    drawingStartupValues().intGridLineFlags = 0;
    std::vector<double> columns;
    for (const DrawCall& l : linesOf(grid)) {
        if (l.x1 == l.x2 && std::find(columns.begin(), columns.end(), l.x1) == columns.end()) columns.push_back(l.x1);
    }
    ASSERT_GE(columns.size(), 3u);
    std::sort(columns.begin(), columns.end());
    const double minimum = 7.0 * chartGeometry().intHalfCharWidth;
    for (std::size_t k = 1; k < columns.size(); ++k) EXPECT_GE(columns[k] - columns[k - 1] + 1, minimum);
}

// Labels wider than the picture left the plot no width or less, so the points stood on one spot
// or ran backwards: the grid frequency came out 0 and the drawing died dividing by it, and when
// it no longer did the chart came out turned over. The labels give way: the points keep most of
// the width, in order, and their grid lines stand apart.
TEST_F(DataLineTest, LabelsWiderThanThePictureLeaveThePlotItsWidth) {
    drawingStartupValues().intGridLineFlags = 2;
    const Long grid = RGBColour(0, 0, 99);
    for (const std::size_t labelLength : {std::size_t(140), std::size_t(200), std::size_t(300)}) {
        for (const Integer endsOnLast : {0, 1}) {
            SCOPED_TRACE(std::to_string(labelLength) + " " + std::to_string(endsOnLast));
            useChart(chart_type::kRun, {10.5f, 12, 11, 9.5f, 13});
            WorkingChart& c = chart();
            for (Long i = 0; i <= c.GVMax; ++i) c.HAxL[i] = std::string(labelLength, static_cast<char>('a' + i));
            c.HAxLT = endsOnLast;
            c.GridCol = grid;
            draw();
            EXPECT_GT(c.AxisE - c.GraphLAxis, c.GraphWdth / 2) << "the plot's width";
            std::vector<double> columns;
            for (const DrawCall& l : linesOf(grid))
                if (std::find(columns.begin(), columns.end(), l.x1) == columns.end()) columns.push_back(l.x1);
            EXPECT_TRUE(std::is_sorted(columns.begin(), columns.end()));
            for (std::size_t k = 1; k < columns.size(); ++k)
                EXPECT_GE(columns[k] - columns[k - 1], 7 * chartGeometry().intHalfCharWidth - 1);
            const std::vector<DrawCall> pieces = linesOf(kData);
            EXPECT_EQ(pieces.size(), 4u);
            for (const DrawCall& piece : pieces) EXPECT_GT(std::abs(piece.x2 - piece.x1), 50) << "points apart";
        }
    }
    drawingStartupValues().intGridLineFlags = 0;
}

TEST_F(DataLineTest, LagsStandFromZeroAndBarsFillFromTheBottom) {
    useChart(chart_type::kRun, {4, 6, 3, 5, 7});
    chart().Comments[0] = "LineType=Lags";
    draw();
    for (Integer i = 0; i < 5; ++i) {
        EXPECT_TRUE(hasLine(kData, xOf(i), yOf(0), xOf(i), yOf(chart().XData[i]))) << i;
    }
    useChart(chart_type::kRun, {4, 6, 3, 5, 7});
    chart().Comments[0] = "LineType=Bars";
    draw();
    int bars = 0;
    for (const DrawCall& l : picture.lines()) bars += l.shape == LineShape::FilledBox && l.colour == 0xFF00FF;
    EXPECT_EQ(bars, 5);
    // Bars show no symbols.
    for (const DrawCall& l : picture.lines()) EXPECT_NE(l.colour, kSymbols);
}

TEST_F(DataLineTest, EveryShownPointGetsItsSymbolAndItsBox) {
    useChart(chart_type::kSingleMeasurements, kValues);
    for (Integer i = 0; i < static_cast<Integer>(kValues.size()); ++i)
        chart().Symbol[i] = static_cast<Integer>(i % 3 == 0 ? 2 : 1);
    chart().PointColour[4] = RGBColour(0, 200, 0);
    draw();
    const ChartGeometry& g = chartGeometry();
    const Integer r = g.intHalfCharWidth;
    for (Integer i = 0; i < static_cast<Integer>(kValues.size()); ++i) {
        SCOPED_TRACE(i);
        const Long colour = i == 4 ? RGBColour(0, 200, 0) : kSymbols;
        const Integer x = xOf(i), y = yOf(kValues[i]);
        // A filled square in the point's colour, an open one white inside its outline.
        bool filled = false, outline = false;
        for (const DrawCall& l : picture.lines()) {
            const bool box = l.x1 == x - r && l.y1 == y - r && l.x2 == x + r && l.y2 == y + r;
            if (!box) continue;
            filled = filled || (l.shape == LineShape::FilledBox && l.colour == (i % 3 == 0 ? colour : kWhite));
            outline = outline || (l.shape == LineShape::Box && l.colour == colour);
        }
        EXPECT_TRUE(filled);
        EXPECT_EQ(outline, i % 3 != 0);
        const std::optional<SymbolBox>& b = g.varSymbolPositions.at(0, i);
        ASSERT_TRUE(b.has_value());
        EXPECT_EQ(b->x, xOf(i) - drawingState().sngGraphLeft);
        EXPECT_EQ(b->y, y);
        EXPECT_EQ(b->width, 2 * r);
        EXPECT_EQ(b->height, 2 * r);
    }
}

TEST_F(DataLineTest, TheSizePercentageScalesShapesAndTheirBoxes) {
    setting("Graphs", "SymbolSizePercentage", "50");
    useChart(chart_type::kSingleMeasurements, kValues);
    draw();
    const Integer r = chartGeometry().intHalfCharWidth;
    const Integer half = CInt(r * 0.5);
    const Integer x = xOf(3), y = yOf(kValues[3]);
    bool found = false;
    for (const DrawCall& l : picture.lines()) {
        found = found || (l.shape == LineShape::Box && l.x1 == x - half && l.x2 == x + half && l.y1 == y - half);
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(chartGeometry().varSymbolPositions.at(0, 3)->width, CInt(2 * r * 0.5));
}

TEST_F(DataLineTest, AQuestionedValueShowsTheQuestionMarkOfTheSetting) {
    useChart(chart_type::kSingleMeasurements, kValues);
    chart().XDataI[2] = 1;  // questioned
    setting("Graphs", "QuestionMarkSymbol", "Q");
    draw();
    bool mark = false;
    for (const DrawCall& t : picture.texts()) mark = mark || (t.text == "Q" && t.colour == kSymbols);
    EXPECT_TRUE(mark);
    // A questioned value's box is as high as a character.
    EXPECT_EQ(chartGeometry().varSymbolPositions.at(0, 2)->height, 2 * chartGeometry().intHalfCharHeight);
}

TEST_F(DataLineTest, ACancelledPrintJobStopsTheLineWithinFivePoints) {
    std::vector<Single> values;
    for (int i = 0; i < 200; ++i) values.push_back(static_cast<Single>(15 + (i % 7)));
    useChart(chart_type::kSingleMeasurements, values);
    RecordingTarget paper{2000, 3000, 2.4f, true};
    paper.SetScaleMode(kScalePixels);
    state().blnPrinting = kTrue;
    state().printer = &paper;
    auto pieces = [&paper] {
        std::size_t n = 0;
        for (const DrawCall& l : paper.lines()) n += l.colour == kData;
        return n;
    };
    std::size_t piecesAtCancel = 0;
    state().printJobGoesOn = [&] {
        if (piecesAtCancel == 0 && pieces() >= 40) piecesAtCancel = pieces();
        return piecesAtCancel == 0;
    };
    Integer first = 0, last = -1;
    DrawChart(paper, first, last, {});
    ASSERT_GT(piecesAtCancel, 0u);
    EXPECT_LE(pieces(), piecesAtCancel + 5);
    // Nothing after the loop: no symbols; the pen is as it was.
    for (const DrawCall& l : paper.lines()) EXPECT_NE(l.colour, kSymbols);
    EXPECT_EQ(paper.DrawStyle(), kDrawSolid);
    EXPECT_TRUE(windows.boxes.empty());
}

}  // namespace
}  // namespace vg::testing
