// Completing a chart after reading: the values of absent blocks, the conversions of old
// tolerances, trends and reference lines, the one-time notices, the label stages and the count.
#include "varigram/files/complete_chart.h"

#include <gtest/gtest.h>

#include <vector>

#include "files_fixture.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_file_blocks.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/point_values.h"

namespace vg::test {
namespace {

class CompleteChartTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        SetNewChartDefaults(chart);
        chart.TNVal = 4;
        chart.GVMax = 4;
        ResizeChartArrays(chart);
        chart.SplitP = 1;
        chart.Split[1] = 5;
    }

    // A file of the version with every block absent (older versions) or none absent (1.08).
    static ChartReadContext context(SaveVersion v, bool allAbsent) {
        ChartReadContext ctx;
        ctx.version = v;
        for (int k = 0; k <= 70; ++k) ctx.MissingBlockFlags[k] = allAbsent ? -1 : 0;
        return ctx;
    }
    // A 1.08 file that lacks just these blocks.
    static ChartReadContext lacking(std::initializer_list<int> blocks) {
        ChartReadContext ctx = context(SaveVersion::v108, false);
        for (int k : blocks) ctx.MissingBlockFlags[k] = -1;
        return ctx;
    }

    WorkingChart chart;
};

TEST_F(CompleteChartTest, AnOlderFileGetsTheValuesOfEveryAbsentBlock) {
    chart.SymbTran = 0;
    chart.ZeroLine = false;
    chart.NumPartitions = 3;
    chart.NumGraphText = 4;
    chart.strDLLInfoString[7] = "CyclicVG\t1;1;7";
    chart.ExDataFileType = 2;
    chart.GridCol = 12632256;
    chart.Title[0] = "Line 4";
    chart.intShowStats = 16;  // the capability bit of an old capability block
    SaveSetting("Varigram", "Graphs", "ShowUclLclTestState", "3");
    SaveSetting("Varigram", "Graphs", "ShowStats", "2.5");  // a whole number, halves to even
    ChartReadContext ctx = context(SaveVersion::v107, true);
    ctx.blnAllScalesAuto = -1;

    CompleteChartAfterReading(chart, ctx);

    EXPECT_EQ(chart.SymbTran, -1);
    EXPECT_TRUE(chart.ZeroLine);
    EXPECT_EQ(chart.NumPartitions, 1);
    EXPECT_EQ(chart.NumGraphText, 0);
    EXPECT_EQ(chart.strDLLInfoString[7], "");
    EXPECT_EQ(chart.ExDataFileType, 0);
    EXPECT_EQ(chart.GridCol, 0);  // the light grey of old charts becomes black
    EXPECT_EQ(chart.strImportDescription, "Line 4");
    EXPECT_EQ(chart.intShowUclLclTextState, 3);
    EXPECT_EQ(chart.intShowStats, 2);
    EXPECT_EQ(chart.intNumberTolerancePairs1Based, 0);
    for (int g = 1; g <= 4; ++g) EXPECT_EQ(chart.intNumberSegments1Based[g], 0);
    EXPECT_EQ(chart.Omissions, std::string(2, '\0') + std::string(98, ' '));
    EXPECT_EQ((std::vector<Integer>{chart.DecPl[1], chart.DecPl[2], chart.DecPl[3], chart.DecPl[4]}),
              (std::vector<Integer>{1, -1, 1, 1}));
    for (int g = 0; g <= 1; ++g) {
        EXPECT_TRUE(chart.blnMaxScaleValueAuto[g]);
        EXPECT_TRUE(chart.blnMinScaleValueAuto[g]);
    }
    EXPECT_TRUE(chart.blnUserHyperlinkRelative);
    EXPECT_TRUE(messages.empty());
}

