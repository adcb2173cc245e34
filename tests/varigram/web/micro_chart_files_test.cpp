// Micro charts written as JPEG files through the image target and Qt's JPEG writer: the files,
// their sizes and colours, the quality, and an old image kept when a new one cannot be written.
// Decoded copies go to $VG_PICTURE_DIR (default: the temporary folder) as PNGs for a
// look by eye.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <filesystem>

#include "tests/varigram/drawing/chart_to_draw.h"
#include "tests/varigram/drawing/picture_checks.h"
#include "tests/varigram/web/logic/web_fixture.h"
#include "varigram/stats/chart_types.h"
#include "varigram/web/jpeg_picture.h"
#include "varigram/web/logic/micro_chart_images.h"
#include "varigram/web/micro_charts_menu.h"

namespace vg::testing {
namespace {

// Draws pictures, writes them as JPEG files and decodes these again to check size, colour and
// closeness to the drawing. Most tests go through MakeMicroChartImages, which takes the working
// chart and the stored settings and puts its files beside the chart file; the last two use
// JpegPicture directly. There the order matters: Prepare sets the size and returns the target to
// draw on, and ExportJpeg needs a prepared picture. The weights below are the data of the run
// chart that useChart() sets up.
const std::vector<Single> kWeights = {50.2f, 49.8f, 50.5f, 50.1f, 49.6f, 50.3f, 50.9f, 50.0f, 49.7f, 50.4f,
                                      50.6f, 49.9f, 50.2f, 50.8f, 50.1f, 49.5f, 50.0f, 50.3f, 50.7f, 50.2f};

class MicroChartFilesTest : public WebTest {
protected:
    // A run chart of fill weights saved as Line1.vgc in the test's folder.
    void useChart() {
        WorkingChart& c = workingChart();
        // The assignment goes through the reference and replaces the whole working chart, so the
        // file name has to be given afterwards or it would be overwritten.
        c = chartToDraw(chart_type::kRun, kWeights, "Day ", "Fill weight, line 1");
        chartSavedAs(inFolder("Line1.vgc"));
    }
    static QImage read(const std::string& path) {
        QImageReader reader(QString::fromStdString(path));
        // An EXPECT and not an ASSERT, because googletest's ASSERT macros return without a value
        // and cannot be used in a function that returns an image.
        EXPECT_EQ(reader.format(), "jpeg") << path;
        return reader.read();
    }
    // The decoded JPEG as a PNG, as a viewer of the page would see it.
    static void keepForALook(const std::string& path, const char* name) {
        EXPECT_TRUE(read(path).save(pictureFolder() + QStringLiteral("/") + QString::fromLatin1(name)));
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(inFolder()))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no particular order; sorting lets the tests compare with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Whether the image has coloured pixels (not grey), allowing for the JPEG's noise.
bool hasColour(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The gap between a pixel's strongest and weakest channel measures its colour. Light
            // yellow (255, 255, 192) gives 63 and counts, while a grey tinted by compression, say
            // (200, 190, 185), gives 15 and does not.
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 40) return true;
        }
    return false;
}

TEST_F(MicroChartFilesTest, DefaultsWriteOnlyTheDoubleSizedColourImage) {
    useChart();
    bool blnError = true;
    // The first argument decides whether success is announced: with false no box appears, with
    // true the next test expects one.
    EXPECT_TRUE(MakeMicroChartImages(false, blnError));
    EXPECT_FALSE(blnError);
    EXPECT_EQ(files(), (std::vector<std::string>{"Line1_Thm_Col_Dbl.jpg"}));
    const QImage image = read(inFolder("Line1_Thm_Col_Dbl.jpg"));
    EXPECT_EQ(image.width(), 234);
    EXPECT_EQ(image.height(), 186);
    EXPECT_TRUE(hasColour(image)) << "the chart background is light yellow";
    keepForALook(inFolder("Line1_Thm_Col_Dbl.jpg"), "micro-chart-col-dbl.png");
    EXPECT_TRUE(windows.boxes.empty());
}

TEST_F(MicroChartFilesTest, SingleSizeAndBlackAndWhiteWriteFourFilesInTheirSizes) {
    useChart();
    // These two options add to the double-sized colour image and do not replace it: two sizes
    // times two colourings make four files. The single size, 117 by 93, is exactly half of 234 by
    // 186.
    setting("ThumbnailCharts", "SingleSize", "1");
    setting("ThumbnailCharts", "BlackAndWhite", "1");
    bool blnError = true;
    EXPECT_TRUE(MakeMicroChartImages(true, blnError));
    EXPECT_FALSE(blnError);
    EXPECT_EQ(files(), (std::vector<std::string>{"Line1_Thm_BlW_Dbl.jpg", "Line1_Thm_BlW_Sng.jpg",
                                                 "Line1_Thm_Col_Dbl.jpg", "Line1_Thm_Col_Sng.jpg"}));
    for (const char* name : {"Line1_Thm_Col_Sng.jpg", "Line1_Thm_BlW_Sng.jpg"}) {
        const QImage image = read(inFolder(name));
        EXPECT_EQ(image.size(), QSize(117, 93)) << name;
    }
    const QImage blackAndWhite = read(inFolder("Line1_Thm_BlW_Dbl.jpg"));
    EXPECT_EQ(blackAndWhite.size(), QSize(234, 186));
    EXPECT_EQ(read(inFolder("Line1_Thm_Col_Dbl.jpg")).size(), QSize(234, 186));
    keepForALook(inFolder("Line1_Thm_BlW_Dbl.jpg"), "micro-chart-blw-dbl.png");
    keepForALook(inFolder("Line1_Thm_Col_Sng.jpg"), "micro-chart-col-sng.png");
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"MicroChart images made okay."});
}

