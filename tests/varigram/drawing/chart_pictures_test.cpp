// Whole charts drawn by DrawChart into an off-screen image of 800 by 600 in the default colours,
// saved in $VG_PICTURE_DIR (default: the temporary folder) for a look by eye: a
// single-measurement chart with splits, an extra-values split, a missing value, the zero line, a
// reference line and a tolerance (draw-chart-splits.png), a sub-group chart with its range
// chart (draw-chart-subgroups.png), a p chart with wavy limits (draw-chart-wavy-p.png), every
// symbol code (draw-chart-symbols.png) and 32,000 points (draw-chart-32000.png). The checks
// read the pixels where the lines and symbols must be. Dense charts, whose points share pixel
// columns, must give the picture of every piece and tick drawn one by one.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <string>
#include <vector>

#include "platform/graphics/image_target.h"
#include "platform/graphics/painter_drawing.h"
#include "runtime/conversions.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "tests/varigram/drawing/drawing_fixture.h"
#include "tests/varigram/drawing/picture_checks.h"
#include "tests/varigram/stats/limits_fixture.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/recalculate.h"

namespace vg::testing {
namespace {

constexpr Long kDataLine = RGBColour(200, 0, 200);

class ChartPictures : public DrawingTest {
protected:
    ImageTarget image{800, 600};

    // The chart in the default colours and fonts, its data line in its own colour, on a fresh
    // automatic scale.
    void useChart(WorkingChart c, const std::string& title) {
        chart() = std::move(c);
        for (Integer g = 0; g <= 1; ++g) chart().blnMaxScaleValueAuto[g] = chart().blnMinScaleValueAuto[g] = true;
        const Integer part = chart().GType;
        RecalculateWithAutoScales(chart(), kRecalcFreshScale + kRecalcLimits);
        chart().GType = part;
        SetDefaultColoursAndFonts(chart());
        chart().LineCol = kDataLine;
        chart().Title[0] = title;
        for (Long i = 0; i <= chart().GVMax; ++i) {
            chart().PointColour[i] = -1;
            if (chart().HAxL[i].empty()) chart().HAxL[i] = std::to_string(i + 1);
        }
    }
    const QImage& drawAndSave(const char* name, bool bothParts) {
        image.SetScaleMode(kScalePixels);
        DrawChartRequest request;
        request.bothChartParts = bothParts;
        Integer first = 0, last = -1;
        DrawChart(image, first, last, request);
        const QImage& picture = image.image();
        const QString file = pictureFolder() + QStringLiteral("/") + QString::fromLatin1(name);
        EXPECT_TRUE(picture.save(file)) << file.toStdString();
        return picture;
    }

