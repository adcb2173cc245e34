/*
 * Pins the bounds and resizing rules of the runtime arrays in one and two dimensions. An index
 * outside the stated bounds raises a numbered error, a preserving resize keeps the elements that
 * stay and zeroes the new ones, and a plain redim clears. Errors are observed by handing a lambda
 * to errorNumberOf and comparing the number it returns.
 */
#include "runtime/bounded_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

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
    // A default-constructed array has no valid index, so even 0 is refused.
    EXPECT_EQ(errorNumberOf([&] { unallocated[0]; }), errnum::kSubscriptOutOfRange);
}

TEST(BoundedArray, RedimClearsAndRedimPreserveKeeps) {
    BoundedArray<double> a(0, 3);
    // Every element gets a non-zero value, so a 0.0 read later can only come from a resize.
    for (Long i = 0; i <= 3; ++i) a[i] = i + 0.5;
    a.redimPreserve(5);
    EXPECT_EQ(a[3], 3.5);
    EXPECT_EQ(a[5], 0.0);
    // Only the upper bound is passed; the lower bound stays 0, leaving elements 0 and 1.
    a.redimPreserve(1);
    EXPECT_EQ(a.upper(), 1);
    EXPECT_EQ(a[1], 1.5);
    // a[1] still holds 1.5 here, so reading 0.0 afterwards shows that redim clears even indexes
    // valid before and after.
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

    // This changes the upper bound of the last dimension only, from 9 to 12. Old values must still
    // be found under the same pair of indexes.
    grid.redimPreserve(12);
    EXPECT_EQ(grid(3, 9), 4);
    EXPECT_EQ(grid(1, 0), 2);
    EXPECT_EQ(grid(2, 12), 0);

    // Here both upper bounds are given: the first drops from 3 to 2, so row 3 becomes invalid.
    grid.resizeKeeping(2, 5);
    EXPECT_EQ(grid(1, 0), 2);
    EXPECT_EQ(errorNumberOf([&] { grid(3, 0); }), errnum::kSubscriptOutOfRange);
}

// Boolean arrays could not be built at all: std::vector<bool> hands out no bool&.
TEST(BooleanArrays, HandOutRealBoolReferencesAndKeepTheArrayRules) {
    BoundedArray<bool> flags(1, 50);
    EXPECT_FALSE(flags[50]);
    bool& cell = flags[3];
    cell = true;
    flags.at(50) = true;
    EXPECT_TRUE(flags[3]);
    EXPECT_EQ(std::count(flags.items().begin(), flags.items().end(), true), 2);
    EXPECT_EQ(errorNumberOf([&] { flags[51]; }), errnum::kSubscriptOutOfRange);

    // A copy is a copy of its own; comparison looks at every element.
    BoundedArray<bool> copy = flags;
    copy[3] = false;
    EXPECT_TRUE(flags[3]);
    EXPECT_FALSE(copy == flags);
    copy[3] = true;
    EXPECT_TRUE(copy == flags);
    BoundedArray<bool> moved = std::move(copy);
    EXPECT_TRUE(moved[50]);

    // ReDim Preserve keeps the flags that stay and adds false ones; ReDim and Erase clear.
    flags.redimPreserve(60);
    EXPECT_TRUE(flags[3]);
    EXPECT_TRUE(flags[50]);
    EXPECT_FALSE(flags[60]);
    flags.redimPreserve(4);
    EXPECT_TRUE(flags[3]);
    EXPECT_EQ(errorNumberOf([&] { flags[5]; }), errnum::kSubscriptOutOfRange);
    // clear resets the elements but keeps the bounds 1 to 4, so flags[3] can still be read and
    // flags[1] written.
    flags.clear();
    EXPECT_FALSE(flags[3]);
    flags[1] = true;
    flags.redim(0, 1);
    EXPECT_FALSE(flags[1]);
    // An upper bound one below the lower bound of 0 means an empty array, not an error, unlike
    // redim(5, 2) above.
    flags.redimPreserve(-1);
    EXPECT_TRUE(flags.empty());

    BoundedArray2<bool> grid(1, 4, 1, 10);
    grid(4, 10) = true;
    bool* first = &grid(1, 1);
    *first = true;
    grid.redimPreserve(12);
    EXPECT_TRUE(grid(4, 10));
    EXPECT_TRUE(grid(1, 1));
    EXPECT_FALSE(grid(4, 12));
    EXPECT_EQ(errorNumberOf([&] { grid(5, 1); }), errnum::kSubscriptOutOfRange);
}

}  // namespace
}  // namespace vg
