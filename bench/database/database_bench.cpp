// Fetching 32,000 rows of two columns from PostgreSQL through the database connection (connect,
// query, every record into the recordset and out through GetRows), against psql running the same
// query over the same socket. Start the servers first (scripts/test_servers.sh start FILE) and
// run with VG_TEST_SERVERS_ENV=FILE.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cstdlib>
#include <string>

#include "shared/database/logic/connection.h"
#include "shared/database/logic/recordset.h"
#include "shared/database/qt_database.h"
#include "tests/support/test_servers.h"

namespace {

// The process id keeps runs that share a server apart: process 4711 works on vg_bench_rows_4711.
const std::string& tableName() {
    static const std::string name = "vg_bench_rows_" + std::to_string(::getpid());
    return name;
}

// The table of 32,000 rows, made once for the run (and dropped at its end).
void makeTable() {
    // Both benchmarks call this, and the library may enter each of them several times, so only the
    // first call creates the table.
    static bool made = false;
    if (made) return;
    made = true;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("bench-writer"));
    db.setDatabaseName(QString::fromStdString(vg::test::Servers().PostgresOdbc()));
    if (!db.open()) std::abort();
    QSqlQuery q(db);
    q.exec(QString::fromStdString("CREATE TABLE " + tableName() + " (id integer, v double precision)"));
    q.exec(
        QString::fromStdString("INSERT INTO " + tableName() + " SELECT g, g * 0.5 FROM generate_series(1, 32000) g"));
}

// Passing false looks the connection up without opening it. If no benchmark ran, as with a filter
// that matches none, makeTable never added it and there is nothing to drop. The inner block ends
// the handle and its query before removeDatabase, which Qt requires to be called with neither
// still in use.
void dropTable() {
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("bench-writer"), false);
        if (!db.isOpen()) return;
        QSqlQuery drop(db);
        drop.exec(QString::fromStdString("DROP TABLE " + tableName()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-writer"));
}

std::string query() { return "SELECT id, v FROM " + tableName(); }

void BM_FetchThroughTheConnection(benchmark::State& state) {
    makeTable();
    vg::db::InstallQtDatabaseBackend();
    for (auto _ : state) {
        // Made anew in each iteration, so that connecting is timed here as it is in each psql run.
        vg::db::Connection connection;
        connection.Open(vg::test::Servers().PostgresOdbc());
        vg::db::Recordset rs;
        rs.Open(query(), connection, vg::db::adOpenStatic, vg::db::adLockReadOnly, vg::db::adCmdText);
        const vg::Value rows = rs.GetRows();
        // The second dimension counts records from 0, so 32,000 rows end at 31999.
        if (rows.array().upper(2) != 31999) state.SkipWithError("not every row came");
        rs.Close();
        connection.Close();
    }
}
BENCHMARK(BM_FetchThroughTheConnection)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_FetchWithPsql(benchmark::State& state) {
    makeTable();
    const auto& s = vg::test::Servers();
    ::setenv("PGPASSWORD", s.password.c_str(), 1);
    // The query stands in single quotes for the shell, so it must contain none itself.
    const std::string command = "psql -X -q -A -t -h " + s.postgresSocketDir + " -p " + s.postgresPort + " -U " +
                                s.user + " -d " + s.database + " -c '" + query() + "' -o /dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("psql failed");
}
// Wall-clock time is needed because the work happens in child processes and the server, which this
// process's CPU time leaves out.
BENCHMARK(BM_FetchWithPsql)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Qt needs the application object to load its SQL driver plugins, so it comes before the
    // benchmarks and outlives dropTable.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    dropTable();
    return 0;
}
