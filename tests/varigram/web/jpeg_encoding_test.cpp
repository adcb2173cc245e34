// EncodeJpeg for every picture, size, pixel format, density, text and quality the program may
// hand over: bytes that decode to the picture (within what JPEG loses at the quality), the
// quality rules it documents, the density, texts and colour profile kept, and a clear error for
// an image that cannot be encoded.
#include "varigram/web/jpeg_encoding.h"

#include <gtest/gtest.h>

#include <QColorSpace>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/graphics/image_target.h"
#include "runtime/errors.h"

namespace vg::testing {
namespace {

// The picture the bytes decode to, in 32-bit pixels; a null image when they do not decode.
QImage decoded(const std::string& bytes) {
    QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()), "JPEG");
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

// The mean difference of the pictures' red, green and blue values, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

// Encodes the image and decodes the bytes again: a picture of its size, whose mean difference
// from the image (as Qt shows it in 32-bit pixels, its alpha dropped) it returns.
double roundTripDifference(const QImage& image, Long quality) {
    const QImage back = decoded(EncodeJpeg(image, quality));
    EXPECT_FALSE(back.isNull()) << "the bytes do not decode";
    if (back.isNull()) return 1e9;
    EXPECT_EQ(back.size(), image.size());
    if (back.size() != image.size()) return 1e9;
    QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    return meanDifference(opaque, back);
}

// A chart as the program draws one: white screen pixels, a grid, limit lines, a smoothed data line
// with its points, a shaded zone and texts, with the edges that JPEG finds hardest.
QImage chartLikePicture(int width, int height) {
    QImage image = NewScreenImage(width, height);
    QPainter painter(&image);
    painter.fillRect(QRectF(0, height * 0.3, width, height * 0.4), QColor(225, 245, 225));
    painter.setPen(QPen(QColor(200, 200, 200), 1));
    for (int x = 0; x < width; x += 37) painter.drawLine(x, 0, x, height);
    for (int y = 0; y < height; y += 29) painter.drawLine(0, y, width, y);
    painter.setPen(QPen(Qt::red, 2, Qt::DashLine));
    painter.drawLine(0, height / 4, width, height / 4);
    painter.drawLine(0, 3 * height / 4, width, 3 * height / 4);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath line;
    std::mt19937 values(7);
    for (int x = 0; x < width; x += 11) {
        const double y = height / 2.0 + (int(values() % 200) - 100) * height / 450.0;
        if (x == 0)
            line.moveTo(x, y);
        else
            line.lineTo(x, y);
        painter.setBrush(Qt::blue);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(x, y), 3, 3);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 128), 1.5));
    painter.drawPath(line);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(4, 2, width, 20), QStringLiteral("Fill weight, line 1 (UCL 52.8, LCL 47.2)"));
    return image;
}

// Pixels of every value, the fourth byte of each included, which the 32-bit formats do not read.
QImage noisePicture(int width, int height) {
    QImage image = NewScreenImage(width, height);
    std::mt19937 bits(12345);
    for (int y = 0; y < height; ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) pixels[x] = QRgb(bits());
    }
    return image;
}

enum class Picture { kChart, kNoise };

// "chart_755x613_format4_quality100": which case failed, in the test's name.
std::string caseName(Picture picture, QSize size, QImage::Format format, Long quality) {
    return std::string(picture == Picture::kChart ? "chart_" : "noise_") + std::to_string(size.width()) + "x" +
           std::to_string(size.height()) + "_format" + std::to_string(int(format)) + "_quality" +
           (quality < 0 ? "Default" : std::to_string(quality));
}

QImage pictureOf(Picture picture, QSize size) {
    return picture == Picture::kChart ? chartLikePicture(size.width(), size.height())
                                      : noisePicture(size.width(), size.height());
}

// The picture in the format: the 32-bit formats take its pixels as they are (a "premultiplied"
// noise pixel may have colour above its alpha, which the writer passes on unchanged), the others
// as Qt converts them.
QImage inFormat(const QImage& picture, QImage::Format format) {
    switch (format) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied: {
            QImage same = picture;
            same.reinterpretAsFormat(format);
            return same;
        }
        default: return picture.convertToFormat(format);
    }
}

// Images the program hands over: its three 32-bit formats, pictures and noise, sizes that leave
// JPEG's blocks of 8 and 16 pixels unfilled at the edges, every quality from the default to
// beyond the highest.
class EncodeJpegTable : public ::testing::TestWithParam<std::tuple<Picture, QSize, QImage::Format, Long>> {};

