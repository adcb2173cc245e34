#include "varigram/handover/handover_entry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/settings/user_settings.h"
#include "varigram/handover/frmsysdde.h"
#include "varigram/ports/wait.h"

namespace vg {

namespace {

// Holds the lock beside the socket, so that two starts never both find the socket free or both
// remove a dead copy's socket; the system drops it when its holder dies.
class HandOverLock {
public:
    explicit HandOverLock(const std::string& path) : fd_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (fd_ >= 0) flock(fd_, LOCK_EX);
    }
    ~HandOverLock() { release(); }
    void release() {
        if (fd_ < 0) return;
        flock(fd_, LOCK_UN);
        close(fd_);
        fd_ = -1;
    }
    HandOverLock(const HandOverLock&) = delete;
    HandOverLock& operator=(const HandOverLock&) = delete;

private:
    int fd_;
};

HandOverOutcome runClient(const std::string& socketPath, const std::string& text, bool unattended) {
    LocalTopicConnector connector(socketPath);
    FrmSysDde window;
    if (!unattended) window.show();
    Wait(0.1f);
    return RunHandOverClient(text, connector, window, DefaultHandOverTiming());
}

}  // namespace

HandOverStart StartOrHandOver(const EntryScan& scan, const std::string& workingFolder, bool unattended) {
    HandOverStart start;
    // A batch run neither hands over nor serves: it costs nothing here.
    if (scan.batchSwitch && !scan.forceHandOver) return start;
    std::optional<std::string> folder = HandOverFolder(start.why);
    if (!folder) return start;
    const std::string socketPath = HandOverSocketPath(*folder);

    HandOverLock lock(HandOverLockPath(*folder));
    const bool copyRuns = CopyListensOn(socketPath);
    const bool due = HandOverDue(scan, copyRuns, GetSetting("Varigram", "StartUp", "MultiInstanceUse", "0"));
    if (due && copyRuns) {
        lock.release();
        start.handedOver = true;
        start.outcome = runClient(socketPath, BuildHandOverText(scan.handOverArguments, workingFolder), unattended);
        return start;
    }
    // No copy listens (none runs, or the one that did died): this start runs by itself, also
    // one that asked for a hand-over with "/dde", and it serves later starts unless it is a
    // batch run, opens no window that could serve them, or another copy serves already.
    if (scan.batchSwitch || unattended || copyRuns) return start;
    auto server = std::make_unique<HandOverServer>();
    if (server->Claim(socketPath, start.why)) start.server = std::move(server);
    return start;
}

}  // namespace vg
