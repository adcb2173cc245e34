// Reading and opening chart files: versions, the already-open check, failures that leave the
// chart shown as it was, the later-version warnings and the external-data update on opening.
#include "varigram/files/open_chart.h"

#include <gtest/gtest.h>

#include "files_fixture.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/files/complete_chart.h"
#include "varigram/files/save_chart.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/new_chart_defaults.h"

namespace vg::test {
namespace {

// Reads chart files into the one shared working chart and checks what is left behind: the error
// code, the warning sum, the message boxes, the chart itself and the recent-files list. A test
// first puts a file on disk, as a fixture, through SaveChart or as raw bytes, and then calls
// ReadChartFile or OpenChartFile. Saving a test file overwrites the working chart, so a chart
// meant to survive a failed open has to be set up after the file is made. Messages pile up from
// call to call, which is why they are cleared between opens whose boxes are compared.
class OpenChartTest : public FilesTest {
protected:
    // The outcome of a read, save or open is left in the shared state: 0 for success, -1 for a
    // refusal such as a file already open, otherwise a runtime error number. The next file call
    // replaces it, so check it first.
    Long error() const { return coreState().lngErrorCode; }

    // A chart shown before the read, to see that a failed read leaves it alone.
    void showPreviousChart() {
        SetNewChartDefaults(workingChart());
        workingChart().Title[0] = "Previous chart";
        // A successful read clears this flag, so setting it lets the comparison with `previous`
        // also catch a failed read that touched nothing but the flag.
        workingChart().blnChartChanged = true;
        // Copied last, so that the copy includes the title and the changed flag set above.
        previous = workingChart();
    }

    // Puts a chart into slot `slot` as a chart the user named.
    void holdInSlot(Integer slot, const std::string& name) {
        while (ChartSlots().upper() < slot) ChartSlots().addSlot();
        // StoreChartInSlot is given a slot number and no chart, so the working chart is lent to it
        // under the new name and put back afterwards. Whatever else the caller has set in the
        // working chart goes into the slot with it.
        WorkingChart saved = workingChart();
        workingChart().strVarigramFileName = name;
        workingChart().blnVarigramFileNameSetByUser = true;
        StoreChartInSlot(slot);
        workingChart() = saved;
    }

    // A 1.08 file of a small chart, saved by this program.
    std::string savedChart(const std::string& name) {
        // This replaces the working chart, so call showPreviousChart after savedChart and not
        // before it.
        SetNewChartDefaults(workingChart());
        workingChart().Title[0] = "Saved";
        // Saved with the autosave argument true, which adds no entry to the recent files; tests
        // that expect that list to be empty rely on it.
        SaveChart(path(name), true, "");
        EXPECT_EQ(error(), 0);
        messages.clear();
        return path(name);
    }

