// The superimposed view and thumbnails drawn into images for a look by eye: four charts over
// one with a legend that wraps into rows (chart-superimposed.png), and a 40-point thumbnail in
// its significance colours, bold and plain, in colour and in black and white
// (thumbnail-*.png). The checks read the pixels of the legend's samples and of the
// thumbnails' backgrounds and bands.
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
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/thumbnail_chart.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

// Points 0.7 radians apart, so about nine to a cycle, swinging 0.8 either side of the level:
// wave(24, 10, 0) starts at exactly 10 and stays between 9.2 and 10.8.
std::vector<Single> wave(int points, double level, double phase) {
    std::vector<Single> values;
    for (int i = 0; i < points; ++i) values.push_back(static_cast<Single>(level + std::sin(i * 0.7 + phase) * 0.8));
    return values;
}

// What is assigned after SetDefaultColoursAndFonts stands over anything the defaults put in the
// same fields.
WorkingChart pictureChart(const std::vector<Single>& values, const std::string& title) {
    WorkingChart c = chartToDraw(chart_type::kSingleMeasurements, values, "", title);
    SetDefaultColoursAndFonts(c);
    c.Title[0] = title;
    // GVMax is the last point's index, not the count, so point 0 is labelled "Day 1". With every
    // colour at -1, a test can afterwards give a single point a colour of its own.
    for (Long i = 0; i <= c.GVMax; ++i) {
        c.PointColour[i] = -1;
        c.HAxL[i] = "Day " + std::to_string(i + 1);
    }
    c.intShowUclLclTextState = 1;
    c.intShowStats = 32;
    // A scale fitted to the values.
    for (Integer g = 0; g <= 1; ++g) c.blnMaxScaleValueAuto[g] = c.blnMinScaleValueAuto[g] = true;
    // Runs only once the automatic scale is switched on for both parts, 0 and 1.
    RecalculateWithAutoScales(c, kRecalcFreshScale + kRecalcLimits);
    c.GType = 0;
    return c;
}

// How many pixels of the area are clearly red (text is smoothed, so few are exactly red).
int reddish(const QImage& image, QRect area) {
    int n = 0;
    // QImage::pixel needs a position inside the image. An area wholly outside becomes an empty
    // rectangle, over which the loops do not run, and the count is 0.
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The comparison adds 1 or 0. Pure red counts, but neither the thumbnail's pale
            // background (255, 192, 192) does, its green being too high, nor the line colour (200,
            // 100, 0), its red not being above 200.
            n += qRed(p) > 200 && qGreen(p) < 120 && qBlue(p) < 120;
        }
    }
    return n;
}

// The slots outlive a single test, so they are reset before and after each one; the slot numbers
// used below count on starting from that state.
class ViewPictures : public DrawingTest {
protected:
    ViewPictures() { resetChartSlots(); }
    ~ViewPictures() override { resetChartSlots(); }
    void save(ImageTarget& image, const char* name) {
        const QString file = pictureFolder() + QStringLiteral("/") + QString::fromLatin1(name);
        // A failed assertion leaves only this helper: the test that called it goes on to its pixel
        // checks, which read the image in memory and not the file.
        ASSERT_TRUE(image.save(file));
        std::printf("picture: %s\n", file.toLocal8Bit().constData());
    }
};

