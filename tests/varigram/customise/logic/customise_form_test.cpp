// The Customise dialog's pages without the window: loading, OK and Defaults against the program
// options, the settings and the machine's AttachLinks section.
#include "varigram/customise/logic/customise_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/settings/user_settings.h"
#include "tests/support/recording_windows.h"
#include "varigram/model/core_state.h"

namespace vg {
namespace {

class CustomiseFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        installUserSettings(std::make_shared<MemoryUserSettings>());
        machine_ = std::filesystem::temp_directory_path() /
                   ("vg_customise_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(machine_);
        std::filesystem::create_directories(machine_);
        setHiveFolder(HKEY_LOCAL_MACHINE, machine_.string());
        options.SubGroupGridRows = 5;
        options.PrintBoldWidth = 4;
        for (Integer i = 1; i <= 4; ++i) options.Margins[i] = 1417;
        // The lambda reads owner at the time of the call, so a test can change it between two OKs.
        // With 0 nothing is asked, 1 leads to the question about another application and 2 to the
        // one about another version of Varigram.
        services.isFileAssociationSet = [this](const std::string& e) {
            asked.push_back(e);
            return owner;
        };
        services.createFileAssociation = [this](const std::string& e) { created.push_back(e); };
        services.showPlatformNotice = [this](const std::string& t) { notices.push_back(t); };
        // A fixed time, so the time of the last automatic save can be compared for equality.
        services.now = 45000.5;
        coreState().blnNeedsRedraw = kFalse;
    }
    void TearDown() override {
        setHiveFolder(HKEY_LOCAL_MACHINE, "");
        std::filesystem::remove_all(machine_);
    }
    static void machineValue(const std::string& name, const std::string& value) {
        RegKey key = 0;
        ASSERT_EQ(regCreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\SELVO Kelmor\\Varigram\\AttachLinks", key),
                  regcode::kSuccess);
        ASSERT_EQ(regSetStringValue(key, name, value), regcode::kSuccess);
        regCloseKey(key);
    }
    // Builds a new form from the present options, files and settings. A second load() after ok()
    // therefore shows what was really kept, not what the old form still holds.
    CustomiseForm load() { return LoadCustomiseForm(options, files, "ann"); }
    void ok(const CustomiseForm& f) { ApplyCustomiseOk(f, options, files, services); }
    static std::string setting(const char* section, const char* key) {
        return GetSetting("Varigram", section, key, "<none>");
    }

