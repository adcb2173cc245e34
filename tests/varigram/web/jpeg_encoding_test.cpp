// EncodeJpeg beside Qt's own JPEG writer: the same bytes for every picture, size, pixel format,
// density, text and quality the program may hand over, and a clear error for an image that
// cannot be encoded.
#include "varigram/web/jpeg_encoding.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <random>
#include <string>
#include <tuple>

#include "platform/graphics/image_target.h"
#include "runtime/errors.h"

namespace vg::testing {
namespace {

// What Qt's writer makes of the image; the quality goes to it as given, so that it keeps its own
// rules for qualities below 0 and above 100.
std::string qtJpegBytes(const QImage& image, Long quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(int(quality));
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes.toStdString();
}

// Where two encodings first differ, for a message that says more than "differ".
std::string firstDifference(const std::string& expected, const std::string& actual) {
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    return "sizes " + std::to_string(expected.size()) + " (Qt) and " + std::to_string(actual.size()) +
           ", first difference at byte " + std::to_string(at);
}

void expectQtBytes(const QImage& image, Long quality) {
    const std::string expected = qtJpegBytes(image, quality);
    const std::string actual = EncodeJpeg(image, quality);
    EXPECT_TRUE(actual == expected) << firstDifference(expected, actual);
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

TEST_P(EncodeJpegTable, MakesTheBytesOfQtsWriter) {
    const auto [picture, size, format, quality] = GetParam();
    expectQtBytes(inFormat(pictureOf(picture, size), format), quality);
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
const QSize kOtherFormatsSize(67, 45);

class EncodeJpegOtherFormats : public ::testing::TestWithParam<std::tuple<Picture, QImage::Format, Long>> {};

std::string otherFormatCaseName(const ::testing::TestParamInfo<EncodeJpegOtherFormats::ParamType>& info) {
    return caseName(std::get<0>(info.param), kOtherFormatsSize, std::get<1>(info.param), std::get<2>(info.param));
}

TEST_P(EncodeJpegOtherFormats, MakesTheBytesOfQtsWriter) {
    const auto [picture, format, quality] = GetParam();
    expectQtBytes(inFormat(pictureOf(picture, kOtherFormatsSize), format), quality);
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
    expectQtBytes(grey, 90);

    const QList<QRgb> whiteAndBlack = {qRgb(255, 255, 255), qRgb(0, 0, 0)};
    expectQtBytes(grey.convertToFormat(QImage::Format_Mono, whiteAndBlack), 90);
    expectQtBytes(grey.convertToFormat(QImage::Format_MonoLSB, whiteAndBlack), 90);
}

// The density in the JFIF header, in dots per inch or per centimetre, whichever Qt finds nearer.
TEST(EncodeJpeg, WritesTheDensityOfQtsWriter) {
    const std::vector<std::pair<int, int>> dotsPerMetre = {
        {3780, 3780},        // 96 dots per inch
        {11811, 11811},      // 300 dots per inch
        {2000, 2000},        // 20 dots per centimetre
        {5000, 5000},        // 127 dots per inch and 50 per centimetre: as near either way
        {3937, 7874},        // 100 by 200 dots per inch
        {1, 1},              // next to nothing
        {2540000, 2540000},  // more dots per centimetre than the header holds
    };
    for (const auto& [x, y] : dotsPerMetre) {
        QImage image = chartLikePicture(17, 9);
        image.setDotsPerMeterX(x);
        image.setDotsPerMeterY(y);
        SCOPED_TRACE(std::to_string(x) + " by " + std::to_string(y) + " dots a metre");
        expectQtBytes(image, 100);
    }
}

// The image's texts become comment markers in the order of their keys, and its colour space a
// profile in numbered chunks of markers; a grey image gets no profile.
TEST(EncodeJpeg, WritesTheTextAndColourProfileOfQtsWriter) {
    QImage image = chartLikePicture(40, 30);
    image.setText(QStringLiteral("Title"), QStringLiteral("Fill weight, line 1"));
    image.setText(QStringLiteral("Author"), QStringLiteral("Qualit\u00e4t \u2013 Werk 2"));
    image.setText(QStringLiteral("Empty"), QString());
    expectQtBytes(image, 100);

    image.setText(QStringLiteral("Long"), QString(70000, QLatin1Char('x')));
    expectQtBytes(image, 100);

    image.setColorSpace(QColorSpace::SRgb);
    expectQtBytes(image, 100);
    image.setColorSpace(QColorSpace::DisplayP3);
    expectQtBytes(image, 75);
    expectQtBytes(image.convertToFormat(QImage::Format_Grayscale8), 75);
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