TEST_F(ViewPictures, FourChartsOverOneWithALegendWrappedIntoRows) {
    const std::vector<Long> colours = {RGBColour(220, 0, 0), RGBColour(0, 140, 0), RGBColour(0, 0, 220),
                                       RGBColour(200, 100, 0)};
    const std::vector<std::string> titles = {"Line 2: fill weight after the new nozzles were fitted",
                                             "Line 3: fill weight, night shift", "Line 4: trial film, second batch",
                                             "Line 5: fill weight before maintenance"};
    // Chart k has level 10 + 0.4k and phase k, so the lines neither coincide nor run in step. Each
    // goes into the slot just added, and the view below refers to them as slots 1 to 4.
    for (std::size_t k = 0; k < titles.size(); ++k) {
        workingChart() = pictureChart(wave(24, 10 + 0.4 * static_cast<double>(k), static_cast<double>(k)), titles[k]);
        ChartSlots().addSlot();
        StoreChartInSlot(static_cast<Integer>(ChartSlots().upper()));
    }
    workingChart() = pictureChart(wave(24, 10, 4), "Line 1: fill weight");
    StoreChartInSlot(0);
    coreState().intCurrentChartSlot = 0;

    SuperimposeChartsView& view = superimposeCharts();
    view.blnInUse = true;
    view.blnScalesFit = true;  // one scale for all
    // The lowest wave can go down to 10 - 0.8 = 9.2 and the highest up to 11.2 + 0.8 = 12, so 8 to
    // 12 holds every line.
    view.sngMaximumValueForScale[0] = 12;
    view.sngMinimumValueForScale[0] = 8;
    view.blnShowControlLimits = view.blnShowRefLines = true;
    view.blnSomeHorizontalAxisLabelsDoNotMatch = true;
    RedimSuperimposedCharts(view, 4);
    // Entry 0 is the current chart itself; the charts drawn over it start at entry 1, in step with
    // the last index of vGeneralArray.
    view.intWaiChartsToCompare[0] = 0;
    view.vGeneralArray.redim(chart().GVMax, 4);
    for (Integer i = 1; i <= 4; ++i) {
        view.intWaiChartsToCompare[i] = i;
        view.lngLineColours[i] = colours[static_cast<std::size_t>(i - 1)];
        view.intSymbolForAll[i] = static_cast<Integer>(2 * i);  // filled square, circle, ...
        // The same level and phase as the chart stored in slot i, since i - 1 is that loop's k:
        // entry 3 gets level 10.8 and phase 2. The wave has 24 values, so GVMax must not exceed
        // 23.
        const std::vector<Single> values = wave(24, 10 + 0.4 * (i - 1), i - 1);
        for (Integer p = 0; p <= chart().GVMax; ++p) {
            view.vGeneralArray.at(0, SuperimposedPoints::kValue, p, i) = values[static_cast<std::size_t>(p)];
            view.vGeneralArray.at(0, SuperimposedPoints::kPresence, p, i) = p == 11 && i == 2 ? 0 : -1;
        }
    }

    ImageTarget image(900, 600);
    image.SetScaleMode(kScalePixels);
    Integer first = 0, last = -1;
    DrawChart(image, first, last, {});
    save(image, "chart-superimposed.png");

    // Each chart's legend entry shows its line sample in its colour, and the rows wrap.
    const QImage& picture = image.image();
    const ChartGeometry& g = chartGeometry();
    int rows = 0;
    Single previousTop = -1;
    for (Integer i = 0; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const Single top = view.vLegendCoordsArray(i, 0), left = view.vLegendCoordsArray(i, 3);
        // The entries run in row order, so a changed top means a new row. The start value of -1
        // makes the first entry count as one.
        if (top != previousTop) ++rows;
        previousTop = top;
        // Entry 0 is drawn in the current chart's own line colour; the test sets no view colour
        // for it.
        const Long colour = i == 0 ? chart().LineCol : colours[static_cast<std::size_t>(i - 1)];
        // A row is two half-character heights tall, so this is its middle, where the line sample
        // runs. The strip read is three pixels high to allow for rounding, and sngGraphLeft turns
        // the entry's left edge into an image position.
        const int y = static_cast<int>(top + g.intHalfCharHeight);
        EXPECT_GT(
            countColour(picture,
                        QRect(static_cast<int>(left + drawingState().sngGraphLeft), y - 1, 4 * g.intHalfCharWidth, 3),
                        colour),
            3);
    }
    EXPECT_GE(rows, 2);
    EXPECT_GT(reddish(picture, QRect(0, static_cast<int>(view.sngTopOfLegendOnGraph), 450, 2 * g.intHalfCharHeight)),
              20);  // the red warning row
}

TEST_F(ViewPictures, AFortyPointThumbnailShowsItsLastPointsInItsSignificanceColours) {
    struct Variant {
        const char* file;
        Long significance;
        bool bold, blackAndWhite;
        Long background, band;
    };
    // In colour the significance picks the background, 1 reddish and 2 greenish, while the band
    // stays the same. In black and white the background is white and the band grey, even with
    // significance 1.
    const Variant variants[] = {
        {"thumbnail-red-bold.png", 1, true, false, RGBColour(255, 192, 192), RGBColour(204, 255, 204)},
        {"thumbnail-green.png", 2, false, false, RGBColour(192, 255, 192), RGBColour(204, 255, 204)},
        {"thumbnail-red-black-and-white.png", 1, true, true, kWhite, RGBColour(221, 221, 221)},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.file);
        std::vector<Single> values = wave(40, 10, 0);
        values[38] = 12.6f;  // a point above the upper limit near the end
        // Built after the high value is put in, so the scale is fitted with it. The point's colour
        // has to follow, as pictureChart sets every point's colour to -1.
        chart() = pictureChart(values, "Line 1 fill weight");
        chart().PointColour[38] = RGBColour(255, 0, 0);  // shown as a dot of its colour
        SetMicrochartTitle("Line 1");
        SetMicrochartSignificance(v.significance);
        state().blnBlackAndWhite = v.blackAndWhite;
        // The bold picture is twice the plain one each way.
        const int width = v.bold ? 234 : 117, height = v.bold ? 186 : 93;
        ImageTarget image(width, height);
        image.SetScaleMode(kScalePixels);
        DrawThumbnailChart(image, v.bold);
        save(image, v.file);
        // Of the points 0 to 39 only the last 13 are shown, 27 to 39, which takes in the coloured
        // point 38.
        EXPECT_EQ(chartGeometry().intFirstPointShown, 27);
        EXPECT_EQ(chartGeometry().intLastPointShown, 39);
        const QImage& picture = image.image();
        // The middle of the right-hand edge is expected to be bare background, so its colour is
        // compared exactly.
        EXPECT_EQ(FromQColor(picture.pixel(width - 1, height / 2)), v.background);
        // The band must cover more than a twentieth of the picture: over 544 of the 10881 pixels
        // at the plain size.
        EXPECT_GT(countColour(picture, picture.rect(), v.band), width * height / 20);
    }
}

}  // namespace
}  // namespace vg::testing
