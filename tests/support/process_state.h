// Test helper: what a process that a test started is doing, for the message of a test whose wait
// for it ran out: each thread's state and the kernel function it waits in, and its open files.
#pragma once

#include <dirent.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace vg::testing {

namespace process_state_detail {

inline std::string firstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

inline std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    DIR* d = ::opendir(folder.c_str());
    if (d == nullptr) return names;
    while (const dirent* e = ::readdir(d))
        if (e->d_name[0] != '.') names.emplace_back(e->d_name);
    ::closedir(d);
    return names;
}

}  // namespace process_state_detail

// Lines such as "thread 4711 (varigram): D (disk sleep), waiting in jbd2_log_wait_commit" and
// "file 3: /tmp/vgrunAb12/charts/line.vgc.vgsave-4711-x8Yz1q"; what /proc does not tell is left out.
inline std::string ProcessStateReport(pid_t process) {
    namespace detail = process_state_detail;
    const std::string root = "/proc/" + std::to_string(process);
    std::string report;
    for (const std::string& thread : detail::entries(root + "/task")) {
        const std::string task = root + "/task/" + thread;
        std::string state;
        std::ifstream status(task + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("State:", 0) == 0) state = line.substr(line.find_first_not_of(" \t", 6));
        const std::string waitsIn = detail::firstLine(task + "/wchan");
        report += "thread " + thread + " (" + detail::firstLine(task + "/comm") + "): " + state;
        if (!waitsIn.empty() && waitsIn != "0") report += ", waiting in " + waitsIn;
        report += "\n";
    }
    for (const std::string& fd : detail::entries(root + "/fd")) {
        char target[4096];
        const ssize_t n = ::readlink((root + "/fd/" + fd).c_str(), target, sizeof target - 1);
        if (n > 0) report += "file " + fd + ": " + std::string(target, static_cast<std::size_t>(n)) + "\n";
    }
    return report.empty() ? "(process " + std::to_string(process) + " has no state to show)\n" : report;
}

}  // namespace vg::testing
