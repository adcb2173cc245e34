// Feeds arbitrary bytes to the chart-file reader. A file that reads is written again and
// read back: what the writer makes of a chart must always read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/errors.h"
#include "varigram/chartfile/chart_file_reader.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/model/chart_arrays.h"

namespace {

void blankChart(vg::WorkingChart& c) {
    c = vg::WorkingChart{};
    c.SplitP = 1;
    vg::ResizeChartArrays(c);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vg::ChartReadOptions options;
    options.newChartDefaults = blankChart;
    vg::WorkingChart chart;
    blankChart(chart);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const vg::ChartReadResult first = vg::ParseChartFile(bytes, "fuzz.vgc", chart, options);
    if (first.status != vg::ChartReadStatus::read) return 0;

    vg::ChartWriteOptions writeOptions;
    writeOptions.now = [] { return vg::Date(38047); };
    vg::ChartWriteResult written;
    std::string again;
    try {
        again = vg::FormatChartFile(chart, "fuzz.vgc", writeOptions, written);
    } catch (const vg::BasicError&) {
        return 0;  // a chart the writer refuses (a value it cannot write) is reported, not written
    }
    vg::WorkingChart back;
    const vg::ChartReadResult second = vg::ParseChartFile(again, "fuzz.vgc", back, options);
    if (second.status != vg::ChartReadStatus::read) std::abort();
    return 0;
}
