// What the user is told of the settings files, once in a program's run: machine-wide settings
// that cannot be read, the user's own that are damaged (a copy is kept) or cannot be read, and the
// user's own that cannot be written.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// The problems found, each as a message, in that order; none when all is well. A damaged file of
// the user's is kept beside it under a name of its own and written anew with what could be read,
// so that the next run finds it whole. With checkWriting, whether the user's settings can be
// written is asked too (their folder writable, its disk not full). A problem told once, here or
// by a failed write, is not told again in the run.
std::vector<std::string> SettingsFileProblems(bool checkWriting);

// Tells that a write of the user's settings failed, once in the run: the program installs it for
// a start that someone sees (a box); without it a failed write is only noted by the store. Gives
// back the one it replaces.
using SettingsWriteFailureTeller = std::function<void(const std::string& message)>;
SettingsWriteFailureTeller SetSettingsWriteFailureTeller(SettingsWriteFailureTeller teller);

// The store's report of a write to the file that failed, with why.
void ReportSettingsWriteFailure(const std::string& file, const std::string& why);

// Forgets what was told (for tests, which run several programs' starts in one process).
void ForgetToldSettingsProblems();

}  // namespace vg

#pragma GCC visibility pop
