// The Test button of the connection-string panel on real databases: a SQLite file chosen on the
// source panel, and the test run's PostgreSQL and MariaDB servers reached through the kinds'
// templates, filled in the boxes as a user fills them. A wrong password gets the server's own
// words, and never shows the password.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "hookup/logic/conn_wizard.h"
#include "platform/secrets/logic/secret_store.h"
#include "shared/database/qt_database.h"
#include "shared/passwords/connection_passwords.h"
#include "tests/hookup/logic/wizard_test_support.h"
#include "tests/support/scratch_databases.h"
#include "tests/support/test_servers.h"

namespace vg::hookup {
namespace {

using test::DatabaseKind;

struct ServerCase {
    const char* name;
    DatabaseKind kind;
    int row;              // the kind of database chosen on the source panel
    const char* refusal;  // part of the server's words for a wrong password
};

void PrintTo(const ServerCase& c, std::ostream* os) { *os << c.name; }

class ConnectionTestOnServers : public testing::WizardTest, public ::testing::WithParamInterface<ServerCase> {
protected:
    void SetUp() override {
        WizardTest::SetUp();
        db::InstallQtDatabaseBackend();
        db_ = std::make_unique<test::ScratchDatabase>(GetParam().kind);
        db_->execute({"CREATE TABLE \"Lines\" (\"LineNo\" INTEGER)"});
    }
    void TearDown() override {
        db_.reset();
        WizardTest::TearDown();
    }

    // The box of the keyword, as the panel shows it.
    ArgumentBox& box(const std::string& keyword) {
        for (ArgumentBox& pair : wizard->form.arguments.pairs)
            if (pair.keyword == keyword) return pair;
        ADD_FAILURE() << "no box for " << keyword;
        static ArgumentBox none;
        return none;
    }
    std::string argument(const char* keyword) {
        for (const ConnectionArgument& a : SplitConnectionArguments(db_->connectionString()))
            if (a.keyword == keyword) return a.value;
        return {};
    }

    // The source panel and the connection-string panel, as a user goes through them; the boxes
    // then hold the password given.
    void reachConnectionString(const std::string& password) {
        const ServerCase& c = GetParam();
        startAtStart();
        if (c.kind == DatabaseKind::SQLite) window.files = {argument("Database")};
        chooseSource(SourceOption::OtherDatabase, c.row);
        // A SQLite file has nothing to edit: the panel passes itself over, and Back shows it.
        if (panel() == kRowsPanel) wizard->Back();
        ASSERT_EQ(panel(), kConnectionStringPanel);
        const test::TestServers* servers = nullptr;
        if (c.kind != DatabaseKind::SQLite) servers = &test::Servers();
        if (c.kind == DatabaseKind::PostgreSQL) {
            box("Data Source").text = servers->postgresSocketDir;
            box("location").text = argument("Database");
            box("User Id").text = servers->user;
            box("Password").text = password;
            wizard->form.arguments.others = "timeout=1000;Port=" + servers->postgresPort;
        } else if (c.kind == DatabaseKind::MariaDB) {
            box("Data Source").text = argument("Database");
            box("User Id").text = servers->user;
            box("Password").text = password;
            wizard->form.arguments.others = "Socket=" + servers->mariaDbSocket;
        }
        boxes.clear();
    }

    std::unique_ptr<test::ScratchDatabase> db_;
};

TEST_P(ConnectionTestOnServers, SaysTheConnectionIsOkOrWhatTheServerSaid) {
    const ServerCase& c = GetParam();
    const std::string password = c.kind == DatabaseKind::SQLite ? "" : test::Servers().password;
    reachConnectionString(password);
    wizard->Test();
    EXPECT_EQ(prompts(), std::vector<std::string>{"Connection ok"});
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].buttons, 64);
    // What was tested is kept, around the file when there is one.
    EXPECT_FALSE(conn.ExDataOtherBeforeFileName.empty());
    if (c.kind == DatabaseKind::SQLite) {
        EXPECT_EQ(conn.ExDataOtherBeforeFileName, "Driver=SQLite3 ODBC Driver;Database=");
        EXPECT_EQ(conn.ExDataFileName, argument("Database"));
        return;
    }
    const std::string kept = conn.ExDataOtherBeforeFileName + conn.ExDataOtherAfterFileName;
    EXPECT_EQ(kept.find(password), std::string::npos) << kept;

    box("Password").text = "wr0ng";
    boxes.clear();
    wizard->Test();
    ASSERT_EQ(boxes.size(), 1u);
    const std::string& why = boxes[0].prompt;
    EXPECT_EQ(boxes[0].buttons, 48);
    EXPECT_NE(why.find(c.refusal), std::string::npos) << why;
    const std::string tail = "\r\n\r\nPlease check the connection string.";
    ASSERT_GT(why.size(), tail.size());
    EXPECT_EQ(why.substr(why.size() - tail.size()), tail);
    EXPECT_EQ(why.find("wr0ng"), std::string::npos) << "the password shows: " << why;
    EXPECT_EQ(panel(), kConnectionStringPanel);
}

