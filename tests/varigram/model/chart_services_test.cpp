// Temporary file names, text services, split scans and the file test.
#include "varigram/model/chart_services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/symbols.h"
#include "varigram/model/working_chart.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

TEST(TempFileNameFor, ReplacesOnlyTheExtensionOfTheFileName) {
    struct Case {
        const char* chartFile;
        const char* temporary;
    };
    const std::vector<Case> cases = {
        {"/charts/Line 4.vgc", "/charts/Line 4.Tmp"},
        {"/charts/Line 4", "/charts/Line 4.Tmp"},
        {"/home/u/My.Charts/Line", "/home/u/My.Charts/Line.Tmp"},
        {"/home/u/.charts/Line", "/home/u/.charts/Line.Tmp"},
        {"/charts/a.b.vgc", "/charts/a.b.Tmp"},
        {"Line.vgc", "Line.Tmp"},
        {"C:\\My.Charts\\Line", "C:\\My.Charts\\Line.Tmp"},
        {"C:\\Charts\\Line 4.vgc", "C:\\Charts\\Line 4.Tmp"},
    };
    for (const Case& c : cases) EXPECT_EQ(TempFileNameFor(c.chartFile), c.temporary) << c.chartFile;
}

class TempFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetWorkingChart();
        resetCoreState();
        resetChartSlots();
        // One folder per test process: ctest runs the tests of this file side by side.
        dir_ = fs::temp_directory_path() / ("vg_model_temp_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "My.Charts");
    }
    void TearDown() override { fs::remove_all(dir_); }
    static void touch(const fs::path& p) { std::ofstream(p) << "x"; }
    fs::path dir_;
};

TEST_F(TempFileTest, EmptyNameWhileTheProgramMadeTheChartName) {
    ChartSlots()(0).DataN = "/charts/Chart1.vgc";
    EXPECT_EQ(GetTempFileNameFor(0), "");
    workingChart().blnVarigramFileNameSetByUser = true;
    EXPECT_EQ(GetTempFileNameFor(0), "/charts/Chart1.Tmp");
}

// Regression: a chart saved as "x.Tmp" was its own autosave copy: every autosave replaced it
// and closing the chart deleted the chart file. Another slot's chart was judged by the flag of
// whichever chart the working chart held, so closing every chart left its copies behind.
TEST_F(TempFileTest, NoCopyReplacesTheChartFileAndEachChartIsJudgedByItsOwnName) {
    workingChart().blnVarigramFileNameSetByUser = true;
    ChartSlots()(0).DataN = (dir_ / "line.Tmp").string();
    touch(dir_ / "line.Tmp");
    EXPECT_EQ(GetTempFileNameFor(0), "");
    DeleteTempFileFor(0);
    EXPECT_TRUE(fs::exists(dir_ / "line.Tmp"));
    ChartSlots()(0).DataN = (dir_ / "line.tmp").string();  // names differ in case: another file
    EXPECT_EQ(GetTempFileNameFor(0), (dir_ / "line.Tmp").string());

    ChartSlots().addSlot();
    ChartSlots()(1).DataN = (dir_ / "other.vgc").string();
    ChartSlots()(1).DataNSetByUser = -1;
    workingChart().blnVarigramFileNameSetByUser = false;  // the chart shown has no name of its own
    EXPECT_EQ(GetTempFileNameFor(1), (dir_ / "other.Tmp").string());
    ChartSlots()(1).DataNSetByUser = 0;
    workingChart().blnVarigramFileNameSetByUser = true;
    EXPECT_EQ(GetTempFileNameFor(1), "");
}

// Regression: the last dot of the whole path was used, so a chart without extension in
// "My.Charts" gave a temporary file beside the folder, which DeleteTempFileFor then deleted.
TEST_F(TempFileTest, DeleteRemovesOnlyTheChartsOwnTemporaryFile) {
    workingChart().blnVarigramFileNameSetByUser = true;
    ChartSlots()(0).DataN = (dir_ / "My.Charts" / "Line").string();
    touch(dir_ / "My.Tmp");
    touch(dir_ / "My.Charts" / "Line.Tmp");
    DeleteTempFileFor(0);
    EXPECT_TRUE(fs::exists(dir_ / "My.Tmp"));
    EXPECT_FALSE(fs::exists(dir_ / "My.Charts" / "Line.Tmp"));

    DeleteTempFileFor(0);  // no file: nothing happens, nothing is raised
    fs::create_directory(dir_ / "My.Charts" / "Line.Tmp");
    DeleteTempFileFor(0);  // a folder of that name is left alone
    EXPECT_TRUE(fs::is_directory(dir_ / "My.Charts" / "Line.Tmp"));
}

// Regression: the look-up allowed wildcards, so "a*.vgc" was "found".
TEST_F(TempFileTest, FileExistsTakesThePathAsItStands) {
    touch(dir_ / "abc.vgc");
    EXPECT_TRUE(FileExists((dir_ / "abc.vgc").string()));
    touch(dir_ / ".abc.vgc");  // a dot-file is no hidden file here: it is found
    EXPECT_TRUE(FileExists((dir_ / ".abc.vgc").string()));
    EXPECT_FALSE(FileExists((dir_ / "a*.vgc").string()));
    EXPECT_FALSE(FileExists((dir_ / "My.Charts").string()));
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists((dir_ / "missing.vgc").string()));
}

