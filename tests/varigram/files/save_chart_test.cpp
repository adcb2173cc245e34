// Saving chart files: the round trip of an old file into save version 1.08, failed saves that
// leave the old file and the chart's state alone, autosaves, and the notice on many splits.
#include "varigram/files/save_chart.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "files_fixture.h"
#include "platform/shell/leftover_files.h"
#include "runtime/errors.h"
#include "tests/support/ended_process.h"
#include "tests/support/file_size_limit.h"
#include "varigram/files/open_chart.h"
#include "varigram/model/new_chart_defaults.h"

namespace vg::test {
namespace {

class SaveChartTest : public FilesTest {
protected:
    Long error() const { return coreState().lngErrorCode; }

    // The file's lines with the modification date, which every save writes, taken out: the
    // second of the two date lines after the label "Dates".
    static std::vector<std::string> withoutSaveDate(const std::string& bytes) {
        std::vector<std::string> lines = linesOf(bytes);
        for (std::size_t i = 0; i + 2 < lines.size(); ++i)
            if (lines[i] == "Dates") lines[i + 2] = "(modification date)";
        return lines;
    }

    std::size_t filesInFolder() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }
};

TEST_F(SaveChartTest, AVersion105FileIsSavedAs108AndSavedAgainGivesTheSameBytes) {
    Integer warnings = 0;
    ReadChartFile(fixture("line4_v105.vgc"), warnings);
    ASSERT_EQ(error(), 0);
    const std::string first = path("line4.vgc");
    SaveChartUnderName(workingChart(), first, fixture("line4_v105.vgc"));
    ASSERT_EQ(error(), 0);

    const std::string bytes = readBytes(first);
    const std::vector<std::string> lines = linesOf(bytes);
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[0], "\"KVRS (C) SELVO CONSULTANCY, SAVE VERSION 1.08\"");
    EXPECT_EQ(lines[1],
              " xv dp nl  percent  symb haxl symbtran  dpflag colsfonts  service splitinfo  movrange  graphtext "
              " omissions dates service34 importdescription lognos comments  pointcolour reftolcol "
              " newxv database datawithlabels autotextdirection nexthaxltodiagnose  dotplotlastsplitoptions "
              " dbsheetfieldnames  showucllcltextstate advanceddbstuff newgridcoldefault  strDLLInfoString "
              " ignorelcl0ucl100  blntrendforsplits  intShowStats alignucllcltodp "
              " statsdataclacchanged newcapability newreflines  statscalcchangedci01 ");
    EXPECT_EQ(lines[2], "-1,0,20,1,0,4,0,-1");            // the header gains the vertical-labels field
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);  // CR LF line ends
    EXPECT_EQ(workingChart().strVarigramFileName, first);
    EXPECT_FALSE(workingChart().blnChartChanged);
    EXPECT_NE(workingChart().datChartSaved, 0);

    messages.clear();
    ReadChartFile(first, warnings);
    ASSERT_EQ(error(), 0);
    EXPECT_EQ(warnings, 0);
    EXPECT_TRUE(messages.empty());  // a 1.08 file: no old-version notice
    EXPECT_EQ(workingChart().Title[0], "Line 4 diameters");
    EXPECT_EQ(workingChart().HAxlD[1], " 1");
    const std::string second = path("again.vgc");
    SaveChart(second, false, "");
    ASSERT_EQ(error(), 0);
    ASSERT_NE(std::find(lines.begin(), lines.end(), "Dates"), lines.end());
    EXPECT_EQ(withoutSaveDate(readBytes(second)), withoutSaveDate(bytes));
    EXPECT_EQ(readBytes(second).size(), bytes.size());
    EXPECT_EQ(RecentFiles().files(), (std::vector<std::string>{second, first}));
}

// Regression: a save that failed part-way truncated the old file and still marked the chart saved.
// Two ways to fail part-way: the chart cannot be written out whole, or the write is cut short
// once the temporary file exists (the file-size limit stands in for a full disk).
TEST_F(SaveChartTest, AFailedSaveLeavesTheOldFileWholeAndTheChartUnsaved) {
    struct Case {
        const char* name;
        bool cutShortByTheFileSizeLimit;
    };
    for (const Case& k : {Case{"too many graph texts", false}, Case{"write cut short", true}}) {
        SCOPED_TRACE(k.name);
        messages.clear();
        SetNewChartDefaults(workingChart());
        WorkingChart& c = workingChart();
        const std::string file = path("line.vgc");
        SaveChart(file, true, "");
        ASSERT_EQ(error(), 0);
        const std::string old = readBytes(file);

        c.strVarigramFileName = "Chart1";
        c.blnVarigramFileNameSetByUser = false;
        c.blnChartChanged = true;
        c.Title[0] = "Changed";
        if (k.cutShortByTheFileSizeLimit) {
            const vg::testing::FileSizeLimit limit(old.size() / 2);
            SaveChartUnderName(c, file, "");
            // Regression: reported as "Device I/O error", and without the file.
            EXPECT_EQ(messages.empty() ? "" : messages[0].prompt,
                      "Unable to save the file:\r\n" + file + "\r\n\r\n" +
                          "File too large (files written by this session may hold at most " +
                          std::to_string(old.size() / 2) + " bytes)");
        } else {
            c.NumGraphText = 60;  // beyond the 50 graph texts a chart holds
            SaveChartUnderName(c, file, "");
            EXPECT_EQ(error(), errnum::kSubscriptOutOfRange);
        }
        EXPECT_NE(error(), 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].buttons, 48);
        EXPECT_EQ(readBytes(file), old);
        EXPECT_EQ(filesInFolder(), 1u);  // no half-written file left beside it
        EXPECT_EQ(c.strVarigramFileName, "Chart1");
        EXPECT_FALSE(c.blnVarigramFileNameSetByUser);
        EXPECT_TRUE(c.blnChartChanged);
        EXPECT_TRUE(RecentFiles().files().empty());
    }
}

