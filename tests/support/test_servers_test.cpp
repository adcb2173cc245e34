// The test run's own database servers answer through the ODBC drivers the readers use, and refuse
// a wrong password with the server's own words.
#include "tests/support/test_servers.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

namespace {

struct ServerCase {
    const char* name;
    // Points to the overload that takes a password, so one test body can log in to either server
    // with the right password or a wrong one.
    std::string (vg::test::TestServers::*connection)(const std::string&) const;
    const char* refusal;  // part of the server's message for a wrong password
};

class TestServersTest : public ::testing::TestWithParam<ServerCase> {};

QSqlDatabase Open(const QString& name, const std::string& connection) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
    db.setDatabaseName(QString::fromStdString(connection));
    // The result of open() is left to the caller, who asks isOpen(): the refused login is an
    // expected outcome here, and lastError() on the returned handle keeps the server's message.
    db.open();
    return db;
}

TEST_P(TestServersTest, AnswersAQueryAndRefusesAWrongPassword) {
    const auto& servers = vg::test::Servers();
    const ServerCase& c = GetParam();
    {
        QSqlDatabase db = Open(QStringLiteral("good"), (servers.*c.connection)(servers.password));
        ASSERT_TRUE(db.isOpen()) << db.lastError().text().toStdString();
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT 40 + 2"))) << q.lastError().text().toStdString();
        // A fresh result stands before its first row, so next() has to succeed before value() can
        // be read.
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 42);
    }
    {
        QSqlDatabase db = Open(QStringLiteral("bad"), (servers.*c.connection)("not the password"));
        EXPECT_FALSE(db.isOpen());
        // Looks for a part of the message only, as the driver puts text of its own around the
        // server's words.
        EXPECT_NE(db.lastError().text().toStdString().find(c.refusal), std::string::npos)
            << db.lastError().text().toStdString();
    }
    // Both handles and the query went out of scope with the blocks above, as Qt requires before a
    // connection is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("good"));
    QSqlDatabase::removeDatabase(QStringLiteral("bad"));
}

// The casts choose between the overloads with and without a password, which share a name. The last
// argument names each case after its server, giving test names that end in /PostgreSQL and
// /MariaDB; GoogleTest wants such names unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Servers, TestServersTest,
    ::testing::Values(ServerCase{"PostgreSQL",
                                 static_cast<std::string (vg::test::TestServers::*)(const std::string&) const>(
                                     &vg::test::TestServers::PostgresOdbc),
                                 "password authentication failed"},
                      ServerCase{"MariaDB",
                                 static_cast<std::string (vg::test::TestServers::*)(const std::string&) const>(
                                     &vg::test::TestServers::MariaDbOdbc),
                                 "Access denied"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
