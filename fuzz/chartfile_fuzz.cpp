// Feeds arbitrary bytes to the chart-file reader. A file that reads is completed as opening
// it completes it (defaults, conversions, recalculation), written again and read back: what
// the writer makes of a chart must always read, and a chart read back from it must save into
// the same bytes again and again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "varigram/chartfile/chart_file_reader.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/files/complete_chart.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/ports/window_ports.h"

namespace {

struct SilentWindows : vg::HeadlessWindows {
    int ShowMessage(const std::string&, int, const std::string&) override { return vg::kAnswerNone; }
};

void blankChart(vg::WorkingChart& c) {
    c = vg::WorkingChart{};
    c.SplitP = 1;
    vg::ResizeChartArrays(c);
}

// Fresh settings in memory for every input, so that a finding replays the same way (the
// completion remembers its notices there), and silent notices.
void setUp() {
    vg::installUserSettings(std::make_shared<vg::MemoryUserSettings>());
    static SilentWindows silent;
    static const vg::ScopedWindowPorts quiet(silent.ports());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    setUp();
    vg::ChartReadOptions options;
    options.newChartDefaults = blankChart;
    // Half of the inputs also go through the completion, chosen by the input's last byte.
    if (size > 0 && (data[size - 1] & 1) != 0) options.complete = vg::CompleteChartAfterReading;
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
    vg::ChartReadOptions plain;
    plain.newChartDefaults = blankChart;
    vg::WorkingChart back;
    const vg::ChartReadResult second = vg::ParseChartFile(again, "fuzz.vgc", back, plain);
    if (second.status != vg::ChartReadStatus::read) {
        std::fprintf(stderr, "the re-written file does not read: %s\n", second.description.c_str());
        std::abort();
    }
    // Once a save has been read back, saving and reading change nothing more. (The first read
    // may still tidy what the first save held, as the reader does with the decimal places.)
    vg::ChartWriteResult rewritten;
    const std::string stable = vg::FormatChartFile(back, "fuzz.vgc", writeOptions, rewritten);
    vg::WorkingChart third;
    (void)vg::ParseChartFile(stable, "fuzz.vgc", third, plain);
    if (vg::FormatChartFile(third, "fuzz.vgc", writeOptions, rewritten) != stable) {
        std::fprintf(stderr, "a saved chart read back saves into another file\n");
        std::abort();
    }
    return 0;
}