    std::filesystem::path machine_;
    testing::RecordingWindows windows;
    ProgramOptions options;
    ChartFileSettings files;
    CustomiseServices services;
    int owner = 0;
    std::vector<std::string> asked, created, notices;
};

TEST_F(CustomiseFormTest, GridRowsAndBoldWidthAreClampedToTheirRanges) {
    struct Case {
        const char* rows;
        Integer storedRows;
        const char* width;
        Integer storedWidth;
    };
    // Text is read up to the first character that is not part of a number: "7 rows" gives 7, and
    // "rows" gives 0, which is raised to 2. Halves go to the even number, so 3.5 becomes 4 and 2.5
    // becomes 2. The options are not reset between cases: 99999 is refused rather than lowered to
    // 20, and the 7 and 2 expected there come from the case before.
    for (const Case& c : {Case{"25", 20, "1", 2}, Case{"1", 2, "12", 10}, Case{"rows", 2, "3.5", 4},
                          Case{"7 rows", 7, "2.5", 2}, Case{"99999", 7, "99999", 2}}) {
        CustomiseForm f = load();
        f.txtrows = c.rows;
        f.txtlinewidth = c.width;
        ok(f);
        EXPECT_EQ(options.SubGroupGridRows, c.storedRows) << c.rows << ": too large keeps the previous value";
        EXPECT_EQ(options.PrintBoldWidth, c.storedWidth) << c.width;
    }
    EXPECT_EQ(coreState().blnNeedsRedraw, kTrue);
}

TEST_F(CustomiseFormTest, MarginsShowInTheChosenUnitAndAreStoredInTwips) {
    EXPECT_EQ(MarginText(1417, 0), "2.5");
    EXPECT_EQ(MarginText(1417, 1), "1");
    EXPECT_EQ(MarginText(1417, 2), "71");
    // 1440 twips to the inch make 567 to the centimetre, and 850.5 / 567 = 1.5.
    EXPECT_EQ(MarginText(850.5f, 0), "1.5");
    CustomiseForm f = load();
    EXPECT_EQ(f.txtmarg[0], "2.5");
    f.cmbmeas = 1;
    // Setting cmbmeas alone does not rewrite the boxes. Without this call they would still hold
    // 2.5, and OK would take that as inches.
    ShowMargins(f, options);
    EXPECT_EQ(f.txtmarg[3], "1");
    f.txtmarg[0] = "3";
    f.txtmarg[1] = "";
    f.txtmarg[2] = "wide";
    ok(f);
    EXPECT_EQ(options.MarginUnit, 1);
    // OK reads the boxes in the chosen unit: 3 inches * 1440 = 4320 twips.
    EXPECT_EQ(options.Margins[1], 4320);
    EXPECT_EQ(options.Margins[2], 1417) << "an empty box keeps its margin";
    EXPECT_EQ(options.Margins[3], 1417) << "a box without a number keeps its margin";
    // This box was not touched, but it shows 1417 twips rounded to 1 inch, and OK stores what is
    // shown: 1 * 1440 = 1440.
    EXPECT_EQ(options.Margins[4], 1440);
}

TEST_F(CustomiseFormTest, TheAutoLinkListShowsNoneAndTheNamedLinks) {
    machineValue("Default", "x");
    machineValue("Sales", "sales.vgc");
    machineValue("AutoLink", "sales");
    // Written after AutoLink on purpose: the entries keep the order of the section, and the names
    // left out do not use up a number, so Sales is item 0 and Quality comes next.
    machineValue("Quality", "q.vgc");
    CustomiseForm f = load();
    const AutoLinkList& list = f.cmbAutoLink;
    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.entries[0].text, "(none)");
    EXPECT_EQ(list.entries[0].item, -1);
    EXPECT_EQ(list.entries[1].text, "Sales");
    EXPECT_EQ(list.entries[1].item, 0);
    EXPECT_EQ(list.entries[2].text, "Quality");
    EXPECT_EQ(list.selected, 1) << "the stored AutoLink matches without regard to case";

    f.cmbAutoLink.selected = 2;
    ok(f);
    EXPECT_EQ(setting("AttachLinks", "AutoLink"), "Quality");
    f.cmbAutoLink.selected = 0;
    ok(f);
    // Choosing "(none)" stores a single space, so the key stays in the settings and holds no
    // link's name.
    EXPECT_EQ(setting("AttachLinks", "AutoLink"), " ") << "(none) among several entries";
    f.cmbAutoLink.selected = 2;
    ApplyCustomiseDefaults(f, options, "ann", "/home/ann/Documents");
    // By now the setting holds only the space, so the selection of Sales can come only from the
    // name the form has carried since load().
    EXPECT_EQ(f.cmbAutoLink.selected, 1) << "Defaults goes back to the name read at loading";
}

TEST_F(CustomiseFormTest, WithoutAttachLinksTheListHoldsNotApplicableAndStoresNothing) {
    CustomiseForm f = load();
    ASSERT_EQ(f.cmbAutoLink.entries.size(), 1u);
    EXPECT_EQ(f.cmbAutoLink.entries[0].text, "N/A");
    // An index of -1 means that no entry is selected. "N/A" is a notice, unlike "(none)", which is
    // a choice the user can make.
    EXPECT_EQ(f.cmbAutoLink.selected, -1);
    ok(f);
    EXPECT_EQ(setting("AttachLinks", "AutoLink"), "");
}