    // Holds a chart worth comparing with only after showPreviousChart has run.
    WorkingChart previous;
};

TEST_F(OpenChartTest, AVersion105FileReadsWithTheOldVersionNoticeAndTheDefaults) {
    // Starts at a value no read gives, so that the 0 expected below proves that the read sets it.
    Integer warnings = 99;
    ReadChartFile(fixture("line4_v105.vgc"), warnings);
    ASSERT_EQ(error(), 0);
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(prompts(), std::vector<std::string>{kOldVersionNotice});
    EXPECT_EQ(messages[0].buttons, 64);

    const WorkingChart& c = workingChart();
    EXPECT_EQ(c.CType, -1);
    EXPECT_EQ(c.TNVal, 4);
    EXPECT_FLOAT_EQ(c.XData[3], 9.5f);
    EXPECT_EQ(c.Title[0], "Line 4 diameters");
    EXPECT_EQ(c.HAxLT, 1);        // weekday labels
    EXPECT_EQ(c.HAxlD[1], " 1");  // starting on Monday
    EXPECT_EQ(c.SplitP, 1);
    EXPECT_EQ(c.Split[1], 5);
    EXPECT_EQ(c.NVal, 5);
    EXPECT_EQ(c.DatIn, -1);
    EXPECT_EQ(c.SymbTran, -1);
    EXPECT_TRUE(c.blnMaxScaleValueAuto[0]);
    // The file's name and the set-by-user flag together are what holdInSlot sets by hand to make a
    // slot count as holding a file.
    EXPECT_EQ(c.strVarigramFileName, fixture("line4_v105.vgc"));
    EXPECT_TRUE(c.blnVarigramFileNameSetByUser);
    EXPECT_FALSE(c.blnChartChanged);
}

// The sample chart that the README's start opens was a 1.05 file, so every start showed the
// notice of an earlier version. It is the same chart saved by this program.
TEST_F(OpenChartTest, TheSampleChartOpensWithoutTheOldVersionNoticeAsTheSameChart) {
    Integer warnings = 99;
    ReadChartFile(fixture("line4_v105.vgc"), warnings);
    ASSERT_EQ(error(), 0);
    // A copy, not a reference: the second read fills the same working chart, and a reference would
    // compare that chart with itself.
    const WorkingChart old = workingChart();
    // Drops the old-version notice of the first read, so that the check for no prompts concerns
    // the sample alone.
    messages.clear();
    const std::string sample = vg::test::TestDataDir() + "/../../samples/Line 4.vgc";
    ReadChartFile(sample, warnings);
    ASSERT_EQ(error(), 0);
    EXPECT_EQ(warnings, 0);
    EXPECT_TRUE(prompts().empty());
    const WorkingChart& c = workingChart();
    EXPECT_EQ(c.CType, old.CType);
    // Asserted rather than expected, because the loop below uses this one count to index both
    // charts.
    ASSERT_EQ(c.TNVal, old.TNVal);
    // Runs from 0 up to and including TNVal: with the fixture's TNVal of 4 that is five entries.
    for (Long i = 0; i <= c.TNVal; ++i) {
        EXPECT_EQ(c.XData[i], old.XData[i]) << i;
        EXPECT_EQ(c.XDataI[i], old.XDataI[i]) << i;
        EXPECT_EQ(c.HAxL[i], old.HAxL[i]) << i;
    }
    for (int t = 0; t <= 1; ++t) EXPECT_EQ(c.Title[t], old.Title[t]) << t;
    EXPECT_EQ(c.HAxisTitle, old.HAxisTitle);
    EXPECT_EQ(c.HAxLT, old.HAxLT);
    EXPECT_EQ(c.HAxlD[1], old.HAxlD[1]);
    EXPECT_EQ(c.SplitP, old.SplitP);
    EXPECT_EQ(c.Split[1], old.Split[1]);
    EXPECT_EQ(c.DatIn, old.DatIn);
}

// A 1.05 file has no blocks: each of them gets its values of an absent block.
TEST_F(OpenChartTest, AVersion105FileGetsTheValuesOfEveryAbsentBlock) {
    // Saved before the read because absent blocks can take their values from the user's settings:
    // the 1 here is expected in intShowUclLclTextState and the 4 below in intShowStats.
    SaveSetting("Varigram", "Graphs", "ShowUclLclTestState", "1");
    SaveSetting("Varigram", "Graphs", "ShowStats", "4");
    Integer warnings = 0;
    ReadChartFile(fixture("line4_v105.vgc"), warnings);
    ASSERT_EQ(error(), 0);
    const WorkingChart& c = workingChart();
    // The expected colours and fonts come from the program's own defaults, so this test need not
    // be edited when those defaults change.
    WorkingChart colours;
    SetDefaultColoursAndFonts(colours);

    // Tests entries 0 to GVMax inclusive and stops at the first that fails; used for the per-point
    // arrays Symbol and PointColour.
    auto allPoints = [&c](auto&& ok) {
        for (Long i = 0; i <= c.GVMax; ++i)
            if (!ok(i)) return false;
        return true;
    };
    // Looks at entries 1 to 30; entry 0 is not examined.
    auto emptySlots = [&c] {
        for (Long i = 1; i <= 30; ++i)
            if (!c.strDLLInfoString[i].empty()) return false;
        return true;
    };
    // Each row is a block's name and whether its fields hold the values expected without it,
    // worked out here, after the read. In the omissions row the expected text is 100 characters,
    // two NULs and 98 spaces, built from counts because a string made from a plain literal would
    // stop at its first NUL.
    const std::pair<const char*, bool> blocks[] = {
        {"xv", c.XV == 0},
        {"dp", c.DecPl[1] == 1 && c.DecPl[2] == -1 && c.DecPl[3] == 1 && c.DecPl[4] == 1},
        {"nl", c.NegLcl == 0},
        {"percent", c.Percent == 0},
        {"symb", c.Symb == "\x83" && allPoints([&c](Long i) { return c.Symbol[i] == -1; })},
        {"haxl", c.HAxLNew == 0 && c.HAxlD[1] == " 1" && c.HAxlD[2].empty()},
        {"symbtran", c.SymbTran == -1},
        {"lineartrend", c.LTGrad[1] == 0},
        {"dpflag", c.DPFlag == 0},
        {"colsfonts", c.TitleCol == colours.TitleCol && c.UclCol == colours.UclCol &&
                          c.TitleFName == colours.TitleFName && c.TitleFSize == colours.TitleFSize &&
                          c.GTextFSize == colours.GTextFSize},
        {"service", c.ZeroLine},
        {"splitinfo", c.SplitNone[0] == 0 && c.ManualLim == 0},
        // (its scale of 0 to 10 is worked out afresh: the file's scales are all automatic)
        {"movrange", c.Title[1].empty() && c.VAxis[1].empty()},
        {"sgpstandev", c.SubGpSd == 0},
        {"partitions", c.NumPartitions == 1 && c.blnAddPartitionNumberToTitle && c.intPartitionOption == -1},
        {"graphtext", c.NumGraphText == 0},
        {"locked", !c.blnDataLocked},
        {"pareto", c.ParetoNumber == 0},
        {"omissions", c.Omissions == std::string(2, '\0') + std::string(98, ' ')},
        {"dates", c.datChartCreated == 0 && c.datChartSaved == 0},
        {"importdescription", c.strImportDescription == "Line 4 diameters"},
        {"lognos", c.LogNosTitle.empty() && !c.blnLogNosUsed},
        {"pointcolour", allPoints([&c](Long i) { return c.PointColour[i] == -1; })},
        {"reftolcol", c.ReferenceFName == "arial" && c.ReferenceFSize == 8.25f && c.ReferenceFBold == 0 &&
                          c.TolCol == 8388736 && c.TolUppTextOnGraph == -1 && c.TolLowTextOnGraph == -1 &&
                          c.TolShowLines == -1},
        {"subgplineartrend", !c.blnSubGpLinearTrend},
        {"newxv", c.NewXV[0] == 0 && c.NewXV[1] == 0},
        {"database", c.ExDataFileType == 0},
        {"datawithlabels", c.AddDataToLabels == 0 && c.AlignLabels == -1},
        {"autotextdirection", c.AutoTextDirection == -1},
        {"nexthaxltodiagnose", c.NextHAxLToDiagnose == 0},
        {"dotplotlastsplitoptions", c.DotPlotLastSplitOptions == 0},
        {"blnzfactor", !c.blnZFactor},
        {"dbsheetfieldnames", c.ExDataFieldNamesIndexInSheet.empty()},
        {"blntargetwithin", !c.blnTargetWithin},
        {"showucllcltextstate", c.intShowUclLclTextState == 1},
        {"advanceddbstuff", !c.ExDataBlnUseAdvancedDLLHandling},
        {"newgridcoldefault", c.GridCol == 0},
        {"blnscalereversed", !c.blnScaleReversed},
        {"strDLLInfoString", emptySlots()},
        {"strpucoldescription", c.strpuColDescription[0].empty() && c.strpuColDescription[1].empty()},
        {"ignorelcl0ucl100", c.blnIgnoreLCL0 && c.blnIgnoreUCL100},
        {"blntrendforsplits", !c.blnTrend[1]},
        {"intShowStats", c.intShowStats == 4},
        {"alignucllcltodp", !c.blnAlignUclLclToDP},
        {"ulimllimauto", c.blnMaxScaleValueAuto[0] && c.blnMinScaleValueAuto[0] && c.blnMaxScaleValueAuto[1] &&
                             c.blnMinScaleValueAuto[1]},
        {"wavypuchart", c.blnWavypuChart && !c.blnWavyOnlyWhenNeeded},
        {"newcapability", c.intNumberTolerancePairs1Based == 0 && !c.UseRealSDCapab},
        {"newreflines", c.intNumberSegments1Based[1] == 0 && c.intNumberSegments1Based[4] == 0},
        {"defaultpicturefromaddon", c.strDefaultPictureFromAddOn.empty()},
        {"ucllclmaxmin", !c.blnUclMaximumUsed && !c.blnLclMinimumUsed},
        {"exdatastartnext",
         !c.ExDatablnUpdateFROM1stInExternalData && !c.ExDatablnUpdateINTO1stInVG && c.ExDatalngUpdateOptions == 0},
        {"userhyperlink",
         c.strUserHyperlink.empty() && c.strUserHyperlinkCaption.empty() && c.blnUserHyperlinkRelative},
        {"exdatafilenamelastknownabsolute", c.ExDataFileNameLastKnownAbsolute.empty()},
        {"shiftedalongtotal", c.lngShiftedAlongTotal == 0 && c.lngExDataShiftedAlongTotal == 0},
        {"drilldown1",
         c.strDrillDownSQL.empty() && c.strDrillDownReplacement.empty() && c.lngDrillDownReplaceType == 0},
    };
    // An expectation that fails does not end the loop, so one run names each block whose values
    // are wrong.
    for (const auto& [block, ok] : blocks) EXPECT_TRUE(ok) << "the values of an absent \"" << block << "\" block";
    EXPECT_EQ(warnings, 0);
}

TEST_F(OpenChartTest, OlderVersionsConvertTrendsAndLabels) {
    Integer warnings = 0;
    ReadChartFile(fixture("trend_v103.vgc"), warnings);
    ASSERT_EQ(error(), 0);
    // A reference to the shared chart: the second read below changes what it shows, so the checks
    // of the 1.03 file must come before that read.
    const WorkingChart& t = workingChart();
    EXPECT_EQ(t.CType, -1);
    EXPECT_TRUE(t.blnTrend[1]);
    EXPECT_EQ(t.HAxL[2], "3");  // numbered labels stand for the positions
    EXPECT_EQ(t.HAxlD[1], "1");
    EXPECT_FALSE(t.blnMaxScaleValueAuto[0]);  // 1.03 has no all-automatic field
    // The order counts: the old-version notice comes before the one on trends. The extra
    // parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(prompts(), (std::vector<std::string>{kOldVersionNotice, kTrendNotice}));

    messages.clear();
    ReadChartFile(fixture("rejects_v106t.vgc"), warnings);
    ASSERT_EQ(error(), 0);
    const WorkingChart& p = workingChart();
    EXPECT_EQ(p.HAxLT, 4);
    EXPECT_EQ(p.HAxlD[1], " 3");
    EXPECT_EQ(p.DecPl[1], 3);
    // The value is the quotient, 6 / 50 = 0.12, and not the count of 6; it is compared with a
    // tolerance for single precision.
    EXPECT_FLOAT_EQ(p.GV[1], 6.0f / 50);
    EXPECT_EQ(prompts(), std::vector<std::string>{kWavyNotice});  // 1.06t gets no old-version notice
}

TEST_F(OpenChartTest, AMissingFileSaysWhichAndWhyAndThePreviousChartStays) {
    showPreviousChart();
    const std::string missing = path("no such chart.vgc");
    Integer warnings = 0;
    OpenChartFile(missing, warnings, true, false, false);
    EXPECT_EQ(error(), errnum::kFileNotFound);
    ASSERT_EQ(messages.size(), 1u);
    // The message is the full path, a colon, a line break and then the reason.
    EXPECT_EQ(messages[0].prompt, missing + ":\r\nFile not found");
    EXPECT_EQ(messages[0].buttons, 48);
    // Compares the whole chart, including the title and the changed flag that showPreviousChart
    // set.
    EXPECT_EQ(workingChart(), previous);
    // A file that could not be opened must not enter the recent files.
    EXPECT_TRUE(RecentFiles().files().empty());
}

// Regression: a folder opened as a chart file read as an empty file and failed "past its end".
TEST_F(OpenChartTest, AFolderSaysWhyItCannotBeReadAndThePreviousChartStays) {
    showPreviousChart();
    Integer warnings = 0;
    OpenChartFile(folder.string(), warnings, true, false, false);
    // A folder and a file without read permission give this same code; the words in brackets in
    // the message tell the two apart.
    EXPECT_EQ(error(), errnum::kPathFileAccessError);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, folder.string() + ":\r\nPath/File access error (this is a folder, not a file)");
    EXPECT_EQ(workingChart(), previous);
    EXPECT_TRUE(RecentFiles().files().empty());
}

// A file this user may not read, directly or through its folder, says so.
TEST_F(OpenChartTest, AFileWithoutReadPermissionSaysWhyAndThePreviousChartStays) {
    if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the root user";
    namespace fs = std::filesystem;
    const struct {
        const char* file;
        const char* lockedUp;  // the part whose permissions are taken away
    } cases[] = {
        {"locked.vgc", "locked.vgc"},
        {"locked folder/chart.vgc", "locked folder"},
    };
    for (const auto& tc : cases) {
        // For the first case the parent is the test folder, which already exists, so nothing is
        // made; for the second this creates "locked folder".
        fs::create_directories(fs::path(path(tc.file)).parent_path());
        // The file has to be written while its folder is still open, and before showPreviousChart,
        // because saving replaces the working chart.
        const std::string file = savedChart(tc.file);
        // In the second case the file keeps its own permissions and is out of reach only through
        // its folder.
        fs::permissions(path(tc.lockedUp), fs::perms::none);
        showPreviousChart();
        Integer warnings = 0;
        OpenChartFile(file, warnings, true, false, false);
        // Given back straight after the open, before a failing ASSERT can leave the test with the
        // file or folder still locked.
        fs::permissions(path(tc.lockedUp), fs::perms::owner_all);
        EXPECT_EQ(error(), errnum::kPathFileAccessError) << tc.file;
        ASSERT_EQ(messages.size(), 1u) << tc.file;
        EXPECT_EQ(messages[0].prompt, file + ":\r\nPath/File access error (no permission to read it)");
        EXPECT_EQ(workingChart(), previous) << tc.file;
        EXPECT_TRUE(RecentFiles().files().empty()) << tc.file;
        // Each round expects exactly one message, so those of the round before must go.
        messages.clear();
    }
}

TEST_F(OpenChartTest, ADamagedFileFailsWithItsNameAndLeavesThePreviousChart) {
    // A 1.08 file that ends after its header although its keyword line names blocks.
    writeBytes(path("cut.vgc"),
               "\"KVRS (C) SELVO CONSULTANCY, SAVE VERSION 1.08\"\r\n xv dp "
               "\r\n0,0,10,0,0,0,0,-1\r\n1,-1\r\nA\r\nT\r\n"
               "V\r\nH\r\n1\r\n1,0\r\n");
    showPreviousChart();
    Integer warnings = 0;
    ReadChartFile(path("cut.vgc"), warnings);
    EXPECT_EQ(error(), errnum::kInputPastEndOfFile);
    ASSERT_EQ(messages.size(), 1u);
    // A search backwards from position 0 can match only there, so this asks whether the prompt
    // starts with the file's path; the reason after it is left open.
    EXPECT_EQ(messages[0].prompt.rfind(path("cut.vgc") + ":\r\n", 0), 0u);
    EXPECT_EQ(workingChart(), previous);

    // The same file with an empty keyword line reads.
    writeBytes(path("header.vgc"),
               "\"KVRS (C) SELVO CONSULTANCY, SAVE VERSION "
               "1.08\"\r\n\r\n0,0,10,0,0,0,0,-1\r\n1,-1\r\nA\r\nT\r\nV\r\nH\r\n"
               "1\r\n1,0\r\n");
    // The failed read above left its error code set, so the 0 below also shows that a new read
    // does not keep an earlier failure.
    ReadChartFile(path("header.vgc"), warnings);
    EXPECT_EQ(error(), 0);
}

// Regression: a one-line file of an unaccepted version failed without any message, and one
// with more lines was reported twice.
TEST_F(OpenChartTest, AFileOfNoKnownVersionIsReportedOnceWhateverFollowsItsFirstLine) {
    showPreviousChart();
    Integer warnings = 0;
    OpenChartFile(fixture("future_one_line.vgc"), warnings, true, false, false);
    EXPECT_EQ(error(), -1);
    // Nothing follows the first line, so there is no additional information to warn of; compare
    // the 4 for the file with a second line below.
    EXPECT_EQ(warnings, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].prompt.find("not a Varigram file of a known save version"), std::string::npos);
    EXPECT_EQ(workingChart(), previous);