std::string tableCaseName(const ::testing::TestParamInfo<EncodeJpegTable::ParamType>& info) {
    return caseName(std::get<0>(info.param), std::get<1>(info.param), std::get<2>(info.param), std::get<3>(info.param));
}

// The most that a picture may differ on average from its image: a chart of a web picture's
// size comes back close at the qualities web pages use. Noise, pictures of a few pixels (all
// edges), pictures of few colours (dithered) and the lowest qualities are only asked to decode
// at the image's size.
double mostDifference(Picture picture, QSize size, QImage::Format format, Long quality) {
    const bool fewColours =
        format == QImage::Format_Mono || format == QImage::Format_MonoLSB || format == QImage::Format_Indexed8;
    if (picture == Picture::kNoise || size.width() < 100 || fewColours || (quality >= 0 && quality < 50)) return 255;
    return quality < 100 ? 5 : 3;
}

TEST_P(EncodeJpegTable, DecodesToThePicture) {
    const auto [picture, size, format, quality] = GetParam();
    const QImage image = inFormat(pictureOf(picture, size), format);
    EXPECT_LE(roundTripDifference(image, quality), mostDifference(picture, size, format, quality));
}

INSTANTIATE_TEST_SUITE_P(ProgramImages, EncodeJpegTable,
                         ::testing::Combine(::testing::Values(Picture::kChart, Picture::kNoise),
                                            ::testing::Values(QSize(1, 1), QSize(17, 9), QSize(755, 613)),
                                            ::testing::Values(QImage::Format_RGB32, QImage::Format_ARGB32,
                                                              QImage::Format_ARGB32_Premultiplied),
                                            ::testing::Values(-1, 0, 1, 50, 75, 100, 150)),
                         tableCaseName);

// Every other format Qt's writer takes: those it reads directly (24-bit, grey, colour tables of
// grey and of colours, one bit a pixel both ways round) and those it converts line by line.
const QSize kOtherFormatsSize(203, 151);

class EncodeJpegOtherFormats : public ::testing::TestWithParam<std::tuple<Picture, QImage::Format, Long>> {};

std::string otherFormatCaseName(const ::testing::TestParamInfo<EncodeJpegOtherFormats::ParamType>& info) {
    return caseName(std::get<0>(info.param), kOtherFormatsSize, std::get<1>(info.param), std::get<2>(info.param));
}

TEST_P(EncodeJpegOtherFormats, DecodesToThePicture) {
    const auto [picture, format, quality] = GetParam();
    const QImage image = inFormat(pictureOf(picture, kOtherFormatsSize), format);
    EXPECT_LE(roundTripDifference(image, quality), mostDifference(picture, kOtherFormatsSize, format, quality));
}

INSTANTIATE_TEST_SUITE_P(
    QtFormats, EncodeJpegOtherFormats,
    ::testing::Combine(::testing::Values(Picture::kChart, Picture::kNoise),
                       ::testing::Values(QImage::Format_RGB888, QImage::Format_BGR888, QImage::Format_Grayscale8,
                                         QImage::Format_Grayscale16, QImage::Format_Indexed8, QImage::Format_Mono,
                                         QImage::Format_MonoLSB, QImage::Format_RGB16, QImage::Format_RGB444,
                                         QImage::Format_RGBX8888, QImage::Format_RGBA8888,
                                         QImage::Format_RGBA8888_Premultiplied, QImage::Format_A2BGR30_Premultiplied,
                                         QImage::Format_RGBA64, QImage::Format_RGBA32FPx4),
                       ::testing::Values(30, 100)),
    otherFormatCaseName);

TEST(EncodeJpeg, ReadsAGreyColourTableAsGreyLevels) {
    QImage grey(33, 21, QImage::Format_Indexed8);
    grey.fill(0u);
    QList<QRgb> levels;
    for (int i = 0; i < 256; ++i) levels.append(qRgb(255 - i, 255 - i, 255 - i));
    grey.setColorTable(levels);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) grey.scanLine(y)[x] = uchar(x * 7 + y * 3);
    EXPECT_LE(roundTripDifference(grey, 90), 4);

    const QList<QRgb> whiteAndBlack = {qRgb(255, 255, 255), qRgb(0, 0, 0)};
    EXPECT_LE(roundTripDifference(grey.convertToFormat(QImage::Format_Mono, whiteAndBlack), 90), 12);
    EXPECT_LE(roundTripDifference(grey.convertToFormat(QImage::Format_MonoLSB, whiteAndBlack), 90), 12);
}

