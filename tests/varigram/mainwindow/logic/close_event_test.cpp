// The close event: the web pages on closing, and the close-event program started with the
// chart's file name as its one argument and waited for.
#include "varigram/mainwindow/logic/close_event.h"

#include "tests/varigram/mainwindow/logic/file_menu_fixture.h"

namespace vg::testing {
namespace {

namespace fs = std::filesystem;

class CloseEventTest : public FileMenuTest {
protected:
    // A program that writes its arguments, one a line, into out after sleeping for the seconds.
    std::string program(const std::string& name, const std::string& seconds = "0") {
        const std::string path = folder + "/" + name;
        std::ofstream(path) << "#!/bin/sh\nexec 2>/dev/null\nsleep " << seconds << "\nprintf '%s\\n' \"$@\" > \""
                            << folder << "/out\"\n";
        fs::permissions(path, fs::perms::owner_all);
        return path;
    }
    void closeChart(const std::string& fileName, bool changed) {
        WorkingChart& c = workingChart();
        c.strVarigramFileName = fileName;
        c.blnVarigramFileNameSetByUser = true;
        CloseEvent(changed, options, services);
    }
    std::string out() const { return readFile(folder + "/out"); }

    CloseEventServices services{[this] { ++webPages; }};
    int webPages = 0;
};

TEST_F(CloseEventTest, TheProgramGetsTheFileNameAsItsOneArgumentAndIsWaitedFor) {
    SaveSetting("Varigram", "StartUp", "CloseEvent", "  " + program("after close.sh", "0.3") + " ");
    // Blanks, a semicolon and a command in the name change nothing of what runs.
    const std::string name = folder + "/x; touch " + folder + "/hacked $(id).vgc";
    closeChart(name, false);
    EXPECT_EQ(out(), name + "\n") << "the program has ended before the close event returns";
    EXPECT_FALSE(fs::exists(folder + "/hacked"));
    EXPECT_TRUE(recorder.boxes.empty());

    // A chart without a name of the user's has no close event.
    fs::remove(folder + "/out");
    workingChart().blnVarigramFileNameSetByUser = false;
    CloseEvent(true, options, services);
    EXPECT_FALSE(fs::exists(folder + "/out"));
}

TEST_F(CloseEventTest, TheSettingsDecideWhetherItRuns) {
    SaveSetting("Varigram", "StartUp", "CloseEvent", program("p.sh"));
    options.CallCloseEventOnlyIfChanged = true;
    closeChart(folder + "/a.vgc", false);
    EXPECT_FALSE(fs::exists(folder + "/out"));
    closeChart(folder + "/a.vgc", true);
    EXPECT_TRUE(fs::exists(folder + "/out"));
    fs::remove(folder + "/out");
    options.IgnoreCloseEvent = true;
    closeChart(folder + "/a.vgc", true);
    EXPECT_FALSE(fs::exists(folder + "/out"));
    EXPECT_EQ(webPages, 0);

    // The web pages on closing: always, or only for a chart whose changes were saved.
    SaveSetting("Varigram", "Jpeg", "MadeWhenClose", "-1");
    closeChart(folder + "/a.vgc", false);
    EXPECT_EQ(webPages, 1);
    SaveSetting("Varigram", "Jpeg", "MadeOnlyIfDataChanged", "-1");
    closeChart(folder + "/a.vgc", false);
    EXPECT_EQ(webPages, 1);
    closeChart(folder + "/a.vgc", true);
    EXPECT_EQ(webPages, 2);
}

TEST_F(CloseEventTest, AProgramThatCannotRunIsReported) {
    for (const char* dll : {"/opt/hooks/close.dll", "C:\\hooks\\CLOSE.DLL"}) {
        SaveSetting("Varigram", "StartUp", "CloseEvent", dll);
        closeChart(folder + "/a.vgc", false);
        EXPECT_EQ(recorder.boxes.back().prompt, kCloseEventDllRefused);
    }
    const std::string missing = folder + "/no such program";
    SaveSetting("Varigram", "StartUp", "CloseEvent", missing);
    closeChart(folder + "/a.vgc", false);
    EXPECT_EQ(recorder.boxes.back().prompt, "Unable to call close event program\r\n" + missing + " " + folder +
                                                "/a.vgc\r\n\r\nError: 53, File not found");
    EXPECT_EQ(recorder.boxes.back().buttons, kBoxExclamation);
}

TEST_F(CloseEventTest, AfterTheTimeTheUserMayStopWaiting) {
    SaveSetting("Varigram", "StartUp", "CloseEvent", program("slow.sh", "3"));
    services.askAfterSeconds = 0.15f;
    answers = {kAnswerYes, kAnswerNo};
    closeChart(folder + "/a.vgc", false);
    ASSERT_EQ(recorder.boxes.size(), 2u) << "Yes waits on and the question comes again at the next step";
    EXPECT_EQ(recorder.boxes[0].prompt, kCloseEventStillRunning);
    EXPECT_EQ(recorder.boxes[0].buttons, kBoxExclamationYesNo);
    EXPECT_FALSE(fs::exists(folder + "/out")) << "No stops the wait; the program goes on by itself";
}

}  // namespace
}  // namespace vg::testing
