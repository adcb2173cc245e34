// The data entry on the largest chart, 32,000 points, with the grid shown: typing one value (the
// store, its undo entry, the recalculation that the side graph runs and the grid's refresh and
// repaint) must stay under 10 ms; showing the chart in the grid under 50 ms; pasting 32,000
// values (with the undo step and the refresh) under 200 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QDir>
#include <QTableView>
#include <filesystem>
#include <string>

#include "platform/shell/temp_files.h"
#include "varigram/dataentry/edit_commands.h"
#include "varigram/dataentry/typed_cell_store.h"
#include "varigram/dataentry/typed_entry.h"
#include "varigram/dataentry/value_store.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/model_services.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/recalculate.h"
#include "varigram/undo/undo_history.h"

namespace {

using namespace vg;

constexpr Integer kPoints = 32000;

// The windows of the main window as far as the grid goes: set-up and redraw reach the panel.
class BenchWindows : public HeadlessWindows {
public:
    DataEntryPanel* panel = nullptr;
    void Setup(bool keep) override {
        if (panel) panel->setup(keep);
    }
    void Redraw() override {
        if (panel) panel->refreshCells();
    }
};

struct World {
    World() {
        char pattern[] = "/tmp/vg-dataentry-bench-XXXXXX";
        folder = mkdtemp(pattern);
        modelServices().maximumNumberOfPoints = [] { return kPoints; };
        setUndoTempFileMaker(
            [this](Integer which) { return MakeUniqueTempFileIn({folder}, which == 1 ? "vgr" : "vgu"); });
        OpenUndoRedoFiles(0);
        InstallTypedCellStore();
        installWindowPorts(windows.ports());
        panel.resize(420, 700);
        panel.show();
        windows.panel = &panel;
    }
    ~World() {
        windows.panel = nullptr;
        installWindowPorts({});
        CloseAndDeleteUndoRedoFiles();
        std::filesystem::remove_all(folder);
    }
    std::string folder;
    BenchWindows windows;
    DataEntryPanel panel;
};

World* theWorld = nullptr;
World& world() { return *theWorld; }

void fillChart() {
    WorkingChart& c = workingChart();
    resetWorkingChart();
    c.CType = 0;
    c.TNVal = kPoints - 1;
    c.GVMax = c.TNVal;
    ResizeChartArrays(c);
    for (Long i = 0; i <= c.TNVal; ++i) {
        c.XData[i] = Single(40 + (i * 37) % 23) / 4;
        c.XDataI[i] = -1;
        c.HAxL[i] = std::to_string(i % 28 + 1) + "/" + std::to_string(i / 28 % 12 + 1) + "/2024";
        c.Symbol[i] = -1;
        c.PointColour[i] = -1;
    }
    c.SplitP = 1;
    c.Split[1] = kPoints;
    c.sngMaxScaleValue[0] = 20;
    RecalculateWithAutoScales(c, kRecalcFreshScale | kRecalcLimits);
}

void repaintGrid(DataEntryPanel& panel) { panel.grid()->viewport()->repaint(); }

// One value typed into the edit box and Enter: the store through the command door, the typing
// buffer's entry, the side graph's recalculation of the chart and the grid's refresh and repaint.
void BM_TypeOneValue(benchmark::State& state) {
    World& w = world();
    fillChart();
    w.panel.setup(false);
    w.panel.selectCells({16000, 1, 16000, 1});
    ScaleEndModes upper(0, 1), lower(0, 1);
    Long n = 0;
    for (auto _ : state) {
        const Long row = 16000 + (n++ % 500);
        ProcessEditBoxEntry(std::to_string(10 + n % 7) + ".5", row, 1, false);
        RecalculateChart(workingChart(), kRecalcWidenScale, upper, lower);
        w.panel.selectCells({row + 1, 1, row + 1, 1});
        repaintGrid(w.panel);
    }
}
BENCHMARK(BM_TypeOneValue)->Unit(benchmark::kMillisecond);

// A chart of 32,000 points set up in the grid and painted.
void BM_ShowChartInGrid(benchmark::State& state) {
    World& w = world();
    fillChart();
    for (auto _ : state) {
        w.panel.setup(false);
        repaintGrid(w.panel);
    }
}
BENCHMARK(BM_ShowChartInGrid)->Unit(benchmark::kMillisecond);

// The same in a grid made and shown for the first time.
void BM_OpenNewGridOnTheChart(benchmark::State& state) {
    fillChart();
    for (auto _ : state) {
        DataEntryPanel panel;
        panel.resize(420, 700);
        panel.show();
        panel.setup(false);
        repaintGrid(panel);
    }
}
BENCHMARK(BM_OpenNewGridOnTheChart)->Unit(benchmark::kMillisecond);

// 32,000 values from the clipboard's text pasted from the first cell: the "Paste" undo step of
// the whole chart, every value stored, the plotted values worked out and the grid refreshed.
void BM_Paste32000Values(benchmark::State& state) {
    World& w = world();
    fillChart();
    w.panel.setup(false);
    std::string text;
    for (Long i = 0; i < kPoints; ++i) text += std::to_string(i % 91) + "." + std::to_string(i % 4) + "\r\n";
    for (auto _ : state) {
        const PasteOutcome outcome = PasteCommand(text, {1, 1, 1, 1}, false);
        if (outcome.result != PasteResult::pasted) state.SkipWithError("the paste was refused");
        w.panel.refreshCells();
        repaintGrid(w.panel);
    }
}
BENCHMARK(BM_Paste32000Values)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    World w;  // made after the application and gone before it
    theWorld = &w;
    benchmark::RunSpecifiedBenchmarks();
    theWorld = nullptr;
    benchmark::Shutdown();
    return 0;
}
