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
#include <functional>
#include <sstream>
#include <thread>

#include "platform/registry/registry.h"
#include "platform/registry/registry_user_settings.h"
#include "platform/settings/user_settings.h"
#include "platform/shell/program_start.h"
#include "promptkit/logic/msgbox_flags.h"
#include "tests/support/process_running.h"
#include "tests/support/whole_file.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

using vg::testing::ReadWholeFile;

// The window's side: boxes answered from a list (Yes when it runs out), and either the real clock
// with real waits that end with the run, or, once a test says how long the run takes (runFor), a
// test clock that the waits and the answers move on. On the test clock the stand-in main program
// works until the clock reaches the run's end, however slowly a loaded machine runs either of them.
class FakePorts : public ChartRunPorts {
public:
    FakePorts() : start_(std::chrono::steady_clock::now()) {}
    // The stand-in works until the test clock reaches the seconds, then ends; the clock stands
    // still at them from then on (the process's end takes no time on it). The file tells it.
    void runFor(double seconds, const std::string& endFile) {
        testClock_ = true;
        endsAt_ = seconds;
        endFile_ = endFile;
        setenv("VG_STUB_WAIT_FOR", endFile.c_str(), 1);
        setenv("VG_STUB_SECONDS", "120", 1);  // the longest wait, for a test that goes wrong
    }
    double Seconds() override { return testClock_ ? now_ : realSeconds(); }
    void WaitForProgram(const WatchedProgram& program, double seconds) override {
        waitsAskedFor.push_back(seconds);
        if (testClock_ && now_ < endsAt_) {
            advance(seconds);
            if (now_ < endsAt_) return;
        }
        // The real wait: for the run's end, which on the test clock has been told to it.
        const ProgramEndNotice end(program);
        if (end.file() < 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(std::min(seconds, kRunPollSeconds)));
            return;
        }
        end.Wait(seconds);
    }
    int32_t ShowMessage(const std::string& prompt, int32_t buttons) override {
        if (beforeAnswering) beforeAnswering();
        prompts.push_back(prompt);
        flags.push_back(buttons);
        askedAt.push_back(Seconds());
        if (testClock_) advance(answerSeconds);
        if (answers.empty()) return promptkit::vbYes;
        const int32_t answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    // Ends the run on the test clock now.
    void endRun() {
        now_ = std::max(now_, endsAt_);
        std::ofstream(endFile_) << "";
    }
    double realSeconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    std::vector<std::string> prompts;
    std::vector<int32_t> flags;
    std::vector<double> askedAt;  // on the ports' clock
    std::vector<int32_t> answers;
    std::vector<double> waitsAskedFor;  // on the ports' clock
    double answerSeconds = 0;           // on the test clock: how long the user takes to answer a box
    std::function<void()> beforeAnswering;

private:
    void advance(double seconds) {
        now_ = std::min(now_ + seconds, endsAt_);
        if (now_ >= endsAt_) endRun();
    }

    std::chrono::steady_clock::time_point start_;
    bool testClock_ = false;
    double now_ = 0;
    double endsAt_ = 0;
    std::string endFile_;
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
        unsetenv("VG_STUB_WAIT_FOR");
        unsetenv("VG_STUB_PID_FILE");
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
        EXPECT_EQ(ReadWholeFile(log()), "/addtoclipboard\t/htm\t/save\t" + chart + "\tMultiInstanceUse=0\ndone\n");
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
    EXPECT_TRUE(quiet.ended) << "a run that ended by itself lets the list go on";
    EXPECT_EQ(quiet.why, "Varigram ended with the exit code 1.");
    EXPECT_EQ(multiInstanceUse(), "1");
    EXPECT_TRUE(ports.prompts.empty());
    // Regression: what the main program said of its failure went only to the error stream.
    setenv("VG_STUB_ERRORS", "QStandardPaths: a warning\nvarigram: /d/a.vgc:\r\nInput past end of file\n", 1);
    const ChartRun told = MakeVarigramHTML(VG_LOGGING_MAIN_PROGRAM, folder + "/a.vgc", {}, ports);
    unsetenv("VG_STUB_ERRORS");
    EXPECT_FALSE(told.made);
    EXPECT_EQ(told.why, "/d/a.vgc:\r\nInput past end of file");
    EXPECT_EQ(
        ChartsNotMadeMessage({{folder + "/a.vgc", told}}, 3),
        "Error Making HTML for Varigram Files\r\n\r\n" + folder + "/a.vgc\r\n\r\n/d/a.vgc:\r\nInput past end of file");

    const std::string missing = folder + "/no such program";
    const ChartRun notStarted = MakeVarigramHTML(missing, folder + "/a.vgc", {}, ports);
    EXPECT_FALSE(notStarted.made);
    EXPECT_FALSE(notStarted.ended) << "a run that cannot start stops the list";
    ASSERT_EQ(ports.prompts.size(), 1u);
    EXPECT_EQ(ports.prompts[0], "Unable to call Varigram as follows:\r\n\"" + missing + "\" /htm " + folder +
                                    "/a.vgc\r\n\r\nError: 2, No such file or directory");
    EXPECT_EQ(ports.flags[0], promptkit::vbExclamation);
    EXPECT_EQ(multiInstanceUse(), "1");
}

