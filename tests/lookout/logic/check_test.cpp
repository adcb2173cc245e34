/*
 * Checks how a missing data file is handled: asked about, replaced, ignored or reported. Most
 * tests run the real check on files in a temporary folder, with settings held in memory and
 * scripted windows in place of dialogs. A test puts files and rules in place, sets the answer the
 * windows will give, runs the check, and then compares both the result and what the windows
 * recorded. The windows object and the stored rules last for a whole test, so the loops over cases
 * reset them before each run. The remaining tests call the helpers for rules, search requests and
 * texts directly.
 */
#include "lookout/logic/check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lookout/logic/file_not_found_rules.h"
#include "lookout/logic/missing_file_texts.h"
#include "platform/settings/user_settings.h"
#include "tests/platform/shell/shell_test_folder.h"

namespace vg::lookout {
namespace {

// Windows that record what they were asked and answer as the test says.
class ScriptedWindows : public LookoutWindows {
public:
    // The two names passed with one question; found is empty when there was no file of the same
    // name to offer.
    struct Question {
        std::string missing;
        std::string found;
    };
    int askAboutMissingFile(const CheckTexts& texts, const std::string& missing, const std::string& found) override {
        lastTexts = texts;
        questions.push_back({missing, found});
        return answer;
    }
    // Leaves lastTexts alone, so after a search it still holds the texts that came with the
    // question.
    FileSearchOutcome searchForFile(const CheckTexts&, const FileSearchRequest& request) override {
        searches.push_back(request);
        return searchOutcome;
    }
    bool showOptions(const CheckTexts& texts) override {
        lastTexts = texts;
        ++optionsShown;
        return true;
    }
    // Caption and text are joined with a bar, so that one search in a test can match the end of
    // the caption together with the start of the text.
    void showNotice(const std::string& caption, const std::string& text) override {
        notices.push_back(caption + "|" + text);
    }

    // With cancel as the default, a question that a test did not expect also shows up as
    // blnCancelSelected in the result.
    int answer = kAnswerCancel;
    FileSearchOutcome searchOutcome;
    std::vector<Question> questions;
    std::vector<FileSearchRequest> searches;
    std::vector<std::string> notices;
    int optionsShown = 0;
    CheckTexts lastTexts;
};

// Gives each test a chart file that exists, a data file name with nothing behind it, and the name
// that data file would have beside the chart.
class CheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings store is shared by the whole process. A new, empty one means that each test
        // starts with the default rules, and keeping the former one lets TearDown put it back.
        previous_ = installUserSettings(std::make_shared<MemoryUserSettings>());
        // The rules are looked up under this name, so it must be the same as the one setRules
        // saves under; otherwise the check would see only the defaults.
        check_.strAppEXENameForRegistry = "Varigram";
        check_.strNameForCaption = "Varigram";
        check_.strHowToViewOptionsDirectly = "NOTE: see Customise";
        // The chart file lies in the "charts" folder; its data file was in "data".
        std::filesystem::create_directories(folder_ / "charts");
        std::filesystem::create_directories(folder_ / "data");
        write(folder_ / "charts/chart.vgc");
        chart_ = folder_ / "charts/chart.vgc";
        missing_ = folder_ / "data/readings.csv";
        // Only the name is set here. A test that wants the file to be found writes it itself.
        sameName_ = folder_ / "charts/readings.csv";
    }
    void TearDown() override { installUserSettings(previous_); }

    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the check looks for it. The parent folder must exist, because a failed open goes unnoticed
    // here.
    static void write(const std::string& file) { std::ofstream(file) << "1,2,3\n"; }
    // The values are stored as text, "-1" for on and "0" for off, which also lets a test store
    // something that is not a number.
    static void setRules(const std::string& alwaysAsk, const std::string& autoSameName, const std::string& ignore) {
        SaveSetting("Varigram", kRulesSection, "AlwaysAsk", alwaysAsk);
        SaveSetting("Varigram", kRulesSection, "AutoSameName", autoSameName);
        SaveSetting("Varigram", kRulesSection, "NoSameNameIgnore", ignore);
    }
    // Runs the check with reporting on. The argument decides whether going on without the file
    // counts as a cancel.
    FileCheckResult check(bool noSelectedLikeCancel = false) {
        return check_.CheckFileExists(true, missing_, chart_, noSelectedLikeCancel);
    }