    // Regression: with more lines the later-version notice followed as a second message.
    writeBytes(path("future.vgc"), "\"KVRS (C) SELVO CONSULTANCY, SAVE VERSION 1.09\"\r\nmore\r\n");
    messages.clear();
    OpenChartFile(path("future.vgc"), warnings, true, false, false);
    EXPECT_EQ(error(), -1);
    // The warning for further lines is still handed to the caller, although the one message shown
    // is about the unknown version.
    EXPECT_EQ(warnings, 4);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].prompt.find("not a Varigram file of a known save version"), std::string::npos);
}

TEST_F(OpenChartTest, LinesBeyondWhatThisVersionKnowsGiveTheLaterVersionWarnings) {
    // The warnings add up as separate parts: 1 for statistics, 2 for points and 4 for additional
    // information. "statistics computed differently" ends with an extra line "x" as well, which
    // gives 1 + 4 = 5.
    const std::string base = readBytes(savedChart("base.vgc"));
    struct Case {
        std::string name;
        std::string bytes;
        Integer warnings;
    };
    std::string later = base;
    // The inner find gives the end of the first line, and adding 2 steps over its CR LF; the outer
    // find then gives the end of the second, the keyword line. Replacing zero characters there
    // inserts the keyword at the end of that line.
    later.replace(later.find("\r\n", later.find("\r\n") + 2), 0, " datapointchangedci232 ");
    // The value line "0" is part of the search text because the label by itself also stands in the
    // keyword line; with it the match is the block, whose value then becomes 1.
    const std::string statsLabel = " statscalcchangedci01 \r\n0\r\n";
    std::string stats = base;
    stats.replace(stats.find(statsLabel), statsLabel.size(), " statscalcchangedci01 \r\n1\r\n");
    // One empty line after the end is tolerated, while two already count as additional
    // information.
    const Case cases[] = {
        {"plain", base, 0},
        {"one empty line", base + "\r\n", 0},
        {"a further line", base + "next block\r\n", 4},
        {"an empty line and more", base + "\r\n\r\n", 4},
        {"points computed differently", later, 2},
        {"statistics computed differently", stats + "x\r\n", 5},
    };
    for (const Case& k : cases) {
        writeBytes(path("later.vgc"), k.bytes);
        messages.clear();
        Integer warnings = 0;
        OpenChartFile(path("later.vgc"), warnings, true, true, false);
        EXPECT_EQ(error(), 0) << k.name;
        EXPECT_EQ(warnings, k.warnings) << k.name;
        // Whatever the sum of the warnings, they come in one notice; a sum of 0 gives none.
        const std::vector<std::string> expected = k.warnings == 0
                                                      ? std::vector<std::string>{}
                                                      : std::vector<std::string>{LaterVersionNotice(k.warnings, true)};
        EXPECT_EQ(prompts(), expected) << k.name;
    }
    // With 5 = 1 + 4 the text has the sentences on statistics and on additional information and
    // leaves out the one on points.
    EXPECT_EQ(LaterVersionNotice(5, true),
              "The Varigram file was made using a later version of Varigram, and there are the following "
              "warning(s):"
              "\r\n\r\nThe statistics (e.g. control limits etc.) might have been calculated differently when "
              "this chart "
              "was saved in the later version.\r\nThere was additional information in the Varigram "
              "file.\r\n\r\n\r\n"
              "The Varigram file will not be changed.");
}

