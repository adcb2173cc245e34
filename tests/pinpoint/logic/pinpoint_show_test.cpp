// The symbols add-on's Show: the silent run that the program asks for while drawing, and what
// the options window's choices do to the chart, its slot text and the settings.
#include "pinpoint/logic/pinpoint_show.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pinpoint/logic/dashboard_colours.h"
#include "platform/settings/user_settings.h"
#include "tests/pinpoint/logic/pinpoint_chart.h"

namespace vg::pinpoint::testing {
namespace {

// Drives ShowPinpoint by both of its routes. A slot text that begins with the program's request
// makes it work silently: the request is taken off, symbols and colours are set on the chart, and
// no window opens. Without the request it opens the options window, replaced here by a function,
// and the answer goes into the slot text and the settings. The outcome is read from the chart,
// where blnReadOnly means that the chart itself has not changed.
const Lines kLimits{10, 20, 0};

class ShowTest : public PinpointTest {
protected:
    // The window that the interactive run opens, answered with these choices.
    void answerWindow(std::function<void(OptionsWindowFields&)> choose) {
        // The fields are recorded before choose changes them, so given holds what ShowPinpoint
        // handed to the window. With an empty choose the cancel field stays set, which counts as
        // closing the window with Cancel.
        SetOptionsWindow([this, choose](OptionsWindowFields& f, AddOnDataObject&) {
            given.push_back(f);
            if (choose) choose(f);
        });
    }
    static std::string symbolsAddOn() { return GetSetting("Varigram", "StartUp", "DiagnosisForSymbolsDLL", "?"); }

    std::vector<OptionsWindowFields> given;
};

TEST_F(ShowTest, ASilentRunSetsTheSymbolsOfTheChartPartAndKeepsTheSlotText) {
    auto d = singleChart({11, 12, 13, 12, 11, 12, 13, 11, 25}, kLimits);
    // Everything up to the first tab is the request, with 0 naming the chart part; in the slot's
    // own text after it, -1 makes up bad. The eight points from 11 to 13 just reach the run length
    // and get 9, while 25 is past the upper limit of 20 and gets 10.
    d->DLLInfoString = "VGInfoSpecial=symbols0\t1;targetrefs;\t-1\t\t\t\t";
    answerWindow({});
    ShowPinpoint(*d);
    EXPECT_TRUE(given.empty()) << "no window";
    EXPECT_FALSE(d->cancelled());
    EXPECT_FALSE(d->blnReadOnly);
    EXPECT_EQ(d->DLLInfoString, "1;targetrefs;\t-1\t\t\t\t");
    EXPECT_EQ(symbolsOf(*d), (std::vector<Long>{9, 9, 9, 9, 9, 9, 9, 9, 10}));
    EXPECT_EQ(coloursOf(*d), std::vector<Long>(9, kRed)) << "up is bad";

    // The same run again changes nothing, so nothing is to be read back.
    d->DLLInfoString = "VGInfoSpecial=symbols0\t" + d->DLLInfoString;
    ShowPinpoint(*d);
    EXPECT_TRUE(d->blnReadOnly);
    EXPECT_FALSE(d->cancelled());
}

TEST_F(ShowTest, ASlotTextOfAnotherFormatIsUsedOnlyWhenTheUserSaysYes) {
    for (const int reply : {7, 6}) {
        auto d = singleChart({25}, kLimits);
        // The format field 2;x does not begin with 1; and so raises the question. After a yes the
        // next field still counts: its 0 makes both sides bad.
        d->DLLInfoString = "VGInfoSpecial=symbols0\t2;x\t0";
        boxes.clear();
        answer = reply;
        ShowPinpoint(*d);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].prompt, UnreadableSlotMessage("2;x\t0"));
        EXPECT_EQ(boxes[0].buttons, kAddOnBoxYesNo + kAddOnBoxExclamation);
        EXPECT_EQ(boxes[0].title, "Pinpoint");
        if (reply == kAddOnAnswerYes) {
            EXPECT_FALSE(d->cancelled());
            EXPECT_EQ(symbolsOf(*d), std::vector<Long>{10}) << "read on: a filled up-triangle";
            EXPECT_EQ(coloursOf(*d), std::vector<Long>{kBothBadUp}) << "both sides bad, as field 2 says";
        } else {
            EXPECT_TRUE(d->cancelled());
            EXPECT_TRUE(d->blnReadOnly);
            EXPECT_EQ(symbolsOf(*d), std::vector<Long>{-1});
        }
    }
}

