// The one table that turns a chart file's connection string into this system's driver and its
// string: every row, and the strings no driver here takes.
#include "shared/database/logic/connection_targets.h"

#include <gtest/gtest.h>

#include "runtime/errors.h"

namespace vg::db {
namespace {

struct TargetCase {
    const char* name;
    const char* connection;
    const char* driver;
    const char* database;
    Dialect dialect;
    const char* where;
};

class ConnectionTargetsTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(ConnectionTargetsTest, TranslatesTheStringForTheDriverHere) {
    const TargetCase& c = GetParam();
    const DriverTarget t = TranslateConnectionString(c.connection);
    EXPECT_EQ(t.driver, c.driver);
    EXPECT_EQ(t.database, c.database);
    EXPECT_EQ(t.dialect, c.dialect);
    EXPECT_EQ(t.where, c.where);
}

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
                   "QODBC", "Driver=PostgreSQL Unicode;Servername=db.example;Database=sales;Uid=ann;Pwd={p;w}",
                   Dialect::PostgreSQL, "the PostgreSQL server db.example, database sales"},
        TargetCase{"PostgresOdbc",
                   "Provider=MSDASQL;Driver={PostgreSQL ANSI};Servername=/run/pg;Port=5433;Database=q;Uid=u;Pwd=p;",
                   "QODBC", "Driver=PostgreSQL Unicode;Servername=/run/pg;Port=5433;Database=q;Uid=u;Pwd=p",
                   Dialect::PostgreSQL, "the PostgreSQL server /run/pg (port 5433), database q"},
        TargetCase{"MySqlOleDb", "Provider=MySQLProv;Data Source=plant;User Id=u;Password=p;", "QODBC",
                   "Driver=MariaDB Unicode;Server=localhost;Database=plant;Uid=u;Pwd=p", Dialect::MariaDB,
                   "the MariaDB server on this machine, database plant"},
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
                   "the ODBC data source Plant"}),
    [](const auto& c) { return std::string(c.param.name); });

struct RefusedCase {
    const char* name;
    const char* connection;
    int error;
    const char* words;
};

class RefusedTargetsTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTargetsTest, SaysWhyNoDriverTakesIt) {
    const RefusedCase& c = GetParam();
    try {
        TranslateConnectionString(c.connection);
        FAIL() << "taken";
    } catch (const BasicError& e) {
        EXPECT_EQ(e.number(), c.error);
        EXPECT_NE(e.description().find(c.words), std::string::npos) << e.description();
    }
}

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
