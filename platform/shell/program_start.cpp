// Programs start with posix_spawn on an argument vector, never through a shell; a detached one
// through fork and exec, where a close-on-exec pipe tells the parent whether the exec worked.
// Waits poll on a monotonic clock.
#include "platform/shell/program_start.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

#include "platform/shell/temp_files.h"

namespace vg {

namespace {

// A process file descriptor (pidfd) polls readable once its process has ended; it is asked of the
// kernel directly, as the C library of Debian 12 names no wrapper for it in every header. -1
// where the kernel gives none (before 5.3).
int processEndFile(pid_t process) {
#ifdef SYS_pidfd_open
    const int file = static_cast<int>(syscall(SYS_pidfd_open, process, 0));
    return file >= 0 ? file : -1;
#else
    (void)process;
    return -1;
#endif
}

std::vector<char*> argvFor(const std::string& program, const std::vector<std::string>& arguments,
                           std::vector<std::string>& storage) {
    storage.clear();
    storage.push_back(program);
    storage.insert(storage.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);
    return argv;
}

// In the child: reports errno through the pipe and leaves.
[[noreturn]] void failChild(int reportFd) {
    int e = errno;
    ssize_t ignored = write(reportFd, &e, sizeof e);
    (void)ignored;
    _exit(127);
}

// Reads the exec report: true when the pipe closed without one (the exec worked).
bool execWorked(int reportFd) {
    int e = 0;
    ssize_t n;
    do {
        n = read(reportFd, &e, sizeof e);
    } while (n < 0 && errno == EINTR);
    close(reportFd);
    return n == 0;
}

// In the child: standard input and output on /dev/null, then the program.
[[noreturn]] void execQuietly(std::vector<char*>& argv, int reportFd) {
    int devnull = open("/dev/null", O_RDWR);
    if (devnull >= 0) {
        dup2(devnull, STDIN_FILENO);
        dup2(devnull, STDOUT_FILENO);
        if (devnull > STDERR_FILENO) close(devnull);
    }
    execv(argv[0], argv.data());
    failChild(reportFd);
}

// Where a started program's standard streams go: a file of this process's, or /dev/null for -1.
// With ownErrors and no file for them the error stream stays this process's own.
struct StartStreams {
    int input = -1;
    int output = -1;
    int errors = -1;
    bool ownErrors = false;
};

// Starts argv[0] through posix_spawn, whose child shares this process's memory until its exec: a
// program that holds much memory (a chart of 32,000 points and its copy in a slot) starts another
// as quickly as a small one does, where fork would first copy its page tables for the child to
// throw away at the exec. The process id, or 0 with error set to the system's reason (that of
// the exec too: ENOENT when the program is not there).
pid_t spawnProgram(std::vector<char*>& argv, const StartStreams& streams, bool ownSession, int& error) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    auto place = [&](int file, int stream, int mode) {
        if (file >= 0)
            posix_spawn_file_actions_adddup2(&actions, file, stream);
        else
            posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", mode, 0);
    };
    place(streams.input, STDIN_FILENO, O_RDONLY);
    place(streams.output, STDOUT_FILENO, O_WRONLY);
    if (!streams.ownErrors || streams.errors >= 0) place(streams.errors, STDERR_FILENO, O_WRONLY);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (ownSession) posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    error = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? child : 0;
}

// An unnamed file in the temporary folder, open for reading and writing; -1 when none can be made.
int unnamedTempFile() {
    std::string path = TempFolder() + "/vgerrors_XXXXXX";
    const int fd = mkostemp(path.data(), O_CLOEXEC);
    if (fd >= 0) unlink(path.c_str());
    return fd;
}

void closeQuietly(int fd) {
    if (fd >= 0) close(fd);
}

// Programs started to be watched whose watcher gave up: each is collected once it has ended.
std::set<pid_t>& unwatched() {
    static std::set<pid_t> pids;
    return pids;
}
std::mutex& unwatchedLock() {
    static std::mutex lock;
    return lock;
}

void collectUnwatched() {
    const std::lock_guard<std::mutex> hold(unwatchedLock());
    for (auto it = unwatched().begin(); it != unwatched().end();) {
        int status = 0;
        const pid_t done = waitpid(*it, &status, WNOHANG);
        it = done == 0 ? std::next(it) : unwatched().erase(it);
    }
}

}  // namespace