TEST_F(CompleteChartTest, PresentBlocksAreLeftAsRead) {
    chart.SymbTran = 0;
    chart.GridCol = 12632256;
    chart.blnSubGpLinearTrend = true;
    chart.blnMaxScaleValueAuto[1] = false;
    const WorkingChart before = chart;
    CompleteChartAfterReading(chart, context(SaveVersion::v108, false));
    EXPECT_EQ(chart.SymbTran, 0);
    EXPECT_EQ(chart.GridCol, 12632256);
    EXPECT_FALSE(chart.blnMaxScaleValueAuto[1]);
    EXPECT_FALSE(chart.blnSubGpLinearTrend);  // cleared after every read
    chart.blnSubGpLinearTrend = true;
    EXPECT_EQ(chart, before);
}

TEST_F(CompleteChartTest, AnOldCapabilityBlockBecomesAToleranceAndItsLineCopiesGo) {
    chart.CType = -1;
    ChartReadContext ctx = lacking({block::kRefTolCol, block::kNewCapability, block::kNewRefLines});
    ctx.legacy.blnLegacyCapability = -1;
    ctx.legacy.sngLegacyCapUpper = 10;
    ctx.legacy.sngLegacyCapLower = 2;
    const Single values[] = {10, 2, 5, 0};
    for (int k = 1; k <= 3; ++k) {
        ctx.legacy.blnLegacyRefShown[k] = -1;
        ctx.legacy.sngLegacyRefValue[k] = values[k - 1];
    }
    ctx.legacy.lngLegacyRefColour[1] = 255;

    CompleteChartAfterReading(chart, ctx);

    EXPECT_EQ(chart.intNumberTolerancePairs1Based, 1);
    EXPECT_TRUE(chart.blnUppTolSet[1]);
    EXPECT_TRUE(chart.blnLowTolSet[1]);
    EXPECT_EQ(chart.sngUppTol[1], 10);
    EXPECT_EQ(chart.sngLowTol[1], 2);
    EXPECT_EQ(chart.lngUppTolColour[1], 8388736);
    EXPECT_EQ(chart.intTolUntilHaxL[1], -1);
    EXPECT_EQ(chart.intNumberSegments1Based[1], 0);
    EXPECT_EQ(chart.intNumberSegments1Based[2], 0);
    ASSERT_EQ(chart.intNumberSegments1Based[3], 1);
    EXPECT_EQ(chart.sngRefLineValueAtStartOfSegment(3, 1), 5);
    EXPECT_EQ(chart.sngRefLineValueAtEndOfSegment(3, 1), 5);
    EXPECT_EQ(chart.lngRefLineColour(3, 1), 255);  // the colour of line 1 stands for all four
    EXPECT_EQ(chart.intRefLineSegmentUntilHaxL(3, 1), -1);
    EXPECT_TRUE(chart.blnSegmentUsed(3, 1));

    // Equal tolerances give only a lower one.
    WorkingChart other;
    SetNewChartDefaults(other);
    ctx.legacy.sngLegacyCapUpper = 2;
    CompleteChartAfterReading(other, ctx);
    EXPECT_FALSE(other.blnUppTolSet[1]);
    EXPECT_TRUE(other.blnLowTolSet[1]);
}

TEST_F(CompleteChartTest, AnOldTrendChartBecomesTrendSplitsAndTheNoticeShowsOnce) {
    chart.CType = -6;
    chart.SplitP = 2;
    chart.Split[1] = 2;
    chart.Split[2] = 5;
    WorkingChart second = chart;
    CompleteChartAfterReading(chart, context(SaveVersion::v103, true));
    EXPECT_EQ(chart.CType, -1);
    EXPECT_TRUE(chart.blnTrend[1]);
    EXPECT_TRUE(chart.blnTrend[2]);
    EXPECT_EQ(GetSetting("Varigram", "StartUp", "AllowTrend"), "-1");
    EXPECT_EQ(GetSetting("Varigram", "StartUp", "ToldAboutNewTrend"), "-1");
    CompleteChartAfterReading(second, context(SaveVersion::v103, true));
    EXPECT_EQ(second.CType, -1);
    EXPECT_EQ(count(kTrendNotice), 1);

    // An old sub-group chart without a sub-group trend gets no trend.
    WorkingChart subgroup = chart;
    subgroup.CType = -3;
    subgroup.NSam = 4;  // five sub-groups of one value
    ResizeChartArrays(subgroup);
    subgroup.blnTrend[1] = true;
    CompleteChartAfterReading(subgroup, context(SaveVersion::v105, true));
    EXPECT_FALSE(subgroup.blnTrend[1]);

    // A 1.08 sub-group chart with the sub-group trend block but no trend block.
    subgroup.blnSubGpLinearTrend = true;
    CompleteChartAfterReading(subgroup, lacking({block::kTrendForSplits}));
    EXPECT_TRUE(subgroup.blnTrend[1]);
    EXPECT_FALSE(subgroup.blnSubGpLinearTrend);
}