TEST_F(OpenChartTest, QuietOpeningShowsNoNoticeAndRunsNoUpdate) {
    // The further line gives this file a warning, so there is a notice for the quiet open to hold
    // back.
    writeBytes(path("later.vgc"), readBytes(savedChart("base.vgc")) + "more\r\n");
    int updates = 0;
    fileCommandServices().updateExternalData = [&updates](WorkingChart&) { ++updates; };
    Integer warnings = 0;
    OpenChartFile(path("later.vgc"), warnings, true, false, true);
    // Taken right after the open, to see that it leaves neither the busy state nor the hourglass
    // on.
    const bool busy = windows.mainWindowBusy, hourglass = windows.hourglassDepth > 0;
    // Quiet concerns the message boxes: the caller still gets the warning sum and can act on it.
    EXPECT_EQ(warnings, 4);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(busy);
    EXPECT_FALSE(hourglass);
    // A quiet open enters its file in the recent files all the same; entries count from 1.
    EXPECT_EQ(RecentFiles().entry(1), path("later.vgc"));
}

// Regression: slot 0 was never checked, and names differing only in letter case counted as one file.
TEST_F(OpenChartTest, EverySlotIsCheckedAndNamesAreComparedExactly) {
    const std::string file = savedChart("Line.vgc");
    // Slot 0 is the lowest slot, so a search that began at 1 would miss this file.
    holdInSlot(0, file);
    Integer warnings = 0;
    showPreviousChart();
    OpenChartFile(file, warnings, true, false, false);
    EXPECT_EQ(error(), -1);
    EXPECT_EQ(prompts(), std::vector<std::string>{"File " + file + " is already open."});
    EXPECT_EQ(workingChart(), previous);
    EXPECT_TRUE(RecentFiles().files().empty());

    // The same file by another way of writing its path is the same file.
    messages.clear();
    // Differs from the stored name as text but leads to the same file, so comparing the two
    // strings alone would let it through.
    ReadChartFile(folder.string() + "/./Line.vgc", warnings);
    EXPECT_EQ(error(), -1);

    // Another letter case is another file on Linux.
    const std::string upper = path("LINE.vgc");
    // The same bytes under the other name, so the name is all that can make the outcome differ.
    writeBytes(upper, readBytes(file));
    messages.clear();
    ReadChartFile(upper, warnings);
    EXPECT_EQ(error(), 0);
    EXPECT_TRUE(messages.empty());

    // A file read for another purpose is not checked; a closed slot or a made-up name never blocks.
    chartFileSettings().strTemplate = "X";
    // The slot still holds the file, yet the read succeeds because strTemplate is set; with it
    // cleared, the open below is refused again.
    ReadChartFile(file, warnings);
    EXPECT_EQ(error(), 0);
    chartFileSettings().strTemplate.clear();
    OpenChartFile(file, warnings, true, false, false);
    EXPECT_EQ(error(), -1);
    // Frees slot 0, so that slot 2 is the one place left that carries the file's name.
    CloseChart(0);
    holdInSlot(2, file);
    // The slot keeps its name and its set-by-user flag, but with DataNSetByUser at 0 it does not
    // count as holding the file.
    ChartSlots()(2).DataNSetByUser = 0;
    ReadChartFile(file, warnings);
    EXPECT_EQ(error(), 0);
    EXPECT_EQ(SlotHoldingFile(file), -1);
}