TEST_F(MicroChartFilesTest, AnImageThatCannotReplaceTheOldOneLeavesItWhole) {
    useChart();
    // The old contents are plain text, not a picture, so even a partial overwrite shows in the
    // comparison below.
    writeFile(inFolder("Line1_Thm_Col_Dbl.jpg"), "the old picture");
    ASSERT_EQ(::chmod(inFolder("Line1_Thm_Col_Dbl.jpg").c_str(), 0444), 0);
    bool blnError = false;
    EXPECT_FALSE(MakeMicroChartImages(true, blnError));
    EXPECT_TRUE(blnError);
    EXPECT_EQ(readFile(inFolder("Line1_Thm_Col_Dbl.jpg")), "the old picture");
    EXPECT_EQ(files(), std::vector<std::string>{"Line1_Thm_Col_Dbl.jpg"}) << "no temporary file is left";
    ASSERT_GE(windows.boxes.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // message begins and leaves its ending open.
    EXPECT_EQ(windows.boxes[0].prompt.rfind("Unable to make thumbnail file:\r\n" + inFolder("Line1_Thm_Col_Dbl.jpg") +
                                                "\r\n\r\n75: Path/File access error",
                                            0),
              0u);
}

TEST_F(MicroChartFilesTest, APictureOfNoSizeIsAnErrorOfItsOwn) {
    JpegPicture picture;
    try {
        picture.Prepare(0, 186, kWhite);
        FAIL() << "a picture without width was made";
    } catch (const BasicError& e) {
        EXPECT_EQ(e.number(), 5);
        EXPECT_EQ(e.description(), "A picture of 0 by 186 pixels cannot be made");
    }
    // The failed Prepare left nothing to export, so this call throws as well and does not write an
    // empty file.
    EXPECT_THROW(picture.ExportJpeg(inFolder("x.jpg"), 100), BasicError) << "nothing drawn yet";
}

TEST_F(MicroChartFilesTest, TheQualityDecidesTheFilesSize) {
    JpegPicture picture;
    // The target belongs to the picture; what is drawn through this reference is what ExportJpeg
    // and image() deliver later.
    DrawingTarget& t = picture.Prepare(300, 200, RGBColour(255, 255, 192));
    // The 67 slanted lines in changing colours give many sharp edges, which JPEG compresses badly,
    // so the quality setting has a clear effect on the file size.
    for (int i = 0; i < 200; i += 3) t.Line(0, Single(i), 300, Single(200 - i), RGBColour(i, 0, 255 - i));
    picture.ExportJpeg(inFolder("best.jpg"), 100);
    // The same drawing is exported a second time without being redrawn, so the quality is the only
    // thing that differs between the files.
    picture.ExportJpeg(inFolder("poor.jpg"), 25);
    EXPECT_GT(std::filesystem::file_size(inFolder("best.jpg")), 2 * std::filesystem::file_size(inFolder("poor.jpg")));
    const QImage drawn = picture.image();
    const QImage back = read(inFolder("best.jpg"));
    ASSERT_EQ(back.size(), drawn.size());
    double difference = 0;
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x)
            difference += std::abs(qGray(back.pixel(x, y)) - qGray(drawn.pixel(x, y)));
    // The sum is divided by the 300 by 200 pixels, so the limit is an average of 4 grey levels out
    // of 255. That leaves room for compression noise but not for a blank or shifted picture.
    EXPECT_LT(difference / (back.width() * back.height()), 4) << "the file holds the drawing";
}

}  // namespace
}  // namespace vg::testing
