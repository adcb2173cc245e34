// The run of the main program for each chart file: its switches, its start with an argument
// list, the wait for its end with the question that comes back while it takes long, and the
// main program's "MultiInstanceUse" held at "0" meanwhile.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vg {

struct WatchedProgram;

// The extension whose association names the main program.
inline constexpr const char* kChartExtension = ".Vgc";

struct ChartRunSwitches {
    bool updateAndSave = false;       // "/save": update from the external data and save
    bool addToClipboard = false;      // "/addtoclipboard": add the chart's row to the clipboard table
    bool onlyAddToClipboard = false;  // no "/htm": no web pages
};

// The main program's arguments for one chart file: "/addtoclipboard", "/htm" and "/save" as
// the switches ask, then the file's name as one argument.
std::vector<std::string> MainProgramArguments(const ChartRunSwitches& switches, const std::string& chartFile);

// The program and its arguments as one line for a message, each argument that holds a blank
// or a double quote between double quotes.
std::string CommandLineText(const std::string& program, const std::vector<std::string>& arguments);

// What the run asks of its window.
class ChartRunPorts {
public:
    virtual ~ChartRunPorts() = default;
    // Seconds on a clock that only goes forward.
    virtual double Seconds() = 0;
    // Returns once the program has ended or the seconds have passed, whichever comes first,
    // letting the window's events through meanwhile; it may return earlier.
    virtual void WaitForProgram(const WatchedProgram& program, double seconds) = 0;
    // A message box (the standard flag word) -> the answer code.
    virtual int32_t ShowMessage(const std::string& prompt, int32_t buttons) = 0;
};

// How long a run may take before the question whether to go on waiting comes (again).
inline constexpr double kRunQuestionSeconds = 15;
// The longest pause between two looks at a run where the system cannot tell when it ends.
inline constexpr double kRunPollSeconds = 0.1;
// How long a run that the user stopped waiting for is given to end when asked, and again when
// made to.
inline constexpr double kRunEndSeconds = 5;

inline constexpr const char* kStillWaitingQuestion =
    "Varigram still has not finished making the HTML and JPEG files. Do you want to continue waiting? "
    "(It is recommended to wait.)";

// How a run of the main program for one chart file went.
struct ChartRun {
    bool made = false;   // it was started and ended well (exit code 0)
    bool ended = false;  // it was started and ended by itself, well or not: the list goes on
    // Why it was not made, for the message at the end of the list: what the main program said of
    // its failure, or how it ended; empty when it could not be started (its own message has said
    // so) or the user stopped waiting.
    std::string why;
};

// Runs the main program for the chart file and waits for its end. Not made when it could not
// be started (after a message), ended with an error or by a signal, or the user stopped waiting
// (the run is then ended, with the programs it started). "MultiInstanceUse" is "0" while it runs
// and as it was afterwards, on every way out.
ChartRun MakeVarigramHTML(const std::string& program, const std::string& chartFile, const ChartRunSwitches& switches,
                          ChartRunPorts& ports);

// What the main program's error stream says, as a message shows it: each of its messages
// without the "varigram: " it begins with, lines before the first message and the notes that its
// boxes close by themselves left out; at most kMostRunErrorCharacters of the end.
inline constexpr std::size_t kMostRunErrorCharacters = 2000;
std::string MainProgramMessages(const std::string& errorStream);

// A chart file of a list that was not made, and how its run went.
struct ChartNotMade {
    std::string file;
    ChartRun run;
};

// The message at the end of a list of `total` chart files that names those not made, each with
// why: one as "Error Making HTML for Varigram Files", its name and why; several after a line that
// counts them, the first kMostChartsNamed of them with at most kMostWhyCharacters of why each.
inline constexpr std::size_t kMostChartsNamed = 8;
inline constexpr std::size_t kMostWhyCharacters = 300;
std::string ChartsNotMadeMessage(const std::vector<ChartNotMade>& notMade, std::size_t total);

// Holds the main program's "MultiInstanceUse" at "0" for its own lifetime and then puts back
// the text it held, or "0" when it had none.
class MultiInstanceUseHold {
public:
    MultiInstanceUseHold();
    ~MultiInstanceUseHold();
    MultiInstanceUseHold(const MultiInstanceUseHold&) = delete;
    MultiInstanceUseHold& operator=(const MultiInstanceUseHold&) = delete;

private:
    std::string before_;
};

}  // namespace vg
