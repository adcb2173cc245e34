// The scatter window's options in the user's settings and in a chart's add-on slot.
#include "varigram/scatter/logic/scatter_options.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/settings/user_settings.h"
#include "tests/support/recording_windows.h"
#include "tests/varigram/scatter/logic/measurements_chart.h"
#include "varigram/model/working_chart.h"

namespace vg {
namespace {

// Moves the options between three places: the user's settings, a slot string in the working chart,
// and the ScatterOptions struct. Loading starts from the built-in defaults, lays the user's
// settings over them, and lets a slot bearing the scatter plot's name override both. Saving writes
// to the settings as well as to the slot, so a test that wants to tell the two sources apart has
// to change one of them afterwards. SetUp gives a test empty settings in memory and a chart
// without a slot.
class ScatterOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        installUserSettings(std::make_shared<MemoryUserSettings>());
        resetWorkingChart();
        workingChart() = test::MeasurementsChart({1, 2, 3});
    }
    // Returns a reference into the working chart, so tests can plant a damaged slot as well as
    // read a saved one. The slots in use are numbered from 1 to 30.
    std::string& slot(Integer i) { return workingChart().strDLLInfoString[i]; }

    testing::RecordingWindows windows;
};

TEST_F(ScatterOptionsTest, CheckValuesAreStoredNegatedAndReadBackAsTheNearestWholeSize) {
    EXPECT_EQ(CheckValueText(kTicked), "-1");
    EXPECT_EQ(CheckValueText(kUnticked), "0");
    EXPECT_EQ(CheckValueText(kGreyed), "-2");
    // The sign is dropped and halves go to the even neighbour: 2.5 gives 2, -1.5 gives 2, 0.5
    // gives 0. What is then not 0, 1 or 2, or is no number at all, reads as unticked.
    const std::pair<const char*, Integer> texts[] = {
        {"-1", 1},    {"0", 0},     {"-2", 2}, {"1", 1},   {"2.5", 2},
        {"-1.5", 2},  {"0.5", 0},   {"", 0},   {"yes", 0}, {"-3", 0},  // not a value of a check box
        {"1E400", 0}, {"99999", 0},
    };
    for (const auto& [text, value] : texts) EXPECT_EQ(CheckValueFromText(text), value) << '"' << text << '"';
}

TEST_F(ScatterOptionsTest, AChartWithoutASlotOpensWithTheUsersDefaultsOrTheirOwnDefaults) {
    const ScatterSettings fresh = LoadScatterSettings(workingChart());
    EXPECT_EQ(fresh.options, ScatterOptions{});
    // Slot 0 means that none was found, which works because the real ones start at 1.
    EXPECT_EQ(fresh.slot, 0);
    EXPECT_FALSE(fresh.compareMode);

    // Three of the settings are written and the rest left out, to show that a missing one falls
    // back to its own default: together stays ticked.
    SaveSetting("VGScatPl", "StartUp", "SolidSymbols", "0");
    SaveSetting("VGScatPl", "StartUp", "Lag", "4");
    SaveSetting("VGScatPl", "StartUp", "ZeroLine", "-2");
    const ScatterOptions saved = LoadScatterSettings(workingChart()).options;
    EXPECT_EQ(saved.solidSymbols, kUnticked);
    EXPECT_EQ(saved.lag, "4");
    EXPECT_EQ(saved.zeroLine, kGreyed);
    EXPECT_EQ(saved.together, kTicked);
    EXPECT_TRUE(windows.boxes.empty());
}

TEST_F(ScatterOptionsTest, TheSlotRoundTripsInLagModeAndInCompareMode) {
    ScatterOptions o;
    o.lag = "3";
    ASSERT_TRUE(SaveScatterSettings(o, false, false));
    // The add-on's name, a tab, then the data: the head "1;", the solid symbols, the lag and one
    // more check value. The return value tells whether the slot was changed.
    EXPECT_EQ(slot(1), "VGScatPl\t1;\t-1\t3\t-1");
    EXPECT_EQ(GetSetting("VGScatPl", "StartUp", "Lag"), "3");
    EXPECT_EQ(GetSetting("VGScatPl", "StartUp", "JoinBetweenMissing"), "-1");
    // The same options again write nothing.
    EXPECT_FALSE(SaveScatterSettings(o, false, false));

    // The chart's slot overrides the user's defaults.
    SaveSetting("VGScatPl", "StartUp", "Lag", "9");
    const ScatterSettings back = LoadScatterSettings(workingChart());
    EXPECT_EQ(back.options.lag, "3");
    EXPECT_EQ(back.slot, 1);
    EXPECT_EQ(back.dataAsLoaded, "1;\t-1\t3\t-1");

    ScatterOptions compare;
    compare.lag = "3";
    compare.solidSymbols = kUnticked;
    compare.varySymbols = kUnticked;
    compare.zeroLine = kGreyed;
    ASSERT_TRUE(SaveScatterSettings(compare, true, true));
    // Compare mode adds five values after the first three. The two zeros are the unticked
    // solidSymbols and varySymbols, and the closing -2 is the greyed zeroLine. The slot already
    // held by the add-on is overwritten, not a second one taken.
    EXPECT_EQ(slot(1), "VGScatPl\t1;comp;\t0\t3\t-1\t-1\t-1\t0\t-1\t-2");
    const ScatterSettings compared = LoadScatterSettings(workingChart());
    EXPECT_TRUE(compared.compareMode);
    EXPECT_EQ(compared.options, compare);
    // Compare mode without graphs from each row keeps the plain head but writes the five options.
    EXPECT_EQ(ScatterSlotData(compare, true, false), "1;\t0\t3\t-1\t-1\t-1\t0\t-1\t-2");
}

