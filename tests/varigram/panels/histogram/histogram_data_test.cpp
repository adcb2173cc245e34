// The figures of a histogram: the values counted, the classes and their counts, the scale, the
// curve's height and the three statistics lines, with the normality verdict and capability.
#include "varigram/panels/histogram/histogram_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/varigram/panels/histogram/histogram_fixture.h"
#include "varigram/panels/logic/capability_table.h"
#include "varigram/panels/logic/panel_context.h"
#include "varigram/stats/normality.h"

namespace vg::testing {
namespace {

// Ten single measurements: mean 2, SD root of 12/9; three columns of width 4/3.
const std::vector<Single> kTen = {0, 1, 1, 2, 2, 2, 2, 3, 3, 4};

// The root of 10 is 3.16, so there are three classes from 0 to 4 with inner boundaries at 1.33 and
// 2.67. They take 0, 1, 1, then the four 2s, then 3, 3, 4.
TEST_F(HistogramTest, KnownDataGiveTheirClassCountsAndTextLines) {
    useStyledChart(makeChart(-1, kTen));
    const HistogramData d = evaluate(kHistogram);
    EXPECT_EQ(d.intCount, 10);
    EXPECT_FLOAT_EQ(d.sngMean, 2);
    EXPECT_NEAR(d.sngSD, std::sqrt(12.0 / 9), 1e-6);
    EXPECT_EQ(d.intLastClass, 2);
    EXPECT_EQ(counts(d), (std::vector<Integer>{3, 4, 3}));
    // A class's upper boundary has the class's own index, so the lower edge of class 0 is found at
    // -1.
    EXPECT_FLOAT_EQ(d.sngBounds[-1], 0);
    EXPECT_FLOAT_EQ(d.sngBounds[2], 4);
    EXPECT_EQ(d.intMaxCount, 4);
    // The area of all bars, count times class width. It turns the height of the normal density
    // into a height on the count axis.
    EXPECT_FLOAT_EQ(d.sngArea, 10 * 4.0f / 3);

    const HistogramStatsLines lines = BuildHistogramStatsLines(workingChart(), d);
    EXPECT_EQ(lines.statistics,
              "Mean=2.00   S.D.=1.15   => Mean-3SD=-1.46 , Mean+3SD=5.46 , #Columns=3 (Based on \"Sqr(n)\")");
    // This mode has no curve and so no verdict; the chart has no tolerances and so no capability
    // line.
    EXPECT_EQ(lines.normality, "");
    EXPECT_EQ(lines.capability, "");
}

TEST_F(HistogramTest, ColumnsFollowTheSquareRootOfTheCountRoundedHalfUp) {
    // The pairs lie on both sides of each step: the root of 6 is 2.45 and gives 2, that of 7 is
    // 2.65 and gives 3; likewise 12 and 13 give 3 and 4, and 20 and 21 give 4 and 5.
    const std::vector<std::pair<int, Integer>> cases = {{2, 1},  {3, 2},  {6, 2},  {7, 3},      {12, 3},
                                                        {13, 4}, {20, 4}, {21, 5}, {10000, 100}};
    for (const auto& [n, columns] : cases) {
        std::vector<Single> values;
        // Whole numbers from 0 to 16 that repeat, so the larger samples have many ties and values
        // that may fall right on a boundary.
        for (int i = 0; i < n; ++i) values.push_back(static_cast<Single>(i % 17));
        useStyledChart(makeChart(-1, values));
        const HistogramData d = evaluate(kHistogram);
        EXPECT_EQ(d.intLastClass + 1, columns) << n << " values";
        // Adding up the classes shows that no value is lost at the ends or counted twice at an
        // inner boundary.
        Long total = 0;
        for (Integer c : counts(d)) total += c;
        EXPECT_EQ(total, n) << "every value is counted once";
    }
    EXPECT_TRUE(windows.prompts().empty());
}

TEST_F(HistogramTest, TheLowestBoundaryBelongsToTheFirstClassAndAnInnerOneToTheClassOnItsLeft) {
    // Seven values from 0 to 3: three columns of width 1, boundaries 0, 1, 2, 3.
    useStyledChart(makeChart(-1, {0, 1, 1, 2, 2, 3, 3}));
    const HistogramData d = evaluate(kHistogram);
    ASSERT_EQ(d.intLastClass, 2);
    EXPECT_FLOAT_EQ(d.sngBounds[0], 1);
    EXPECT_FLOAT_EQ(d.sngBounds[1], 2);
    // The first class takes 0 and both 1s, the second both 2s and the last both 3s. A boundary
    // value goes to the left, and 0 has no class to its left, so the first class includes it.
    EXPECT_EQ(counts(d), (std::vector<Integer>{3, 2, 2}));
    EXPECT_NE(BuildHistogramStatsLines(workingChart(), d).statistics.find(" , #Columns=3 "), std::string::npos);
}

TEST_F(HistogramTest, AQuestionedValueIsCountedAndWidensTheRangeButStaysOutOfTheFigures) {
    WorkingChart c = makeChart(-1, {1, 2, 3, 4, 9});
    c.XDataI[4] = 1;  // "?"
    useStyledChart(c);
    const HistogramData d = evaluate(kHistogramWithCurve);
    // The mean of 1 to 4 is 2.5; with the 9 it would be 3.8.
    EXPECT_EQ(d.intCount, 4);
    EXPECT_FLOAT_EQ(d.sngMean, 2.5f);
    EXPECT_FLOAT_EQ(d.sngMax, 9);
    Long total = 0;
    for (Integer n : counts(d)) total += n;
    // The bars hold all five values although intCount is 4, so the sum of the classes may be
    // larger than the data size shown in the text.
    EXPECT_EQ(total, 5);
    EXPECT_NE(BuildHistogramStatsLines(workingChart(), d).normality.find("; Data size=4"), std::string::npos);
}

TEST_F(HistogramTest, AHistogramScaleReachesThreeSigmaAndAFrequencyDiagramOnlyTheData) {
    useStyledChart(makeChart(-1, kTen));
    const HistogramData histogram = evaluate(kHistogram);
    // The limits are at least as wide as -1.46 and 5.46; rounding to even steps may push them
    // further out.
    EXPECT_LE(histogram.sngLower, histogram.sngMean - 3 * histogram.sngSD);
    EXPECT_GE(histogram.sngUpper, histogram.sngMean + 3 * histogram.sngSD);
    EXPECT_TRUE(histogram.blnSigmaLines);

    const HistogramData diagram = evaluate(kFrequencyDiagram);
    // Data from 0 to 4 leave at most one unit of room on each side, while both ends of the data
    // still have to be on the scale.
    EXPECT_GE(diagram.sngLower, -1);  // no reach down to -1.46
    EXPECT_LE(diagram.sngUpper, 5);   // nor up to 5.46
    EXPECT_LE(diagram.sngLower, 0);
    EXPECT_GE(diagram.sngUpper, 4);
    EXPECT_FALSE(diagram.blnSigmaLines);
    // One bar centred on every tick, first to last.
    EXPECT_EQ(diagram.intLastClass, diagram.intSteps);
    // The first boundary lies half a class below the first tick, which puts that bar's centre on
    // the tick.
    EXPECT_FLOAT_EQ(diagram.sngBounds[-1] + diagram.sngClassWidth / 2, diagram.sngLower);
    // Neither the three-SD limits nor the number of columns are given for a frequency diagram.
    EXPECT_EQ(BuildHistogramStatsLines(workingChart(), diagram).statistics, "Mean=2.00   S.D.=1.15");
}

TEST_F(HistogramTest, TheChartsScaleArraysAreTheSameAfterwards) {
    WorkingChart& c = useStyledChart(makeChart(-1, kTen));
    // A fixed maximum, unlike an automatic one, is a choice stored in the chart. Evaluating needs
    // a scale of its own and must not leave this flag switched over. It is set before the copy, so
    // the copy holds it too.
    c.blnMaxScaleValueAuto[0] = false;
    const WorkingChart before = c;
    for (const HistogramMode& mode : {kHistogram, kFrequencyDiagram, kHistogramWithCurve}) {
        evaluate(mode);
        // The whole chart is compared after each mode, so a leftover from one mode is noticed
        // before the next starts.
        EXPECT_TRUE(workingChart() == before);
    }
}

TEST_F(HistogramTest, AFailingScaleStillLeavesTheScaleArraysAsTheyWere) {
    // A value that is not a number (from a damaged file, say): the scale calculation fails.
    WorkingChart& c = useStyledChart(makeChart(-1, kTen));
    c.blnMaxScaleValueAuto[0] = false;
    c.XData[3] = std::nanf("");
    const WorkingChart before = c;
    // The exception leaves in the middle of the scale calculation, so the arrays must be put back
    // on that way out too, not only after a normal return.
    EXPECT_ANY_THROW(EvaluateHistogramData(c, kHistogram));
    // (The chart as a whole never equals itself now: its NaN does not.)
    EXPECT_TRUE(c.sngMaxScaleValue == before.sngMaxScaleValue && c.sngMinScaleValue == before.sngMinScaleValue);
    EXPECT_TRUE(c.pt == before.pt && c.Pr == before.Pr && c.Rstp == before.Rstp);
    EXPECT_TRUE(c.Rtim == before.Rtim && c.Rtim1 == before.Rtim1);
    // The automatic flags are part of what has to come back, with the maximum still fixed.
    EXPECT_TRUE(c.blnMaxScaleValueAuto == before.blnMaxScaleValueAuto &&
                c.blnMinScaleValueAuto == before.blnMinScaleValueAuto);
}

TEST_F(HistogramTest, FewerThanTwoGoodValuesAreInsufficientData) {
    useStyledChart(makeChart(-1, {4, kNoValue, kNoValue}));
    // Called directly because the test wants the empty result itself. One good value is left, and
    // the standard deviation divides by the count less one.
    EXPECT_FALSE(EvaluateHistogramData(workingChart(), kHistogram).has_value());
    EXPECT_EQ(windows.prompts(), (std::vector<std::string>{"Insufficient data"}));
}

TEST_F(HistogramTest, SpreadsOfTheLowerChartGetNoCurveNoVerdictAndNoThreeSigmaTexts) {
    // Moving ranges of single measurements, and ranges of sub-groups.
    WorkingChart single = makeChart(-1, kTen);
    // Part 1 is the lower chart, so the values plotted are spreads and not measurements or means.
    single.GType = 1;
    // Twelve values in four sub-groups of three.
    WorkingChart subgroups = makeChart(-3, {1, 2, 3, 2, 4, 6, 3, 3, 5, 1, 5, 2}, 3);
    subgroups.GType = 1;
    // The references keep the loop on the two charts themselves; a plain list would hold copies
    // that cannot be bound to a non-const reference.
    for (WorkingChart& chart : {std::ref(single), std::ref(subgroups)}) {
        useStyledChart(chart);
        const HistogramData d = evaluate(kHistogramWithCurve);
        // The curve was asked for by the mode, so this shows that the chart part overrules the
        // request.
        EXPECT_FALSE(d.blnCurve);
        EXPECT_FALSE(d.blnSigmaLines);
        const HistogramStatsLines lines = BuildHistogramStatsLines(workingChart(), d);
        EXPECT_EQ(lines.normality, "");
        EXPECT_EQ(lines.statistics.find("3SD"), std::string::npos) << lines.statistics;
    }
    // The moving range of single measurements starts at the second value.
    useStyledChart(single);
    EXPECT_EQ(evaluate(kHistogram).intCount, 9);
}

TEST_F(HistogramTest, SubgroupChartsCountTheirMeansOrTheirData) {
    useStyledChart(makeChart(-3, {1, 2, 3, 2, 4, 6, 3, 3, 6, 1, 5, 3}, 3));
    // The sub-groups (1, 2, 3), (2, 4, 6), (3, 3, 6) and (1, 5, 3) have the means 2, 4, 4 and 3,
    // so four values are counted, with indices 0 to 3.
    const HistogramData means = evaluate(kHistogram);
    EXPECT_EQ(means.intLast, 3);
    EXPECT_EQ(means.intCount, 4);
    EXPECT_FLOAT_EQ(means.sngMean, (2 + 4 + 4 + 3) / 4.0f);
    HistogramMode data = kHistogram;
    // With plottedValues off the twelve measurements themselves are counted, with indices 0 to 11.
    data.plottedValues = false;
    const HistogramData values = evaluate(data);
    EXPECT_EQ(values.intLast, 11);
    EXPECT_EQ(values.intCount, 12);
}

TEST_F(HistogramTest, SeveralSplitsGiveOneHistogramAndOnlyTheLastToleranceCounts) {
    WorkingChart c = makeChart(-1, kTen);
    // Very wide on purpose: if this first pair were used, Cp would come out near 29.
    setTolerances(c, 1, 100.0f, -100.0f);
    setTolerances(c, 2, 5.0f, 0.5f);
    // The first pair ends at value 4, just before the second split begins at 5.
    c.intTolUntilHaxL[1] = 4;
    useStyledChart(c, {0, 5});
    const HistogramData d = evaluate(kHistogram);
    EXPECT_EQ(d.intCount, 10);
    // Cp = 4.5 / (6 x 1.1547) = 0.65; Cpk = (2 - 0.5) / (3 x 1.1547) = 0.43.
    EXPECT_EQ(BuildHistogramStatsLines(workingChart(), d).capability,
              "Low Tol=0.5   Upp Tol=5   (Cp=0.65 Cpk=0.43  [Based on Mean +/- 3SD])   ");
}

TEST_F(HistogramTest, CapabilityLineCases) {
    struct Case {
        const char* what;
        // An empty optional means that the chart has no tolerance on that side.
        std::optional<Single> upper, lower;
        bool zFactor;
        std::vector<Single> values;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"one tolerance: Cpk from that side only", 5.0f, std::nullopt, false, kTen,
         "Upp Tol=5   (Cpk=0.87  [Based on Mean +/- 3SD])   "},
        {"the lower one only", std::nullopt, 0.5f, true, kTen,
         "Low Tol=0.5   (Cpk=0.43 Z-Factor=1.30  [Based on Mean +/- 3SD])   "},
        {"no spread: only the tolerances", 5.0f, 0.5f, false, {2, 2, 2, 2}, "Low Tol=0.5   Upp Tol=5      "},
    };
    // One tolerance gives no Cp, since that needs the width between two. For the upper one Cpk is
    // 3 / 3.464 = 0.87; for the lower one it is 1.5 / 3.464 = 0.43, and the Z factor is 1.5 /
    // 1.155 = 1.30, three times as much. With equal values the SD is 0 and nothing can be divided
    // by it, so the brackets are dropped and only blanks remain.
    for (const Case& k : cases) {
        WorkingChart c = makeChart(-1, k.values);
        setTolerances(c, 1, k.upper, k.lower);
        c.blnZFactor = k.zFactor;
        useStyledChart(c);
        EXPECT_EQ(BuildHistogramStatsLines(workingChart(), evaluate(kHistogram)).capability, k.line) << k.what;
    }
    // A target test in place of tolerances: no line at all.
    WorkingChart c = makeChart(-1, kTen);
    setTolerances(c, 1, 5.0f, 0.5f);
    // Both tolerances are still set, so it is this flag alone that empties the line.
    c.blnTargetWithin = true;
    useStyledChart(c);
    EXPECT_EQ(BuildHistogramStatsLines(workingChart(), evaluate(kHistogram)).capability, "");
}

TEST_F(HistogramTest, NoSpreadDrawsNoCurveButStillGivesTheVerdict) {
    useStyledChart(makeChart(-1, {2, 2, 2, 2, 2}));
    const HistogramData d = evaluate(kHistogramWithCurve);
    // blnCurve says only that a curve was asked for and suits the chart; CurveDrawable also needs
    // a spread. The peak divides by the SD, so it is left at 0 here.
    EXPECT_TRUE(d.blnCurve);
    EXPECT_FALSE(d.CurveDrawable());
    EXPECT_EQ(d.sngPeakFactor, 0);
    EXPECT_EQ(BuildHistogramStatsLines(workingChart(), d).normality,
              "Data probably NOT normal  (with a 5% chance of error); Data size=5");
}

// Thirty values at the normal quantiles, and thirty that pile up at the low end.
std::vector<Single> normalSample() {
    std::vector<Single> v;
    for (int i = 1; i <= 30; ++i) {
        // The quantile by bisection on erfc.
        const double p = (i - 0.5) / 30;
        // The outermost quantiles are about -2.13 and 2.13, well inside this interval.
        double lo = -5, hi = 5;
        // Sixty halvings shrink the interval of 10 to less than 1e-17, beyond what a double can
        // tell apart near most of these values.
        for (int k = 0; k < 60; ++k) {
            // Half of erfc(-z / root 2) is the share of a normal distribution below z. While it is
            // less than p the quantile lies higher, so the lower end moves up.
            const double mid = (lo + hi) / 2;
            (0.5 * std::erfc(-mid / std::sqrt(2.0)) < p ? lo : hi) = mid;
        }
        v.push_back(static_cast<Single>(50 + 4 * lo));
    }
    return v;
}
std::vector<Single> skewedSample() {
    std::vector<Single> v;
    // The sixth power squeezes the low half together: the fifteenth value is only 1.56, while the
    // thirtieth is 100.
    for (int i = 1; i <= 30; ++i) v.push_back(static_cast<Single>(std::pow(i / 30.0, 6) * 100));
    return v;
}

TEST_F(HistogramTest, TheNormalityVerdictIsTheNormalityTestsOnNormalAndSkewedSamples) {
    const std::vector<std::pair<std::vector<Single>, bool>> samples = {{normalSample(), true}, {skewedSample(), false}};
    for (const auto& [values, normal] : samples) {
        // The test takes a list that starts at 1, so every value moves up by one index.
        BoundedArray<Single> list(1, static_cast<Long>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i) list[static_cast<Long>(i + 1)] = values[i];
        Single distance = 0, critical = 0;
        // Checked first, so that a wrong text further down points to the histogram and not to a
        // sample that misses its purpose.
        ASSERT_EQ(NormalityTest(list, static_cast<Long>(values.size()), distance, critical), normal);

        useStyledChart(makeChart(-1, values));
        const HistogramStatsLines lines = BuildHistogramStatsLines(workingChart(), evaluate(kHistogramWithCurve));
        EXPECT_EQ(lines.normality, normal ? "For practical purposes, data appears approximately NORMAL (no evidence "
                                            "of 'non-normality' with a 5% chance of error); Data size=30"
                                          : "Data probably NOT normal  (with a 5% chance of error); Data size=30");
    }
}

TEST_F(HistogramTest, TheCurvesPeakRaisesTheHeightWhenItStandsAboveTheTallestBar) {
    useStyledChart(makeChart(-1, normalSample()));
    const HistogramData d = evaluate(kHistogramWithCurve);
    // The density's highest point times the bars' area gives the curve's height in counts.
    const Single peak = d.sngPeakFactor * d.sngArea;
    EXPECT_NEAR(d.sngPeakFactor, 1 / (d.sngSD * std::sqrt(2 * 3.1415927)), 1e-7);
    Integer tallest = 0;
    for (Integer n : counts(d)) tallest = std::max(tallest, n);
    // The count axis has to hold both the tallest bar and the curve's top, which is rounded up to
    // a whole count so that the curve is not cut off.
    EXPECT_EQ(d.intMaxCount, std::max<Integer>(tallest, static_cast<Integer>(std::ceil(peak))));
}

// One source of the capability figures: for single measurements whose capability uses the
// standard deviation of the values, the histogram and the capability panel show the same Cp,
// Cpk and Z factor.
TEST_F(HistogramTest, CapabilityFiguresAgreeWithTheCapabilityPanelOfTheSameChart) {
    // The mean is 10 and the squared deviations add up to 0.36, so the SD is the root of 0.36 / 9,
    // exactly 0.2.
    WorkingChart c = makeChart(-1, {9.8f, 10.2f, 10.0f, 9.9f, 10.1f, 10.3f, 9.7f, 10.0f, 10.2f, 9.8f});
    setTolerances(c, 1, 10.3f, 9.6f);
    // Makes the panel divide by the SD of the values, as the histogram does; on another basis the
    // two would rightly differ.
    c.UseRealSDCapab = true;
    c.blnZFactor = true;
    c.intShowStats = 1 + 16 + 32;
    useStyledChart(c);

    const CapabilityTable panel = BuildCapabilityTable(workingChart(), MakePanelContext(workingChart(), 1, -1));
    const std::string line = BuildHistogramStatsLines(workingChart(), evaluate(kHistogram)).capability;
    auto figure = [&](const std::string& name) {
        // The equals sign belongs to the search, so looking for Cp does not stop at Cpk. Four
        // characters are a figure such as 0.58, which is enough for values below 10.
        const std::size_t at = line.find(name + "=");
        return at == std::string::npos ? std::string("missing") : line.substr(at + name.size() + 1, 4);
    };
    EXPECT_EQ("=" + figure("Cp"), panel.cells(6, 1));
    EXPECT_EQ("=" + figure("Cpk"), panel.cells(7, 1));
    // The upper tolerance is the nearer one, 0.3 from the mean, so Cpk is 0.3 / 0.6 = 0.50 and the
    // Z factor 0.3 / 0.2 = 1.50.
    EXPECT_EQ("=" + figure("Z-Factor"), panel.cells(8, 1));
    EXPECT_EQ(panel.cells(6, 1), "=0.58");  // 0.7 / (6 x 0.2)
}

}  // namespace
}  // namespace vg::testing
