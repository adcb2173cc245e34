// A chart whose every field holds a value of its own, sent to the add-on contract's data object
// and read back: it is the same chart, field for field, for each kind of chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "shared/addon_contract/addon_data_object.h"
#include "tests/support/chart_field_compare.h"
#include "tests/support/chart_field_filler.h"
#include "tests/support/recording_windows.h"
#include "tests/support/value_printing.h"
#include "varigram/addons/chart_transmission.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/point_values.h"

namespace vg::testing {
namespace {

struct Shape {
    const char* name;
    Integer type;
    Integer lastValue;  // TNVal
    Integer lastGroup;  // NSam
    Integer paretoNumber;
};

// A chart of that shape with every field filled, in the forms a chart holds them: flags -1 or 0,
// values present, questioned or absent, and what each point derives worked out.
WorkingChart filledChart(const Shape& s, int seed) {
    WorkingChart c;
    c.CType = s.type;
    c.TNVal = s.lastValue;
    c.NSam = s.lastGroup;
    c.ParetoNumber = s.paretoNumber;
    c.GVMax = s.type == kSubGroupChartType ? s.lastGroup : s.lastValue;
    c.NumGraphText = 3;
    // Two tolerance pairs and two segments a line: the read-back leaves such lines and pairs as
    // they are.
    c.intNumberTolerancePairs1Based = 2;
    for (Integer g = 1; g <= 4; ++g) c.intNumberSegments1Based[g] = 2;
    ResizeChartArrays(c);
    FillEveryChartField(c, seed);
    c.SplitP = 0;  // the split points are the chart file's, and a filled count would pass their arrays

    // The chart's flags that the contract keeps as Booleans.
    for (Integer* flag :
         {&c.HAxlV, &c.NegLcl, &c.DPFlag, &c.TitleBox, &c.AddDataToLabels, &c.SubGpSd, &c.Percent, &c.MedFlag})
        *flag = *flag % 2 == 0 ? kTrue : kFalse;
    for (Long i = 0; i <= c.TNVal; ++i) c.XDataI[i] = static_cast<Integer>(i % 5 == 3 ? 1 : i % 7 == 4 ? 0 : kTrue);
    for (Long p = 0; p <= c.GVMax; ++p) c.PGVI[p] = p % 4 == 1 ? kFalse : kTrue;
    for (Integer p = 0; p <= c.GVMax; ++p) DerivePointValues(c, p);
    return c;
}

class ChartRoundTripTest : public ::testing::TestWithParam<Shape> {
protected:
    RecordingWindows windows;
};

TEST_P(ChartRoundTripTest, TheChartComesBackFieldForField) {
    WorkingChart sent = filledChart(GetParam(), 3);
    AddOnDataObject data({"Probe", "", "", {}});
    SendChartGroups(sent, data, {2, 7});

    WorkingChart back = sent;
    // What the add-on leaves unchanged comes back as it went.
    ReadChartGroups(back, data);
    EXPECT_EQ(DifferingChartFields(back, sent), std::vector<std::string>{});
    EXPECT_TRUE(windows.boxes.empty());

    // Read into a chart that differs in every field, the same chart comes back.
    WorkingChart other = filledChart(GetParam(), 11);
    other.NextHaxl = sent.NextHaxl;  // a working value that only sending refreshes
    ReadChartGroups(other, data);
    const std::vector<std::string> transmitted = DifferingChartFields(other, sent);
    std::vector<const char*> fields{"XData", "XDataI", "RData", "RDataI",     "GV",        "PGVI",        "HAxL",
                                    "HAxlD", "Title",  "VAxis", "HAxisTitle", "Omissions", "CusumTarget", "TitleFName"};
    if (GetParam().type == kSubGroupChartType) fields.push_back("GR");  // the ranges travel with sub-groups only
    for (const char* field : fields) EXPECT_EQ(std::count(transmitted.begin(), transmitted.end(), field), 0) << field;
    // The categories in use travel, not the unused entries after them.
    for (Integer i = 1; i <= sent.ParetoNumber; ++i) {
        EXPECT_EQ(other.ParetoNames[i], sent.ParetoNames[i]);
        EXPECT_EQ(other.ParetoAbbr[i], sent.ParetoAbbr[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Charts, ChartRoundTripTest,
                         ::testing::Values(Shape{"SubGroups", kSubGroupChartType, 24, 4, 0},
                                           Shape{"SingleMeasurements", -1, 40, 0, 0}, Shape{"P", -4, 30, 0, 0},
                                           Shape{"U", -5, 12, 0, 0}, Shape{"Cusum", -7, 30, 0, 0},
                                           Shape{"Pareto", -1, 9, 0, 3}),
                         [](const ::testing::TestParamInfo<Shape>& shape) { return shape.param.name; });

TEST(ChartHandedToTheContract, ASubGroupChartArrivesAsTheAddOnReadsIt) {
    RecordingWindows windows;
    WorkingChart c = filledChart({"SubGroups", kSubGroupChartType, 24, 4, 0}, 5);
    AddOnDataObject data({"Probe", "", "", {}});
    SendChartGroups(c, data, {});
    EXPECT_EQ(data.get("SubGroupSampeSize"), Value(Integer(5)));
    EXPECT_EQ(data.get("GVMax"), Value(Integer(4)));
    for (Integer i : {0, 9}) EXPECT_EQ(data.get("RData", Value(i)), Value(c.RData[i]));
    for (Integer i : {0, 4}) {
        EXPECT_EQ(data.get("RDataI", Value(i)), Value(c.RDataI[i]));
        EXPECT_EQ(data.get("GR", Value(i)), Value(c.GR[i]));
    }
    EXPECT_EQ(data.get("XData", Value(Integer(24))), Value(c.XData[24]));
    EXPECT_THROW(
        try { data.get("XData", Value(Integer(5001))); } catch (const BasicError& e) {
            EXPECT_EQ(e.number(), errnum::kSubscriptOutOfRange);
            throw;
        },
        BasicError);
    EXPECT_EQ(data.get("Title", Value(Integer(1))), Value(c.Title[1]));
    EXPECT_EQ(data.get("HAxis"), Value(c.HAxisTitle));
    EXPECT_EQ(data.get("Locked"), Value(false));  // the caller's to set
}

TEST(ChartHandedToTheContract, WhatTheAddOnChangesComesBack) {
    RecordingWindows windows;
    WorkingChart c = filledChart({"SingleMeasurements", -1, 9, 0, 0}, 1);
    AddOnDataObject data({"Probe", "", "", {}});
    SendChartGroups(c, data, {});
    data.XData.array().set(4, Value(123.5f));
    data.set("Title", Value(Integer(0)), Value("Diagnosed"));
    data.set("HAxL", Value(Integer(2)), Value("Monday"));
    ReadChartGroups(c, data);
    EXPECT_EQ(c.XData[4], 123.5f);
    EXPECT_EQ(c.Title[0], "Diagnosed");
    EXPECT_EQ(c.HAxL[2], "Monday");
}

}  // namespace
}  // namespace vg::testing
