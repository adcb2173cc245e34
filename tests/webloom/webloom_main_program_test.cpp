// The multiple web page builder end to end: the real main program, found through the desktop's
// association, makes the web pages of three charts, which then open in headless Chromium. The
// screenshots are kept in $VG_PICTURE_DIR (default: the temporary folder) as webloom-page-N.png.
#include <QDir>
#include <QImage>
#include <functional>

#include "tests/support/build_paths.h"
#include "tests/support/run_chart.h"
#include "tests/support/screenshots.h"
#include "tests/varigram/web/chromium.h"
#include "tests/webloom/webloom_window_test.h"
#include "varigram/chartfile/chart_file_writer.h"

namespace vg::testing {
namespace {

QString pictureFolder() {
    const char* folder = std::getenv("VG_PICTURE_DIR");
    return folder != nullptr ? QString::fromLocal8Bit(folder) : QDir::tempPath();
}

// The share of the screenshot's pixels that are not the page's white.
double drawnShare(const QImage& shot) {
    long drawn = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) drawn += shot.pixel(x, y) != qRgb(255, 255, 255);
    return static_cast<double>(drawn) / (static_cast<double>(shot.width()) * shot.height());
}

class WebloomMainProgramTest : public WebloomWindowTest {};

TEST_F(WebloomMainProgramTest, TheMainProgramMakesThePagesOfThreeChartsThatOpenInChromium) {
    const std::vector<std::string> charts = {"charts/Line 1.vgc", "charts/Line 2.vgc", "charts/cells/Cell \"3\".vgc"};
    const std::vector<std::vector<float>> values = {
        {5, 7, 4, 8, 6, 5}, {50.2f, 49.8f, 50.5f, 50.1f, 49.6f}, {1, 2, 3, 2, 1, 2, 3}};
    for (std::size_t i = 0; i < charts.size(); ++i) {
        fs::create_directories(fs::path(folder + "/" + charts[i]).parent_path());
        WorkingChart chart = test::RunChartOf(values[i], "Chart " + std::to_string(i + 1));
        ASSERT_EQ(WriteChartFile(folder + "/" + charts[i], chart).errorNumber, 0);
    }
    associateWith(fs::canonical(test::ProgramPath()).string());
    SaveSetting("Varigram", "StartUp", "MultiInstanceUse", "1");
    auto w = openWindow();
    w->GoToFolder(folder + "/charts");
    boxesShown();
    watchProgress();
    clickMakeWebPages(*w);
    EXPECT_TRUE(boxesShown().empty());
    EXPECT_EQ(progress, (std::vector<std::string>{"File 1 out of 3", "File 2 out of 3", "File 3 out of 3"}));
    EXPECT_EQ(setting("Varigram", "StartUp", "MultiInstanceUse"), "1");

    const QString browser = chromium();
    for (std::size_t i = 0; i < charts.size(); ++i) {
        const std::string stem = folder + "/" + charts[i].substr(0, charts[i].size() - 4);
        ASSERT_TRUE(fs::exists(stem + ".htm")) << stem;
        ASSERT_TRUE(fs::exists(stem + ".jpg")) << stem;
        if (browser.isEmpty()) continue;
        const std::string png = folder + "/shot.png";
        fs::remove(png);
        ASSERT_EQ(screenshot(browser, stem + ".htm", png, folder + "/profile" + std::to_string(i)), "");
        const QImage shot(QString::fromStdString(png));
        ASSERT_FALSE(shot.isNull());
        // The chart's picture fills much of the page.
        EXPECT_GT(drawnShare(shot), 0.2) << stem;
        const QString kept = pictureFolder() + QStringLiteral("/webloom-page-%1.png").arg(i + 1);
        QFile::remove(kept);
        QFile::copy(QString::fromStdString(png), kept);
    }
    if (browser.isEmpty()) GTEST_SKIP() << "Chromium is not installed (Debian's chromium package); no page was opened";
}

// Regression: a chart that could not be made was told with only "Error Making HTML for Varigram
// Files"; the message names the file and says what the main program found wrong.
TEST_F(WebloomMainProgramTest, AChartThatCannotBeMadeIsToldWithItsNameAndWhy) {
    associateWith(fs::canonical(test::ProgramPath()).string());
    struct Case {
        const char* what;
        const char* chart;
        std::function<void(const std::string& path)> spoil;
        const char* why;
    } cases[] = {
        {"a chart file cut short", "cut/Line.vgc",
         [](const std::string& path) {
             std::ofstream(path, std::ios::binary) << "\"KVRS (C) SELVO CONSULTANCY, SAVE VERSION 1.08\"\r\n dp \r\n";
         },
         "Input past end of file"},
        // A folder in the place of the page: the page cannot be written, whoever runs the test.
        {"a page that cannot be written", "locked/Line.vgc",
         [](const std::string& path) { fs::create_directories(path.substr(0, path.size() - 4) + ".htm"); },
         "Path/File access error"},
    };
    for (const Case& c : cases) {
        const std::string path = folder + "/" + c.chart;
        fs::create_directories(fs::path(path).parent_path());
        WorkingChart chart = test::RunChartOf({5, 7, 4, 8}, "Line");
        ASSERT_EQ(WriteChartFile(path, chart).errorNumber, 0);
        c.spoil(path);
        auto w = openWindow();
        w->GoToFolder(fs::path(path).parent_path().string());
        boxesShown();
        clickMakeWebPages(*w);
        const std::vector<std::string> boxes = boxesShown();
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes[0].rfind("Error Making HTML for Varigram Files\n\n" + path + "\n\n", 0), 0u) << c.what << "\n"
                                                                                                     << boxes[0];
        EXPECT_NE(boxes[0].find(c.why), std::string::npos) << c.what << "\n" << boxes[0];
    }
}

