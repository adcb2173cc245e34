// CreateDashboard: after a multiple make, the offer of a dashboard over the new chart files; the
// grouping of their dials decided with the user, the file written beside them under a name of
// its own, and the program that the desktop opens dashboard files with started on it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "varigram/multimake/logic/dashboard_groups.h"

namespace vg {

// The MIME type that dashboard files are known by.
inline constexpr const char* kDashboardMimeType = "application/x-tallyboard";

inline constexpr std::size_t kMostDials = 300;
inline constexpr std::size_t kMostObjectiveGroups = 20;

struct DashboardServices {
    // The program that opens dashboard files; empty when none is registered.
    std::function<std::string()> dashboardProgram;
    // Starts the program with the arguments, detached and never through a shell; false when it
    // could not be started.
    std::function<bool(const std::string& program, const std::vector<std::string>& arguments)> startProgram;
};

// The desktop's: the association of the dashboard type, and a detached start.
DashboardServices DesktopDashboardServices();

// The program part of the open command for dashboard files: "" when no program is registered.
std::string GetDashboardPathAndFileNameForOpenCommand(const DashboardServices& services);

struct DashboardResult {
    std::string file;      // the dashboard file written; empty when none was
    bool started = false;  // the dashboard program was started on it
};

// charts: the charts made, in the order made (their title parts and chart files). Every stop is
// silent but for its own message; a failure to write the file or to start the program is
// reported, and no part of a file that failed is left behind.
DashboardResult CreateDashboard(const std::string& folder, const std::string& title,
                                const std::vector<MadeChart>& charts, const DashboardServices& services);

}  // namespace vg
