// Every seam that the program's logic reaches (the services structs, the ports, the installed
// hooks), filled in one place as the program starts and emptied as it ends. The program's seam
// table lists each of them, and notes each member that a window fills as it loads or that stays
// empty on purpose, with the reason.
#pragma once

#include <string>

#include "runtime/seam_census.h"

namespace vg {

// Before the Qt application: the settings store and the components the program may load from the
// folder of the program in programFolder.
void InstallProgramStores(const std::string& programFolder);

// Once the Qt application exists: everything else that needs no window.
void InstallProgramSeams();

// Every seam emptied again, once the last window has gone.
void RemoveProgramSeams();

// One of them: the watch of the desktop's opener, which tells in a box that nothing could open a
// document (InstallProgramSeams fills it with the rest).
void InstallDocumentOpenerWatch();

// Every seam of the program: a new services struct or hook is one row here, and a member that
// start-up leaves empty one note.
const SeamTable& ProgramSeams();

}  // namespace vg
