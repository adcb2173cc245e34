// A table of 1,000,000 orders on PostgreSQL sliced by week, against psql running the same
// statement over the same socket: the sliced statement read whole through the data wizard's
// database reader (connect, query, every point into the block), and the whole unattended run of
// the program on a chart file linked to that slicing ("varigram /save", which opens the chart,
// updates it from its link and saves it). The grouping runs in the server, so the reader should
// take about what psql takes, and the whole run at most 1.2 times that. Start the servers first
// (scripts/test_servers.sh start FILE) and run with VG_TEST_SERVERS_ENV=FILE.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "bench/app/program_runs.h"
#include "shared/database/qt_database.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/readers/database_readers.h"
#include "tapline/readers/reader_form.h"
#include "tapline/slicing/cls_slice.h"
#include "tapline/slicing/slicing_string.h"
#include "tests/support/scratch_databases.h"
#include "tests/support/test_servers.h"
#include "varigram/chartfile/chart_file_reader.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/externaldata/link_record.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"

namespace {

using namespace vg::bench;

// A database of the run's own on PostgreSQL with the table of 1,000,000 orders over ten years,
// made in the server once (and dropped at the end of the run).
std::unique_ptr<vg::test::ScratchDatabase> orders;

vg::test::ScratchDatabase& ordersDatabase() {
    if (orders) return *orders;
    orders = std::make_unique<vg::test::ScratchDatabase>(vg::test::DatabaseKind::PostgreSQL);
    orders->execute({
        "CREATE TABLE orders (\"OrderDate\" date, \"Region\" varchar(20), \"Qty\" integer)",
        "INSERT INTO orders SELECT DATE '2001-01-01' + (g % 3650), (ARRAY['North','South','East'])[g % 3 + 1], "
        "g % 7 + 1 FROM generate_series(1, 1000000) g",
        "ANALYZE orders",
    });
    return *orders;
}

// The database's name, as its connection string gives it.
std::string databaseName(const std::string& connection) {
    const std::size_t at = connection.find("Database=") + 9;
    return connection.substr(at, connection.find(';', at) - at);
}

// The link sliced by week, counting the orders, as the slicing object leaves it.
vg::tapline::clsData& slicedLink() {
    static vg::tapline::clsData link;
    static bool made = false;
    if (made) return link;
    made = true;
    link.ExDataFileType = vg::tapline::kSourceConnectionString;
    link.ExDataOtherBeforeFileName = ordersDatabase().connectionString();
    link.ExDataStrCreateObjectName = "Tapline";
    vg::tapline::SlicingSettings s;
    vg::tapline::LoadSlicingIntoForm(s, link);
    s.strTable = "orders";
    s.strLabelsField = "OrderDate";
    s.strLabelsFreq = "w";
    s.strCalcType = "Count";
    vg::tapline::SaveSlicingFromForm(s, link);
    vg::tapline::clsSlice slice(link);
    slice.LoadSlicingIntoForm();
    slice.ApplySlicingToAttachment();
    return link;
}

constexpr long kWeeks = 522;  // 3650 days from a Monday

void BM_SlicedByWeekThroughTheReader(benchmark::State& state) {
    vg::db::InstallQtDatabaseBackend();
    vg::tapline::clsData& link = slicedLink();
    for (auto _ : state) {
        vg::tapline::ReaderForm form;
        form.clsD = &link;
        std::string end;
        const vg::Value points = vg::tapline::ReadFieldsDatabase(form, "", link.ExDataSQL, "", 0, end, -1, false);
        if (!points.isArray() || points.array().upper(2) + 1 != kWeeks) state.SkipWithError("not every week came");
    }
}
BENCHMARK(BM_SlicedByWeekThroughTheReader)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// psql on the sliced statement, reading every row and writing none.
std::string psqlCommand(const std::string& statementFile) {
    const auto& s = vg::test::Servers();
    ::setenv("PGPASSWORD", s.password.c_str(), 1);
    return "psql -X -q -A -t -h " + s.postgresSocketDir + " -p " + s.postgresPort + " -U " + s.user + " -d " +
           databaseName(ordersDatabase().connectionString()) + " -f " + statementFile + " -o /dev/null";
}

std::string statementFile() {
    const std::string file = "/tmp/vg_slicing_bench_" + std::to_string(::getpid()) + ".sql";
    std::ofstream(file) << slicedLink().ExDataSQL << ";\n";
    return file;
}

void BM_SlicedByWeekWithPsql(benchmark::State& state) {
    const std::string file = statementFile();
    const std::string command = psqlCommand(file);
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("psql failed");
    std::remove(file.c_str());
}
BENCHMARK(BM_SlicedByWeekWithPsql)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// A chart file whose link is the weekly slicing, updated each time it is opened.
std::string makeSlicedChart(const std::string& folder) {
    vg::WorkingChart chart;
    vg::SetNewChartDefaults(chart);
    chart.CType = -1;
    vg::ReadExternalDataSettings(chart, slicedLink());
    chart.ExDataUpdateOnStartup = -1;
    const std::string path = folder + "/sliced orders.vgc";
    vg::WriteChartFile(path, chart);
    return path;
}

// The points the saved chart holds; -1 when it cannot be read.
long pointsSaved(const std::string& path) {
    vg::WorkingChart chart;
    if (vg::LoadChartFile(path, chart).status != vg::ChartReadStatus::read) return -1;
    return chart.TNVal + 1;
}

// The whole run of the program as a caller without a display starts it, in turns with psql on the
// same statement, so that both meet the same load of the machine. The counters are the medians
// in milliseconds and their ratio.
void BM_SaveRunOfTheSlicedChartBesidePsql(benchmark::State& state) {
    BenchFolder folder("vgslicingbench");
    const std::string chart = makeSlicedChart(folder.path);
    const std::string file = statementFile();
    const std::vector<std::string> shell{"/bin/sh", "-c", psqlCommand(file)};
    std::vector<double> runs, psql;
    for (auto _ : state) {
        runs.push_back(TimedRun(VG_PROGRAM, {"/save", chart}, EnvironmentWith("")));
        psql.push_back(TimedRun(shell[0], {shell[1], shell[2]}, EnvironmentWith("")));
        if (runs.back() < 0 || psql.back() < 0) {
            state.SkipWithError("a run failed");
            break;
        }
    }
    std::remove(file.c_str());
    if (pointsSaved(chart) != kWeeks) state.SkipWithError("the saved chart does not hold every week");
    const double runMs = Median(runs), psqlMs = Median(psql);
    state.counters["save_run_ms"] = runMs;
    state.counters["psql_ms"] = psqlMs;
    state.counters["ratio"] = psqlMs > 0 ? runMs / psqlMs : 0;
}
BENCHMARK(BM_SaveRunOfTheSlicedChartBesidePsql)->Unit(benchmark::kMillisecond)->MinTime(10.0)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    orders.reset();
    return 0;
}
