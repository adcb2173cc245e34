// The info ribbon's states, the Save, Undo and Redo descriptions, and the comment watch.
#include "varigram/mainwindow/logic/info_ribbon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varigram/commands/command_test_support.h"
#include "varigram/commands/chart_command.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/undo/undo_steps.h"

namespace vg {
namespace {

// The window as the ribbon sees it: a ribbon of 800 by 73 pixels, a pointer the test moves, and
// a record of what the ribbon did.
class FakeRibbonWindow : public InfoRibbonHost {
public:
    PixelPoint at{};
    std::string status = "";
    // Tells whose text the status line holds: "info" after a button's description, empty once the
    // chart's own information is back. The text itself stays in status even after
    // restoreChartInfo.
    std::string tag;
    int timer = 0;  // the interval running, 0 stopped
    int popupId = -1;
    PixelPoint popupAt{};
    int chartInfoRestored = 0;

    PixelPoint pointer() const override { return at; }
    int ribbonWidth() const override { return 800; }
    int ribbonHeight() const override { return 73; }
    // The popup's text is dropped here; a test that cares about the wording reads status or the
    // table instead.
    void showPopup(int id, const std::string&, int x, int y) override {
        popupId = id;
        popupAt = {x, y};
    }
    void hidePopup() override { popupId = -1; }
    void setStatusText(const std::string& text) override {
        status = text;
        tag = "info";
    }
    std::string statusTag() const override { return tag; }
    void restoreChartInfo() override {
        ++chartInfoRestored;
        tag.clear();
    }
    // Nothing fires by itself: the fake notes the interval, and a test calls ticks() to stand for
    // the elapsed time. A tick therefore reaches the ribbon even while timer is 0.
    void startTimer(int milliseconds) override { timer = milliseconds; }
    void stopTimer() override { timer = 0; }
    bool undoDiagnostics() const override { return false; }
};

class InfoRibbonTest : public testing::CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        // The places matter to the tests: Save and Print lie in the upper row with a gap from x 94
        // to 154, so (120, 10) is on the ribbon but on no button. Data Missing starts at y 39, in
        // the row below.
        table.rect[info_id::kSave] = {67, 4, 94, 31};
        table.rect[info_id::kPrint] = {154, 4, 181, 31};
        table.rect[info_id::kDataMissing] = {7, 39, 34, 66};
        WorkingChart& c = workingChart();
        c.CType = 0;
        c.TNVal = 2;
        // The arrays are sized from the chart's own fields, so type and last point index have to
        // be set first; TNVal 2 means the points 0 to 2.
        ResizeChartArrays(c);
    }
    // The pointer rests at the place and the ribbon hears of it; then ticks.
    void restOn(int id, int x, int y) {
        // The pointer moves before the ribbon is told, so that later ticks find it over the same
        // button. The ribbon gets the place relative to the button's corner: (70, 10) on Save
        // becomes (3, 6).
        window.at = {x, y};
        const HoverRect& r = table.rect[std::size_t(id)];
        ribbon.showButtonInfo(id, x - r.left, y - r.top);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) ribbon.tick();
    }

    // Members are built in the order of their declaration, and ribbon takes both table and window,
    // so it has to stay the last of the three.
    ButtonInfoTable table = MakeButtonInfoTable();
    FakeRibbonWindow window;
    InfoRibbon ribbon{window, table};
};

TEST_F(InfoRibbonTest, TheFirstPopupWaits750MsAndTheNextOnes50Ms) {
    restOn(info_id::kSave, 70, 10);
    EXPECT_EQ(window.timer, 750);
    EXPECT_EQ(ribbon.tag(), "2");
    EXPECT_EQ(window.popupId, -1);
    ticks(1);
    EXPECT_EQ(window.popupId, info_id::kSave);
    EXPECT_EQ(window.popupAt.x, 70);
    EXPECT_EQ(window.timer, 50);
    EXPECT_EQ(window.status, "Saves the current control chart to a file (data saved)");
    // On to the next button within the lingering time: 50 ms.
    window.at = {120, 10};
    // Leaving a button takes two ticks to check: the first turns the tag to "off", and after the
    // second the popup is gone. The ribbon is still active then, which is why Print gets the short
    // wait.
    ticks(1);
    EXPECT_EQ(ribbon.tag(), "off");
    ticks(1);
    EXPECT_EQ(window.popupId, -1);
    restOn(info_id::kPrint, 160, 10);
    EXPECT_EQ(window.timer, 50);
}