TEST_F(ShowTest, TheWindowIsOpenedWithTheChartsOptionsAndTheSettings) {
    struct Case {
        std::string named;
        bool useAddOn, none;
    };
    // The name is compared without regard to case or to blanks around it. An empty setting means
    // that no symbols add-on is chosen, and another add-on's name leaves both choices off.
    const std::vector<Case> cases = {{"", false, true}, {" pinPOINT ", true, false}, {"Other", false, false}};
    SaveSetting(kPinpointName, "Defaults", "WhichSymbolsToSet", "2");
    answerWindow({});
    for (const Case& k : cases) {
        SaveSetting("Varigram", "StartUp", "DiagnosisForSymbolsDLL", k.named);
        auto d = singleChart({25}, kLimits);
        // After the format come the direction and the upper, centre and lower targets; the centre
        // is empty here and arrives as -1.
        d->DLLInfoString = "1;targetrefs;\t0\t2\t\t1\t";
        given.clear();
        ShowPinpoint(*d);
        ASSERT_EQ(given.size(), 1u);
        EXPECT_EQ(given[0].options, (SymbolsOptions{0, 2, -1, 1}));
        EXPECT_EQ(given[0].whichSymbols, 2);
        EXPECT_EQ(given[0].useAddOn, k.useAddOn) << k.named;
        EXPECT_EQ(given[0].none, k.none) << k.named;
        // The window was closed with Cancel: nothing changes.
        EXPECT_TRUE(d->cancelled());
        EXPECT_TRUE(d->blnReadOnly);
        EXPECT_EQ(d->DLLInfoString, "1;targetrefs;\t0\t2\t\t1\t");
        EXPECT_EQ(symbolsAddOn(), k.named);
    }
}

TEST_F(ShowTest, ConfirmedOptionsGoIntoTheSlotTextAndTheSettings) {
    struct Case {
        const char* name;
        SymbolsOptions options;
        std::string text;
    };
    // The slot starts with direction 0, so the text has to change in each case. Up good without
    // targets is what an empty text already means, so nothing is written for it.
    const std::vector<Case> cases = {
        {"up good", {1, -1, -1, -1}, ""},
        {"up bad", {-1, -1, -1, -1}, "1;targetrefs;\t-1\t\t\t\t"},
        {"up good with a target", {1, -1, 3, -1}, "1;targetrefs;\t1\t\t3\t\t"},
    };
    for (const Case& k : cases) {
        answerWindow([&k](OptionsWindowFields& f) {
            f.cancel = false;
            f.options = k.options;
            f.whichSymbols = -1;
            f.useAddOn = true;
            f.none = false;
        });
        auto d = singleChart({25}, kLimits);
        d->DLLInfoString = "1;targetrefs;\t0\t\t\t\t";
        ShowPinpoint(*d);
        EXPECT_FALSE(d->cancelled()) << k.name;
        EXPECT_TRUE(d->blnReadOnly) << "the chart is not read back, only the slot text " << k.name;
        EXPECT_EQ(d->DLLInfoString, k.text) << k.name;
        EXPECT_EQ(symbolsOf(*d), std::vector<Long>{-1}) << "no symbols set " << k.name;
        EXPECT_EQ(symbolsAddOn(), "Pinpoint");
        EXPECT_EQ(GetSetting(kPinpointName, "Defaults", "WhichSymbolsToSet", ""), "-1");
    }
}

TEST_F(ShowTest, NotSettingTheSymbolsCanResetThemAndTheColoursOfEveryPoint) {
    struct Case {
        bool symbols, colours;
    };
    for (const Case& k : std::vector<Case>{{false, false}, {true, false}, {false, true}, {true, true}}) {
        // Put back for each case, because the one before emptied it by choosing none.
        SaveSetting("Varigram", "StartUp", "DiagnosisForSymbolsDLL", "Pinpoint");
        answerWindow([&k](OptionsWindowFields& f) {
            f.cancel = false;
            f.useAddOn = false;
            f.none = true;
            f.resetSymbols = k.symbols;
            f.resetColours = k.colours;
        });
        auto d = singleChart({25, 8, 12}, kLimits);
        // Points 0 and 1 lie within GVMax and carry something to reset; point 2 lies beyond it, so
        // its symbol 4 has to survive in every case.
        d->Symbol.array().set(0, Value(Integer(5)));
        d->Symbol.array().set(2, Value(Integer(4)));
        d->PointColour.array().set(1, Value(Long(77)));
        d->GVMax = 1;  // the points up to GVMax
        ShowPinpoint(*d);
        EXPECT_EQ(symbolsAddOn(), "");
        // A reset changes the chart itself, so the chart must be read back; otherwise only the
        // setting has changed.
        EXPECT_EQ(d->blnReadOnly, !k.symbols && !k.colours);
        EXPECT_EQ(symbolsOf(*d), (std::vector<Long>{k.symbols ? -1 : 5, -1, 4}));
        EXPECT_EQ(coloursOf(*d), (std::vector<Long>{-1, k.colours ? -1 : 77, -1}));
    }
}

}  // namespace
}  // namespace vg::pinpoint::testing
