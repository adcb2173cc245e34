#include "platform/shell/leftover_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "tests/platform/shell/shell_test_folder.h"
#include "tests/support/ended_process.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

// A process that runs until the end of the scope, or until it is ended early.
class RunningProcess {
public:
    RunningProcess() : pid_(::fork()) {
        if (pid_ == 0) {
            ::pause();
            ::_exit(0);
        }
    }
    ~RunningProcess() { end(); }
    RunningProcess(const RunningProcess&) = delete;
    RunningProcess& operator=(const RunningProcess&) = delete;
    pid_t pid() const { return pid_; }
    void end() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_;
};

TEST(OwnedNames, CarryTheProcessIdAndOnlyTheirOwnFormIsRead) {
    const std::string prefix = OwnedNamePrefix("vgu");
    EXPECT_EQ(prefix, "vgu" + std::to_string(::getpid()) + "-");
    EXPECT_EQ(OwnedNameProcess(prefix + "aZ09xy", "vgu"), ::getpid());
    EXPECT_EQ(OwnedNameProcess("x.vgc.vgsave-4711-Ab3dE6", "x.vgc.vgsave-"), 4711);
    for (const char* other : {"vgu4711-abcde", "vgu4711-abcdefg", "vgu-abcdef", "vgu4711abcdef", "vgu4711-abc.ef",
                              "vguabcdef", "vgu0-abcdef", "vgu99999999999-abcdef", "vgr4711-abcdef"})
        EXPECT_FALSE(OwnedNameProcess(other, "vgu")) << other;
}

TEST(LeftoverFiles, OnlyFilesOfEndedRunsThatNobodyHoldsOrKeepsAreRemoved) {
    testing::TestFolder folder;
    const std::string dead = std::to_string(testing::EndedProcessId());
    // A running copy between making its file and taking the lock.
    RunningProcess running;
    auto make = [&](const std::string& name) {
        std::ofstream(folder / name) << "partial chart";
        return folder / name;
    };
    const std::string leftover = make("vgu" + dead + "-a1B2c3");
    const std::string otherLeftover = make("vgu" + dead + "-x9Y8z7");
    const std::string ofARunningCopy = make("vgu" + std::to_string(running.pid()) + "-a1B2c3");
    const std::string held = make("vgu" + dead + "-h0ld3n");
    const std::string kept = make("vgu" + dead + "-k3ptRO");
    fs::permissions(kept, fs::perms::owner_read);
    const std::string notOurForm = make("vgu" + dead + "-a1B2c3.bak");
    const std::string otherPrefix = make("vgr" + dead + "-a1B2c3");
    fs::create_directory(folder / ("vgu" + dead + "-f0ld3r"));
    const std::string target = make("chart.vgc");
    fs::create_symlink(target, folder / ("vgu" + dead + "-l1nk3d"));
    // Held in use, as by a copy on another machine whose process id means nothing here.
    const int holder = ::open(held.c_str(), O_RDWR);
    ASSERT_TRUE(HoldFileInUse(holder));

    const std::vector<std::string> removed = RemoveLeftoverFiles(folder.path(), "vgu");

    EXPECT_EQ(removed.size(), 2u);
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_FALSE(fs::exists(otherLeftover));
    for (const std::string& stays : {ofARunningCopy, held, kept, notOurForm, otherPrefix, target})
        EXPECT_TRUE(fs::exists(stays)) << stays;
    EXPECT_TRUE(fs::is_directory(folder / ("vgu" + dead + "-f0ld3r")));
    EXPECT_TRUE(fs::is_symlink(folder / ("vgu" + dead + "-l1nk3d")));
    // Once the copy has ended and let go, its files are leftovers too.
    ::close(holder);
    running.end();
    EXPECT_EQ(RemoveLeftoverFiles(folder.path(), "vgu").size(), 2u);
    EXPECT_FALSE(fs::exists(ofARunningCopy));
    EXPECT_FALSE(fs::exists(held));
    EXPECT_TRUE(fs::exists(kept));
}

TEST(LeftoverFiles, AFolderThatCannotBeReadRemovesNothing) {
    EXPECT_TRUE(RemoveLeftoverFiles("/no/such/folder", "vgu").empty());
}

}  // namespace
}  // namespace vg
