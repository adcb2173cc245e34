/*
 * Runs the program's start and end against a fake host that records message boxes and opened
 * charts. A typical test puts settings, small files or arguments in place, calls InitialiseProgram
 * or ProcessCommandLine, and compares the shared state with what the host recorded. Options,
 * working chart and stored settings are shared by the routines under test, so a loop over cases
 * has to clear or overwrite what the last case left. The splash rule and the shutdown paths are
 * called directly, with the time and the final actions passed in.
 */
#include "varigram/startup/startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/registry/registry.h"
#include "platform/registry/settings_files.h"
#include "runtime/dates.h"
#include "tests/varigram/startup/fake_app_host.h"
#include "varigram/model/core_state.h"
#include "varigram/model/small_routines.h"
#include "varigram/startup/batch_run.h"
#include "varigram/startup/shutdown.h"

namespace vg {
namespace {

using testing::AppTest;

TEST_F(AppTest, FirstStartFillsTheDefaultsMakesChart1AndEndsWithoutItsTemporaryFiles) {
    ASSERT_FALSE(InitialiseProgram(host, appState()));
    const ProgramOptions& o = appState().options;
    EXPECT_EQ(o.MarginUnit, 0);
    EXPECT_FLOAT_EQ(o.Margins[1], 1417);
    EXPECT_FLOAT_EQ(o.Margins[2], 850.5f);
    EXPECT_FLOAT_EQ(o.MarginsInUse[4], 850.5f);
    EXPECT_EQ(chartFileSettings().strChartFileExtension, "Vgc");
    EXPECT_EQ(o.VGFileDirectory, GetMyDocumentsFolder());
    EXPECT_FALSE(o.UpdateOften);
    EXPECT_TRUE(o.SaveChanges);
    EXPECT_EQ(o.PrintBoldWidth, 4);
    // Nobody claimed the extension: it is registered without a question, and the mark is set.
    EXPECT_TRUE(o.FilenameExtensionAsked);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(CheckFileAssociation("vgc", appState().associationPlaces).code, -1);

    EXPECT_EQ(CountUsedChartSlots(), 1);
    EXPECT_EQ(workingChart().strVarigramFileName, "Chart1");
    EXPECT_FALSE(workingChart().blnVarigramFileNameSetByUser);
    EXPECT_EQ(ChartSlots()(0).DataN, "Chart1");
    // The counter holds the next number to give out: Chart1 used 1, so 2 follows. A start that
    // opens a named chart leaves it at 1.
    EXPECT_EQ(coreState().intChartNameCounter, 2);

    // Both names are copied while the session runs, so the check after EndProgram looks for these
    // two files whatever becomes of the shared record.
    const std::string undo = undoRedoFiles().strUndoFileName, redo = undoRedoFiles().strRedoFileName;
    // Without a name, the check at the end that the files are gone would prove nothing.
    ASSERT_FALSE(undo.empty());
    EXPECT_TRUE(std::filesystem::exists(undo) && std::filesystem::exists(redo));
    bool ended = false;
    ShutdownActions actions;
    // The last step is replaced by a flag; really ending the process would end the test run too.
    actions.endNow = [&] { ended = true; };
    EndProgram(actions, false);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(std::filesystem::exists(undo) || std::filesystem::exists(redo));
}

TEST_F(AppTest, StoredOptionsAreReadWithTheirConversions) {
    struct Case {
        const char* key;
        const char* value;
    } stored[] = {{"Measurements", "IN"},          {"TopMargin", "1"},
                  {"FilenameExtension", "  sPC "}, {"PrintBoldWidth", "1"},
                  {"AutoSaveMinutes", "-5"},       {"PrintDataSize", "7"},
                  {"PrintFileStats", "maybe"},     {"AdvancedSubGroupSymbols", "maybe"},
                  {"SubGroupGridRows", "abc"}};
    for (const Case& c : stored) SaveSetting("Varigram", "StartUp", c.key, c.value);
    SaveSetting("Varigram", "Database", "UpdateMinutes", "abc");
    SaveSetting("Varigram", "Database", "UpdateOften", "Yes");
    ProgramOptions o;
    ChartFileSettings files;
    // Set beforehand so that a read which leaves the option alone can be told from one that writes
    // 0: the stored "abc" must not touch this 7.
    o.UpdateMinutes = 7;
    ReadProgramOptions(o, files, "someone", 45000);
    EXPECT_EQ(o.MarginUnit, 1);
    EXPECT_FLOAT_EQ(o.Margins[1], 1440);
    // This margin is not stored, so its default for inches applies: 1.5 * 1440 = 2160. With unit 0
    // the default is 850.5, so the unit must be known before the margins are filled.
    EXPECT_FLOAT_EQ(o.Margins[2], 1.5f * 1440);
    EXPECT_EQ(files.strChartFileExtension, "Spc");
    // Stored numbers are not taken as they come: a bold width of 1 gives 2, -5 minutes give 0 and
    // a data size of 7 gives 2.
    EXPECT_EQ(o.PrintBoldWidth, 2);
    EXPECT_EQ(o.AutoSaveMinutes, 0);
    EXPECT_EQ(o.PrintDataSize, 2);
    // The same unreadable word gives false here and true for the next option, so one common
    // fallback for both would change one of them.
    EXPECT_FALSE(o.PrintFileStats);
    EXPECT_TRUE(o.AdvancedSubGroupSymbols);
    EXPECT_EQ(o.SubGroupGridRows, 0);
    EXPECT_EQ(o.UpdateMinutes, 7);  // not a whole number: the option keeps its value
    EXPECT_TRUE(o.UpdateOften) << "timed updating stays on as the last run left it";
    EXPECT_EQ(o.CommentsUserName, "someone");
    // Dates count in days of 1440 minutes, so the last update is put ten minutes before the time
    // passed in.
    EXPECT_DOUBLE_EQ(o.LastTimedUpdate, 45000 - 10.0 / 1440.0);
}

TEST_F(AppTest, AnExtensionOfAnotherProgramIsOfferedAndOnlyYesRegistersIt) {
    std::filesystem::create_directories(folder + "/system/mime");
    file("system/mime/globs2", "50:text/x-other:*.vgc\n");
    appState().associationPlaces.dataDirs = {folder + "/system"};
    // The queued answer 7 is not a yes: the association check below still gives 1 after the box
    // was shown.
    host.answers = {7};
    InitialiseProgram(host, appState());
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, ExtensionOfferQuestion("Vgc", 1));
    EXPECT_EQ(host.boxes[0].buttons, 36);
    EXPECT_EQ(CheckFileAssociation("vgc", appState().associationPlaces).code, 1);
    EXPECT_TRUE(appState().options.FilenameExtensionAsked);
}

// Regression: the first start after the package was installed asked whether the extension "in use
// by another version" should be used by this one: the package's own entry, which the MIME database
// makes the type's handler and which names the program as found on PATH, was taken for another's.
TEST_F(AppTest, TheFirstStartAfterAnInstallAsksNothingAndOnlyAnotherProgramsEntryIsAskedAbout) {
    namespace fs = std::filesystem;
    for (const char* sub : {"system/mime", "system/applications", "usr/bin", "config", "data/applications"})
        fs::create_directories(folder + "/" + sub);
    file("system/mime/globs2", "50:application/x-varigram-spc:*.vgc\n");
    // This entry names the program without a folder, so it can be matched with the full
    // programPath only by way of programFolders.
    file("system/applications/varigram.desktop",
         "[Desktop Entry]\nExec=varigram %f\nMimeType=application/x-varigram-spc;\n");
    // The file name is the same but the folder differs: comparing the last part of the path alone
    // would take this entry for the program's own.
    file("data/applications/old.desktop", "[Desktop Entry]\nExec=/opt/old/varigram %f\n");
    const std::string program = file("usr/bin/varigram", "#!/bin/sh\n");
    fs::permissions(program, fs::perms::owner_all);
    struct Case {
        const char* what;
        const char* defaultEntry;  // in the user's mimeapps.list
        bool asked;
    };
    for (const Case& c : {Case{"a fresh home", nullptr, false}, Case{"the package's entry", "varigram.desktop", false},
                          Case{"another program's entry", "old.desktop", true}}) {
        SCOPED_TRACE(c.what);
        // The list of the previous round goes first. The fresh home needs no list at all, and
        // remove does not mind a file that is not there.
        fs::remove(folder + "/config/mimeapps.list");
        if (c.defaultEntry)
            file("config/mimeapps.list",
                 std::string("[Default Applications]\napplication/x-varigram-spc=") + c.defaultEntry + ";\n");
        // New options also clear FilenameExtensionAsked, which the round before has set; left
        // standing, it would let the last check of the loop pass by itself.
        appState().options = ProgramOptions{};
        appState().associationPlaces.dataDirs = {folder + "/system"};
        appState().associationPlaces.programFolders = {folder + "/usr/bin"};
        appState().associationPlaces.programPath = program;
        host.boxes.clear();
        host.answers = {7};
        InitialiseProgram(host, appState());
        if (c.asked) {
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0].text, ExtensionOfferQuestion("Vgc", 2));
        } else {
            // The streamed text is evaluated only when the check fails, and then a first box
            // exists; reading it from an empty list would be invalid.
            EXPECT_TRUE(host.boxes.empty()) << host.boxes[0].text;
            EXPECT_EQ(CheckFileAssociation("vgc", appState().associationPlaces).code, -1);
        }
        EXPECT_FALSE(fs::exists(folder + "/data/applications/varigram.desktop")) << "nothing was written";
        EXPECT_TRUE(appState().options.FilenameExtensionAsked);
    }
}

