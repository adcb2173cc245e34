// The station response-time table read through Qt SQL from a small SQLite file made here, by the
// library that the first opening loads.
#include "varigram/panels/station_database.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>

#include "tests/support/mapped_files.h"
#include "varigram/model/working_chart.h"
#include "varigram/panels/logic/station_table.h"
#include "varigram/panels/sql/station_sql.h"

namespace vg::testing {
namespace {

// Writes a small SQLite file and reads it back as response-time text through OpenStationDatabase.
// makeFixture creates the tables and rows with run, over a connection of its own that is gone
// before the reading starts. The chart supplies the station number in its title and the database
// name relative to its own file, so path, library loading and queries are tested together.
void run(QSqlDatabase& db, const char* sql) {
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << sql;
}

// Seven tables (one of them missing, one with the wrong second column) and rows for two stations.
void makeFixture(const QString& path) {
    {
        // The inner block ends the life of db before removeDatabase, because Qt expects no object
        // to be using a connection when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        const char* tables[] = {"VG_CHART_STATION_CATA8MIN",    "VG_CHART_STATION_CATA19MIN",
                                "VG_CHART_STATION_CATB19MIN",   "VG_CHART_STATION_CATC19MIN",
                                "VG_CHART_STATION_URGENT15MIN", "VG_CHART_STATION_MOBILISATION"};
        for (const char* t : tables) {
            const std::string second = std::string(t) == "VG_CHART_STATION_URGENT15MIN" ? "Reached" : "ACHIEVED";
            run(db,
                ("create table " + std::string(t) + " (Base real, " + second + " real, Station_ID integer, Note text)")
                    .c_str());
        }
        run(db, "insert into VG_CHART_STATION_CATA8MIN values (400, 300, 42, 'exactly on target')");
        // A row for another station: reading it instead of station 42's would give 10% rather than
        // 75%.
        run(db, "insert into VG_CHART_STATION_CATA8MIN values (100, 10, 7, 'another station')");
        run(db, "insert into VG_CHART_STATION_CATA19MIN values (10000, 9499, 42, 'just below')");
        run(db, "insert into VG_CHART_STATION_CATC19MIN values (null, 5, 42, 'null base')");
        run(db, "insert into VG_CHART_STATION_URGENT15MIN values (10, 10, 42, 'wrong column')");
        run(db, "insert into VG_CHART_STATION_MOBILISATION values (50, 60, 42, 'above the base')");
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

TEST(StationDatabaseTest, ReadsEveryCategoryOfTheStationFromTheChartsDatabase) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    makeFixture(folder.filePath(QStringLiteral("response.db")));

    WorkingChart chart;
    chart.Title[0] = "Week 12 *FenmoorAutoChart*042";
    chart.strVarigramFileName = folder.filePath(QStringLiteral("station.vgc")).toStdString();
    chart.ExDataFileName = "response.db";  // next to the chart file
    chart.ExDataFileType = 1;
    EXPECT_EQ(StationDatabasePath(chart), folder.filePath(QStringLiteral("response.db")).toStdString());

    // This holds only while nothing earlier in the process has opened a station database, since
    // the first opening loads the library.
    ASSERT_FALSE(IsMapped(kStationSqlLibraryFile)) << "the test links the library itself";
    const std::string text = BuildStationResponseText(chart, OpenStationDatabase);
    EXPECT_TRUE(IsMapped(kStationSqlLibraryFile));
    // CAT B has a table without rows and CAT C a null base, and both give n/a. The emergency table
    // was never created, hence the database error. Mobilisation is 60 / 50, or 120%.
    EXPECT_EQ(text,
              "Current Week to Date\tAmbulances Only\t\r\n"
              "CAT A 8min (75%)\t75.00%\t\r\n"
              "CAT A 19min (95%)\t94.99%\tred\r\n"
              "CAT B 19min (95%)\tn/a\t\r\n"
              "CAT C 19min (95%)\tn/a\t\r\n"
              "Emergency 19min (95%)\t#DB Error#\tred\r\n"
              "Urgent 15min (95%)\t#Err Reading Cols#\t\r\n"
              "Mobilisation 1min (100%)\t120.00%\t\r\n");
    // The reader must have removed its own connection by the time the text is returned.
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

TEST(StationDatabaseTest, AFileThatCannotBeOpenedGivesTheConnectionMessage) {
    WorkingChart chart;
    chart.Title[0] = "*FenmoorAutoChart*042";
    // SQLite can create a missing file but not a missing folder, so opening this path is bound to
    // fail.
    chart.ExDataFileName = "/nonexistent/folder/response.db";
    chart.ExDataFileType = 1;
    EXPECT_EQ(BuildStationResponseText(chart, OpenStationDatabase), "#Error making connection#");
    // A failed opening must not leave its connection registered either.
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

}  // namespace
}  // namespace vg::testing
