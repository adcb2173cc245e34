// The chart of lags: how many lags a series allows, the question, the coefficients by lag, and
// the new run chart made of them with its labels, fixed scale, titles and critical lines.
#include "varigram/scatter/logic/lags_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/recording_windows.h"
#include "tests/varigram/scatter/logic/measurements_chart.h"
#include "tests/varigram/scatter/logic/scatter_fixture.h"
#include "varigram/model/chart_field_defaults.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/model_services.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/scale.h"

namespace vg {
namespace {

// Runs short computed series through AutoCorrelationsByLag, hands the resulting vector to
// MakeLagsChart, and reads the outcome from the working chart, the chart slots and the recorded
// message boxes. The working chart and the slots are shared by the whole program, so SetUp resets
// them and openSeries stores its series in slot 0 before a test goes on. The coefficients have to
// be taken first, because MakeLagsChart replaces the working chart they are computed from. An
// index in the vector is a lag, and it becomes the index of the point in the new chart.
class LagsChartTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetScatterState();
        resetModelServices();
        // The lambda reads the member when it is called, so a test can lower maximumPoints after
        // SetUp. It holds this fixture's address, which is why TearDown resets the services before
        // the fixture goes.
        modelServices().maximumNumberOfPoints = [this] { return maximumPoints; };
    }
    void TearDown() override { resetModelServices(); }
    // A wavy series of n values, current in slot 0.
    static void openSeries(int n) {
        std::vector<float> values;
        for (int i = 0; i < n; ++i) values.push_back(static_cast<float>(10 + 3 * std::sin(i * 0.7) + (i % 3)));
        workingChart() = test::MeasurementsChart(values, "Weight");
        StoreChartInSlot(0);
    }
    static Single dataEnd(Single mantissa, Integer part) {
        // The chart keeps a scale end as a mantissa and its power of ten in pt, so the two must be
        // multiplied before an end can be compared with a data value.
        return static_cast<Single>(mantissa * DecimalPower(static_cast<int>(workingChart().pt[part])));
    }
    Integer maximumPoints = 32000;
    testing::RecordingWindows windows;
};

TEST_F(LagsChartTest, TheLagsOfferedFollowTheNumberOfPlottedPoints) {
    struct Case {
        Integer points, recommended, possible;
    };
    // The recommended figures agree with a quarter of the points up to 240 (100 gives 25, 240
    // gives 60), and with the square root plus 45 for the longer series: 400 gives 20 + 45 = 65,
    // 600 gives 69.49, cut to 69. The possible lag equals the number of points until it is capped,
    // as at 600. Two points recommend 0, and no points still leave 1 possible.
    for (const Case& c : {Case{100, 25, 100}, Case{240, 60, 240}, Case{400, 65, 400}, Case{600, 69, 497}, Case{2, 0, 2},
                          Case{0, 0, 1}}) {
        const LagLimits limits = LagLimitsFor(c.points);
        EXPECT_EQ(limits.recommended, c.recommended) << c.points;
        EXPECT_EQ(limits.possible, c.possible) << c.points;
    }
    EXPECT_EQ(LagsQuestion(LagLimitsFor(100)),
              "The recommended maximum number of lags is 25. However a maximum lag of 100 is possible. Do you want "
              "to continue to use the recommended maximum?");

    // Points without a value do not count, and a series without any counts as one point.
    openSeries(5);
    // An XDataI of 0 marks a point without a value, so four of the five points are left to count.
    workingChart().XDataI[2] = 0;
    EXPECT_EQ(CountPlottedPoints(0, 4), 4);
    for (Long i = 0; i <= 4; ++i) workingChart().XDataI[i] = 0;
    EXPECT_EQ(CountPlottedPoints(0, 4), 1);
}

