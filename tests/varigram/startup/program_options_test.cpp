/*
 * Checks what SaveOptionsAtExit leaves in the settings store: which keys, in what order and with
 * what text. One test installs a store that records successful writes and can refuse chosen keys,
 * then compares that record with a list built by three helper functions, less the refused keys.
 * The other reads margins back from a plain memory store. Each case installs a new store, so
 * nothing written by an earlier case can satisfy a later one, and the fixture puts the previous
 * settings back at the end.
 */
#include "varigram/options/program_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "tests/varigram/startup/fake_app_host.h"
#include "varigram/files/recent_files.h"
#include "varigram/model/small_routines.h"

namespace vg {
namespace {

using testing::AppTest;

// A store in memory that lists the keys written, in order, and refuses to write the keys it
// is told to, as a full disk or a settings file that cannot be replaced would.
class RecordingSettings : public MemoryUserSettings {
public:
    std::vector<std::string> written;  // "Section/Key"
    std::set<std::string> refused;     // keys whose write fails

    // The refusal comes before the recording, so the list holds just the writes that went through.
    // A refused key is matched without its section.
    void save(const std::string& application, const std::string& section, const std::string& key,
              const std::string& value) override {
        if (refused.count(key) != 0) raiseError(errnum::kPermissionDenied);
        written.push_back(section + "/" + key);
        // Passing the value on to the base class lets GetSetting read it back, so a test can check
        // values as well as order.
        MemoryUserSettings::save(application, section, key, value);
    }
};

// What the exit writes, in its order: the recent files, the options (with "SaveChanges" on),
// then the keys written every time.
std::vector<std::string> recentFileKeys() {
    std::vector<std::string> keys;
    for (int i = 1; i <= 5; ++i) keys.push_back("StartUp/RecentFile" + std::to_string(i));
    return keys;
}

// Position matters here, because the test compares whole vectors. The optional user name falls
// between AddUserNameToComments and FilenameExtension, so a caller could not simply append it.
std::vector<std::string> optionKeys(bool withCommentsUserName) {
    std::vector<std::string> keys;
    for (const char* k : {"SubGroupGridRows",
                          "ViewToolbar",
                          "ViewChartTabs",
                          "Measurements",
                          "TopMargin",
                          "RightMargin",
                          "BottomMargin",
                          "LeftMargin",
                          "PrintBold",
                          "PrintGridNew",
                          "PrintSized",
                          "Template",
                          "GraphCopyPercentX",
                          "GraphCopyPercentY",
                          "GraphCopyMinPercent",
                          "GraphCopyMaxPercent",
                          "GraphCopyKeepDimension",
                          "GraphCopyAdjustFontSize",
                          "PrintBlackWhite",
                          "PrintBoldWidth",
                          "PrintFileStats",
                          "ShowOpenOrder",
                          "AutoSaveMinutes",
                          "AdvancedSubGroupSymbols",
                          "AddUserNameToComments"})
        keys.push_back(std::string("StartUp/") + k);
    if (withCommentsUserName) keys.push_back("StartUp/CommentsUserName");
    keys.push_back("StartUp/FilenameExtension");
    // The version text is part of the key, so it is asked for at run time and the expectation
    // holds when the version changes.
    keys.push_back("StartUp/FilenameExtensionAsked" + GetVersionText());
    for (const char* k : {"PrintComments", "Collate", "VerticalPrintingOption", "ForceBitmapPrintScreen",
                          "PrintDataSize", "VGFileDirectory"})
        keys.push_back(std::string("StartUp/") + k);
    for (const char* k : {"UpdateAllChartsOnStartup", "UpdateOften", "UpdateMinutes"})
        keys.push_back(std::string("Database/") + k);
    keys.push_back("StartUp/AutoTextGapRatio");
    return keys;
}

// SaveChanges belongs to this group, so switching it off is itself stored even though the options
// are then skipped.
std::vector<std::string> alwaysWrittenKeys() {
    return {"StartUp/MentionedTooManySplitsToLoadInPreviousVersions", "StartUp/SaveChanges",
            "Installations/AppEXEName" + GetVersionText(), "StartUp/IgnoreCloseEvent",
            "StartUp/CallCloseEventOnlyIfChanged"};
}

TEST_F(AppTest, TheExitWritesItsKeysInOrderAndGoesOnPastOnesThatFail) {
    struct Case {
        const char* name;
        bool saveChanges;
        std::string commentsUserName;   // the user name of the system is "someone"
        std::set<std::string> refused;  // keys whose write fails
    };
    // "SOMEONE" and the system's "someone" count as the same name, so CommentsUserName is not
    // expected there; "Ann" differs and is.
    const Case cases[] = {
        {"all options", true, "SOMEONE", {}},
        {"a name of the user's own", true, "Ann", {}},
        {"SaveChanges off", false, "Ann", {}},
        // Regression: a failed recent-file write took the later recent files with it.
        {"a recent file refused", true, "SOMEONE", {"RecentFile2"}},
        {"one key of each kind refused", true, "SOMEONE", {"RecentFile1", "Measurements", "SaveChanges"}},
        {"SaveChanges off and a recent file refused", false, "SOMEONE", {"RecentFile5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = std::make_shared<RecordingSettings>();
        store->refused = c.refused;
        installUserSettings(store);
        RecentFiles() = RecentFileList{};
        // Added from the oldest to the newest: each path goes to the front, so /c/a.vgc ends up as
        // RecentFile1 and /c/e.vgc as RecentFile5.
        for (const char* path : {"/c/e.vgc", "/c/d.vgc", "/c/c.vgc", "/c/b.vgc", "/c/a.vgc"}) RecentFiles().add(path);
        ProgramOptions o;
        o.SaveChanges = c.saveChanges;
        o.Margins[1] = 1417.5f;  // 2.5 cm
        o.CommentsUserName = c.commentsUserName;
        ChartFileSettings files;

        // The store raises an error for a refused key, and none of these errors may escape, or the
        // keys after it would be lost.
        EXPECT_NO_THROW(SaveOptionsAtExit(o, files, "/opt/varigram/varigram", "someone"));

        std::vector<std::string> expected = recentFileKeys();
        if (c.saveChanges) {
            std::vector<std::string> options = optionKeys(c.commentsUserName != "SOMEONE");
            expected.insert(expected.end(), options.begin(), options.end());
        }
        std::vector<std::string> always = alwaysWrittenKeys();
        expected.insert(expected.end(), always.begin(), always.end());
        // Refused names carry no section, so "StartUp/RecentFile2" is cut after the slash to
        // "RecentFile2" before the lookup. The other keys keep their order, which shows that a
        // failure skips one key and no more.
        std::erase_if(expected, [&](const std::string& k) { return c.refused.count(k.substr(k.find('/') + 1)) != 0; });
        EXPECT_EQ(store->written, expected);

        // The store began empty, so the default "?" comes back exactly when the key was not
        // written.
        EXPECT_EQ(GetSetting("Varigram", "StartUp", "RecentFile1", "?"),
                  c.refused.count("RecentFile1") ? "?" : "/c/a.vgc");
        EXPECT_EQ(GetSetting("Varigram", "StartUp", "RecentFile5", "?"),
                  c.refused.count("RecentFile5") ? "?" : "/c/e.vgc");
        // Margins[1] is the top margin: 1417.5 twips at 567 to the centimetre give 2.5, written
        // with a leading blank in the place of the sign.
        EXPECT_EQ(GetSetting("Varigram", "StartUp", "TopMargin", "?"), c.saveChanges ? " 2.5" : "?");
        EXPECT_EQ(GetSetting("Varigram", "Installations", "AppEXEName" + GetVersionText(), "?"),
                  "/opt/varigram/varigram");
    }
}

// The built-in margins of the first start are whole twips (1417 is not quite 2.5 cm), and the
// exit wrote them as " 2.499118". They are written to the hundredth of their unit, which keeps
// every margin typed to that precision.
TEST_F(AppTest, TheExitWritesEachMarginInItsUnitToTheHundredth) {
    // Unit 0 is centimetres, 1 inches and 2 points. 1417 twips thus become 1417 / 567 = 2.499,
    // rounded to 2.5; 1417 / 1440 = 0.984, written as .98 without the zero before the point; and
    // 1417 / 20 = 70.85. The expected texts include the leading blank.
    struct Case {
        Integer unit;
        Single twips;
        const char* written;
    } const cases[] = {
        {0, 1417, " 2.5"}, {0, 850.5f, " 1.5"}, {0, 1275.75f, " 2.25"}, {0, 0, " 0"},      {1, 1417, " .98"},
        {1, 1440, " 1"},   {1, 1080, " .75"},   {2, 1417, " 70.85"},    {2, 4320, " 216"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + " " + std::to_string(c.twips));
        installUserSettings(std::make_shared<MemoryUserSettings>());
        ProgramOptions o;
        o.SaveChanges = true;
        o.MarginUnit = c.unit;
        // Margins are counted from 1. All four get the same value, so one expected text serves for
        // the four keys read below.
        for (Integer i = 1; i <= 4; ++i) o.Margins[i] = c.twips;
        ChartFileSettings files;
        SaveOptionsAtExit(o, files, "/opt/varigram/varigram", "someone");
        for (const char* key : {"TopMargin", "RightMargin", "BottomMargin", "LeftMargin"})
            EXPECT_EQ(GetSetting("Varigram", "StartUp", key, "?"), c.written) << key;
    }
}

}  // namespace
}  // namespace vg
