// Recolouring a picture: every pixel of the one colour, and only those, in the other; the same
// image as source and target; equal colours leave the target as it was.
#include "shared/windows/recolour.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);

QImage strip(std::initializer_list<QColor> colours) {
    QImage image(int(colours.size()), 1, QImage::Format_RGB32);
    int x = 0;
    for (const QColor& c : colours) image.setPixelColor(x++, 0, c);
    return image;
}

TEST(RecolourTest, EveryPixelOfTheColourToReplaceTakesTheReplacement) {
    const QImage source = strip({kSilver, Qt::black, QColor(0xC0, 0xC0, 0xC1), kSilver});
    QImage target;
    Recolour(source, target, kSilver, Qt::red);
    EXPECT_EQ(target, strip({Qt::red, Qt::black, QColor(0xC0, 0xC0, 0xC1), Qt::red}));
    EXPECT_EQ(source.pixelColor(0, 0), kSilver) << "the source keeps its picture";

    QImage same = source;
    Recolour(same, same, kSilver, Qt::blue);
    EXPECT_EQ(same, strip({Qt::blue, Qt::black, QColor(0xC0, 0xC0, 0xC1), Qt::blue}));
}

TEST(RecolourTest, EqualColoursChangeNothing) {
    const QImage source = strip({kSilver, Qt::black});
    QImage target = strip({Qt::green});
    Recolour(source, target, kSilver, kSilver);
    EXPECT_EQ(target, strip({Qt::green}));
}

}  // namespace
}  // namespace vg
