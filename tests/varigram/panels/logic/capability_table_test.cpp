// The capability panel's figures on a worked example, checked against the textbook formulas.
#include "varigram/panels/logic/capability_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "platform/graphics/logic/recording_target.h"
#include "tests/varigram/panels/logic/panel_fixture.h"
#include "varigram/panels/logic/normal_cdf.h"
#include "varigram/panels/logic/panel_context.h"
#include "varigram/panels/logic/stats_panel.h"

namespace vg::testing {
namespace {

// Checks the capability table against figures worked out from these ten values, whose mean is 10.
// A test places the chart through measurementsWithTolerances, may alter it through the returned
// reference, and calls build, which reads the working chart afresh; a table built earlier does not
// follow later changes. Two spreads are at work: Cp and Cpk use the moving-range sigma, about
// 0.256, unless the real deviation is asked for, while the percentages use the sample deviation,
// 0.2. The last test draws the whole panel and measures its texts against the width.
const std::vector<Single> kValues = {9.8f, 10.2f, 10.0f, 9.9f, 10.1f, 10.3f, 9.7f, 10.0f, 10.2f, 9.8f};

class CapabilityTest : public PanelTest {
protected:
    // The reference returned is to the working chart, not to the local c, so a test can change
    // flags and limits after the chart has been calculated. An end of -1 lets the pair run to the
    // last point, which the table shows as P10.
    WorkingChart& measurementsWithTolerances(Single upper, Single lower) {
        WorkingChart c = makeChart(-1, kValues);
        c.intNumberTolerancePairs1Based = 1;
        c.blnUppTolSet[1] = c.blnLowTolSet[1] = true;
        c.sngUppTol[1] = upper;
        c.sngLowTol[1] = lower;
        c.intTolUntilHaxL[1] = -1;
        c.intShowStats = 1 + 16 + 32;
        return useChart(c);
    }
    CapabilityTable build() {
        const PanelContext ctx = MakePanelContext(workingChart(), 1, -1);
        return BuildCapabilityTable(workingChart(), ctx);
    }
};

// The expected values are those of the approximation, not of the exact curve. A more exact
// NormalCdf would pass the loop but fail at -2, and would turn the 2.26 % below the tolerance in
// the worked example into 2.28.
TEST(NormalCdfTest, FollowsTheFourTermApproximation) {
    EXPECT_FLOAT_EQ(NormalCdf(0), 0.5f);
    EXPECT_NEAR(NormalCdf(1.5f), 0.93327f, 1e-5);
    EXPECT_NEAR(NormalCdf(-2), 0.022563f, 1e-5);  // the true value is 0.02275: within 2.5e-4
    // Steps of 0.25 are exact in binary, so the loop meets 0 and both ends without drift.
    for (Single z = -4; z <= 4; z += 0.25f) {
        const double exact = 0.5 * std::erfc(-z / std::sqrt(2.0));
        EXPECT_NEAR(NormalCdf(z), exact, 2.5e-4) << "z=" << z;
        EXPECT_NEAR(NormalCdf(z) + NormalCdf(-z), 1.0f, 1e-6);
    }
}

// 1.125 is an exact tie, which rounding to even would make 1.12. 2.675 is stored slightly below
// its decimal value, so rounding the stored number directly would give 2.67. A negative number
// that rounds to zero loses its sign.
TEST(FormatTwoDecimalsTest, RoundsHalvesAwayFromZeroAndPads) {
    EXPECT_EQ(FormatTwoDecimals(1.125), "1.13");
    EXPECT_EQ(FormatTwoDecimals(2.675), "2.68");
    EXPECT_EQ(FormatTwoDecimals(-0.5), "-0.50");
    EXPECT_EQ(FormatTwoDecimals(-0.001), "0.00");
    EXPECT_EQ(FormatTwoDecimals(100), "100.00");
}

// The upper limit lies 0.3 above the mean, 1.5 deviations of 0.2, which leaves 6.67 % above; the
// lower lies 0.4 below, 2 deviations, which leaves 2.26 %. With sigma 0.256, Cp is 0.7 / 1.537 =
// 0.46 and Cpk, from the nearer upper limit, 0.3 / 0.768 = 0.39. The first value column carries a
// prefix: two spaces before a point, an equals sign before a figure.
TEST_F(CapabilityTest, WorkedExampleGivesCpCpkZAndPercentages) {
    measurementsWithTolerances(10.3f, 9.6f);
    const CapabilityTable t = build();
    ASSERT_FALSE(t.targetTable);
    ASSERT_EQ(t.lastColumn, 1);
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Start", "  P1"},   {"Tol. Until", "  P10"}, {"Upp Tol", "=10.3"}, {"% Above", "=6.67"},
        {"Low Tol", "=9.6"}, {"% Below", "=2.26"},    {"Cp", "=0.46"},      {"Cpk", "=0.39"}};
    for (Integer r = 0; r < 8; ++r) {
        EXPECT_EQ(t.cells(r, 0), rows[static_cast<std::size_t>(r)].first) << "row " << r;
        EXPECT_EQ(t.cells(r, 1), rows[static_cast<std::size_t>(r)].second) << "row " << r;
    }
}

// The Z factor adds a ninth row, so lastRow, which counts from 0, becomes 8.
TEST_F(CapabilityTest, ZFactorRowIsThreeTimesCpk) {
    WorkingChart& c = measurementsWithTolerances(10.3f, 9.6f);
    c.blnZFactor = true;
    const CapabilityTable t = build();
    EXPECT_EQ(t.lastRow, 8);
    EXPECT_EQ(t.cells(8, 0), "Z Factor");
    EXPECT_EQ(t.cells(8, 1), "=1.17");
}

// Cp = (USL - LSL) / 6 sigma and Cpk = min(USL - mean, mean - LSL) / 3 sigma with sigma the mean
// moving range over d2(2) = 1.128, worked out here from the raw values.
TEST_F(CapabilityTest, FiguresMatchTheTextbookWithTheMovingRangeSigma) {
    const double usl = 10.3, lsl = 9.6;
    measurementsWithTolerances(static_cast<Single>(usl), static_cast<Single>(lsl));
    const double mean = std::accumulate(kValues.begin(), kValues.end(), 0.0) / kValues.size();
    double ranges = 0;
    // Ten values give nine ranges, so the loop starts at 1 and the sum is divided by the size less
    // one: 2.6 / 9 / 1.128 = 0.256.
    for (std::size_t i = 1; i < kValues.size(); ++i) ranges += std::fabs(kValues[i] - kValues[i - 1]);
    const double sigma = ranges / (kValues.size() - 1) / 1.128;
    const double cp = (usl - lsl) / (6 * sigma);
    const double cpk = std::min(usl - mean, mean - lsl) / (3 * sigma);

    const std::optional<double> panelSigma = CapabilitySigma(workingChart(), 1);
    ASSERT_TRUE(panelSigma);
    EXPECT_NEAR(*panelSigma, sigma, 1e-5);
    const CapabilityTable t = build();
    EXPECT_EQ(t.cells(6, 1), "=" + FormatTwoDecimals(cp));
    EXPECT_EQ(t.cells(7, 1), "=" + FormatTwoDecimals(cpk));

    // The percentages beyond the tolerances use the overall sample deviation (0.2 here), not
    // the moving-range sigma.
    double squares = 0;
    for (Single v : kValues) squares += (v - mean) * (v - mean);
    const double overall = std::sqrt(squares / (kValues.size() - 1));
    EXPECT_NEAR(overall, 0.2, 1e-6);
    // The moving-range sigma is passed in here, yet the answer must be the overall deviation.
    EXPECT_NEAR(*PercentageSpread(workingChart(), 1, panelSigma), overall, 1e-5);
}

// With the sample deviation in place of the moving-range sigma, Cp rises from 0.46 to 0.58, and
// the note names the SD it is based on.
TEST_F(CapabilityTest, RealStandardDeviationGivesTheSampleDeviation) {
    WorkingChart& c = measurementsWithTolerances(10.3f, 9.6f);
    c.UseRealSDCapab = true;
    EXPECT_NEAR(*CapabilitySigma(c, 1), 0.2, 1e-5);
    const CapabilityTable t = build();
    EXPECT_EQ(t.cells(6, 1), "=0.58");  // 0.7 / 1.2
    EXPECT_EQ(CapabilityNote(c), "Capability based on Mean +/- 3SD");
}

// Cp needs both limits and reads n/a as soon as one is missing. Cpk takes whichever side is there
// and is blank only when neither is. The cells of a missing limit keep their equals sign with
// nothing after it.
TEST_F(CapabilityTest, OneSidedAndEmptyPairs) {
    WorkingChart& c = measurementsWithTolerances(10.3f, 9.6f);
    c.blnLowTolSet[1] = false;
    CapabilityTable t = build();
    EXPECT_EQ(t.cells(6, 1), "=n/a");
    EXPECT_EQ(t.cells(7, 1), "=0.39");  // from the upper side
    EXPECT_EQ(t.cells(4, 1), "=");
    EXPECT_EQ(t.cells(5, 1), "=");

    c.blnUppTolSet[1] = false;
    t = build();
    EXPECT_EQ(t.cells(6, 1), "=n/a");
    EXPECT_EQ(t.cells(7, 1), "=");
    EXPECT_EQ(t.cells(3, 1), "=");
}

// Six equal values have no spread to divide by, so both indices read INF. The percentages then
// depend only on where the mean lies: 11 is above the upper limit of 10.5, so all is above and
// nothing below.
TEST_F(CapabilityTest, NoSpreadGivesInfinityAndAllOrNothingBeyond) {
    WorkingChart c = makeChart(-1, std::vector<Single>(6, 11.0f));
    c.intNumberTolerancePairs1Based = 1;
    c.blnUppTolSet[1] = c.blnLowTolSet[1] = true;
    c.sngUppTol[1] = 10.5f;
    c.sngLowTol[1] = 9;
    c.intTolUntilHaxL[1] = -1;
    c.intShowStats = 16 + 32;
    useChart(c);
    const CapabilityTable t = build();
    EXPECT_EQ(t.cells(6, 1), "=INF");
    EXPECT_EQ(t.cells(7, 1), "=INF");
    EXPECT_EQ(t.cells(3, 1), "=100.00");
    EXPECT_EQ(t.cells(5, 1), "=0.00");
}

// The end of a pair is counted from 0, so 4 is shown as P5. The second pair lies in the same
// split, hence its empty start cell, and only the first value column has the prefixes.
TEST_F(CapabilityTest, TwoPairsOverOneSplitGiveTwoColumns) {
    WorkingChart& c = measurementsWithTolerances(10.3f, 9.6f);
    c.intNumberTolerancePairs1Based = 2;
    c.intTolUntilHaxL[1] = 4;
    c.blnUppTolSet[2] = c.blnLowTolSet[2] = true;
    c.sngUppTol[2] = 10.6f;
    c.sngLowTol[2] = 9.4f;
    c.intTolUntilHaxL[2] = -1;
    const CapabilityTable t = build();
    ASSERT_EQ(t.lastColumn, 2);
    EXPECT_EQ(t.cells(0, 2), "");
    EXPECT_EQ(t.cells(1, 1), "  P5");
    EXPECT_EQ(t.cells(1, 2), "P10");
    EXPECT_EQ(t.pairOfColumn[2], 2);
    EXPECT_EQ(t.cells(6, 2), "0.78");  // 1.2 / 6 / sigma: the same sigma as the first column
}

// A reference value exactly on Mean+SD still passes; 0.01 more fails. Without a used segment there
// is no target to judge, so the value reads n/a and the verdict stays blank.
TEST_F(CapabilityTest, TargetTablePassesOnTheBandsEdges) {
    WorkingChart& c = measurementsWithTolerances(10.3f, 9.6f);
    c.blnTargetWithin = true;
    c.blnSegmentUsed(1, 1) = true;
    c.sngRefLineValueAtStartOfSegment(1, 1) = c.MeanPlusSD[1];
    CapabilityTable t = build();
    ASSERT_TRUE(t.targetTable);
    EXPECT_EQ(t.cells(1, 0), "Mean+SD");
    EXPECT_EQ(t.cells(4, 1), "  PASS");
    c.sngRefLineValueAtStartOfSegment(1, 1) = c.MeanPlusSD[1] + 0.01f;
    EXPECT_EQ(build().cells(4, 1), "  FAIL");
    c.blnSegmentUsed(1, 1) = false;
    t = build();
    EXPECT_EQ(t.cells(2, 1), "=n/a");
    EXPECT_EQ(t.cells(4, 1), "  ");
}

// The note line under the capability table was never fitted: with larger fonts it ran past the
// chart's right edge. It shrinks only when it does not fit.
TEST_F(CapabilityTest, TheCapabilityPanelAndItsNoteStayWithinTheWidth) {
    struct Case {
        const char* fontScale;
        const char* fitting;
        Single width;
        bool noteShrunk;
    };
    // The first four cases are too narrow for the note, and the 20000 twips of the last leave room
    // for it. The last case guards against a note that is shrunk without need.
    const Case cases[] = {
        {"100", "1", 8000, true}, {"150", "1", 8000, true},   {"150", "2", 8000, true},
        {"200", "1", 6000, true}, {"100", "1", 20000, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "scale " << k.fontScale << " fitting " << k.fitting << " width " << k.width);
        SaveSetting("Varigram", "Graphs", "OverallFontScaleFactorPercentage", k.fontScale);
        SaveSetting("Varigram", "Graphs", "StatsFitting", k.fitting);
        WorkingChart c = makeChart(-1, kValues);
        c.intNumberTolerancePairs1Based = 1;
        c.blnUppTolSet[1] = c.blnLowTolSet[1] = true;
        c.sngUppTol[1] = 10.5f;
        c.sngLowTol[1] = 9.5f;
        c.intTolUntilHaxL[1] = -1;
        c.intShowStats = 1 + 16 + 32;
        c.StatsFName = "arial";
        c.StatsFSize = 10;
        useChart(c, {0, 3, 6});
        RecordingTarget target;
        const StatsPanelResult r = DrawStatsPanel(target, 1, -1, 0, k.width, {200, 60});
        ASSERT_TRUE(r.capabilityDrawn);
        // The recorded texts stand in pixels of 15 twips.
        const double rightEdge = k.width / 15.0;
        const std::vector<DrawCall> texts = target.texts();
        ASSERT_FALSE(texts.empty());
        for (const DrawCall& t : texts) {
            // The extent depends on the font set on the target, so each text's own font is put
            // back before it is measured.
            target.SetFont(t.font);
            EXPECT_LE(t.x1 + target.extentOf(t.text).width, rightEdge) << t.text;
        }
        // The note is the last text drawn, and the check on its wording makes sure of that. Its
        // size is compared with that of the first text, not with the nominal 10 points, because
        // the scale setting may change both.
        const DrawCall& note = texts.back();
        ASSERT_EQ(note.text, CapabilityNote(workingChart()));
        EXPECT_EQ(note.font.size < texts.front().font.size, k.noteShrunk);
    }
}

}  // namespace
}  // namespace vg::testing
