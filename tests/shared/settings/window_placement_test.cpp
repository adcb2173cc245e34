// Window placement values in the settings, through a window that records what is done to it.
#include "shared/settings/window_placement.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/settings/user_settings.h"
#include "runtime/locale.h"

namespace vg {
namespace {

// Each change asked of this window is kept as text in calls, so a test can compare what was done
// and in which order. setWindowState also updates now; the moves only record and leave now as the
// test set it.
class FakeWindow : public PlacedWindow {
public:
    explicit FakeWindow(std::string name) : name_(std::move(name)) {}
    std::string windowName() const override { return name_; }
    bool isVisible() const override { return visible; }
    WindowPlacement placement() const override { return now; }
    void setWindowState(Integer state) override {
        calls.push_back("state " + std::to_string(state));
        now.state = state;
    }
    void moveTo(Single left, Single top) override {
        // int() cuts the fraction off, so a top of 750.5 is recorded as 750. The missing size part
        // tells this call from the four-number one.
        calls.push_back("move " + std::to_string(int(left)) + " " + std::to_string(int(top)));
    }
    void moveTo(Single left, Single top, Single width, Single height) override {
        calls.push_back("move " + std::to_string(int(left)) + " " + std::to_string(int(top)) + " size " +
                        std::to_string(int(width)) + " " + std::to_string(int(height)));
    }

    bool visible = true;
    WindowPlacement now;
    std::vector<std::string> calls;

private:
    std::string name_;
};

using Calls = std::vector<std::string>;

class WindowPlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        // installUserSettings hands back the store it replaces; it is kept so that TearDown can
        // put it back.
        previous_ = installUserSettings(std::make_shared<MemoryUserSettings>());
        SetPlacementApplication("varigram");
    }
    void TearDown() override {
        SetPlacementApplication("");
        installUserSettings(previous_);
    }
    std::shared_ptr<UserSettings> previous_;
};

TEST_F(WindowPlacementTest, FirstStartOpensTheMainWindowMaximised) {
    FakeWindow main("frminput");
    RestoreWindowPlacement(main, kWindowMaximised);
    EXPECT_EQ(main.calls, (Calls{"state 2"}));
}

TEST_F(WindowPlacementTest, SavesStatePositionAndSizeOfANormalWindow) {
    FakeWindow main("frminput");
    main.now = WindowPlacement{kWindowNormal, 1500, 750.5f, 9000, 7200};
    SaveWindowPlacement(main);
    // The section is "Window" with the window's name joined on. The stored top keeps its fraction,
    // although the move recorded below shows 750.
    EXPECT_EQ(GetAllSettings("varigram", "Windowfrminput"),
              (SettingPairs{
                  {"WindowState", "0"}, {"Left", "1500"}, {"Top", "750.5"}, {"Width", "9000"}, {"Height", "7200"}}));

    FakeWindow again("frminput");
    RestoreWindowPlacement(again, kWindowMaximised);
    // The state is set before the move, and the stored 0 wins over the maximised default.
    EXPECT_EQ(again.calls, (Calls{"state 0", "move 1500 750 size 9000 7200"}));
    FakeWindow toolBox("frminput");
    RestoreWindowPlacement(toolBox, kWindowMaximised, "", true);  // position only: the size is ignored
    EXPECT_EQ(toolBox.calls, (Calls{"state 0", "move 1500 750"}));
}

TEST_F(WindowPlacementTest, MaximisedKeepsTheLastNormalPlaceAndMinimisedOrHiddenWriteNothing) {
    FakeWindow w("frmgraph");
    w.now = WindowPlacement{kWindowNormal, 300, 200, 4000, 3000};
    SaveWindowPlacement(w);
    w.now.state = kWindowMaximised;
    w.now.left = 0;  // what a maximised window reports is not its normal place
    SaveWindowPlacement(w);
    EXPECT_EQ(GetSetting("varigram", "Windowfrmgraph", "WindowState"), "2");
    EXPECT_EQ(GetSetting("varigram", "Windowfrmgraph", "Left"), "300");

    // Both saves below must be dropped whole: the first would put the minimised state over the 2,
    // the second, from a hidden window, would store state 0 and Left 999.
    w.now.state = kWindowMinimised;
    SaveWindowPlacement(w);
    w.now.state = kWindowNormal;
    w.visible = false;
    w.now.left = 999;
    SaveWindowPlacement(w);
    EXPECT_EQ(GetSetting("varigram", "Windowfrmgraph", "WindowState"), "2");
    EXPECT_EQ(GetSetting("varigram", "Windowfrmgraph", "Left"), "300");

    FakeWindow reopened("frmgraph");
    RestoreWindowPlacement(reopened, kWindowNormal);
    EXPECT_EQ(reopened.calls, (Calls{"state 2"}));
}