// Regression: the list stopped at the first chart that could not be made, and the charts after it
// got no pages. Every other chart of the list gets its pages; the one cut short is told at the end.
TEST_F(WebloomMainProgramTest, AChartCutShortInTheMiddleOfAListLeavesTheOthersTheirPages) {
    associateWith(fs::canonical(test::ProgramPath()).string());
    const std::vector<std::string> charts = {"Line 1.vgc", "Line 2.vgc", "Line 3.vgc"};
    for (const std::string& name : charts) {
        WorkingChart chart = test::RunChartOf({5, 7, 4, 8, 6}, name);
        ASSERT_EQ(WriteChartFile(folder + "/charts/" + name, chart).errorNumber, 0);
    }
    const std::string broken = folder + "/charts/Line 2.vgc";
    std::ofstream(broken, std::ios::binary) << "\"KVRS (C) SELVO CONSULTANCY, SAVE VERSION 1.08\"\r\n dp \r\n";
    auto w = openWindow();
    w->GoToFolder(folder + "/charts");
    boxesShown();
    watchProgress();
    // For a person to look at under Xvfb: the box at the end of the list.
    promptkit::queuePresetAnswer(
        promptkit::PresetAnswer::inspectOnly([](QWidget& box) { SaveScreenshot(box, "webloom-charts-not-made"); }));
    clickMakeWebPages(*w);
    EXPECT_EQ(progress, (std::vector<std::string>{"File 1 out of 3", "File 2 out of 3", "File 3 out of 3"}));
    for (const char* made : {"Line 1", "Line 3"}) {
        EXPECT_TRUE(fs::exists(folder + "/charts/" + made + ".htm")) << made;
        EXPECT_TRUE(fs::exists(folder + "/charts/" + made + ".jpg")) << made;
    }
    EXPECT_FALSE(fs::exists(folder + "/charts/Line 2.htm"));
    const std::vector<std::string> boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Error Making HTML for Varigram Files\n\n" + broken + "\n\n", 0), 0u) << boxes[0];
    EXPECT_NE(boxes[0].find("Input past end of file"), std::string::npos) << boxes[0];
}

}  // namespace
}  // namespace vg::testing
