// A text that an image target writes again is set from the glyph run Qt laid out for it the
// time before: the pixels must be those that Qt's drawText sets for it every time. Each text is
// written three times (drawText, laid out, set from its run) in fonts of several families, sizes
// and styles, upright and turned, at whole and fractional positions, beside texts whose glyphs
// need a second font and fonts with lines through or under them, which drawText keeps writing.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "platform/graphics/image_target.h"
#include "platform/graphics/painter_drawing.h"

namespace vg::testing {
namespace {

constexpr int kSide = 420;
constexpr Long kInk = 0x7F2010;
constexpr Long kPaper = 0xC0FFFF;

// Digits and words as charts write them, blanks inside and at the ends, signs and accents, a
// tab, and scripts that the fonts lack (a fallback font gives their glyphs).
const std::vector<std::string>& texts() {
    static const std::vector<std::string> all = {"50",
                                                 "1000",
                                                 "0.0045",
                                                 "Fill weight",
                                                 "UCL=79.1  Centre=50.0",
                                                 " (n=25) ",
                                                 "AV Wa fi",
                                                 "\xC2\xB5 \xCF\x83 \xC2\xB1 \xC2\xB2",
                                                 "\xC3\x84\xC3\xA4kk\xC3\xB6nen",
                                                 "tab\there",
                                                 "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D x",
                                                 "\xE4\xB8\xAD\xE6\x96\x87 12"};
    return all;
}

// Families, sizes and styles: name, points, bold, italic, underline, strikethrough.
const TargetFont kStyles[] = {
    {"arial", 8.25f, false, false, false, false},
    {"arial", 8.25f, true, false, false, false},
    {"arial", 6, false, true, false, false},
    {"arial", 14.25f, true, true, false, false},
    {"times new roman", 9.75f, false, false, false, false},
    {"times new roman", 12, true, true, false, false},
    {"courier new", 8.25f, false, false, false, false},
    {"courier new", 20, true, false, false, false},
    {"arial", 8.25f, false, false, true, false},
    {"times new roman", 12, false, false, false, true},
};

// Where the k-th writing of the t-th text stands: three columns, a row for each text, turned
// texts stand side by side along the bottom.
QPointF placeOf(std::size_t t, int k, bool turned, double offset) {
    if (turned) return {4 + offset + 34.0 * static_cast<double>(t), kSide - 4 - offset - 138.0 * k};
    return {4 + offset + 138.0 * k, 4 + offset + 34.0 * static_cast<double>(t)};
}

// What Qt's drawText sets for each writing: the painter moved to the text's top left (turned
// about it), the baseline at the font's ascent, as the targets wrote every text before.
QImage writtenByDrawText(const TargetFont& style, bool turned, double offset, bool transparent) {
    QImage image = NewScreenImage(kSide, kSide);
    QPainter painter(&image);
    const QFont font = ToQFont(style);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &image);
    for (std::size_t t = 0; t < texts().size(); ++t) {
        for (int k = 0; k < 3; ++k) {
            const QString s = QString::fromStdString(texts()[t]);
            painter.save();
            painter.translate(placeOf(t, k, turned, offset));
            if (turned) painter.rotate(-90);
            if (!transparent)
                painter.fillRect(QRectF(0, 0, metrics.horizontalAdvance(s), metrics.height()), ToQColor(kPaper));
            painter.setPen(ToQColor(kInk));
            painter.drawText(QPointF(0, metrics.ascent()), s);
            painter.restore();
        }
    }
    painter.end();
    return image;
}

// The same writings through an image target. The first case of a font meets its texts for the
// first time: their second writing lays them out and the third is set from the run; the later
// cases of the font set every writing from the runs.
QImage writtenByTarget(const TargetFont& style, bool turned, double offset, bool transparent) {
    ImageTarget target(kSide, kSide);
    target.SetScaleMode(kScalePixels);
    target.SetFont(style);
    target.SetForeColor(kInk);
    target.SetBackColor(kPaper);
    target.SetFontTransparent(transparent);
    if (turned) {
        EXPECT_TRUE(target.SelectRotatedFont());
    }
    for (std::size_t t = 0; t < texts().size(); ++t) {
        for (int k = 0; k < 3; ++k) {
            const QPointF at = placeOf(t, k, turned, offset);
            target.SetCurrentX(static_cast<Single>(at.x()));
            target.SetCurrentY(static_cast<Single>(at.y()));
            target.Print(texts()[t]);
        }
    }
    return target.image().copy();
}

TEST(TextGlyphs, TextsWrittenAgainSetThePixelsOfDrawText) {
    for (const TargetFont& style : kStyles) {
        for (const bool turned : {false, true}) {
            // Offsets that Singles hold exactly, so that both writings start at the same point.
            for (const double offset : {0.0, 0.25, 0.5, 0.75}) {
                for (const bool transparent : {true, false}) {
                    if (!transparent && offset != 0.5) continue;
                    SCOPED_TRACE(style.name + " " + std::to_string(style.size) + (style.bold ? " bold" : "") +
                                 (style.italic ? " italic" : "") + (style.underline ? " underlined" : "") +
                                 (style.strikethru ? " struck" : "") + (turned ? " turned" : "") + " at +" +
                                 std::to_string(offset) + (transparent ? "" : " on its box"));
                    EXPECT_TRUE(writtenByTarget(style, turned, offset, transparent) ==
                                writtenByDrawText(style, turned, offset, transparent));
                }
            }
        }
    }
}

}  // namespace
}  // namespace vg::testing
