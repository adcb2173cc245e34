// Start-up: the entry's decisions, InitialiseProgram with the command line, the file
// association's offer, and the program-wide state they fill.
#pragma once

#include <string>
#include <vector>

#include "platform/shell/file_association.h"
#include "runtime/basic_types.h"
#include "varigram/app/logic/app_host.h"
#include "varigram/app/logic/command_line.h"
#include "varigram/app/logic/program_options.h"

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

// ---- The entry's decisions ---------------------------------------------------------

// The key of this version's installation entry: "AppEXEName" and the version text.
std::string InstallationKey();
// "/checkversion": writes the program's full path under "Varigram" / "Installations".
void RecordInstallation(const std::string& programPath);

// The splash rule: due unless lastShown is a date of the same calendar day as now.
bool SplashDue(const std::string& lastShown, Date now);
// The date-and-time text written to "SplashLastShown" ("yyyy-mm-dd hh:nn:ss"), and its reading.
std::string SplashTimeText(Date now);
bool ParseSplashTime(const std::string& text, Date& value);
// Reads "SplashLastShown" under appExeName; when the splash is due, writes now into it.
bool TakeSplashTurn(const std::string& appExeName, Date now);

// The present local date and time as a date value.
Date LocalNow();

// ---- The file association with its messages -------------------------------------

// IsFileAssociationSet: -1 this program, 0 none, 1 another type, 2 another copy; an
// unreadable association says "Unable to check SPC file association." and gives 0.
int IsFileAssociationSet(const std::string& extension);
// CreateFileAssociation: writes it; a failure says which step failed.
void CreateFileAssociation(const std::string& extension);

// ---- InitialiseProgram and the command line -----------------------------------------

// Removes the undo and redo files that killed runs left in the temporary-file folders; those of
// running copies, and those kept with "UNDOREDO", stay.
void RemoveLeftoverHistoryFiles();

// The start-up work of the main window's load, in order: constant tables, options, the
// extension offer, leftovers of killed runs, one empty chart, the command line and the batch run. True when the batch
// run ended the program (the main window is then to be unloaded without questions).
bool InitialiseProgram(AppHost& host, AppState& state);

// Reads the command line into the request fields and opens the named chart file or the start
// template; true when a chart file named on the command line was opened.
bool ProcessCommandLine(AppHost& host, AppState& state);

}  // namespace vg