    static int yOf(Single value, Integer part = 0) { return static_cast<int>(Int(ValueToY(value, part) + 0.5)); }
    static int xOf(double point) {
        return static_cast<int>(Int(PointIndexToPosition(point) + 0.5) + drawingState().sngGraphLeft);
    }
    // How much of the row from x1 to x2 (both in) is of the colour, 0 to 1.
    static double share(const QImage& picture, int y, int x1, int x2, Long colour) {
        return countColour(picture, QRect(x1, y, x2 - x1 + 1, 1), colour) / static_cast<double>(x2 - x1 + 1);
    }
};

TEST_F(ChartPictures, SplitsExtraValuesMissingValueZeroReferenceAndTolerance) {
    std::vector<Single> values = {2, 3, 1, 4, 2, 3, -1, 2, 3, 1, 2, 4, 6, 7, 5,
                                  8, 6, 7, 5, 6, 8, 7,  6, 5, 7, 6, 8, 7, 6, 5};
    values[9] = kNoValue;
    WorkingChart c = chartToDraw(chart_type::kSingleMeasurements, values, "", "");
    setSplits(c, {0, 12, 22});
    c.NewXV[2] = 1;
    c.ZeroLine = true;
    c.intNumberSegments1Based[1] = 1;
    c.intRefLineGroupGType[1] = 0;
    c.blnSegmentUsed(1, 1) = true;
    c.intRefLineSegmentUntilHaxL(1, 1) = -1;
    c.sngRefLineValueAtStartOfSegment(1, 1) = c.sngRefLineValueAtEndOfSegment(1, 1) = 10;
    c.intNumberTolerancePairs1Based = 1;
    c.blnLowTolSet[1] = true;
    c.sngLowTol[1] = -3;
    c.intTolUntilHaxL[1] = -1;
    useChart(std::move(c), "Splits, extra values and a missing value");
    chart().lngLowTolColour[1] = RGBColour(255, 128, 0);
    // The lines are read whole: no values at their ends, whose labels would wipe them there.
    chart().intShowStats = 32;
    const QImage& picture = drawAndSave("draw-chart-splits.png", true);
    const WorkingChart& w = chart();

    // The limits of each split at their heights: solid, the extra-values split dotted.
    struct Split {
        Integer k, first, last;
        bool dotted;
    };
    for (const Split& s : {Split{1, 0, 11, false}, Split{2, 12, 21, false}, Split{3, 22, 29, true}}) {
        SCOPED_TRACE(s.k);
        const int y = yOf(w.Ucl(s.k, 0));
        const double solid = share(picture, y, xOf(s.first) + 4, xOf(s.last) - 4, w.UclCol);
        if (s.dotted) {
            EXPECT_GT(solid, 0.2);
            EXPECT_LT(solid, 0.8);
        } else {
            EXPECT_GT(solid, 0.9);
        }
    }
    EXPECT_NE(yOf(w.Ucl(1, 0)), yOf(w.Ucl(2, 0)));
    // The zero line, the reference line and the tolerance across the data area.
    EXPECT_GT(share(picture, yOf(0), xOf(0), xOf(29), w.AxesCol), 0.8);
    EXPECT_GT(share(picture, yOf(10), xOf(0), xOf(29), w.lngRefLineColour(1, 1)), 0.9);
    EXPECT_GT(share(picture, yOf(-3), xOf(0), xOf(29), RGBColour(255, 128, 0)), 0.9);
    // No data line into or out of the missing value; the line goes on either side.
    const ChartGeometry& g = chartGeometry();
    const QRect gap(xOf(8) + 1, static_cast<int>(g.sngPartTop[0]), xOf(10) - xOf(8) - 1,
                    static_cast<int>(g.sngPartBottom[0] - g.sngPartTop[0]));
    EXPECT_EQ(countColour(picture, gap, kDataLine), 0);
    EXPECT_GT(countColour(picture, QRect(xOf(10), gap.top(), xOf(11) - xOf(10), gap.height()), kDataLine), 5);
    // The moving ranges below, with their own limits.
    EXPECT_GT(share(picture, yOf(w.Ucl(1, 1), 1), xOf(1) + 4, xOf(11) - 4, w.UclCol), 0.9);
    EXPECT_GT(countColour(picture,
                          QRect(xOf(13), static_cast<int>(g.sngPartTop[1]), xOf(14) - xOf(13),
                                static_cast<int>(g.sngPartBottom[1] - g.sngPartTop[1])),
                          kDataLine),
              3);
}

TEST_F(ChartPictures, SubgroupChartWithItsRangeChart) {
    std::vector<Single> values;
    for (int i = 0; i < 100; ++i) values.push_back(static_cast<Single>(20 + std::sin(i * 0.7) * 2 + (i % 5) * 0.3));
    WorkingChart c = subgroupChart(values, 5);
    c.GType = 0;
    useChart(std::move(c), "Sub-groups of five");
    const QImage& picture = drawAndSave("draw-chart-subgroups.png", true);
    const WorkingChart& w = chart();
    ASSERT_EQ(w.GVMax, 19);
    for (Integer part = 0; part <= 1; ++part) {
        SCOPED_TRACE(part);
        EXPECT_GT(share(picture, yOf(w.Ucl(1, part), part), xOf(0) + 4, xOf(19) - 4, w.UclCol), 0.9);
        EXPECT_GT(share(picture, yOf(w.mx[1] * (part == 0) + (part == 1 ? w.Mr[1] : 0), part), xOf(0) + 4, xOf(19) - 4,
                        w.MxCol),
                  0.5);
    }
    // Every sub-group's symbol sits on its mean, and its range on the range chart: the left
    // side of its outline.
    const int r = chartGeometry().intHalfCharWidth;
    for (Integer s = 0; s <= 19; ++s) {
        EXPECT_EQ(FromQColor(picture.pixel(xOf(s) - r, yOf(w.RData[2 * s], 0))), w.SymbCol) << s;
        EXPECT_EQ(FromQColor(picture.pixel(xOf(s) - r, yOf(w.RData[2 * s + 1], 1))), w.SymbCol) << s;
    }
}

TEST_F(ChartPictures, WavyPChartLimitsStepFromPointToPoint) {
    std::vector<Single> sizes, defectives;
    for (int i = 0; i < 25; ++i) {
        sizes.push_back(static_cast<Single>(40 + (i * 37) % 120));
        defectives.push_back(static_cast<Single>(2 + (i * 7) % 9));
    }
    WorkingChart c = pChart(sizes, defectives);
    c.blnWavypuChart = true;
    recalculate(c);
    c.GType = 0;
    useChart(std::move(c), "Proportion defective, wavy limits");
    const QImage& picture = drawAndSave("draw-chart-wavy-p.png", false);
    const WorkingChart& w = chart();
    int heights = 0;
    for (Integer p = 0; p < 25; ++p) {
        SCOPED_TRACE(p);
        const int y = yOf(w.PointStatsUcl(p, 0));
        // The run across the point, a point spacing wide (the end ones cut short).
        const int half = (xOf(1) - xOf(0)) / 2;
        if (p > 0 && p < 24) {
            EXPECT_GT(share(picture, y, xOf(p) - half + 2, xOf(p) + half - 2, w.UclCol), 0.9);
        }
        if (p > 0) heights += y != yOf(w.PointStatsUcl(p - 1, 0));
        // The riser midway to the point before joins the two heights.
        if (p > 0) {
            const int y0 = yOf(w.PointStatsUcl(p - 1, 0));
            const int xr = (xOf(p - 1) + xOf(p)) / 2;
            const int top = std::min(y, y0), bottom = std::max(y, y0);
            EXPECT_GT(countColour(picture, QRect(xr - 2, top, 5, bottom - top + 1), w.UclCol), bottom - top);
        }
    }
    EXPECT_GT(heights, 15);
}

TEST_F(ChartPictures, EverySymbolCode) {
    // Codes 1 to 13, characters, and codes that fall back to the open square, at twice the size;
    // two more points beyond them widen the scale.
    setting("Graphs", "SymbolSizePercentage", "200");
    const std::vector<Integer> codes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 65, 35, 0, 20, 300, -4};
    std::vector<Single> values;
    for (std::size_t i = 0; i < codes.size(); ++i) values.push_back(static_cast<Single>(10 + (i % 2)));
    values.push_back(8);
    values.push_back(13);
    WorkingChart c = chartToDraw(chart_type::kRun, values, "", "");
    useChart(std::move(c), "Every symbol code");
    for (std::size_t i = 0; i < codes.size(); ++i) chart().Symbol[static_cast<Long>(i)] = codes[i];
    chart().SymbCol = RGBColour(0, 0, 200);
    const QImage& picture = drawAndSave("draw-chart-symbols.png", false);
    const Integer r = 2 * chartGeometry().intHalfCharWidth;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        SCOPED_TRACE(codes[i]);
        const int x = xOf(static_cast<double>(i)), y = yOf(values[i]);
        const QRect box(x - r - 1, y - 2 * r, 2 * r + 3, 4 * r + 1);
        // Characters are written smoothed: their pixels are shades of the colour.
        const bool character = codes[i] == 13 || codes[i] >= 32;
        if (character) {
            EXPECT_GT(countNot(picture, box, state().lngBackgroundColour) - countColour(picture, box, kDataLine), 3);
        } else {
            EXPECT_GT(countColour(picture, box, RGBColour(0, 0, 200)), 3);
        }
    }
    // The open square: white inside its outline; the filled one: its colour throughout.
    EXPECT_EQ(FromQColor(picture.pixel(xOf(0) + 1, yOf(values[0]) - 2)), kWhite);
    EXPECT_EQ(FromQColor(picture.pixel(xOf(0) + r, yOf(values[0]) - 2)), RGBColour(0, 0, 200));
    EXPECT_EQ(FromQColor(picture.pixel(xOf(1) + 2, yOf(values[1]) + 2)), RGBColour(0, 0, 200));
}

