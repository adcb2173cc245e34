// A stand-in for the main program in the runs of the multiple web page builder: it appends one
// line to the file $VG_STUB_LOG for each start, its arguments separated by TABs and then the
// "MultiInstanceUse" it found, works for $VG_STUB_SECONDS seconds (or, with $VG_STUB_WAIT_FOR set,
// until that file exists, $VG_STUB_SECONDS being then the longest wait), writes $VG_STUB_ERRORS to its
// error stream, appends "done" and ends with the exit code $VG_STUB_EXIT (0 when unset). With
// $VG_STUB_PID_FILE set it first writes its process id there.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "platform/registry/registry_user_settings.h"

namespace {

std::string variable(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string log = variable("VG_STUB_LOG", "");
    if (log.empty()) return 3;
    if (const std::string pidFile = variable("VG_STUB_PID_FILE", ""); !pidFile.empty())
        std::ofstream(pidFile) << ::getpid() << "\n";
    std::string line;
    for (int i = 1; i < argc; ++i) line += std::string(argv[i]) + "\t";
    line += "MultiInstanceUse=" + vg::RegistryUserSettings().get("Varigram", "StartUp", "MultiInstanceUse", "(absent)");
    std::ofstream(log, std::ios::app) << line << "\n";
    const auto work = std::chrono::duration<double>(std::atof(variable("VG_STUB_SECONDS", "0").c_str()));
    const std::string awaited = variable("VG_STUB_WAIT_FOR", "");
    if (awaited.empty()) {
        std::this_thread::sleep_for(work);
    } else {
        const auto until = std::chrono::steady_clock::now() + work;
        while (!std::filesystem::exists(awaited) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::cerr << variable("VG_STUB_ERRORS", "");
    std::ofstream(log, std::ios::app) << "done\n";
    return std::atoi(variable("VG_STUB_EXIT", "0").c_str());
}
