// The copy size's label and its picture: the 100 % frame and the chosen size centred in the
// 200 % frame, the chosen size 30 twips short of it at 200 %.
#include "varigram/printing/logic/copy_size.h"

#include <gtest/gtest.h>

namespace vg::testing {
namespace {

TEST(CopySizePercentText, WidthByHeightWithoutBlanks) {
    EXPECT_EQ(CopySizePercentText(80, 80), "80x80 %");
    EXPECT_EQ(CopySizePercentText(120, 55), "120x55 %");
}

TEST(CopySizeShapesFor, TheShapesAreCentredInTheBigFrame) {
    const ShapePlace big{100, 50, 2880, 2160};
    struct Case {
        Integer x;
        Integer y;
        ShapePlace chosen;
    } cases[] = {
        {200, 200, {115, 65, 2850, 2130}},
        {100, 100, {827.5, 597.5, 1425, 1065}},
        {50, 200, {1183.75, 65, 712.5, 2130}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CopySizePercentText(c.x, c.y));
        const CopySizeShapes shapes = CopySizeShapesFor(big, c.x, c.y, 30);
        EXPECT_EQ(shapes.normal, (ShapePlace{820, 590, 1440, 1080}));
        EXPECT_EQ(shapes.chosen, c.chosen);
    }
}

}  // namespace
}  // namespace vg::testing