// An existing link read through a stored query opens on its panel, with the queries the
// database lists and the one it reads.
TEST_P(ConnectionTestOnServers, TheStoredProcedurePanelListsTheQueriesOfTheDatabase) {
    db_->execute({"CREATE VIEW \"LineIds\" AS SELECT \"LineNo\" FROM \"Lines\""});
    conn.blnEnterAtEnd = true;
    conn.ExDataFileType = 4;
    conn.ExDataOtherBeforeFileName = db_->connectionString();
    conn.ExDatablnStoredProcInSQLClause = true;
    conn.ExDataSQL = "LineIds";
    start();
    ASSERT_EQ(panel(), kStoredProcPanel);
    EXPECT_EQ(wizard->form.storedProcs, std::vector<std::string>{"LineIds"});
    EXPECT_EQ(wizard->form.storedProc, "LineIds");
    EXPECT_EQ(wizard->form.focus, "cmbStoredProc");
}

INSTANTIATE_TEST_SUITE_P(Kinds, ConnectionTestOnServers,
                         ::testing::Values(ServerCase{"SQLiteFile", DatabaseKind::SQLite, 13, ""},
                                           ServerCase{"PostgreSQL", DatabaseKind::PostgreSQL, 10,
                                                      "password authentication failed"},
                                           ServerCase{"MariaDB", DatabaseKind::MariaDB, 6, "Access denied"}),
                         [](const ::testing::TestParamInfo<ServerCase>& c) { return std::string(c.param.name); });

// A data source that the machine's ODBC set-up names, written whole as a kind of its own: the
// test run's PostgreSQL server under a name of its own.
class ConnectionTestOfADataSource : public testing::WizardTest {};

TEST_F(ConnectionTestOfADataSource, ADataSourceOfTheMachineIsReachedByItsName) {
    db::InstallQtDatabaseBackend();
    // The driver manager reads its set-up once, at the first connection.
    const test::TestServers& servers = test::Servers();
    const std::string ini = ::testing::TempDir() + "hookup_odbc.ini";
    std::ofstream(ini) << "[PlantLines]\nDriver=PostgreSQL Unicode\nServername=" << servers.postgresSocketDir
                       << "\nPort=" << servers.postgresPort << "\nDatabase=" << servers.database << "\n";
    const char* before = std::getenv("ODBCINI");
    const std::string kept = before ? before : "";
    setenv("ODBCINI", ini.c_str(), 1);

    startAtStart();
    window.editor = [&](const std::string&) {
        return "DSN=PlantLines;Uid=" + servers.user + ";Pwd=" + servers.password;
    };
    chooseSource(SourceOption::OtherDatabase, 16);  // the editor opens, and Next follows
    ASSERT_EQ(panel(), kRowsPanel);
    wizard->Back();
    boxes.clear();
    wizard->Test();
    EXPECT_EQ(prompts(), std::vector<std::string>{"Connection ok"});
    EXPECT_EQ(wizard->form.arguments.others.find(servers.password), std::string::npos);

    if (before)
        setenv("ODBCINI", kept.c_str(), 1);
    else
        unsetenv("ODBCINI");
    std::remove(ini.c_str());
}

// An Access file goes to mdbtools' driver: a file that is no Access database is refused with
// the driver's words, and the wizard stays on the panel.
class ConnectionTestOfAFile : public testing::WizardTest {};

TEST_F(ConnectionTestOfAFile, AFileThatIsNoAccessDatabaseIsRefusedWithTheDriversWords) {
    db::InstallQtDatabaseBackend();
    const std::string file = ::testing::TempDir() + "not_access.mdb";
    std::ofstream(file) << "no database in here\n";
    startAtStart();
    window.files = {file};
    chooseSource(SourceOption::AccessFile);
    ASSERT_EQ(panel(), kConnectionStringPanel);
    boxes.clear();
    wizard->Test();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].buttons, 48);
    const std::string& why = boxes[0].prompt;
    EXPECT_NE(why.find(file), std::string::npos) << why;
    EXPECT_NE(why.find("\r\n\r\nPlease check the connection string."), std::string::npos) << why;
    EXPECT_EQ(conn.ExDataOtherBeforeFileName, "Provider=MSDASQL;Driver={Microsoft Access Driver (*.mdb)};Dbq=");
    EXPECT_EQ(panel(), kConnectionStringPanel);
    std::remove(file.c_str());
}

}  // namespace
}  // namespace vg::hookup
