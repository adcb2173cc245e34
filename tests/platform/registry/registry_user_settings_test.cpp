// The per-user settings store over the user hive: the UserSettings contract, the file it
// keeps, and another process's change seen without a restart.
#include "platform/registry/registry_user_settings.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/registry/hive.h"
#include "tests/platform/registry/temp_hives.h"

namespace vg {
namespace {

using RegistrySettings = testing::TempHives;

TEST_F(RegistrySettings, KeepsTheUserSettingsContract) {
    RegistryUserSettings s;
    EXPECT_EQ(s.get("Varigram", "StartUp", "SaveChanges", "Yes"), "Yes");
    s.save("Varigram", "StartUp", "SaveChanges", "No");
    s.save("Varigram", "StartUp", "Template", "");
    s.save("Varigram", "StartUp", "RecentFile1", "/home/u/a.vgc");
    // Matching ignores case, so this replaces the first value. The list below has it once, in
    // first place and under its first spelling.
    s.save("Varigram", "StartUp", "savechanges", "Yes");  // the same key, in its place
    EXPECT_EQ(s.get("Varigram", "StartUp", "SaveChanges", "?"), "Yes");
    // An empty value is a stored value; the default is given only when the key is missing.
    EXPECT_EQ(s.get("Varigram", "StartUp", "Template", "default"), "");
    EXPECT_EQ(s.get("Varigram", "Other", "SaveChanges", "none"), "none");
    // The same section and key under another application are a separate setting.
    EXPECT_EQ(s.get("Updater for SELVO Kelmor", "StartUp", "SaveChanges", "none"), "none");
    EXPECT_EQ(s.listSection("Varigram", "StartUp"),
              (SettingPairs{{"SaveChanges", "Yes"}, {"Template", ""}, {"RecentFile1", "/home/u/a.vgc"}}));

    s.deleteKey("Varigram", "StartUp", "Template");
    s.deleteKey("Varigram", "StartUp", "Template");  // already gone: nothing happens
    EXPECT_EQ(s.get("Varigram", "StartUp", "Template", "default"), "default");
    s.save("Varigram", "DontShowAgain", "Msg1", "-1");
    // Takes all the section's keys at once but must leave the neighbouring section of the same
    // application, which the check of Msg1 confirms.
    s.deleteSection("Varigram", "StartUp");
    EXPECT_TRUE(s.listSection("Varigram", "StartUp").empty());
    EXPECT_EQ(s.get("Varigram", "DontShowAgain", "Msg1", "0"), "-1");
    EXPECT_EQ(s.lastCode(), 0);
}

// The memory store matched names by case while the hive ignores it, so the two stores disagreed.
TEST_F(RegistrySettings, BothStoresMatchNamesWithoutRegardToLetterCase) {
    RegistryUserSettings hive;
    MemoryUserSettings memory;
    // The casts give both pointers the one type that the braced list needs. Each store then goes
    // through the same steps, so any difference in behaviour fails the test.
    for (UserSettings* s : {static_cast<UserSettings*>(&hive), static_cast<UserSettings*>(&memory)}) {
        s->save("Varigram", "StartUp", "FilenameExtension", "vgc");
        EXPECT_EQ(s->get("varigram", "STARTUP", "FileNameExtension", "?"), "vgc");
        s->save("VARIGRAM", "startup", "filenameextension", "VGC");  // the same key, in its place
        s->save("Varigram", "StartUp", "Template", "");
        // The name keeps the spelling of the first save, while the value is the one from the
        // second.
        EXPECT_EQ(s->listSection("Varigram", "StartUp"),
                  (SettingPairs{{"FilenameExtension", "VGC"}, {"Template", ""}}));
        s->deleteKey("Varigram", "startup", "TEMPLATE");
        EXPECT_EQ(s->get("Varigram", "StartUp", "Template", "gone"), "gone");
        s->deleteSection("varigram", "Startup");
        EXPECT_TRUE(s->listSection("Varigram", "StartUp").empty());
    }
}

// Deleting a section without a name took the whole application (or every one) with it.
TEST_F(RegistrySettings, DeletingASectionWithoutANameDeletesNothing) {
    RegistryUserSettings s;
    s.save("Varigram", "StartUp", "SaveChanges", "No");
    // A second application, so that a delete reaching beyond Varigram would show as well.
    s.save("Tapline", "Database", "ConnectionWizard", "Hookup.clsConn");
    // These are an empty name, one backslash and two. Once empty names are dropped from a path,
    // none of them leaves a section, and the path would end at the application's own key.
    for (const char* section : {"", "\\", "\\\\"}) s.deleteSection("Varigram", section);
    s.deleteSection("", "");
    // With the empty application dropped, the section's name would stand directly under Software
    // and so mean the whole application Varigram.
    s.deleteSection("", "Varigram");
    EXPECT_EQ(s.lastCode(), 0);
    EXPECT_EQ(s.get("Varigram", "StartUp", "SaveChanges", "lost"), "No");
    EXPECT_EQ(s.get("Tapline", "Database", "ConnectionWizard", "lost"), "Hookup.clsConn");
}

TEST_F(RegistrySettings, KeepsItsValuesInTheUserHiveFile) {
    // SaveSetting works on whichever store is installed. The previous one is put back before the
    // checks, so that a failing check cannot leave this store in place for other tests.
    auto previous = installRegistryUserSettings();
    SaveSetting("Varigram", "Window frminput", "WindowState", "2");
    installUserSettings(previous);

    std::ifstream in(userHiveFile());
    std::stringstream text;
    text << in.rdbuf();
    // Compares the raw text, so it also shows that each level above the section has a line of its
    // own and that a space in a key name is written unescaped.
    EXPECT_EQ(text.str(),
              "varigram-hive 1\n[Software]\n[Software\\Varigram]\n[Software\\Varigram\\Window frminput]\n"
              "s WindowState=2\n");
}

TEST_F(RegistrySettings, AFailedWriteIsReportedAndLosesNothingStored) {
    RegistryUserSettings s;
    s.save("Varigram", "StartUp", "Kept", "1");
    // A folder under the temporary file's name makes the next write fail, while the hive file
    // itself stays readable.
    std::filesystem::create_directory(userHiveFile() + ".tmp");
    s.save("Varigram", "StartUp", "Lost", "2");
    EXPECT_NE(s.lastCode(), 0);
    EXPECT_NE(s.lastFailure().find("Varigram\\StartUp"), std::string::npos) << s.lastFailure();
    // The value must not linger in memory after the failed write, or the program would go on using
    // a setting that is gone at its next start.
    EXPECT_EQ(s.get("Varigram", "StartUp", "Lost", "none"), "none");
    EXPECT_EQ(s.get("Varigram", "StartUp", "Kept", "none"), "1");
}

TEST_F(RegistrySettings, ASettingSavedByAnotherProcessIsSeenWithoutARestart) {
    RegistryUserSettings s;
    s.save("Varigram", "Jpeg", "MultiJpegCancelOrErrorRun1", "");
    // Reads the value before the other process changes it, so that this store already holds the
    // old state and has to notice the change by itself.
    EXPECT_EQ(s.get("Varigram", "Jpeg", "MultiJpegCancelOrErrorRun1", "?"), "");

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child makes its own store and leaves through _exit, so it never runs on into the
    // remaining tests. Its exit status carries the result of the save to the parent.
    if (child == 0) {
        RegistryUserSettings mine;
        mine.save("Varigram", "Jpeg", "MultiJpegCancelOrErrorRun1", "ok");
        ::_exit(mine.lastCode() == 0 ? 0 : 1);
    }
    int status = 0;
    // Waiting for the child first makes sure that its write is finished, so the sleep below covers
    // nothing but the re-check interval.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::this_thread::sleep_for(std::chrono::nanoseconds(Hive::kRecheckIntervalNs * 2));
    EXPECT_EQ(s.get("Varigram", "Jpeg", "MultiJpegCancelOrErrorRun1", "?"), "ok");
}

}  // namespace
}  // namespace vg