TEST_F(CustomiseFormTest, TheUpdateDelayIsStoredOnlyWhenPositive) {
    struct Case {
        bool keyExisted;
        bool ticked;
        const char* text;
        const char* stored;
    };
    for (const Case& c : {Case{false, true, "15", "15"}, Case{true, true, "0", "0"}, Case{true, true, "-3", "0"},
                          Case{true, true, "soon", "0"}, Case{false, true, "0", "<none>"},
                          Case{false, true, "-3", "<none>"}, Case{true, false, "15", "0"}}) {
        // Each case needs an empty store, or the key written by the case before would make
        // keyExisted untrue.
        installUserSettings(std::make_shared<MemoryUserSettings>());
        if (c.keyExisted) SaveSetting("Varigram", "Database", "UpdateDelayMinutes", "7");
        CustomiseForm f = load();
        f.chkUpdateDelay = c.ticked;
        f.txtUpdateDelay = c.text;
        ok(f);
        EXPECT_EQ(setting("Database", "UpdateDelayMinutes"), c.stored) << c.text;
        // A stored "0" counts as no delay: on loading, the box is unticked and the minutes are
        // left blank.
        const CustomiseForm again = load();
        EXPECT_EQ(again.chkUpdateDelay, std::string(c.stored) == "15");
        EXPECT_EQ(again.txtUpdateDelay, std::string(c.stored) == "15" ? "15" : "");
    }
}

// Timed updating shows as it is in memory; OK takes the box and the minutes typed when they are
// a number, below 0 as 0; Defaults sets it off with no minutes.
TEST_F(CustomiseFormTest, TimedUpdatingIsShownAndTakenWithItsMinutes) {
    struct Case {
        bool ticked;
        const char* typed;
        Integer minutes;
    };
    for (const Case& c : {Case{true, "5", 5}, Case{true, "-3", 0}, Case{true, "soon", 7}, Case{false, "12", 12}}) {
        // ok() writes into options, so both values are set again for each case. The 7 is also what
        // "soon" has to leave in place.
        options.UpdateOften = false;
        options.UpdateMinutes = 7;
        CustomiseForm f = load();
        EXPECT_FALSE(f.chkUpdateOften);
        EXPECT_EQ(f.txtUpdateMinutes, "7");
        f.chkUpdateOften = c.ticked;
        f.txtUpdateMinutes = c.typed;
        ok(f);
        EXPECT_EQ(options.UpdateOften, c.ticked) << c.typed;
        EXPECT_EQ(options.UpdateMinutes, c.minutes) << c.typed;
        const CustomiseForm again = load();
        EXPECT_EQ(again.chkUpdateOften, c.ticked);
        // The minutes are kept apart from the box: with the box unticked, the 12 is still stored
        // and shown again.
        EXPECT_EQ(again.txtUpdateMinutes, std::to_string(c.minutes));
    }
    CustomiseForm f = load();
    ApplyCustomiseDefaults(f, options, "ann", "/home/ann/Documents");
    EXPECT_FALSE(f.chkUpdateOften);
    EXPECT_EQ(f.txtUpdateMinutes, "0");
}

TEST_F(CustomiseFormTest, TheFolderIsStoredAndShownAsTyped) {
    options.VGFileDirectory = "/home/Ann/Charts";
    CustomiseForm f = load();
    EXPECT_EQ(f.txtDefaultDir, "/home/Ann/Charts");
    f.txtDefaultDir = "/data/SPC Charts";
    ok(f);
    EXPECT_EQ(options.VGFileDirectory, "/data/SPC Charts");
    // OK also moves the folder that the file dialogs start in, so the new choice counts at once.
    EXPECT_EQ(options.CurrentFileDialogFolder, "/data/SPC Charts");
}

TEST_F(CustomiseFormTest, GeneralPageValues) {
    CustomiseForm f = load();
    EXPECT_EQ(f.txtUserName, "ann") << "the system's user name while none is set";
    f.txttemplate = " x ";
    f.chkAutoSave = true;
    f.txtAutoSave = "";
    ok(f);
    EXPECT_EQ(files.strTemplate, "");
    // A ticked box without minutes is stored as 0, and 0 means off, which is why the form loaded
    // next shows the box unticked.
    EXPECT_EQ(options.AutoSaveMinutes, 0);
    // OK sets the time of the last automatic save to now, so the next interval is counted from
    // here.
    EXPECT_EQ(LastAutoSaveTime(), services.now);
    f = load();
    EXPECT_FALSE(f.chkAutoSave);
    EXPECT_EQ(f.txtAutoSave, "");
    f.txtAutoSave = "-5";
    f.chkAutoSave = true;
    f.txttemplate = "/home/ann/start.vgc";
    ok(f);
    EXPECT_EQ(options.AutoSaveMinutes, 0);
    EXPECT_EQ(files.strTemplate, "/home/ann/start.vgc");
    EXPECT_EQ(CorrectExtensionText("v.gcxy"), "vgcx");
}

