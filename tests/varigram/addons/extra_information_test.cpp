// The extra groups of chart settings that an add-on asks for by its request tags: which tags are
// handled and in what order, the notices for an add-on that may not suit the chart, whole arrays
// or element by element, and the read-back with its counts, new graph texts and scales.
#include "varigram/addons/extra_information.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/chart_field_compare.h"
#include "tests/support/recording_windows.h"
#include "tests/support/value_printing.h"
#include "tests/varigram/addons/property_bag.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/recalculate.h"
#include "varigram/stats/scale.h"

namespace vg::testing {
namespace {

// Drives SendExtraInfo and ReadExtraInfo against a PropertyBag that plays the add-on. The fixture
// holds the chart, the comment options and the recorded message boxes. Sending fills the bag
// according to the request tags and may recalculate the chart. The read-back tests then alter the
// bag and read it into the same chart. Tests that loop over cases therefore put back the chart
// fields they rely on, or clear the boxes, before each exchange.
class ExtraInformationTest : public ::testing::Test {
protected:
    // A run chart of six values in two splits.
    WorkingChart chart = [] {
        // Points run from 0 to 5. The second split starts at point 3, so the splits average (3 + 4
        // + 2) / 3 = 3 and (6 + 7 + 6) / 3 = 6.33.
        WorkingChart c = makeChart(chart_type::kRun, {3, 4, 2, 6, 7, 6});
        setSplits(c, {0, 3});
        return c;
    }();
    CommentOptions comments{true, "Ann"};
    RecordingWindows windows;