TEST_F(WindowPlacementTest, TheChartWindowOpensWhereTheMainWindowWas) {
    FakeWindow main("frminput");
    main.now = WindowPlacement{kWindowNormal, 120, 240, 6000, 4500};
    SaveWindowPlacement(main);
    FakeWindow chart("frmgraph");
    // The third argument names the window whose values are read, here the main window. Restoring
    // writes nothing, so the chart window's own section stays empty.
    RestoreWindowPlacement(chart, kWindowMaximised, "frminput");
    EXPECT_EQ(chart.calls, (Calls{"state 0", "move 120 240 size 6000 4500"}));
    EXPECT_TRUE(GetAllSettings("varigram", "Windowfrmgraph").empty());
}

TEST_F(WindowPlacementTest, ValuesThatAreNotNumbersTakeTheirDefaults) {
    SaveSetting("varigram", "Windowfrmtext", "WindowState", "0");
    SaveSetting("varigram", "Windowfrmtext", "Left", "left edge");
    SaveSetting("varigram", "Windowfrmtext", "Top", "");
    // 1E40 is a number but too large for a Single, which ends at about 3.4E38, so the width falls
    // back to 6400. Each value is judged alone: the height of 4500 is still used.
    SaveSetting("varigram", "Windowfrmtext", "Width", "1E40");
    SaveSetting("varigram", "Windowfrmtext", "Height", "4500");
    FakeWindow w("frmtext");
    RestoreWindowPlacement(w, kWindowMaximised);
    EXPECT_EQ(w.calls, (Calls{"state 0", "move 0 0 size 6400 4500"}));

    struct {
        const char* stored;
        // 7 and -1 are numbers but not accepted as states, so they give way to the default just as
        // "x" does. A stored 1 makes no call at all, neither state nor move.
        Calls calls;
    } states[] = {{"x", {"state 2"}}, {"7", {"state 2"}}, {"-1", {"state 2"}}, {"1", {}}, {"2", {"state 2"}}};
    for (const auto& s : states) {
        SaveSetting("varigram", "Windowfrmscatter", "WindowState", s.stored);
        FakeWindow scatter("frmscatter");
        RestoreWindowPlacement(scatter, kWindowMaximised);
        EXPECT_EQ(scatter.calls, s.calls) << "stored state " << s.stored;
    }
}

TEST_F(WindowPlacementTest, NumbersGoThroughTheUsersDecimalSeparator) {
    NumberLocale comma;
    comma.decimalSeparator = ',';
    comma.thousandsSeparator = '.';
    ScopedUserLocale scope(comma);
    // This overload takes name, visibility and placement without a window. 1234.5 is written with
    // the comma and no thousands separator, and must read back unchanged under the same locale.
    SaveWindowPlacement("frmMultiSlave", true, WindowPlacement{kWindowNormal, 1234.5f, 0, 6400, 6000});
    EXPECT_EQ(GetSetting("varigram", "WindowfrmMultiSlave", "Left"), "1234,5");
    EXPECT_FLOAT_EQ(ReadWindowPlacement("frmMultiSlave", kWindowMaximised).left, 1234.5f);
}

// A twip is 1/1440 inch, so a pixel is 1440 / 96 = 15 twips, or 12 at 120 dpi. 1280 / 3 pixels
// times 15 give 6400 twips, and 1440 twips at 144 dpi are one inch, 144 pixels.
TEST(Twips, FifteenToAPixelAt96Dpi) {
    EXPECT_DOUBLE_EQ(TwipsPerPixel(), 15.0);
    EXPECT_DOUBLE_EQ(TwipsPerPixel(120), 12.0);
    EXPECT_FLOAT_EQ(PixelsToTwips(1280.0 / 3), 6400.0f);
    EXPECT_DOUBLE_EQ(TwipsToPixels(6000), 400.0);
    EXPECT_DOUBLE_EQ(TwipsToPixels(1440, 144), 144.0);
}

TEST(PlacementApplication, IsTheExecutablesNameUnlessSet) {
    // Holds only while no name is set, so it depends on the fixture's TearDown having cleared
    // "varigram", and on the test's executable keeping this name.
    EXPECT_EQ(PlacementApplication(), "shared_settings_window_placement_test");
    SetPlacementApplication("Webloom");
    EXPECT_EQ(PlacementApplication(), "Webloom");
    SetPlacementApplication("");
}

}  // namespace
}  // namespace vg