TEST_F(CustomiseFormTest, AnExtensionOwnedElsewhereIsAskedAboutAndNoKeepsTheOldOne) {
    CustomiseForm f = load();
    // The extension is trimmed and given one capital followed by small letters, so " sPC " becomes
    // "Spc". The association is created under that corrected form.
    f.cmbExtension = " sPC ";
    ok(f);
    EXPECT_EQ(files.strChartFileExtension, "Spc");
    EXPECT_EQ(created, std::vector<std::string>{"Spc"});
    EXPECT_TRUE(windows.boxes.empty());

    owner = 1;
    // The answer has to be waiting before ok(), which asks its question during the call.
    windows.answers.push_back(kAnswerNo);
    f.cmbExtension = "vsp";
    ok(f);
    EXPECT_EQ(files.strChartFileExtension, "Spc");
    // Still the one entry from the first OK: after No, neither the association nor the stored
    // extension changes.
    EXPECT_EQ(created.size(), 1u);
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].prompt,
              "The extension Vsp is already in use by another application. Do you want it to be used by Varigram "
              "INSTEAD?");
    owner = 2;
    windows.answers.push_back(kAnswerYes);
    ok(f);
    EXPECT_EQ(files.strChartFileExtension, "Vsp");
    // The boxes add up over the test, so the second question is at index 1. The form still holds
    // "vsp" from before, so the same request is simply made again with another owner.
    EXPECT_NE(windows.boxes[1].prompt.find("another version of Varigram"), std::string::npos);
}

