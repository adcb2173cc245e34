/*
 * Checks the control chart constant tables against the published figures, which are held here as
 * text and parsed into rows. The tables are shared by the tests: InitialiseControlChartConstants
 * fills them and spcConstantTables gives read access. They are indexed from 0, so a sub-group of n
 * values is found at n - 2. The remaining tests pin single entries by literal value and probe the
 * index bounds.
 */
#include "varigram/stats/spc_constants.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace vg {
namespace {

// The published table, row by row: n, A2 median, A2 mean, D3 median, D3 mean,
// D4 median, D4 mean, A3, B3, B4, d2.
const char* const kPublished = R"(
2 2.224 1.880 0 0 3.865 3.267 2.659 0 3.267 1.128
3 1.091 1.023 0 0 2.745 2.575 1.954 0 2.568 1.693
4 0.758 0.729 0 0 2.375 2.282 1.628 0 2.266 2.059
5 0.594 0.577 0 0 2.179 2.115 1.427 0 2.089 2.326
6 0.495 0.483 0 0 2.055 2.004 1.287 0.030 1.970 2.534
7 0.429 0.419 0.078 0.076 1.967 1.924 1.182 0.118 1.882 2.704
8 0.380 0.373 0.139 0.136 1.901 1.864 1.099 0.185 1.815 2.847
9 0.343 0.337 0.187 0.184 1.850 1.816 1.032 0.239 1.761 2.970
10 0.314 0.308 0.227 0.223 1.809 1.777 0.975 0.284 1.716 3.078
11 0.293 0.285 0.258 0.256 1.776 1.744 0.927 0.322 1.678 3.173
12 0.274 0.266 0.284 0.283 1.750 1.717 0.886 0.354 1.646 3.258
13 0.258 0.249 0.306 0.307 1.727 1.693 0.850 0.382 1.619 3.336
14 0.245 0.235 0.325 0.328 1.708 1.672 0.817 0.407 1.593 3.407
15 0.233 0.223 0.342 0.347 1.692 1.653 0.789 0.428 1.572 3.472
16 0.222 0.212 0.356 0.363 1.677 1.637 0.763 0.449 1.551 3.532
17 0.213 0.203 0.369 0.378 1.665 1.622 0.739 0.465 1.535 3.588
18 0.205 0.194 0.381 0.391 1.654 1.608 0.718 0.481 1.519 3.640
19 0.197 0.187 0.391 0.403 1.644 1.597 0.698 0.496 1.504 3.689
20 0.191 0.180 0.400 0.415 1.635 1.585 0.680 0.509 1.491 3.735
)";

// Splits the text on white space and keeps the fields as strings, so that the caller can convert
// each one straight to the precision of the table it is compared with.
std::vector<std::vector<std::string>> publishedRows() {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(kPublished);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::vector<std::string> row;
        std::string field;
        while (fields >> field) row.push_back(field);
        // The raw string opens with a line break, so the first line read is empty; kept, it would
        // make 20 rows instead of 19.
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

// Every 32-bit entry must be the nearest float to the published decimal, and d2 the
// nearest double: exact equality, no tolerance.
TEST(SpcConstantTables, EveryEntryIsThePublishedDecimal) {
    InitialiseControlChartConstants();
    const SpcConstantTables& t = spcConstantTables();
    const auto rows = publishedRows();
    ASSERT_EQ(rows.size(), 19u);
    for (const auto& row : rows) {
        // Fatal on a mismatch, because the code below indexes columns up to 10 unchecked.
        ASSERT_EQ(row.size(), 11u);
        const int n = std::stoi(row[0]);
        // Size 2 maps to index 0 and size 20 to index 18.
        const Integer k = static_cast<Integer>(n - 2);
        // Parsing directly to float rounds once; going through double could round twice and miss
        // the nearest float.
        auto f = [&](int column) { return std::strtof(row[column].c_str(), nullptr); };
        SCOPED_TRACE("sub-group size " + row[0]);
        // In the two-index tables kTrue selects the median constants and kFalse the mean ones.
        EXPECT_EQ(t.A2(kTrue, k), f(1));
        EXPECT_EQ(t.A2(kFalse, k), f(2));
        EXPECT_EQ(t.D3(kTrue, k), f(3));
        EXPECT_EQ(t.D3(kFalse, k), f(4));
        EXPECT_EQ(t.D4(kTrue, k), f(5));
        EXPECT_EQ(t.D4(kFalse, k), f(6));
        EXPECT_EQ(t.A3[k], f(7));
        EXPECT_EQ(t.B3[k], f(8));
        EXPECT_EQ(t.B4[k], f(9));
        EXPECT_EQ(t.d2[k], std::strtod(row[10].c_str(), nullptr));
    }
}

// The program's own third decimals, where textbooks print other ones.
TEST(SpcConstantTables, KeepsTheProgramsOwnDigits) {
    const SpcConstantTables& t = spcConstantTables();
    // Index 3 is sub-group size 5.
    EXPECT_EQ(t.A2(kFalse, 3), 0.577f);
    EXPECT_EQ(t.D4(kTrue, 3), 2.179f);
    EXPECT_EQ(t.A3[0], 2.659f);
    EXPECT_EQ(t.B4[0], 3.267f);
    EXPECT_EQ(t.B3[9], 0.322f);
    EXPECT_EQ(t.B4[9], 1.678f);
    EXPECT_EQ(t.B3[11], 0.382f);
    EXPECT_EQ(t.B4[11], 1.619f);
    EXPECT_EQ(t.B4[18], 1.491f);
    // No f suffix: d2 holds doubles, and 3.173f widened to double would not compare equal.
    EXPECT_EQ(t.d2[9], 3.173);
}

TEST(SpcConstantTables, SizesOutsideTwoToTwentyAreOutOfRange) {
    const SpcConstantTables& t = spcConstantTables();
    // Indexes -1 and 19 stand for sizes 1 and 21, just beyond either end.
    EXPECT_THROW(t.A3[-1], BasicError);
    EXPECT_THROW(t.A3[19], BasicError);
    // The first index must be kTrue or kFalse; a plain 1 is not kTrue here and throws.
    EXPECT_THROW(t.A2(1, 0), BasicError);
    InitialiseControlChartConstants();  // filling again keeps the same values
    EXPECT_EQ(t.A2(kTrue, 18), 0.191f);
}

}  // namespace
}  // namespace vg