    // Returns the tags that were handled. The chart is passed itself, not a copy, so limits worked
    // out while sending stay in it.
    std::string send(PropertyBag& object, const std::string& tags) {
        return SendExtraInfo(chart, object, tags, comments);
    }
};

TEST_F(ExtraInformationTest, TheTagsHandledAreThoseListedAndKnownInTheirOwnOrder) {
    struct Case {
        const char* tags;
        const char* sent;
        std::vector<std::string> notices;
    };
    // Each handled tag is returned with both its semicolons, which is why two neighbours show ";;"
    // between them. The tag extrainfosent is not part of the returned text; it only asks for that
    // text to be set on the object.
    const std::vector<Case> cases = {
        {";splitsinfo;newtrendinfo;extrainfosent;", ";splitsinfo;;newtrendinfo;", {}},
        // Trend flags only go with the splits.
        {";newtrendinfo;", "", {}},
        {";newtrendinfo;limitsinfo;", ";limitsinfo;", {kTrendChartNotice, kSplitInfoNeededNotice}},
        {";splitsinfo;", ";splitsinfo;", {kTrendChartNotice}},
        // The table's order, not the add-on's.
        {";scalereversed;filename;pucoldescriptions;", ";pucoldescriptions;;filename;;scalereversed;", {}},
        {";ingorelimitsblns;", ";ingorelimitsblns;", {kLimitsNeededNotice}},
        {";clforced;", ";clforced;", {kSplitInfoNeededNotice}},
        {";pointstats;", ";pointstats;", {kLimitsInfoNeededNotice}},
        // Unknown tags, a tag without its ";" and another letter case are not asked for.
        {";frobnicate;SplitsInfo;", "", {}},
        {"splitsinfo", "", {}},
        {"", "", {}},
    };
    // A trend in the second split is what brings up the trend notice in the rows that ask for
    // splits or limits without the complete pair of splitsinfo and newtrendinfo.
    chart.blnTrend[2] = true;
    const WorkingChart trend = chart;
    for (const Case& k : cases) {
        // A row with limitsinfo may recalculate the chart, so every row starts from the same copy.
        chart = trend;
        windows.boxes.clear();
        PropertyBag object;
        EXPECT_EQ(send(object, k.tags), k.sent) << k.tags;
        EXPECT_EQ(windows.prompts(), k.notices) << k.tags;
        EXPECT_EQ(object.has("strExtrasSent"), std::string(k.tags).find(";extrainfosent;") != std::string::npos)
            << k.tags;
        EXPECT_EQ(object.has("blnTrend(2)"), std::string(k.sent).find(";newtrendinfo;") != std::string::npos) << k.tags;
        // When no tag is handled, the add-on must not be touched at all.
        EXPECT_TRUE(!std::string(k.sent).empty() || object.sets.empty()) << k.tags;
    }
}

TEST_F(ExtraInformationTest, TheSplitsGoFirstAndTheListOfTagsSentLast) {
    PropertyBag object;
    send(object, ";splitsinfo;newtrendinfo;extrainfosent;");
    EXPECT_EQ(object.sets.front(), "SplitP");
    // Split(1) holds the start of the second split, while mx(1) belongs to the first: the two
    // arrays are numbered one apart.
    EXPECT_EQ(object.value("Split", 1), Value(Integer(3)));
    // Flags go out for the two splits in use, not for the whole array.
    EXPECT_EQ(object.setsOf("blnTrend"), (std::vector<std::string>{"blnTrend(1)", "blnTrend(2)"}));
    EXPECT_EQ(object.sets.back(), "strExtrasSent");
    EXPECT_EQ(object.value("strExtrasSent"), Value(";splitsinfo;;newtrendinfo;"));
}

TEST_F(ExtraInformationTest, LimitsAreWorkedOutAfreshOnlyWhenTheSplitsAllowThem) {
    // A mark that no calculation on these values gives. Finding 3 in its place shows that the
    // limits were worked out again before they were sent.
    chart.mx[1] = 99;
    PropertyBag object;
    send(object, ";splitsinfo;limitsinfo;");
    EXPECT_EQ(object.value("IsDataIn"), Value(kTrue));
    EXPECT_FLOAT_EQ(chart.mx[1], 3);  // (3 + 4 + 2) / 3
    EXPECT_EQ(object.value("mx", 1), Value(Single(3)));
    EXPECT_TRUE(object.has("Ucl(2,1)"));
    EXPECT_TRUE(object.has("hBar(0)"));

    // A split that starts after the next one: no limits, nothing recalculated.
    chart.Split[1] = 9;
    // The first send has overwritten the mark, so it is set again. This time it must survive, and
    // IsDataIn tells the add-on that no limits follow.
    chart.mx[1] = 99;
    PropertyBag refused;
    send(refused, ";splitsinfo;limitsinfo;");
    EXPECT_EQ(refused.value("IsDataIn"), Value(kFalse));
    EXPECT_FALSE(refused.has("mx(1)"));
    EXPECT_FALSE(refused.has("LTGrad(0)"));
    EXPECT_FLOAT_EQ(chart.mx[1], 99);
}

TEST_F(ExtraInformationTest, WavyPAndULimitsAreNoticedUnlessThePointLimitsAreAskedFor) {
    for (const Integer type : {chart_type::kP, chart_type::kU}) {
        chart.CType = type;
        chart.blnWavypuChart = true;
        windows.boxes.clear();
        PropertyBag without;
        send(without, ";splitsinfo;");
        EXPECT_EQ(windows.prompts(), std::vector<std::string>{kWavyLimitsNotice}) << type;
        windows.boxes.clear();
        PropertyBag with;
        // limitsinfo is asked for as well, because pointstats without it raises a notice of its
        // own and the list of prompts would not be empty.
        send(with, ";splitsinfo;limitsinfo;pointstats;");
        EXPECT_TRUE(windows.prompts().empty()) << type;
        EXPECT_EQ(with.value("blnWavypuChart"), Value(true)) << type;
    }
}

TEST_F(ExtraInformationTest, PerPointArraysGoWholeOnlyToAnAddOnThatTakesThem) {
    chart.Symbol[4] = 7;
    chart.Comments[5] = "late";
    // Made with QuickDataTransmit set to true, which is how an add-on says that it takes whole
    // arrays.
    PropertyBag whole(true);
    send(whole, ";symbols;comments;");
    EXPECT_EQ(whole.value("QuickSymbol").array().at(4), Value(Integer(7)));
    EXPECT_EQ(whole.value("QuickComments").array().at(5), Value("late"));
    EXPECT_TRUE(whole.setsOf("Symbol").empty());
    EXPECT_EQ(whole.value("GVMax"), Value(Integer(5)));

    // Two ways of not taking whole arrays: the member is missing, so getting it raises an error,
    // or it is there and answers false. Both must lead to one set per point, six for points 0 to
    // 5.
    for (const std::optional<bool> quick : {std::optional<bool>(), std::optional<bool>(false)}) {
        PropertyBag byElement(quick);
        send(byElement, ";symbols;comments;");
        EXPECT_FALSE(byElement.has("QuickSymbol"));
        EXPECT_EQ(byElement.setsOf("Symbol").size(), 6u);
        EXPECT_EQ(byElement.value("Symbol", 4), Value(Integer(7)));
        EXPECT_EQ(byElement.value("Comments", 5), Value("late"));
        EXPECT_EQ(byElement.value("CommentsUserName"), Value("Ann"));
    }
}

TEST_F(ExtraInformationTest, TheTolerancesTheirTextsAndTheFirstColourOfEachReferenceLineGo) {
    chart.intNumberTolerancePairs1Based = 1;
    chart.sngUppTol[1] = 7.5f;
    chart.sngLowTol[1] = 1;
    chart.lngRefLineColour(3, 1) = 255;
    PropertyBag object;
    send(object, ";newtolerances;coloursfonts;");
    // The texts are made from the tolerance values: 7.5 gives "UT=7.5", and 1 gives "LT=1" without
    // decimals.
    EXPECT_EQ(object.value("strUppTolText", 1), Value("UT=7.5"));
    EXPECT_EQ(object.value("strLowTolText", 1), Value("LT=1"));
    // The chart keeps colours by line and segment, but the add-on gets one per line: the entry (3,
    // 1) arrives as ReferenceCol(3).
    EXPECT_EQ(object.value("ReferenceCol", 3), Value(Long(255)));
    EXPECT_TRUE(object.has("HAxLFName"));
    EXPECT_TRUE(object.has("HAxlFSize"));
}

class ExtraReadBackTest : public ExtraInformationTest {
protected:
    // Sends the groups, lets the add-on answer, reads them back.
    template <class Answer>
    void exchange(PropertyBag& object, const std::string& tags, Answer answer) {
        // The answers must come after the send, which would otherwise overwrite them. Both
        // directions get the same tags, so only the groups sent are read back.
        send(object, tags);
        answer(object);
        ReadExtraInfo(chart, object, tags, comments);
    }
};

TEST_F(ExtraReadBackTest, WhatTheAddOnSendsBackUnchangedLeavesTheChartAsItWas) {
    // With pt at 2 the scale is shown multiplied by 100, so the stored ends 0.08 and 0.01 travel
    // as 8 and 1 and must be divided again on the way back.
    chart.pt[0] = 2;
    chart.sngMaxScaleValue[0] = 0.08f;
    chart.sngMinScaleValue[0] = 0.01f;
    chart.blnMaxScaleValueAuto[0] = false;
    chart.blnMinScaleValueAuto[0] = false;
    chart.NumGraphText = 1;
    chart.GraphText[1] = "Note";
    // The limits are calculated before the copy is taken, so that a recalculation during the
    // read-back finds the same results already in it.
    RecalculateWithAutoScales(chart, kRecalcLimits);
    const WorkingChart before = chart;
    const std::string all =
        ";pucoldescriptions;splitsinfo;newtrendinfo;nexthaxltodiagnose;symbols;coloursfonts;clforced;"
        "scalereversed;pointstats;comments;graphtext;newtolerances;newreflines;defaultpicturefromaddon;scaleinfo;";
    // The round trip has to lose nothing either way, element by element or in whole arrays.
    for (const std::optional<bool> quick : {std::optional<bool>(), std::optional<bool>(true)}) {
        chart = before;
        PropertyBag object(quick);
        exchange(object, all, [](PropertyBag&) {});
        // The scale's ends came back as the numbers they stand for: 8 and 1.
        EXPECT_EQ(object.value("sngMaxScaleValue", 0), Value(Single(8)));
        EXPECT_EQ(DifferingChartFields(chart, before), std::vector<std::string>{}) << quick.has_value();
        EXPECT_EQ(comments.CommentsUserName, "Ann");
    }
}

TEST_F(ExtraReadBackTest, ChangesComeBackIntoTheChartAndItsScalesAreFollowed) {
    PropertyBag object(true);
    exchange(object, ";symbols;comments;scalereversed;scaleinfo;", [](PropertyBag& o) {
        ValueArray symbols = o.value("QuickSymbol").array();
        symbols.set(2, Value(Integer(9)));
        // The changed array has to be put back under the Quick name, as this add-on exchanges
        // whole arrays.
        o.answer("QuickSymbol", Value(symbols));
        o.answer("CommentsUserName", Value("Bea"));
        // A number answered for a flag is accepted, with 0 read as false.
        o.answer("AddUserName", Value(Integer(0)));
        o.answer("blnScaleReversed", Value(true));
        // The new top is given in the units shown, not as stored. The check below multiplies by
        // the power of ten in the chart's pt, so it holds whatever pt the recalculation leaves.
        o.answer("sngMaxScaleValue", 0, Value(Single(20)));
        o.answer("blnMaxScaleValueAuto", 0, Value(false));
    });
    EXPECT_EQ(chart.Symbol[2], 9);
    EXPECT_TRUE(chart.blnScaleReversed);
    EXPECT_EQ(comments.CommentsUserName, "Bea");
    EXPECT_FALSE(comments.AddUserName);
    // The recalculation keeps the scale's top the add-on set.
    EXPECT_FLOAT_EQ(chart.sngMaxScaleValue[0] * DecimalPower(static_cast<int>(chart.pt[0])), 20);
    EXPECT_FLOAT_EQ(chart.mx[2], (6 + 7 + 6) / 3.0f);
}

TEST_F(ExtraReadBackTest, AddedGraphTextsTakeTheChartsGeneralGraphTextFont) {
    chart.NumGraphText = 3;
    chart.GTextFName = "Serif";
    chart.GTextFSize = 11;
    chart.GTextFBold = 1;
    chart.GTextCol = 255;
    // Text 2 has a font of its own, to show that the general font goes to the added texts 4 and 5
    // and not to those already there.
    chart.GraphTextIndividual_FName[2] = "Mono";
    PropertyBag object;
    exchange(object, ";graphtext;", [](PropertyBag& o) {
        o.answer("NumGraphText", Value(Integer(5)));
        for (Long i = 4; i <= 5; ++i) o.answer("GraphText", i, Value("added " + std::to_string(i)));
    });
    EXPECT_EQ(chart.NumGraphText, 5);
    EXPECT_EQ(chart.GraphText[5], "added 5");
    EXPECT_EQ(chart.GraphTextIndividual_FName[2], "Mono");
    for (Long i = 4; i <= 5; ++i) {
        EXPECT_EQ(chart.GraphTextIndividual_FName[i], "Serif") << i;
        EXPECT_FLOAT_EQ(chart.GraphTextIndividual_FSize[i], 11) << i;
        EXPECT_TRUE(chart.GraphTextIndividual_FBold[i]) << i;
        EXPECT_EQ(chart.GraphTextIndividual_Col[i], 255) << i;
    }
}

TEST_F(ExtraReadBackTest, ACountReadBackFirstBoundsTheRestOfItsGroup) {
    struct Case {
        const char* name;
        Integer answered;
        Integer kept;
    };
    // Segments of reference line 2: lowered to 1, beyond the chart's 10 not taken.
    for (const Case& k : {Case{"lowered", 1, 1}, Case{"too many", 11, 3}, Case{"negative", -1, 3}}) {
        // The chart is shared by the three cases, so the count and the start values 1, 2 and 3 are
        // set afresh.
        chart.intNumberSegments1Based[2] = 3;
        for (Long s = 1; s <= 3; ++s) chart.sngRefLineValueAtStartOfSegment(2, s) = static_cast<Single>(s);
        PropertyBag object;
        exchange(object, ";newreflines;", [&](PropertyBag& o) {
            o.answer("intNumberSegments1Based", 2, Value(k.answered));
            // The add-on writes 40 to all three segments whatever count it answers. With the count
            // lowered to 1, segment 3 is not read and keeps its 3; with 11 or -1 refused, the old
            // count of 3 applies and segment 3 becomes 40.
            for (Long s = 1; s <= 3; ++s)
                o.set("sngRefLineValueAtStartOfSegment", Value(Integer(2)), Value(Integer(s)), Value(Single(40)));
        });
        EXPECT_EQ(chart.intNumberSegments1Based[2], k.kept) << k.name;
        EXPECT_FLOAT_EQ(chart.sngRefLineValueAtStartOfSegment(2, 1), 40) << k.name;
        EXPECT_FLOAT_EQ(chart.sngRefLineValueAtStartOfSegment(2, 3), k.kept == 3 ? 40 : 3) << k.name;
    }
    // Splits: more than 50 are not taken.
    PropertyBag object;
    // A refused count leaves the two splits of the fixture.
    exchange(object, ";splitsinfo;", [](PropertyBag& o) { o.answer("SplitP", Value(Integer(51))); });
    EXPECT_EQ(chart.SplitP, 2);
}

TEST_F(ExtraReadBackTest, AMemberTheAddOnLacksKeepsItsChartValue) {
    chart.NextHAxLToDiagnose = 4;
    chart.strDefaultPictureFromAddOn = "VGScatPl";
    PropertyBag object;
    exchange(object, ";nexthaxltodiagnose;defaultpicturefromaddon;", [](PropertyBag& o) {
        // Sending has just created this member, so it is taken away to play an add-on without it.
        // The empty text below is different: it is an answer, and it replaces the chart's value.
        o.remove("NextHAxLToDiagnose");
        o.answer("strDefaultPictureFromAddOn", Value(""));
    });
    EXPECT_EQ(chart.NextHAxLToDiagnose, 4);
    EXPECT_EQ(chart.strDefaultPictureFromAddOn, "");
}

}  // namespace
}  // namespace vg::testing
