// What the About box shows and does without its window: the install and build versions of the
// program and of the combined add-ons, the description and legal lines from the program's
// version information, one registry value read, and the system-information program.
#pragma once

#include <functional>
#include <string>

#include "platform/registry/registry.h"

namespace vg {

// The program's own version information.
struct ProgramVersionInfo {
    std::string title;
    std::string fileDescription;
    std::string copyright;
    std::string trademarks;
    int major = 0, minor = 0, revision = 0;
};

// This build's version information.
ProgramVersionInfo ThisProgramVersionInfo();

// The warning text under the description.
inline constexpr const char* kAboutWarning =
    "Warning: this program is protected by copyright law. Copying or passing on this program, or "
    "any part of it, without permission may be an offence.";

struct AboutTexts {
    std::string caption;      // "About " and the title
    std::string version;      // the two version lines
    std::string description;  // the description, copyright and trademark lines
    std::string disclaimer;
};

// The texts of the box; installedVersion gives the highest version installed for a product ("" for
// none). A version information without its description, copyright or trademarks says so in a box.
AboutTexts LoadAboutTexts(const ProgramVersionInfo& info,
                          const std::function<std::string(const std::string& product)>& installedVersion);

// Reads one registry value under the root: a text as it is, a 32-bit number as "&h" and its bytes
// in hexadecimal from the last to the first; value is emptied when the key or value cannot be read
// and left as passed for other types. False when the key or value cannot be read.
bool GetKeyValue(RegKey root, const std::string& keyName, const std::string& valueName, std::string& value);

// Starts the system-information program that the machine's registry names (its path, or its folder
// holding the program file); a failure, or none named, says "System Information Is Unavailable At
// This Time". start starts a program (an argument list, no shell; by default detached) and says
// whether it started; exists says whether a file is there.
void StartSysInfo(const std::function<bool(const std::string& program)>& start = {},
                  const std::function<bool(const std::string& path)>& exists = {});

}  // namespace vg