TEST_F(LagsChartTest, LagZeroIsTheSeriesAgainstItselfAndALagWithoutTwoPairsHasNoCoefficient) {
    openSeries(10);
    std::vector<Integer> heard;
    // The callback hears of a lag whether or not it yields a coefficient: lags 0 to 9 make ten
    // calls and ten entries, although lag 9 is not computed.
    const std::vector<Correlation> lags =
        AutoCorrelationsByLag(workingChart(), 0, 9, 9, [&](Integer lag) { heard.push_back(lag); });
    ASSERT_EQ(lags.size(), 10u);
    EXPECT_EQ(heard.size(), 10u);
    EXPECT_TRUE(lags[0].computed);
    EXPECT_EQ(lags[0].r, 1.0f);
    // The critical values for ten pairs; lag 0 loses no point, so the whole series counts.
    EXPECT_EQ(lags[0].critical5, 0.632f);
    EXPECT_EQ(lags[0].critical1, 0.765f);
    EXPECT_LT(lags[1].r, 1.0f);
    // Lag 8 leaves two pairs, lag 9 one.
    EXPECT_TRUE(lags[8].computed);
    EXPECT_FALSE(lags[9].computed);

    // A series whose sums in Single precision come out with the products' sum above the
    // squares' sum: its lag 0 is still exactly 1, and so a point of the chart.
    workingChart() = test::MeasurementsChart({56.8f, 27.4f, 20.3f, 7.3f, 25.2f}, "Rounding");
    const std::vector<Correlation> rounded = AutoCorrelationsByLag(workingChart(), 0, 4, 0);
    EXPECT_TRUE(rounded[0].computed);
    EXPECT_EQ(rounded[0].r, 1.0f);
    ASSERT_TRUE(MakeLagsChart(rounded, "Rounding"));
    EXPECT_EQ(workingChart().XDataI[0], kTrue);
}

TEST_F(LagsChartTest, TheChartOfLagsIsANewCurrentRunChartWithAFixedScaleAndTheCriticalLines) {
    openSeries(100);
    // Read beforehand, since making the chart takes its name from the counter and then moves the
    // counter on by one.
    const Integer before = coreState().intChartNameCounter;
    const std::vector<Correlation> lags = AutoCorrelationsByLag(workingChart(), 0, 99, 25);
    ASSERT_TRUE(MakeLagsChart(lags, "Weight"));
    EXPECT_TRUE(windows.boxes.empty());
    EXPECT_EQ(coreState().intCurrentChartSlot, 1);
    const WorkingChart& c = workingChart();
    EXPECT_EQ(c.CType, chart_type::kRun);
    // TNVal is the index of the last point, not a count: lags 0 to 25 are 26 points.
    EXPECT_EQ(c.TNVal, 25);
    EXPECT_EQ(c.HAxLT, 5);
    for (Long k = 0; k <= 25; ++k) {
        EXPECT_EQ(c.HAxL[k], std::to_string(k));
        EXPECT_EQ(c.XDataI[k], kTrue) << k;
        EXPECT_EQ(c.XData[k], lags[std::size_t(k)].r) << k;
    }
    EXPECT_EQ(c.Comments[0], "LineType=Lags");
    EXPECT_EQ(c.Title[0], "Autocorrelation Lags for Weight");
    EXPECT_EQ(c.VAxis[0], "Corrleation Coefficient");
    EXPECT_EQ(c.HAxisTitle, "Lag Number");
    EXPECT_FALSE(c.blnMaxScaleValueAuto[0] || c.blnMinScaleValueAuto[0]);
    EXPECT_FALSE(c.blnMaxScaleValueAuto[1] || c.blnMinScaleValueAuto[1]);
    // A coefficient lies between -1 and 1, so the fixed ends show its full range whatever the
    // series gives.
    EXPECT_FLOAT_EQ(dataEnd(c.sngMaxScaleValue[0], 0), 1);
    EXPECT_FLOAT_EQ(dataEnd(c.sngMinScaleValue[0], 0), -1);
    EXPECT_TRUE(c.ZeroLine);
    EXPECT_EQ(c.SplitNone[0], kTrue);
    EXPECT_EQ(c.strVarigramFileName, "Chart" + std::to_string(before));
    EXPECT_EQ(coreState().intChartNameCounter, before + 1);
    EXPECT_FALSE(c.blnVarigramFileNameSetByUser);

    // One value serves both ends of a segment, which makes the line horizontal.
    struct Line {
        Long group;
        Single value;
        const char* text;
        Long colour;
    };
    // Groups 1 and 2 are the 1% pair and groups 3 and 4 the 5% pair, a pair sharing its colour.
    // With 100 points the lines lie much nearer to 0 than the 0.765 and 0.632 that ten points
    // give.
    for (const Line& l :
         {Line{1, 0.258f, "1% Critical +ve", RGB(255, 0, 0)}, Line{2, -0.258f, "1% Critical -ve", RGB(255, 0, 0)},
          Line{3, 0.196f, "5% Critical +ve", RGB(128, 0, 128)},
          Line{4, -0.196f, "5% Critical -ve", RGB(128, 0, 128)}}) {
        EXPECT_EQ(c.intNumberSegments1Based[l.group], 1);
        EXPECT_EQ(c.strRefLineText[l.group], l.text);
        EXPECT_FLOAT_EQ(c.sngRefLineValueAtStartOfSegment(l.group, 1), l.value);
        EXPECT_FLOAT_EQ(c.sngRefLineValueAtEndOfSegment(l.group, 1), l.value);
        EXPECT_EQ(c.lngRefLineColour(l.group, 1), l.colour);
        EXPECT_TRUE(c.blnSegmentUsed(l.group, 1));
        EXPECT_EQ(c.intRefLineGroupGType[l.group], 0);
        EXPECT_EQ(c.intRefLineSegmentUntilHaxL(l.group, 1), -1);
    }
    // The new chart is in its slot; the series' chart stays in its own.
    EXPECT_EQ(ChartSlots()(1).TNVal, 25);
    EXPECT_EQ(ChartSlots()(0).TNVal, 99);
    EXPECT_EQ(ChartSlots()(0).Title(0), "Weight");
}

