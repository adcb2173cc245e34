// The View menu's ticks as it opens, and the options its commands store.
#include "varigram/chartwindow/logic/view_menu.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/settings/user_settings.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/options/drawing_startup.h"
#include "varigram/options/program_state.h"

namespace vg {
namespace {

// Checks which View menu items are ticked for the current state, and what the menu's commands
// store. A test changes a setting or calls a command, then has ViewMenuTicksOnOpen work out the
// ticks afresh, as an opening menu would. Some choices are read back from the "Graphs" settings,
// while grid lines live in program state. That state is shared by the whole process, so the
// fixture resets it before and after a test and swaps the user settings for an in-memory store.
class ViewMenuTest : public ::testing::Test {
protected:
    ViewMenuTest() : settings_(installUserSettings(std::make_shared<MemoryUserSettings>())) {
        resetDrawingState();
        SetGridLineFlags(0);
    }
    // The previous settings go back last, so anything the two resets might store lands in the
    // in-memory store and not in the user's own.
    ~ViewMenuTest() override {
        SetGridLineFlags(0);
        resetDrawingState();
        installUserSettings(settings_);
    }

    // Looking up a name that is not in the map with [] gives false, the same as an item that is
    // there but not ticked.
    static std::map<std::string, bool> ticks(bool multiple = false, bool superimposed = false) {
        std::map<std::string, bool> out;
        for (const ViewMenuTick& t : ViewMenuTicksOnOpen(multiple, superimposed)) out[t.item] = t.checked;
        return out;
    }
    // The default "(none)" tells a key that was never written from one stored as "0".
    static std::string graphs(const char* key) { return GetSetting("Varigram", "Graphs", key, "(none)"); }

