// The run of the main program for one chart file, with a stand-in main program that logs its
// arguments and the "MultiInstanceUse" it found, in a settings folder of the test's own.
#include "webloom/logic/chart_file_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/registry/registry.h"
#include "platform/registry/registry_user_settings.h"
#include "platform/settings/user_settings.h"
#include "platform/shell/program_start.h"
#include "promptkit/logic/msgbox_flags.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The window's side: a clock that may run faster than the real one, real waits that end with the
// run, and boxes answered from a list (Yes when it runs out).
class FakePorts : public ChartRunPorts {
public:
    explicit FakePorts(double speed = 1) : speed_(speed), start_(std::chrono::steady_clock::now()) {}
    double Seconds() override { return realSeconds() * speed_; }
    void WaitForProgram(const WatchedProgram& program, double seconds) override {
        waitsAskedFor.push_back(seconds);
        const ProgramEndNotice end(program);
        if (end.file() < 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(std::min(seconds / speed_, kRunPollSeconds)));
            return;
        }
        end.Wait(seconds / speed_);
    }
    int32_t ShowMessage(const std::string& prompt, int32_t buttons) override {
        prompts.push_back(prompt);
        flags.push_back(buttons);
        askedAt.push_back(Seconds());
        if (answers.empty()) return promptkit::vbYes;
        const int32_t answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    double realSeconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    std::vector<std::string> prompts;
    std::vector<int32_t> flags;
    std::vector<double> askedAt;  // on the ports' clock
    std::vector<int32_t> answers;
    std::vector<double> waitsAskedFor;  // on the ports' clock

private:
    double speed_;
    std::chrono::steady_clock::time_point start_;
};

class ChartFileRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vgrunXXXXXX").string();
        folder = mkdtemp(pattern.data());
        fs::create_directories(folder + "/config/varigram");
        // The stand-in reads the settings where the environment points, as the main program does.
        setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
        setenv("VG_STUB_LOG", log().c_str(), 1);
        setenv("VG_STUB_SECONDS", "0", 1);
        setenv("VG_STUB_EXIT", "0", 1);
        setHiveFolder(HKEY_CURRENT_USER, folder + "/config/varigram");
        previous = installUserSettings(std::make_shared<RegistryUserSettings>());
    }
    void TearDown() override {
        installUserSettings(previous);
        setHiveFolder(HKEY_CURRENT_USER, "");
        fs::remove_all(folder);
    }
    std::string log() const { return folder + "/runs.log"; }
    std::string multiInstanceUse() { return GetSetting("Varigram", "StartUp", "MultiInstanceUse", "(absent)"); }

    std::string folder;
    std::shared_ptr<UserSettings> previous;
};

TEST(MainProgramArguments, TheSwitchesComeFirstAndTheFileLastAsOneArgument) {
    struct Case {
        ChartRunSwitches switches;
        std::vector<std::string> arguments;
    };
    const std::string file = "/srv/htm reports/a \"b\".vgc";
    const Case cases[] = {
        {{false, false, false}, {"/htm", file}},
        {{true, false, false}, {"/htm", "/save", file}},
        {{true, true, false}, {"/addtoclipboard", "/htm", "/save", file}},
        {{false, true, true}, {"/addtoclipboard", file}},
    };
    for (const Case& c : cases) EXPECT_EQ(MainProgramArguments(c.switches, file), c.arguments);
    EXPECT_EQ(CommandLineText("/opt/v/varigram", {"/htm", "/a b/c \"d\".vgc"}),
              "/opt/v/varigram /htm \"/a b/c \\\"d\\\".vgc\"");
}

TEST_F(ChartFileRunTest, ARunPassesItsFileAsOneArgumentWithMultiInstanceUseAtZeroAndPutsItBack) {
    // What the user had, and what the run leaves: the same text; none becomes "0".
    struct Case {
        const char* before;  // nullptr: no such setting
        const char* after;
    };
    const std::string chart = folder + "/Line \"4\"; $(touch " + folder + "/made).vgc";
    for (const Case& c : {Case{"1", "1"}, Case{"-1", "-1"}, Case{"0", "0"}, Case{"yes", "yes"}, Case{nullptr, "0"}}) {
        fs::remove(log());
        DeleteSetting("Varigram", "StartUp");
        if (c.before != nullptr) SaveSetting("Varigram", "StartUp", "MultiInstanceUse", c.before);
        FakePorts ports;
        EXPECT_TRUE(MakeVarigramHTML(VG_LOGGING_MAIN_PROGRAM, chart, {true, true, false}, ports).made);
        EXPECT_EQ(readFile(log()), "/addtoclipboard\t/htm\t/save\t" + chart + "\tMultiInstanceUse=0\ndone\n");
        EXPECT_EQ(multiInstanceUse(), c.after);
        EXPECT_TRUE(ports.prompts.empty());
    }
    EXPECT_FALSE(fs::exists(folder + "/made")) << "the file name was run as a command";
}

