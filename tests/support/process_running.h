// Test helper: whether a process still runs. One that has ended but that nobody has waited for
// yet (a zombie) has ended.
#pragma once

#include <sys/types.h>

#include <fstream>
#include <string>

namespace vg::testing {

inline bool ProcessRunning(pid_t process) {
    std::ifstream in("/proc/" + std::to_string(process) + "/stat");
    std::string stat;
    std::getline(in, stat);
    // "pid (name) state ...": the name may hold blanks and brackets, so the state follows the last ") ".
    const std::size_t state = stat.rfind(") ");
    return state != std::string::npos && stat.compare(state + 2, 1, "Z") != 0;
}

}  // namespace vg::testing
