// Every seam that the program's logic reaches (the services structs, the ports, the installed
// hooks), filled in one place as the program starts and emptied as it ends, and the program's
// notes on each that its start-up leaves empty, with the reason.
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

// The notes on the seams that the program's start-up leaves empty: each member of a services
// struct or hook that a window fills as it loads, that each component library fills as the
// program loads it, or that stays empty on purpose. The seams themselves are those registered
// by the libraries of the process (runtime/seams.h).
const SeamNotes& ProgramSeamNotes();

}  // namespace vg