TEST_F(CompleteChartTest, TheRoundingAndWavyNoticesComeOnceAndOnlyWhereTheyApply) {
    // An old chart gets one decimal place and no rounding notice.
    CompleteChartAfterReading(chart, context(SaveVersion::v107, true));
    EXPECT_FALSE(chart.blnAlignUclLclToDP);
    EXPECT_EQ(count(kRoundingNotice), 0);

    // A 1.08 file with no decimal places and no alignment block.
    for (int i = 0; i < 2; ++i) {
        WorkingChart c = chart;
        c.DecPl[1] = 0;
        CompleteChartAfterReading(c, lacking({block::kAlignUclLclToDp}));
        EXPECT_TRUE(c.blnAlignUclLclToDP);
    }
    EXPECT_EQ(count(kRoundingNotice), 1);

    // An old p chart: three decimal places and the wavy notice, once; settings give the flags.
    SaveSetting("Varigram", "Graphs", "WavyOnlyWhenNeeded", "True");
    for (int i = 0; i < 2; ++i) {
        WorkingChart p = chart;
        p.CType = -4;
        CompleteChartAfterReading(p, context(SaveVersion::v106t, true));
        EXPECT_EQ(p.DecPl[1], 3);
        EXPECT_TRUE(p.blnWavypuChart);
        EXPECT_TRUE(p.blnWavyOnlyWhenNeeded);
    }
    EXPECT_EQ(count(kWavyNotice), 1);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().buttons, 64);
}

TEST_F(CompleteChartTest, ASettingThatIsNotANumberEndsTheRead) {
    SaveSetting("Varigram", "Graphs", "ShowStats", "many");
    try {
        CompleteChartAfterReading(chart, lacking({block::kShowStats}));
        FAIL() << "no error";
    } catch (const BasicError& e) {
        EXPECT_EQ(e.number(), errnum::kTypeMismatch);
    }
}

TEST_F(CompleteChartTest, LabelKindsOfOldFilesFollowTheFirstLabels) {
    struct Case {
        std::vector<std::string> labels;
        Integer type;
    };
    const Case cases[] = {
        {{"Mon", "Tue", "Wed"}, 1},
        {{"Mon", "Sat", "Sun"}, 2},
        {{"Mar", "Apr", "May"}, 4},
        {{"Mar 2003", "Apr 2003"}, 5},
        {{"", "x"}, 2},
        {{"JanFeb", "x"}, 4},
        {{"onFeb", "x"}, 5},
        {{"Batch 1", "Batch 2"}, 5},
        {{"Fri", "x", "xSat"}, 1},
    };
    for (const Case& k : cases) {
        WorkingChart c = chart;
        for (std::size_t i = 0; i < k.labels.size(); ++i) c.HAxL[static_cast<Long>(i)] = k.labels[i];
        c.HAxLT = 3;
        EXPECT_EQ(LabelTypeOfOldFile(c), k.type) << '"' << k.labels[0] << '"';
    }
    // Whole completion: only files before 1.07 whose label type is not 0.
    chart.HAxL[0] = "Mar";
    chart.HAxLT = 3;
    WorkingChart newer = chart;
    CompleteChartAfterReading(chart, context(SaveVersion::v106t, true));
    EXPECT_EQ(chart.HAxLT, 4);
    EXPECT_EQ(chart.HAxlD[1], " 3");
    ChartReadContext withLabels = context(SaveVersion::v107, true);
    withLabels.MissingBlockFlags[block::kHaxl] = 0;
    CompleteChartAfterReading(newer, withLabels);
    EXPECT_EQ(newer.HAxLT, 3);
}

