// What the chart-file commands share: the program's values they read (the template marker,
// the chart-file extension, the update-on-opening switch, the split notice flag) and the
// external-data services they call, which the program installs at start-up and tests replace.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"

namespace vg {

// ---- Program values -----------------------------------------------------------------

struct ChartFileSettings {
    // StartUp/Template: the template chart of File > New. "X" while a chart file is read
    // for another purpose than opening it as a chart of its own: the already-open check and
    // the recent-files entry are then skipped.
    std::string strTemplate;
    // StartUp/FilenameExtension, trimmed, lower case with a capital first letter.
    std::string strChartFileExtension = "Vgc";
    // Database/UpdateAllChartsOnStartup.
    bool blnUpdateAllChartsOnStartup = true;
    // StartUp/MentionedTooManySplitsToLoadInPreviousVersions: the notice on more than 20
    // splits has been seen.
    bool blnMentionedTooManySplits = false;
};

ChartFileSettings& chartFileSettings();

// Start-up fills these from the program options it reads; the main window's unload writes
// blnMentionedTooManySplits back (the save sets it once the notice has been shown).

// strOlderChartFileExtensions(1 To 4).
inline constexpr std::array<const char*, 4> kOlderChartFileExtensions = {"Vgc", "Spc", "VSpc", "Vsp"};

// The marker in strTemplate while a file is read for another purpose.
inline constexpr const char* kReadForOtherPurpose = "X";

// ---- External-data services -----------------------------------------------------------

struct FileCommandServices {
    // IsUpdateDelayOver for the chart just read. Not installed: true.
    std::function<bool(const WorkingChart&)> isUpdateDelayOver;
    // UpdateExternalData(-1, -1) of the chart just read; leaves its outcome in lngErrorCode.
    // Not installed: no update is made and lngErrorCode stays as it is.
    std::function<void(WorkingChart&)> updateExternalData;
    // IsExDataSlicingUsed and ReadCyclicAddOnInfo for the save. Not installed: the writer's
    // own defaults (no data-wizard component, no cyclic add-on data).
    std::function<bool(WorkingChart&)> isExDataSlicingUsed;
    std::function<Integer(const WorkingChart&)> readCyclicAddOnInfo;
};

FileCommandServices& fileCommandServices();
void resetFileCommandServices();

// The calls the commands make, each with the fallback named above. Every message first
// lets the waiting window messages run once.
int ShowFileMessage(const std::string& prompt, int buttons, const std::string& title = {});

}  // namespace vg
