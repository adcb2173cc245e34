// Starting other programs with an argument list, never through a shell, so that file
// names from outside cannot change what runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// The full path of a program found on PATH (a name holding "/" is taken as it stands
// when it is executable); nothing when it is not there.
std::optional<std::string> FindProgram(const std::string& name);
// The same in the folders given, in their order, in place of PATH's (an empty folder is the
// current one, as in PATH).
std::optional<std::string> FindProgramIn(const std::string& name, const std::vector<std::string>& folders);
// The folders of PATH, in their order (the system's usual ones when it is not set).
std::vector<std::string> ProgramSearchFolders();

// Starts the program detached from this process (it outlives it and is never waited
// for); true when it could be started. The program is looked up on PATH.
bool StartDetachedProgram(const std::string& program, const std::vector<std::string>& arguments);

// A program started for the caller to watch until it ends.
struct WatchedProgram {
    int processId = 0;    // 0: it could not be started
    int error = 0;        // then the system's reason (errno); ENOENT when it is not found
    bool ended = false;   // CheckWatchedProgram saw it end
    int exitCode = -1;    // then its exit code; -1 when a signal ended it
    int errorsFile = -1;  // with keepErrors: the file that takes what it writes to its error stream
};

// Starts the program with its standard input and output on /dev/null, in a session of its own;
// with keepErrors, what it writes to its error stream is kept for TakeWatchedProgramErrors (in an
// unnamed temporary file, so that a program that goes on by itself never waits on it).
WatchedProgram StartWatchedProgram(const std::string& program, const std::vector<std::string>& arguments,
                                   bool keepErrors = false);

// Starts the program as StartWatchedProgram does (its output and error stream on /dev/null),
// with the input on its standard input, which is then closed: the program goes on by itself
// with it, and the caller stops watching it once done with it (StopWatchingProgram). Writing
// waits at most timeoutMilliseconds for the program to read; one that has not taken all of the
// input by then, or ended first, is ended before its input closes, so that it never goes on
// with a part of it: then processId is 0 and error says why (ETIMEDOUT, EPIPE).
WatchedProgram StartProgramWithInput(const std::string& program, const std::vector<std::string>& arguments,
                                     const std::string& input, int timeoutMilliseconds);

// What a program started with keepErrors has written to its error stream so far, its last `most`
// bytes at most. All of it goes on to this process's error stream as well, as it would have without
// keepErrors. The caller's hold on it ends: a second call gives nothing.
std::string TakeWatchedProgramErrors(WatchedProgram& program, std::size_t most);

// Whether the program still runs. Once it has ended it is gone for good: the answer stays
// false.
bool WatchedProgramRunning(const WatchedProgram& program);

// Whether the program still runs, as WatchedProgramRunning; once it has ended, ended and
// exitCode say how, and asking again gives the same answer.
bool CheckWatchedProgram(WatchedProgram& program);

// The caller stops watching a program that still runs: it goes on by itself, and this process
// clears away what is left of it once it ends.
void StopWatchingProgram(const WatchedProgram& program);

// Ends a watched program that still runs, and the programs it started that are still in its
// process group: asks them to end (SIGTERM), or with force makes them (SIGKILL). The caller
// waits for the end as ever (CheckWatchedProgram). False when it was never started or has been
// seen to end.
bool EndWatchedProgram(const WatchedProgram& program, bool force);

// A file that becomes readable once a watched program has ended, for a caller that waits for that
// among other events (a window's) instead of looking at the program again and again. file() is
// -1 where the system gives no such file (a kernel before 5.3) or the program was never started.
class ProgramEndNotice {
public:
    explicit ProgramEndNotice(const WatchedProgram& program);
    ~ProgramEndNotice();
    ProgramEndNotice(const ProgramEndNotice&) = delete;
    ProgramEndNotice& operator=(const ProgramEndNotice&) = delete;
    int file() const { return file_; }
    // Waits at most the seconds for the end without letting anything else run; true once the
    // program has ended (also when it had before the call), false after the seconds or without a file.
    bool Wait(double seconds) const;

private:
    int file_ = -1;
};

struct ProgramRun {
    bool started = false;   // the program could be started
    bool timedOut = false;  // it was still running at the time limit and was ended
    int exitCode = -1;      // its exit code once it ended normally, else -1
    std::string output;     // what it wrote to its standard output (when captured)
};

// Runs the program, hands it input on its standard input, and waits at most
// timeoutMilliseconds for it to end. With captureOutput false its output goes nowhere,
// so a program that leaves a helper behind (a clipboard owner) does not keep the wait open.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& input,
                      int timeoutMilliseconds, bool captureOutput);

}  // namespace vg

#pragma GCC visibility pop
