// DrawChart onto an off-screen image of 800 by 600: a run chart and a single-measurement chart
// with both parts, saved as draw-chart-run.png and draw-chart-individuals.png in
// $VG_PICTURE_DIR (default: the temporary folder) for a look by eye. The checks read the pixels
// of the frame, the title and the axis.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstdlib>

#include "platform/graphics/image_target.h"
#include "platform/graphics/painter_drawing.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "tests/varigram/drawing/drawing_fixture.h"
#include "tests/varigram/drawing/picture_checks.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

class DrawChartPicture : public DrawingTest {
protected:
    void useChart(Integer type, const std::vector<Single>& values) {
        chart() = chartToDraw(type, values, "Day ", "Fill weight, line 3");
        chart().Title[1] = "Moving range";
        chart().VAxis[0] = "Grams";
        chart().TitleFSize = 14;
        chart().TitleCol = RGBColour(0, 0, 160);
        chart().TitleBox = kTrue;
    }

    const QImage& drawAndSave(ImageTarget& t, const DrawChartRequest& request, const char* name) {
        t.SetScaleMode(kScalePixels);
        Integer first = 0, last = -1;
        DrawChart(t, first, last, request);
        const QImage& image = t.image();
        const QString file = pictureFolder() + QStringLiteral("/") + QString::fromLatin1(name);
        EXPECT_TRUE(image.save(file)) << file.toStdString();
        return image;
    }
};

const std::vector<Single> kWeights = {50.2f, 49.8f, 50.5f, 50.1f, 49.6f, 50.3f, 50.9f, 50.0f, 49.7f, 50.4f,
                                      50.6f, 49.9f, 50.2f, 50.8f, 50.1f, 49.5f, 50.0f, 50.3f, 50.7f, 50.2f};

TEST_F(DrawChartPicture, RunChartShowsFrameTitleAndAxisOnTheBackground) {
    useChart(chart_type::kRun, kWeights);
    ImageTarget t(800, 600);
    DrawChartRequest request;
    request.margins = std::vector<Single>{10, 20, 30, 40};
    const QImage& image = drawAndSave(t, request, "draw-chart-run.png");
    const Long background = state().lngBackgroundColour;
    // The chart background fills the picture.
    EXPECT_EQ(FromQColor(image.pixel(400, 300)), background);
    // The frame from x 40 to 779 and y 10 to 569, in black.
    EXPECT_EQ(FromQColor(image.pixel(40, 300)), kBlack);
    EXPECT_EQ(FromQColor(image.pixel(779, 300)), kBlack);
    EXPECT_EQ(FromQColor(image.pixel(400, 10)), kBlack);
    EXPECT_EQ(FromQColor(image.pixel(400, 569)), kBlack);
    // The title in the middle of the top, and nothing at its sides.
    EXPECT_GT(countNot(image, QRect(330, 14, 140, 20), background), 40);
    EXPECT_EQ(countNot(image, QRect(60, 14, 100, 20), background), 0);
    // The vertical axis line along the left of the plot.
    const ChartGeometry& g = chartGeometry();
    const int axisX = static_cast<int>(g.sngAxisX + state().sngGraphLeft);
    EXPECT_EQ(FromQColor(image.pixel(axisX, (chart().GraphTop + chart().GraphBot) / 2)), kBlack);
}

TEST_F(DrawChartPicture, SingleMeasurementChartStacksItsTwoParts) {
    useChart(chart_type::kSingleMeasurements, kWeights);
    ImageTarget t(800, 600);
    DrawChartRequest request;
    request.bothChartParts = true;
    const QImage& image = drawAndSave(t, request, "draw-chart-individuals.png");
    const ChartGeometry& g = chartGeometry();
    // The band between the parts is drawn across the plot.
    const int middle = static_cast<int>((g.sngPartBottom[0] + g.sngPartTop[1]) / 2);
    EXPECT_EQ(FromQColor(image.pixel(400, middle)), kBlack);
    EXPECT_LT(g.sngPartBottom[0], g.sngPartTop[1]);
}

}  // namespace
}  // namespace vg::testing