TEST_F(InfoRibbonTest, LeavingTheRibbonSwitchesItOffAndTheNextPopupWaitsAgain) {
    restOn(info_id::kSave, 70, 10);
    ticks(1);
    // y 400 is below the ribbon's height of 73, so a single tick ends everything. That differs
    // from resting between buttons, where the ribbon lingers, and it brings back the 750 ms wait.
    window.at = {300, 400};
    ticks(1);
    EXPECT_EQ(window.timer, 0);
    EXPECT_EQ(window.popupId, -1);
    EXPECT_FALSE(ribbon.infoActive());
    EXPECT_GE(window.chartInfoRestored, 1);
    restOn(info_id::kSave, 70, 10);
    EXPECT_EQ(window.timer, 750);
}

TEST_F(InfoRibbonTest, LingeringRestoresTheChartInfoFromTheSecondTickAndEndsAfterSixtyTicks) {
    restOn(info_id::kSave, 70, 10);
    ticks(1);
    window.at = {120, 10};  // on the ribbon, between buttons
    ticks(1);               // the tag becomes "off"
    ticks(1);               // counting starts
    EXPECT_EQ(window.chartInfoRestored, 0);
    ticks(1);
    EXPECT_EQ(window.chartInfoRestored, 1);
    // Two ticks have been counted so far, so these make sixty and the tag is still "off". The next
    // one ends the lingering with "offX" and stops the timer; at 50 ms a tick that is about three
    // seconds.
    ticks(58);
    EXPECT_EQ(ribbon.tag(), "off");
    ticks(1);
    EXPECT_EQ(ribbon.tag(), "offX");
    EXPECT_EQ(window.timer, 0);
}

TEST_F(InfoRibbonTest, AfterAClickThePopupStaysClosedWhileThePointerStaysNear) {
    restOn(info_id::kSave, 70, 10);
    ribbon.noteClick(info_id::kSave);
    ribbon.switchOff();
    ticks(1);
    // Two pixels from the clicked place (70, 10) in both directions still count as near, so the
    // tick opens nothing. At x 75, five pixels away, the popup opens again.
    restOn(info_id::kSave, 72, 12);
    ticks(1);
    EXPECT_EQ(window.popupId, -1);
    restOn(info_id::kSave, 75, 12);
    ticks(1);
    EXPECT_EQ(window.popupId, info_id::kSave);
}

TEST_F(InfoRibbonTest, TheDataEntryRowsPopupsStandAboveThatRow) {
    EXPECT_EQ(InfoPopupTop(info_id::kSave, 10, 18, 39), 30);
    // For the lower row the pointer's 50 plays no part: the row's top 39 less the popup's height
    // 18 gives 21. In the last case 5 - 18 would be -13, and the result is held at 0.
    EXPECT_EQ(InfoPopupTop(info_id::kDataMissing, 50, 18, 39), 21);
    EXPECT_EQ(InfoPopupTop(info_id::kTrend, 50, 18, 39), 21);
    EXPECT_EQ(InfoPopupTop(26, 10, 18, 5), 0);
}