TEST_F(ChartPictures, ThirtyTwoThousandPoints) {
    std::vector<Single> values;
    unsigned seed = 12345;
    for (int i = 0; i < 32000; ++i) {
        seed = seed * 1103515245u + 12345u;
        values.push_back(static_cast<Single>(50 + 2 * std::sin(i / 500.0) + 3 * (((seed >> 8) % 1000) / 1000.0 - 0.5)));
    }
    values[16000] = kNoValue;
    WorkingChart c = chartToDraw(chart_type::kSingleMeasurements, values, "", "");
    useChart(std::move(c), "32,000 fill weights");
    const QImage& picture = drawAndSave("draw-chart-32000.png", true);
    const WorkingChart& w = chart();
    EXPECT_EQ(w.GVMax, 31999);
    // The symbols cover most of the data area, but the top of the scale stays clear.
    const Long background = state().lngBackgroundColour;
    const ChartGeometry& g = chartGeometry();
    const QRect area(xOf(0), static_cast<int>(g.sngPartTop[0]), xOf(31999) - xOf(0),
                     static_cast<int>(g.sngPartBottom[0] - g.sngPartTop[0]));
    EXPECT_GT(countNot(picture, area, background), area.width() * area.height() / 3);
    EXPECT_GT(share(picture, area.top() + 2, xOf(100), xOf(31900), background), 0.9);
    EXPECT_GT(share(picture, yOf(w.Ucl(1, 0)), xOf(0), xOf(31999), w.UclCol), 0.2);
}