TEST_F(CompleteChartTest, TheLabelDefinitionComesFromTheFirstLabels) {
    struct Case {
        Integer type;
        std::string first, second;
        std::vector<std::string> expected;  // HAxlD(1), (2), (3)
    };
    const Case cases[] = {
        {4, "Mar 2003", "", {" 3", "2003", "kept"}},  {4, "Apr", "", {" 4", "", "kept"}},
        {3, "12 Mar 2003", "", {"12", " 3", "2003"}}, {0, "5", "10", {"5", " 5", ""}},
        {0, "2.5", "3", {"2.5", " .5", ""}},          {1, "Wed", "", {" 3", "", "kept"}},
        {5, "x", "", {"", "kept", "kept"}},           {7, "x", "", {"kept", "kept", "kept"}},
    };
    for (const Case& k : cases) {
        WorkingChart c = chart;
        for (int i = 1; i <= 10; ++i) c.HAxlD[i] = "kept";
        c.HAxLT = k.type;
        c.HAxLNew = 1;
        c.HAxL[0] = k.first;
        c.HAxL[1] = k.second;
        DeriveLabelDefinition(c);
        EXPECT_EQ((std::vector<std::string>{c.HAxlD[1], c.HAxlD[2], c.HAxlD[3]}), k.expected) << k.first;
        EXPECT_EQ(c.HAxLNew, 0);
    }
    WorkingChart bad = chart;
    bad.HAxLT = 3;
    bad.HAxL[0] = "12Mar 2003";
    EXPECT_THROW(DeriveLabelDefinition(bad), BasicError);
}

TEST_F(CompleteChartTest, TheValuesAreCountedAndAChartWithTwoIsRecalculated) {
    chart.GType = 1;
    chart.XDataI[2] = -1;
    chart.blnFreshScaleIfFewPoints = true;  // left raised by a side graph's drawing
    WorkingChart one = chart;
    CompleteChartAfterReading(one, context(SaveVersion::v108, false));
    EXPECT_EQ(one.NVal, 1);
    EXPECT_EQ(one.DatIn, 0);
    EXPECT_EQ(one.GType, 1);  // nothing recalculated
    EXPECT_TRUE(one.blnFreshScaleIfFewPoints) << "kept with at most one value";

    chart.XDataI[3] = -1;
    chart.XDataI[4] = 1;  // a value not in use is not counted
    CompleteChartAfterReading(chart, context(SaveVersion::v108, false));
    EXPECT_EQ(chart.NVal, 2);
    EXPECT_EQ(chart.DatIn, -1);
    EXPECT_EQ(chart.GType, 0);
    EXPECT_FALSE(chart.blnFreshScaleIfFewPoints) << "the side graph's recalculation flag is cleared";
}

// A split table that runs past the last point (a damaged or hand-made file) is brought within
// the points before the limits are worked out: they read the points of every split, and read
// past the data otherwise. A table within the points stays as it was read.
TEST_F(CompleteChartTest, SplitsPastTheLastPointAreDroppedBeforeTheLimitsAreWorkedOut) {
    const struct {
        Integer type;
        std::vector<Integer> bounds;  // Split(0) to Split(SplitP) as read
        std::vector<Integer> fitted;
    } cases[] = {
        {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5}},
        {-4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5}},
        {-4, {0, 2, 9}, {0, 2, 5}},
        {0, {0, 2, 5}, {0, 2, 5}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.type << " with " << k.bounds.size() - 1 << " splits");
        WorkingChart c = chart;
        c.CType = k.type;
        for (Long i = 0; i <= c.TNVal; ++i) {
            c.XData[i] = Single(10 + i);
            c.RData[i] = Single(i + 1);
            c.XDataI[i] = -1;
        }
        c.SplitP = Integer(k.bounds.size() - 1);
        for (std::size_t i = 0; i < k.bounds.size(); ++i) c.Split[Long(i)] = k.bounds[i];
        ASSERT_NO_THROW(CompleteChartAfterReading(c, context(SaveVersion::v108, false)));
        EXPECT_EQ(c.DatIn, -1);
        ASSERT_EQ(c.SplitP, Integer(k.fitted.size() - 1));
        for (std::size_t i = 0; i < k.fitted.size(); ++i) EXPECT_EQ(c.Split[Long(i)], k.fitted[i]) << i;
    }
}

