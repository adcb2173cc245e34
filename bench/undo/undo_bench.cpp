// Whole-chart undo steps on a chart of 32,000 points: recording one must stay well under
// 5 ms so that commands stay instant; reading one back is timed beside it.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "varigram/model/chart_arrays.h"
#include "varigram/model/working_chart.h"
#include "varigram/undo/undo_history.h"
#include "varigram/undo/undo_payloads.h"
#include "varigram/undo/undo_restore.h"
#include "varigram/undo/undo_steps.h"

namespace {

using namespace vg;

class BenchFiles {
public:
    BenchFiles() {
        char pattern[] = "/tmp/vg-undo-bench-XXXXXX";
        folder_ = mkdtemp(pattern);
        setUndoTempFileMaker([this](Integer which) -> std::optional<std::string> {
            std::string path = folder_ + (which == 0 ? "/vguXXXXXX" : "/vgrXXXXXX");
            const int fd = mkstemp(path.data());
            if (fd < 0) return std::nullopt;
            ::close(fd);
            return path;
        });
    }
    ~BenchFiles() {
        resetUndoHistory();
        setUndoTempFileMaker(nullptr);
        std::filesystem::remove_all(folder_);
    }

private:
    std::string folder_;
};

void fillLargeChart(Integer lastIndex) {
    WorkingChart& c = workingChart();
    resetWorkingChart();
    c.CType = 2;
    c.TNVal = lastIndex;
    c.GVMax = lastIndex;
    ResizeChartArrays(c);
    for (Long i = 0; i <= lastIndex; ++i) {
        c.XData[i] = Single(i % 97) / 4;
        c.XDataI[i] = -1;
        c.RData[i] = Single(i % 13);
        c.HAxL[i] = std::to_string(i / 31 + 1) + "/" + std::to_string(i % 31 + 1) + "/2024";
        c.Comments[i] = i % 50 == 0 ? "operator change" : "";
        c.Symbol[i] = 131;
        c.PointColour[i] = -1;
        c.GR[i] = Single(i % 7);
    }
    c.Title[0] = "Line 4 fill weight";
}

// Records a whole-chart step; between iterations the history is put back to its header so
// that every record is written at the same place and the file stays one record long.
void BM_WholeChartUndoStep(benchmark::State& state) {
    BenchFiles files;
    fillLargeChart(Integer(state.range(0) - 1));
    OpenUndoRedoFiles(0);
    const UndoHistory fresh = undoHistory();
    for (auto _ : state) {
        AddUndoStep("Clear", kUndoWholeChart);
        state.PauseTiming();
        undoHistory() = fresh;
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(undoRedoFiles().undo.length());
}
BENCHMARK(BM_WholeChartUndoStep)->Arg(32000)->Unit(benchmark::kMillisecond);

// Records whole-chart steps one after another, as a user's commands do: the undo file grows
// by a record each time. The history starts afresh (untimed) every 200 steps.
void BM_SuccessiveWholeChartUndoSteps(benchmark::State& state) {
    BenchFiles files;
    fillLargeChart(Integer(state.range(0) - 1));
    OpenUndoRedoFiles(0);
    int steps = 0;
    for (auto _ : state) {
        AddUndoStep("Clear", kUndoWholeChart);
        if (++steps % 200 == 0) {
            state.PauseTiming();
            OpenUndoRedoFiles(0);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_SuccessiveWholeChartUndoSteps)->Arg(32000)->Unit(benchmark::kMillisecond);

// Takes back one typed value and carries it out again: the whole undo command and the whole
// redo command, each of which stores the chart in its slot and notes it at its start.
void BM_UndoAndRedoOneTypedValue(benchmark::State& state) {
    BenchFiles files;
    fillLargeChart(Integer(state.range(0) - 1));
    OpenUndoRedoFiles(0);
    RecordTypedValue(1, 1, 5, -1);
    workingChart().XData[0] = 5;
    for (auto _ : state) {
        UndoActions(1);
        RedoActions(1);
    }
}
BENCHMARK(BM_UndoAndRedoOneTypedValue)->Arg(32000)->Unit(benchmark::kMillisecond);

// Reads the same step back into the working chart.
void BM_WholeChartRestore(benchmark::State& state) {
    BenchFiles files;
    fillLargeChart(Integer(state.range(0) - 1));
    OpenUndoRedoFiles(0);
    AddUndoStep("Clear", kUndoWholeChart);
    for (auto _ : state) benchmark::DoNotOptimize(RestoreUndoSnapshot(0));
}
BENCHMARK(BM_WholeChartRestore)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace
