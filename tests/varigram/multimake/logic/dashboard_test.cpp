// The dashboard over the charts of a multiple make: the file's bytes, its name beside files that
// exist, the questions and limits, and the start of the dashboard program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/shell/shell_test_folder.h"
#include "tests/support/recording_windows.h"
#include "varigram/multimake/logic/create_dashboard.h"
#include "varigram/multimake/logic/dashboard_file.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps \r\n as two bytes, which the byte comparison needs. A file that cannot be
// opened reads as an empty string.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One request to start a program, kept so that a test can check the path and the arguments without
// running anything.
struct Start {
    std::string program;
    std::vector<std::string> arguments;
};

// The desktop is replaced by two functions: one names a program that need not exist, the other
// records each start. Tests script the answers to the boxes in windows_ and then look at the files
// in a temporary folder of their own.
class DashboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.empty());
        services_.dashboardProgram = [] { return std::string("/opt/board/bin/board"); };
        // The lambda reads startSucceeds_ at the time of the call, so a test can change the
        // outcome after SetUp.
        services_.startProgram = [this](const std::string& program, const std::vector<std::string>& arguments) {
            starts_.push_back({program, arguments});
            return startSucceeds_;
        };
    }

    // The title parts keep their tabs, while the file name gets spaces instead: "A\tX" becomes "A
    // X.Vgc".
    std::vector<MadeChart> charts(const std::vector<std::string>& titleParts) const {
        std::vector<MadeChart> out;
        for (const std::string& parts : titleParts) {
            std::string name = parts;
            for (char& c : name)
                if (c == '\t') c = ' ';
            out.push_back({parts, folder_ + "/" + name + ".Vgc"});
        }
        return out;
    }
    // The shared first part "Line" keeps these charts in one group, so however many there are,
    // neither the grouping question nor the group limits come into play.
    std::vector<MadeChart> numbered(int count) const {
        std::vector<std::string> parts;
        for (int i = 0; i < count; ++i) parts.push_back("Line\tChart " + std::to_string(i));
        return charts(parts);
    }

    // Yes to the offer, No to the group names with the dials, OK to the rest.
    static int answerOfferAndQuestion(const testing::RecordedBox& box) {
        if (box.prompt.rfind("Do you want to make", 0) == 0) return kAnswerYes;
        return box.title == "Objective Name with Dial" ? kAnswerNo : kAnswerOk;
    }

    testing::RecordingWindows windows_;
    testing::TestFolder temporary_;
    // Taken from temporary_, so the two declarations must keep this order.
    std::string folder_ = temporary_.path();
    DashboardServices services_;
    std::vector<Start> starts_;
    bool startSucceeds_ = true;
};

// Two charts "A"+"X" and "A"+"Y" under the title "Line": one group, so no grouping question;
// No to the group names with the dials.
TEST_F(DashboardTest, TwoChartsOfOneGroupWriteTheFileByteForByteAndStartTheProgramOnIt) {
    windows_.answers = {kAnswerYes, kAnswerNo};
    const DashboardResult result = CreateDashboard(folder_, "Line", charts({"A\tX", "A\tY"}), services_);

    ASSERT_EQ(result.file, folder_ + "/Line.Tly");
    const std::string dial =
        "0,0\r\n"
        "0,0,0,0\r\n"
        "0,0,0,0,0,0,0,0\r\n"
        "{ENDOFDIAL}\r\n";
    // The file is compared whole, so the order of lines, the \r\n endings and the absence of
    // anything after the last dial are all fixed. The lone 1 is the number of groups. Group A
    // follows with its colour and its 2 dials. A dial begins with its file name without the folder
    // and ends at {ENDOFDIAL}.
    const std::string expected =
        "Dashboard program, save version 1.6\r\n"
        "\r\n"
        "0,0\r\n"
        "Line\r\n"
        "16711680\r\n"
        "\"Arial\",-1,0,18,0,-1\r\n"
        " \r\n"
        "0\r\n"
        "\"Arial\",0,0,16,0,0\r\n"
        "1\r\n"
        "\"Arial\",-1,0,16,0,0\r\n"
        "\"Arial\",-1,0,8,0,0\r\n"
        "A\r\n"
        "8388608\r\n"
        "2\r\n"
        "A X.Vgc\r\n"
        "0,0\r\n"
        "\"\",\"X\",1\r\n"
        "0,0,0,0\r\n"
        "0,0,0,0,0,0,0,0\r\n"
        "{ENDOFDIAL}\r\n"
        "A Y.Vgc\r\n"
        "0,0\r\n"
        "\"\",\"Y\",1\r\n"
        "0,0,0,0\r\n"
        "0,0,0,0,0,0,0,0\r\n"
        "{ENDOFDIAL}\r\n";
    EXPECT_EQ(readBytes(result.file), expected);

    ASSERT_EQ(starts_.size(), 1u);
    EXPECT_EQ(starts_[0].program, "/opt/board/bin/board");
    // The full path is the only argument, so a folder with spaces in its name stays in one piece.
    EXPECT_EQ(starts_[0].arguments, std::vector<std::string>{folder_ + "/Line.Tly"});
    EXPECT_TRUE(result.started);

    ASSERT_EQ(windows_.boxes.size(), 2u);
    EXPECT_EQ(windows_.boxes[0].prompt, "Do you want to make a Tallyboard of the newly created Varigram files?");
    EXPECT_EQ(windows_.boxes[0].buttons, 3 + kBoxQuestion);
    EXPECT_EQ(windows_.boxes[1].title, "Objective Name with Dial");
    EXPECT_EQ(windows_.boxes[1].buttons, 3 + kBoxQuestion + kBoxDefaultButton2);
    // The example in the question is built from the charts themselves, here group A and dial X.
    EXPECT_NE(windows_.boxes[1].prompt.find("(For example, showing 'A - X' instead of 'X'"), std::string::npos);
}

TEST_F(DashboardTest, AnExistingFileIsNeverOverwrittenTheNextFreeNumberIsTaken) {
    for (const char* name : {"Line.Tly", "Line1.Tly"}) std::ofstream(folder_ + "/" + name) << "kept";
    // A dangling link holds its name too.
    fs::create_symlink(folder_ + "/nowhere", folder_ + "/Line2.Tly");
    windows_.answerWith = [](const testing::RecordedBox&) { return kAnswerYes; };
    const DashboardResult result = CreateDashboard(folder_, "Line", charts({"A\tX", "A\tY"}), services_);
    // Line, Line1 and Line2 are taken, so the number goes up to 3.
    EXPECT_EQ(result.file, folder_ + "/Line3.Tly");
    EXPECT_EQ(readBytes(folder_ + "/Line.Tly"), "kept");
    EXPECT_EQ(readBytes(folder_ + "/Line1.Tly"), "kept");
}

TEST_F(DashboardTest, WithOneFileAlreadyThereTheNewOneIsLine1) {
    std::ofstream(folder_ + "/Line.Tly") << "kept";
    windows_.answers = {kAnswerYes, kAnswerNo};
    // The first attempt has no number and the next one is 1, not 2.
    EXPECT_EQ(CreateDashboard(folder_, "Line", charts({"A\tX", "A\tY"}), services_).file, folder_ + "/Line1.Tly");
    EXPECT_EQ(readBytes(folder_ + "/Line.Tly"), "kept");
}

// How many charts a dashboard takes, and what the limits say.
TEST_F(DashboardTest, TheDialLimitsStopOrWarn) {
    struct Case {
        int charts;
        bool written;
        const char* message;  // a box besides the offer and the group-name question; "" none
    };
    // Both limits are inclusive: 20 dials pass silently and 300 are still written with a warning.
    // The 301st stops the run before a file is made.
    const Case cases[] = {
        {20, true, ""},
        {21, true, "The dashboard will have more than 20 dials. This may impair the quality of the output."},
        {300, true, "The dashboard will have more than 20 dials. This may impair the quality of the output."},
        {301, false, "The Tallyboard can only (!) handle up to 300 dials."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charts);
        windows_.boxes.clear();
        windows_.answerWith = answerOfferAndQuestion;
        const DashboardResult result = CreateDashboard(folder_, "Dials", numbered(c.charts), services_);
        EXPECT_EQ(!result.file.empty(), c.written);
        if (result.file.empty()) {
            // This holds only because earlier rounds removed their files.
            EXPECT_TRUE(fs::is_empty(folder_)) << "a stop leaves no file";
        } else {
            fs::remove(result.file);
        }
        const std::vector<std::string> prompts = windows_.prompts();
        ASSERT_FALSE(prompts.empty());
        // A limit's box comes directly after the offer, at index 1. The size is tested first so
        // that a missing box fails the check and does not read past the end.
        const bool shown = std::string(c.message).empty() || (prompts.size() > 1 && prompts[1] == c.message);
        EXPECT_TRUE(shown) << (prompts.size() > 1 ? prompts[1] : "");
        // Without a limit, the box after the offer must already be the question about group names.
        if (std::string(c.message).empty() && prompts.size() > 1) {
            EXPECT_EQ(windows_.boxes[1].title, "Objective Name with Dial");
        }
        if (c.charts == 301) {
            EXPECT_EQ(windows_.boxes[1].buttons, kBoxExclamation);
        }
    }
}

