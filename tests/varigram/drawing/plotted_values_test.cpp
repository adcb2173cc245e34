#include "varigram/drawing/plotted_values.h"

#include <gtest/gtest.h>

#include "tests/support/basic_error_testing.h"
#include "tests/varigram/drawing/drawing_fixture.h"
#include "varigram/model/chart_arrays.h"

namespace vg::testing {
namespace {

class PlottedValues : public DrawingTest {
protected:
    // A chart of the type with n points, arrays sized for it.
    WorkingChart& make(Integer type, Integer tnval, Integer nsam = 0) {
        WorkingChart& c = chart();
        c.CType = type;
        c.TNVal = tnval;
        c.NSam = nsam;
        c.GVMax = type == -3 ? nsam : tnval;
        ResizeChartArrays(c);
        return c;
    }
};

TEST_F(PlottedValues, SingleMeasurementsLowerChartReadsTheMovingRangeBeforeThePoint) {
    WorkingChart& c = make(-1, 4);
    c.XData[1] = 7;
    c.XDataI[1] = kTrue;
    c.RData[0] = 2.5f;
    c.RDataI[0] = kTrue;
    EXPECT_EQ(GetPlottedValue(1, 0), 7);
    EXPECT_EQ(GetPlottedValue(0, 1), 0);
    EXPECT_EQ(HasPlottedValue(0, 1, false, 0, 0), 0);
    EXPECT_EQ(GetPlottedValue(1, 1), 2.5);
    EXPECT_EQ(HasPlottedValue(1, 1, false, 0, 0), kTrue);
}

TEST_F(PlottedValues, SubgroupChartReadsPairsWithTheSubgroupFlag) {
    WorkingChart& c = make(-3, 19, 4);
    c.RData[6] = 10.5f;
    c.RData[7] = 1.25f;
    c.RDataI[3] = 1;  // questioned
    EXPECT_EQ(GetPlottedValue(3, 0), 10.5);
    EXPECT_EQ(GetPlottedValue(3, 1), 1.25);
    EXPECT_EQ(HasPlottedValue(3, 0, false, 0, 0), 1);
    EXPECT_EQ(HasPlottedValue(3, 1, false, 0, 0), 1);
}

TEST_F(PlottedValues, ProportionAndCusumChartsReadThePlottedArray) {
    WorkingChart& c = make(-4, 3);
    c.GV[2] = 0.25f;
    c.PGVI[2] = kTrue;
    c.XDataI[2] = 0;
    EXPECT_EQ(GetPlottedValue(2, 1), 0.25);
    EXPECT_EQ(HasPlottedValue(2, 0, false, 0, 0), kTrue);
    c.CType = -7;  // a cusum takes the value flags
    EXPECT_EQ(HasPlottedValue(2, 0, false, 0, 0), 0);
}

TEST_F(PlottedValues, BadIndexRaisesInGetAndGivesNoValueInTheTests) {
    make(0, 3);
    EXPECT_EQ(errorNumberOf([] { GetPlottedValue(50, 0); }), errnum::kSubscriptOutOfRange);
    EXPECT_EQ(HasPlottedValue(50, 0, false, 0, 0), 0);
    EXPECT_EQ(HasPlottedValue(1, 5, true, -12.34567f, -12.34567f), 0);
    EXPECT_FALSE(CheckPlottedValue(5, 1, 0, 0));
}

struct BoundsCase {
    Single value, bound1, bound2;
    bool inside;
};

TEST_F(PlottedValues, BoundsTestAllowsATenMillionthOfTheRange) {
    make(0, 3);
    const BoundsCase cases[] = {
        {10.0000001f, 0, 10, true}, {10.0000005f, 10, 0, true}, {10.01f, 0, 10, false},
        {-0.01f, 0, 10, false},     {0, 0, 10, true},
    };
    for (const BoundsCase& b : cases) {
        EXPECT_EQ(CheckPlottedValue(0, b.value, b.bound1, b.bound2), b.inside) << b.value;
    }
}

TEST_F(PlottedValues, EqualBoundsStandForTheDrawnScale) {
    WorkingChart& c = make(0, 3);
    c.sngMaxScaleValue[0] = 12;
    c.sngMinScaleValue[0] = 2;
    c.pt[0] = 1;  // the scale runs from 20 to 120
    c.XData[1] = 110;
    c.XDataI[1] = kTrue;
    c.XData[2] = 130;
    c.XDataI[2] = 1;
    for (Single b : {kDrawnScaleBounds, 4.0f}) {
        EXPECT_EQ(HasPlottedValue(1, 0, true, b, b), kTrue);
        EXPECT_EQ(HasPlottedValue(2, 0, true, b, b), 0);
    }
    EXPECT_EQ(HasPlottedValue(2, 0, false, 0, 0), 1);  // a questioned value keeps its flag

    // A scale without span holds only its own level.
    c.sngMinScaleValue[0] = 11;
    c.sngMaxScaleValue[0] = 11;
    EXPECT_TRUE(CheckPlottedValue(0, 110, kDrawnScaleBounds, kDrawnScaleBounds));
    EXPECT_FALSE(CheckPlottedValue(0, 110.0001f, kDrawnScaleBounds, kDrawnScaleBounds));
}

// The drawn scale is read at every point: a change of the part, of its power of ten or of
// either end of its scale between two points takes effect at once.
TEST_F(PlottedValues, TheDrawnScaleFollowsEveryChangeOfItsPartAndEnds) {
    WorkingChart& c = make(-1, 3);
    c.XData[1] = 110;
    c.XDataI[1] = kTrue;
    c.RData[0] = 4;  // the moving range at point 1
    c.RDataI[0] = kTrue;
    c.sngMinScaleValue[1] = 0;
    c.sngMaxScaleValue[1] = 5;
    c.pt[1] = 0;
    struct Case {
        Single power, maximum, minimum;
        Integer part;
        bool shown;
    };
    const Case cases[] = {
        {1, 12, 2, 0, true},                            // 20 to 120
        {1, 12, 2, 1, true},                            // the range part: 0 to 5
        {0, 12, 2, 0, false},                           // 2 to 12
        {1, 12, 2, 0, true},     {1, 10, 2, 0, false},  // 20 to 100
        {1, 12, 11.5, 0, false},                        // 115 to 120
        {1, 12, 2, 0, true},
    };
    for (const Case& k : cases) {
        c.pt[0] = k.power;
        c.sngMaxScaleValue[0] = k.maximum;
        c.sngMinScaleValue[0] = k.minimum;
        EXPECT_EQ(HasPlottedValue(1, k.part, true, kDrawnScaleBounds, kDrawnScaleBounds) != 0, k.shown)
            << "part " << k.part << ", 10^" << k.power << ", " << k.minimum << " to " << k.maximum;
    }
}

// The one look-up the drawing loops use gives the flag HasPlottedValue gives and, with a flag,
// the value GetPlottedValue gives; a bad index gives no value and raises nothing.
TEST_F(PlottedValues, FindGivesWhatTheTwoLookUpsGive) {
    WorkingChart& c = make(-1, 4);
    c.XData[1] = 110;
    c.XDataI[1] = kTrue;
    c.XData[2] = 130;
    c.XDataI[2] = 1;
    c.RData[1] = 20;
    c.RDataI[1] = kTrue;
    c.sngMaxScaleValue[0] = 12;
    c.sngMinScaleValue[0] = 2;
    c.pt[0] = 1;  // the upper part's scale runs from 20 to 120
    struct Case {
        Integer point, part;
        bool checkBounds;
    };
    const Case cases[] = {{1, 0, true},  {2, 0, true},  {2, 0, false},  {2, 1, false},
                          {0, 1, false}, {3, 0, false}, {50, 0, false}, {1, 5, true}};
    for (const Case& k : cases) {
        Double value = -1;
        const Integer flag =
            FindPlottedValue(k.point, k.part, k.checkBounds, kDrawnScaleBounds, kDrawnScaleBounds, value);
        EXPECT_EQ(flag, HasPlottedValue(k.point, k.part, k.checkBounds, kDrawnScaleBounds, kDrawnScaleBounds))
            << "point " << k.point << ", part " << k.part;
        if (flag != 0) EXPECT_EQ(value, GetPlottedValue(k.point, k.part)) << "point " << k.point << ", part " << k.part;
    }
}

// The drawn scale's bounds, looked up once for a loop, stand for it as the equal bounds do; a
// scale that overflows a Single gives none and leaves the bounds as they were.
TEST_F(PlottedValues, TheDrawnScaleBoundsStandForTheScale) {
    WorkingChart& c = make(0, 3);
    c.sngMaxScaleValue[0] = 12;
    c.sngMinScaleValue[0] = 2;
    c.pt[0] = 1;
    Single top = 0, bottom = 0;
    ASSERT_TRUE(FindDrawnScaleBounds(0, top, bottom));
    EXPECT_EQ(top, 120);
    EXPECT_EQ(bottom, 20);
    for (const Single value : {20.0f, 110.0f, 120.00001f, 130.0f, 19.0f}) {
        EXPECT_EQ(CheckPlottedValue(0, value, top, bottom),
                  CheckPlottedValue(0, value, kDrawnScaleBounds, kDrawnScaleBounds))
            << value;
    }
    c.sngMaxScaleValue[0] = 3e38f;
    c.pt[0] = 10;
    Single kept1 = 1, kept2 = 2;
    EXPECT_FALSE(FindDrawnScaleBounds(0, kept1, kept2));
    EXPECT_EQ(kept1, 1);
    EXPECT_EQ(kept2, 2);
}

}  // namespace
}  // namespace vg::testing