// Regression: machine settings that could not be read and a damaged file of the user's were passed
// over in silence. Each is told once, in a box of its own.
TEST_F(AppTest, AStartTellsSettingsFilesThatCannotBeReadOnceEachInABox) {
    namespace fs = std::filesystem;
    fs::create_directories(folder + "/machine");
    fs::create_directories(folder + "/user");
    std::mt19937 bytes(7);
    for (const char* file : {"machine/machine.hive", "user/user.hive"}) {
        std::ofstream out(folder + "/" + file, std::ios::binary);
        for (int i = 0; i < 2000; ++i) out.put(static_cast<char>(bytes()));
    }
    setHiveFolder(HKEY_LOCAL_MACHINE, folder + "/machine");
    setHiveFolder(HKEY_CURRENT_USER, folder + "/user");
    // Problems already told are remembered between calls, so the memory is emptied to make the
    // count of boxes independent of earlier tests.
    ForgetToldSettingsProblems();
    TellSettingsFileProblems(true);
    TellSettingsFileProblems(true);
    // The clean-up stands before the first ASSERT, because a failed ASSERT leaves the test at once
    // and would let later tests meet the damaged files.
    setHiveFolder(HKEY_LOCAL_MACHINE, "");
    setHiveFolder(HKEY_CURRENT_USER, "");
    ForgetToldSettingsProblems();
    ASSERT_EQ(host.boxes.size(), 2u);
    // A backward search from position 0 can match only at the start, so 0 means that the text
    // begins with this prefix. The reason after the colon is left open.
    EXPECT_EQ(
        host.boxes[0].text.rfind("The machine-wide settings in " + folder + "/machine/machine.hive are damaged: ", 0),
        0u)
        << host.boxes[0].text;
    EXPECT_NE(host.boxes[1].text.find("The file as it was is kept as " + folder + "/user/user.hive.damaged,"),
              std::string::npos)
        << host.boxes[1].text;
    for (const auto& box : host.boxes) EXPECT_EQ(box.buttons, kBoxExclamation);
}

