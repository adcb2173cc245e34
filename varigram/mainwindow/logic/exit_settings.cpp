/*
 * Reads the main window's settings into one structure at the start and writes them back, with the
 * program's options, at the end. Reads and writes go through guarded steps, so one failure does
 * not stop the rest: a failed read leaves the default, a failed write adds its key to the list
 * that SettingsNotSavedMessage shows.
 */
#include "varigram/mainwindow/logic/exit_settings.h"

#include <cstdlib>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/files/file_commands.h"
#include "varigram/model/small_routines.h"
#include "varigram/options/program_options.h"

namespace vg {

MainWindowSettings ReadMainWindowSettings() {
    MainWindowSettings s;
    ResumeNext guard;
    guard.step([&] {
        // The absolute value lets "1" count as ticked like "-1"; other numbers, such as 0 or 2, do
        // not.
        s.drawDefaultAddOnChart =
            std::abs(SettingNumber(GetSetting(kMainApplication, "StartUp", "DrawDefaultAddOnChart", "-1"))) == 1;
    });
    guard.step([&] {
        // Any stored text but "excel", in whatever letter case, becomes "Lotus", an empty one
        // included.
        s.importType =
            LCase(GetSetting(kMainApplication, "StartUp", "ImportType", "Excel")) == "excel" ? "Excel" : "Lotus";
    });
    guard.step(
        [&] { s.ddeMinimize = ParseYesNo(GetSetting(kMainApplication, "StartUp", "DDEMinimize", "Yes"), true); });
    guard.step([&] { s.emailTo = GetSetting(kMainApplication, "Database", "EMailTo", ""); });
    s.tabs = ReadTabStripOptions();
    return s;
}

std::vector<std::string> WriteSettingsAtExit(const MainWindowSettings& window, const ProgramOptions& options,
                                             const ChartFileSettings& files, const std::string& programPath,
                                             const std::string& userName) {
    std::vector<std::string> failed;
    auto write = [&](const char* section, const char* key, const std::string& value) {
        ResumeNext guard;
        if (!guard.step([&] { SaveSetting(kMainApplication, section, key, value); }))
            failed.push_back(std::string(section) + "/" + key);
    };
    write("StartUp", "DrawDefaultAddOnChart", window.drawDefaultAddOnChart ? "-1" : "0");
    for (std::string& key : SaveOptionsAtExit(options, files, programPath, userName)) failed.push_back(std::move(key));
    // SaveChanges holds back only these three; the add-on box above and the tab strip below are
    // written either way.
    if (options.SaveChanges) {
        write("StartUp", "ImportType", window.importType);
        write("StartUp", "DDEMinimize", YesNoText(window.ddeMinimize));
        write("Database", "EMailTo", window.emailTo);
    }
    // The tab strip reports one result for all its keys, so a single entry stands for them in the
    // list.
    if (!WriteTabStripOptions(window.tabs)) failed.emplace_back("Defaults/chart tab options");
    return failed;
}

std::string SettingsNotSavedMessage(const std::vector<std::string>& failedKeys) {
    std::string text = "Unable to save these settings:\r\n";
    for (const std::string& key : failedKeys) text += "\r\n" + key;
    text += "\r\n\r\n(The other settings have been saved.)";
    return text;
}

}  // namespace vg
