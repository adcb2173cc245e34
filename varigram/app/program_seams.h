// Every seam that the program's logic reaches (the services structs, the installed hooks), filled
// in one place as the program starts and emptied as it ends. What the windows fill as they load,
// and what stays empty on purpose, is listed here with the reason.
#pragma once

#include <string>
#include <vector>

namespace vg {

// Before the Qt application: the settings store and the components the program may load from the
// folder of the program in programFolder.
void InstallProgramStores(const std::string& programFolder);

// Once the Qt application exists: everything else that needs no window.
void InstallProgramSeams();

// Every seam emptied again, once the last window has gone.
void RemoveProgramSeams();

// A seam that start-up does not fill, and why.
struct SeamNote {
    const char* seam;  // "Struct::member", or the hook's setter
    const char* why;
};

// Filled by a window as it loads, and emptied as it goes.
const std::vector<SeamNote>& SeamsFilledByWindows();

// Left empty on purpose: what stands in for it.
const std::vector<SeamNote>& SeamsLeftEmpty();

}  // namespace vg