TEST_F(TempFileTest, AWindowsPathNamesNoFileEvenWhereTheWorkingFolderHoldsThatName) {
    const fs::path previous = fs::current_path();
    fs::current_path(dir_);
    for (const char* name : {"C:\\data\\x.vgc", "\\\\server\\x.vgc"}) {
        touch(dir_ / name);
        EXPECT_FALSE(FileExists(name)) << name;
    }
    fs::current_path(previous);
}

TEST(GetDelimitedField, TakesFieldsAtTabsAndLineEnds) {
    std::string text = "a\tb\r\nc";
    EXPECT_EQ(GetDelimitedField(text), "a");
    EXPECT_EQ(text, "b\r\nc");
    EXPECT_EQ(GetDelimitedField(text), "b");
    EXPECT_EQ(text, "c");
    EXPECT_EQ(GetDelimitedField(text), "c");
    EXPECT_EQ(text, "");

    std::string lf = "x\ny\rz";  // a lone line feed is no delimiter
    EXPECT_EQ(GetDelimitedField(lf), "x\ny");
    EXPECT_EQ(lf, "z");
}

TEST(TrimText, RemovesBlanksOnly) {
    EXPECT_EQ(TrimText("  12 \t"), "12 \t");
    EXPECT_EQ(TrimText(Long(-7)), "-7");
}

class DefaultFileNameTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = installUserSettings(std::make_shared<MemoryUserSettings>()); }
    void TearDown() override { installUserSettings(previous_); }
    std::shared_ptr<UserSettings> previous_;
};

TEST_F(DefaultFileNameTest, ReplacesCharactersAndBlanksByTheSetting) {
    const std::string title = "Line 3: \"pH\"  <5%>";
    EXPECT_EQ(DefaultFileNameFromTitle(title), "Line 3- 'pH' L5pcG");
    SaveSetting("Varigram", "General", "RemoveDoubleBlanksFromDefaultFileName", "0");
    EXPECT_EQ(DefaultFileNameFromTitle(title), "Line 3- 'pH'  L5pcG");
    SaveSetting("Varigram", "General", "RemoveDoubleBlanksFromDefaultFileName", "yes please");
    EXPECT_EQ(DefaultFileNameFromTitle(title), "Line 3- 'pH' L5pcG");  // not a number: the default
    EXPECT_EQ(DefaultFileNameFromTitle("a/b\\c*d?e|f;g,h.i\u2013j\u2014k"), "a-b-c-d-e-f-g-h-i-j-k");
}

TEST(SplitScans, FindPointByPointLinesInASplit) {
    resetWorkingChart();
    WorkingChart& w = workingChart();
    w.TNVal = 9;
    ResizeChartArrays(w);
    w.SplitP = 2;
    w.Split[0] = 0;
    w.Split[1] = 5;
    w.Split[2] = 10;
    w.PointStatsblnCentreVisible(7, 1) = true;
    w.PointStatsblnLclVisible(2, 0) = true;
    EXPECT_FALSE(SplitHasFlaggedPoint(1, 1));
    EXPECT_TRUE(SplitHasFlaggedPoint(2, 1));
    EXPECT_FALSE(SplitHasFlaggedPoint(2, 0));
    EXPECT_TRUE(SplitHasFlaggedPointPair(1, 0));
    EXPECT_FALSE(SplitHasFlaggedPointPair(2, 0));
    EXPECT_THROW(SplitHasFlaggedPoint(0, 0), BasicError);
    EXPECT_THROW(SplitHasFlaggedPoint(51, 0), BasicError);

    w.Title[0] = "Daily *FenmoorAutoChart* view";
    EXPECT_TRUE(IsFenmoorAutoChart());
    w.Title[0] = "Daily *fenmoorautochart*";
    EXPECT_FALSE(IsFenmoorAutoChart());
}

TEST(Symbols, NamesAndCodesReadBack) {
    EXPECT_EQ(SymbolName(2, true), "~Filled Box");
    EXPECT_EQ(SymbolName(65, true), "A");
    EXPECT_EQ(SymbolName(126, true), "~~");
    EXPECT_EQ(SymbolName(13, true), "?");
    EXPECT_EQ(SymbolName(0, false), "Empty Box");
    EXPECT_EQ(SymbolName(20, false), "Empty Box");
    EXPECT_EQ(SymbolName(-4, false), "Filled Circle");
    EXPECT_EQ(SymbolName(131, false), "\u0192");

    struct Case {
        const char* text;
        Double code;
    };
    const std::vector<Case> cases = {
        {"~Filled Down-Triangle", 12},
        {"~empty circle", 3},
        {"~7", 7},
        {"~13", 1},
        {"~", 126},
        {"~~", 126},
        {"?", 1},
        {"Q", 81},
        {"", 1},
        {"~7.5", 7.5},
        {"~banana", 1},
        {"\u0192", 131},
    };
    for (const Case& c : cases) EXPECT_EQ(SymbolFromCode(c.text), c.code) << c.text;
    for (Integer code = 1; code <= 12; ++code) EXPECT_EQ(SymbolFromCode(SymbolName(code, true)), code) << code;
    EXPECT_EQ(SymbolFromCode(SymbolName(126, true)), 126);
}

}  // namespace
}  // namespace vg