// Without block 33 the last split takes the extra-values setting of block 0. A file whose
// split summary names no splits has no last split: it read as far as this and then failed
// out of range, although the header and the save after it take such a chart.
TEST_F(CompleteChartTest, WithoutBlock33TheLastSplitTakesTheExtraValuesSetting) {
    const struct {
        Integer splits;
        std::vector<Integer> newXV;  // entries 0 to 2 afterwards; with no splits, as read
    } cases[] = {{1, {-1, 0, 7}}, {2, {0, -1, 0}}, {0, {7, 7, 7}}};
    for (const auto& tc : cases) {
        WorkingChart c = chart;
        c.SplitP = tc.splits;
        c.Split[1] = tc.splits == 2 ? 2 : 5;
        c.Split[2] = 5;
        for (Long i = 0; i <= 2; ++i) c.NewXV[i] = 7;
        c.XV = -1;
        ASSERT_NO_THROW(CompleteChartAfterReading(c, lacking({block::kNewXv}))) << tc.splits << " splits";
        EXPECT_EQ((std::vector<Integer>{c.NewXV[0], c.NewXV[1], c.NewXV[2]}), tc.newXV) << tc.splits << " splits";
    }
}

// The points of a cusum chart are derived in one pass from the first point, which gives what
// a pass per point gives (each one recomputes the sums from its point to the end) without the
// cost that grows with the square of the points (about a second for 32,000 points).
TEST_F(CompleteChartTest, CusumPointsComeOutAsAPassPerPointGivesThem) {
    chart.CType = -7;
    chart.CusumTarget = 2;
    const Single values[] = {3, 5, 100, 1, 4};
    const Integer flags[] = {-1, -1, 0, 1, -1};  // in use, in use, omitted, questioned, in use
    for (Long i = 0; i <= 4; ++i) {
        chart.XData[i] = values[i];
        chart.XDataI[i] = flags[i];
        chart.GV[i] = 50;
    }
    WorkingChart perPoint = chart;
    for (Long i = 0; i <= perPoint.GVMax; ++i) DerivePointValues(perPoint, static_cast<Integer>(i));

    CompleteChartAfterReading(chart, lacking({}));
    // The omitted point keeps what it held; the questioned one is plotted but adds nothing.
    const std::vector<Single> expected{1, 4, 50, 3, 6};
    for (Long i = 0; i <= 4; ++i) {
        EXPECT_EQ(chart.GV[i], expected[static_cast<std::size_t>(i)]) << "point " << i;
        EXPECT_EQ(chart.GV[i], perPoint.GV[i]) << "point " << i;
    }
}

TEST_F(CompleteChartTest, PointsOfAnOldPChartTakeTheirFlagsFromTheValues) {
    chart.CType = -4;
    for (int i = 0; i <= 4; ++i) {
        chart.XData[i] = 50;
        chart.RData[i] = static_cast<Single>(i);
        chart.XDataI[i] = i == 3 ? 0 : -1;
    }
    CompleteChartAfterReading(chart, context(SaveVersion::v106t, true));
    EXPECT_EQ(chart.PGVI[3], 0);
    EXPECT_EQ(chart.RDataI[2], -1);
    EXPECT_FLOAT_EQ(chart.GV[2], 2.0f / 50);
}

}  // namespace
}  // namespace vg::test