    testing::TestFolder folder_;
    std::string chart_, missing_, sameName_;
    ScriptedWindows windows_;
    // Must stay below windows_, since members are constructed in the order they are declared.
    // Assigning a fresh ScriptedWindows to windows_ keeps the same object, so this check goes on
    // using it.
    Check check_{windows_};
    std::shared_ptr<UserSettings> previous_;
};

TEST_F(CheckTest, AnExistingFileIsOnlyReportedAsExisting) {
    write(missing_);
    const FileCheckResult result = check();
    EXPECT_TRUE(result.blnSpecifiedFileExists);
    EXPECT_FALSE(result.blnUseNewFileName || result.blnCancelSelected || result.blnError);
    EXPECT_TRUE(result.strNewFileName.empty());
    EXPECT_TRUE(windows_.questions.empty());
}

TEST_F(CheckTest, WithoutReportingAMissingFileAsksNothing) {
    // A file that could be used instead is there, so an unwanted replacement would show in the
    // result.
    write(sameName_);
    for (const std::string& name : {missing_, folder_.path() + "/data"}) {  // missing, and a folder
        // The last argument is true, yet blnCancelSelected must stay false: it matters only once a
        // missing file is being reported.
        const FileCheckResult result = check_.CheckFileExists(false, name, chart_, true);
        EXPECT_FALSE(result.blnSpecifiedFileExists || result.blnUseNewFileName || result.blnCancelSelected ||
                     result.blnError)
            << name;
    }
    EXPECT_TRUE(windows_.questions.empty());
    EXPECT_TRUE(windows_.notices.empty());
}

