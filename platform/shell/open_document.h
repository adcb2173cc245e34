// Opening a document, folder or web address with the program the desktop chooses for it.
#pragma once

#include <functional>
#include <string>

#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// Result codes in the shell's terms: above 32 the request was handed on; 2 file not found,
// 3 path not found, 5 access denied, 31 nothing on this desktop opens documents.
inline constexpr Long kShellOpened = 33;

// Starts the desktop's opener with the path as its one argument; true when it started.
using DocumentOpener = std::function<bool(const std::string& path)>;

// The default opener: xdg-open, started with an argument list. It goes on by itself, and only its
// end says whether anything could open the path: it is handed to the opener watch, which the
// program installs; without one (a run that nobody sees) it is not waited for.
bool OpenWithDesktop(const std::string& path);

// ---- The watch of the desktop's opener -------------------------------------------

struct WatchedProgram;

// Hears how an opener started on the path ends, without holding up the caller, and tells a
// failure. An opener still running after kOpenerWatchMilliseconds has started a program on the
// path, and is no longer watched.
using OpenerWatch = std::function<void(const WatchedProgram& opener, const std::string& path)>;
inline constexpr int kOpenerWatchMilliseconds = 15000;
// Sets the watch; gives back the one it replaces.
OpenerWatch SetOpenerWatch(OpenerWatch watch);

// What an opener that ended with the exit code says of the path: nothing when it opened it (0);
// else that no program could open it, with the path, so that the user can open it by hand, and
// the last line that the opener wrote to its error stream.
std::string OpenerEndMessage(const std::string& path, int exitCode, const std::string& errors);

// Checks that a local path is there (an address with a scheme, "http://..." or
// "mailto:...", is passed on unchecked) and hands it to the opener; the shell result code.
Long OpenDocument(const std::string& path, const DocumentOpener& opener = OpenWithDesktop);

// The text of a failed result ("File not found", ..., "Unknown error").
std::string ShellErrorText(Long result);

// "I was unable to open", two line breaks, the path, two line breaks,
// "The error message is: " and the result's text.
std::string OpenFailureMessage(const std::string& path, Long result);

// ---- The package's documents -----------------------------------------------------

// Where the documents that the Help menus open lie from the folder of the package's programs, in
// an install (bin/ beside share/) as in the build (varigram/app beside varigram/share).
inline constexpr const char* kDocumentsFolderFromProgram = "../share/varigram/Documents";
// The documents' folder for a program in programFolder, ending in "/".
std::string DocumentsFolderOfProgram(const std::string& programFolder);
// The folder of the running program, ending in "/" ("" when it cannot be found).
std::string RunningProgramFolder();

}  // namespace vg

#pragma GCC visibility pop