// Regression: an association that could not be written said only "(Make Open default)".
TEST_F(AppTest, AnAssociationThatCannotBeWrittenSaysWhereAndWhy) {
    // A plain file takes the folder's place, so writing below it fails with the system's own "Not
    // a directory", whatever rights the user running the test has.
    file("config", "a file where the folder should be");
    InitialiseProgram(host, appState());
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Unable to create SPC file association:\r\n(Make Open default)\r\n\r\n" + folder +
                                      "/config: Not a directory");
}

TEST_F(AppTest, UnattendedRunNeverAsksTheExtensionQuestion) {
    // Regression: the Yes/No question came before the batch switches and held a headless run.
    std::filesystem::create_directories(folder + "/system/mime");
    file("system/mime/globs2", "50:text/x-other:*.vgc\n");
    // The claim on the extension is the same as in the test where the question appears, so the
    // arguments make the difference.
    appState().associationPlaces.dataDirs = {folder + "/system"};
    appState().arguments = {"/save", "/multiopen", file("list.txt", "key\n")};
    InitialiseProgram(host, appState());
    EXPECT_FALSE(host.sawText("is already in use"));
}

TEST_F(AppTest, CommandLineMessages) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"\"/c/a b.vgc"}, "Only first quotation mark found in command line"},
        {{"/dir:C:\\x", "a.vgc"}, "Update Varigram file link, contains obsolete /dir:"},
        {{"/c/missing.vgc"}, "Unable to load file in command line:\n/c/missing.vgc"},
        // Regression: switches alone gave the message with an empty name.
        {{"/jpeg"}, "Unable to load file in command line:\n(No file name was given after the switches.)"},
        {{"/save", "/multiopen", " "},
         "Unable to load file in command line:\n(No file name was given after the switches.)"},
    };
    for (const Case& c : cases) {
        host.boxes.clear();
        appState().arguments = c.args;
        EXPECT_FALSE(ProcessCommandLine(host, appState()));
        ASSERT_EQ(host.boxes.size(), 1u) << c.message;
        EXPECT_EQ(host.boxes[0].text, c.message);
        EXPECT_EQ(host.boxes[0].buttons, 48);
    }
}