TEST_F(ChartFileRunTest, ARunThatFailsOrCannotStartIsNoSuccessAndMultiInstanceUseComesBack) {
    SaveSetting("Varigram", "StartUp", "MultiInstanceUse", "1");
    FakePorts ports;
    setenv("VG_STUB_EXIT", "1", 1);  // the main program's batch work failed
    const ChartRun quiet = MakeVarigramHTML(VG_LOGGING_MAIN_PROGRAM, folder + "/a.vgc", {}, ports);
    EXPECT_FALSE(quiet.made);
    EXPECT_EQ(quiet.why, "Varigram ended with the exit code 1.");
    EXPECT_EQ(multiInstanceUse(), "1");
    EXPECT_TRUE(ports.prompts.empty());
    // Regression: what the main program said of its failure went only to the error stream.
    setenv("VG_STUB_ERRORS", "QStandardPaths: a warning\nvarigram: /d/a.vgc:\r\nInput past end of file\n", 1);
    const ChartRun told = MakeVarigramHTML(VG_LOGGING_MAIN_PROGRAM, folder + "/a.vgc", {}, ports);
    unsetenv("VG_STUB_ERRORS");
    EXPECT_FALSE(told.made);
    EXPECT_EQ(told.why, "/d/a.vgc:\r\nInput past end of file");
    EXPECT_EQ(ChartRunFailureMessage(folder + "/a.vgc", told), "Error Making HTML for Varigram Files\r\n\r\n" + folder +
                                                                   "/a.vgc\r\n\r\n/d/a.vgc:\r\nInput past end of file");

    const std::string missing = folder + "/no such program";
    EXPECT_FALSE(MakeVarigramHTML(missing, folder + "/a.vgc", {}, ports).made);
    ASSERT_EQ(ports.prompts.size(), 1u);
    EXPECT_EQ(ports.prompts[0], "Unable to call Varigram as follows:\r\n\"" + missing + "\" /htm " + folder +
                                    "/a.vgc\r\n\r\nError: 2, No such file or directory");
    EXPECT_EQ(ports.flags[0], promptkit::vbExclamation);
    EXPECT_EQ(multiInstanceUse(), "1");
}

TEST_F(ChartFileRunTest, ARunIsWaitedForUntilItEndsNotLookedAtStepByStep) {
    // A run of half a second ends inside the first wait, which lasts until the question is due.
    setenv("VG_STUB_SECONDS", "0.5", 1);
    FakePorts ports;
    EXPECT_TRUE(MakeVarigramHTML(VG_LOGGING_MAIN_PROGRAM, folder + "/a.vgc", {}, ports).made);
    ASSERT_EQ(ports.waitsAskedFor.size(), 1u);
    EXPECT_NEAR(ports.waitsAskedFor[0], kRunQuestionSeconds, 0.5);
    EXPECT_NE(readFile(log()).find("done"), std::string::npos);
}

TEST_F(ChartFileRunTest, ALongRunIsAskedAboutEveryFifteenSecondsOnTheRunsClock) {
    // A 40 s run on a clock that runs ten times faster than the real one.
    setenv("VG_STUB_SECONDS", "4", 1);
    FakePorts ports(10);
    EXPECT_TRUE(MakeVarigramHTML(VG_LOGGING_MAIN_PROGRAM, folder + "/a.vgc", {}, ports).made);
    ASSERT_EQ(ports.prompts.size(), 2u);
    EXPECT_EQ(ports.prompts[0], kStillWaitingQuestion);
    EXPECT_EQ(ports.flags[0], promptkit::vbYesNo | promptkit::vbExclamation);
    EXPECT_NEAR(ports.askedAt[0], 15, 2.5);
    EXPECT_NEAR(ports.askedAt[1], 30, 2.5);
}

TEST_F(ChartFileRunTest, NoToTheQuestionStopsWaitingAndTheMainProgramGoesOnByItself) {
    SaveSetting("Varigram", "StartUp", "MultiInstanceUse", "1");
    setenv("VG_STUB_SECONDS", "2.5", 1);
    FakePorts ports(10);
    ports.answers = {promptkit::vbNo};
    EXPECT_FALSE(MakeVarigramHTML(VG_LOGGING_MAIN_PROGRAM, folder + "/a.vgc", {}, ports).made);
    EXPECT_EQ(ports.prompts.size(), 1u);
    EXPECT_LT(ports.realSeconds(), 2.4);
    EXPECT_EQ(multiInstanceUse(), "1");
    for (int i = 0; i < 100 && readFile(log()).find("done") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_NE(readFile(log()).find("done"), std::string::npos) << "the main program was ended";
}

// The real clock: the question comes at about 15 s and 30 s of a 40 s run.
TEST_F(ChartFileRunTest, AFortySecondRunIsAskedAboutTwiceOnTheRealClock) {
    setenv("VG_STUB_SECONDS", "40", 1);
    FakePorts ports;
    EXPECT_TRUE(MakeVarigramHTML(VG_LOGGING_MAIN_PROGRAM, folder + "/a.vgc", {}, ports).made);
    ASSERT_EQ(ports.prompts.size(), 2u);
    EXPECT_NEAR(ports.askedAt[0], 15, 1);
    EXPECT_NEAR(ports.askedAt[1], 30, 1);
    EXPECT_NEAR(ports.realSeconds(), 40, 2);
}

TEST(MainProgramMessages, AreItsMessagesWithoutTheirPrefixAndTheBoxesNotes) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"QStandardPaths: XDG_RUNTIME_DIR not set\n", ""},
        {"varigram: Unable to load file in command line:\r\n/d/a.vgc\r\n\r\n(This message box will hide itself after "
         "1 minute.)\n",
         "Unable to load file in command line:\r\n/d/a.vgc"},
        {"varigram: /d/a.vgc:\nInput past end of file (reading the header, line 3)\nvarigram: Unable to load file in "
         "command line:\n/d/a.vgc\n",
         "/d/a.vgc:\r\nInput past end of file (reading the header, line 3)\r\n\r\nUnable to load file in command "
         "line:\r\n/d/a.vgc"},
    };
    for (const auto& [stream, shown] : cases) EXPECT_EQ(MainProgramMessages(stream), shown) << stream;
    const std::string longer = MainProgramMessages("varigram: " + std::string(5000, 'x'));
    EXPECT_EQ(longer.size(), kMostRunErrorCharacters + 3);
    EXPECT_EQ(longer.substr(0, 4), "...x");
}

}  // namespace
}  // namespace vg