// Below 0 the writer's default of 75, above 100 the same as 100; between, a higher quality keeps
// the picture closer.
TEST(EncodeJpeg, KeepsToItsQualityRules) {
    const QImage chart = chartLikePicture(120, 90);
    EXPECT_TRUE(EncodeJpeg(chart, -1) == EncodeJpeg(chart, 75));
    EXPECT_TRUE(EncodeJpeg(chart, -40) == EncodeJpeg(chart, 75));
    EXPECT_TRUE(EncodeJpeg(chart, 101) == EncodeJpeg(chart, 100));
    EXPECT_TRUE(EncodeJpeg(chart, 150) == EncodeJpeg(chart, 100));
    double before = 1e9;
    for (const Long quality : {0, 10, 50, 90, 100}) {
        SCOPED_TRACE("quality " + std::to_string(quality));
        const double difference = roundTripDifference(chart, quality);
        EXPECT_LT(difference, before);
        before = difference;
    }
}

// The density in the JFIF header, in dots per inch or per centimetre, comes back within what
// the header's whole numbers hold; one beyond what the header holds still encodes.
TEST(EncodeJpeg, KeepsTheDensity) {
    const std::vector<std::pair<int, int>> dotsPerMetre = {
        {3780, 3780},    // 96 dots per inch
        {11811, 11811},  // 300 dots per inch
        {2000, 2000},    // 20 dots per centimetre
        {5000, 5000},    // 127 dots per inch and 50 per centimetre: as near either way
        {3937, 7874},    // 100 by 200 dots per inch
    };
    for (const auto& [x, y] : dotsPerMetre) {
        QImage image = chartLikePicture(17, 9);
        image.setDotsPerMeterX(x);
        image.setDotsPerMeterY(y);
        SCOPED_TRACE(std::to_string(x) + " by " + std::to_string(y) + " dots a metre");
        const QImage back = decoded(EncodeJpeg(image, 100));
        EXPECT_NEAR(back.dotsPerMeterX(), x, x * 0.01);
        EXPECT_NEAR(back.dotsPerMeterY(), y, y * 0.01);
    }
    for (const int extreme : {1, 2540000}) {
        QImage image = chartLikePicture(17, 9);
        image.setDotsPerMeterX(extreme);
        image.setDotsPerMeterY(extreme);
        EXPECT_FALSE(decoded(EncodeJpeg(image, 100)).isNull()) << extreme << " dots a metre";
    }
}

// The image's texts and its colour profile go into the file; a grey image is written without
// the profile.
TEST(EncodeJpeg, KeepsTheTextAndColourProfile) {
    QImage image = chartLikePicture(40, 30);
    image.setText(QStringLiteral("Title"), QStringLiteral("Fill weight, line 1"));
    image.setText(QStringLiteral("Author"), QStringLiteral("Qualit\u00e4t \u2013 Werk 2"));
    const std::string withTexts = EncodeJpeg(image, 100);
    const QImage back = decoded(withTexts);
    EXPECT_EQ(back.text(QStringLiteral("Title")), QStringLiteral("Fill weight, line 1"));
    EXPECT_EQ(back.text(QStringLiteral("Author")), QStringLiteral("Qualit\u00e4t \u2013 Werk 2"));

    image.setText(QStringLiteral("Long"), QString(70000, QLatin1Char('x')));
    EXPECT_EQ(decoded(EncodeJpeg(image, 100)).size(), image.size());

    image.setColorSpace(QColorSpace::DisplayP3);
    const QImage profiled = decoded(EncodeJpeg(image, 75));
    EXPECT_EQ(profiled.colorSpace(), QColorSpace(QColorSpace::DisplayP3));
    const QImage grey = decoded(EncodeJpeg(image.convertToFormat(QImage::Format_Grayscale8), 75));
    EXPECT_FALSE(grey.isNull());
    EXPECT_FALSE(grey.colorSpace().isValid());
}

// The error that stopped the encoding, or an empty description when there was none.
BasicError errorOf(const QImage& image) {
    try {
        EncodeJpeg(image, 100);
    } catch (const BasicError& e) {
        return e;
    }
    return BasicError(0, "");
}

TEST(EncodeJpeg, SaysWhatStoppedAnImageThatCannotBeEncoded) {
    const struct {
        const char* what;
        QImage image;
    } cases[] = {
        {"a null image", QImage()},
        {"alpha alone", QImage(8, 8, QImage::Format_Alpha8)},
        {"wider than JPEG allows", QImage(65501, 1, QImage::Format_RGB32)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BasicError error = errorOf(c.image);
        EXPECT_EQ(error.number(), errnum::kDeviceIoError);
        EXPECT_EQ(error.description().rfind("The JPEG image could not be encoded: ", 0), 0u) << error.description();
    }
}

}  // namespace
}  // namespace vg::testing
