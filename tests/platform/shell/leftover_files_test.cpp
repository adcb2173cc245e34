#include "platform/shell/leftover_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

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

// Regression: a file whose name held the id of any process that ran, as ids are used again,
// was kept; ten leftovers outlived a restart. Only the lock of its maker keeps a file.
TEST(LeftoverFiles, OnlyFilesThatNobodyHoldsOrKeepsAreRemovedWhateverProcessTheirIdNames) {
    testing::TestFolder folder;
    const std::string dead = std::to_string(testing::EndedProcessId());
    // A process that runs now under the id of the run that left the file.
    RunningProcess reused;
    auto make = [&](const std::string& name) {
        std::ofstream(folder / name) << "partial chart";
        return folder / name;
    };
    const std::string leftover = make("vgu" + dead + "-a1B2c3");
    const std::string otherLeftover = make("vgu" + dead + "-x9Y8z7");
    const std::string underAReusedId = make("vgu" + std::to_string(reused.pid()) + "-a1B2c3");
    const std::string underThisProcessId = make("vgu" + std::to_string(::getpid()) + "-t4h1s0");
    const std::string held = make("vgu" + dead + "-h0ld3n");
    const std::string kept = make("vgu" + dead + "-k3ptRO");
    fs::permissions(kept, fs::perms::owner_read);
    const std::string notOurForm = make("vgu" + dead + "-a1B2c3.bak");
    const std::string otherPrefix = make("vgr" + dead + "-a1B2c3");
    fs::create_directory(folder / ("vgu" + dead + "-f0ld3r"));
    const std::string target = make("chart.vgc");
    fs::create_symlink(target, folder / ("vgu" + dead + "-l1nk3d"));
    // Held in use, as by a copy that runs, here or on another machine.
    const int holder = ::open(held.c_str(), O_RDWR);
    ASSERT_TRUE(HoldFileInUse(holder));

    std::vector<std::string> removed = RemoveLeftoverFiles(folder.path(), "vgu");
    std::sort(removed.begin(), removed.end());
    std::vector<std::string> expected = {leftover, otherLeftover, underAReusedId, underThisProcessId};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(removed, expected);
    for (const std::string& stays : {held, kept, notOurForm, otherPrefix, target})
        EXPECT_TRUE(fs::exists(stays)) << stays;
    EXPECT_TRUE(fs::is_directory(folder / ("vgu" + dead + "-f0ld3r")));
    EXPECT_TRUE(fs::is_symlink(folder / ("vgu" + dead + "-l1nk3d")));
    // Once its holder has let go, the held file is a leftover too.
    ::close(holder);
    EXPECT_EQ(RemoveLeftoverFiles(folder.path(), "vgu"), std::vector<std::string>{held});
    EXPECT_TRUE(fs::exists(kept));
}

// A file made for use is held before anyone can see it, and goes with a clean-up once let go.
TEST(LeftoverFiles, AHeldFileIsNeverFreeWhileItsMakerKeepsIt) {
    testing::TestFolder folder;
    std::vector<HeldFile> made;
    for (int i = 0; i < 20; ++i) {
        std::optional<HeldFile> file = MakeHeldFile(folder.path() + "/", "line.vgc.vgsave-");
        ASSERT_TRUE(file) << std::strerror(errno);
        made.push_back(*file);
    }
    for (const HeldFile& file : made) {
        const std::string name = fs::path(file.path).filename();
        EXPECT_EQ(OwnedNameProcess(name, "line.vgc.vgsave-"), ::getpid()) << name;
        EXPECT_EQ(fs::path(file.path).parent_path(), fs::path(folder.path())) << file.path;
        EXPECT_TRUE(fs::is_regular_file(file.path));
        EXPECT_EQ(fs::status(file.path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    std::set<std::string> names;
    for (const HeldFile& file : made) names.insert(file.path);
    EXPECT_EQ(names.size(), made.size());
    EXPECT_TRUE(RemoveLeftoverFiles(folder.path(), "line.vgc.vgsave-").empty());
    for (const HeldFile& file : made) ::close(file.fd);
    EXPECT_EQ(RemoveLeftoverFiles(folder.path(), "line.vgc.vgsave-").size(), made.size());
    EXPECT_FALSE(MakeHeldFile(folder.path() + "/no such folder", "x"));
}

TEST(LeftoverFiles, AFolderThatCannotBeReadRemovesNothing) {
    EXPECT_TRUE(RemoveLeftoverFiles("/no/such/folder", "vgu").empty());
}

}  // namespace
}  // namespace vg
