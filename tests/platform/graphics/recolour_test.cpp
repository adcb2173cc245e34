// Recolouring a picture: every pixel of the one colour, and only those, in the other; the same
// image as source and target; equal colours leave the target as it was.
#include "platform/graphics/recolour.h"

#include <gtest/gtest.h>

#include "platform/graphics/logic/system_colours.h"
#include "platform/graphics/screen_colours.h"

namespace vg {
namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);

// The picture is one row high, with the x-th colour at pixel x. QImage's comparison covers size as
// well as pixels, so a target of the wrong width fails too.
QImage strip(std::initializer_list<QColor> colours) {
    QImage image(int(colours.size()), 1, QImage::Format_RGB32);
    int x = 0;
    for (const QColor& c : colours) image.setPixelColor(x++, 0, c);
    return image;
}

TEST(RecolourTest, EveryPixelOfTheColourToReplaceTakesTheReplacement) {
    const QImage source = strip({kSilver, Qt::black, QColor(0xC0, 0xC0, 0xC1), kSilver});
    // Starts as a null image, so the call has to give it the source's size as well as its pixels.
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
    // One green pixel against a source of two: a copy of the source would show in both width and
    // colour.
    QImage target = strip({Qt::green});
    Recolour(source, target, kSilver, kSilver);
    EXPECT_EQ(target, strip({Qt::green}));
}

TEST(RecolourTest, EachCodeReplacesItsColour) {
    const QColor skin(0xF3, 0xF3, 0xF7);
    const QColor face = ScreenColour(kSystemColourButtonFace);
    const QColor nearSilver(0xC0, 0xC0, 0xC1);
    struct Case {
        int code;
        QImage source;
        std::optional<QColor> skin;
        QImage expected;
    };
    // Code 1 turns silver into the skin, or into the button face when there is none; 2 turns white
    // into the highlight; 3 turns 0x808080 into the shadow; 4 turns white into the button face
    // even though a skin is given; 0 takes the two colours passed in the call, here red to green.
    const Case cases[] = {
        {1, strip({kSilver, nearSilver}), skin, strip({skin, nearSilver})},
        {1, strip({kSilver, Qt::white}), std::nullopt, strip({face, Qt::white})},
        {2, strip({Qt::white, kSilver}), skin, strip({ScreenColour(kSystemColourButtonHighlight), kSilver})},
        {3, strip({QColor(0x80, 0x80, 0x80), kSilver}), skin,
         strip({ScreenColour(kSystemColourButtonShadow), kSilver})},
        {4, strip({Qt::white, Qt::black, Qt::white}), skin, strip({face, Qt::black, face})},
        {0, strip({Qt::red, Qt::black}), skin, strip({Qt::green, Qt::black})},
    };
    for (const Case& c : cases) {
        QImage target;
        Recolour(c.source, target, c.code, Qt::red, Qt::green, c.skin);
        EXPECT_EQ(target, c.expected) << "code " << c.code;
    }
}

TEST(RecolourTest, EqualColoursByCodeGiveTheTargetTheSourcePicture) {
    const QImage source = strip({kSilver, Qt::black});
    // Unlike the call without a code, which leaves its target alone, this one must overwrite the
    // red pixel with both source pixels although blue replaces blue.
    QImage target = strip({Qt::red});
    Recolour(source, target, 0, Qt::blue, Qt::blue, std::nullopt);
    EXPECT_EQ(target, source);
    // A null source has no pixels to visit, and the target stays null.
    QImage empty;
    Recolour(QImage(), empty, 4, Qt::blue, Qt::red, std::nullopt);
    EXPECT_TRUE(empty.isNull());
}

}  // namespace
}  // namespace vg