TEST_F(InfoRibbonTest, UndoAndRedoTellWhatTheyWouldDoOrWhyTheyCannot) {
    // The first argument chooses redo over undo; the second asks for the diagnostic form, which
    // adds a mark such as "!D1" to the step's description.
    EXPECT_EQ(UndoRedoSuffix(false, false), " (unavailable because there are no actions to undo)");
    EXPECT_EQ(UndoRedoSuffix(true, false), " (unavailable because there are no actions to redo)");
    RecordTypedValue(1, 1, 12.5f, -1);
    EXPECT_EQ(UndoRedoSuffix(false, false), " (Typing 12.5)");
    EXPECT_EQ(UndoRedoSuffix(false, true), " (Typing 12.5!D1)");
    // The last argument decides how the value is worded: -1 gives the plain number, 0 gives X
    // whatever the number is, and 1 puts a question mark before it.
    RecordTypedValue(2, 1, 3, 0);
    EXPECT_EQ(UndoRedoSuffix(false, false), " (Typing X)");
    RecordTypedValue(3, 1, 12.5f, 1);
    EXPECT_EQ(UndoRedoSuffix(false, false), " (Typing ?12.5)");
    {
        // The braces end the command before the suffix is read, and the chart is changed while the
        // command is alive.
        ChartCommand command({.description = "Reverse Scale", .undoKind = 12});
        workingChart().blnScaleReversed = true;
    }
    EXPECT_EQ(UndoRedoSuffix(false, false), " (Reverse Scale)");
    // Just the first 16 characters are compared, up to and including the exclamation mark; what
    // follows it is left open.
    EXPECT_EQ(UndoRedoSuffix(false, true).substr(0, 16), " (Reverse Scale!");
    // The lock outranks the steps: four have been recorded by now, yet the reason given is the
    // lock.
    workingChart().blnDataLocked = true;
    EXPECT_EQ(UndoRedoSuffix(false, false), " (unavailable because the data is locked)");
    UpdateButtonDescription(table, info_id::kUndo, false);
    EXPECT_EQ(table.info[info_id::kUndo],
              "Undoes the last change to the control chart (unavailable because the data is locked)");
}

TEST_F(InfoRibbonTest, SaveTellsWhetherTheChartChangedSinceItWasSaved) {
    workingChart().blnChartChanged = true;
    UpdateButtonDescription(table, info_id::kSave, false);
    EXPECT_EQ(table.info[info_id::kSave], "Saves the current control chart to a file (data changed since last save)");
    workingChart().blnChartChanged = false;
    // The second update replaces the earlier ending instead of adding to it, so a description can
    // be refreshed any number of times.
    UpdateButtonDescription(table, info_id::kSave, false);
    EXPECT_EQ(table.info[info_id::kSave], "Saves the current control chart to a file (data saved)");
}

TEST_F(InfoRibbonTest, TheCommentWatchClosesTheViewWhenThePointerLeavesItsRectangle) {
    CommentWatch watch;
    // The tag carries left, top, width and height, so this rectangle runs from 100 to 116 and from
    // 50 to 70, edges included. (116, 70) is its last inner corner and x 117 is outside.
    watch.setTag(CommentWatchTag(100, 50, 16, 20));
    EXPECT_EQ(watch.tag(), "comment,100,50,16,20");
    EXPECT_EQ(watch.tick({116, 70}).action, CommentWatch::Action::none);  // the edges belong to it
    EXPECT_EQ(watch.watched(), "comment");
    const CommentWatch::Tick left = watch.tick({117, 70});
    EXPECT_EQ(left.action, CommentWatch::Action::closeCommentView);
    EXPECT_TRUE(left.stop);
    EXPECT_EQ(watch.watched(), "");

    watch.setTag(CommentWatchTag(100, 50, 16, 20));
    watch.tick({105, 55});
    // The pointer has not left the rectangle here; the changed tag alone closes the view. The tick
    // before it lets the watch take up the comment first.
    watch.setTag("OffComment");
    EXPECT_EQ(watch.tick({105, 55}).action, CommentWatch::Action::closeCommentView);
    watch.setTag("offtabs");
    const CommentWatch::Tick tabs = watch.tick({0, 0});
    EXPECT_EQ(tabs.action, CommentWatch::Action::restoreChartInfo);
    EXPECT_TRUE(tabs.stop);
}

}  // namespace
}  // namespace vg
