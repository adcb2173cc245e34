// A CUPS scheduler of the test's own: cupsd in a temporary folder, reached through a socket
// there only, run as the user who runs the test (root or not), ended with the test's process.
// Its queues are stopped: the jobs handed to them wait in the scheduler's spool, where the test
// reads back what was printed. CUPS_SERVER points this process's printing, and the CUPS tools
// it runs, at the scheduler.
#pragma once

#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QProcess>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/shell/program_start.h"

namespace vg::testing {

class TestCupsScheduler {
public:
    // The scheduler and the tools the tests work it with; empty when they are all there.
    static std::string missingPrograms() {
        std::string missing;
        if (!schedulerProgram()) missing += " cupsd";
        for (const char* tool : {"lpadmin", "lpstat", "cupsdisable", "cupsaccept", "cupsreject"})
            if (!FindProgram(tool)) missing += std::string(" ") + tool;
        return missing;
    }

    TestCupsScheduler() {
        char pattern[] = "/tmp/vg-cups-test-XXXXXX";
        folder_ = mkdtemp(pattern);
        for (const char* sub : {"spool", "cache", "state", "log", "tmp"})
            std::filesystem::create_directory(folder_ + "/" + sub);
        std::ofstream(folder_ + "/cupsd.conf") << "Listen " << socket() << "\n"
                                               << "LogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                                               << "<Policy default>\n  <Limit All>\n    Order allow,deny\n"
                                               << "    Allow all\n  </Limit>\n</Policy>\n";
        std::ofstream(folder_ + "/cups-files.conf")
            << "ServerRoot " << folder_ << "\nRequestRoot " << spool() << "\nCacheDir " << folder_ << "/cache\n"
            << "StateDir " << folder_ << "/state\nTempDir " << folder_ << "/tmp\nErrorLog " << folder_
            << "/log/error_log\nAccessLog " << folder_ << "/log/access_log\nPageLog " << folder_
            << "/log/page_log\nFileDevice Yes\n";
        setenv("CUPS_SERVER", socket().c_str(), 1);
        const std::optional<std::string> cupsd = schedulerProgram();
        if (!cupsd) return;
        // The scheduler ends with the test, whichever way the test ends.
        process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(QString::fromStdString(*cupsd),
                       {QStringLiteral("-f"), QStringLiteral("-c"), QString::fromStdString(folder_ + "/cupsd.conf"),
                        QStringLiteral("-s"), QString::fromStdString(folder_ + "/cups-files.conf")});
        // Up when its socket takes a connection (what "lpstat -r" tries, though it ends with 0
        // either way): requests sent earlier fail, so the queues could not be made. A loaded
        // machine may take long to start it.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        process_.waitForStarted();
        while (process_.state() != QProcess::NotRunning && std::chrono::steady_clock::now() < until) {
            if (acceptsConnections()) {
                running_ = true;
                return;
            }
            process_.waitForFinished(20);
        }
        why_ = "cupsd did not start: " + process_.readAll().toStdString();
    }
    ~TestCupsScheduler() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000)) process_.kill();
            process_.waitForFinished(5000);
        }
        unsetenv("CUPS_SERVER");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TestCupsScheduler(const TestCupsScheduler&) = delete;
    TestCupsScheduler& operator=(const TestCupsScheduler&) = delete;

    bool running() const { return running_; }
    const std::string& why() const { return why_; }

    // The queue made anew on the device, stopped and taking jobs, and the scheduler's default.
    bool addQueue(const std::string& name, const std::string& device = "file:///dev/null") {
        return tool("lpadmin", {"-p", name, "-E", "-v", device}) && tool("lpadmin", {"-d", name}) &&
               tool("cupsdisable", {name}) && tool("cupsaccept", {name});
    }
    bool removeQueue(const std::string& name) { return tool("lpadmin", {"-x", name}); }
    bool refuseJobs(const std::string& name) { return tool("cupsreject", {name}); }

    // The documents of the jobs waiting in the spool, in the order they came.
    std::vector<std::string> spooledDocuments() const {
        std::vector<std::string> documents;
        for (const auto& entry : std::filesystem::directory_iterator(spool()))
            if (entry.path().filename().string().rfind("d", 0) == 0) documents.push_back(entry.path().string());
        std::sort(documents.begin(), documents.end());
        return documents;
    }

    // Runs a CUPS tool on the scheduler; true when it succeeded.
    static bool tool(const std::string& name, const std::vector<std::string>& arguments) {
        const ProgramRun run = RunProgram(name, arguments, "", 30000, true);
        return run.exitCode == 0;
    }

private:
    static std::optional<std::string> schedulerProgram() {
        if (std::optional<std::string> found = FindProgram("cupsd")) return found;
        return FindProgram("/usr/sbin/cupsd");
    }
    std::string socket() const { return folder_ + "/cups.sock"; }
    bool acceptsConnections() const {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = socket();
        if (path.size() >= sizeof address.sun_path) return false;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return connected;
    }
    std::string spool() const { return folder_ + "/spool"; }

    std::string folder_;
    QProcess process_;
    bool running_ = false;
    std::string why_ = "cupsd is not installed";
};

}  // namespace vg::testing
