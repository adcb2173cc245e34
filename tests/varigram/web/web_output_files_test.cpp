// The web output written as real files: JPEG images through the image target and Qt's JPEG
// writer, pages beside them, opened in headless Chromium. The pages' links must lead to files
// that are there, the script page must send a reader to the page of their screen, and the
// screenshots (kept in $VG_PICTURE_DIR, default the temporary folder) show the chart with its
// resizing button. Browser cases are skipped when Chromium is not installed.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <filesystem>

#include "tests/varigram/drawing/chart_to_draw.h"
#include "tests/varigram/drawing/picture_checks.h"
#include "tests/varigram/web/chromium.h"
#include "tests/varigram/web/logic/web_fixture.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/recalculate.h"
#include "varigram/web/jpeg_picture.h"
#include "varigram/web/logic/make_web.h"
#include "varigram/web/logic/web_image_maps.h"

namespace vg::testing {
namespace {

namespace fs = std::filesystem;

std::vector<Single> weights(int n) {
    std::vector<Single> values;
    for (int i = 0; i < n; ++i) values.push_back(50.0f + Single((i * 37) % 11) / 10.0f - 0.5f);
    return values;
}

class WebOutputFilesTest : public WebTest {
protected:
    WebOutputFilesTest() {
        services.picture = &picture;
        services.screen = {1024, 768};
    }
    void useChart(const std::string& name, Integer type = chart_type::kSingleMeasurements) {
        workingChart() = chartToDraw(type, weights(30), "Day ", "Fill weight, line 1");
        chartSavedAs(inFolder(name));
    }
    void useTwoSizes(bool script = false) {
        setting("Jpeg", "UseScreenResolutionTRUE_UseSetDimensionsFALSE", "0");
        setting("Jpeg", "Dimensions0", "800\t600\t755\t413");
        setting("Jpeg", "Dimensions1", "1024\t768\t979\t581");
        setting("Jpeg", "DimensionsDefaultIndex", "1");
        if (script) setting("Jpeg", "AutoDetectScreenDimension", "1");
    }
    static QImage read(const std::string& path) {
        QImageReader reader(QString::fromStdString(path));
        EXPECT_EQ(reader.format(), "jpeg") << path;
        return reader.read();
    }
    // Every link target of a page (images, map areas, the script's pages), as the page names them.
    static std::vector<std::string> linksOf(const std::string& page) {
        std::vector<std::string> links;
        static const QRegularExpression link(QStringLiteral("(?:src|href)=\"([^\"]+)\"|location\\.href= \"([^\"]+)\""));
        auto it = link.globalMatch(QString::fromStdString(page));
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            links.push_back((m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toStdString());
        }
        return links;
    }
    // Whether a link as the page writes it leads to a file that is there, as a browser follows
    // it: the character references of the attribute decoded (the script's "\u" escapes in a
    // script's text), then the address resolved against the page's own, percent escapes and all.
    static bool leadsToAFile(const std::string& page, const std::string& written) {
        QString link = QString::fromStdString(written);
        static const QRegularExpression reference(QStringLiteral("&#(\\d+);|\\\\u([0-9A-Fa-f]{4})"));
        for (QRegularExpressionMatch m = reference.match(link); m.hasMatch(); m = reference.match(link)) {
            const char16_t code = m.captured(1).isEmpty() ? char16_t(m.captured(2).toUInt(nullptr, 16))
                                                          : char16_t(m.captured(1).toUInt());
            link.replace(m.capturedStart(), m.capturedLength(), QChar(code));
        }
        link.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        const QUrl target = QUrl::fromLocalFile(QString::fromStdString(page)).resolved(QUrl(link));
        return target.isLocalFile() && !target.hasQuery() && !target.hasFragment() &&
               QFileInfo(target.toLocalFile()).isFile();
    }

