// An update that brings 1,000 new rows into a chart of 31,000 points: the fit (undo step, the
// chart made longer, values, labels, limits recalculated) must stay under 100 ms, the query aside.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/components/value_array.h"
#include "varigram/externaldata/acquire_external_data.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/model_services.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/subgroup_stats.h"
#include "varigram/undo/undo_history.h"

namespace {

using namespace vg;

// Together these make 32,000 points once the rows are in, so the last index goes from 30999 to
// 31999.
constexpr Long kPoints = 31000;
constexpr Long kNewRows = 1000;

// Gives the undo history a temporary folder of its own for as long as the benchmark runs. The file
// maker holds a pointer to this object, so it must not outlive it.
class BenchWorld {
public:
    BenchWorld() {
        char pattern[] = "/tmp/vg-exdata-bench-XXXXXX";
        folder_ = mkdtemp(pattern);
        setUndoTempFileMaker([this](Integer which) -> std::optional<std::string> {
            // mkstemp replaces the six X's in place with a unique ending and creates the file.
            // Only the name is handed on, so the descriptor is closed at once.
            std::string path = folder_ + (which == 0 ? "/vguXXXXXX" : "/vgrXXXXXX");
            const int fd = mkstemp(path.data());
            if (fd < 0) return std::nullopt;
            ::close(fd);
            return path;
        });
        OpenUndoRedoFiles(0);
        modelServices().maximumNumberOfPoints = [] { return MaximumNumberOfPoints(workingChart()); };
    }
    // The history is reset and the maker taken out while the folder still exists; the folder goes
    // last.
    ~BenchWorld() {
        resetUndoHistory();
        setUndoTempFileMaker(nullptr);
        resetModelServices();
        std::filesystem::remove_all(folder_);
    }

private:
    std::string folder_;
};

// Builds a chart as an earlier update would have left it: the last row taken is number 31000 and
// its label sits at position 30999, so new rows belong after the end.
void linkedChartOf(Long points) {
    resetWorkingChart();
    WorkingChart& c = workingChart();
    SetNewChartDefaults(c);
    c.CType = -1;
    c.TNVal = static_cast<Integer>(points - 1);
    c.GVMax = c.TNVal;
    ResizeChartArrays(c);
    for (Long i = 0; i < points; ++i) {
        c.XData.at(i) = static_cast<Single>(10 + i % 7);
        c.XDataI.at(i) = -1;
        c.HAxL.at(i) = std::to_string(i + 1);
    }
    c.SplitP = 1;
    c.Split.at(1) = static_cast<Integer>(points);
    c.ExDataFileType = 4;
    c.ExDataChartFields.at(0) = "width";
    c.ExDataLabelField = "day";
    c.ExDataLastIndex = std::to_string(points);
    c.ExDataLastHAxLPosition = static_cast<Integer>(points - 1);
}

// The first index is the column (0 label, 1 value) and the second the row. Labels run from D0 to
// D999 and values cycle from 12.5 to 16.5.
ValueArray newRows() {
    ValueArray block(ValueType::vbVariant, 0, 1, 0, kNewRows - 1);
    for (Long r = 0; r < kNewRows; ++r) {
        block.set(0, r, Value("D" + std::to_string(r)));
        block.set(1, r, Value(12.5 + static_cast<double>(r % 5)));
    }
    return block;
}

void BM_ThousandRowsIntoALongChart(benchmark::State& state) {
    BenchWorld world;
    const ValueArray block = newRows();
    for (auto _ : state) {
        // Each fit lengthens the chart, so it is rebuilt to 31,000 points, untimed, before the
        // next one.
        state.PauseTiming();
        linkedChartOf(kPoints);
        state.ResumeTiming();
        FitExternalDataBlock(block, static_cast<Integer>(kPoints), 1, false, 0, true);
        benchmark::DoNotOptimize(workingChart().TNVal);
    }
    // Checks the chart left by the last pass: 31000 + 1000 - 1 = 31999.
    if (workingChart().TNVal != kPoints + kNewRows - 1) state.SkipWithError("the rows did not all arrive");
}
BENCHMARK(BM_ThousandRowsIntoALongChart)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
