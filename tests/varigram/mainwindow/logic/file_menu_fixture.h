// The world of the File menu tests: settings in memory, the chart slots and the undo history
// as a fresh start leaves them (one new chart, Chart1), chart files written in a folder of the
// test's own, every box recorded and answered from a queue, and a main window that answers the
// file dialogs from lists and records what else it is asked.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "platform/shell/temp_files.h"
#include "tests/support/recording_windows.h"
#include "tests/support/run_chart.h"
#include "varigram/chartfile/chart_file_reader.h"
#include "varigram/files/file_commands.h"
#include "varigram/files/recent_files.h"
#include "varigram/files/save_chart.h"
#include "varigram/mainwindow/logic/file_menu.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/model_services.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_options.h"
#include "varigram/undo/undo_history.h"

namespace vg::testing {

class FakeFileMenuWindow : public FileMenuWindow {
public:
    std::optional<std::string> ChooseChartToOpen(const FileDialogRequest& r) override {
        requests.push_back(r);
        return take();
    }
    std::vector<std::string> ChooseChartsToOpen(const FileDialogRequest& r) override {
        requests.push_back(r);
        std::vector<std::string> files;
        files.swap(openChoice);
        return files;
    }
    std::optional<std::string> ChooseSaveAsName(const FileDialogRequest& r) override {
        requests.push_back(r);
        return take();
    }
    void ShowChartInfo() override { ++chartInfos; }
    void SortCharts() override { ++sorts; }
    void RunCloseEvent(bool dataChanged) override {
        closeEvents.push_back(workingChart().strVarigramFileName + (dataChanged ? " (changed)" : ""));
    }
    void UnloadMainWindow() override { ++unloads; }

    // The answers of the single-file dialogs in turn (nothing: Cancel), and the files of the
    // next multi-select Open dialog.
    std::deque<std::optional<std::string>> choices;
    std::vector<std::string> openChoice;
    std::vector<FileDialogRequest> requests;
    std::vector<std::string> closeEvents;
    int chartInfos = 0, sorts = 0, unloads = 0;

private:
    std::optional<std::string> take() {
        if (choices.empty()) return std::nullopt;
        std::optional<std::string> c = choices.front();
        choices.pop_front();
        return c;
    }
};

class FileMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vgfilemenuXXXXXX").string();
        folder = mkdtemp(pattern.data());
        previous_ = installUserSettings(std::make_shared<MemoryUserSettings>());
        resetCoreState();
        resetWorkingChart();
        resetChartSlots();
        resetUndoHistory();
        resetFileCommandServices();
        chartFileSettings() = ChartFileSettings{};
        RecentFiles() = RecentFileList{};
        modelServices().openUndoRedoFiles = [](Integer which) { OpenUndoRedoFiles(which); };
        modelServices().tabsShowFileNames = [] { return true; };
        setUndoTempFileMaker([this](Integer which) { return MakeUniqueTempFileIn({folder}, which ? "vgr" : "vgu"); });
        options.CurrentFileDialogFolder = folder;
        // As start-up leaves it: one new, untouched chart named Chart1 in slot 0.
        SetNewChartDefaults();
        workingChart().strVarigramFileName = "Chart1";
        coreState().intChartNameCounter = 2;
        StoreChartInSlot(0);
        recorder.answerWith = [this](const RecordedBox&) {
            if (answers.empty()) return kAnswerNone;
            const int a = answers.front();
            answers.pop_front();
            return a;
        };
    }
    void TearDown() override {
        resetUndoHistory();
        resetModelServices();
        setUndoTempFileMaker({});
        installUserSettings(previous_);
        std::filesystem::remove_all(folder);
    }

    // A run chart of the values saved as folder/name (the working chart is left as it was).
    std::string chartFile(const std::string& name, const std::vector<float>& values, const std::string& title = "") {
        const WorkingChart shown = workingChart();
        const std::string path = folder + "/" + name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        WorkingChart c = test::RunChartOf(values, title);
        SaveChart(c, path, true, "");
        EXPECT_EQ(coreState().lngErrorCode, 0) << path;
        workingChart() = shown;
        return path;
    }
    // The first value of the chart in a file, as it reads back.
    static float firstValue(const std::string& path) {
        WorkingChart read;
        const ChartReadResult r = LoadChartFile(path, read);
        EXPECT_EQ(r.status, ChartReadStatus::read) << path;
        return r.status == ChartReadStatus::read ? read.XData[0] : -1.0f;
    }
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The file names of the open charts, in slot order.
    static std::vector<std::string> openCharts() {
        std::vector<std::string> names;
        StoreChartInSlot(coreState().intCurrentChartSlot);
        for (Long i = 0; i <= ChartSlots().upper(); ++i)
            if (!IsChartSlotFree(Integer(i))) names.push_back(ChartSlots()(i).DataN);
        return names;
    }
    // A change of the chart shown, as a command makes one.
    static void change(float value) {
        WorkingChart& c = workingChart();
        c.XData[0] = value;
        c.blnChartChanged = true;
    }
    void click(Integer item) { commands.Click(item); }

    std::string folder;
    ProgramOptions options;
    FakeFileMenuWindow window;
    FileMenuCommands commands{window, options};
    RecordingWindows recorder;
    std::deque<int> answers;

private:
    std::shared_ptr<UserSettings> previous_;
};

}  // namespace vg::testing