    JpegPicture picture;
    WebOutputServices services;
    bool blnError = true;
};

TEST_F(WebOutputFilesTest, EveryLinkOfThePagesLeadsToAFileThatIsThere) {
    useChart("Line1.vgc");
    useTwoSizes();
    setting("JpegWhichCharts", "GTM", "-1");
    setting("JpegWhichCharts", "GTR", "-1");
    const MakeWebOutcome made = MakeWeb({}, blnError, services);
    for (const std::string& failure : made.failures) ADD_FAILURE() << failure;
    ASSERT_FALSE(blnError);
    for (const char* page : {"Line1_800x600.htm", "Line1.htm"}) {
        SCOPED_TRACE(page);
        const std::vector<std::string> links = linksOf(readFile(inFolder(page)));
        EXPECT_GE(links.size(), 3u);  // two images and a button at least
        for (const std::string& target : links) {
            if (target.rfind("/", 0) == 0) continue;  // the chart file's own path in the note
            EXPECT_TRUE(fs::exists(inFolder(target))) << target;
        }
    }
    const QImage small = read(inFolder("Line1_800x600.jpg")), large = read(inFolder("Line1.jpg"));
    EXPECT_EQ(small.size(), QSize(755, 413));
    EXPECT_EQ(large.size(), QSize(979, 581));
    EXPECT_EQ(read(inFolder("Line1_GTR.jpg")).size(), QSize(979, 581));
    // The enlarge button sits in the small image's top left, grey on the chart's light yellow.
    const QColor button = small.pixelColor(3, 17), chart = small.pixelColor(300, 5);
    EXPECT_LT(std::abs(button.red() - button.blue()), 20) << "grey";
    EXPECT_GT(chart.red() - chart.blue(), 30) << "the chart's background is light yellow";
    small.save(pictureFolder() + QStringLiteral("/web-output-800x600.png"));
    large.save(pictureFolder() + QStringLiteral("/web-output-1024x768.png"));
    read(inFolder("Line1_GTR.jpg")).save(pictureFolder() + QStringLiteral("/web-output-ranges.png"));
    EXPECT_EQ(made.filesWritten.size(), 6u);
}

// Regression: with lower-case names every button linked to "name.htmname.htm", and a chart's
// hyperlink to a file named with "#" or "?" was cut there. Every page of the run is read as a
// browser reads it: each link's references decoded, then resolved against the page's address.
TEST_F(WebOutputFilesTest, EveryLinkOfEveryPageOfATableRunWithLowerCaseNamesLeadsToAFile) {
    const std::string chartName = "Line 4 #2 (A&B).vgc";
    fs::create_directory(inFolder("docs"));
    writeFile(inFolder("docs/Work #4?.pdf"), "%PDF-1.4\n");
    struct Case {
        bool script;
        std::vector<std::string> pages;
    } cases[] = {
        {false, {"line4#2(a&b).htm", "line4#2(a&b)_800x600.htm"}},
        {true, {"line4#2(a&b).htm", "line4#2(a&b)_1024x768.htm", "line4#2(a&b)_800x600.htm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script ? "with the script page" : "without the script page");
        for (const auto& entry : fs::directory_iterator(inFolder()))
            if (entry.path().extension() == ".htm") fs::remove(entry.path());
        useChart(chartName);
        writeFile(inFolder(chartName), "chart");  // the page links to it twice
        WorkingChart& chart = workingChart();
        chart.strUserHyperlink = "docs\\Work #4?.pdf";
        chart.blnUserHyperlinkRelative = true;
        useTwoSizes(c.script);
        setting("Jpeg", "RemoveSpacesLowercaseFilenames", "-1");
        setting("Jpeg", "LinkToVarigramFileText", "To add comments click here.");
        setting("JpegWhichCharts", "GTM", "-1");
        setting("JpegWhichCharts", "GTR", "-1");
        const MakeWebOutcome made = MakeWeb({}, blnError, services);
        for (const std::string& failure : made.failures) ADD_FAILURE() << failure;
        ASSERT_FALSE(blnError);

        std::vector<std::string> pages;
        for (const auto& entry : fs::directory_iterator(inFolder()))
            if (entry.path().extension() == ".htm") pages.push_back(entry.path().filename().string());
        std::sort(pages.begin(), pages.end());
        EXPECT_EQ(pages, c.pages);
        for (const std::string& page : pages) {
            SCOPED_TRACE(page);
            const std::string text = readFile(inFolder(page));
            const std::vector<std::string> links = linksOf(text);
            EXPECT_GE(links.size(), c.script && page == c.pages[0] ? 4u : 6u);
            if (!(c.script && page == c.pages[0])) {
                EXPECT_NE(text.find("<area shape ='rect' coords ='0,0,"), std::string::npos) << "a button's area";
                EXPECT_NE(text.find("target ='_blank'"), std::string::npos) << "the chart's hyperlink";
            }
            for (const std::string& target : links) EXPECT_TRUE(leadsToAFile(inFolder(page), target)) << target;
        }
    }
}

TEST_F(WebOutputFilesTest, APageOpensInChromiumWithItsButtonAndTheScriptSendsEachScreenToItsPage) {
    const QString browser = chromium();
    if (browser.isEmpty()) GTEST_SKIP() << "Chromium is not installed (Debian's chromium package)";
    useChart("Line 1.vgc");
    useTwoSizes(true);
    MakeWeb({}, blnError, services);
    ASSERT_FALSE(blnError);

    const std::string png = inFolder("shot.png");
    ASSERT_EQ(screenshot(browser, inFolder("Line 1_800x600.htm"), png, inFolder("profile"), 800, 600), "");
    const QImage shot(QString::fromStdString(png));
    ASSERT_FALSE(shot.isNull());
    QFile::remove(pictureFolder() + QStringLiteral("/web-output-in-chromium.png"));
    QFile::copy(QString::fromStdString(png), pictureFolder() + QStringLiteral("/web-output-in-chromium.png"));
    // The page's body margin of 8 pixels, then the image with its button in the top left.
    const QColor button = shot.pixelColor(8 + 3, 8 + 17);
    EXPECT_LT(std::abs(button.red() - button.blue()), 20);
    EXPECT_GT(shot.pixelColor(8 + 300, 8 + 5).red() - shot.pixelColor(8 + 300, 8 + 5).blue(), 30);

    // The script page takes each screen to its own page, and any other screen to the first.
    struct Screen {
        int width, height;
        const char* image;
    } screens[] = {{800, 600, "src=\"Line 1_800x600.jpg\""},
                   {1024, 768, "src=\"Line 1_1024x768.jpg\""},
                   {1280, 1024, "src=\"Line 1_800x600.jpg\""}};
    for (const Screen& s : screens) {
        SCOPED_TRACE(std::to_string(s.width));
        const BrowserRun run = documentAfterScripts(browser, inFolder("Line 1.htm"),
                                                    inFolder("profile" + std::to_string(s.width)), s.width, s.height);
        ASSERT_EQ(run.failure, "");
        EXPECT_NE(run.output.find(s.image), std::string::npos) << run.output;
    }
}

TEST_F(WebOutputFilesTest, AFailedImageKeepsTheOldOneAndTheRunFails) {
    useChart("Line1.vgc");
    MakeWeb({}, blnError, services);
    ASSERT_FALSE(blnError);
    const std::string before = readFile(inFolder("Line1.jpg"));
    fs::permissions(inFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(inFolder().c_str(), W_OK) == 0) {
        fs::permissions(inFolder(), fs::perms::owner_all);
        GTEST_SKIP() << "root writes into a read-only folder";
    }
    workingChart().XData[0] = 60;
    MakeWeb({}, blnError, services);
    fs::permissions(inFolder(), fs::perms::owner_all);
    EXPECT_TRUE(blnError);
    EXPECT_EQ(readFile(inFolder("Line1.jpg")), before);
}

TEST_F(WebOutputFilesTest, AnImageThatCannotBeWrittenFailsTheOutputWhichWaitsForItBeforeItEnds) {
    useTwoSizes();
    useChart("Line1.vgc");
    // A folder where the first size's image goes: no user may replace it with a file.
    fs::create_directory(inFolder("Line1_800x600.jpg"));
    const MakeWebOutcome made = MakeWeb({}, blnError, services);
    EXPECT_TRUE(blnError);
    ASSERT_EQ(made.failures.size(), 2u);
    EXPECT_EQ(
        made.failures[0].rfind("Unable to make jpeg file:\r\n" + inFolder("Line1_800x600.jpg") + "\r\n\r\n75: ", 0), 0u)
        << made.failures[0];
    // Its page would point at it: it is not written either.
    EXPECT_EQ(made.failures[1], "Unable to make HTML file:\r\n" + inFolder("Line1_800x600.htm"));
    EXPECT_FALSE(fs::exists(inFolder("Line1_800x600.htm")));
    EXPECT_TRUE(fs::is_regular_file(inFolder("Line1.htm")));
    EXPECT_EQ(std::count(made.filesWritten.begin(), made.filesWritten.end(), inFolder("Line1_800x600.jpg")), 0);
    EXPECT_EQ(std::count(made.filesWritten.begin(), made.filesWritten.end(), inFolder("Line1.jpg")), 1);
    EXPECT_FALSE(read(inFolder("Line1.jpg")).isNull()) << "the other size's image is whole when the output ends";
}

// Regression: a chart of 30 points with labels of 300 characters came out mirrored in the web
// image, point 1 at the right, and the image map placed the points where the picture had them.
// The points stand in order from left to right across most of the image, and so do their areas.
TEST_F(WebOutputFilesTest, LongLabelsLeaveThePointsInOrderInTheImageAndItsMap) {
    WorkingChart& chart = workingChart();
    chart = chartToDraw(chart_type::kSingleMeasurements, weights(30), "", "Long labels");
    for (Integer i = 0; i < 30; ++i) chart.XData[i] = Single(40 + i);
    RecalculateWithAutoScales(chart, kRecalcFreshScale + kRecalcLimits);
    for (Long i = 0; i <= chart.GVMax; ++i) chart.HAxL[i] = (std::to_string(i + 1) + " " + std::string(300, 'w'));
    chart.HAxLT = 1;
    chart.GType = 0;
    chart.LineCol = RGBColour(200, 0, 200);
    chartSavedAs(inFolder("Long.vgc"));
    MakeWeb({}, blnError, services);
    ASSERT_FALSE(blnError);

    // The areas of the points, in the order of the points.
    const std::string page = readFile(inFolder("Long.htm"));
    static const QRegularExpression area(QStringLiteral("coords ='(-?\\d+),(-?\\d+),(-?\\d+),(-?\\d+)'"));
    std::vector<int> centres;
    for (auto it = area.globalMatch(QString::fromStdString(page)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1).toInt() == 0 && m.captured(2).toInt() == 0) continue;  // the button
        centres.push_back((m.captured(1).toInt() + m.captured(3).toInt()) / 2);
    }
    const QImage image = read(inFolder("Long.jpg"));
    image.save(pictureFolder() + QStringLiteral("/web-output-long-labels.png"));
    ASSERT_EQ(centres.size(), 30u);
    EXPECT_TRUE(std::is_sorted(centres.begin(), centres.end(), std::less_equal<>())) << "point 1 at the left";
    EXPECT_GT(centres.back() - centres.front(), image.width() / 2) << "the plot's width";
    // The rising data line in the image, just inside its ends: at point 1 lower than at point 30.
    const auto lineIn = [&](int x) {
        int most = -1, purple = 25;
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            const int p = (c.red() + c.blue()) / 2 - c.green();
            if (p > purple) purple = p, most = y;
        }
        return most;
    };
    const int first = lineIn(centres.front() + 4), last = lineIn(centres.back() - 4);
    ASSERT_GE(first, 0);
    ASSERT_GE(last, 0);
    EXPECT_GT(first, last + image.height() / 4);
}

}  // namespace
}  // namespace vg::testing
