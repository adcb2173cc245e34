// The close event: what runs once a chart with a file name has been closed. The chart's web
// pages are made when the web settings ask for it, and the program the user named in the
// settings (StartUp/CloseEvent) is started with the chart's file name and waited for.
#pragma once

#include <functional>
#include <string>

#include "runtime/basic_types.h"

namespace vg {

struct ProgramOptions;

struct CloseEventServices {
    // MakeWeb for the chart in the working chart.
    std::function<void()> makeWebPages;
    // How long the close-event program runs before the user is asked whether to wait on.
    Single askAfterSeconds = 15;
    // The step of the wait, in seconds.
    Single waitStep = 0.1f;
};

// Runs for the chart now in the working chart; dataChanged is true when it had changes and they
// were saved. The program is started with an argument list, never through a shell, so that no
// file name can change what runs. Errors are reported, never raised.
void CloseEvent(bool dataChanged, const ProgramOptions& options, const CloseEventServices& services);

// The messages.
extern const char* const kCloseEventDllRefused;
extern const char* const kCloseEventStillRunning;
std::string CloseEventStartFailure(const std::string& commandLine, int errorNumber, const std::string& description);

}  // namespace vg
