// A server of the test run that stops answering (SIGSTOP on its process): connecting and a
// statement end within the time limits of the settings with a message that says so, and a wait
// that the windows' watcher cancels ends at once. The thread that waits lets the watcher run all
// the while. A statement whose wait is cancelled is stopped on the server. These tests run
// alone, since they stop a server that the other tests use.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "runtime/long_wait.h"
#include "shared/database/logic/connection.h"
#include "shared/database/logic/recordset.h"
#include "shared/database/qt_database.h"
#include "tests/support/basic_error_testing.h"
#include "tests/support/scratch_databases.h"
#include "tests/support/stopped_server.h"
#include "tests/support/test_servers.h"

namespace vg::db {
namespace {

using test::DatabaseKind;

// The rounds of the waits, and a Cancel after the seconds given.
class CountingWatcher : public WaitWatcher {
public:
    void waiting(LongWait& wait) override {
        ++rounds;
        what = wait.what();
        if (cancelAfterSeconds > 0 && wait.secondsWaited() > cancelAfterSeconds) {
            wait.cancel();
            cancelled = std::chrono::steady_clock::now();
        }
    }
    void waitOver(const LongWait&) override { ++over; }

    double cancelAfterSeconds = 0;
    int rounds = 0, over = 0;
    std::string what;
    std::chrono::steady_clock::time_point cancelled;
};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class ServerWaitsTest : public ::testing::TestWithParam<DatabaseKind> {
protected:
    void SetUp() override {
        InstallQtDatabaseBackend();
        previousSettings_ = installUserSettings(std::make_shared<MemoryUserSettings>());
        SaveSetting("Varigram", "Database", "ConnectionTimeout", "2");
        SaveSetting("Varigram", "Database", "CommandTimeout", "2");
        previousWatcher_ = installWaitWatcher(watcher_);
        db_ = std::make_unique<test::ScratchDatabase>(GetParam());
    }
    void TearDown() override {
        db_.reset();
        installWaitWatcher(previousWatcher_);
        installUserSettings(previousSettings_);
    }
    bool postgres() const { return GetParam() == DatabaseKind::PostgreSQL; }
    pid_t serverPid() const { return postgres() ? test::Servers().PostgresPid() : test::Servers().MariaDbPid(); }

    std::shared_ptr<CountingWatcher> watcher_ = std::make_shared<CountingWatcher>();
    std::unique_ptr<test::ScratchDatabase> db_;

private:
    std::shared_ptr<UserSettings> previousSettings_;
    std::shared_ptr<WaitWatcher> previousWatcher_;
};

TEST_P(ServerWaitsTest, ConnectingToAServerThatDoesNotAnswerEndsAtTheTimeLimit) {
    const auto started = std::chrono::steady_clock::now();
    BasicError failure(0);
    {
        const testing::StoppedServer stopped(serverPid(), 30);
        Connection connection;
        failure = testing::raisedError([&] { connection.Open(db_->connectionString()); });
    }
    EXPECT_LT(secondsSince(started), 6.0);
    EXPECT_EQ(failure.number(), kConnectionFailed);
    EXPECT_EQ(
        failure.description().rfind(
            postgres() ? "Cannot connect to the PostgreSQL server /" : "Cannot connect to the MariaDB server /", 0),
        0u)
        << failure.description();
    EXPECT_NE(failure.description().find(": it did not answer within 2 seconds"), std::string::npos)
        << failure.description();
    // The windows ran while it waited, and the wait showed what it waited for.
    EXPECT_GT(watcher_->rounds, 10);
    EXPECT_EQ(watcher_->what.rfind("Connecting to the ", 0), 0u) << watcher_->what;
    EXPECT_GE(watcher_->over, 1);

    // The server answers again: a new connection reads.
    Connection again;
    again.Open(db_->connectionString());
    Recordset rs;
    rs.Open("SELECT 1", again, adOpenStatic, adLockReadOnly, adCmdText);
    EXPECT_EQ(rs.FieldValue(Long{0}).toLong(), 1);
}

TEST_P(ServerWaitsTest, AStatementThatGetsNoAnswerIsStoppedAtTheTimeLimit) {
    Connection connection;
    connection.Open(db_->connectionString());
    // PostgreSQL answers each connection from a process of its own.
    pid_t server = serverPid();
    if (postgres()) {
        Recordset own;
        own.Open("SELECT pg_backend_pid()", connection, adOpenStatic, adLockReadOnly, adCmdText);
        server = static_cast<pid_t>(own.FieldValue(Long{0}).toLong());
    }
    const auto started = std::chrono::steady_clock::now();
    BasicError failure(0);
    {
        const testing::StoppedServer stopped(server, 30);
        Recordset rs;
        failure =
            testing::raisedError([&] { rs.Open("SELECT 2", connection, adOpenStatic, adLockReadOnly, adCmdText); });
    }
    EXPECT_LT(secondsSince(started), 6.0);
    EXPECT_EQ(failure.number(), kCommandFailed);
    EXPECT_EQ(failure.description().rfind("The statement was stopped: the ", 0), 0u) << failure.description();
    EXPECT_NE(failure.description().find(" did not answer within 2 seconds"), std::string::npos)
        << failure.description();
    EXPECT_EQ(watcher_->what.rfind("Reading from the ", 0), 0u) << watcher_->what;
}

TEST_P(ServerWaitsTest, AStatementSlowerThanTheLimitIsStoppedWithTheServersWords) {
    Connection connection;
    connection.Open(db_->connectionString());
    const auto started = std::chrono::steady_clock::now();
    Recordset rs;
    const BasicError failure = testing::raisedError([&] {
        rs.Open(postgres() ? "SELECT pg_sleep(6)" : "SELECT SLEEP(6)", connection, adOpenStatic, adLockReadOnly,
                adCmdText);
    });
    EXPECT_LT(secondsSince(started), 4.5);
    EXPECT_EQ(failure.number(), kCommandFailed);
    EXPECT_NE(failure.description().find(" did not answer within 2 seconds ("), std::string::npos)
        << failure.description();
}

TEST_P(ServerWaitsTest, AWaitThatTheUserCancelsEndsAtOnce) {
    SaveSetting("Varigram", "Database", "ConnectionTimeout", "60");
    watcher_->cancelAfterSeconds = 0.3;
    const auto started = std::chrono::steady_clock::now();
    BasicError failure(0);
    {
        const testing::StoppedServer stopped(serverPid(), 30);
        Connection connection;
        failure = testing::raisedError([&] { connection.Open(db_->connectionString()); });
        EXPECT_LT(secondsSince(started), 1.5);
    }
    EXPECT_EQ(failure.number(), errnum::kUserInterrupt);
    EXPECT_EQ(failure.description().rfind("Connecting to the ", 0), 0u) << failure.description();
    EXPECT_NE(failure.description().find(" was cancelled"), std::string::npos) << failure.description();
}

// The connection templates' PostgreSQL row asks for "timeout=1000": against a server that does
// not answer, the wait still ends at the limit of the settings.
TEST_P(ServerWaitsTest, ATemplatesLongTimeOutDoesNotMakeTheConnectingWaitLonger) {
    if (!postgres()) GTEST_SKIP() << "only the PostgreSQL template gives a time-out";
    const auto& s = test::Servers();
    const std::string templated = "Provider=PostgreSQL OLE DB Provider;Data Source=" + s.postgresSocketDir +
                                  ";location=" + s.database + ";User ID=" + s.user + ";password=" + s.password +
                                  ";timeout=1000;Port=" + s.postgresPort;
    const auto started = std::chrono::steady_clock::now();
    BasicError failure(0);
    {
        const testing::StoppedServer stopped(serverPid(), 30);
        Connection connection;
        failure = testing::raisedError([&] { connection.Open(templated); });
    }
    EXPECT_LT(secondsSince(started), 6.0);
    EXPECT_EQ(failure.number(), kConnectionFailed) << failure.description();
    EXPECT_NE(failure.description().find(": it did not answer within 2 seconds"), std::string::npos)
        << failure.description();
}

// The user cancels the wait for a slow statement: the server stops it, and the session that ran
// it ends, within a second, as the server's own list of its sessions shows.
TEST_P(ServerWaitsTest, AStatementWhoseWaitIsCancelledIsStoppedOnTheServerWithinASecond) {
    SaveSetting("Varigram", "Database", "CommandTimeout", "60");
    Connection connection;
    connection.Open(db_->connectionString());
    Long session = 0;
    {
        Recordset own;
        own.Open(postgres() ? "SELECT pg_backend_pid()" : "SELECT CONNECTION_ID()", connection, adOpenStatic,
                 adLockReadOnly, adCmdText);
        session = own.FieldValue(Long{0}).toLong();
    }
    watcher_->cancelAfterSeconds = 0.5;
    Recordset slow;
    const int raised = testing::errorNumberOf([&] {
        slow.Open(postgres() ? "SELECT pg_sleep(20)" : "SELECT SLEEP(20)", connection, adOpenStatic, adLockReadOnly,
                  adCmdText);
    });
    EXPECT_EQ(raised, errnum::kUserInterrupt);
    watcher_->cancelAfterSeconds = 0;
    const auto cancelled = watcher_->cancelled;

    // What the server lists of the session and of the statement, from a connection of the test's.
    Connection watching;
    watching.Open(db_->connectionString());
    const std::string listed =
        postgres() ? "SELECT count(*) FROM pg_stat_activity WHERE pid = " + std::to_string(session) +
                         " OR query LIKE 'SELECT pg_sleep(20)%'"
                   : "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = " + std::to_string(session) +
                         " OR INFO LIKE 'SELECT SLEEP(20)%'";
    Long left = -1;
    double after = 0;
    do {
        Recordset rs;
        rs.Open(listed, watching, adOpenStatic, adLockReadOnly, adCmdText);
        left = rs.FieldValue(Long{0}).toLong();
        after = secondsSince(cancelled);
    } while (left != 0 && after < 5);
    EXPECT_EQ(left, 0) << "the statement still runs on the server " << after << " s after the Cancel";
    EXPECT_LT(after, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Servers, ServerWaitsTest, ::testing::Values(DatabaseKind::PostgreSQL, DatabaseKind::MariaDB),
                         [](const auto& c) { return test::KindName(c.param); });

}  // namespace
}  // namespace vg::db