TEST_F(DashboardTest, WithoutAProgramForDashboardsNothingIsAskedOrWritten) {
    // Replaces the function from SetUp. With an empty path even the offer is left out, which the
    // empty list of boxes shows.
    services_.dashboardProgram = [] { return std::string(); };
    const DashboardResult result = CreateDashboard(folder_, "Line", charts({"A\tX"}), services_);
    EXPECT_TRUE(result.file.empty());
    EXPECT_TRUE(windows_.boxes.empty());
    EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(DashboardTest, AnythingButYesToTheOfferStopsWithoutAFile) {
    // Only Yes goes on. No, Cancel and a box closed without an answer are all treated as a
    // refusal.
    for (int answer : {kAnswerNo, kAnswerCancel, kAnswerNone}) {
        windows_.answers = {answer};
        EXPECT_TRUE(CreateDashboard(folder_, "Line", charts({"A\tX"}), services_).file.empty());
    }
    EXPECT_TRUE(fs::is_empty(folder_));
    EXPECT_TRUE(starts_.empty());
}

TEST_F(DashboardTest, AnOutOfDateWizardWithoutTitlePartsIsToldAndNoFileIsMade) {
    windows_.answers = {kAnswerYes};
    // One chart without title parts is enough to stop, although the other has "B". The check comes
    // after the offer is accepted, hence two boxes.
    EXPECT_TRUE(CreateDashboard(folder_, "Line", charts({"", "B"}), services_).file.empty());
    ASSERT_EQ(windows_.boxes.size(), 2u);
    EXPECT_EQ(windows_.boxes[1].prompt.rfind("While the Varigram files were made as expected, the version of the "
                                             "Tapline is out-of-date.\r\nPlease contact",
                                             0),
              0u);
}

TEST_F(DashboardTest, FailuresToWriteOrToStartAreReported) {
    // A folder that is gone by the time the file is written.
    windows_.answers = {kAnswerYes, kAnswerNo};
    // The folder is never created, so opening the file in it fails after both questions have been
    // answered.
    const std::string gone = folder_ + "/gone";
    DashboardResult result = CreateDashboard(gone, "Line", charts({"A\tX", "A\tY"}), services_);
    EXPECT_TRUE(result.file.empty());
    EXPECT_TRUE(starts_.empty());
    ASSERT_EQ(windows_.boxes.size(), 3u);
    // Only the beginning is compared, which leaves the text after the path free to vary.
    EXPECT_EQ(windows_.boxes[2].prompt.rfind("Unable to write the dashboard file\r\n" + gone + "/Line.Tly", 0), 0u);

    windows_.boxes.clear();
    windows_.answers = {kAnswerYes, kAnswerNo};
    startSucceeds_ = false;
    result = CreateDashboard(folder_, "Line", charts({"A\tX", "A\tY"}), services_);
    // A failed start does not undo the file: its path is still returned, and only started tells
    // that the program is not running.
    EXPECT_EQ(result.file, folder_ + "/Line.Tly");
    EXPECT_FALSE(result.started);
    ASSERT_EQ(windows_.boxes.size(), 3u);
    EXPECT_EQ(windows_.boxes[2].prompt.rfind("Unable to start the dashboard program\r\n/opt/board/bin/board", 0), 0u);
}

// Texts from the data cannot break the file's lines or its quoted items.
TEST_F(DashboardTest, QuotesAndLineBreaksInTextsCannotBreakTheFile) {
    DashboardLayout layout;
    layout.title = "Line\r\n7";
    layout.groups.push_back({"Shift\n\"B\"", {{"a.Vgc", "say \"hi\""}}});
    const std::string bytes = DashboardFileBytes(layout);
    // \r and \n are each replaced by one space, so the pair leaves two. A break that stayed in
    // would push all later lines of the file down.
    EXPECT_NE(bytes.find("\r\nLine  7\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\nShift \"B\"\r\n"), std::string::npos) << "a text line keeps its quotes";
    // Inside a quoted item a double quote would end the item early, so it becomes a single quote.
    EXPECT_NE(bytes.find("\r\n\"\",\"say 'hi'\",1\r\n"), std::string::npos);
    // The file is in Windows-1252, one byte a character.
    layout.title = "Caf\xc3\xa9";
    // The two UTF-8 bytes c3 a9 have to come out as the single byte e9.
    EXPECT_NE(DashboardFileBytes(layout).find("\r\nCaf\xe9\r\n"), std::string::npos);
}

// The desktop's side: the program registered for the dashboard type is found, and it gets the
// file's path as one argument, whatever the path holds.
TEST_F(DashboardTest, TheDesktopStartsTheRegisteredProgramWithThePathAsOneArgument) {
    // A private data and configuration folder stands in for the user's own, so the lookup finds
    // the program registered here and the real settings are not touched.
    const std::string data = folder_ + "/data", config = folder_ + "/config";
    fs::create_directories(data + "/mime");
    fs::create_directories(data + "/applications");
    fs::create_directories(config);
    // The space in the program's name checks that the quoted Exec entry is read as one path.
    const std::string program = folder_ + "/board program";
    const std::string record = folder_ + "/arguments";
    // The script writes each argument on a line of its own to a .part file and then renames it.
    // The record therefore appears only when it is complete, which the waiting loop below relies
    // on.
    std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + record +
                                  ".part\"\nmv \"" + record + ".part\" \"" + record + "\"\n";
    // The script can be started only with the execute permission, which a newly written file does
    // not have.
    fs::permissions(program, fs::perms::owner_all);
    std::ofstream(data + "/mime/globs2") << "50:" << kDashboardMimeType << ":*.tly\n";
    std::ofstream(data + "/applications/board.desktop") << "[Desktop Entry]\nExec=\"" << program << "\" %f\n";
    std::ofstream(config + "/mimeapps.list") << "[Default Applications]\n" << kDashboardMimeType << "=board.desktop;\n";
    const char* keptData = std::getenv("XDG_DATA_HOME");
    const char* keptConfig = std::getenv("XDG_CONFIG_HOME");
    // The values are copied before setenv, which may invalidate what getenv returned. After that
    // the pointers are used only to tell a variable that was set from one that was not.
    const std::string oldData = keptData ? keptData : "", oldConfig = keptConfig ? keptConfig : "";
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const DashboardServices desktop = DesktopDashboardServices();
    // The quotes and the %f of the Exec entry must be gone, leaving just the path.
    EXPECT_EQ(GetDashboardPathAndFileNameForOpenCommand(desktop), program);

    windows_.answers = {kAnswerYes, kAnswerNo};
    // A shell would split this title at its spaces and run $(x), so the path arrives unchanged
    // only if no shell interprets it. The double quotes become single ones in the file name.
    const DashboardResult result = CreateDashboard(folder_, "Line \"7\" $(x)", charts({"A\tX", "A\tY"}), desktop);
    // The environment is restored before the ASSERT below, which could leave the test early and
    // pass the temporary folders on to later tests. It must also come after CreateDashboard, which
    // is still looking at the private setup.
    keptData ? setenv("XDG_DATA_HOME", oldData.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    keptConfig ? setenv("XDG_CONFIG_HOME", oldConfig.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    ASSERT_EQ(result.file, folder_ + "/Line '7' $(x).Tly");
    EXPECT_TRUE(result.started);
    // The program runs on its own, so the record may come later. The loop waits for at most 500
    // times 10 ms, which is 5 seconds.
    for (int i = 0; i < 500 && !fs::exists(record); ++i) usleep(10000);
    // A path split at its spaces would give several lines, so equality with one line proves a
    // single argument.
    EXPECT_EQ(readBytes(record), result.file + "\n");
}

TEST(DialColour, GroupsTakeThePaletteColoursInTurnAndGroupNineStartsAgain) {
    // Nine colours are used in turn, so index 9 gives 8388608 again, like index 0. The first two
    // entries are the colours that the dashboard files show for their first and second group.
    const Long expected[] = {8388608, 8388736, 8421376, 32896, 16711680, 16711935, 16776960, 65535, 32768, 8388608};
    for (Integer g = 0; g < 10; ++g) EXPECT_EQ(GetDialColour(g), expected[g]) << g;
}

}  // namespace
}  // namespace vg
