// Start-up: the entry's decisions and InitialiseProgram with the command line. The program-wide
// state they fill is appState() (varigram/options/program_state.h).
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/options/file_association_offer.h"
#include "varigram/options/program_state.h"
#include "varigram/startup/app_host.h"

namespace vg {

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

// Tells what is wrong with the settings files as the program starts, each in a box of its own (a
// run that nobody sees has them on its error stream): machine-wide settings that cannot be read,
// the user's own damaged (a copy kept) or unreadable, and, for a start that someone sees, the
// user's own that cannot be written.
void TellSettingsFileProblems(bool attended);

// ---- InitialiseProgram and the command line -----------------------------------------

// Removes the undo and redo files that killed runs left in the temporary-file folders; those of
// running copies, and those kept with "UNDOREDO", stay.
void RemoveLeftoverHistoryFiles();

// The start-up work of the main window's load, in order: constant tables, options, the
// extension offer, leftovers of killed runs, one empty chart, the command line and the batch run. True when the batch
// run ended the program (the main window is then to be unloaded without questions).
bool InitialiseProgram(AppHost& host, AppState& state);

// Whether a chart file named on the command line or in a list is there and can be read: one that
// is not is told once, by the run's own message, without the reader's before it.
bool CommandLineFileReadable(const std::string& path);

// The run's one message of a chart file named on the command line or in a list that did not
// load: "Unable to load file in command line:", CR LF, and the reader's message of why (which
// names the file), else the file's name.
std::string CommandLineLoadFailureText(const std::string& path, const std::string& readFailure);

// Reads the command line into the request fields and opens the named chart file or the start
// template; true when a chart file named on the command line was opened.
bool ProcessCommandLine(AppHost& host, AppState& state);

}  // namespace vg