TEST_F(AppTest, APipeOrAFolderNamedOnTheCommandLineIsNotReadable) {
    // Regression: a named pipe passed as the chart held the start on its first read.
    const std::string pipe = folder + "/pipe.vgc";
    // Nobody writes to this pipe, so a routine that opened it for an ordinary read would wait for
    // ever: a relapse shows as a hanging test, not as a failed check.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Both paths exist, so a check for existence alone would let them through.
    for (const std::string& path : {pipe, folder}) {
        host.boxes.clear();
        appState().arguments = {"/save", path};
        EXPECT_FALSE(ProcessCommandLine(host, appState()));
        ASSERT_EQ(host.boxes.size(), 1u) << path;
        EXPECT_EQ(host.boxes[0].text, "Unable to load file in command line:\n" + path);
        EXPECT_TRUE(appState().request.blnCommandLineFileFailed);
    }
}

TEST_F(AppTest, AChartNamedOnTheCommandLineKeepsItsNameAndTheNextNumberStaysOne) {
    std::string chart = file("my chart.vgc", "x");
    // The fake host goes by the path registered here, not by the content "x"; an empty function
    // stands for a successful read that changes nothing.
    host.charts[chart] = [](WorkingChart&) {};
    appState().arguments = {chart};
    InitialiseProgram(host, appState());
    EXPECT_EQ(workingChart().strVarigramFileName, chart);
    EXPECT_EQ(coreState().intChartNameCounter, 1);
}

