// The one table that turns a chart file's connection string into this system's driver and its
// string: every row, and the strings no driver here takes.
#include "shared/database/logic/connection_targets.h"

#include <gtest/gtest.h>

#include "runtime/errors.h"

namespace vg::db {
namespace {

// One row of the table: a chart file's string, the limits asked for, and all that the translation
// must give back. Rows without the last two members ask for a default TimeLimits and expect the
// same back.
struct TargetCase {
    // Becomes the last part of the test's name, so it has to be unique in the suite and may hold
    // only letters and digits: gtest refuses names with blanks or punctuation.
    const char* name;
    const char* connection;
    // The name of the Qt SQL driver: QSQLITE for a SQLite file, QODBC for the other rows, whatever
    // system stands behind ODBC.
    const char* driver;
    // What that driver opens. For QODBC it is a whole ODBC string, for QSQLITE just the path:
    // "Database=/d/a.db;LongNames=0;..." comes out as "/d/a.db", and the template's other settings
    // are gone.
    const char* database;
    // Told apart from the driver, since QODBC alone does not say which SQL the source reads. An
    // ODBC driver or data source that the table does not know gets Dialect::Odbc.
    Dialect dialect;
    // The source in words for a reader. It names the file, or the server and the database, with
    // the port only where the string gives one, and it holds neither the user nor the password.
    const char* where;
    // In whole seconds, the connection's first and the query's second. A 0 sets no end, so it does
    // not count as the shorter limit.
    TimeLimits asked{};   // the limits asked for
    // For a server, the connection's limit is the shorter of the string's and the one asked for:
    // 1000 against 15 gives 15, 4 against 15 gives 4, and 1000 against 0 gives 1000. The query's
    // limit is the one asked for in these rows.
    TimeLimits limits{};  // the limits the target keeps
};

class ConnectionTargetsTest : public ::testing::TestWithParam<TargetCase> {};

// Translates the row's string once and compares each part of the result. The checks are EXPECTs,
// so a row that goes wrong in several parts shows them all in one run.
TEST_P(ConnectionTargetsTest, TranslatesTheStringForTheDriverHere) {
    const TargetCase& c = GetParam();
    // The limits go in with the string because they shape both results: the text for the driver
    // and the limits kept in the target.
    const DriverTarget t = TranslateConnectionString(c.connection, c.asked);
    EXPECT_EQ(t.driver, c.driver);
    // Compared letter by letter, so the order of the parts, the braces and the missing final
    // semicolon all count. A change in the order in which the parts are written breaks rows here
    // even if a driver would read both alike.
    EXPECT_EQ(t.database, c.database);
    EXPECT_EQ(t.dialect, c.dialect);
    EXPECT_EQ(t.where, c.where);
    // The two limits are compared one by one, so that a failure tells which of them is off.
    EXPECT_EQ(t.limits.connectSeconds, c.limits.connectSeconds);
    EXPECT_EQ(t.limits.querySeconds, c.limits.querySeconds);
}

// PostgreSQL's limits travel in pqopt: the connection's in seconds, the statement's in
// milliseconds, so {15, 30} gives connect_timeout=15 and statement_timeout=30000. MariaDB's go
// into CONN_TIMEOUT, READ_TIMEOUT and WRITE_TIMEOUT, all in seconds. A limit of 0 writes no part
// at all. A value holding a semicolon stays in braces, as in Pwd={p;w}, or the driver would end it
// at the semicolon. For MySQLProv the Data Source is the database and the server is localhost,
// whereas for the PostgreSQL provider Data Source is the server and location the database.
INSTANTIATE_TEST_SUITE_P(
    Rows, ConnectionTargetsTest,
    ::testing::Values(
        TargetCase{"AccessMdbDefault",
                   "Provider=MSDASQL;Driver={Microsoft Access Driver (*.mdb)};DBQ=/d/x.mdb;Persist Security Info=False",
                   "QODBC", "Driver=MDBTools;DBQ=/d/x.mdb", Dialect::Access, "the Access file /d/x.mdb"},
        TargetCase{"AccessAccdbOleDb",
                   "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/d/y z.accdb;Jet OLEDB:Database Password=;", "QODBC",
                   "Driver=MDBTools;DBQ=/d/y z.accdb", Dialect::Access, "the Access file /d/y z.accdb"},
        TargetCase{"JetOleDb", "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/d/old.mdb", "QODBC",
                   "Driver=MDBTools;DBQ=/d/old.mdb", Dialect::Access, "the Access file /d/old.mdb"},
        TargetCase{"SQLiteTemplate",
                   "DRIVER=SQLite3 ODBC Driver;Database=/d/a.db;LongNames=0;Timeout=1000;NoTXN=0;SyncPragma=NORMAL;"
                   "StepAPI=0;",
                   "QSQLITE", "/d/a.db", Dialect::SQLite, "the SQLite file /d/a.db"},
        TargetCase{"PostgresOleDb",
                   "Provider=PostgreSQL OLE DB Provider;Data Source=db.example;location=sales;User ID=ann;"
                   "password={p;w};timeout=1000",
                   "QODBC",
                   "Driver=PostgreSQL "
                   "Unicode;Servername=db.example;Database=sales;Uid=ann;Pwd={p;w};UseDeclareFetch=1;Fetch=2000;"
                   "pqopt={connect_timeout=15 options='-c statement_timeout=30000'}",
                   Dialect::PostgreSQL,
                   "the PostgreSQL server db.example, database sales",
                   {15, 30},
                   {15, 30}},
        // The template's time-out is how long a connection may take when the settings give it
        // no end, and a shorter one of the string's is kept.
        TargetCase{"PostgresOleDbWithoutALimitOfTheSettings",
                   "Provider=PostgreSQL OLE DB Provider;Data Source=db.example;location=sales;timeout=1000",
                   "QODBC",
                   "Driver=PostgreSQL Unicode;Servername=db.example;Database=sales;UseDeclareFetch=1;Fetch=2000;"
                   "pqopt={connect_timeout=1000}",
                   Dialect::PostgreSQL,
                   "the PostgreSQL server db.example, database sales",
                   {0, 0},
                   {1000, 0}},
        TargetCase{"PostgresOleDbWithAShorterTimeOut",
                   "Provider=PostgreSQL OLE DB Provider;Data Source=db.example;location=sales;timeout=4",
                   "QODBC",
                   "Driver=PostgreSQL Unicode;Servername=db.example;Database=sales;UseDeclareFetch=1;Fetch=2000;"
                   "pqopt={connect_timeout=4 options='-c statement_timeout=30000'}",
                   Dialect::PostgreSQL,
                   "the PostgreSQL server db.example, database sales",
                   {15, 30},
                   {4, 30}},
        // The PostgreSQL driver keeps the braces of a user's or a database's name: such names go
        // to libpq in its own quoting (a "'" or "\" after a "\"), in braces at the driver's level.
        TargetCase{"PostgresNamesThatNeedQuoting",
                   "Provider=PostgreSQL OLE DB Provider;Data Source=/run/pg;location={d;b};User ID={o'b}}r};"
                   "password={p;w}",
                   "QODBC",
                   "Driver=PostgreSQL Unicode;Servername=/run/pg;Pwd={p;w};UseDeclareFetch=1;Fetch=2000;"
                   "pqopt={dbname='d;b' user='o\\'b}}r' connect_timeout=15 options='-c statement_timeout=30000'}",
                   Dialect::PostgreSQL,
                   "the PostgreSQL server /run/pg, database d;b",
                   {15, 30},
                   {15, 30}},
        TargetCase{"PostgresOdbcWithItsOwnOptions",
                   "Driver={PostgreSQL Unicode};Servername=/run/pg;Database={a\\b;};Uid=u;"
                   "pqopt={sslmode=disable connect_timeout=4}",
                   "QODBC",
                   "Driver=PostgreSQL Unicode;Servername=/run/pg;Uid=u;UseDeclareFetch=1;Fetch=2000;"
                   "pqopt={sslmode=disable connect_timeout=4 dbname='a\\\\b;' options='-c statement_timeout=9000'}",
                   Dialect::PostgreSQL,
                   "the PostgreSQL server /run/pg, database a\\b;",
                   {15, 9},
                   {15, 9}},
        TargetCase{"PostgresOdbc",
                   "Provider=MSDASQL;Driver={PostgreSQL ANSI};Servername=/run/pg;Port=5433;Database=q;Uid=u;Pwd=p;",
                   "QODBC",
                   "Driver=PostgreSQL "
                   "Unicode;Servername=/run/pg;Port=5433;Database=q;Uid=u;Pwd=p;UseDeclareFetch=1;Fetch=2000",
                   Dialect::PostgreSQL, "the PostgreSQL server /run/pg (port 5433), database q"},
        TargetCase{"MySqlOleDb", "Provider=MySQLProv;Data Source=plant;User Id=u;Password=p;", "QODBC",
                   "Driver=MariaDB Unicode;Server=localhost;Database=plant;Uid=u;Pwd=p", Dialect::MariaDB,
                   "the MariaDB server on this machine, database plant"},
        TargetCase{"MySqlOleDbWithTimeLimits",
                   "Provider=MySQLProv;Data Source={d;b};User Id={u;x};Connect Timeout=7",
                   "QODBC",
                   "Driver=MariaDB Unicode;Server=localhost;Database={d;b};Uid={u;x};CONN_TIMEOUT=7;READ_TIMEOUT=30;"
                   "WRITE_TIMEOUT=30",
                   Dialect::MariaDB,
                   "the MariaDB server on this machine, database d;b",
                   {15, 30},
                   {7, 30}},
        TargetCase{"MariaDbOdbcWithItsOwnTimeOut",
                   "Driver={MariaDB Unicode};Socket=/s;Database=d;CONN_TIMEOUT=3",
                   "QODBC",
                   "Driver=MariaDB Unicode;Socket=/s;Database=d;CONN_TIMEOUT=3;READ_TIMEOUT=30;WRITE_TIMEOUT=30",
                   Dialect::MariaDB,
                   "the MariaDB server /s, database d",
                   {15, 30},
                   {3, 30}},
        TargetCase{"MariaDbOdbcWithALongerTimeOutThanTheSettings",
                   "Driver={MariaDB Unicode};Socket=/s;Database=d;CONN_TIMEOUT=1000",
                   "QODBC",
                   "Driver=MariaDB Unicode;Socket=/s;Database=d;CONN_TIMEOUT=15;READ_TIMEOUT=30;WRITE_TIMEOUT=30",
                   Dialect::MariaDB,
                   "the MariaDB server /s, database d",
                   {15, 30},
                   {15, 30}},
        TargetCase{"MySqlOleDbOnASocket", "Provider=MySQLProv;Data Source=plant;User Id=u;Password=p;Socket=/run/s",
                   "QODBC", "Driver=MariaDB Unicode;Server=localhost;Socket=/run/s;Database=plant;Uid=u;Pwd=p",
                   Dialect::MariaDB, "the MariaDB server on this machine, database plant"},
        TargetCase{"MariaDbOdbcNoFinalSemicolon",
                   "Driver={MariaDB Unicode};Socket=/run/my.sock;Database=d;Uid=u;Pwd=p;", "QODBC",
                   "Driver=MariaDB Unicode;Socket=/run/my.sock;Database=d;Uid=u;Pwd=p", Dialect::MariaDB,
                   "the MariaDB server /run/my.sock, database d"},
        TargetCase{"MySqlOdbcDriver", "Driver={MySQL ODBC 8.0 Unicode Driver};Server=h;Database=d", "QODBC",
                   "Driver=MariaDB Unicode;Server=h;Database=d", Dialect::MariaDB, "the MariaDB server h, database d"},
        TargetCase{"OtherOdbcDriver", "Driver={Firebird/InterBase(r) driver};Uid=u;Pwd=p; DbName=/d/f.fdb;", "QODBC",
                   "Driver=Firebird/InterBase(r) driver;Uid=u;Pwd=p;DbName=/d/f.fdb", Dialect::Odbc,
                   "the ODBC driver Firebird/InterBase(r) driver"},
        TargetCase{"DataSourceName", "DSN=Plant;Uid=u", "QODBC", "DSN=Plant;Uid=u", Dialect::Odbc,
                   "the ODBC data source Plant"},
        // A file's time limits are kept by the driver layer; the SQLite template's "Timeout" is
        // its driver's wait for a lock, in milliseconds.
        TargetCase{"SQLiteKeepsTheLimitsAsked",
                   "DRIVER=SQLite3 ODBC Driver;Database=/d/a.db;Timeout=1000;",
                   "QSQLITE",
                   "/d/a.db",
                   Dialect::SQLite,
                   "the SQLite file /d/a.db",
                   {15, 30},
                   {15, 30}}),
    [](const auto& c) { return std::string(c.param.name); });

// One string that must be refused, with the error's number and a piece of its text.
struct RefusedCase {
    const char* name;
    const char* connection;
    // kProviderNotFound where no driver here serves the string; kConnectionFailed where the driver
    // is known but the string lacks what it needs, as with SQLite and an empty Database.
    int error;
    // Only a part of the description, in its exact letter case, so the rest of the message can be
    // reworded without touching the table.
    const char* words;
};

// A fixture of its own, since TestWithParam is bound to one parameter type and these rows are of
// another.
class RefusedTargetsTest : public ::testing::TestWithParam<RefusedCase> {};

// Uses try and catch in place of EXPECT_THROW because both the number and the description of the
// error are checked. An exception of another type passes the catch, and gtest reports it as a
// failure.
TEST_P(RefusedTargetsTest, SaysWhyNoDriverTakesIt) {
    const RefusedCase& c = GetParam();
    try {
        // The result is dropped, as only the error counts. No limits are passed, so the function's
        // default for them applies.
        TranslateConnectionString(c.connection);
        // Reached only when the string was accepted. FAIL records the failure and returns from the
        // test, so the handler below does not run.
        FAIL() << "taken";
    } catch (const BasicError& e) {
        EXPECT_EQ(e.number(), c.error);
        // find gives npos when the words are missing; the whole description is then printed to
        // show what was said instead.
        EXPECT_NE(e.description().find(c.words), std::string::npos) << e.description();
    }
}

// The ACE provider is refused here for /d/b.xlsx with Excel properties, yet the table above takes
// it for an .accdb file: the provider's name alone does not decide. The last row has a catalog but
// neither a provider, a driver nor a data source name, so there is nothing to choose a driver by.
INSTANTIATE_TEST_SUITE_P(
    Strings, RefusedTargetsTest,
    ::testing::Values(
        RefusedCase{"SqlServer", "Provider=sqloledb;Data Source=s;Initial Catalog=d;", kProviderNotFound,
                    "the provider sqloledb"},
        RefusedCase{"ExcelThroughAce",
                    "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/d/b.xlsx;Extended Properties=\"Excel 12.0 "
                    "Xml;HDR=YES\";",
                    kProviderNotFound, "attach the workbook itself"},
        RefusedCase{"ExcelDriver", "Provider=MSDASQL;Driver={Microsoft Excel Driver (*.xls)};DBQ=/d/b.xls",
                    kProviderNotFound, "Workbooks"},
        RefusedCase{"SQLiteWithoutFile", "Driver=SQLite3;Database=;", kConnectionFailed, "no SQLite file"},
        RefusedCase{"Nothing", "Initial Catalog=x", kProviderNotFound, "no provider or driver"}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace vg::db
