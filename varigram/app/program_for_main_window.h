// The program's start-up and chart opening over its host, as the main window takes them.
#pragma once

#include "varigram/mainwindow/main_window_program.h"

namespace vg {

class AppHost;
struct AppState;

// InitialiseProgram(host, state) and the host's OpenChartFile; both must outlive the window.
MainWindowProgram ProgramForMainWindow(AppHost& host, AppState& state);

}  // namespace vg
