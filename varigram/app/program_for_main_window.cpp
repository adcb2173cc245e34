#include "varigram/app/program_for_main_window.h"

#include "runtime/basic_types.h"
#include "varigram/startup/app_host.h"
#include "varigram/startup/startup.h"

namespace vg {

MainWindowProgram ProgramForMainWindow(AppHost& host, AppState& state) {
    MainWindowProgram program;
    program.initialise = [&host, &state] { return InitialiseProgram(host, state); };
    // A handed file opens as File > Open opens it, its warnings shown.
    program.openChartFile = [&host](const std::string& path) {
        Integer warnings = 0;
        host.OpenChartFile(path, warnings, true, false, false);
    };
    return program;
}

}  // namespace vg
