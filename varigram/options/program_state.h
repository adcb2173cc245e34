// The program-wide state that start-up fills: the command line, the program's folders, the
// options read from the settings, and the present time as start-up and the windows read it.
#pragma once

#include <string>
#include <vector>

#include "platform/shell/file_association.h"
#include "runtime/basic_types.h"
#include "varigram/options/command_line.h"
#include "varigram/options/program_options.h"

namespace vg {

// ---- Program-wide state of start-up ----------------------------------------------

struct AppState {
    std::vector<std::string> arguments;  // the command line, one argument per entry
    std::string programPath;             // the full path of the running executable
    std::string ProgramFolder;           // its folder, ending in "/"
    std::string workingFolder;           // the folder it was started in, for relative names
    ProgramOptions options;
    CommandLineRequest request;
    // Nobody can answer a question: a batch switch was given, or there is no display.
    bool unattended = false;
    // The splash window is due at this start (once a calendar day, never in unattended runs).
    bool splashDue = false;

    // The chart tabs' "tabsChartNames" (section "Defaults"): 0 names the charts by their
    // file names, 1 by their titles.
    Integer tabsChartNames = 0;
    // Where the chart-file association is written and looked for.
    AssociationPlaces associationPlaces;
};

AppState& appState();

// The present local date and time as a date value.
Date LocalNow();

}  // namespace vg
