// A host that records what start-up and the batch run ask of the windows (the fixture installs it
// in their place), opens "charts" from a table, and answers boxes from a queue (the default
// button when it is empty).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "platform/shell/temp_files.h"
#include "varigram/files/file_commands.h"
#include "varigram/files/recent_files.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/model_services.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/startup/app_host.h"
#include "varigram/startup/startup.h"
#include "varigram/undo/undo_history.h"

namespace vg::testing {

class FakeAppHost : public AppHost, public HeadlessWindows {
public:
    struct Box {
        std::string text;
        int buttons = 0;
        bool errorBox = false;
        bool okAndCancel = false;
        int defaultButton = 1;
    };
    std::vector<Box> boxes;
    std::deque<int> answers;
    // Charts the open routine knows: path -> what it puts into the working chart.
    std::map<std::string, std::function<void(WorkingChart&)>> charts;
    std::vector<std::string> opened, saved;
    std::vector<bool> updateOnOpen;           // the update-on-opening option as each open found it
    std::vector<std::string> templateOnOpen;  // the start-template option as each open found it
    bool saveFails = false, webFails = false, clipboardWorks = true;
    std::vector<std::string> webFolders;  // the folder handed to each MakeWeb
    std::string clipboard;
    std::string microTitle;
    int setups = 0;
    // Work that stops on an error it does not handle: called with the working chart's file name
    // as its web output or its save begins, and at the end of the run's web output.
    std::function<void(const std::string&)> whileMaking;
    std::function<void()> atEndOfWebOutput;
    // The progress window: the files begun, and the one at which Cancel is pressed (0: never).
    std::vector<Integer> progress;
    Integer cancelAtFile = 0;

    int ShowMessage(const std::string& prompt, int buttons, const std::string&) override {
        boxes.push_back({prompt, buttons});
        return next((buttons & 7) == 4 ? 7 : 1);
    }
    int ShowErrorBox(const std::string& text, bool okAndCancel, int defaultButton) override {
        boxes.push_back({text, 0, true, okAndCancel, defaultButton});
        return next(defaultButton);
    }
    void OpenChartFile(const std::string& path, Integer& warnings, bool, bool, bool) override {
        opened.push_back(path);
        updateOnOpen.push_back(chartFileSettings().blnUpdateAllChartsOnStartup);
        templateOnOpen.push_back(chartFileSettings().strTemplate);
        warnings = 0;
        auto found = charts.find(path);
        if (found == charts.end()) {
            coreState().lngErrorCode = 53;
            return;
        }
        WorkingChart& c = workingChart();
        c.strVarigramFileName = path;
        c.blnVarigramFileNameSetByUser = true;
        c.blnChartChanged = false;
        found->second(c);
        coreState().lngErrorCode = 0;
    }
    void SaveChart(const std::string& path) override {
        if (whileMaking) whileMaking(workingChart().strVarigramFileName);
        saved.push_back(path);
        coreState().lngErrorCode = saveFails ? 75 : 0;
    }
    bool MakeWeb(bool, const std::string& folder) override {
        if (whileMaking) whileMaking(workingChart().strVarigramFileName);
        webFolders.push_back(folder);
        return webFails;
    }
    bool EndWebOutput() override {
        if (atEndOfWebOutput) atEndOfWebOutput();
        return false;
    }
    std::string GetMicrochartTitle() override { return microTitle; }
    void SetMicrochartTitle(const std::string& title) override { microTitle = title; }
    std::optional<std::string> ClipboardText(std::string& why) override {
        if (!clipboardWorks) {
            why = "no display";
            return std::nullopt;
        }
        return clipboard;
    }
    bool SetClipboardText(const std::string& text, std::string&) override {
        clipboard = text;
        return true;
    }
    void Setup(bool) override { ++setups; }
    void UpdateProgress(Integer done, Integer, const std::string&) override { progress.push_back(done); }
    bool ProgressCancelled() override {
        return cancelAtFile != 0 && !progress.empty() && progress.back() >= cancelAtFile;
    }

    bool sawText(const std::string& part) const {
        for (const Box& b : boxes)
            if (b.text.find(part) != std::string::npos) return true;
        return false;
    }

private:
    int next(int fallback) {
        if (answers.empty()) return fallback;
        int a = answers.front();
        answers.pop_front();
        return a;
    }
};

// A fresh settings store, chart slots, undo files in a folder of the test's own, and the
// association places in that folder.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vgappXXXXXX").string();
        folder = mkdtemp(pattern.data());
        previous = installUserSettings(std::make_shared<MemoryUserSettings>());
        resetCoreState();
        resetWorkingChart();
        resetChartSlots();
        resetUndoHistory();
        chartFileSettings() = ChartFileSettings{};
        RecentFiles() = RecentFileList{};
        modelServices().openUndoRedoFiles = [](Integer which) { OpenUndoRedoFiles(which); };
        setUndoTempFileMaker(
            [this](Integer which) { return MakeUniqueTempFileIn({folder}, which == 1 ? "vgr" : "vgu"); });
        AppState& s = appState();
        s = AppState{};
        s.associationPlaces.dataHome = folder + "/data";
        s.associationPlaces.configHome = folder + "/config";
        s.associationPlaces.programPath = "/opt/varigram/varigram";
        s.associationPlaces.refreshDatabases = false;
    }
    void TearDown() override {
        resetUndoHistory();
        resetModelServices();
        setUndoTempFileMaker({});
        installUserSettings(previous);
        std::filesystem::remove_all(folder);
    }
    std::string file(const std::string& name, const std::string& text) {
        std::string path = folder + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string folder;
    std::shared_ptr<UserSettings> previous;
    FakeAppHost host;
    // The host stands in for the windows; a test that resets it keeps it installed.
    ScopedWindowPorts hostAsWindows_{host.ports()};
};

}  // namespace vg::testing