// Regression: the new file renamed over a read-only chart file replaced it.
TEST_F(SaveChartTest, AReadOnlyFileIsNotReplacedAndTheChartStaysUnsaved) {
    SetNewChartDefaults(workingChart());
    WorkingChart& c = workingChart();
    const std::string file = path("kept.vgc");
    SaveChart(file, true, "");
    ASSERT_EQ(error(), 0);
    const std::string old = readBytes(file);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);

    c.Title[0] = "Changed";
    c.blnChartChanged = true;
    SaveChartUnderName(c, file, "");
    EXPECT_EQ(error(), errnum::kPathFileAccessError);
    EXPECT_EQ(prompts(),
              std::vector<std::string>{SaveFailureMessage(file, "Path/File access error (the file is read-only)")});
    EXPECT_EQ(readBytes(file), old);
    EXPECT_EQ(filesInFolder(), 1u);
    EXPECT_TRUE(c.blnChartChanged);
    EXPECT_TRUE(RecentFiles().files().empty());
}

// Regression: the recent-files entry was made before anything was written, also for a save that failed.
TEST_F(SaveChartTest, SavingIntoAMissingFolderReportsPathNotFound) {
    SetNewChartDefaults(workingChart());
    workingChart().blnChartChanged = true;
    SaveChartUnderName(workingChart(), path("no folder/line.vgc"), "");
    EXPECT_EQ(error(), errnum::kPathNotFound);
    EXPECT_EQ(prompts(), std::vector<std::string>{"Unable to save the file:\r\n" + path("no folder/line.vgc") +
                                                  "\r\n\r\nPath not found"});
    EXPECT_TRUE(workingChart().blnChartChanged);
    EXPECT_TRUE(RecentFiles().files().empty());
}

// Regression: a Save As that failed still carried the chart's relative links over to the new
// folder, so the chart, which keeps its old name, pointed at files that are not there.
TEST_F(SaveChartTest, AFailedSaveAsKeepsTheRelativeLinksOfTheOldName) {
    SetNewChartDefaults(workingChart());
    WorkingChart& c = workingChart();
    c.ExDataFileType = 2;
    c.ExDataFileName = "..\\data\\line.csv";
    c.strUserHyperlink = "notes\\line.htm";
    c.blnUserHyperlinkRelative = true;
    std::filesystem::create_directories(folder / "a" / "b");
    SaveChartUnderName(c, path("elsewhere/missing/line.vgc"), path("a/b/line.vgc"));
    EXPECT_NE(error(), 0);
    EXPECT_EQ(c.ExDataFileName, "..\\data\\line.csv");
    EXPECT_EQ(c.strUserHyperlink, "notes\\line.htm");
    // Written, the links follow the chart to its new folder.
    SaveChartUnderName(c, path("line.vgc"), path("a/b/line.vgc"));
    ASSERT_EQ(error(), 0);
    EXPECT_EQ(c.ExDataFileName, "a\\data\\line.csv");
    EXPECT_EQ(c.strUserHyperlink, "a\\b\\notes\\line.htm");
}

TEST_F(SaveChartTest, AnAutosaveKeepsTheModificationDateAndAddsNoRecentEntry) {
    SetNewChartDefaults(workingChart());
    workingChart().datChartSaved = 38000;
    SaveChart(path("auto.Tmp"), true, "");
    ASSERT_EQ(error(), 0);
    EXPECT_EQ(workingChart().datChartSaved, 38000);
    EXPECT_TRUE(RecentFiles().files().empty());
    SaveChart(path("user.vgc"), false, "");
    EXPECT_NE(workingChart().datChartSaved, 38000);
    EXPECT_EQ(RecentFiles().entry(1), path("user.vgc"));
}

TEST_F(SaveChartTest, TheNoticeOnMoreThanTwentySplitsShowsOnceAndNeverOnAnAutosave) {
    SetNewChartDefaults(workingChart());
    WorkingChart& c = workingChart();
    c.SplitP = 21;
    for (Integer j = 1; j <= 21; ++j) c.Split[j] = j;
    c.Split[21] = 25;
    SaveChart(path("auto.Tmp"), true, "");
    EXPECT_TRUE(messages.empty());
    SaveChart(path("a.vgc"), false, "");
    SaveChart(path("b.vgc"), false, "");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Information for previous versions of Varigram");
    EXPECT_TRUE(chartFileSettings().blnMentionedTooManySplits);
}