// Regression: a chart of one value (TNVal 0) counted as a free slot and did not block its file.
TEST_F(OpenChartTest, AChartOfOneValueInSlotZeroStillHoldsItsFile) {
    const std::string file = savedChart("one.vgc");
    // Set after the save and before holdInSlot, which stores the working chart as it stands, so
    // the slot gets a TNVal of 0.
    workingChart().TNVal = 0;
    holdInSlot(0, file);
    // Slot 0 is a valid answer, so a caller must compare with -1 and not treat 0 as "none".
    EXPECT_EQ(SlotHoldingFile(file), 0);
}

TEST_F(OpenChartTest, OpeningEntersTheFileInTheRecentListUnlessReadForAnotherPurpose) {
    const std::string file = savedChart("recent.vgc");
    Integer warnings = 0;
    chartFileSettings().strTemplate = "x";
    OpenChartFile(file, warnings, false, false, false);
    EXPECT_EQ(error(), 0);
    EXPECT_TRUE(RecentFiles().files().empty());
    // What strTemplate holds matters, not just whether it is empty: "x" kept the file out of the
    // list, and this path does not.
    chartFileSettings().strTemplate = "/t/template.vgc";
    OpenChartFile(file, warnings, false, false, false);
    EXPECT_EQ(RecentFiles().entry(1), file);
}

