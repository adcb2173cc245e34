// The chart window over a stand-in main window: charts opened into slots with a tab each, the
// settings in memory, boxes recorded and answered, and the chart's redraw reaching the window
// as the main window passes it on.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "shared/settings/window_placement.h"
#include "tests/support/recording_windows.h"
#include "tests/support/wait_until.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "varigram/chartwindow/chart_window_host.h"
#include "varigram/chartwindow/chart_window_services.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/chartwindow/logic/back_chart.h"
#include "varigram/chartwindow/logic/chart_window_state.h"
#include "varigram/chartwindow/logic/copy_print.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/model_services.h"
#include "varigram/model/working_chart.h"
#include "varigram/multiview/logic/multi_charts_show.h"
#include "varigram/options/program_state.h"
#include "varigram/printing/frmprintopt.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/printing/program_printer.h"
#include "varigram/undo/undo_history.h"
#include "varigram/windowframe/logic/chart_tabs.h"

namespace vg::testing {

// The main window's part: a tab strip of the open charts, and a record of what was asked.
class StandInMainWindow : public ChartWindowHost {
public:
    QString Caption() const override { return caption; }
    tabrail::TabStripRenameOpt& MainTabStrip() override { return strip; }
    void ChangeChart(int tabPosition) override {
        changes.push_back(tabPosition);
        StoreChartInSlot(coreState().intCurrentChartSlot);
        LoadChartFromSlot(tabSlots.at(std::size_t(tabPosition - 1)));
        strip.Tabs().Item(tabPosition).setSelected(true);
    }
    void Setup(bool) override { ++setups; }
    void SortCharts() override { ++sorts; }
    void DoNow(const std::string& word) override { deferred.push_back(word); }
    std::vector<QString> SplitMenuCaptions() const override {
        return {QStringLiteral("&Split"),
                QStringLiteral("&Manual Limits"),
                QStringLiteral("&Run Split - Centre Line Only"),
                QStringLiteral("&No Limits"),
                QStringLiteral("&Extra Values - Fixed Limits"),
                QStringLiteral("&Trend")};
    }
    void LeaveWorkForReturn(const std::string& word) override { work = word; }

    QString caption = QStringLiteral("Line 4.vgc - Varigram");
    tabrail::TabStripRenameOpt strip;
    std::vector<Integer> tabSlots;
    std::vector<int> changes;
    int setups = 0;
    int sorts = 0;
    std::vector<std::string> deferred;
    std::string work;
};

// Boxes recorded and answered; the chart's redraw goes to the chart window, as the main
// window's view passes it on while the chart window is open.
class ChartWindowPorts : public RecordingWindows {
public:
    void Redraw() override {
        RecordingWindows::Redraw();
        if (redrawChartWindow) redrawChartWindow();
    }
    std::function<void()> redrawChartWindow;
};

class ChartWindowTest : public ::testing::Test {
protected:
    ChartWindowTest() : settings_(installUserSettings(std::make_shared<MemoryUserSettings>())) {
        resetDrawingState();
        resetChartGeometry();
        resetMultipleChartViews();
        chartOfTab().clear();
        resetChartDrawingServices();
        resetWorkingChart();
        resetCoreState();
        resetChartSlots();
        resetModelServices();
        modelServices().openUndoRedoFiles = [](Integer which) { OpenUndoRedoFiles(which); };
        resetUndoHistory();
        resetChartWindowState();
        resetChartWindowServices();
        resetBackChartLinks();
        resetPrintSettings();
        resetPrintOptionsServices();
        setPrintingPrinter(nullptr);
        SetPlacementApplication("varigram");
        promptkit::setUnattended(true);
        ProgramOptions& options = appState().options;
        options.GraphCopyPercentX = options.GraphCopyPercentY = 80;
        options.GraphCopyMinPercent = 50;
        options.GraphCopyMaxPercent = 200;
        options.GraphCopyAdjustFontSize = true;
        appState().ProgramFolder = "/opt/varigram/bin/";
        char pattern[] = "/tmp/vg-chartwindow-test-XXXXXX";
        folder = mkdtemp(pattern);
        setUndoTempFileMaker([this](Integer which) -> std::optional<std::string> {
            std::string path = folder + (which == 0 ? "/vguXXXXXX" : "/vgrXXXXXX");
            const int fd = mkstemp(path.data());
            if (fd < 0) return std::nullopt;
            ::close(fd);
            return path;
        });
        // The main window's placement, normal at 1000 by 700 pixels, for the chart window to take.
        SaveWindowPlacement("frminput", true, WindowPlacement{kWindowNormal, 0, 0, 15000, 10500});
    }
    ~ChartWindowTest() override {
        window.reset();
        resetUndoHistory();
        setUndoTempFileMaker(nullptr);
        resetChartWindowServices();
        promptkit::setUnattended(false);
        resetDrawingState();
        resetMultipleChartViews();
        chartOfTab().clear();
        installUserSettings(settings_);
        std::filesystem::remove_all(folder);
    }

    // Opens the chart into a slot of its own with a tab, and makes it current.
    Integer openChart(const WorkingChart& chart, const std::string& tabCaption) {
        workingChart() = chart;
        // As a new chart has them: one partition, made from no other chart.
        if (workingChart().NumPartitions < 1) workingChart().NumPartitions = 1;
        workingChart().intBackChartSlot = -1;
        const Integer slot = *AddChartSlot(false);
        StoreChartInSlot(slot);
        coreState().intCurrentChartSlot = slot;
        main.tabSlots.push_back(slot);
        chartOfTab().push_back(slot);
        main.strip.Tabs().Add();
        const int position = int(main.tabSlots.size());
        main.strip.Tabs().Item(position).setCaption(QString::fromStdString(tabCaption));
        main.strip.Tabs().Item(position).setSelected(true);
        OpenUndoRedoFiles(0);
        return slot;
    }
    Integer openChart(Integer type, Long points, const std::string& title) {
        std::vector<Single> values;
        for (Long i = 0; i < points; ++i) values.push_back(Single(50 + (i * 7) % 11 - 5) / 10 + 50);
        return openChart(chartToDraw(type, values, "Day ", title), title);
    }

    // Loads and shows the window as the main window does, and lets it activate.
    FrmGraph& show() {
        window = std::make_unique<FrmGraph>(main);
        ports.redrawChartWindow = [this] {
            if (window) window->dograph();
        };
        window->onUnloaded = [this] { ++unloads; };
        window->FormLoad();
        window->show();
        settle(20);
        return *window;
    }

    // Lets the event loop run until the condition holds, for at most the time given.
    static bool waitUntil(const std::function<bool()>& done, int mostMilliseconds = 10000) {
        return WaitUntil(done, mostMilliseconds);
    }

    // Lets the event loop run for the time given.
    static void settle(int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        do {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        } while (clock.elapsed() < milliseconds);
    }

    template <class T>
    T* control(const char* name) const {
        return window->findChild<T*>(QLatin1String(name));
    }

    StandInMainWindow main;
    ChartWindowPorts ports;
    std::unique_ptr<FrmGraph> window;
    int unloads = 0;
    std::string folder;

private:
    std::shared_ptr<UserSettings> settings_;
};

}  // namespace vg::testing