std::vector<std::string> ProgramSearchFolders() {
    const char* path = std::getenv("PATH");
    const std::string dirs = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    std::vector<std::string> folders;
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        folders.push_back(dirs.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

std::optional<std::string> FindProgramIn(const std::string& name, const std::vector<std::string>& folders) {
    if (name.empty()) return std::nullopt;
    if (name.find('/') != std::string::npos) {
        if (access(name.c_str(), X_OK) == 0) return name;
        return std::nullopt;
    }
    for (const std::string& folder : folders) {
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
        struct stat st {};
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> FindProgram(const std::string& name) { return FindProgramIn(name, ProgramSearchFolders()); }

bool StartDetachedProgram(const std::string& program, const std::vector<std::string>& arguments) {
    std::optional<std::string> found = FindProgram(program);
    if (!found) return false;
    std::vector<std::string> storage;
    std::vector<char*> argv = argvFor(*found, arguments, storage);
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return false;
    pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        // The middle process: a new session, then the real program as its child, so that
        // the program is re-parented and never becomes this process's zombie.
        close(report[0]);
        setsid();
        pid_t grandchild = fork();
        if (grandchild < 0) failChild(report[1]);
        if (grandchild > 0) _exit(0);
        execQuietly(argv, report[1]);
    }
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return execWorked(report[0]);
}

namespace {

// Starts the program for a watcher, in a session of its own, its streams as given; the programs
// whose watchers gave up are collected first. processId 0 and error when it could not be started.
WatchedProgram startWatched(const std::string& program, const std::vector<std::string>& arguments,
                            const StartStreams& streams) {
    collectUnwatched();
    WatchedProgram started;
    std::optional<std::string> found = FindProgram(program);
    if (!found) {
        started.error = ENOENT;
        return started;
    }
    std::vector<std::string> storage;
    std::vector<char*> argv = argvFor(*found, arguments, storage);
    started.processId = spawnProgram(argv, streams, true, started.error);
    return started;
}

}  // namespace

WatchedProgram StartWatchedProgram(const std::string& program, const std::vector<std::string>& arguments,
                                   bool keepErrors) {
    // Without a file for them, the errors go to this process's error stream, as ever.
    const int errors = keepErrors ? unnamedTempFile() : -1;
    WatchedProgram started = startWatched(program, arguments, {-1, -1, errors, true});
    if (started.processId == 0)
        closeQuietly(errors);
    else
        started.errorsFile = errors;
    return started;
}

namespace {

// Writes all of text to the pipe without blocking past the deadline: 0 once it is written, else
// why not (EPIPE when the reader left, ETIMEDOUT when it did not read in time).
int writeWithin(int pipe, const std::string& text, std::chrono::steady_clock::time_point deadline) {
    signal(SIGPIPE, SIG_IGN);
    fcntl(pipe, F_SETFL, O_NONBLOCK);
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t w = write(pipe, text.data() + written, text.size() - written);
        if (w > 0) {
            written += static_cast<std::size_t>(w);
            continue;
        }
        if (w < 0 && errno != EAGAIN && errno != EINTR) return errno;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return ETIMEDOUT;
        pollfd room{pipe, POLLOUT, 0};
        poll(&room, 1, static_cast<int>(std::min<long long>(left, 60000)));
    }
    return 0;
}

}  // namespace

WatchedProgram StartProgramWithInput(const std::string& program, const std::vector<std::string>& arguments,
                                     const std::string& input, int timeoutMilliseconds) {
    int in[2];
    if (pipe2(in, O_CLOEXEC) != 0) {
        WatchedProgram none;
        none.error = errno;
        return none;
    }
    WatchedProgram started = startWatched(program, arguments, {in[0], -1, -1, false});
    close(in[0]);
    if (started.processId != 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
        started.error = writeWithin(in[1], input, deadline);
        if (started.error != 0) {
            kill(started.processId, SIGKILL);
            while (waitpid(started.processId, nullptr, 0) < 0 && errno == EINTR) {
            }
            started.processId = 0;
        }
    }
    close(in[1]);
    return started;
}

std::string TakeWatchedProgramErrors(WatchedProgram& program, std::size_t most) {
    if (program.errorsFile < 0) return {};
    std::string kept;
    char piece[8192];
    off_t at = 0;
    for (;;) {
        const ssize_t n = pread(program.errorsFile, piece, sizeof piece, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        at += n;
        for (ssize_t written = 0; written < n;) {
            const ssize_t w = write(STDERR_FILENO, piece + written, static_cast<std::size_t>(n - written));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) break;
            written += w;
        }
        kept.append(piece, static_cast<std::size_t>(n));
        if (kept.size() > most) kept.erase(0, kept.size() - most);
    }
    close(program.errorsFile);
    program.errorsFile = -1;
    return kept;
}

bool WatchedProgramRunning(const WatchedProgram& program) {
    if (program.processId <= 0) return false;
    int status = 0;
    pid_t done;
    do {
        done = waitpid(program.processId, &status, WNOHANG);
    } while (done < 0 && errno == EINTR);
    return done == 0;
}

bool CheckWatchedProgram(WatchedProgram& program) {
    if (program.ended || program.processId <= 0) return false;
    int status = 0;
    pid_t done;
    do {
        done = waitpid(program.processId, &status, WNOHANG);
    } while (done < 0 && errno == EINTR);
    if (done == 0) return true;
    program.ended = true;
    program.exitCode = done == program.processId && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return false;
}

void StopWatchingProgram(const WatchedProgram& program) {
    if (!WatchedProgramRunning(program)) return;
    const std::lock_guard<std::mutex> hold(unwatchedLock());
    unwatched().insert(program.processId);
}

bool EndWatchedProgram(const WatchedProgram& program, bool force) {
    if (program.processId <= 0 || program.ended) return false;
    // It leads a session of its own, so its process group has its id; until it is waited for, the
    // id is not given to another process.
    return kill(-static_cast<pid_t>(program.processId), force ? SIGKILL : SIGTERM) == 0;
}

ProgramEndNotice::ProgramEndNotice(const WatchedProgram& program) {
    if (program.processId > 0 && !program.ended) file_ = processEndFile(static_cast<pid_t>(program.processId));
}

ProgramEndNotice::~ProgramEndNotice() { closeQuietly(file_); }

bool ProgramEndNotice::Wait(double seconds) const {
    if (file_ < 0) return false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::max(seconds, 0.0));
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd end{file_, POLLIN, 0};
        const int ready = poll(&end, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& input,
                      int timeoutMilliseconds, bool captureOutput) {
    ProgramRun run;
    std::optional<std::string> found = FindProgram(program);
    if (!found) return run;
    std::vector<std::string> storage;
    std::vector<char*> argv = argvFor(*found, arguments, storage);

    int in[2], out[2] = {-1, -1};
    if (pipe2(in, O_CLOEXEC) != 0) return run;
    if (captureOutput && pipe2(out, O_CLOEXEC) != 0) {
        for (int fd : {in[0], in[1]}) close(fd);
        return run;
    }
    int error = 0;
    const pid_t child = spawnProgram(argv, {in[0], out[1], -1, false}, false, error);
    close(in[0]);
    closeQuietly(out[1]);
    if (child == 0) {
        closeQuietly(in[1]);
        closeQuietly(out[0]);
        return run;
    }
    run.started = true;
    // The wait wakes as the program ends; without the kernel's notice it looks every 10 ms.
    const int ended = processEndFile(child);

    // Writing the input: a program that does not read it must not block us, so the pipe
    // is written without blocking while the wait runs.
    signal(SIGPIPE, SIG_IGN);
    fcntl(in[1], F_SETFL, O_NONBLOCK);
    if (out[0] >= 0) fcntl(out[0], F_SETFL, O_NONBLOCK);
    size_t written = 0;
    if (input.empty()) {
        close(in[1]);
        in[1] = -1;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    int status = 0;
    bool done = false;
    while (!done) {
        pollfd fds[3];
        int n = 0;
        if (in[1] >= 0) fds[n++] = {in[1], POLLOUT, 0};
        if (out[0] >= 0) fds[n++] = {out[0], POLLIN, 0};
        if (ended >= 0) fds[n++] = {ended, POLLIN, 0};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        poll(fds, static_cast<nfds_t>(n),
             ended >= 0 ? static_cast<int>(std::clamp<long long>(left + 1, 0, 60000)) : 10);
        if (in[1] >= 0) {
            ssize_t w = write(in[1], input.data() + written, input.size() - written);
            if (w > 0) written += static_cast<size_t>(w);
            if ((w < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
                close(in[1]);
                in[1] = -1;
            }
        }
        if (out[0] >= 0) {
            char buffer[4096];
            ssize_t r;
            while ((r = read(out[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, static_cast<size_t>(r));
            if (r == 0) {
                close(out[0]);
                out[0] = -1;
            }
        }
        pid_t w = waitpid(child, &status, WNOHANG);
        if (w == child) {
            done = true;
        } else if (std::chrono::steady_clock::now() >= deadline) {
            kill(child, SIGKILL);
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            run.timedOut = true;
            done = true;
        }
    }
    closeQuietly(ended);
    closeQuietly(in[1]);
    if (out[0] >= 0) {
        char buffer[4096];
        ssize_t r;
        while ((r = read(out[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, static_cast<size_t>(r));
        close(out[0]);
    }
    if (!run.timedOut && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

}  // namespace vg
