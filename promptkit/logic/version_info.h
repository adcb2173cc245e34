// Version information of the running program, read the way the message boxes ask for
// it: by file name and the name of one text value.
#pragma once

#include <string>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::promptkit {

// The file of the running process (not of a library it has loaded); empty when unknown.
std::string runningProgramFile();

// The running program's "InternalName" (for instance "Varigram"). Each program sets it
// at start-up; until then it is the program file's name without directory and extension.
void setProgramInternalName(std::string name);

// The text value valueName of fileName's version information, or the empty text when the
// file has none or no such value. Only the running program's own file carries version
// information: "InternalName", and "FileVersion" and "ProductVersion" (the build version).
// Value names are matched without regard to case.
std::string GetVersionInfoString(const std::string& fileName, const std::string& valueName);

}  // namespace vg::promptkit

#pragma GCC visibility pop