TEST_F(LagsChartTest, ALagWithoutACoefficientIsAnEmptyPointAndTheTitleMayStandAlone) {
    openSeries(2);
    const std::vector<Correlation> lags = AutoCorrelationsByLag(workingChart(), 0, 1, 0);
    // A default Correlation stands for a lag that was not computed; the chart must keep its place,
    // or later lags would move to wrong indexes.
    Correlation none;
    ASSERT_TRUE(MakeLagsChart({lags[0], none}, ""));
    const WorkingChart& c = workingChart();
    EXPECT_EQ(c.TNVal, 1);
    EXPECT_EQ(c.XDataI[0], kTrue);
    EXPECT_EQ(c.XData[0], 1);
    EXPECT_EQ(c.XDataI[1], kFalse);
    // An empty series title drops the word "for" along with the name.
    EXPECT_EQ(c.Title[0], "Autocorrelation Lags");

    // The lag 0 of two points alone: a chart holds two points at least, the second without a value.
    ASSERT_TRUE(MakeLagsChart(lags, "Weight"));
    EXPECT_EQ(workingChart().TNVal, 1);
    EXPECT_EQ(workingChart().XDataI[0], kTrue);
    EXPECT_EQ(workingChart().XDataI[1], kFalse);
}

TEST_F(LagsChartTest, AChartThatCannotTakeEveryLagSaysSoAndHoldsWhatFits) {
    openSeries(100);
    // Lowered after the series is open, so that it affects the new chart alone. The lags 0 to 25
    // need 26 points, one more than a new chart has, and this limit refuses the increase.
    maximumPoints = 10;
    const std::vector<Correlation> lags = AutoCorrelationsByLag(workingChart(), 0, 99, 25);
    // Still true: the refusal costs the chart its last lag but is not a failure.
    ASSERT_TRUE(MakeLagsChart(lags, "Weight"));
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Unable to increase number of data for new chart)"});
    EXPECT_EQ(windows.boxes.front().buttons, kBoxOk);
    // A new chart's 25 points, the lags 0 to 24 in them.
    const WorkingChart& c = workingChart();
    EXPECT_EQ(c.TNVal, 24);
    EXPECT_EQ(c.HAxL[24], "24");
    EXPECT_EQ(c.XData[24], lags[24].r);
}

}  // namespace
}  // namespace vg