// The files of a list that were not made are told together at its end: each named with why, up to
// a number of them, each why cut short where it runs long.
TEST(ChartsNotMadeMessage, NamesTheChartsThatWereNotMadeEachWithWhy) {
    const auto notMade = [](const std::string& file, const std::string& why) {
        ChartRun run;
        run.ended = !why.empty();
        run.why = why;
        return ChartNotMade{file, run};
    };
    EXPECT_EQ(ChartsNotMadeMessage({notMade("/c/a.vgc", "")}, 1),
              "Error Making HTML for Varigram Files\r\n\r\n/c/a.vgc");
    EXPECT_EQ(ChartsNotMadeMessage({notMade("/c/a.vgc", "Input past end of file"), notMade("/c/d.vgc", "")}, 50),
              "Error Making HTML for Varigram Files\r\n\r\n2 of the 50 Varigram files were not made:\r\n\r\n"
              "/c/a.vgc\r\nInput past end of file\r\n\r\n/c/d.vgc");
    std::vector<ChartNotMade> many;
    for (std::size_t i = 0; i < kMostChartsNamed + 3; ++i)
        many.push_back(notMade("/c/" + std::to_string(i) + ".vgc", std::string(kMostWhyCharacters + 1, 'w')));
    const std::string text = ChartsNotMadeMessage(many, 40);
    EXPECT_NE(text.find("11 of the 40 Varigram files were not made:"), std::string::npos) << text;
    EXPECT_NE(text.find("/c/" + std::to_string(kMostChartsNamed - 1) + ".vgc\r\n" +
                        std::string(kMostWhyCharacters, 'w') + "...\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("/c/" + std::to_string(kMostChartsNamed) + ".vgc"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 16), "\r\n\r\n(and 3 more)") << text;
}

TEST_F(ChartFileRunTest, ARunIsWaitedForUntilItEndsNotLookedAtStepByStep) {
    // A run of half a second ends inside the first wait, which lasts until the question is due.
    setenv("VG_STUB_SECONDS", "0.5", 1);
    FakePorts ports;
    EXPECT_TRUE(MakeVarigramHTML(VG_LOGGING_MAIN_PROGRAM, folder + "/a.vgc", {}, ports).made);
    ASSERT_EQ(ports.waitsAskedFor.size(), 1u);
    EXPECT_NEAR(ports.waitsAskedFor[0], kRunQuestionSeconds, 0.5);
    EXPECT_NE(ReadWholeFile(log()).find("done"), std::string::npos);
}

// Asked about "never before its time", and as it comes: the wait lasts until the question is due.
void ExpectAskedAt(double askedAt, double due) {
    EXPECT_GE(askedAt, due);
    EXPECT_LE(askedAt, due + 1e-6);
}

TEST_F(ChartFileRunTest, AFortySecondRunIsAskedAboutAtFifteenAndThirtyAndEndsWhenItDoes) {
    FakePorts ports;
    ports.runFor(40, folder + "/run-ends");
    EXPECT_TRUE(MakeVarigramHTML(VG_LOGGING_MAIN_PROGRAM, folder + "/a.vgc", {}, ports).made);
    ASSERT_EQ(ports.prompts.size(), 2u);
    EXPECT_EQ(ports.prompts[0], kStillWaitingQuestion);
    EXPECT_EQ(ports.flags[0], promptkit::vbYesNo | promptkit::vbExclamation);
    ExpectAskedAt(ports.askedAt[0], 15);
    ExpectAskedAt(ports.askedAt[1], ports.askedAt[0] + 15);
    EXPECT_DOUBLE_EQ(ports.Seconds(), 40) << "the wait ended with the run";
    EXPECT_EQ(ReadWholeFile(log()), "/htm\t" + folder + "/a.vgc\tMultiInstanceUse=0\ndone\n");
}

TEST_F(ChartFileRunTest, ALongRunIsAskedAboutAgainFifteenSecondsAfterEachYes) {
    // The user takes five seconds over each box: the next question counts from the answer.
    FakePorts ports;
    ports.runFor(60, folder + "/run-ends");
    ports.answerSeconds = 5;
    EXPECT_TRUE(MakeVarigramHTML(VG_LOGGING_MAIN_PROGRAM, folder + "/a.vgc", {}, ports).made);
    ASSERT_EQ(ports.prompts.size(), 3u);
    ExpectAskedAt(ports.askedAt[0], 15);
    ExpectAskedAt(ports.askedAt[1], ports.askedAt[0] + 5 + 15);
    ExpectAskedAt(ports.askedAt[2], ports.askedAt[1] + 5 + 15);
}

// Regression: the run given up on went on by itself, writing its files after the list had
// stopped, and a run that never ended stayed for good. It is ended before the list stops.
TEST_F(ChartFileRunTest, NoToTheQuestionStopsWaitingAndEndsTheRunGivenUpOn) {
    SaveSetting("Varigram", "StartUp", "MultiInstanceUse", "1");
    setenv("VG_STUB_PID_FILE", (folder + "/run.pid").c_str(), 1);
    FakePorts ports;
    ports.runFor(25, folder + "/run-ends");
    ports.answers = {promptkit::vbNo};
    // The user reads the question while the run has begun its work.
    ports.beforeAnswering = [&] {
        for (int i = 0; i < 400 && ReadWholeFile(log()).empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
    };
    const ChartRun run = MakeVarigramHTML(VG_LOGGING_MAIN_PROGRAM, folder + "/a.vgc", {}, ports);
    EXPECT_FALSE(run.made);
    EXPECT_FALSE(run.ended) << "not ended by itself: the list stops";
    EXPECT_EQ(ports.prompts.size(), 1u);
    ExpectAskedAt(ports.askedAt[0], 15);
    EXPECT_EQ(multiInstanceUse(), "1");
    pid_t stub = 0;
    std::ifstream(folder + "/run.pid") >> stub;
    ASSERT_GT(stub, 0);
    EXPECT_FALSE(testing::ProcessRunning(stub)) << "the run given up on still works";
    EXPECT_EQ(ReadWholeFile(log()).find("done"), std::string::npos) << "it never finished";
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
