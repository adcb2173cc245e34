// The close-event program is watched by its process: every step of the wait lets the windows
// work, and after the time given the user may stop waiting (the program then goes on alone).
#include "varigram/mainwindow/logic/close_event.h"

#include <cerrno>
#include <chrono>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "platform/shell/program_start.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/files/file_commands.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_options.h"
#include "varigram/ports/wait.h"
#include "varigram/ports/window_ports.h"

namespace vg {

const char* const kCloseEventDllRefused =
    "At present the Close Event will only work with executables (.exe) not with DLL's";
const char* const kCloseEventStillRunning =
    "The Close event program still has not finished. Do you want to continue waiting? (It is recommended to wait.)";

namespace {

// A web setting that is on: a number other than 0 ("-1" as the web settings store it).
bool webSettingOn(const char* key) {
    bool on = false;
    ResumeNext step;
    step.step([&] { on = Val(GetSetting(kMainApplication, "Jpeg", key, "0")) != 0; });
    return on;
}

// The Basic error that stands for the reason the program did not start.
int startErrorNumber(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return errnum::kFileNotFound;
        case EACCES:
        case EPERM: return errnum::kPermissionDenied;
        default: return errnum::kInvalidProcedureCall;
    }
}

void waitForProgram(const WatchedProgram& started, const CloseEventServices& services) {
    const auto begun = std::chrono::steady_clock::now();
    const auto askAfter = std::chrono::duration<double>(services.askAfterSeconds);
    for (;;) {
        Wait(services.waitStep);
        if (!WatchedProgramRunning(started)) return;
        if (std::chrono::steady_clock::now() - begun > askAfter &&
            ShowFileMessage(kCloseEventStillRunning, kBoxExclamationYesNo) != kAnswerYes) {
            StopWatchingProgram(started);
            return;
        }
    }
}

}  // namespace

std::string CloseEventStartFailure(const std::string& commandLine, int errorNumber, const std::string& description) {
    return "Unable to call close event program\r\n" + commandLine + "\r\n\r\nError: " + std::to_string(errorNumber) +
           ", " + description;
}

void CloseEvent(bool dataChanged, const ProgramOptions& options, const CloseEventServices& services) {
    const WorkingChart& chart = workingChart();
    if (!chart.blnVarigramFileNameSetByUser) return;
    ResumeNext steps;
    if (webSettingOn("MadeWhenClose") && (!webSettingOn("MadeOnlyIfDataChanged") || dataChanged) &&
        services.makeWebPages)
        steps.step([&] { services.makeWebPages(); });

    if (options.IgnoreCloseEvent) return;
    if (options.CallCloseEventOnlyIfChanged && !dataChanged) return;
    std::string program;
    steps.step([&] { program = Trim(GetSetting(kMainApplication, "StartUp", "CloseEvent", "")); });
    if (program.empty()) return;
    if (LCase(Right(program, 4)) == ".dll") {
        ShowFileMessage(kCloseEventDllRefused, kBoxExclamation);
        return;
    }
    // The file name is the program's one argument, whatever it holds.
    const std::string fileName = workingChart().strVarigramFileName;
    windows().progress.ProcessEvents();
    const WatchedProgram started = StartWatchedProgram(program, {fileName});
    if (started.processId == 0) {
        const int number = startErrorNumber(started.error);
        ShowFileMessage(CloseEventStartFailure(program + " " + fileName, number, errorDescription(number)),
                        kBoxExclamation);
        return;
    }
    waitForProgram(started, services);
}

}  // namespace vg
