// Autosave: when a pass may run, and what a pass writes (the copy beside each changed chart
// that has a file name) and leaves alone (the chart files, the changed flags, the recent files,
// the chart shown).
#include "varigram/files/autosave.h"

#include <sys/stat.h>

#include "tests/varigram/files/files_fixture.h"
#include "varigram/chartfile/chart_file_reader.h"
#include "varigram/files/save_chart.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/new_chart_defaults.h"

namespace vg::test {
namespace {

namespace fs = std::filesystem;

constexpr Date kNoon = 45000.5;
constexpr Date kSecond = 1.0 / 86400;

class AutosaveTest : public FilesTest {
protected:
    // A chart in a slot of its own: saved to its file when it has a name, changed when asked.
    Integer openChart(const std::string& name, bool named, bool changed) {
        const Integer slot = ChartSlots()(0).blnHoldsChart ? *AddChartSlot(false) : Integer{0};
        SetNewChartDefaults();
        WorkingChart& c = workingChart();
        c.Title[0] = name;
        if (named) {
            SaveChart(path(name), true, "");
            EXPECT_EQ(coreState().lngErrorCode, 0);
        }
        c.strVarigramFileName = named ? path(name) : name;
        c.blnVarigramFileNameSetByUser = named;
        c.blnChartChanged = changed;
        coreState().intCurrentChartSlot = slot;
        StoreChartInSlot(slot);
        return slot;
    }
    AutosaveConditions due() const {
        AutosaveConditions c;
        c.minutes = 20;
        c.mainWindowActive = true;
        c.ownWindowActive = true;
        c.now = kNoon;
        return c;
    }
    static Date modified(const std::string& file) {
        struct stat st {};
        ::stat(file.c_str(), &st);
        return Date(st.st_mtim.tv_sec) + Date(st.st_mtim.tv_nsec) * 1e-9;
    }
    std::size_t filesInFolder() const { return std::size_t(std::distance(fs::directory_iterator(folder), {})); }
    std::vector<bool> shown;
    std::function<void(bool)> status = [this](bool on) { shown.push_back(on); };
};

TEST_F(AutosaveTest, APassIsDueOnlyWhenTheProgramIsIdleAndTheUserHasPaused) {
    LastAutoSaveTime() = kNoon - 20 * 60 * kSecond;
    coreState().datLastActivity = kNoon - 5 * kSecond;
    EXPECT_TRUE(AutosaveDue(due()));
    struct Case {
        const char* name;
        std::function<void(AutosaveConditions&)> change;
    };
    const Case cases[] = {
        {"autosave off", [](AutosaveConditions& c) { c.minutes = 0; }},
        {"a negative interval", [](AutosaveConditions& c) { c.minutes = -5; }},
        {"minimised while a dialog of the program is active",
         [](AutosaveConditions& c) {
             c.minimised = true;
             c.mainWindowActive = false;
             c.ownWindowActive = true;
         }},
        {"a command runs", [](AutosaveConditions&) { SetBusyAll(); }},
        {"the chart window is open", [](AutosaveConditions&) { SetBusyPartly(); }},
        {"typing four seconds ago", [](AutosaveConditions&) { coreState().datLastActivity = kNoon - 4 * kSecond; }},
        {"the last pass 19 minutes ago", [](AutosaveConditions&) { LastAutoSaveTime() = kNoon - 19 * 60 * kSecond; }},
        {"a drag", [](AutosaveConditions& c) { c.mouseCaptured = true; }},
        {"a dialog is active", [](AutosaveConditions& c) { c.mainWindowActive = false; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        AutosaveConditions c = due();
        k.change(c);
        EXPECT_FALSE(AutosaveDue(c));
        SetNotBusy();
        LastAutoSaveTime() = kNoon - 20 * 60 * kSecond;
        coreState().datLastActivity = kNoon - 5 * kSecond;
    }
    // Minimised, the window is not the active one, and the pass goes on while another program
    // has the focus.
    AutosaveConditions minimised = due();
    minimised.minimised = true;
    minimised.mainWindowActive = false;
    minimised.ownWindowActive = false;
    EXPECT_TRUE(AutosaveDue(minimised));
    // Minutes count by their boundaries: 11:40:59 to 12:00:00 crosses 20 of them.
    LastAutoSaveTime() = kNoon - (19 * 60 + 1) * kSecond;
    EXPECT_TRUE(AutosaveDue(due()));
}

TEST_F(AutosaveTest, OnlyChangedChartsWithANameAreCopiedAndNothingElseChanges) {
    const Integer line = openChart("line.vgc", true, true);
    openChart("steady.vgc", true, false);
    openChart("Chart3", false, true);
    const Integer shownSlot = openChart("other.vgc", true, false);
    const std::string before = readBytes(path("line.vgc"));
    const Date stamp = modified(path("line.vgc"));

    RunAutosavePass(kNoon, status);
    EXPECT_TRUE(fs::exists(path("line.Tmp")));
    EXPECT_FALSE(fs::exists(path("steady.Tmp")));
    EXPECT_FALSE(fs::exists(path("Chart3.Tmp")));
    EXPECT_EQ(readBytes(path("line.vgc")), before);
    EXPECT_EQ(modified(path("line.vgc")), stamp);
    EXPECT_TRUE(RecentFiles().files().empty());
    EXPECT_NE(ChartSlots()(line).ChangeData, 0) << "an autosave does not count as a save";
    EXPECT_EQ(coreState().intCurrentChartSlot, shownSlot);
    EXPECT_EQ(workingChart().strVarigramFileName, path("other.vgc"));
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    EXPECT_EQ(LastAutoSaveTime(), kNoon);
    EXPECT_EQ(coreState().BusyState, 0);
    EXPECT_EQ(windows.hourglassDepth, 0);

    // The copy is a whole chart file of the chart as it is now.
    WorkingChart read;
    EXPECT_EQ(LoadChartFile(path("line.Tmp"), read).status, ChartReadStatus::read);
    EXPECT_EQ(read.Title[0], "line.vgc");
}

TEST_F(AutosaveTest, NothingToCopyShowsNoStatus) {
    openChart("Chart1", false, true);
    RunAutosavePass(kNoon, status);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(filesInFolder(), 0u);
}

// Regression: a chart saved as "x.Tmp" was its own copy, replaced by every autosave.
TEST_F(AutosaveTest, AChartFileEndingInTmpIsNeverReplaced) {
    openChart("line.Tmp", true, true);
    workingChart().Title[0] = "changed since";
    StoreChartInSlot(0);
    const std::string before = readBytes(path("line.Tmp"));
    RunAutosavePass(kNoon, status);
    EXPECT_EQ(readBytes(path("line.Tmp")), before);
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(AutosaveTest, ACopyThatCannotBeWrittenIsReportedAndThePassStops) {
    openChart("a.vgc", true, true);
    fs::create_directory(path("a.Tmp"));  // stands in the copy's way
    openChart("b.vgc", true, true);
    RunAutosavePass(kNoon, status);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(fs::exists(path("b.Tmp"))) << "the next pass tries again";
    EXPECT_EQ(coreState().lngErrorCode, 0);
    EXPECT_EQ(workingChart().strVarigramFileName, path("b.vgc"));
}

}  // namespace
}  // namespace vg::test
