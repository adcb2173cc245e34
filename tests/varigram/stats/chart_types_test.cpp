/*
 * Pins down the texts and symbol numbers that follow from a chart's type, flags and pattern.
 * Tables of plain integers go through the name lookups, and a chart object is then used to check
 * that its own fields reach them. The symbol tests apply a pattern over a range of points on a
 * small chart and read that range back.
 */
#include "varigram/stats/chart_types.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/strings.h"
#include "tests/varigram/stats/chart_fixture.h"

namespace vg {
namespace {

TEST(ChartTypeDisplayName, NamesEveryType) {
    struct Case {
        Integer type, med, sd;
        const char* name;
    };
    // Positive types are sample sizes and go into the name, so 5 gives n=5. The median flag counts
    // as set at 1 as well as at -1. The blank at the end of the p and u names is part of the
    // result, and a type without a name gives an empty text.
    const Case cases[] = {
        {5, 0, 0, "Defectives (n=5)"},
        {120, 0, 0, "Defectives (n=120)"},
        {0, 0, 0, "Run Chart"},
        {0, -1, 0, "Run Chart (Median)"},
        {-1, 0, 0, "Single Measurements"},
        {-1, 1, 0, "Single Measurements (Median)"},
        {-2, 0, 0, "c Chart"},
        {-3, 0, 0, "Sub-group"},
        {-3, 0, -1, "Sub-group (S.D.)"},
        {-3, -1, -1, "Sub-group (Median)"},
        {-4, 0, 0, "p Chart "},
        {-5, 0, 0, "u Chart "},
        {-6, 0, 0, "Linear Trend"},
        {-7, 0, 0, "Cusum"},
        {-8, 0, 0, ""},
        {-100, -1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(ChartTypeDisplayName(c.type, c.med, c.sd), c.name);
    }
}

TEST(GetChartPartName, NamesThePartsOfTwoPartCharts) {
    struct Case {
        Integer accelerator, part, type, med, sd, residuals;
        const char* name;
    };
    // A non-zero accelerator, 1 or -1, puts the & before Chart. The Measurements row sets the
    // median and residuals flags, yet neither changes the name of part 0 there.
    const Case cases[] = {
        {-1, 1, -3, 0, -1, 0, "S.D. &Chart"},
        {0, 0, -3, -1, -1, 0, "Median Chart"},
        {0, 0, -3, 0, 0, 0, "Mean Chart"},
        {-1, 0, -3, 0, 0, 0, "Mean &Chart"},
        {0, 1, -3, 0, 0, 0, "Range Chart"},
        {0, 7, -3, 0, 0, 0, "Range Chart"},  // any part other than 0 is the lower part
        {0, 1, -1, 0, 0, -1, "Residuals Chart"},
        {1, 1, -1, 0, 0, 0, "Moving Range &Chart"},
        {0, 0, -1, -1, 0, -1, "Measurements Chart"},
        {-1, 0, -4, 0, 0, 0, ""},
        {0, 1, -4, 0, 0, 0, ""},
        {-1, 0, 3, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetChartPartName(c.accelerator, c.part, c.type, c.med, c.sd, c.residuals), c.name);
    }
}

TEST(GetChartPartNameForCurrent, TakesTheChartsTypeAndFlags) {
    WorkingChart c;
    c.CType = -1;
    EXPECT_EQ(GetChartPartNameForCurrent(c, 0, 1, true), "Residuals Chart");
    EXPECT_EQ(GetChartPartNameForCurrent(c, -1, 1, false), "Moving Range &Chart");
    c.CType = -3;
    c.SubGpSd = -1;
    EXPECT_EQ(GetChartPartNameForCurrent(c, 0, 1, false), "S.D. Chart");
}

TEST(IsCapabilityAllowed, OnlyMeanBasedSubgroupAndSingleCharts) {
    WorkingChart c;
    for (Integer type = -8; type <= 5; ++type) {
        c.CType = type;
        c.MedFlag = 0;
        EXPECT_EQ(IsCapabilityAllowed(c), type == -3 || type == -1) << type;
        c.MedFlag = -1;
        EXPECT_FALSE(IsCapabilityAllowed(c)) << type;
    }
}

std::vector<Integer> symbols(const WorkingChart& c, Long first, Long last) {
    std::vector<Integer> out;
    for (Long i = first; i <= last; ++i) out.push_back(c.Symbol[i]);
    return out;
}

TEST(ApplySymbolSequence, PatternAlignedToPointZeroOrRestartedAtTheFirst) {
    WorkingChart c = testing::makeChart(0, std::vector<Single>(10, 1));
    c.Symb = "AB";
    // Points count from 0 across the whole chart, so point 5 takes character 5 mod 2 = 1, which is
    // B or 66. With true the count starts at the first point given, and point 5 takes A or 65.
    ApplySymbolSequence(c, 5, 8, false);
    EXPECT_EQ(symbols(c, 5, 8), (std::vector<Integer>{66, 65, 66, 65}));
    ApplySymbolSequence(c, 5, 8, true);
    EXPECT_EQ(symbols(c, 5, 8), (std::vector<Integer>{65, 66, 65, 66}));
    // The pattern can only write 65 or 66, so a 77 still in place proves that the last point was
    // not written.
    c.Symbol[3] = 77;
    ApplySymbolSequence(c, 4, 3, false);  // first after last: no symbol changes
    EXPECT_EQ(c.Symbol[3], 77);
}

TEST(ApplySymbolSequence, EmptyPatternBecomesShapeOne) {
    WorkingChart c = testing::makeChart(0, std::vector<Single>(4, 1));
    ApplySymbolSequence(c, 0, 3, false);
    EXPECT_EQ(symbols(c, 0, 3), (std::vector<Integer>{1, 1, 1, 1}));
    EXPECT_EQ(c.Symb, "\x83");
    // The default pattern is stored even though the range 2 to 1 holds no point. Its code 131
    // gives shape 131 - 130 = 1.
    WorkingChart none = testing::makeChart(0, std::vector<Single>(4, 1));
    ApplySymbolSequence(none, 2, 1, true);
    EXPECT_EQ(none.Symb, "\x83");
}

TEST(ApplySymbolSequence, PatternCharactersMapToShapesAndCharacters) {
    WorkingChart c = testing::makeChart(0, std::vector<Single>(6, 1));
    c.Symb =
        " \x8C"
        "x\xA3\xEB\xFA";  // bytes: the codes 32, 140, 120, 163, 235, 250
    ApplySymbolSequence(c, 0, 5, false);
    EXPECT_EQ(symbols(c, 0, 5), (std::vector<Integer>{1, 10, 120, 33, 5, 1}));
}

TEST(SymbolFromPatternCode, FollowsTheTableForEveryCode) {
    for (Integer code = 0; code <= 255; ++code) {
        // Shape 1 is the fallback for codes in no range: 0 to 32, 143 to 162 and 243 to 255.
        // Shapes 1 to 12 have two code ranges, so 131 and 231 both give 1.
        Integer expected = 1;
        if (code >= 33 && code <= 130) expected = code;
        if (code >= 131 && code <= 142) expected = static_cast<Integer>(code - 130);
        if (code >= 163 && code <= 230) expected = static_cast<Integer>(code - 130);
        if (code >= 231 && code <= 242) expected = static_cast<Integer>(code - 230);
        EXPECT_EQ(SymbolFromPatternCode(code), expected) << code;
    }
}

}  // namespace
}  // namespace vg
