#include "runtime/bounded_array.h"

#include <gtest/gtest.h>

#include "tests/support/basic_error_testing.h"

namespace vg {
namespace {

using vg::testing::errorNumberOf;

TEST(BoundedArray, AccessInsideTheStatedBoundsOnly) {
    BoundedArray<int> oneBased(1, 50);
    oneBased[1] = 7;
    oneBased[50] = 9;
    EXPECT_EQ(oneBased[1], 7);
    EXPECT_EQ(oneBased[50], 9);
    EXPECT_EQ(oneBased.size(), 50);
    EXPECT_EQ(errorNumberOf([&] { oneBased[0]; }), errnum::kSubscriptOutOfRange);
    EXPECT_EQ(errorNumberOf([&] { oneBased[51]; }), errnum::kSubscriptOutOfRange);

    BoundedArray<int> unallocated;
    EXPECT_TRUE(unallocated.empty());
    EXPECT_EQ(errorNumberOf([&] { unallocated[0]; }), errnum::kSubscriptOutOfRange);
}

TEST(BoundedArray, RedimClearsAndRedimPreserveKeeps) {
    BoundedArray<double> a(0, 3);
    for (Long i = 0; i <= 3; ++i) a[i] = i + 0.5;
    a.redimPreserve(5);
    EXPECT_EQ(a[3], 3.5);
    EXPECT_EQ(a[5], 0.0);
    a.redimPreserve(1);
    EXPECT_EQ(a.upper(), 1);
    EXPECT_EQ(a[1], 1.5);
    a.redim(0, 2);
    EXPECT_EQ(a[1], 0.0);
    EXPECT_EQ(errorNumberOf([&] { a.redim(5, 2); }), errnum::kSubscriptOutOfRange);
}

TEST(BoundedArray2, EachDimensionHasItsOwnBounds) {
    BoundedArray2<int> grid(1, 3, 0, 9);
    grid(3, 9) = 4;
    grid(1, 0) = 2;
    EXPECT_EQ(grid(3, 9), 4);
    EXPECT_EQ(errorNumberOf([&] { grid(0, 0); }), errnum::kSubscriptOutOfRange);
    EXPECT_EQ(errorNumberOf([&] { grid(1, 10); }), errnum::kSubscriptOutOfRange);

    grid.redimPreserve(12);
    EXPECT_EQ(grid(3, 9), 4);
    EXPECT_EQ(grid(1, 0), 2);
    EXPECT_EQ(grid(2, 12), 0);

    grid.resizeKeeping(2, 5);
    EXPECT_EQ(grid(1, 0), 2);
    EXPECT_EQ(errorNumberOf([&] { grid(3, 0); }), errnum::kSubscriptOutOfRange);
}

}  // namespace
}  // namespace vg
