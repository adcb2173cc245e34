// A web page of a chart opened in headless Chromium: the chart is drawn into a JPEG through the
// image target, the page written beside it, and the browser's screenshot must show the chart
// where the page puts its image. The screenshot is kept in $VG_PICTURE_DIR (default: the
// temporary folder) as web-page-in-chromium.png. Skipped when Chromium is not installed.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>

#include "tests/varigram/drawing/chart_to_draw.h"
#include "tests/varigram/drawing/picture_checks.h"
#include "tests/varigram/web/chromium.h"
#include "tests/varigram/web/logic/web_fixture.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/stats/chart_types.h"
#include "varigram/web/jpeg_picture.h"
#include "varigram/web/logic/web_page.h"

namespace vg::testing {
namespace {

constexpr int kImageWidth = 640;
constexpr int kImageHeight = 400;
constexpr int kBodyMargin = 8;  // the browser's own margin around a page's body

bool near(QColor seen, Long colour, int tolerance) {
    const QColor wanted = ToQColor(colour);
    return std::abs(seen.red() - wanted.red()) <= tolerance && std::abs(seen.green() - wanted.green()) <= tolerance &&
           std::abs(seen.blue() - wanted.blue()) <= tolerance;
}

int countNear(const QImage& image, QRect area, Long colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += near(image.pixelColor(x, y), colour, 12);
    return n;
}

class WebPageBrowserTest : public WebTest {};

TEST_F(WebPageBrowserTest, APageOpensInChromiumAndShowsTheChartImage) {
    const QString browser = chromium();
    if (browser.isEmpty())
        GTEST_SKIP() << "Chromium is not installed (Debian's chromium package); the page is not shown";

    workingChart() =
        chartToDraw(chart_type::kRun, {50.2f, 49.8f, 50.5f, 50.1f, 49.6f, 50.3f, 50.9f, 50.0f, 49.7f, 50.4f}, "Day ",
                    "Fill weight, line 1");
    chartSavedAs(inFolder("Line 1.vgc"));
    const Long background = drawingState().lngBackgroundColour;
    JpegPicture picture;
    DrawingTarget& target = picture.Prepare(kImageWidth, kImageHeight, background);
    Integer first = 0, last = -1;
    DrawChartRequest request;
    request.drawGraphTexts = true;
    DrawChart(target, first, last, request);
    picture.ExportJpeg(inFolder("Line 1.jpg"), 100);

    bool blnError = true;
    MakeHTML(inFolder("Line 1.jpg") + "\timagemap1\r\n", inFolder("Line 1.htm"), "", blnError);
    ASSERT_FALSE(blnError);

    const std::string png = inFolder("shot.png");
    const std::string failure = screenshot(browser, inFolder("Line 1.htm"), png, inFolder("profile"));
    ASSERT_EQ(failure, "");
    const QImage shot(QString::fromStdString(png));
    ASSERT_FALSE(shot.isNull());
    QFile::remove(pictureFolder() + QStringLiteral("/web-page-in-chromium.png"));
    QFile::copy(QString::fromStdString(png), pictureFolder() + QStringLiteral("/web-page-in-chromium.png"));

    // The chart's background fills the image where the page puts it, and only there.
    const QRect image(kBodyMargin, kBodyMargin, kImageWidth, kImageHeight);
    const QRect inside = image.adjusted(60, 60, -60, -60);
    EXPECT_GT(countNear(shot, inside, background), inside.width() * inside.height() / 2);
    EXPECT_TRUE(near(shot.pixelColor(image.right() + 40, image.center().y()), kWhite, 4)) << "beside the image";
    EXPECT_TRUE(near(shot.pixelColor(2, 2), kWhite, 4)) << "the page's margin";
    // The frame of the chart is drawn in black inside the image.
    int dark = 0;
    for (int y = image.top(); y <= image.bottom(); ++y) dark += shot.pixelColor(image.center().x(), y).value() < 80;
    EXPECT_GT(dark, 0);
    // Under the image: the note naming the chart file, in dark text on white.
    int text = 0;
    for (int y = image.bottom() + 60; y < std::min(shot.height(), image.bottom() + 160); ++y)
        for (int x = kBodyMargin; x < 400; ++x) text += shot.pixelColor(x, y).value() < 100;
    EXPECT_GT(text, 20);
}

}  // namespace
}  // namespace vg::testing
