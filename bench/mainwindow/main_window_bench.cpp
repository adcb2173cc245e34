// The main window's speed: the window shown with a chart within 300 ms of the process's start,
// and a switch between two open charts of 32,000 points (the store of the one, the load of the
// other, the window's set-up with its grid, and the repaint) under 30 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QTableView>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "platform/settings/user_settings.h"
#include "platform/shell/temp_files.h"
#include "varigram/app/program_for_main_window.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/model_services.h"
#include "varigram/model/working_chart.h"
#include "varigram/startup/app_host.h"
#include "varigram/startup/program_services.h"
#include "varigram/startup/startup.h"
#include "varigram/undo/undo_history.h"
#include "varigram/windowframe/logic/chart_tabs.h"

namespace {

using namespace vg;

constexpr Integer kPoints = 32000;

class BenchHost : public AppHost {
public:
    bool MakeWeb(bool, const std::string&) override { return true; }
    std::optional<std::string> ClipboardText(std::string&) override { return std::string(); }
    bool SetClipboardText(const std::string&, std::string&) override { return true; }
};

// Milliseconds of processor time this process has used.
double processorMilliseconds() {
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return double(cpu.tv_sec) * 1000 + double(cpu.tv_nsec) / 1e6;
}

// Milliseconds since this process started, by the kernel's record of its start.
double millisecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long startTicks = 0;
    for (int i = 3; i <= 22 && fields >> field; ++i)
        if (i == 22) startTicks = std::stoull(field);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
    return nowMs - double(startTicks) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

void fillChart(const std::string& name, Integer chartType) {
    WorkingChart& c = workingChart();
    c.CType = chartType;
    c.TNVal = kPoints - 1;
    c.NSam = chartType == -3 ? Integer(kPoints / 5 - 1) : Integer{0};
    c.GVMax = c.TNVal;
    ResizeChartArrays(c);
    for (Long i = 0; i <= c.TNVal; ++i) {
        c.XData[i] = Single(40 + (i * 37) % 23) / 4;
        c.XDataI[i] = -1;
    }
    for (Long i = 0; i <= c.HAxL.upper(); ++i)
        c.HAxL[i] = std::to_string(i % 28 + 1) + "/" + std::to_string(i / 28 % 12 + 1) + "/2024";
    c.strVarigramFileName = name;
    c.blnVarigramFileNameSetByUser = true;
}

struct World {
    World() {
        char pattern[] = "/tmp/vg-mainwindow-bench-XXXXXX";
        folder = mkdtemp(pattern);
        installUserSettings(std::make_shared<MemoryUserSettings>());
        SaveSetting("Varigram", "StartUp", "RecentFile1", "none");
        InstallProgramServices();
        modelServices().maximumNumberOfPoints = [] { return kPoints; };
        setUndoTempFileMaker(
            [this](Integer which) { return MakeUniqueTempFileIn({folder}, which == 1 ? "vgr" : "vgu"); });
        window = std::make_unique<FrmInput>(ProgramForMainWindow(host, appState()), appState(), base.ports());
        ports.emplace(window->ports());
    }
    ~World() {
        ports.reset();
        window.reset();
        CloseAndDeleteUndoRedoFiles();
        ResetProgramServices();
        std::filesystem::remove_all(folder);
    }
    std::string folder;
    BenchHost host;
    HeadlessWindows base;
    std::unique_ptr<FrmInput> window;
    std::optional<ScopedWindowPorts> ports;
};

World* theWorld = nullptr;

// Two open charts of 32,000 points, a run chart and a sub-group chart, switched to and fro by
// their tabs.
void BM_SwitchBetweenTwoLargeCharts(benchmark::State& state) {
    FrmInput& w = *theWorld->window;
    fillChart("/charts/A run chart.vgc", 0);
    StoreChartInSlot(coreState().intCurrentChartSlot);
    const Integer second = *AddChartSlot(false);
    coreState().intCurrentChartSlot = second;
    fillChart("/charts/B sub-groups.vgc", -3);
    StoreChartInSlot(second);
    w.Setup(false);
    int position = 1;
    for (auto _ : state) {
        w.ChangeChart(position, false);
        w.dataEntry()->grid()->viewport()->repaint();
        position = 3 - position;
    }
}
BENCHMARK(BM_SwitchBetweenTwoLargeCharts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The start-up's costs: loading and linking the program (up to main), starting Qt, making
    // the window, its load with the chart, and showing and painting it.
    const double atMain = millisecondsSinceProcessStart();
    const double processorAtMain = processorMilliseconds();
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const double qtStarted = millisecondsSinceProcessStart();
    World world;
    theWorld = &world;
    const double windowMade = millisecondsSinceProcessStart();
    // The window's load opens the chart named on the command line; it counts once it is shown
    // and painted.
    const std::string chart = world.folder + "/Line 4.vgc";
    std::ofstream(chart) << "\"KVRS (C) SELVO CONSULTANCY, SAVE VERSION 1.05\"\n-1,0,20,1,4,0,-1\n10.5,-1\n12,-1\n"
                            "11,-1\n9.5,-1\n13,-1\nMon\nTue\nWed\nThu\nFri\nLine 4 diameters\nmm\nDay\n\n";
    appState().arguments = {chart};
    world.window->FormLoad();
    const double loaded = millisecondsSinceProcessStart();
    world.window->show();
    world.window->repaint();
    QApplication::processEvents();
    const double shown = millisecondsSinceProcessStart();
    std::printf("window shown with a chart %.1f ms after the process started (%.1f ms of processor time)\n", shown,
                processorMilliseconds());
    std::printf(
        "  to main %.1f (%.1f of processor time), Qt started %.1f, window made %.1f, loaded with the chart "
        "%.1f, shown %.1f (ms)\n",
        atMain, processorAtMain, qtStarted - atMain, windowMade - qtStarted, loaded - windowMade, shown - loaded);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theWorld = nullptr;
    return 0;
}
