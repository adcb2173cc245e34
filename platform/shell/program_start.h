// Starting other programs with an argument list, never through a shell, so that file
// names from outside cannot change what runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vg {

// The full path of a program found on PATH (a name holding "/" is taken as it stands
// when it is executable); nothing when it is not there.
std::optional<std::string> FindProgram(const std::string& name);

// Starts the program detached from this process (it outlives it and is never waited
// for); true when it could be started. The program is looked up on PATH.
bool StartDetachedProgram(const std::string& program, const std::vector<std::string>& arguments);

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
