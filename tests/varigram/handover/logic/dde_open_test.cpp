#include "varigram/handover/logic/dde_open.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "promptkit/logic/msgbox_flags.h"
#include "runtime/errors.h"
#include "tests/varigram/startup/fake_app_host.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/undo/undo_history.h"

namespace vg {
namespace {

using Outcome = DdeOpenResult::Outcome;

// The main window around the open: File > Open through the fake host, and a record of the rest.
class FakeMainWindow : public DdeOpenWindow {
public:
    explicit FakeMainWindow(testing::FakeAppHost& host) : host_(host) {}
    bool ChartWindowOpen() override { return chartWindowOpen; }
    void CloseChartWindowForOpen() override {
        chartWindowOpen = false;
        calls.push_back("close chart window");
    }
    void OpenChartFile(const std::string& fileName) override {
        calls.push_back("open " + fileName);
        busyWhileOpening = coreState().BusyState;
        Integer warnings = 0;
        host_.OpenChartFile(fileName, warnings, true, false, false);
    }
    void EnableChartTabs() override { calls.push_back("tabs"); }
    void RecordUserAction() override { calls.push_back("user action"); }
    void DoNow(const std::string& word) override { calls.push_back("do " + word); }

    bool chartWindowOpen = false;
    Integer busyWhileOpening = -1;
    std::vector<std::string> calls;

private:
    testing::FakeAppHost& host_;
};

class DdeOpenTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Start-up's one empty chart, current in slot 0.
        SetNewChartDefaults();
        StoreChartInSlot(0);
        SaveSetting("Tallyboard", "Defaults", "ViewMaximised", "0");
    }
    // A chart file on disk, which the fake host opens from its table.
    std::string chart(const std::string& name) {
        std::string path = folder + "/" + name;
        WorkingChart file;
        SetNewChartDefaults(file);
        EXPECT_EQ(WriteChartFile(path, file).errorNumber, 0);
        host.charts[path] = [](WorkingChart&) {};
        return path;
    }
    DdeOpenResult open(const std::string& entry) { return OpenHandedOverFile(entry, window); }

    testing::FakeAppHost host;
    ScopedWindowPorts ports{host.ports()};
    FakeMainWindow window{host};
};

TEST_F(DdeOpenTest, AFileOpensIntoASlotOfItsOwnAndAnOpenOneIsSwitchedToByItsExactPath) {
    const std::string a = chart("A.vgc"), b = chart("b.vgc"), lowerA = chart("a.vgc");

    DdeOpenResult first = open(a);
    EXPECT_EQ(first.outcome, Outcome::opened);
    EXPECT_EQ(first.slot, 0);  // the untouched empty chart gives up its place
    EXPECT_EQ(window.busyWhileOpening, 7);
    EXPECT_EQ(open("  " + b + "  ").slot, 1);
    EXPECT_EQ(workingChart().strVarigramFileName, b);

    DdeOpenResult again = open(a);
    EXPECT_EQ(again.outcome, Outcome::switched);
    EXPECT_EQ(again.slot, 0);
    EXPECT_EQ(coreState().intCurrentChartSlot, 0);
    EXPECT_EQ(workingChart().strVarigramFileName, a);
    EXPECT_EQ(host.opened, (std::vector<std::string>{a, b}));
    EXPECT_EQ(window.calls.back(), "user action");
    EXPECT_EQ(window.calls[window.calls.size() - 2], "tabs");

    // Another letter case is another file on this system.
    DdeOpenResult other = open(lowerA);
    EXPECT_EQ(other.outcome, Outcome::opened);
    EXPECT_EQ(other.slot, 2);
    EXPECT_EQ(CountUsedChartSlots(), 3);
    EXPECT_EQ(coreState().BusyState, 0);
    EXPECT_EQ(host.setups, 4);
}

TEST_F(DdeOpenTest, ASwitchBackNeverCarriesTheUndoStepsOfTheChartOpenedMeanwhile) {
    // Regression: the history opened for b was booked to the chart shown before it, so the
    // switch back to a kept b's steps, and Undo would have replayed them onto a.
    const std::string a = chart("a.vgc"), b = chart("b.vgc");
    open(a);
    ASSERT_EQ(open(b).slot, 1);
    EXPECT_EQ(undoHistory().intUndoChartSlot, 1);
    undoHistory().intUndoStepCounter = 3;  // b's typing
    ASSERT_EQ(open(a).outcome, Outcome::switched);
    EXPECT_EQ(undoHistory().intUndoChartSlot, 0);
    EXPECT_EQ(undoHistory().intUndoStepCounter, 0);
}

TEST_F(DdeOpenTest, AFileThatCannotBeReadBringsThePreviousChartBackWithoutTheChartWindow) {
    const std::string a = chart("a.vgc"), damaged = chart("damaged.vgc");
    host.charts.erase(damaged);  // it reads as a chart file, but not into a chart
    open(a);
    SaveSetting("Tallyboard", "Defaults", "ViewMaximised", "-1");
    DdeOpenResult failed = open("/m " + damaged);
    EXPECT_EQ(failed.outcome, Outcome::failed);
    EXPECT_FALSE(failed.maximise);
    EXPECT_EQ(coreState().intCurrentChartSlot, 0);
    EXPECT_EQ(workingChart().strVarigramFileName, a);
    EXPECT_EQ(CountUsedChartSlots(), 1);
    EXPECT_EQ(window.calls.back(), "user action");
}

