#include "varigram/stats/chart_types.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

TEST(ChartTypeDisplayName, NamesEveryType) {
    struct Case {
        Integer type, med, sd;
        const char* name;
    };
    const Case cases[] = {
        {5, 0, 0, "Defectives (n=5)"},     {120, 0, 0, "Defectives (n=120)"},
        {0, 0, 0, "Run Chart"},             {0, -1, 0, "Run Chart (Median)"},
        {-1, 0, 0, "Single Measurements"},  {-1, 1, 0, "Single Measurements (Median)"},
        {-2, 0, 0, "c Chart"},              {-3, 0, 0, "Sub-group"},
        {-3, 0, -1, "Sub-group (S.D.)"},    {-3, -1, -1, "Sub-group (Median)"},
        {-4, 0, 0, "p Chart "},             {-5, 0, 0, "u Chart "},
        {-6, 0, 0, "Linear Trend"},         {-7, 0, 0, "Cusum"},
        {-8, 0, 0, ""},                     {-100, -1, -1, ""},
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

}  // namespace
}  // namespace vg
