// What the main window asks of the program that makes it: the start-up work that its load runs
// and the opening of a chart file that a second start hands over. The program hands both in
// (varigram/app/program_for_main_window.h), so the window never reaches the start-up itself.
#pragma once

#include <functional>
#include <string>

namespace vg {

struct MainWindowProgram {
    // InitialiseProgram with the command line; true when the batch run ended the program.
    std::function<bool()> initialise;
    // Opens a chart file into the working chart as the hand-over asks (lngErrorCode 0: opened).
    std::function<void(const std::string& path)> openChartFile;
};

}  // namespace vg
