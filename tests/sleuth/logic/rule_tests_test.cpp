// Each run rule on a chart with the centre line at 10 and sigma 1 (UCL 13, LCL 7), unless a case
// gives lines of its own: a pattern just long enough, and one a point short.
#include "sleuth/logic/rule_tests.h"

#include <gtest/gtest.h>

#include "platform/settings/user_settings.h"
#include "sleuth/logic/diagnosis_settings.h"
#include "tests/sleuth/logic/sleuth_fixture.h"

namespace vg::sleuth {
namespace {

using testing::ChartObject;
using testing::FreshSettings;
using testing::kMissing;
using testing::Lines;
using testing::Records;

// One row of the table below. lines stands last and has a default, so that a row leaves it out
// unless it needs limits of its own, as the sigma zero rows do.
struct RuleCase {
    const char* name;
    RuleTest test;
    std::vector<Single> values;
    std::string found;  // "" for nothing
    Lines lines = {13, 10, 7};
};

std::vector<Single> repeated(std::size_t n, Single v) { return std::vector<Single>(n, v); }
std::vector<Single> alternating(std::size_t n, Single a, Single b) {
    std::vector<Single> values;
    for (std::size_t i = 0; i < n; ++i) values.push_back(i % 2 == 0 ? a : b);
    return values;
}
// Starts at 8 and climbs by 0.5, so six values end at 10.5 and cross the centre line on the way; a
// trend does not depend on the side.
std::vector<Single> rising(std::size_t n) {
    std::vector<Single> values;
    for (std::size_t i = 0; i < n; ++i) values.push_back(Single(8 + 0.5 * double(i)));
    return values;
}
// Takes the vector by value, so the caller's copy is unchanged and calls can be nested.
std::vector<Single> then(std::vector<Single> values, Single last) {
    values.push_back(last);
    return values;
}

// Holds only the line for the point. The limit rules close their report with one more line break,
// which the table row adds.
const std::string kUclFound = "Point 2 (2) is ABOVE or ON the UPPER CONTROL LIMIT\r\n";
const std::string k2Of3Above =
    "The '2 out of 3 consecutive values between 2 and 3 SD' rule ABOVE the central line "
    "detected the following:\r\n";
const std::string k2Of3Below =
    "The '2 out of 3 consecutive values between 2 and 3 SD' rule BELOW the central line "
    "detected the following:\r\n";
const std::string k4Of5Above =
    "The '4 out of 5 consecutive values between 1 and 3 SD' rule ABOVE the central line "
    "detected the following:\r\n";
const std::string k4Of5Below =
    "The '4 out of 5 consecutive values between 1 and 3 SD' rule BELOW the central line "
    "detected the following:\r\n";
const std::string kSwitch = "EXTREME SWITCHING has been detected for the following:\r\n";

class RuleTableTest : public ::testing::TestWithParam<RuleCase> {
protected:
    FreshSettings settings;
};

// The same values and lines build both the chart and the points, so the two agree. The last two
// arguments are the first and last index to test, here the whole series.
TEST_P(RuleTableTest, FindsThePatternJustLongEnoughAndNotOnePointShort) {
    const RuleCase& c = GetParam();
    ChartObject object(c.values, c.lines);
    const DiagnosisChart chart(object.object);
    const DiagnosisPoints points = Records(c.values, c.lines);
    std::string ruleText = "left over";
    const std::string text = c.test(chart, points, 0, 0, 0, 0, Long(points.size()) - 1, ruleText);
    EXPECT_EQ(text, c.found);
    EXPECT_FALSE(ruleText.empty()) << "the explanation is set whether or not anything was found";
}

// Zones include both edges: with sigma 1, 12 and 13 both count as between 2 and 3 SD above, while
// 13.01 does not. Within 1 SD leaves its edge out, so fourteen values of 10.5 followed by 11 stay
// one short. A window may be shorter than its full size, as four values of 9 satisfy 4 out of 5.
// Where a run is followed by another value, that value ends it: 9 after eight values of 11, or
// 10.5 after thirteen zigzag points, which is only half a sigma from the centre.
INSTANTIATE_TEST_SUITE_P(
    Rules, RuleTableTest,
    ::testing::Values(
        RuleCase{"AboveUclOnTheLine", TestAllAboveUCL, {10, 13, 12.99f}, kUclFound + "\r\n"},
        RuleCase{"AboveUclJustUnder", TestAllAboveUCL, {10, 12.99f, kMissing}, ""},
        RuleCase{"BelowLclOnTheLine",
                 TestAllBelowLCL,
                 {10, 7, 7.01f},
                 "Point 2 (2) is BELOW or ON the LOWER CONTROL LIMIT\r\n\r\n"},
        RuleCase{"BelowLclJustOver", TestAllBelowLCL, {10, 7.01f}, ""},
        RuleCase{
            "TwoOfThreeAbove", Test2OutOf3Between23SigmaAboveMean, {12, 10, 13}, k2Of3Above + "1 (1) to 3 (3)\r\n\r\n"},
        RuleCase{"TwoOfThreeAboveTooFarApart", Test2OutOf3Between23SigmaAboveMean, {12, 10, 10, 13}, ""},
        RuleCase{"TwoOfThreeAboveBeyond3Sd", Test2OutOf3Between23SigmaAboveMean, {12, 13.01f}, ""},
        RuleCase{
            "TwoOfThreeBelow", Test2OutOf3Between23SigmaBelowMean, {10, 8, 7}, k2Of3Below + "2 (2) to 3 (3)\r\n\r\n"},
        RuleCase{"TwoOfThreeBelowOneInZone", Test2OutOf3Between23SigmaBelowMean, {10, 8, 8.5f}, ""},
        RuleCase{"FourOfFiveAbove",
                 Test4OutOf5Between13SigmaAboveMean,
                 {11, 12, 10, 11, 13},
                 k4Of5Above + "1 (1) to 5 (5)\r\n\r\n"},
        RuleCase{"FourOfFiveAboveThreeInZone", Test4OutOf5Between13SigmaAboveMean, {11, 12, 10, 10.9f, 13}, ""},
        RuleCase{
            "FourOfFiveBelow", Test4OutOf5Between13SigmaBelowMean, {9, 9, 9, 9}, k4Of5Below + "1 (1) to 4 (4)\r\n\r\n"},
        RuleCase{"FourOfFiveBelowMissingPoint", Test4OutOf5Between13SigmaBelowMean, {9, 9, kMissing, 9, 10}, ""},
        // With sigma 0 a point on the centre line lies in the zones of both sides.
        RuleCase{"TwoOfThreeAboveSigmaZero",
                 Test2OutOf3Between23SigmaAboveMean,
                 repeated(10, 10),
                 k2Of3Above + "1 (1) to 10 (10)\r\n\r\n",
                 {10, 10, 10}},
        RuleCase{"TwoOfThreeBelowSigmaZero",
                 Test2OutOf3Between23SigmaBelowMean,
                 repeated(10, 10),
                 k2Of3Below + "1 (1) to 10 (10)\r\n\r\n",
                 {10, 10, 10}},
        RuleCase{"FourOfFiveBelowSigmaZero",
                 Test4OutOf5Between13SigmaBelowMean,
                 repeated(10, 10),
                 k4Of5Below + "1 (1) to 10 (10)\r\n\r\n",
                 {10, 10, 10}},
        RuleCase{"TwoOfThreeBelowSigmaZeroOffTheLine",
                 Test2OutOf3Between23SigmaBelowMean,
                 repeated(10, 9.99f),
                 "",
                 {10, 10, 10}},
        RuleCase{"ExtremeSwitch", TestExtremeSwitch, {10, 12, 8, 12}, kSwitch + "2 (2) to 4 (4)\r\n\r\n"},
        RuleCase{"ExtremeSwitchBrokenByMissing", TestExtremeSwitch, {12, kMissing, 8}, ""},
        RuleCase{"EightAboveTheCentre", TestAllAboveBelowMean, then(repeated(8, 11), 9),
                 "8 consecutive points were found to be ABOVE the centre line, starting at 1 (1) to 8 (8)\r\n\r\n"},
        RuleCase{"SevenAboveTheCentre", TestAllAboveBelowMean, then(repeated(7, 11), 9), ""},
        RuleCase{"OnTheCentreBreaksARun", TestAllAboveBelowMean, {11, 11, 11, 11, 10, 11, 11, 11, 11}, ""},
        RuleCase{"SixRising", TestAllIncreasingOrDecreasing, rising(6),
                 "6 consecutive points were found to be in an UPWARDS TREND, starting at 1 (1) to 6 (6)\r\n\r\n"},
        RuleCase{"FiveRisingThenEqual", TestAllIncreasingOrDecreasing, then(rising(5), 10), ""},
        RuleCase{"FifteenWithin1Sd", TestAllWithin1SDMean, repeated(15, 10.5f),
                 "15 consecutive points were found to be within 1 Sigma either side of the centre line, starting at "
                 "1 (1) to 15 (15)\r\n\r\n"},
        RuleCase{"FourteenWithin1Sd", TestAllWithin1SDMean, then(repeated(14, 10.5f), 11), ""},
        RuleCase{"ZigZagBeyond1Sd", TestZigZag, alternating(14, 11.5f, 8.5f),
                 "14 consecutive points were found to be ZIGZAGGING, starting at 1 (1) to 14 (14)\r\n\r\n"},
        RuleCase{"ZigZagOneShort", TestZigZag, then(alternating(13, 11.5f, 8.5f), 10.5f), ""}),
    [](const ::testing::TestParamInfo<RuleCase>& p) { return std::string(p.param.name); });

// Fixture for cases that store their own run lengths or options, or that need other arguments than
// the table passes. The underscore keeps its name apart from RuleTest, the type of the rule
// functions.
class RuleTest_ : public ::testing::Test {
protected:
    FreshSettings settings;
    static void significance(const char* key, const char* text) {
        SaveSetting(kSleuthApplication, kSignificancesSection, key, text);
    }
};

TEST_F(RuleTest_, TenPointsAboveGiveOneLineOfTenAndBelowComesFirst) {
    const std::vector<Single> values = then(then(repeated(10, 11), 9), 9);
    // The series is eight values of 9, ten of 11 and two of 9. The ten points hold three
    // overlapping runs of eight, yet must give one line; the closing pair is too short to be
    // reported.
    std::vector<Single> all = repeated(8, 9);
    all.insert(all.end(), values.begin(), values.end());
    ChartObject object(all);
    const DiagnosisChart chart(object.object);
    std::string ruleText;
    const std::string text = TestAllAboveBelowMean(chart, Records(all), 0, 0, 0, 0, Long(all.size()) - 1, ruleText);
    EXPECT_EQ(text,
              "8 consecutive points were found to be BELOW the centre line, starting at 1 (1) to 8 (8)\r\n\r\n"
              "10 consecutive points were found to be ABOVE the centre line, starting at 9 (9) to 18 (18)\r\n\r\n");
    EXPECT_EQ(ruleText, "8 consecutive points either side of the central line.");
}

TEST_F(RuleTest_, TheMovingRangeUsesItsOwnRunLength) {
    // Moving ranges at places 1 to 10 above their centre 2: a run of the default 10.
    std::vector<Single> mr = {kMissing};
    for (int i = 0; i < 10; ++i) mr.push_back(3);
    // Eleven measurements give ten moving ranges, the first of them at place 1.
    ChartObject object(repeated(11, 10));
    const DiagnosisChart chart(object.object);
    DiagnosisPoints points = Records(mr, {5, 2, 0});
    points.erase(points.begin());  // place 0 of a moving range holds no value
    std::string ruleText;
    // The first 1 selects the moving range. Testing starts and ends at index 9, the last point, so
    // the run has to be followed back to its beginning. With the 8 used for the measurements the
    // explanation would differ, which shows that part 1 reads another setting.
    const std::string text = TestAllAboveBelowMean(chart, points, 1, 0, 0, 9, 9, ruleText);
    EXPECT_EQ(text,
              "10 consecutive points were found to be ABOVE the centre line, starting at 2 (2) to 11 (11)\r\n\r\n");
    EXPECT_EQ(ruleText, "10 consecutive points either side of the central line.");
}

TEST_F(RuleTest_, AZonePatternBeforeTheStartIsReportedFromItsFirstPoint) {
    // Places count from 0 but reports count from 1, so the two values of 12 at places 2 and 3
    // appear as 3 and 4. In the second call the split begins at place 4, which leaves only a value
    // of 10 to look at.
    const std::vector<Single> values = {10, 10, 12, 12, 10};
    ChartObject object(values);
    const DiagnosisChart chart(object.object);
    std::string ruleText;
    // Start at record 4: the windows look back two records, to the zone points at 2 and 3.
    EXPECT_EQ(Test2OutOf3Between23SigmaAboveMean(chart, Records(values), 0, 0, 0, 4, 4, ruleText),
              k2Of3Above + "3 (3) to 4 (4)\r\n\r\n");
    // Not before the split's first record, though.
    EXPECT_EQ(Test2OutOf3Between23SigmaAboveMean(chart, Records(values), 0, 0, 4, 4, 4, ruleText), "");
}

TEST_F(RuleTest_, ZoneGroupsBridgeSingleGapsAndSwitchesChain) {
    // Counting from 1, the values of 12 stand at 1, 3, 5 and 8. Between the first three there is a
    // single 10, so each window of three holds two zone points and the groups join into 1 to 5.
    // Two values of 10 separate 5 from 8, which ends the group. The only direct step from one zone
    // to the opposite one is from 12 at 8 to 8 at 9.
    const std::vector<Single> values = {12, 10, 12, 10, 12, 10, 10, 12, 8, 10};
    ChartObject object(values);
    const DiagnosisChart chart(object.object);
    std::string ruleText;
    EXPECT_EQ(Test2OutOf3Between23SigmaAboveMean(chart, Records(values), 0, 0, 0, 0, 9, ruleText),
              k2Of3Above + "1 (1) to 5 (5)\r\n\r\n");
    EXPECT_EQ(TestExtremeSwitch(chart, Records(values), 0, 0, 0, 0, 9, ruleText), kSwitch + "8 (8) to 9 (9)\r\n\r\n");
    EXPECT_EQ(ruleText,
              "An Extreme Switch, i.e. the first point is between 2SD and 3SD on one side of the central line and \r\n"
              "          the second point is between 2SD and 3SD on the other side of the central line.");
}

TEST_F(RuleTest_, SigmaZeroLeavesOnlyPointsOnTheCentreInAZoneAndNoneWithin1Sd) {
    // Fifteen points are the default length for the within 1 SD rule, so its empty result is not
    // for want of points. With sigma 0 the distance 0 is not less than sigma, while the 2 to 3 SD
    // zone, edges included, shrinks to the centre line itself.
    const std::vector<Single> values = repeated(15, 10);
    ChartObject object(values, {10, 10, 10});
    const DiagnosisChart chart(object.object);
    const DiagnosisPoints points = Records(values, {10, 10, 10});
    std::string ruleText;
    EXPECT_NE(Test2OutOf3Between23SigmaAboveMean(chart, points, 0, 0, 0, 0, 14, ruleText), "");
    EXPECT_EQ(TestAllWithin1SDMean(chart, points, 0, 0, 0, 0, 14, ruleText), "");
}

TEST_F(RuleTest_, TestsThatDoNotApplyLeaveTheirExplanationEmpty) {
    ChartObject object(repeated(20, 11));
    // The type is set before the DiagnosisChart is built from the object.
    object.object.CType = kRunChart;
    const DiagnosisPoints points = Records(repeated(20, 11));
    struct Case {
        const char* name;
        RuleTest test;
        Integer part;
        bool applies;
    };
    // Only the rule that compares points with the centre line alone applies to a run chart. The
    // zigzag rule is turned away here under its default options, which ask for distances measured
    // in sigma.
    const Case cases[] = {
        {"limits on a run chart", TestAllAboveUCL, 0, false},
        {"zones on a run chart", Test2OutOf3Between23SigmaAboveMean, 0, false},
        {"within 1 SD on a run chart", TestAllWithin1SDMean, 0, false},
        {"one side on a run chart", TestAllAboveBelowMean, 0, true},
        {"zigzag beyond 1 SD on a run chart", TestZigZag, 0, false},
    };
    const DiagnosisChart chart(object.object);
    for (const Case& c : cases) {
        // A new string for each case, so that an explanation from one rule cannot be taken for
        // that of the next. Emptiness of this string, not of the returned text, tells whether a
        // rule applies.
        std::string ruleText;
        c.test(chart, points, c.part, 0, 0, 0, 19, ruleText);
        EXPECT_EQ(!ruleText.empty(), c.applies) << c.name;
    }
    // The moving range of a single-measurement chart has no LCL, zone, trend or zigzag test.
    ChartObject single(repeated(20, 11));
    const DiagnosisChart singleChart(single.object);
    // TestAllAboveBelowMean is not in this list, because it does apply to part 1 with a run length
    // of its own.
    for (RuleTest test : {TestAllBelowLCL, Test4OutOf5Between13SigmaBelowMean, TestExtremeSwitch,
                          TestAllIncreasingOrDecreasing, TestZigZag, TestAllWithin1SDMean}) {
        std::string ruleText;
        EXPECT_EQ(test(singleChart, points, 1, 0, 0, 0, 19, ruleText), "");
        EXPECT_EQ(ruleText, "");
    }
}

TEST_F(RuleTest_, SlopingLimitsGetNoTrendAndNoZigZag) {
    // Twenty rising points are far beyond the default trend length of 6, so without the blnTrend
    // flag the trend rule would report them. The empty explanations show that both rules were
    // ruled out, not that they searched in vain.
    ChartObject object(rising(20));
    object.object.blnTrend[1] = true;
    const DiagnosisChart chart(object.object);
    std::string ruleText;
    EXPECT_EQ(TestAllIncreasingOrDecreasing(chart, Records(rising(20)), 0, 0, 0, 0, 19, ruleText), "");
    EXPECT_EQ(ruleText, "");
    EXPECT_EQ(TestZigZag(chart, Records(rising(20)), 0, 0, 0, 0, 19, ruleText), "");
    EXPECT_EQ(ruleText, "");
}

TEST_F(RuleTest_, ZigZagExplanationFollowsTheOptions) {
    // Four points are too few for any zigzag tested here; the explanation is set all the same.
    // Each repeat takes two points, so 7 repeats need 14 and 3 need 6.
    ChartObject object(repeated(4, 10));
    const DiagnosisChart chart(object.object);
    const DiagnosisPoints points = Records(repeated(4, 10));
    std::string ruleText;
    TestZigZag(chart, points, 0, 0, 0, 0, 3, ruleText);
    EXPECT_EQ(
        ruleText,
        "Zigzagging pattern repeating itself 7 times (i.e. 14 consecutive points) with the following options: \r\n"
        "          zigzagging must be about the central line,\r\n"
        "          the points must lie at least 1SD away from the central line,\r\n"
        "          there must be a distance of at least 1SD between any two consecutive points.");
    significance(kZigZagAboutCentralLine, "0");
    significance(kZigZagFrom1SD, "0");
    significance(kZigZagAtLeastSDDistance, "0");
    significance(kZigZagRepeats.key, "3");
    // The same chart serves again after the settings change, since the options are read at the
    // call. With all three off, the list and the words leading to it disappear.
    TestZigZag(chart, points, 0, 0, 0, 0, 3, ruleText);
    EXPECT_EQ(ruleText, "Zigzagging pattern repeating itself 3 times (i.e. 6 consecutive points).");
}

TEST_F(RuleTest_, ZigZagByDirectionOfChangeAndWithStepsOf1Sd) {
    // With the three options off, only the alternation of rises and falls counts, not the side of
    // the centre line or the size of a step.
    significance(kZigZagAboutCentralLine, "0");
    significance(kZigZagFrom1SD, "0");
    significance(kZigZagAtLeastSDDistance, "0");
    // Up and down by 0.5 about 11, all above the centre line.
    const std::vector<Single> small = alternating(14, 11, 11.5f);
    ChartObject object(small);
    const DiagnosisChart chart(object.object);
    std::string ruleText;
    EXPECT_EQ(TestZigZag(chart, Records(small), 0, 0, 0, 0, 13, ruleText),
              "14 consecutive points were found to be ZIGZAGGING, starting at 1 (1) to 14 (14)\r\n\r\n");
    // The end index 12 takes in places 0 to 12, thirteen points.
    EXPECT_EQ(TestZigZag(chart, Records(small), 0, 0, 0, 0, 12, ruleText), "") << "13 points are one short";
    // Steps smaller than sigma count as no change once the points must be 1 SD apart.
    significance(kZigZagAtLeastSDDistance, "-1");
    EXPECT_EQ(TestZigZag(chart, Records(small), 0, 0, 0, 0, 13, ruleText), "");
    // Steps of 1.5 exceed sigma, so the same shape is found again although every point stays above
    // the centre.
    const std::vector<Single> wide = alternating(14, 11, 12.5f);
    EXPECT_NE(TestZigZag(chart, Records(wide), 0, 0, 0, 0, 13, ruleText), "");
}

TEST_F(RuleTest_, ZigZagAboutTheCentreNeedsEveryPointOffTheLine) {
    // The option for zigzagging about the centre keeps its default, on. The other two are off
    // because points half a sigma from the centre would fail the 1 SD distance.
    significance(kZigZagFrom1SD, "0");
    significance(kZigZagAtLeastSDDistance, "0");
    std::vector<Single> values = alternating(14, 10.5f, 9.5f);
    ChartObject object(values);
    const DiagnosisChart chart(object.object);
    std::string ruleText;
    EXPECT_NE(TestZigZag(chart, Records(values), 0, 0, 0, 0, 13, ruleText), "");
    // The value on the line cuts the fourteen points into runs of six and seven. The chart stays
    // as built from the old values; only the points passed in change the result.
    values[6] = 10;
    EXPECT_EQ(TestZigZag(chart, Records(values), 0, 0, 0, 0, 13, ruleText), "");
}

TEST_F(RuleTest_, StoredLengthsAreReadAtEveryCallAndTooShortOnesTakeTheLeast) {
    const std::vector<Single> values = then(repeated(3, 11), 9);
    ChartObject object(values);
    const DiagnosisChart chart(object.object);
    std::string ruleText;
    // Three values of 11 make a run of exactly the stored length, and the 9 after them ends it.
    significance(kAllAboveBelowMean.key, "3");
    EXPECT_EQ(TestAllAboveBelowMean(chart, Records(values), 0, 0, 0, 0, 3, ruleText),
              "3 consecutive points were found to be ABOVE the centre line, starting at 1 (1) to 3 (3)\r\n\r\n");
    // Text without a number counts as 0, and anything below 2 is raised to 2. That includes 1,
    // which the settings window accepts as a valid entry.
    for (const char* stored : {"0", "-4", "letters", "1"}) {
        significance(kAllAboveBelowMean.key, stored);
        TestAllAboveBelowMean(chart, Records(values), 0, 0, 0, 0, 3, ruleText);
        EXPECT_EQ(ruleText, "2 consecutive points either side of the central line.") << stored;
    }
    significance(kAllAboveBelowMean.key, "2.5");  // halves go to the even number
    TestAllAboveBelowMean(chart, Records(values), 0, 0, 0, 0, 3, ruleText);
    EXPECT_EQ(ruleText, "2 consecutive points either side of the central line.");
}

}  // namespace
}  // namespace vg::sleuth
