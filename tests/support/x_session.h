// An X server of a test's own for the program started as a process, and what a test reads of its
// windows from outside and types into them, as a user does: the windows' titles and whether they
// are shown (xwininfo), their window manager states (xprop), and keys (xdotool).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace vg::test {

inline bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    for (size_t start = 0; start <= folders.size();) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        if (access((folders.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// What a command writes on its output.
inline std::string CommandOutput(const std::string& command) {
    std::string text;
    if (FILE* out = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, out)) > 0) text.append(buffer, n);
        pclose(out);
    }
    return text;
}

// An X server of the test's own: it picks a free display itself and says which once it takes
// connections.
class TestDisplay {
public:
    TestDisplay() = default;
    // An X server that another has started and ends (that of a run under xvfb_run.sh).
    explicit TestDisplay(std::string display) : display_(std::move(display)) {}
    TestDisplay(const TestDisplay&) = delete;
    TestDisplay& operator=(const TestDisplay&) = delete;

    bool Start(std::string& why) {
        int fds[2];
        if (pipe(fds) != 0) {
            why = "no pipe";
            return false;
        }
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        std::vector<std::string> args = {"Xvfb",      "-displayfd", std::to_string(fds[1]),
                                         "-screen",   "0",          "1280x1024x24",
                                         "-nolisten", "tcp",        "-noreset"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (spawned != 0) {
            close(fds[0]);
            pid_ = 0;
            why = "Xvfb could not be started";
            return false;
        }
        // The display's number and a line end, once the server is ready.
        std::string number;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < limit) {
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            char buffer[16];
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            number.append(buffer, static_cast<size_t>(n));
        }
        close(fds[0]);
        if (number.find('\n') == std::string::npos) {
            why = "Xvfb named no display";
            return false;
        }
        display_ = ":" + number.substr(0, number.find('\n'));
        return true;
    }
    ~TestDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& display() const { return display_; }

    // ---- The windows on it ----

    // What xwininfo says with the arguments.
    std::string WindowInfo(const std::string& arguments) const {
        return CommandOutput("xwininfo -display " + display_ + " " + arguments + " 2>/dev/null");
    }
    // The ids of the windows whose titles end with ending.
    std::vector<std::string> WindowsTitled(const std::string& ending) const {
        static const std::regex line(R"re(^\s*(0x[0-9a-f]+) "(.*)": \()re");
        std::vector<std::string> ids;
        const std::string tree = WindowInfo("-root -tree");
        size_t start = 0;
        while (start < tree.size()) {
            size_t end = tree.find('\n', start);
            if (end == std::string::npos) end = tree.size();
            std::smatch m;
            const std::string text = tree.substr(start, end - start);
            if (std::regex_search(text, m, line) && m[2].str().size() >= ending.size() &&
                m[2].str().compare(m[2].str().size() - ending.size(), ending.size(), ending) == 0)
                ids.push_back(m[1].str());
            start = end + 1;
        }
        return ids;
    }
    std::string TitleOf(const std::string& id) const {
        const std::string info = WindowInfo("-id " + id);
        const size_t open = info.find('"'), close = info.rfind('"');
        return open != std::string::npos && close > open ? info.substr(open + 1, close - open - 1) : std::string();
    }
    bool Viewable(const std::string& id) const {
        return WindowInfo("-id " + id).find("Map State: IsViewable") != std::string::npos;
    }
    // The windows titled so that the user sees them.
    std::vector<std::string> ShownTitled(const std::string& ending) const {
        std::vector<std::string> shown;
        for (const std::string& id : WindowsTitled(ending))
            if (Viewable(id)) shown.push_back(id);
        return shown;
    }
    // The program's boxes that the user sees: windows titled with the program's name alone.
    std::vector<std::string> ShownBoxes() const {
        std::vector<std::string> boxes;
        for (const std::string& id : ShownTitled("Varigram"))
            if (TitleOf(id) == "Varigram") boxes.push_back(id);
        return boxes;
    }
    // The window manager states the window asks for (_NET_WM_STATE).
    std::string WindowStates(const std::string& id) const {
        return CommandOutput("xprop -display " + display_ + " -id " + id + " _NET_WM_STATE 2>/dev/null");
    }
    // Keys typed into a window, as a user types them: the window takes the focus first. False when
    // xdotool could not do it.
    bool TypeInto(const std::string& id, const std::string& keys) const {
        const std::string xdotool = "DISPLAY=" + display_ + " xdotool ";
        return std::system((xdotool + "windowfocus " + id + " >/dev/null 2>&1").c_str()) == 0 &&
               std::system((xdotool + "key --delay 50 " + keys + " >/dev/null 2>&1").c_str()) == 0;
    }

private:
    pid_t pid_ = 0;
    std::string display_;
};

}  // namespace vg::test