// Regression: every save killed while its temporary file was written left that file for good,
// and an autosave's was only removed by that chart's next autosave.
TEST_F(SaveChartTest, ASaveAndAnOpenRemoveWhatKilledSavesOfThatChartLeftBesideIt) {
    SetNewChartDefaults(workingChart());
    const std::string chart = path("line.vgc");
    const std::string other = path("other.vgc");
    for (const std::string& file : {chart, other}) {
        SaveChart(file, true, "");
        ASSERT_EQ(error(), 0);
    }
    const std::string dead = std::to_string(testing::EndedProcessId());
    auto leave = [&](const std::string& name) {
        writeBytes(path(name), "\"KVRS (C) SELVO CONSULTANCY, SAVE VERSION 1.08\"\r\n half");
        return path(name);
    };
    struct Case {
        const char* name;
        bool byOpening;
    };
    for (const Case& k : {Case{"the next save", false}, Case{"the next open", true}}) {
        SCOPED_TRACE(k.name);
        std::vector<std::string> leftovers = {leave("line.vgc.vgsave-" + dead + "-a1B2c3"),
                                              leave("line.vgc.vgsave-" + dead + "-Zz9Yy8")};
        // The chart's autosave copy goes with the chart when it is opened.
        if (k.byOpening) leftovers.push_back(leave("line.Tmp.vgsave-" + dead + "-q1W2e3"));
        // Of another chart, and of a save that is running now (held in use by its writer).
        const std::string ofOther = leave("other.vgc.vgsave-" + dead + "-a1B2c3");
        const std::string running = leave("line.vgc.vgsave-" + dead + "-r4nn1n");
        const int writer = ::open(running.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_TRUE(HoldFileInUse(writer));
        if (k.byOpening) {
            Integer warnings = 0;
            ReadChartFile(chart, warnings);
        } else {
            SaveChart(chart, false, "");
        }
        ASSERT_EQ(error(), 0);
        for (const std::string& gone : leftovers) EXPECT_FALSE(std::filesystem::exists(gone)) << gone;
        EXPECT_TRUE(std::filesystem::exists(ofOther));
        EXPECT_TRUE(std::filesystem::exists(running));
        ::close(writer);
        std::filesystem::remove(ofOther);
        std::filesystem::remove(running);
    }
    EXPECT_EQ(filesInFolder(), 2u);
}

// A save writes a new file under the old name: it takes the old one's mode, its group where the
// saver may give it that group and its owner where the saver may (root). A hard link is another
// name of the old file, which keeps the old contents.
TEST_F(SaveChartTest, ASaveKeepsTheModeTheGroupWhereItMayAndTheOwnerForRoot) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make files of other users and to save as them";
    constexpr uid_t kUser = 41234;
    constexpr gid_t kUsersGroup = 41234, kSharedGroup = 45678, kForeignGroup = 49999;
    struct Case {
        const char* name;
        uid_t saver;
        std::vector<gid_t> saverGroups;
        gid_t fileGroup;
        mode_t mode;
        gid_t groupAfter;
    } cases[] = {
        {"root keeps owner and group", 0, {0}, kSharedGroup, 0640, kSharedGroup},
        {"a member keeps the group", kUser, {kUsersGroup, kSharedGroup}, kSharedGroup, 0664, kSharedGroup},
        {"a non-member gets their own group", kUser, {kUsersGroup}, kForeignGroup, 0604, kUsersGroup},
    };
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SetNewChartDefaults(workingChart());
        const std::string chart = path("shared.vgc"), link = path("link.vgc");
        std::filesystem::remove(chart);
        std::filesystem::remove(link);
        SaveChart(chart, true, "");
        ASSERT_EQ(error(), 0);
        ASSERT_EQ(::chown(chart.c_str(), kUser, k.fileGroup), 0);
        ASSERT_EQ(::chmod(chart.c_str(), k.mode), 0);
        std::filesystem::create_hard_link(chart, link);
        const std::string old = readBytes(chart);

        workingChart().Title[0] = "Saved by another user";
        const pid_t saver = ::fork();
        if (saver == 0) {
            const bool became = ::setgroups(k.saverGroups.size(), k.saverGroups.data()) == 0 &&
                                ::setgid(k.saverGroups.front()) == 0 && ::setuid(k.saver) == 0;
            if (became) SaveChart(chart, false, "");
            ::_exit(!became ? 2 : coreState().lngErrorCode != 0 ? 1 : 0);
        }
        int status = 0;
        ::waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);

        struct stat after {};
        ASSERT_EQ(::stat(chart.c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, kUser);
        EXPECT_EQ(after.st_gid, k.groupAfter);
        EXPECT_EQ(after.st_mode & 07777, k.mode);
        EXPECT_NE(readBytes(chart).find("Saved by another user"), std::string::npos);
        EXPECT_EQ(readBytes(link), old);
        EXPECT_EQ(filesInFolder(), 2u);
    }
}

}  // namespace
}  // namespace vg::test