// Regression: a missing file or one that is no chart closed the chart window before the open
// failed, and nobody was told. The user is told what could not be opened and why, in a box that
// comes to the front, and nothing else changes.
TEST_F(DdeOpenTest, AFileThatIsMissingOrNoChartIsToldAndChangesNothing) {
    const std::string a = chart("a.vgc"), text = folder + "/notes.vgc", missing = folder + "/missing.vgc";
    std::ofstream(text) << "Shopping: eggs, flour\n";
    open(a);
    workingChart().blnChartChanged = true;
    window.chartWindowOpen = true;
    struct Case {
        std::string entry;
        std::string told;
    };
    const Case cases[] = {{missing, missing + ":\r\nFile not found"},
                          {"/m " + text, text + ":\r\nThis is not a Varigram file of a known save version."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        host.boxes.clear();
        window.calls.clear();
        const DdeOpenResult r = open(c.entry);
        EXPECT_EQ(r.outcome, Outcome::failed);
        EXPECT_FALSE(r.maximise);
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, c.told);
        EXPECT_EQ(host.boxes[0].buttons, kBoxExclamation + promptkit::vbSystemModal + promptkit::vbMsgBoxSetForeground);
        EXPECT_EQ(window.calls, std::vector<std::string>{"user action"});
        EXPECT_TRUE(window.chartWindowOpen);
        EXPECT_EQ(workingChart().strVarigramFileName, a);
        EXPECT_TRUE(workingChart().blnChartChanged);
        EXPECT_EQ(CountUsedChartSlots(), 1);
        EXPECT_EQ(coreState().BusyState, 0);
    }
    EXPECT_EQ(host.opened, std::vector<std::string>{a});
}

// Regression: an error while the handed file was read left its chart in the working chart with
// the slot of the chart shown before current; the next store lost that chart's change.
TEST_F(DdeOpenTest, AnErrorWhileTheHandedFileIsReadBringsTheChartShownBackWithItsChange) {
    const std::string a = chart("a.vgc"), broken = chart("broken.vgc");
    host.charts[broken] = [](WorkingChart&) { raiseError(errnum::kSubscriptOutOfRange); };
    open(a);
    workingChart().XData[0] = 12;
    workingChart().blnChartChanged = true;
    EXPECT_THROW(open(broken), BasicError);
    EXPECT_EQ(workingChart().strVarigramFileName, a);
    EXPECT_EQ(workingChart().XData[0], 12.0f);
    EXPECT_TRUE(workingChart().blnChartChanged);
    EXPECT_EQ(coreState().intCurrentChartSlot, 0);
    EXPECT_EQ(CountUsedChartSlots(), 1);
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(DdeOpenTest, TheChartWindowIsAskedForMaximisedByTheMarkOrByTallyboardsSetting) {
    struct Case {
        const char* viewMaximised;  // nullptr: not set
        const char* mark;
        bool maximise;
    };
    const Case cases[] = {
        {nullptr, "", true}, {"-1", "", true},   {"1", "", true}, {"0", "", false},
        {"0", "/m ", true},  {"0", "/M ", true}, {"x", "", true}, {"0", "/m", false},  // "/m" glued to the name
    };
    int n = 0;
    for (const Case& c : cases) {
        if (c.viewMaximised)
            SaveSetting("Tallyboard", "Defaults", "ViewMaximised", c.viewMaximised);
        else
            DeleteSetting("Tallyboard", "Defaults", "ViewMaximised");
        window.calls.clear();
        const std::string path = chart("c" + std::to_string(++n) + ".vgc");
        DdeOpenResult r = open(c.mark + path);
        EXPECT_EQ(r.maximise, c.maximise) << c.mark << " " << (c.viewMaximised ? c.viewMaximised : "unset");
        const bool asked = !window.calls.empty() && window.calls.back() == "do cmdmax";
        EXPECT_EQ(asked, c.maximise) << n;
    }
}

TEST_F(DdeOpenTest, AnEmptyNameWithTheMarkOpensNothingButAsksForTheChartWindowOfTheCurrentChart) {
    DdeOpenResult r = open("/m");
    EXPECT_EQ(r.outcome, Outcome::nothing);
    EXPECT_TRUE(r.maximise);
    EXPECT_TRUE(host.opened.empty());
    EXPECT_EQ(window.calls, (std::vector<std::string>{"user action", "do cmdmax"}));
}

TEST_F(DdeOpenTest, AnOpenChartWindowIsClosedFirst) {
    window.chartWindowOpen = true;
    const std::string a = chart("a.vgc");
    open(a);
    ASSERT_GE(window.calls.size(), 2u);
    EXPECT_EQ(window.calls[0], "close chart window");
    EXPECT_EQ(window.calls[1], "open " + a);
}

}  // namespace
}  // namespace vg
