// Many texts measured at once, side by side on several threads each with a font of its own, have
// the sizes that Qt gives each of them on this thread, one by one: a chart's label step and label
// depth come from the widest of them. Run under ThreadSanitizer too (scripts/tsan.sh).
#include "platform/graphics/text_widths_side_by_side.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "platform/graphics/image_target.h"
#include "platform/graphics/painter_drawing.h"

namespace vg::testing {
namespace {

// Labels as charts have them, all distinct: numbers, dates, words with kerned pairs and
// ligatures, accents, and scripts that the fonts lack (a fallback font gives their glyphs).
std::vector<std::string> labels(int count) {
    const char* shapes[] = {
        "", "AV Wa ", "fi ", "12/03/20", "\xC3\x84\xC3\xA4k ", "\xD7\xA9\xD7\x9C ", "\xE4\xB8\xAD "};
    std::vector<std::string> all;
    for (int i = 0; i < count; ++i) all.push_back(std::string(shapes[i % 7]) + std::to_string(i + 1));
    return all;
}

std::vector<const std::string*> pointersTo(const std::vector<std::string>& texts) {
    std::vector<const std::string*> pointers;
    for (const std::string& t : texts) pointers.push_back(&t);
    return pointers;
}

TEST(TextWidthsSideBySide, ManyTextsHaveTheAdvancesQtGivesEachOfThemOneByOne) {
    const std::vector<std::string> texts = labels(20000);
    QImage device(800, 600, QImage::Format_RGB32);
    for (const TargetFont& font : {TargetFont{"arial", 8.25f, false, false, false, false},
                                   TargetFont{"times new roman", 11, true, true, false, false}}) {
        const QFontMetricsF metrics(ToQFont(font), &device);
        const std::vector<double> widths = MeasureSideBySide(font, metrics, &device, pointersTo(texts));
        ASSERT_EQ(widths.size(), texts.size());
        int differing = 0;
        for (std::size_t k = 0; k < texts.size(); ++k)
            if (widths[k] != metrics.horizontalAdvance(QString::fromStdString(texts[k]))) ++differing;
        EXPECT_EQ(differing, 0) << font.name;
    }
}

// Through the target: the widths of the fast paths' measuring at once are those the plain paths
// measure one by one, and those remembered from it are the same again.
TEST(TextWidthsSideBySide, ATargetsWidthsOfManyTextsAreThoseItMeasuresOneByOne) {
    const std::vector<std::string> texts = labels(12000);
    std::vector<Single> together(texts.size()), oneByOne(texts.size()), remembered(texts.size());
    ImageTarget target(800, 600);
    target.SetScaleMode(kScalePixels);
    PainterDrawing::forgetExtents();
    target.TextWidths(pointersTo(texts), together.data());
    target.TextWidths(pointersTo(texts), remembered.data());
    PainterDrawing::forgetExtents();
    target.SetFastPaths(false);
    for (std::size_t k = 0; k < texts.size(); ++k) oneByOne[k] = target.TextWidth(texts[k]);
    EXPECT_EQ(together, oneByOne);
    EXPECT_EQ(remembered, oneByOne);
    PainterDrawing::forgetExtents();
}

TEST(TextWidthsSideBySide, AThreadTakesOnAShareOnlyWhenItIsLargeEnough) {
    struct Case {
        std::size_t lines;
        unsigned cores;
        unsigned threads;
    };
    const Case cases[] = {{0, 8, 1},     {100, 8, 1},   {4095, 8, 1},  {4096, 8, 2},    {32000, 15, 8},
                          {32000, 4, 4}, {32000, 1, 1}, {32000, 0, 1}, {1000000, 64, 8}};
    for (const Case& c : cases)
        EXPECT_EQ(SideBySideThreads(c.lines, c.cores), c.threads) << c.lines << " lines on " << c.cores << " cores";
}

}  // namespace
}  // namespace vg::testing