TEST_F(AppTest, AChartThatCannotBeReadGivesTheSelfClosingBoxAndANewChart) {
    // This path is not registered in host.charts, so opening it fails although the file exists.
    std::string chart = file("broken.vgc", "x");
    appState().arguments = {chart};
    InitialiseProgram(host, appState());
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_TRUE(host.boxes[0].errorBox);
    EXPECT_EQ(host.boxes[0].text, "Unable to load file in command line:\r\n" + chart +
                                      "\r\n\r\n(This message box will hide itself after 1 minute.)");
    EXPECT_EQ(workingChart().strVarigramFileName, "Chart1");
    EXPECT_EQ(coreState().lngErrorCode, 0);
}

TEST_F(AppTest, TheStartTemplateIsReadUnderItsMarkerAndABadOneEmptiesTheOption) {
    struct Case {
        const char* name;
        std::string templatePath;  // the stored option
        std::vector<std::string> arguments;
        bool opened;  // the open routine was asked for the template
        std::string templateAfter;
        bool message;       // "Unable to load in template:"
        std::string title;  // the working chart's title after start-up
    };
    const std::string good = file("template.vgc", "x");
    const std::string unreadable = file("broken template.vgc", "x");
    const std::string missing = folder + "/gone.vgc";
    const Case cases[] = {
        {"no template", "", {}, false, "", false, ""},
        {"a readable template", good, {}, true, good, false, "From the template"},
        {"/ignore", good, {"/IGNORE", "/save", "other.vgc"}, true, good, false, "From the template"},
        {"a template that is gone", missing, {}, false, "", true, ""},
        {"a template that cannot be read", unreadable, {}, true, "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host drops the boxes, opened paths and readers of the last round, so good is
        // registered again below.
        host = testing::FakeAppHost{};
        host.charts[good] = [](WorkingChart& w) {
            w.Title[0] = "From the template";
            // The template is locked so that the unlocking can be seen: the new chart made from it
            // must be free to edit.
            w.blnDataLocked = true;
        };
        SaveSetting("Varigram", "StartUp", "Template", c.templatePath);
        appState().arguments = c.arguments;
        EXPECT_FALSE(InitialiseProgram(host, appState()));
        // A missing template is reported without being opened, while an unreadable one is opened
        // and fails; both give the same message and empty the option.
        EXPECT_EQ(host.opened, c.opened ? std::vector<std::string>{c.templatePath} : std::vector<std::string>{});
        // While it is read, the option holds the marker that the chart reader looks for.
        EXPECT_EQ(host.templateOnOpen,
                  c.opened ? std::vector<std::string>{kReadForOtherPurpose} : std::vector<std::string>{});
        EXPECT_EQ(chartFileSettings().strTemplate, c.templateAfter);
        ASSERT_EQ(host.boxes.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(host.boxes[0].text, "Unable to load in template:\n" + c.templatePath);
        }
        // The template's data become the new unnamed chart; a bad one leaves a new chart.
        const WorkingChart& w = workingChart();
        EXPECT_EQ(w.Title[0], c.title);
        EXPECT_FALSE(w.blnDataLocked);
        EXPECT_EQ(w.strVarigramFileName, "Chart1");
        EXPECT_FALSE(w.blnVarigramFileNameSetByUser);
        EXPECT_EQ(coreState().lngErrorCode, 0);
        // In the /ignore row /save comes after /IGNORE and has no effect, and other.vgc is not
        // opened either; the template still is.
        EXPECT_FALSE(appState().request.blnSaveCharts);
    }
}

TEST_F(AppTest, CheckVersionWritesTheInstallationEntry) {
    RecordInstallation("/opt/varigram/varigram");
    // The version is part of the key, so a different version text gets an entry of its own.
    EXPECT_EQ(GetSetting("Varigram", "Installations", "AppEXEName" + GetVersionText(), ""), "/opt/varigram/varigram");
}

TEST(SplashRule, ShownOncePerCalendarDay) {
    Date now = DateSerial(2024, 3, 5) + TimeSerial(9, 30, 0);
    // An empty text, plain words and a date that does not exist, 30 February, all count as not
    // shown today, so a spoilt setting cannot suppress the splash.
    EXPECT_TRUE(SplashDue("", now));
    EXPECT_TRUE(SplashDue("not a date", now));
    EXPECT_TRUE(SplashDue("2024-02-30 10:00:00", now));
    EXPECT_FALSE(SplashDue("2024-03-05 00:00:01", now));
    // About nine and a half hours have passed here as in the line above, but midnight lies
    // between: the date decides, not the hours.
    EXPECT_TRUE(SplashDue("2024-03-04 23:59:59", now));
    EXPECT_FALSE(SplashDue(SplashTimeText(now), now));
    Date back = 0;
    ASSERT_TRUE(ParseSplashTime(SplashTimeText(now), back));
    // The unit is the day, so 1e-6 is under a tenth of a second and a single lost second would be
    // noticed.
    EXPECT_NEAR(back, now, 1e-6);
}

TEST_F(AppTest, TakingTheSplashTurnWritesTheTimeOnce) {
    Date now = DateSerial(2024, 3, 5) + TimeSerial(9, 30, 0);
    EXPECT_TRUE(TakeSplashTurn("Varigram", now));
    EXPECT_EQ(GetSetting("Varigram", "StartUp", "SplashLastShown", ""), "2024-03-05 09:30:00");
    // A tenth of a day later is 11:54 on the same date, and the call above took the turn.
    EXPECT_FALSE(TakeSplashTurn("Varigram", now + 0.1));
}

TEST_F(AppTest, ShutDownPathsFollowTheirSettings) {
    // Regression: the settings were read as fractions, so "0.4" counted as not 0.
    struct Case {
        const char *timerend, *quitend, *timquitend;
        bool armed, ended;
    } cases[] = {
        {nullptr, nullptr, nullptr, true, true},  // defaults: the timer cleans up and ends
        {"0", "0", nullptr, false, false},        // EndProgram from the unload, no end of its own
        {"0", "-1", nullptr, false, true},       {"0", "letters", nullptr, false, true},  // not a number counts as -1
        {"0.4", "0", nullptr, false, false},    // whole numbers: 0.4 is 0, no quit timer
        {"0", "0.5", nullptr, false, false},    // 0.5 rounds to the even 0
        {"0", "1E+300", nullptr, false, true},  // too large for a whole number: counts as -1
        {nullptr, nullptr, "0", true, false},   // the timer cleans up and returns
    };
    for (const Case& c : cases) {
        // A null pointer in a row stores nothing, so the section is emptied first; otherwise that
        // row would run on the values of the row before.
        DeleteSetting("Varigram", "Defaults");
        if (c.timerend) SaveSetting("Varigram", "Defaults", "timerend", c.timerend);
        if (c.quitend) SaveSetting("Varigram", "Defaults", "quitend", c.quitend);
        if (c.timquitend) SaveSetting("Varigram", "Defaults", "timquitvarigramend", c.timquitend);
        bool armed = false, ended = false, unloaded = false;
        ShutdownActions a;
        a.armQuitTimer = [&] { armed = true; };
        a.unloadDdeWindow = [&] { unloaded = true; };
        a.endNow = [&] { ended = true; };
        ShutDownProgram(a);
        // No real timer runs: its expiry is played by hand, and only if it was armed. With all
        // defaults the end comes from this call, and a timquitend of 0 holds it back.
        if (armed) QuitTimerElapsed(a);
        EXPECT_EQ(armed, c.armed) << c.timerend << c.quitend;
        EXPECT_EQ(ended, c.ended) << (c.timerend ? c.timerend : "") << (c.quitend ? c.quitend : "");
        EXPECT_TRUE(unloaded);
    }
}

}  // namespace
}  // namespace vg
