// How fast the print-job runner prints the current chart into a PDF file on the program's
// printer: a single-measurement chart of 32,000 points (asked: under 1 s) and of 1,000 points, the
// data part alone and both parts together, one landscape page with the new user's margins, the
// file written whole each time. The job lets window messages run as the runner's window does
// (a real round of Qt's event loop), and reads its settings from a store in memory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <memory>

#include "bench/drawing/fill_weight_chart.h"
#include "platform/settings/user_settings.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/options/program_state.h"
#include "varigram/ports/window_ports.h"
#include "varigram/printing/logic/print_job_runner.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/printing/program_printer.h"

namespace {

using namespace vg;

// The runner's window without its window: the messages run, Cancel is never pressed.
class QuietRunnerWindow : public PrintRunnerWindow {
public:
    void ShowPage(const std::string&) override {}
    void ShowDetail(const std::string&) override {}
    void Refresh() override {}
    void LetMessagesRun() override { QCoreApplication::processEvents(); }
    bool GoesOn() const override { return true; }
};

struct World {
    World() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "printing_bench";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        installUserSettings(std::make_shared<MemoryUserSettings>());
        installWindowPorts(windows.ports());
        char pattern[] = "/tmp/vg-printing-bench-XXXXXX";
        folder = mkdtemp(pattern);
        ProgramOptions& o = appState().options;
        o.PrintCopies = 1;
        o.PrintSized = true;
        o.OrientCode = kLandscape;
        const Single margins[] = {1417, 850.5f, 1417, 850.5f};
        for (Long i = 0; i <= 3; ++i) o.Margins[i + 1] = drawingState().sngPrintMargins[i] = margins[i];
        programPrinter().PrintToPdf(QString::fromStdString(folder + "/chart.pdf"));
    }
    ~World() { std::filesystem::remove_all(folder); }
    std::unique_ptr<QApplication> app;
    bench::DesktopLikeWindows windows;
    std::string folder;
};

World& world() {
    static World w;
    return w;
}

void printChart(benchmark::State& state) {
    World& w = world();
    bench::makeFillWeightChart(static_cast<Integer>(state.range(0)));
    PrintSettings& job = printSettings();
    job.PrintJobType = kPrintJobChart;
    job.strPrintSelection = "1";
    job.blnPrintChartsTogether = state.range(1) != 0;
    QuietRunnerWindow window;
    for (auto _ : state) RunPrintJob(kPrintJobChart, programPrinter(), window, "Fill weight");
    state.counters["pdfBytes"] = double(std::filesystem::file_size(w.folder + "/chart.pdf"));
}

BENCHMARK(printChart)
    ->ArgNames({"points", "together"})
    ->Args({32000, 0})
    ->Args({32000, 1})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