TEST_F(OpenChartTest, TheExternalDataUpdateOnOpeningAndItsOutcomes) {
    SetNewChartDefaults(workingChart());
    workingChart().ExDataFileType = 1;
    workingChart().ExDataFileName = "data.db";
    // These fields are saved with the chart, so each open below reads them back from the file and
    // finds an update to run.
    workingChart().ExDataUpdateOnStartup = -1;
    SaveChart(path("linked.vgc"), true, "");
    ASSERT_EQ(error(), 0);

    struct Case {
        Long outcome;
        int answer;
        Long expected;
        bool asked;
    };
    // No current record counts as success, and -1 is passed on without a question. Error 76 is put
    // to the user: answer 6, Yes, goes on and clears the code to 0, while 7, No, keeps 76.
    const Case cases[] = {
        {0, 1, 0, false},  {errnum::kNoCurrentRecord, 1, 0, false}, {-1, 1, -1, false}, {76, 6, 0, true},
        {76, 7, 76, true},
    };
    for (const Case& k : cases) {
        int updates = 0;
        fileCommandServices().updateExternalData = [&updates, &k](WorkingChart&) {
            ++updates;
            // The update reports its outcome through the shared error code, as the file calls do,
            // because the service returns nothing.
            coreState().lngErrorCode = k.outcome;
        };
        answer = k.answer;
        messages.clear();
        Integer warnings = 0;
        OpenChartFile(path("linked.vgc"), warnings, true, false, false);
        EXPECT_EQ(updates, 1);
        EXPECT_EQ(error(), k.expected) << k.outcome;
        EXPECT_EQ(messages.size(), k.asked ? 1u : 0u) << k.outcome;
        if (k.asked) {
            EXPECT_EQ(messages[0].buttons, 52 + 256) << "Yes and No with No the default";
        }
    }

    // Not when the user's setting or the delay says no.
    int updates = 0;
    fileCommandServices().updateExternalData = [&updates](WorkingChart&) { ++updates; };
    // The delay is tested with the user's setting still on, so the delay alone stops this first
    // open from updating.
    fileCommandServices().isUpdateDelayOver = [](const WorkingChart&) { return false; };
    Integer warnings = 0;
    OpenChartFile(path("linked.vgc"), warnings, true, false, false);
    // Takes the delay check away again, so that the second open is stopped by the setting alone.
    fileCommandServices().isUpdateDelayOver = {};
    chartFileSettings().blnUpdateAllChartsOnStartup = false;
    OpenChartFile(path("linked.vgc"), warnings, true, false, false);
    // One count covers both opens: an update in either would make it more than 0.
    EXPECT_EQ(updates, 0);
}

TEST_F(OpenChartTest, TheFilterListsTheOtherChartExtensions) {
    EXPECT_EQ(GetChartFileFilter(), "Varigram Files|*.Vgc;*.Spc;*.VSpc|All Files|*.*");
    // The chosen extension moves to the front and the others keep their order: Vgc, Spc, VSpc
    // becomes Spc, Vgc, VSpc.
    chartFileSettings().strChartFileExtension = "Spc";
    EXPECT_EQ(GetChartFileFilter(), "Varigram Files|*.Spc;*.Vgc;*.VSpc|All Files|*.*");
}

}  // namespace
}  // namespace vg::test
