// The main program is started with an argument vector, never through a shell, so a chart
// path with blanks, quotes or a leading "/" stays one argument and is never read as a switch
// or a command. A run counts as done only when it ended with exit code 0: the main program
// ends with 1 when its batch work failed.
#include "webloom/logic/chart_file_run.h"

#include <cmath>
#include <cstring>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "platform/shell/program_start.h"
#include "promptkit/logic/msgbox_flags.h"

namespace vg {

namespace {

constexpr const char* kMultiInstanceSection = "StartUp";
constexpr const char* kMultiInstanceKey = "MultiInstanceUse";

std::string quotedWhenNeeded(const std::string& argument) {
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) return argument;
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

std::vector<std::string> MainProgramArguments(const ChartRunSwitches& switches, const std::string& chartFile) {
    std::vector<std::string> arguments;
    if (switches.addToClipboard) arguments.emplace_back("/addtoclipboard");
    if (!switches.onlyAddToClipboard) arguments.emplace_back("/htm");
    if (switches.updateAndSave) arguments.emplace_back("/save");
    arguments.push_back(chartFile);
    return arguments;
}

std::string CommandLineText(const std::string& program, const std::vector<std::string>& arguments) {
    std::string text = quotedWhenNeeded(program);
    for (const std::string& argument : arguments) text += " " + quotedWhenNeeded(argument);
    return text;
}

MultiInstanceUseHold::MultiInstanceUseHold()
    : before_(GetSetting(kMainApplication, kMultiInstanceSection, kMultiInstanceKey, "0")) {
    SaveSetting(kMainApplication, kMultiInstanceSection, kMultiInstanceKey, "0");
}

MultiInstanceUseHold::~MultiInstanceUseHold() {
    SaveSetting(kMainApplication, kMultiInstanceSection, kMultiInstanceKey, before_);
}

bool MakeVarigramHTML(const std::string& program, const std::string& chartFile, const ChartRunSwitches& switches,
                      ChartRunPorts& ports) {
    const std::vector<std::string> arguments = MainProgramArguments(switches, chartFile);
    const MultiInstanceUseHold hold;
    WatchedProgram run = StartWatchedProgram(program, arguments);
    if (run.processId == 0) {
        ports.ShowMessage("Unable to call Varigram as follows:\r\n" + CommandLineText(program, arguments) +
                              "\r\n\r\nError: " + std::to_string(run.error) + ", " + std::strerror(run.error),
                          promptkit::vbExclamation);
        return false;
    }
    double noted = ports.Seconds();
    for (;;) {
        ports.Pause(kRunPollSeconds);
        if (!CheckWatchedProgram(run)) return run.exitCode == 0;
        if (std::fabs(ports.Seconds() - noted) <= kRunQuestionSeconds) continue;
        const int32_t answer = ports.ShowMessage(kStillWaitingQuestion, promptkit::vbYesNo | promptkit::vbExclamation);
        if (answer != promptkit::vbYes) {
            StopWatchingProgram(run);
            return false;
        }
        noted = ports.Seconds();
    }
}

}  // namespace vg