    std::shared_ptr<UserSettings> settings_;
};

TEST_F(ViewMenuTest, ABackgroundChosenAsOtherThatEqualsANamedColourTicksThatColour) {
    // The colour is stored as a decimal number: 0x00FF8040 is 16711680 + 32768 + 64 = 16744512.
    SetBackgroundColour(0x00FF8040);
    EXPECT_EQ(graphs("BackgroundColour"), "16744512");
    auto t = ticks();
    EXPECT_TRUE(t["mnuViewBackGroundOther"]);
    EXPECT_FALSE(t["mnuViewBackGroundYellow"]);
    // 12648447 is the value of kBackgroundSoftYellow, so the tick follows the colour's value and
    // moves from Other to Yellow.
    SetBackgroundColour(12648447);
    t = ticks();
    EXPECT_TRUE(t["mnuViewBackGroundYellow"]);
    EXPECT_FALSE(t["mnuViewBackGroundOther"]);
    EXPECT_FALSE(t["mnuViewBackGroundWhite"]);
    EXPECT_EQ(drawingState().lngBackgroundColour, kBackgroundSoftYellow);
    EXPECT_EQ(graphs("BackgroundColour"), "12648447");
}

TEST_F(ViewMenuTest, StoredPercentagesTickTheirItemOrOther) {
    // "100.0" ticks the 100 item, so the stored text is compared as a number. 110 has no item of
    // its own and "big" is no number, and both fall to Other.
    struct Case {
        const char* stored;
        const char* tickedItem;
    } cases[] = {{"100.0", "mnuViewSymbolSize100"},
                 {"120", "mnuViewSymbolSize120"},
                 {"110", "mnuViewSymbolSizeOther"},
                 {"big", "mnuViewSymbolSizeOther"}};
    for (const Case& c : cases) {
        SaveSetting("Varigram", "Graphs", "SymbolSizePercentage", c.stored);
        for (const auto& [item, checked] : ticks()) {
            // rfind with position 0 is a test for the prefix. It keeps the loop to the symbol size
            // items, where the expected one must be ticked and the others not.
            if (item.rfind("mnuViewSymbolSize", 0) == 0) {
                EXPECT_EQ(checked, item == c.tickedItem) << c.stored << ": " << item;
            }
        }
    }
    // Nothing stored reads as 100.
    EXPECT_TRUE(ticks()["mnuViewFontSize100"]);
    SaveSetting("Varigram", "Graphs", "OverallFontScaleFactorPercentage", "75");
    EXPECT_TRUE(ticks()["mnuViewFontSize75"]);
    EXPECT_FALSE(ticks()["mnuViewFontSizeOther"]);
}

TEST_F(ViewMenuTest, ThePercentageInputStoresGeneralNumbersAndRefusesTheRest) {
    // An empty answer stores nothing and gives no message, unlike text, zero, negative or far too
    // large numbers, which are refused with one. Accepted answers are written in their shortest
    // form: "1e2" as 100 and "87.50" as 87.5.
    struct Case {
        const char* answer;
        const char* stored;  // nullptr: nothing stored
        bool message;
    } cases[] = {{"1e2", "100", false},    {"87.50", "87.5", false}, {"110", "110", false},  {"", nullptr, false},
                 {"large", nullptr, true}, {"0", nullptr, true},     {"-50", nullptr, true}, {"100000", nullptr, true},
                 {"1e300", nullptr, true}, {"50", "50", false},      {"150", "150", false}};
    for (const Case& c : cases) {
        const PercentageAnswer a = ReadPercentageAnswer(c.answer);
        EXPECT_EQ(a.store.has_value(), c.stored != nullptr) << c.answer;
        // EXPECT_EQ does not end the test when it fails, so a.store is checked again before it is
        // dereferenced.
        if (c.stored != nullptr && a.store) {
            EXPECT_EQ(*a.store, c.stored) << c.answer;
        }
        EXPECT_EQ(!a.message.empty(), c.message) << c.answer;
    }
    EXPECT_EQ(ReadPercentageAnswer("large").message, "Please enter a valid number");
}

TEST_F(ViewMenuTest, GridLinesSwitchOneBitEachAndAreKeptForTheExit) {
    // Vertical lines are bit 2 and horizontal lines bit 1. The flags go from 0 to 2 here, then to
    // 3 and back to 1 with the two toggles further down.
    ToggleGridLines(kGridVertical);
    EXPECT_EQ(GridLineFlags(), 2);
    EXPECT_EQ(appState().options.PrintGridNew, 2);
    EXPECT_EQ(drawingStartupValues().intGridLineFlags, 2);
    auto t = ticks();
    EXPECT_TRUE(t["mnuViewGridVert"]);
    EXPECT_FALSE(t["mnuViewGridHoriz"]);
    ToggleGridLines(kGridHorizontal);
    ToggleGridLines(kGridVertical);
    EXPECT_EQ(GridLineFlags(), 1);
    EXPECT_EQ(graphs("PrintGridNew"), "(none)") << "no setting is written by the menu";
}

TEST_F(ViewMenuTest, FlagsOfTheMenuReadAnyNonZeroNumberAsOn) {
    // With nothing stored the flag counts as off, so the first toggle turns it on and writes "-1".
    // The "1" saved for DisplayBold below must read as on too.
    ToggleQuestionMarkOnRight();
    EXPECT_EQ(graphs("PutQuestionMarksToRightOfSymbol"), "-1");
    EXPECT_TRUE(ticks()["mnuViewQuestionMarkOnRight"]);
    ToggleQuestionMarkOnRight();
    EXPECT_EQ(graphs("PutQuestionMarksToRightOfSymbol"), "0");

    SaveSetting("Varigram", "Graphs", "DisplayBold", "1");
    SaveSetting("Varigram", "Graphs", "ShowHyperLink", "0");
    SaveSetting("Varigram", "Graphs", "QuestionMarkSymbol", " ** ");
    // The ticks for multiple and superimposed charts come from these two arguments, not from the
    // stored settings.
    auto t = ticks(true, false);
    EXPECT_TRUE(t["mnuViewDisplayBold"]);
    EXPECT_FALSE(t["mnuViewShowHyperLinkButton"]);
    EXPECT_TRUE(t["mnuViewQuestionMarkSymbolAsterix"]);
    EXPECT_FALSE(t["mnuViewQuestionMarkSymbolQues"]);
    EXPECT_TRUE(t["mnuViewMultipleCharts"]);
    EXPECT_FALSE(t["mnuViewSuperimoseCharts"]);
    SaveSetting("Varigram", "Graphs", "QuestionMarkSymbol", "#");
    EXPECT_TRUE(ticks()["mnuViewQuestionMarkSymbolOther"]);
}

}  // namespace
}  // namespace vg
