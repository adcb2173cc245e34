// Regression: a chart save killed part-way left its temporary file beside the chart until that
// chart was opened or saved again, so a chart never opened again kept it for good. The next
// start clears it up wherever the chart is, and leaves what a save under way is writing.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/shell/leftover_files.h"
#include "varigram/chartfile/chart_file_replace.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> namesIn(const fs::path& folder, const std::string& part) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(part) != std::string::npos) names.push_back(name);
    }
    return names;
}

class KilledSave : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vg-killed-save-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        base_ = pattern;
        fs::create_directories(base_ / "tmp");
        fs::create_directories(base_ / "charts");
        const char* old = std::getenv("TMPDIR");
        if (old != nullptr) oldTmp_ = old;
        ::setenv("TMPDIR", (base_ / "tmp").c_str(), 1);
    }
    void TearDown() override {
        if (oldTmp_.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", oldTmp_.c_str(), 1);
        fs::remove_all(base_);
    }

    // A save of the chart that the file-size limit kills while it writes its temporary file.
    void killedSave(const fs::path& chart) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 4096;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            try {
                vg::ReplaceChartFile(chart.string(), std::string(100000, 'x'));
            } catch (...) {
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not killed";
    }

    fs::path base_;
    std::string oldTmp_;
};

TEST_F(KilledSave, TheNextStartRemovesItsTemporaryFileAndLeavesASaveUnderWay) {
    const fs::path charts = base_ / "charts";
    killedSave(charts / "line.vgc");
    ASSERT_EQ(namesIn(charts, ".vgsave-").size(), 1u) << "the killed save left no temporary file";
    ASSERT_EQ(namesIn(base_ / "tmp", "vgsv").size(), 1u) << "the killed save left no note";

    // A save under way in another copy: its temporary file and its note, both held.
    const auto underWay = vg::MakeHeldFile(charts.string(), "other.vgc.vgsave-");
    const auto itsNote = vg::MakeHeldFile((base_ / "tmp").string(), "vgsv");
    ASSERT_TRUE(underWay && itsNote);
    const std::string text = charts.string() + "\nother.vgc.vgsave-\n";
    ASSERT_EQ(::write(itsNote->fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));

    vg::RemoveLeftoversOfKilledSaves();
    EXPECT_EQ(namesIn(charts, "line.vgc.vgsave-"), std::vector<std::string>{});
    EXPECT_EQ(namesIn(charts, "other.vgc.vgsave-").size(), 1u);
    EXPECT_EQ(namesIn(base_ / "tmp", "vgsv"), std::vector<std::string>{fs::path(itsNote->path).filename().string()});
    ::close(underWay->fd);
    ::close(itsNote->fd);
}

TEST_F(KilledSave, ASaveThatEndsLeavesNoNote) {
    vg::ReplaceChartFile((base_ / "charts" / "line.vgc").string(), "bytes");
    EXPECT_EQ(namesIn(base_ / "tmp", "vgsv"), std::vector<std::string>{});
    EXPECT_EQ(namesIn(base_ / "charts", ""), std::vector<std::string>{"line.vgc"});
}

}  // namespace