// What each answer of the question (and of the search it may start) gives, with and without
// a file of the same name in the chart's folder.
TEST_F(CheckTest, TheAnswersOfTheQuestion) {
    // Nothing is written under this name: the result is expected to carry the name the search
    // gave, although no such file exists.
    const std::string chosen = folder_ / "data/other.csv";
    struct Case {
        bool sameNameThere;
        int answer;
        FileSearchOutcome::Kind search;
        bool noSelectedLikeCancel;
        std::string newFile;  // "same", "chosen" or empty
        bool cancel;
        bool error;
    };
    using Kind = FileSearchOutcome::Kind;
    // A search that fails sets both the cancel and the error flag, while one the user leaves sets
    // cancel alone. "Do not search" cancels only when noSelectedLikeCancel is true.
    const std::vector<Case> cases = {
        {true, kAnswerUseFoundFile, Kind::cancelled, false, "same", false, false},
        {true, kAnswerSearch, Kind::chosen, false, "chosen", false, false},
        {true, kAnswerSearch, Kind::cancelled, false, "", true, false},
        {true, kAnswerSearch, Kind::failed, false, "", true, true},
        {true, kAnswerDoNotSearch, Kind::cancelled, false, "", false, false},
        {true, kAnswerDoNotSearch, Kind::cancelled, true, "", true, false},
        {true, kAnswerCancel, Kind::cancelled, false, "", true, false},
        {false, kAnswerSearch, Kind::chosen, false, "chosen", false, false},
        {false, kAnswerDoNotSearch, Kind::cancelled, false, "", false, false},
        {false, kAnswerDoNotSearch, Kind::cancelled, true, "", true, false},
        {false, kAnswerCancel, Kind::cancelled, false, "", true, false},
        // Without a found file "use it" has nothing to use.
        {false, kAnswerUseFoundFile, Kind::cancelled, false, "", true, false},
    };
    for (const Case& c : cases) {
        // The previous case may have left the file behind; removing a name that does not exist is
        // no error.
        std::filesystem::remove(sameName_);
        if (c.sameNameThere) write(sameName_);
        // Clears what the previous case recorded, so that the counts below belong to this case
        // alone.
        windows_ = ScriptedWindows{};
        windows_.answer = c.answer;
        windows_.searchOutcome = {c.search, c.search == Kind::chosen ? chosen : ""};
        const std::string label = std::to_string(c.sameNameThere) + " answer " + std::to_string(c.answer);

        const FileCheckResult result = check(c.noSelectedLikeCancel);
        // Has to stop the test on failure, because the next lines read the first question.
        ASSERT_EQ(windows_.questions.size(), 1u) << label;
        EXPECT_EQ(windows_.questions[0].missing, missing_) << label;
        EXPECT_EQ(windows_.questions[0].found, c.sameNameThere ? sameName_ : "") << label;
        EXPECT_EQ(windows_.lastTexts.strAppEXENameForRegistry, "Varigram") << label;
        EXPECT_EQ(windows_.searches.size(), c.answer == kAnswerSearch ? 1u : 0u) << label;
        EXPECT_FALSE(result.blnSpecifiedFileExists) << label;
        // Turns the word in the table into a path: "same" gives charts/readings.csv, "chosen"
        // gives data/other.csv, and an empty word means no new name.
        const std::string expected = c.newFile == "same" ? sameName_ : c.newFile == "chosen" ? chosen : "";
        EXPECT_EQ(result.strNewFileName, expected) << label;
        EXPECT_EQ(result.blnUseNewFileName, !expected.empty()) << label;
        EXPECT_EQ(result.blnCancelSelected, c.cancel) << label;
        EXPECT_EQ(result.blnError, c.error) << label;
    }
}

TEST_F(CheckTest, StandingRulesAnswerWithoutAWindow) {
    struct Case {
        bool sameNameThere;
        std::string alwaysAsk, autoSameName, ignore;
        bool asked;
        bool usesSameName;
    };
    // In the fourth row there is no file of the same name and only the ignore rule is on, so
    // nobody is asked and no new name comes back. In the fifth row only the rule for a found file
    // is on; nothing was found for it to use, so the question is asked.
    const std::vector<Case> cases = {
        {true, "0", "-1", "0", false, true},   {true, "0", "0", "-1", true, false},  // the rule for a found file is off
        {true, "-1", "-1", "-1", true, false},  // always asking outweighs the rules
        {false, "0", "0", "-1", false, false}, {false, "0", "-1", "0", true, false},
        {false, "x", "0", "-1", true, false},  // no number: the default, always ask
    };
    for (const Case& c : cases) {
        std::filesystem::remove(sameName_);
        if (c.sameNameThere) write(sameName_);
        setRules(c.alwaysAsk, c.autoSameName, c.ignore);
        // An answer given by a rule must respect this flag just as an answer from the window does.
        for (bool likeCancel : {false, true}) {
            windows_ = ScriptedWindows{};
            windows_.answer = kAnswerDoNotSearch;
            const FileCheckResult result = check(likeCancel);
            const std::string label = c.alwaysAsk + c.autoSameName + c.ignore + " found " +
                                      std::to_string(c.sameNameThere) + " like cancel " + std::to_string(likeCancel);
            EXPECT_EQ(windows_.questions.size(), c.asked ? 1u : 0u) << label;
            EXPECT_EQ(result.blnUseNewFileName, c.usesSameName) << label;
            EXPECT_EQ(result.strNewFileName, c.usesSameName ? sameName_ : "") << label;
            // The scripted answer is "do not search", the same as the ignore rule gives, so one
            // formula covers rows with and without a question. Using the found file is not a
            // cancel, even when likeCancel is true.
            EXPECT_EQ(result.blnCancelSelected, !c.usesSameName && likeCancel) << label;
            EXPECT_FALSE(result.blnError) << label;
        }
    }
}

