// The settings of the main window's own controls, read when it loads, and everything the
// window writes back when it unloads at the end of a run that is not a batch run.
#pragma once

#include <string>
#include <vector>

#include "varigram/windowframe/logic/chart_tabs.h"

namespace vg {

struct ProgramOptions;
struct ChartFileSettings;

struct MainWindowSettings {
    bool drawDefaultAddOnChart = true;  // StartUp/DrawDefaultAddOnChart, "-1" ticked
    // Read at the start and written back unchanged.
    std::string importType = "Excel";  // StartUp/ImportType: "Excel" or "Lotus"
    bool ddeMinimize = true;           // StartUp/DDEMinimize
    std::string emailTo;               // Database/EMailTo
    TabStripOptions tabs;
};

MainWindowSettings ReadMainWindowSettings();

// In order: the add-on chart box, the recent files, the options (with "SaveChanges" on), the
// split notice's mark, "SaveChanges", the installation entry, the close-event options and the
// tab strip's keys. A failed write is noted and the others are still written; the keys that
// could not be written are returned.
std::vector<std::string> WriteSettingsAtExit(const MainWindowSettings& window, const ProgramOptions& options,
                                             const ChartFileSettings& files, const std::string& programPath,
                                             const std::string& userName);

// The notice that names the settings that could not be written.
std::string SettingsNotSavedMessage(const std::vector<std::string>& failedKeys);

}  // namespace vg
