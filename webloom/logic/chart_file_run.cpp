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

// The run that the user stopped waiting for is ended, with what it started, so that nothing of it
// goes on writing once the list has stopped: asked to end, then, if it has not within the seconds,
// made to. A run that even then has not ended (held by the system) is left to end by itself.
void endRunGivenUpOn(WatchedProgram& run, ChartRunPorts& ports) {
    for (const bool force : {false, true}) {
        if (!EndWatchedProgram(run, force)) return;
        const double asked = ports.Seconds();
        for (double waited = 0; CheckWatchedProgram(run) && waited < kRunEndSeconds;
             waited = std::fabs(ports.Seconds() - asked))
            ports.WaitForProgram(run, kRunEndSeconds - waited);
        if (!CheckWatchedProgram(run)) return;
    }
    StopWatchingProgram(run);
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

ChartRun MakeVarigramHTML(const std::string& program, const std::string& chartFile, const ChartRunSwitches& switches,
                          ChartRunPorts& ports) {
    const std::vector<std::string> arguments = MainProgramArguments(switches, chartFile);
    const MultiInstanceUseHold hold;
    WatchedProgram run = StartWatchedProgram(program, arguments, true);
    ChartRun outcome;
    if (run.processId == 0) {
        ports.ShowMessage("Unable to call Varigram as follows:\r\n" + CommandLineText(program, arguments) +
                              "\r\n\r\nError: " + std::to_string(run.error) + ", " + std::strerror(run.error),
                          promptkit::vbExclamation);
        return outcome;
    }
    // The wait ends with the run, not at the next of a series of looks, so a list of short runs
    // costs what its runs cost.
    double noted = ports.Seconds();
    while (CheckWatchedProgram(run)) {
        const double waited = std::fabs(ports.Seconds() - noted);
        if (waited < kRunQuestionSeconds) {
            ports.WaitForProgram(run, kRunQuestionSeconds - waited);
            continue;
        }
        const int32_t answer = ports.ShowMessage(kStillWaitingQuestion, promptkit::vbYesNo | promptkit::vbExclamation);
        if (answer != promptkit::vbYes) {
            endRunGivenUpOn(run, ports);
            TakeWatchedProgramErrors(run, 0);
            return outcome;
        }
        noted = ports.Seconds();
    }
    const std::string said = MainProgramMessages(TakeWatchedProgramErrors(run, 64 * 1024));
    outcome.ended = true;
    outcome.made = run.exitCode == 0;
    if (outcome.made) return outcome;
    if (!said.empty())
        outcome.why = said;
    else if (run.exitCode >= 0)
        outcome.why = "Varigram ended with the exit code " + std::to_string(run.exitCode) + ".";
    else
        outcome.why = "Varigram was ended before it had finished.";
    return outcome;
}

std::string MainProgramMessages(const std::string& errorStream) {
    static const std::string kPrefix = "varigram: ";
    static const std::string kClosesItself = "(This message box will hide itself after 1 minute.)";
    std::vector<std::string> lines;
    bool inMessage = false;
    std::size_t start = 0;
    while (start < errorStream.size()) {
        std::size_t end = errorStream.find('\n', start);
        if (end == std::string::npos) end = errorStream.size();
        std::string line = errorStream.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(kPrefix, 0) == 0) {
            inMessage = true;
            line.erase(0, kPrefix.size());
            if (!lines.empty() && !lines.back().empty()) lines.emplace_back();
        }
        if (!inMessage || line == kClosesItself) continue;
        if (line.empty() && (lines.empty() || lines.back().empty())) continue;
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
    if (text.size() > kMostRunErrorCharacters) text = "..." + text.substr(text.size() - kMostRunErrorCharacters);
    return text;
}

std::string ChartsNotMadeMessage(const std::vector<ChartNotMade>& notMade, std::size_t total) {
    std::string text = "Error Making HTML for Varigram Files";
    if (notMade.size() == 1) {
        text += "\r\n\r\n" + notMade[0].file;
        if (!notMade[0].run.why.empty()) text += "\r\n\r\n" + notMade[0].run.why;
        return text;
    }
    text += "\r\n\r\n" + std::to_string(notMade.size()) + " of the " + std::to_string(total) +
            " Varigram files were not made:";
    for (std::size_t i = 0; i < notMade.size() && i < kMostChartsNamed; ++i) {
        const ChartNotMade& chart = notMade[i];
        text += "\r\n\r\n" + chart.file;
        std::string why = chart.run.why;
        if (why.size() > kMostWhyCharacters) why = why.substr(0, kMostWhyCharacters) + "...";
        if (!why.empty()) text += "\r\n" + why;
    }
    if (notMade.size() > kMostChartsNamed)
        text += "\r\n\r\n(and " + std::to_string(notMade.size() - kMostChartsNamed) + " more)";
    return text;
}

}  // namespace vg