// A file that is there but cannot be read is told apart from a missing one: it is never
// silently replaced by the file of the same name, even when the rules say so.
TEST_F(CheckTest, AnUnreadableFileIsReportedAndNotReplaced) {
    // These rules would take the file of the same name without asking if the data file were merely
    // missing.
    setRules("0", "-1", "0");
    // A folder cannot be read as a file even by root, whereas a file with its permissions removed
    // could be.
    std::filesystem::create_directories(folder_ / "data/readings.csv");  // a folder where the file was
    write(sameName_);
    const FileCheckResult result = check();
    EXPECT_FALSE(result.blnSpecifiedFileExists);
    EXPECT_TRUE(result.blnError);
    EXPECT_FALSE(result.blnUseNewFileName);
    EXPECT_TRUE(result.strNewFileName.empty());
    EXPECT_TRUE(windows_.questions.empty());
    ASSERT_EQ(windows_.notices.size(), 1u);
    EXPECT_NE(windows_.notices[0].find("Varigram - Unreadable File|Unable to read the file:\r\n\r\n" + missing_),
              std::string::npos);
    EXPECT_NE(windows_.notices[0].find("It is a folder, not a file."), std::string::npos);
}

// Until windows are installed (tests, unattended runs) nobody is asked: the check goes on
// without the file and replaces nothing.
TEST_F(CheckTest, WithNobodyToAskTheCheckGoesOnWithoutTheFile) {
    write(sameName_);
    // Made without windows, unlike check_. The store holds no rules, so the default is to ask;
    // with nobody there, the outcome is that of "do not search".
    Check unattended;
    unattended.strAppEXENameForRegistry = "Varigram";
    for (bool likeCancel : {false, true}) {
        const FileCheckResult result = unattended.CheckFileExists(true, missing_, chart_, likeCancel);
        EXPECT_FALSE(result.blnSpecifiedFileExists || result.blnUseNewFileName || result.blnError);
        EXPECT_EQ(result.blnCancelSelected, likeCancel);
    }
    installLookoutWindows(&windows_);
    windows_.answer = kAnswerUseFoundFile;
    // This check has no application name, so no stored rule applies and the installed windows get
    // the question. A failure here does not end the test, so the next line still runs.
    EXPECT_TRUE(Check().CheckFileExists(true, missing_, chart_).blnUseNewFileName);
    // The installed pointer refers to a member of this fixture and must not outlast it.
    installLookoutWindows(nullptr);
}

TEST_F(CheckTest, TheSameNameIsLookedForOnlyInTheFolderOfAFullName) {
    // With the file there, an empty candidate below comes from the form of the other name and not
    // from a file that is absent.
    write(sameName_);
    struct Case {
        std::string other;
        std::string candidate;
    };
    const std::vector<Case> cases = {
        {chart_, sameName_},
        {folder_.path() + "/charts/", sameName_},
        {"chart.vgc", ""},         // no folder of its own
        {"charts/chart.vgc", ""},  // relative: whatever the current folder is
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SameNameCandidate(missing_, c.other), c.candidate) << c.other;
    // The missing file may be a bare name, since only its file part is used; the folder comes from
    // the other name.
    EXPECT_EQ(SameNameCandidate("readings.csv", chart_), sameName_);

    windows_.answer = kAnswerCancel;
    // The same rule seen through the whole check: the file exists beside the chart, but a chart
    // name without a folder leads to a question with nothing found.
    check_.CheckFileExists(true, missing_, "chart.vgc");
    ASSERT_EQ(windows_.questions.size(), 1u);
    EXPECT_EQ(windows_.questions[0].found, "");
}

