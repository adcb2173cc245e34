// The histogram and the frequency diagram drawn through the image target into PNGs, for a person
// to look at: bars, the dashed mean, the dotted three-sigma lines, tolerances and the curve.
#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <cmath>

#include "platform/graphics/image_target.h"
#include "tests/varigram/panels/histogram/histogram_fixture.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/panels/histogram/draw_histogram.h"

namespace vg::testing {
namespace {

// Sixty diameters around 10: a bell with a slightly heavy right side.
std::vector<Single> diameters() {
    std::vector<Single> v;
    for (int i = 0; i < 60; ++i) {
        const double u = (i * 37 % 60 + 0.5) / 60.0;
        const double z = std::sqrt(-2 * std::log(u)) * std::cos(2 * 3.14159265 * ((i * 11 % 60) + 0.5) / 60.0);
        v.push_back(static_cast<Single>(10 + 0.2 * z));
    }
    return v;
}

class HistogramPictureTest : public HistogramTest {
protected:
    void draw(const HistogramMode& mode, const char* file) {
        target.SetScaleMode(kScalePixels);
        drawing = DrawHistogram(target, {mode, 0, 0});
        const QString path = QDir::temp().filePath(QString::fromLatin1(file));
        EXPECT_TRUE(target.save(path));
        std::printf("histogram picture: %s\n", path.toLocal8Bit().constData());
    }
    // How many pixels of the colour the picture holds.
    int pixelsOf(Long colour) {
        const QImage& image = target.image();
        const QRgb wanted = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == wanted) ++n;
        return n;
    }
    ImageTarget target{800, 520};
    HistogramDrawing drawing;
};

TEST_F(HistogramPictureTest, AHistogramWithItsCurveAndToleranceLinesDrawsOntoAnImage) {
    WorkingChart c = makeChart(-1, diameters());
    setTolerances(c, 1, 10.55f, 9.5f);
    c.blnZFactor = true;
    c.TitleBox = -1;
    c.DecPl[1] = 2;
    drawingState().lngBackgroundColour = RGBColour(255, 255, 232);
    useStyledChart(c);
    draw(kHistogramWithCurve, "varigram-histogram.png");
    ASSERT_TRUE(drawing.data.has_value());
    EXPECT_GT(pixelsOf(RGBColour(128, 128, 128)), 200);  // the mean and three-sigma lines
    EXPECT_GT(pixelsOf(RGBColour(200, 0, 0)), 100);      // upper tolerance
    EXPECT_GT(pixelsOf(RGBColour(0, 0, 200)), 100);      // lower tolerance
    EXPECT_GT(pixelsOf(RGBColour(0, 0, 255)), 500);      // bars and hatching
    EXPECT_TRUE(windows.prompts().empty());
}

TEST_F(HistogramPictureTest, AFrequencyDiagramOfTheSameDataDrawsOntoAnImage) {
    useStyledChart(makeChart(-1, diameters()));
    draw(kFrequencyDiagram, "varigram-frequency-diagram.png");
    ASSERT_TRUE(drawing.data.has_value());
    EXPECT_GT(pixelsOf(RGBColour(0, 0, 255)), 300);
}

}  // namespace
}  // namespace vg::testing
