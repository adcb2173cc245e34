// The world of the chart-file command tests: settings in memory, a fresh working chart and
// slot array, every message recorded, and a folder of files of each test's own.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "tests/support/build_paths.h"
#include "tests/support/recording_windows.h"
#include "varigram/files/file_commands.h"
#include "varigram/files/recent_files.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"

namespace vg::test {

// One message box as the hook set in SetUp copies it, so a test can check it after the box is
// gone.
struct ShownMessage {
    std::string prompt;
    int buttons = 0;
    std::string title;
};

// A derived fixture that overrides SetUp calls this one first, since the folder and the fresh
// state come from here, and calls this TearDown last, since it deletes the folder.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Notices shown once are remembered in the settings, so an empty store lets each test meet
        // them as new.
        installUserSettings(std::make_shared<MemoryUserSettings>());
        resetWorkingChart();
        resetCoreState();
        resetChartSlots();
        resetFileCommandServices();
        chartFileSettings() = ChartFileSettings{};
        RecentFiles() = RecentFileList{};
        setRecentFilesMenuUpdater({});
        // The hook reads answer at every box, so a test may change it between two boxes.
        windows.answerWith = [this](const testing::RecordedBox& box) {
            messages.push_back({box.prompt, box.buttons, box.title});
            return answer;
        };

        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and both test names keep tests that run at the same time in separate
        // folders.
        folder = std::filesystem::temp_directory_path() /
                 ("vg-opensave-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }

    void TearDown() override {
        std::error_code ec;
        // With the error code a failed removal does not throw out of the teardown.
        std::filesystem::remove_all(folder, ec);
    }

    std::string path(const std::string& name) const { return (folder / name).string(); }

    static std::string fixture(const std::string& name) { return vg::test::TestDataDir() + "/opensave/" + name; }

    static std::string readBytes(const std::string& file) {
        // Binary mode keeps CR LF and zero bytes as they are; a file that cannot be opened reads
        // as empty.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static void writeBytes(const std::string& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // The prompts shown, in order.
    std::vector<std::string> prompts() const {
        std::vector<std::string> out;
        for (const auto& m : messages) out.push_back(m.prompt);
        return out;
    }

    int count(const std::string& prompt) const {
        int n = 0;
        for (const auto& m : messages) n += m.prompt == prompt ? 1 : 0;
        return n;
    }

    std::vector<ShownMessage> messages;
    int answer = 1;  // the button every box answers with
    std::filesystem::path folder;
    // Declared last, so it is destroyed before the messages and the answer its hook uses.
    testing::RecordingWindows windows;
};

// The lines of a file's bytes, CR LF taken off.
inline std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(bytes);
    // A closing line feed adds no empty line: "a\r\n\r\nb\r\n" gives "a", "" and "b".
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace vg::test