TEST_F(CheckTest, TheSearchFiltersByTheExtensionOfTheFilePart) {
    struct Case {
        std::string missing;
        std::vector<std::string> filters;
        std::string extension;
    };
    // The extension keeps its case, so readings.Csv gives the filter *.Csv. A name that ends in a
    // dot has an empty extension and gets only the filter for all files.
    const std::vector<Case> cases = {
        {"/data/readings.xls", {"Like File (*.xls)", "All Files (*)"}, "xls"},
        {"/data/line.3/readings.Csv", {"Like File (*.Csv)", "All Files (*)"}, "Csv"},
        {"/data/2024.v1/readings", {"All Files (*)"}, ""},  // a dot in a folder is no extension
        {"/data/readings.", {"All Files (*)"}, ""},
    };
    for (const Case& c : cases) {
        const FileSearchRequest request = SearchRequestFor(c.missing);
        EXPECT_EQ(request.title, "Find File");
        EXPECT_EQ(request.filters, c.filters) << c.missing;
        EXPECT_EQ(request.defaultExtension, c.extension) << c.missing;
        EXPECT_EQ(request.startFileName, c.missing);
    }
}

TEST_F(CheckTest, TheRulesAreStoredAsFlags) {
    // Nothing has been saved yet, so this reads the defaults.
    const FileNotFoundRules defaults = ReadFileNotFoundRules("Varigram");
    EXPECT_TRUE(defaults.alwaysAsk);
    EXPECT_FALSE(defaults.autoSameName || defaults.noSameNameIgnore);

    // The flags stand in the order alwaysAsk, autoSameName, noSameNameIgnore.
    SaveFileNotFoundRules("Varigram", {false, true, false});
    EXPECT_EQ(GetSetting("Varigram", kRulesSection, "AlwaysAsk"), "0");
    EXPECT_EQ(GetSetting("Varigram", kRulesSection, "AutoSameName"), "-1");
    EXPECT_EQ(GetSetting("Varigram", kRulesSection, "NoSameNameIgnore"), "0");
    const FileNotFoundRules read = ReadFileNotFoundRules("Varigram");
    EXPECT_FALSE(read.alwaysAsk);
    EXPECT_TRUE(read.autoSameName);

    // Without an application the rules have no home: the user is asked.
    EXPECT_TRUE(ReadFileNotFoundRules("").alwaysAsk);
    // The second argument says whether a file of the same name was found, which picks the rule
    // that applies. No value means that the user has to be asked.
    EXPECT_EQ(AnswerByRules({false, true, true}, true), std::optional<int>(kAnswerUseFoundFile));
    EXPECT_EQ(AnswerByRules({false, true, true}, false), std::optional<int>(kAnswerDoNotSearch));
    EXPECT_EQ(AnswerByRules({true, true, true}, true), std::nullopt);
}

TEST(MissingFileTexts, TheQuestionSaysWhatWasFound) {
    EXPECT_EQ(WindowCaption("Varigram", kMissingFileTitle), "Varigram - Missing File");
    // Without a program name the separating dash is dropped too.
    EXPECT_EQ(WindowCaption("", kMissingFileTitle), "Missing File");
    EXPECT_EQ(MissingFileMessage("/d/a.csv", ""),
              "Unable to find the file:\r\n\r\n/d/a.csv\r\n\r\nClick on 'Search for File' to find the file "
              "yourself, or click on 'Do Not Search' to continue without the file.");
    // A found file adds its own paragraph and the 'Use Found File' choice; the message above, with
    // an empty second name, offers neither.
    EXPECT_EQ(MissingFileMessage("/d/a.csv", "/e/a.csv"),
              "Unable to find the file:\r\n\r\n/d/a.csv\r\n\r\nHowever, there is a file with the same name in the "
              "current folder:\r\n\r\n/e/a.csv\r\n\r\nClick on 'Use Found File' to continue with this file, click on "
              "'Search for File' to find the file yourself, or click on 'Do Not Search' to continue without the "
              "file.");
}

}  // namespace
}  // namespace vg::lookout
