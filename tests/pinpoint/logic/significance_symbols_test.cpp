// Each point's significance code, the short runs that are not significant, and the symbols and
// colours set from the codes as the user's settings allow.
#include "pinpoint/logic/significance_symbols.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "tests/pinpoint/logic/pinpoint_chart.h"

namespace vg::pinpoint::testing {
namespace {

// Checks how a chart's points become significance codes and how the codes become symbols and
// colours. SignificanceCodes places the points against the centre line and limits, or against
// targets, and marks runs that are too short; SetSymbolsFromSignificance turns the codes into
// symbols and colours, or stores the bare codes when asked. Run length, short-run switch and
// shared colours come from the settings, so a test saves them before the call. The sign of a code
// gives the side: 1 is off the centre, 2 on or past a limit and 5 in a short run; 11 means no
// value and 12345 not placed.
constexpr Long kBlue = 16711680;
const Lines kLimits{10, 20, 0};
const SymbolsOptions kUpGoodNoTargets{};

class SignificanceTest : public PinpointTest {
protected:
    // Sets the length from which a run on one side counts; tests that leave it unset rely on a
    // length of eight.
    static void runLength(const char* length) {
        SaveSetting(kPinpointName, "Significances", "AllAboveBelowMean", length);
    }
    // Reads both settings afresh at each call, so a test can change them between two calls on the
    // same values.
    static std::vector<Long> codes(const AddOnDataObject& d, const SymbolsOptions& o = {}, Integer part = 0) {
        return SignificanceCodes(d, part, d.GVMax, o, ReadShortRunsNotSignificant(), ReadRunLength());
    }
};

TEST_F(SignificanceTest, EachPointIsPlacedAgainstItsOwnCentreLineAndLimits) {
    struct Case {
        const char* name;
        Lines lines;
        std::vector<Single> values;
        std::vector<Long> codes;
    };
    // A value on a limit counts as past it, so 20 gives 2 and 0 gives -2. A limit equal to the
    // centre is dropped: with both at 10, the value 12 gives only 1. Where the limits cross, 18 is
    // lowered to 15, so 16 gives 2, while 15 lies on both and gives -2.
    const std::vector<Case> cases = {
        {"centre and limits", kLimits, {10, 12, 8, 20, 0, 25, -1, kNone}, {0, 1, -1, 2, -2, 2, -2, 11}},
        {"no centre shown", {10, 20, 0, false}, {12, 20, 8, 0}, {12345, 2, 12345, -2}},
        {"no limits shown", {10, 20, 0, true, false, false}, {25, -5}, {1, -1}},
        {"an upper limit on the centre is none", {10, 10, 0}, {12, 0}, {1, -2}},
        {"a lower limit on the centre is none", {10, 20, 10}, {8, 20}, {-1, 2}},
        // a lower limit above the upper is taken as the upper, and on both the lower wins
        {"crossed limits", {10, 15, 18}, {16, 15, 9}, {2, -2, -2}},
    };
    runLength("1");  // no run is short
    for (const Case& k : cases) EXPECT_EQ(codes(*singleChart(k.values, k.lines)), k.codes) << k.name;
}

TEST_F(SignificanceTest, ReferenceLinesServeAsTargetsOnTheirOwnChartPartOnly) {
    auto d = singleChart({12, 16, 10, 9, 4}, kLimits);
    const Single lines[] = {15, 10, 5, 11};
    for (Integer n = 1; n <= 4; ++n) {
        d->Reference[n] = lines[n - 1];
        d->RefLine[n] = true;
        d->RefGType[n] = n == 4 ? 1 : 0;
    }
    // Runs are not marked as short when targets are given, so 12 and 9 keep 1 and -1 without the
    // run length being lowered first.
    EXPECT_EQ(codes(*d, {1, 1, 2, 3}), (std::vector<Long>{1, 2, 0, -1, -2}));
    // A point on the centre target is not tested against the limits.
    EXPECT_EQ(codes(*d, {1, 1, 2, 2}), (std::vector<Long>{1, 2, 0, -2, -2}));
    // Given targets the point's own lines are not used; a target of the other part places nothing.
    EXPECT_EQ(codes(*d, {1, 4, 4, 4}), (std::vector<Long>{12345, 12345, 12345, 12345, 12345}));
    EXPECT_EQ(codes(*d, {1, 1, -1, -1}), (std::vector<Long>{12345, 2, 12345, 12345, 12345}));
}

TEST_F(SignificanceTest, RunsOnOneSideShorterThanTheRunLengthAreNotSignificant) {
    struct Case {
        const char* name;
        std::vector<Single> values;
        std::vector<Long> codes;
    };
    // Only 1 and -1 turn into 5 and -5; a point on or past a limit keeps its 2 or -2 in a short
    // run. A missing value is skipped over, so four points before it and four after make eight,
    // while a point on the centre leaves two runs of four.
    const std::vector<Case> cases = {
        {"seven above", {11, 12, 13, 12, 11, 12, 13, 8}, {5, 5, 5, 5, 5, 5, 5, -5}},
        {"eight above", {11, 12, 13, 12, 11, 12, 13, 11}, {1, 1, 1, 1, 1, 1, 1, 1}},
        {"a limit in a short run", {11, 25, 13, 5, 0}, {5, 2, 5, -5, -2}},
        {"eight above around a point without a value",
         {11, 12, 13, 12, kNone, 11, 12, 13, 11},
         {1, 1, 1, 1, 11, 1, 1, 1, 1}},
        {"a point on the centre ends a run", {11, 12, 13, 12, 10, 11, 12, 13, 11}, {5, 5, 5, 5, 0, 5, 5, 5, 5}},
    };
    for (const Case& k : cases) EXPECT_EQ(codes(*singleChart(k.values, kLimits)), k.codes) << k.name;

    const std::vector<Single> seven = {11, 12, 13, 12, 11, 12, 13};
    runLength("7");
    EXPECT_EQ(codes(*singleChart(seven, kLimits)), std::vector<Long>(7, 1));
    runLength("8");
    // At length eight the seven points are short again, so the switch alone decides: 0 leaves them
    // at 1, and -1 marks them with 5.
    SaveSetting(kPinpointName, "Defaults", "SingleEmptyTrianglesNotSignificant", "0");
    EXPECT_EQ(codes(*singleChart(seven, kLimits)), std::vector<Long>(7, 1));
    SaveSetting(kPinpointName, "Defaults", "SingleEmptyTrianglesNotSignificant", "-1");
    EXPECT_EQ(codes(*singleChart(seven, kLimits)), std::vector<Long>(7, 5));
    auto targets = singleChart(seven, kLimits);
    targets->Reference[1] = 10;
    targets->RefLine[1] = true;
    EXPECT_EQ(codes(*targets, {1, -1, 1, -1}), std::vector<Long>(7, 1)) << "never marked with targets";
}

TEST_F(SignificanceTest, RunsAreCountedWithinASplitOrASplitJoinedToTheNextOne) {
    const std::vector<Single> values = {11, 12, 13, 12, 11, 12, 13, 11};
    // Divides the eight points so that neither piece reaches the run length of eight; NewXV[1]
    // says whether the first split is joined to the next.
    auto split = [&](Integer joined) {
        auto d = singleChart(values, kLimits);
        d->Splitp = 2;
        d->Split[1] = 4;
        d->Split[2] = 8;
        d->NewXV[1] = joined;
        return d;
    };
    EXPECT_EQ(codes(*split(0)), std::vector<Long>(8, 5));
    EXPECT_EQ(codes(*split(-1)), std::vector<Long>(8, 1));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(codes(*split(3)), std::vector<Long>(8, 1)) << "joined all the same";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, kExtrasSplitWarning);
    EXPECT_EQ(boxes[0].buttons, kAddOnBoxExclamation);
}

struct Look {
    Long symbol, colour;
};

TEST_F(SignificanceTest, SymbolsAndColoursFollowTheCodeAndTheDirection) {
    // above, on the upper limit, below, on the lower limit, on the centre
    const std::vector<Single> values = {12, 20, 8, 0, 10};
    struct Case {
        const char* name;
        Long direction;
        Integer part;
        bool reversed;
        std::vector<Look> looks;
    };
    // Symbols follow the side on which a point is drawn, so a reversed scale swaps 9 and 10 with
    // 11 and 12. For up good the colours swap along with them, and 12 turns red. With both sides
    // bad the colours stay with the value: 12 keeps kBothBadUp although its symbol is now 11. A
    // direction of 5 still sets the symbols but gives the colour 0.
    const std::vector<Case> cases = {
        {"up good", 1, 0, false, {{9, kGreen}, {10, kGreen}, {11, kRed}, {12, kRed}, {1, 0}}},
        {"up bad", -1, 0, false, {{9, kRed}, {10, kRed}, {11, kGreen}, {12, kGreen}, {1, 0}}},
        {"both bad", 0, 0, false, {{9, kBothBadUp}, {10, kBothBadUp}, {11, kRed}, {12, kRed}, {1, 0}}},
        {"another direction", 5, 0, false, {{9, 0}, {10, 0}, {11, 0}, {12, 0}, {1, 0}}},
        {"up good, reversed scale", 1, 0, true, {{11, kRed}, {12, kRed}, {9, kGreen}, {10, kGreen}, {1, 0}}},
        {"both bad, reversed scale", 0, 0, true, {{11, kBothBadUp}, {12, kBothBadUp}, {9, kRed}, {10, kRed}, {1, 0}}},
    };
    runLength("1");
    for (const Case& k : cases) {
        auto d = singleChart(values, kLimits);
        d->blnScaleReversed = k.reversed;
        const SymbolsResult r = SetSymbolsFromSignificance(*d, {k.direction, -1, -1, -1}, k.part, -1, false);
        EXPECT_TRUE(r.changed) << k.name;
        EXPECT_FALSE(r.cancel) << k.name;
        for (std::size_t i = 0; i < k.looks.size(); ++i) {
            EXPECT_EQ(symbolsOf(*d)[i], k.looks[i].symbol) << k.name << " point " << i;
            EXPECT_EQ(coloursOf(*d)[i], k.looks[i].colour) << k.name << " point " << i;
        }
    }
}

TEST_F(SignificanceTest, OnTheRangeChartLessVariationIsAlwaysGood) {
    runLength("1");
    // moving ranges 2, 10, 0 against a centre of 4 and an upper limit of 9
    for (const Long direction : {-1L, 0L, 1L}) {
        // The lower limit is hidden, so the range 0 gives only 11 and not 12. Point 0 has no range
        // and gets symbol 1 with colour 0, as a point on the centre does.
        auto d = singleChart({10, 12, 2, 2}, kLimits, {4, 9, 0, true, true, false});
        SetSymbolsFromSignificance(*d, {direction, -1, -1, -1}, 1, -1, false);
        EXPECT_EQ(symbolsOf(*d), (std::vector<Long>{1, 11, 10, 11})) << direction;
        EXPECT_EQ(coloursOf(*d), (std::vector<Long>{0, kGreen, kRed, kGreen})) << direction;
    }
}

TEST_F(SignificanceTest, AskedForTheCodesSymbolsTakeThemAndColoursStay) {
    // The ranges 12 and 15 are past the limit of 9 and give 2. The two ranges of 1 are a short run
    // below the centre of 4, hence -5, and 8 ends a short run above it, hence 5.
    auto d = singleChart({11, 12, 13, 25, 10, 2, kNone, 7}, kLimits, {4, 9, 0});
    const SymbolsResult r = SetSymbolsFromSignificance(*d, kUpGoodNoTargets, 1, -1, true);
    EXPECT_TRUE(r.changed);
    // ranges: none, 1, 1, 12, 15, 8, none, none -> on part 1 point i is range i - 1
    EXPECT_EQ(symbolsOf(*d), (std::vector<Long>{11, -5, -5, 2, 2, 5, -1, -1})) << "from the last range on";
    EXPECT_EQ(coloursOf(*d), std::vector<Long>(8, -1));
    // the data part, the last point with a value being 7
    auto data = singleChart({11, 12, 13, 25, 10, 2, kNone, 7}, {10, 20, 0, false});
    // The gap at point 6 comes before the last value, so it gets 11 and is not left alone as the
    // points after the last range were.
    SetSymbolsFromSignificance(*data, kUpGoodNoTargets, 0, -1, true);
    EXPECT_EQ(symbolsOf(*data), (std::vector<Long>{12345, 12345, 12345, 2, 12345, 12345, 11, 12345}));
}

TEST_F(SignificanceTest, WhichSymbolsMayChangeIsTheUsersChoice) {
    struct Case {
        Long present;
        Long which;
        bool replaced;
    };
    // Choice 1 replaces 7 and 12 but keeps 2 and 8; choice 2 still replaces 31 but keeps 32; -1
    // replaces whatever is there, and 9 acts like -1. No case starts from symbol 9, so a
    // replacement always shows.
    const std::vector<Case> cases = {
        {-1, 1, true},  {0, 1, true},   {1, 1, true},   {7, 1, true},  {12, 1, true},
        {2, 1, false},  {8, 1, false},  {65, 1, false}, {2, 2, true},  {31, 2, true},
        {32, 2, false}, {65, 2, false}, {65, -1, true}, {2, -1, true}, {65, 9, true},
    };
    runLength("1");
    for (const Case& k : cases) {
        auto d = singleChart({12}, kLimits);
        d->Symbol.array().set(0, Value(Integer(k.present)));
        SetSymbolsFromSignificance(*d, kUpGoodNoTargets, 0, k.which, false);
        EXPECT_EQ(symbolsOf(*d)[0], k.replaced ? 9 : k.present) << k.present << " with " << k.which;
        EXPECT_EQ(coloursOf(*d)[0], kGreen) << "the colour is set either way";
    }
}

TEST_F(SignificanceTest, AColourTheUserGaveAPointThatIsNotSignificantStays) {
    struct Case {
        Single value;
        Long present;
        Long colour;
    };
    // Green, red and kBothBadUp are colours that the add-on gives itself, so on a point that is
    // not significant they are cleared to 0, while blue is taken as the user's. A significant
    // point loses even blue: 25 turns it green.
    const std::vector<Case> cases = {
        {11, kBlue, kBlue},  // a short run: not significant
        {25, kBlue, kGreen}, {0, kBlue, kRed}, {11, kGreen, 0}, {11, kRed, 0},
        {11, kBothBadUp, 0}, {11, -1, 0},      {11, 0, 0},
    };
    for (const Case& k : cases) {
        auto d = singleChart({k.value}, kLimits);
        d->PointColour.array().set(0, Value(k.present));
        SetSymbolsFromSignificance(*d, kUpGoodNoTargets, 0, -1, false);
        EXPECT_EQ(coloursOf(*d)[0], k.colour) << k.value << " coloured " << k.present;
    }
}

TEST_F(SignificanceTest, ChartsWithoutValuesOrOfTheTrendAndCusumTypesAreLeftAlone) {
    struct Case {
        const char* name;
        std::function<void(AddOnDataObject&)> make;
    };
    const std::vector<Case> cases = {
        {"no data", [](AddOnDataObject& d) { d.IsDataIn = false; }},
        {"linear trend", [](AddOnDataObject& d) { d.CType = -6; }},
        {"cusum", [](AddOnDataObject& d) { d.CType = -7; }},
        {"no values", [](AddOnDataObject& d) { d.XDataI = Value(ValueArray(ValueType::vbInteger, 0, 2)); }},
    };
    for (const Case& k : cases) {
        auto d = singleChart({12, 25, 0}, kLimits);
        k.make(*d);
        const SymbolsResult r = SetSymbolsFromSignificance(*d, kUpGoodNoTargets, 0, -1, true);
        EXPECT_FALSE(r.changed) << k.name;
        EXPECT_EQ(symbolsOf(*d), std::vector<Long>(3, -1)) << k.name;
    }
    // A run that sets colours fills in this one when it is empty; here it stays empty, so the
    // settings are left alone too.
    EXPECT_EQ(GetSetting(kDashboardApplication, "DefaultColours", "UpForBothBad", ""), "");
}

TEST_F(SignificanceTest, TheSharedColoursAreReadAndTheBothBadColourWrittenWhenEmpty) {
    runLength("1");
    SaveSetting(kDashboardApplication, "DefaultColours", "Good", "123");
    auto d = singleChart({12, 8}, kLimits);
    // Good is read as 123, and Bad, never saved, falls back to kRed. The colour for both bad is
    // written although direction 1 does not use it; a saved 42 is later used and not overwritten.
    SetSymbolsFromSignificance(*d, kUpGoodNoTargets, 0, -1, false);
    EXPECT_EQ(coloursOf(*d), (std::vector<Long>{123, kRed}));
    EXPECT_EQ(GetSetting(kDashboardApplication, "DefaultColours", "UpForBothBad", ""), "6291711");
    SaveSetting(kDashboardApplication, "DefaultColours", "UpForBothBad", "42");
    SetSymbolsFromSignificance(*d, {0, -1, -1, -1}, 0, -1, false);
    EXPECT_EQ(coloursOf(*d), (std::vector<Long>{42, kRed}));
    EXPECT_EQ(GetSetting(kDashboardApplication, "DefaultColours", "UpForBothBad", ""), "42");
}

TEST_F(SignificanceTest, OtherChartTypesTakeTheirValuesFromTheirOwnArrays) {
    // Each source holds a different number for point 1, so the value returned tells where it came
    // from: 7 from GV, 9 from RData(3), 5 from RData(0) and 2 from the chart's own data.
    auto d = singleChart({1, 2, 3}, kLimits);
    d->GV = Value(ValueArray(ValueType::vbSingle, 0, 2));
    d->PGVI = Value(ValueArray(ValueType::vbInteger, 0, 2));
    d->GV.array().set(1, Value(Single(7)));
    d->PGVI.array().set(1, Value(Integer(-1)));
    d->RData = Value(ValueArray(ValueType::vbSingle, 0, 5));
    d->RData.array().set(3, Value(Single(9)));
    d->RData.array().set(0, Value(Single(5)));
    struct Case {
        Integer type, part;
        Single value;
        Integer flag;
    };
    const std::vector<Case> cases = {
        {-4, 0, 7, -1}, {-5, 1, 7, -1}, {-7, 0, 7, -1}, {-3, 1, 9, -1},  // sub-groups: RData(2i + part), RDataI(i)
        {-1, 1, 5, -1}, {-2, 1, 2, -1}, {4, 0, 2, -1},
    };
    for (const Case& k : cases) {
        d->CType = k.type;
        EXPECT_EQ(GetPointValue(*d, 1, k.part), k.value) << k.type;
        EXPECT_EQ(GetPointFlag(*d, 1, k.part), k.flag) << k.type;
    }
    d->CType = -1;
    // Point 1 takes the first range, so point 0 has none before it: value and flag are both 0.
    EXPECT_EQ(GetPointValue(*d, 0, 1), 0);
    EXPECT_EQ(GetPointFlag(*d, 0, 1), 0);
}

}  // namespace
}  // namespace vg::pinpoint::testing