// The picture of a dense chart, whose pieces the image target sets column by column as spans,
// must be the one the plain paths give, where each piece and tick goes to Qt's painter alone.
TEST_F(ChartPictures, DenseChartsArePicturesOfTheirPiecesDrawnOneByOne) {
    constexpr Integer kOpenSquare = 1, kDiagonalCross = 5, kUprightCross = 6;
    struct Case {
        const char* name;
        int points;
        bool bothParts;
        bool gridLines;
        double swing;  // how far some values lie beyond the scale (0: none)
        Integer symbol;
        bool seeThrough;  // open shapes without their white fill: the line shows inside them
    };
    const Case cases[] = {
        {"24,000 points, both parts, open squares, grid lines", 24000, true, true, 0, kOpenSquare, false},
        {"3,000 points, upper part, filled squares", 3000, false, false, 0, 2, false},
        {"four thousand points, both parts, see-through squares, grid lines", 4000, true, true, 0, kOpenSquare, true},
        {"upper part, values beyond the scale down to the ticks", 3000, false, false, 40, kOpenSquare, true},
        {"both parts, values beyond the scale, crosses", 5000, true, false, 40, kUprightCross, false},
        {"both parts, values beyond the scale, see-through squares", 2500, true, false, 40, kDiagonalCross, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<Single> values;
        unsigned seed = 99;
        for (int i = 0; i < k.points; ++i) {
            seed = seed * 1103515245u + 12345u;
            const double noise = ((seed >> 8) % 1000) / 1000.0 - 0.5;
            values.push_back(static_cast<Single>(50 + 2 * std::sin(i / 300.0) + 4 * noise));
        }
        values[static_cast<std::size_t>(k.points / 3)] = kNoValue;
        WorkingChart c = chartToDraw(chart_type::kSingleMeasurements, values, "", "");
        useChart(std::move(c), k.name);
        chart().HAxLT = 1;
        for (int i = 0; i < k.points; ++i) chart().Symbol[i] = k.symbol;
        chart().SymbTran = k.seeThrough ? 1 : 0;
        if (k.swing > 0) {
            // The scale stays; some values lie off it at both ends, where the line is cut.
            for (Integer g = 0; g <= 1; ++g) chart().blnMaxScaleValueAuto[g] = chart().blnMinScaleValueAuto[g] = false;
            for (int i = 0; i < k.points; i += 97) chart().XData[i] = static_cast<Single>(50 + k.swing);
            for (int i = 50; i < k.points; i += 89) chart().XData[i] = static_cast<Single>(50 - k.swing);
        }
        drawingStartupValues().intGridLineFlags = k.gridLines ? 2 : 0;
        const QImage together = drawAndSave("draw-chart-dense.png", k.bothParts).copy();

        ImageTarget oneByOne{800, 600};
        oneByOne.SetScaleMode(kScalePixels);
        oneByOne.SetFastPaths(false);
        DrawChartRequest request;
        request.bothChartParts = k.bothParts;
        Integer first = 0, last = -1;
        DrawChart(oneByOne, first, last, request);
        drawingStartupValues().intGridLineFlags = 0;
        EXPECT_TRUE(together == oneByOne.image());
    }
}

// Regression: labels of 300 characters turned the chart over, point 1 at the right and point 30
// at the left in a plot squeezed into the middle, with the labels past the picture's edges; at 120
// characters the plot kept a third of the width. Turned labels took the plot's height likewise.
// The labels give way: the plot keeps most of the picture, its points in order, left to right,
// and the labels stay inside the picture.
TEST_F(ChartPictures, LongLabelsGiveWayToThePlotWhosePointsStayInOrder) {
    constexpr Long kLabels = RGBColour(0, 150, 0);
    const struct {
        const char* name;
        std::size_t length;
        bool turned;
    } cases[] = {{"draw-chart-labels-300.png", 300, false},
                 {"draw-chart-labels-120.png", 120, false},
                 {"draw-chart-labels-300-turned.png", 300, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<Single> rising;
        for (int i = 0; i < 30; ++i) rising.push_back(static_cast<Single>(10 + i));
        useChart(chartToDraw(chart_type::kSingleMeasurements, rising, "", ""), "Long labels");
        for (Long i = 0; i <= chart().GVMax; ++i) {
            const std::string number = std::to_string(i + 1);
            chart().HAxL[i] = (number + " " + std::string(k.length, 'w')).substr(0, k.length);
        }
        chart().HAxLT = 1;
        chart().HAxlV = k.turned;
        chart().HAxLCol = kLabels;
        chart().intShowStats = 32;
        const QImage& picture = drawAndSave(k.name, false);

        // The data line's columns from left to right: it climbs all the way.
        int left = picture.width(), right = -1;
        for (int x = 0; x < picture.width(); ++x) {
            if (countColour(picture, QRect(x, 0, 1, picture.height()), kDataLine) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        ASSERT_LT(left, right);
        const auto lineHeightAt = [&](int x) {
            for (int y = 0; y < picture.height(); ++y)
                if (FromQColor(picture.pixel(x, y)) == kDataLine) return y;
            return -1;
        };
        EXPECT_GT(lineHeightAt(left), lineHeightAt(right) + picture.height() / 3) << "point 1 lower than point 30";
        EXPECT_GT(right - left, picture.width() / 2) << "the plot's width";
        const ChartGeometry& g = chartGeometry();
        EXPECT_GT(g.sngPartBottom[0] - g.sngPartTop[0], picture.height() / 3) << "the plot's height";

        // No label runs off the picture: none at its edges.
        const int edge = 3;
        EXPECT_EQ(countColour(picture, QRect(0, 0, edge, picture.height()), kLabels), 0);
        EXPECT_EQ(countColour(picture, QRect(picture.width() - edge, 0, edge, picture.height()), kLabels), 0);
        EXPECT_EQ(countColour(picture, QRect(0, picture.height() - edge, picture.width(), edge), kLabels), 0);
        EXPECT_GT(countColour(picture, picture.rect(), kLabels), 100) << "labels drawn";
    }
}

}  // namespace
}  // namespace vg::testing
