// A table of 1,000,000 orders on PostgreSQL sliced by week: the sliced statement read whole
// through the data wizard's database reader (connect, query, every point into the block),
// against psql running the same statement over the same socket. The grouping runs in the
// server, so both should take about the same time. Start the servers first
// (scripts/test_servers.sh start FILE) and run with VG_TEST_SERVERS_ENV=FILE.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "shared/database/qt_database.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/readers/database_readers.h"
#include "tapline/readers/reader_form.h"
#include "tapline/slicing/cls_slice.h"
#include "tapline/slicing/slicing_string.h"
#include "tests/support/scratch_databases.h"
#include "tests/support/test_servers.h"

namespace {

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

void BM_SlicedByWeekWithPsql(benchmark::State& state) {
    const std::string file = "/tmp/vg_slicing_bench_" + std::to_string(::getpid()) + ".sql";
    std::ofstream(file) << slicedLink().ExDataSQL << ";\n";
    const auto& s = vg::test::Servers();
    ::setenv("PGPASSWORD", s.password.c_str(), 1);
    const std::string command = "psql -X -q -A -t -h " + s.postgresSocketDir + " -p " + s.postgresPort + " -U " +
                                s.user + " -d " + databaseName(ordersDatabase().connectionString()) + " -f " + file +
                                " -o /dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("psql failed");
    std::remove(file.c_str());
}
BENCHMARK(BM_SlicedByWeekWithPsql)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    orders.reset();
    return 0;
}
