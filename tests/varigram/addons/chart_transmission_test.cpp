// The chart handed to a component object group by group and taken back: which members travel,
// element by element or whole, the capability and reference-line mapping, the read-back rules,
// and the checks that keep a bad answer from leaving a broken or half-new chart.
#include "varigram/addons/chart_transmission.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/errors.h"
#include "tests/support/chart_field_compare.h"
#include "tests/support/recording_windows.h"
#include "tests/support/value_printing.h"
#include "tests/varigram/addons/property_bag.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/point_values.h"

namespace vg::testing {
namespace {

// Builds the names under which PropertyBag records indexed sets, such as XData(0), with both ends
// included. Comparing against the whole list checks the order too and shows that no element before
// or after the range was sent.
std::vector<std::string> range(const std::string& member, Long first, Long last) {
    std::vector<std::string> out;
    for (Long i = first; i <= last; ++i) out.push_back(member + "(" + std::to_string(i) + ")");
    return out;
}

// A sub-group chart of 5 sub-groups of 5 values, with its means and ranges worked out.
WorkingChart subGroupChart() {
    std::vector<Single> values;
    // The values run from 10 to 16 in a cycle of seven, which does not line up with groups of
    // five, so neighbouring sub-groups hold different values.
    for (int i = 0; i < 25; ++i) values.push_back(static_cast<Single>(10 + i % 7));
    // The 4 is the index of the last sub-group, not a count: five groups of five take up the 25
    // values.
    WorkingChart c = makeChart(kSubGroupChartType, values, 4);
    for (Integer g = 0; g <= c.NSam; ++g) DerivePointValues(c, g);
    return c;
}

// Message boxes raised during a transfer are recorded here, so a test can check their texts and
// their order.
class ChartTransmissionTest : public ::testing::Test {
protected:
    RecordingWindows windows;
};

TEST_F(ChartTransmissionTest, ASubGroupChartSendsItsSeriesElementByElementToAnObjectWithoutWholeArrays) {
    WorkingChart c = subGroupChart();
    PropertyBag object;
    SendChartData(c, object);
    // This member is a count, while GVMax and TNVal are last indices: 5 values in each group,
    // groups 0 to 4, values 0 to 24.
    EXPECT_EQ(object.value("SubGroupSampeSize"), Value(Integer(5)));
    EXPECT_EQ(object.value("GVMax"), Value(Integer(4)));
    EXPECT_EQ(object.value("TNVal"), Value(Integer(24)));
    EXPECT_EQ(object.value("IsDataIn"), Value(kTrue));
    EXPECT_EQ(object.setsOf("XData"), range("XData", 0, 24));
    // RData holds two entries for each sub-group, hence 0 to 9 for five of them; RDataI and GR
    // hold one each.
    EXPECT_EQ(object.setsOf("RData"), range("RData", 0, 9));
    EXPECT_EQ(object.setsOf("RDataI"), range("RDataI", 0, 4));
    EXPECT_EQ(object.setsOf("GR"), range("GR", 0, 4));
    EXPECT_TRUE(object.setsOf("GV").empty());
    EXPECT_EQ(object.value("RData", 9), Value(c.RData[9]));
    EXPECT_FALSE(object.has("QuickXdata"));
    // The flag has to be the last member set, after all the data it refers to.
    EXPECT_EQ(object.sets.back(), "blnCallValueStatAfterwards");
}

// Each chart type is sent twice, to an object without whole arrays and to one with them. A series
// that belongs to the type must arrive in exactly one of the two forms, and a series that does not
// belong in neither.
TEST_F(ChartTransmissionTest, PlottedValuesTravelWithPAndUAndCusumChartsAndRangesWithSubGroups) {
    struct Case {
        Integer type;
        bool plotted;
        bool ranges;
    };
    for (const Case& k : std::vector<Case>{{0, false, false},
                                           {-1, false, false},
                                           {-3, false, true},
                                           {-4, true, false},
                                           {-5, true, false},
                                           {-7, true, false}}) {
        // The sub-group type needs a chart with real groups and their ranges; the other types do
        // with four plain values.
        WorkingChart c = k.type == -3 ? subGroupChart() : makeChart(k.type, {1, 2, 3, 4});
        // An empty optional makes an object that does not offer whole arrays at all, and true
        // makes one that accepts them.
        for (const std::optional<bool> quick : {std::optional<bool>(), std::optional<bool>(true)}) {
            PropertyBag object(quick);
            SendChartData(c, object);
            const bool whole = quick.has_value();
            EXPECT_EQ(object.has("QuickGV"), whole && k.plotted) << k.type;
            EXPECT_EQ(object.has("QuickPGVI"), whole && k.plotted) << k.type;
            EXPECT_EQ(object.has("QuickGR"), whole && k.ranges) << k.type;
            EXPECT_EQ(!object.setsOf("GV").empty(), !whole && k.plotted) << k.type;
            EXPECT_EQ(!object.setsOf("GR").empty(), !whole && k.ranges) << k.type;
            EXPECT_EQ(object.has("QuickXdata"), whole);
        }
    }
}

TEST_F(ChartTransmissionTest, ParetoCategoriesAndCounts) {
    WorkingChart none = makeChart(-1, {1, 2});
    PropertyBag nothing;
    SendParetoData(none, nothing);
    // Without categories the count alone is sent, so the receiver still learns that there are
    // none.
    EXPECT_EQ(nothing.sets, std::vector<std::string>{"ParetoNumber"});

    WorkingChart c = makeChart(-1, {1, 2});
    c.ParetoNumber = 3;
    // The arrays must be resized after the count is set and before the entries from 500 up are
    // written.
    ResizeChartArrays(c);
    // Two counts for each of the three categories fill 500 to 505. They get the distinct values 1
    // to 6, so a shifted index would show: entry 505 must hold 6.
    for (Long k = 500; k <= 505; ++k) c.XData[k] = static_cast<Single>(k - 499);
    c.XDataI[500] = 20;
    c.XDataI[501] = 30;
    c.ParetoNames[2] = "Scratch";
    PropertyBag object;
    SendParetoData(c, object);
    EXPECT_EQ(object.setsOf("XData"), range("XData", 500, 505));
    // These entries follow the chart's two points, not its three categories, so they end at 501.
    EXPECT_EQ(object.setsOf("XDataI"), range("XDataI", 500, 501));
    EXPECT_EQ(object.value("ParetoNames", 2), Value("Scratch"));

    // Whole: the counts in the one XData array, the per-point values still one by one.
    PropertyBag whole(true);
    SendParetoData(c, whole);
    EXPECT_EQ(whole.value("QuickXdata").array().at(505), Value(6.0f));
    EXPECT_EQ(whole.setsOf("XDataI"), range("XDataI", 500, 501));

    // Taken back into a chart with other counts.
    WorkingChart back = c;
    // Clearing the counts first means that only the reading can bring them back.
    for (Long k = 500; k <= 505; ++k) back.XData[k] = 0;
    back.XDataI[501] = 0;
    ReadParetoData(back, object);
    EXPECT_EQ(DifferingChartFields(back, c), std::vector<std::string>{});
}

TEST_F(ChartTransmissionTest, TheGridSelectionGoesFromTheSmallerToTheLarger) {
    WorkingChart c = makeChart(-1, {1, 2, 3});
    PropertyBag object;
    // The selection is given backwards, as when it was drawn from the end to the start, and must
    // arrive as 3 to 9. It is not cut to the chart's three points.
    SendHAxisLabels(c, object, {9, 3});
    EXPECT_EQ(object.value("HaxlSelectionFrom"), Value(Integer(3)));
    EXPECT_EQ(object.value("HaxlSelectionTo"), Value(Integer(9)));
    EXPECT_EQ(object.setsOf("HAxL"), range("HAxL", 0, 2));
    // The points use labels 0 to 2, so 3 is the next blank one.
    EXPECT_EQ(object.value("NextBlankHaxl"), Value(Integer(3)));
}

// A lower tolerance decides whether the study is sent. If it stands alone, its value is sent for
// both members, 2 and 2; this is how the receiver can tell that there is no upper one. An upper
// tolerance alone, or a target within the limits, sends the study as off with zeros.
TEST_F(ChartTransmissionTest, TheLastTolerancePairIsSentOnlyWithALowerTolerance) {
    struct Case {
        const char* name;
        Integer pairs;
        bool lower, upper, targetWithin;
        Integer capability;
        Single sentUpper, sentLower;
    };
    const std::vector<Case> cases = {
        {"both", 1, true, true, false, kTrue, 9, 2},         {"lower only", 1, true, false, false, kTrue, 2, 2},
        {"upper only", 1, false, true, false, kFalse, 0, 0}, {"target within", 1, true, true, true, kFalse, 0, 0},
        {"no pair", 0, true, true, false, kFalse, 0, 0},     {"the last of three", 3, true, false, false, kTrue, 2, 2},
    };
    for (const Case& k : cases) {
        WorkingChart c = makeChart(-1, {1, 2, 3});
        c.intNumberTolerancePairs1Based = k.pairs;
        // With no pair, entry 1 is filled all the same. The study must still be off, which shows
        // that the count decides and not the flags left in the arrays. With three pairs only the
        // third is filled, so values taken from an earlier pair would show.
        const Integer n = std::max<Integer>(k.pairs, 1);
        c.blnLowTolSet[n] = k.lower;
        c.blnUppTolSet[n] = k.upper;
        c.sngLowTol[n] = 2;
        c.sngUppTol[n] = 9;
        c.blnTargetWithin = k.targetWithin;
        PropertyBag object;
        SendChartOptions(c, object);
        EXPECT_EQ(object.value("Capability"), Value(k.capability)) << k.name;
        EXPECT_EQ(object.value("UppTol"), Value(k.sentUpper)) << k.name;
        EXPECT_EQ(object.value("LowTol"), Value(k.sentLower)) << k.name;
    }
}

// The options of a chart as an add-on gives them back, its capability study among them.
PropertyBag optionsOf(const WorkingChart& c) {
    PropertyBag object;
    // Sending the chart's own options first gives the object every member that is sent; a test
    // then overrides only the answers it is about.
    SendChartOptions(c, object);
    return object;
}

// This is the reverse of the sending rule: equal upper and lower values, here 4 and 4, mean a
// lower tolerance only. The chart gains pair 1, and the bit for 16 in intShowStats is set along
// with it.
TEST_F(ChartTransmissionTest, AnAddOnsCapabilityStudyGivesAChartWithoutTolerancesOnePair) {
    WorkingChart c = makeChart(-1, {1, 2, 3});
    PropertyBag object = optionsOf(c);
    object.answer("Capability", Value(true));
    object.answer("UppTol", Value(4.0f));
    object.answer("LowTol", Value(4.0f));
    object.answer("UseRealSDCapab", Value(true));
    ReadChartOptions(c, object);
    EXPECT_EQ(c.intNumberTolerancePairs1Based, 1);
    EXPECT_TRUE(c.blnLowTolSet[1]);
    EXPECT_FALSE(c.blnUppTolSet[1]);  // U = L: a lower tolerance only
    EXPECT_EQ(c.sngLowTol[1], 4);
    EXPECT_EQ(c.intShowStats & 16, 16);
    EXPECT_EQ(c.lngLowTolColour[1], 128 + 128 * 65536);
    EXPECT_EQ(c.intTolUntilHaxL[1], -1);
    EXPECT_TRUE(c.UseRealSDCapab);

    // With three pairs the chart's own stay.
    WorkingChart three = makeChart(-1, {1, 2, 3});
    // One upper and one lower value cannot describe three pairs, so reading them back must leave
    // each compared field alone.
    three.intNumberTolerancePairs1Based = 3;
    const WorkingChart before = three;
    ReadChartOptions(three, object);
    EXPECT_EQ(DifferingChartFields(three, before), std::vector<std::string>{});
}

// Type -6 is no longer kept as a chart type: it is turned into -1, and two messages are shown, the
// one about the trend before the one about updating the add-on.
TEST_F(ChartTransmissionTest, ALinearTrendFromAnOlderAddOnBecomesASingleMeasurementsChart) {
    WorkingChart c = makeChart(-1, {1, 2, 3});
    PropertyBag object(true);
    // The full send comes first because the read-back asks for members of all the groups, and a
    // missing one would end it with an error.
    SendChartGroups(c, object, {});
    object.answer("CType", Value(Integer(-6)));
    ReadChartGroups(c, object);
    EXPECT_EQ(c.CType, -1);
    EXPECT_EQ(windows.prompts(), (std::vector<std::string>{kLinearTrendMessage, kAddOnNeedsUpdatingMessage}));
}

TEST_F(ChartTransmissionTest, AnAddOnThatMakesASubGroupChartGivesSubGroupsOfItsSize) {
    WorkingChart c = makeChart(-1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    PropertyBag object(true);
    SendChartGroups(c, object, {});
    object.answer("CType", Value(Integer(-3)));
    object.answer("SubGroupSampeSize", Value(Integer(4)));
    // NSam is a last index, so 5 means six sub-groups. With four values each that is 24 values and
    // a last index of 23, worked out from the size and not taken from the object's TNVal, which
    // still says 9.
    object.answer("NSam", Value(Integer(5)));
    ReadChartGroups(c, object);
    EXPECT_EQ(c.CType, -3);
    EXPECT_EQ(c.NSam, 5);
    EXPECT_EQ(c.TNVal, 23);  // six sub-groups of four values
    EXPECT_EQ(c.GVMax, 5);
    // The tenth value was there before the arrays grew and must survive the resizing.
    EXPECT_EQ(c.XData[9], 10);
    EXPECT_EQ(c.RDataI.upper(), 6);
}

TEST_F(ChartTransmissionTest, OnlyTheLastSegmentOfAReferenceLineTravelsAndALineTurnedOnComesBackBlack) {
    WorkingChart c = makeChart(-1, {1, 2, 3});
    // The contract has one value for each reference line, so a line of two segments can be sent
    // only in part. Its answer is ignored on the way back, since it could not be spread over both
    // segments.
    c.intNumberSegments1Based[1] = 2;  // two segments: the second is sent, the line never changes
    for (Integer k = 1; k <= 2; ++k) {
        c.blnSegmentUsed(1, k) = true;
        // Start values of 10 and 20 tell the segments apart: the 20 expected below can only come
        // from the second.
        c.sngRefLineValueAtStartOfSegment(1, k) = 10.0f * k;
        c.sngRefLineValueAtEndOfSegment(1, k) = 11.0f * k;
    }
    c.strRefLineText[1] = "Target";
    c.intRefLineGroupGType[1] = 1;
    c.intNumberSegments1Based[2] = 1;  // one segment, not in use: sent as off
    // The 7 belongs to a segment that is not in use, so it must not be sent; the object gets 0 and
    // the line as off.
    c.sngRefLineValueAtStartOfSegment(2, 1) = 7;
    PropertyBag object;
    SendTitleSettings(c, object);
    EXPECT_EQ(object.value("Reference", 1), Value(20.0f));
    EXPECT_EQ(object.value("RefLine", 1), Value(kTrue));
    EXPECT_EQ(object.value("ReferenceText", 1), Value("Target"));
    EXPECT_EQ(object.value("RefLine", 2), Value(kFalse));
    EXPECT_EQ(object.value("Reference", 2), Value(0.0f));

    const WorkingChart before = c;
    // Changing the value of the two-segment line tests that it is refused: segment 2 must still
    // start at 20.
    object.answer("Reference", 1, Value(99.0f));
    object.answer("RefLine", 3, Value(true));
    object.answer("Reference", 3, Value(5.5f));
    object.answer("ReferenceText", 3, Value("Spec"));
    object.answer("RefGType", 3, Value(Integer(1)));
    // A colour left in the array from before must not show through when the line is turned on; it
    // is set back to 0, which is black.
    c.lngRefLineColour(3, 1) = 255;
    ReadTitleSettings(c, object);
    EXPECT_EQ(c.sngRefLineValueAtStartOfSegment(1, 2), 20);  // never changed
    EXPECT_EQ(c.intNumberSegments1Based[2], 1);
    EXPECT_FALSE(c.blnSegmentUsed(2, 1));  // reported off: left as it was
    EXPECT_EQ(c.intNumberSegments1Based[3], 1);
    EXPECT_TRUE(c.blnSegmentUsed(3, 1));
    // The single value sent for a line becomes both the start and the end of its one segment,
    // which makes the line level.
    EXPECT_EQ(c.sngRefLineValueAtStartOfSegment(3, 1), 5.5f);
    EXPECT_EQ(c.sngRefLineValueAtEndOfSegment(3, 1), 5.5f);
    EXPECT_EQ(c.lngRefLineColour(3, 1), 0);
    EXPECT_EQ(c.intRefLineSegmentUntilHaxL(3, 1), -1);
    EXPECT_EQ(c.strRefLineText[3], "Spec");
    EXPECT_EQ(c.intRefLineGroupGType[3], 1);
}

// The chart keeps exactly 100 characters here: 120 are cut to the first 100, and "ab" gets 98
// blanks after it.
TEST_F(ChartTransmissionTest, OmissionsComeBackCutOrPaddedToTheirLength) {
    for (const auto& [given, kept] : std::vector<std::pair<std::string, std::string>>{
             {std::string(120, 'x'), std::string(100, 'x')}, {"ab", "ab" + std::string(98, ' ')}}) {
        WorkingChart c = makeChart(-1, {1, 2});
        PropertyBag object;
        SendHAxisLabels(c, object, {});
        object.answer("Omissions", Value(given));
        ReadHAxisLabels(c, object);
        EXPECT_EQ(c.Omissions, kept);
    }
}

TEST_F(ChartTransmissionTest, AnObjectWithoutWholeArraysGetsAndGivesEveryPointOneByOne) {
    WorkingChart c = subGroupChart();
    for (Long p = 0; p <= c.GVMax; ++p) c.HAxL[p] = "Lot " + std::to_string(p);
    PropertyBag object;
    SendChartGroups(c, object, {});
    EXPECT_EQ(object.setsOf("HAxL"), range("HAxL", 0, 4));
    WorkingChart back = c;
    // The copy loses its values and one label, so a match at the end proves that they were read
    // from the object one by one.
    for (Long i = 0; i <= back.TNVal; ++i) back.XData[i] = 0;
    back.HAxL[3] = "";
    ReadChartGroups(back, object);
    EXPECT_EQ(DifferingChartFields(back, c), std::vector<std::string>{});
}

// The counts size the chart's arrays, so they must be checked before anything is changed. An error
// in one member must therefore leave all the others unread into the chart, even the valid new type
// -3.
TEST_F(ChartTransmissionTest, ACountOutOfRangeRefusesTheWholeReadBackAndLeavesTheChart) {
    struct Case {
        const char* member;
        Value value;
    };
    for (const Case& k : std::vector<Case>{{"ParetoNumber", Value(Integer(25))},
                                           {"ParetoNumber", Value(Integer(-1))},
                                           {"SubGroupSampeSize", Value(Integer(0))}}) {
        WorkingChart c = makeChart(-1, {1, 2, 3});
        PropertyBag object(true);
        SendChartGroups(c, object, {});
        object.answer(k.member, k.value);
        object.answer("CType", Value(Integer(-3)));  // the sub-group size counts for a new sub-group chart
        const WorkingChart before = c;
        try {
            ReadChartGroups(c, object);
            // Reached only if no error was raised. The error is caught by hand because its number
            // and its text, which must name the member, are both checked.
            ADD_FAILURE() << k.member << " was taken";
        } catch (const BasicError& e) {
            EXPECT_EQ(e.number(), errnum::kInvalidPropertyValue);
            EXPECT_NE(e.description().find(k.member), std::string::npos) << e.description();
        }
        EXPECT_EQ(DifferingChartFields(c, before), std::vector<std::string>{}) << k.member;
    }
    // A Pareto chart whose points would not fit so many categories.
    WorkingChart c = makeChart(-1, std::vector<Single>(300, 1.0f));
    PropertyBag object(true);
    SendChartGroups(c, object, {});
    // Here the refusal comes from 18 categories together with 300 points. The Pareto group is read
    // directly, so the check must sit in that group and not only in the reading of the whole
    // chart.
    object.answer("ParetoNumber", Value(Integer(18)));
    EXPECT_THROW(ReadParetoData(c, object), BasicError);
}

TEST_F(ChartTransmissionTest, AFailureInALaterGroupLeavesTheChartAsItWasNotHalfNew) {
    WorkingChart c = makeChart(-1, {1, 2, 3});
    PropertyBag object(true);
    SendChartGroups(c, object, {});
    // The new type and the new last index are valid and are asked for before the titles. If they
    // went straight into the chart, the later failure would leave a P chart of three points with
    // titles of the old one.
    object.answer("CType", Value(Integer(-4)));
    object.answer("TNVal", Value(Integer(9)));
    object.remove("TitleFSize");  // the titles group, whose first failure ends it
    const WorkingChart before = c;
    EXPECT_THROW(ReadChartGroups(c, object), BasicError);
    EXPECT_EQ(DifferingChartFields(c, before), std::vector<std::string>{});

    // The same answers with the member there go into the chart.
    object.answer("TitleFSize", Value(12.0f));
    // The same object now succeeds, so the missing member was the only obstacle; the chart grows
    // from three points to ten, with 9 as its last index.
    ReadChartGroups(c, object);
    EXPECT_EQ(c.CType, -4);
    EXPECT_EQ(c.TNVal, 9);
    EXPECT_EQ(c.TitleFSize, 12);
}

}  // namespace
}  // namespace vg::testing