TEST_F(CustomiseFormTest, ChangingTheSkinChoiceShowsTheNoticeOnce) {
    CustomiseForm f = load();
    // This first OK leaves the choice as it was loaded. It shows that the notice depends on a
    // change, not on OK itself.
    ok(f);
    EXPECT_TRUE(notices.empty());
    f.chkSkin = true;
    ok(f);
    EXPECT_EQ(notices.size(), 1u);
    // The choice is kept under the application name Lacquer, not under Varigram, so the setting()
    // helper would not find it.
    EXPECT_EQ(GetSetting("Lacquer", "Defaults", "NeverSkin", ""), "-1");
    f = load();
    EXPECT_TRUE(f.chkSkin);
    ok(f);
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(CustomiseFormTest, ResetDontShowAgainForgetsEveryChoice) {
    SaveSetting("Varigram", "DontShowAgain", "SplitNotice", "1");
    CustomiseForm f = load();
    // The box is a request for a single OK and not a stored state, so it has to load unticked even
    // though there are choices to forget.
    EXPECT_FALSE(f.chkResetDSA);
    f.chkResetDSA = true;
    ok(f);
    EXPECT_TRUE(GetAllSettings("Varigram", "DontShowAgain").empty());
}

TEST_F(CustomiseFormTest, LoadingCorrectsTheVerticalPrintingOptionAndTheOrientation) {
    options.VerticalPrintingOption = 5;
    options.OrientCode = 3;
    CustomiseForm f = load();
    // Loading writes to the options here: 5 is lowered to 3 without any OK. Orientation 3 is shown
    // as 1, and the OK below stores that 1.
    EXPECT_EQ(options.VerticalPrintingOption, 3) << "lowered in memory even before OK";
    EXPECT_EQ(f.cmbVertical, 3);
    EXPECT_EQ(f.orientation, 1);
    ok(f);
    EXPECT_EQ(setting("StartUp", "OrientCode"), "1");
    EXPECT_EQ(options.OrientCode, 1);
}

TEST_F(CustomiseFormTest, CheckBoxesThatTheDialogStoresGoAsMinusOneAndZero) {
    // A value of "1" has to count as ticked just as "-1" does. OK then rewrites it as "-1", so the
    // stored form becomes uniform.
    SaveSetting("Varigram", "Graphs", "UclMeanLclDashed", "1");
    CustomiseForm f = load();
    EXPECT_TRUE(f.chkUclLclDashed) << "read through the absolute value";
    // Neither this box nor the next has a setting yet, so their ticks are the defaults for a
    // missing key.
    EXPECT_TRUE(f.chkUseSubGroupOnlyIfAllOk);
    EXPECT_TRUE(f.chkIgnoreBlanksAtEnd);
    f.chkUseSubGroupOnlyIfAllOk = false;
    f.chkMultiInstance = true;
    ok(f);
    EXPECT_EQ(setting("Graphs", "UclMeanLclDashed"), "-1");
    EXPECT_EQ(setting("Graphs", "OnlyUseSubgroupIfAllValuesGood"), "0");
    EXPECT_EQ(setting("StartUp", "MultiInstanceUse"), "-1");
    EXPECT_EQ(setting("Database", "IgnoreBlanksAtEnd"), "-1");
}

TEST_F(CustomiseFormTest, DefaultsSetTheControlsButKeepSaveChangesAndTheStoredCloseProgram) {
    SaveSetting("Varigram", "StartUp", "CloseEvent", "/usr/bin/archive-chart");
    options.SaveChanges = false;
    CustomiseForm f = load();
    // Only the form is emptied, the setting keeps its path. Defaults reads the setting again, so
    // the path comes back instead of a blank.
    f.txtCloseEvent = "";
    f.txtrows = "9";
    f.chkResetDSA = true;
    f.orientation = 2;
    ApplyCustomiseDefaults(f, options, "ann", "/home/ann/Documents");
    EXPECT_EQ(f.txtrows, "5");
    EXPECT_EQ(f.txtAutoSave, "20");
    EXPECT_EQ(f.cmbExtension, "Vgc");
    EXPECT_EQ(f.txtDefaultDir, "/home/ann/Documents");
    EXPECT_EQ(f.txtCloseEvent, "/usr/bin/archive-chart");
    EXPECT_EQ(f.txtmarg[0], "2.5");
    // The default margins are not all alike: the first is 2.5 and the second 1.5, both in
    // centimetres.
    EXPECT_EQ(f.txtmarg[1], "1.5");
    EXPECT_EQ(f.txtlinewidth, "4");
    EXPECT_FALSE(f.chksave);
    // Defaults passes over this box and the orientation, so both keep what the user chose in the
    // open form.
    EXPECT_TRUE(f.chkResetDSA);
    EXPECT_EQ(f.orientation, 2);
}

TEST_F(CustomiseFormTest, TheCloseEventProgramGetsTheFileNameAsOneArgumentNeverThroughAShell) {
    std::string program;
    std::vector<std::string> arguments;
    // Takes the place of really starting a program: it notes what it was given and reports
    // success, which StartCloseEventProgram passes on.
    const auto start = [&](const std::string& p, const std::vector<std::string>& a) {
        program = p;
        arguments = a;
        return true;
    };
    EXPECT_FALSE(StartCloseEventProgram("/tmp/a.vgc", start)) << "none set";
    CustomiseForm f = load();
    f.txtCloseEvent = "  /opt/My Tools/archive  ";
    ok(f);
    // Only the blanks at the ends are removed. The one inside "My Tools" belongs to the path,
    // which is used whole as the program's name and is not split into arguments.
    EXPECT_EQ(setting("StartUp", "CloseEvent"), "/opt/My Tools/archive");
    EXPECT_TRUE(StartCloseEventProgram("/tmp/x; rm -rf ~.vgc", start));
    EXPECT_EQ(program, "/opt/My Tools/archive");
    // The name contains spaces and a semicolon. A command line put together as text would break it
    // into several words, whereas here it has to arrive as a single element, character for
    // character.
    EXPECT_EQ(arguments, std::vector<std::string>{"/tmp/x; rm -rf ~.vgc"});
}

}  // namespace
}  // namespace vg