TEST_F(ScatterOptionsTest, ASlotIsFoundWhateverItsCaseAndItsLagIsHeldToWhatTheLagBoxShows) {
    // An empty lag or a whole number from 0 to 99 is kept. Anything else, such as 100, 2.5 or -1,
    // becomes 1.
    const std::pair<const char*, const char*> lags[] = {
        {"7", "7"},   {"0", "0"},  {"", ""},     {"99", "99"}, {"100", "1"},
        {"2.5", "1"}, {"-1", "1"}, {"1E9", "1"}, {"abc", "1"},
    };
    for (const auto& [stored, shown] : lags) {
        slot(5) = std::string(" vgscatpl \t1;\t0\t") + stored + "\t0";
        const ScatterSettings s = LoadScatterSettings(workingChart());
        EXPECT_EQ(s.slot, 5);
        EXPECT_EQ(s.options.lag, shown) << '"' << stored << '"';
        // A lag that had to be replaced does not cost the chart its other options.
        EXPECT_EQ(s.options.solidSymbols, kUnticked);
    }
    // Missing fields read as empty: the boxes clear, the lag box empties.
    slot(5) = "VGScatPl\t1;comp;";
    const ScatterSettings shortSlot = LoadScatterSettings(workingChart());
    EXPECT_TRUE(shortSlot.compareMode);
    EXPECT_EQ(shortSlot.options.lag, "");
    EXPECT_EQ(shortSlot.options.together, kUnticked);
    EXPECT_TRUE(windows.boxes.empty());
}

TEST_F(ScatterOptionsTest, AnUnreadableHeadGivesTheMessageAndTheDefaults) {
    // The head "2;" is not known, so the fields behind it are ignored: the stored lag of 5 gives
    // way to the default of 1. The slot number is still reported, and saving then reuses slot 2.
    slot(2) = "VGScatPl\t2;\t0\t5\t0";
    const ScatterSettings s = LoadScatterSettings(workingChart());
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].prompt,
              "Unable to read additional scatter plot information. Defaults will be used instead.");
    EXPECT_EQ(windows.boxes[0].buttons, kBoxExclamation);
    EXPECT_EQ(s.options, ScatterOptions{});
    EXPECT_EQ(s.slot, 2);
    // Closing replaces it with the options in force.
    EXPECT_TRUE(SaveScatterSettings(s.options, false, false));
    EXPECT_EQ(slot(2), "VGScatPl\t1;\t-1\t1\t-1");
}

TEST_F(ScatterOptionsTest, WithEverySlotTakenNothingIsWrittenButTheDefaultsAreSaved) {
    // The names differ from the scatter plot's, so there is neither a slot of its own nor a free
    // one, and the others must come through untouched.
    for (Integer i = 1; i <= 30; ++i) slot(i) = "Other" + std::to_string(i) + "\tx";
    ScatterOptions o;
    o.lag = "6";
    EXPECT_FALSE(SaveScatterSettings(o, false, false));
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].prompt, "Unable to store data specific to add-on, update varigram.");
    for (Integer i = 1; i <= 30; ++i) EXPECT_EQ(slot(i), "Other" + std::to_string(i) + "\tx");
    EXPECT_EQ(GetSetting("VGScatPl", "StartUp", "Lag"), "6");
}

TEST_F(ScatterOptionsTest, TheDefaultPictureBoxFollowsTheChartsDefaultPicture) {
    // Greyed stands for a picture that belongs to another add-on. Turning it back into a name has
    // to return the current name unchanged, or merely closing the window would take the chart away
    // from that add-on.
    EXPECT_EQ(DefaultPictureCheckValue(""), kUnticked);
    EXPECT_EQ(DefaultPictureCheckValue("vgscatpl"), kTicked);
    EXPECT_EQ(DefaultPictureCheckValue("Sleuth"), kGreyed);
    EXPECT_EQ(DefaultPictureFromCheckValue(kTicked, "Sleuth"), "VGScatPl");
    EXPECT_EQ(DefaultPictureFromCheckValue(kUnticked, "Sleuth"), "");
    EXPECT_EQ(DefaultPictureFromCheckValue(kGreyed, "Sleuth"), "Sleuth");
}

}  // namespace
}  // namespace vg
