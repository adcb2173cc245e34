// The database connection and recordset on SQLite, PostgreSQL and MariaDB alike: ADO's moves,
// finds and end of data, the schema lists, and the connection opened for reading only.
#include "shared/database/logic/recordset.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/components/value_array.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/database/logic/connection.h"
#include "shared/database/logic/sql_text.h"
#include "shared/database/qt_database.h"
#include "tests/support/basic_error_testing.h"
#include "tests/support/sanitizer_build.h"
#include "tests/support/scratch_databases.h"
#include "tests/support/test_servers.h"

namespace vg::db {
namespace {

using test::DatabaseKind;
using test::ScratchDatabase;

// The number of the error the call raises, or 0 when it raises none; the tests below use 0 for
// success.
int errorOf(const std::function<void()>& call) { return testing::errorNumberOf(call); }

std::string descriptionOf(const std::function<void()>& call) { return testing::raisedError(call).description(); }

// Runs each test against every kind of database, each time with a new scratch database holding the
// same four records. Tests change data through db_ and read through connection_, which is opened
// for reading only.
class RecordsetTest : public ::testing::TestWithParam<DatabaseKind> {
protected:
    // The order matters: the backend has to be in place before connection_ opens, and the table
    // has to exist before the tests read it.
    void SetUp() override {
        InstallQtDatabaseBackend();
        db_ = std::make_unique<ScratchDatabase>(GetParam());
        // The tests lean on these values: IDs 1 to 4 match the positions when sorted, record 2 has
        // a quote in its name and no amount, and record 3 is in small letters. The names are
        // quoted because PostgreSQL would otherwise fold them to small letters.
        db_->execute({
            "CREATE TABLE \"Items\" (\"ID\" INTEGER, \"Name\" VARCHAR(40), \"Made\" DATE, \"Amount\" DOUBLE PRECISION)",
            "INSERT INTO \"Items\" VALUES (1, 'Anvil', '2024-01-05', 2.5)",
            "INSERT INTO \"Items\" VALUES (2, 'O''Brien', '2024-01-06', NULL)",
            "INSERT INTO \"Items\" VALUES (3, 'bolt', '2024-01-07', 7)",
            "INSERT INTO \"Items\" VALUES (4, 'Crate', '2024-01-08', 1.25)",
        });
        connection_.Open(db_->connectionString());
    }

    // An error raised by Open passes through to the caller, which is how the tests of refused
    // statements get its number.
    Recordset open(const std::string& sql) {
        Recordset rs;
        rs.Open(sql, connection_, adOpenStatic, adLockReadOnly, adCmdText);
        return rs;
    }

    Long countItems() {
        Recordset rs = open("SELECT COUNT(*) FROM \"Items\"");
        return rs.FieldValue(Long{0}).toLong();
    }

    // Declared before connection_, so it is destroyed after it: the connection goes first, then
    // the database it was using.
    std::unique_ptr<ScratchDatabase> db_;
    Connection connection_;
};

TEST_P(RecordsetTest, MovesFindsAndEndsWithErrorNoCurrentRecord) {
    // Without the ORDER BY a server may return the records in any order, and the positions checked
    // below would mean nothing.
    Recordset rs = open("SELECT \"ID\", \"Name\", \"Amount\" FROM \"Items\" ORDER BY \"ID\"");
    ASSERT_EQ(rs.FieldCount(), 3);
    EXPECT_EQ(rs.FieldName(1), "Name");
    EXPECT_FALSE(rs.IsBOF());
    // Records are counted from 1, whereas fields are counted from 0: FieldName(1) above is the
    // second field.
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    EXPECT_EQ(rs.FieldValue("name").toText(), "Anvil");  // by name, in any letter case
    EXPECT_DOUBLE_EQ(rs.FieldValue(Long{2}).toDouble(), 2.5);
    rs.MoveNext();
    EXPECT_TRUE(rs.FieldValue("Amount").isNull());

    rs.Find("[Name] = 'BOLT'");  // texts compare without regard to letter case
    EXPECT_EQ(rs.AbsolutePosition(), 3);
    // Find searches from the current record on. The last one stopped at record 3, and O'Brien is
    // record 2, so the search has to start over.
    rs.MoveFirst();
    rs.Find("Name='O''Brien'");  // a quote in the value, doubled in the criterion
    EXPECT_EQ(rs.FieldValue("ID").toLong(), 2);
    rs.Find("ID = '4'");  // a number field against a quoted number
    EXPECT_EQ(rs.AbsolutePosition(), 4);
    rs.MoveFirst();
    // Stands on record 4, so that Anvil, record 1, lies behind the next search.
    rs.Find("ID = '4'", 0, adSearchForward);
    rs.Find("Name = 'Anvil'");  // only from the current record on
    EXPECT_TRUE(rs.IsEOF());
    // Past the last record the position is the marker adPosEOF, not 5.
    EXPECT_EQ(rs.AbsolutePosition(), adPosEOF);
    EXPECT_EQ(errorOf([&] { rs.FieldValue("ID"); }), errnum::kNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.MoveNext(); }), errnum::kNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.GetRows(); }), errnum::kNoCurrentRecord);
    // A field that does not exist is reported as such even at the end of the data, where the lack
    // of a current record could have been reported instead.
    EXPECT_EQ(errorOf([&] { rs.Find("Nope = 1"); }), kItemNotFound);

    rs.MoveFirst();
    // A move relative to the current record: 1 + 2 is record 3.
    rs.Move(2);
    EXPECT_EQ(rs.FieldValue("ID").toLong(), 3);
    // Going beyond the last record by Move stops at the end without an error, while MoveNext from
    // the end, as above, raises one.
    rs.Move(5);
    EXPECT_TRUE(rs.IsEOF());
    // Setting a position also leads back from the end of the data.
    rs.SetAbsolutePosition(2);
    // Takes records 2 and 3 and leaves record 4 as the current one. The array's first dimension is
    // the field and its second the record, both from 0, so an upper bound of 1 means two records.
    const Value two = rs.GetRows(2);
    ASSERT_EQ(two.array().upper(2), 1);
    EXPECT_EQ(two.array().at(0, 0).toLong(), 2);
    EXPECT_EQ(two.array().at(1, 1).toText(), "bolt");
    // Without a count it takes all that is left: record 4 alone, three fields by one record, and
    // then the recordset is at its end.
    const Value rest = rs.GetRows();
    ASSERT_EQ(rest.array().upper(1), 2);
    ASSERT_EQ(rest.array().upper(2), 0);
    EXPECT_EQ(rest.array().at(0, 0).toLong(), 4);
    EXPECT_TRUE(rs.IsEOF());
}

TEST_P(RecordsetTest, AnEmptyResultIsAtItsStartAndItsEnd) {
    Recordset rs = open("SELECT \"ID\" FROM \"Items\" WHERE \"ID\" > 99");
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_TRUE(rs.IsBOF());
    // The fields are known from the statement, so their names can be read although there is no
    // record.
    EXPECT_EQ(rs.FieldName(0), "ID");
    // Even a move by 0 needs a current record.
    EXPECT_EQ(errorOf([&] { rs.Move(0); }), errnum::kNoCurrentRecord);
}

TEST_P(RecordsetTest, TablesAndViewsAreListedApartSortedByName) {
    // Made after connection_ was opened, so the lists must show the database as it is when they
    // are asked for.
    db_->execute({"CREATE TABLE \"alpha\" (\"a\" INTEGER)", "CREATE VIEW \"Middle\" AS SELECT \"ID\" FROM \"Items\""});
    auto names = [&](Long schema, const std::string& type) {
        std::string listed;
        // The fourth restriction is the type of table; an empty one restricts nothing.
        auto rs = connection_.OpenSchema(schema, {"", "", "", type});
        for (; !rs->IsEOF(); rs->MoveNext())
            listed += rs->FieldValue("TABLE_NAME").toText() + ":" + rs->FieldValue("TABLE_TYPE").toText() + " ";
        return listed;
    };
    // The order ignores letter case: sorted by character codes, alpha would come after Items.
    EXPECT_EQ(names(adSchemaTables, "TABLE"), "alpha:TABLE Items:TABLE ");
    EXPECT_EQ(names(adSchemaTables, "VIEW"), "Middle:VIEW ");
    EXPECT_EQ(names(adSchemaTables, ""), "alpha:TABLE Items:TABLE Middle:VIEW ");
    EXPECT_EQ(names(adSchemaViews, ""), "Middle:VIEW ");
}

TEST_P(RecordsetTest, ATableOpensByItsNameQuotedForTheDialect) {
    // The table's name is Net-Sales "Q"; in the SQL each quote inside it is doubled.
    db_->execute(
        {"CREATE TABLE \"Net-Sales \"\"Q\"\"\" (\"x\" INTEGER)", "INSERT INTO \"Net-Sales \"\"Q\"\"\" VALUES (7)"});
    Recordset rs;
    // Here the name is given as it is, and adCmdTable has Open quote it and write the SELECT.
    rs.Open("Net-Sales \"Q\"", connection_, adOpenStatic, adLockReadOnly, adCmdTable);
    EXPECT_EQ(rs.FieldValue("x").toLong(), 7);
    // The same recordset opens again without a Close. A name already in brackets works on every
    // kind of database, since the brackets are replaced by the dialect's own quotes.
    rs.Open("[Items]", connection_, adOpenStatic, adLockReadOnly, adCmdTable);
    EXPECT_EQ(rs.FieldCount(), 4);
}

// SQLite reads a name in double quotes that names no column as a text: its names go in brackets,
// so that a field the table lacks is refused there as on the servers.
TEST_P(RecordsetTest, AFieldTheTableLacksIsRefusedInTheDialectsQuotes) {
    // Asks the open connection for its dialect, so the same line gives [Weight] on SQLite,
    // "Weight" on PostgreSQL and `Weight` on MariaDB.
    const std::string sql = "SELECT " + QuoteIdentifier(connection_.dialect(), "Weight") + " FROM " +
                            QuoteIdentifier(connection_.dialect(), "Items");
    EXPECT_EQ(errorOf([&] { open(sql); }), kCommandFailed) << sql;
}

TEST_P(RecordsetTest, AReadingConnectionChangesNothing) {
    // Only that some error is raised is checked, not which one.
    EXPECT_NE(errorOf([&] { open("DELETE FROM \"Items\""); }), 0);
    EXPECT_NE(errorOf([&] { open("UPDATE \"Items\" SET \"Name\" = 'x'"); }), 0);
    // The text begins with a harmless SELECT, so a check of the first word alone would let it
    // through.
    const std::string second = descriptionOf([&] { open("SELECT 1; DELETE FROM \"Items\""); });
    EXPECT_NE(second.find("more than one statement"), std::string::npos) << second;
    EXPECT_EQ(errorOf([&] { open("SELECT 'a;b' FROM \"Items\";"); }), 0);  // a ";" in a text, one at the end
    // The errors alone would not prove that nothing was changed; the four records still being
    // there does.
    EXPECT_EQ(countItems(), 4);
}

TEST_P(RecordsetTest, ValuesAreBoundAsParameters) {
    Recordset rs;
    // The quote in O'Brien is not doubled, because the value travels apart from the SQL text and
    // is never parsed as part of it.
    rs.OpenWithParameters("SELECT \"ID\" FROM \"Items\" WHERE \"Name\" = ?", connection_, {Value("O'Brien")});
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.FieldValue(Long{0}).toLong(), 2);
}

TEST_P(RecordsetTest, AFailedConnectionSaysWhichSourceAndWhy) {
    Connection other;
    if (GetParam() == DatabaseKind::SQLite) {
        // The directory is missing as well as the file, so SQLite cannot simply create an empty
        // database there.
        const std::string missing = (std::filesystem::temp_directory_path() / "vg-no-such-dir" / "none.db").string();
        const std::string why = descriptionOf([&] { other.Open("Driver={SQLite3 ODBC Driver};Database=" + missing); });
        EXPECT_NE(why.find("the SQLite file " + missing), std::string::npos) << why;
        EXPECT_FALSE(std::filesystem::exists(missing));
        // The rest is about a refused password, which a SQLite file does not have.
        return;
    }
    // Keeps the error itself, as both its number and its description are checked.
    const BasicError failure = testing::raisedError([&] { other.Open(db_->connectionStringWithPassword("wrong")); });
    const std::string why = failure.description();
    EXPECT_EQ(failure.number(), kConnectionFailed);
    const bool postgres = GetParam() == DatabaseKind::PostgreSQL;
    EXPECT_NE(
        why.find(postgres ? "Cannot connect to the PostgreSQL server /" : "Cannot connect to the MariaDB server /"),
        std::string::npos)
        << why;
    // The server's own reason has to come through in the message, not just the fact that the
    // connection failed.
    EXPECT_NE(why.find(postgres ? "password authentication failed" : "Access denied"), std::string::npos) << why;
    EXPECT_EQ(why.find("wrong"), std::string::npos) << "the password shows: " << why;
}

// A user and a database whose names hold ";" and braces, made on the test run's server for
// the test, reached through the strings the connection wizard makes and through ODBC strings.
TEST_P(RecordsetTest, NamesHoldingSemicolonsAndBracesReachTheirUserAndDatabase) {
    if (GetParam() == DatabaseKind::SQLite) GTEST_SKIP() << "SQLite has no users";
    const bool postgres = GetParam() == DatabaseKind::PostgreSQL;
    // The process's number keeps test runs that share a server from using each other's user and
    // database.
    const std::string unique = std::to_string(::getpid());
    const std::string user = "vg;u{" + unique + "}", database = "vg;d}" + unique, password = "p;w}x";
    // PostgreSQL takes a role as a quoted name; MariaDB takes a user as a text together with the
    // host it connects from.
    const std::string quoted = postgres ? "\"" + Replace(user, "\"", "\"\"") + "\"" : "'" + user + "'@'localhost'";
    const std::string base = postgres ? "\"" + database + "\"" : "`" + database + "`";
    std::vector<std::string> make, drop;
    if (postgres) {
        // The role comes first because the database names it as its owner. Dropping goes the other
        // way round, since PostgreSQL does not drop a role that still owns a database.
        make = {"CREATE ROLE " + quoted + " LOGIN PASSWORD '" + password + "'",
                "CREATE DATABASE " + base + " OWNER " + quoted};
        // FORCE ends sessions still open on the database, which would otherwise block the drop.
        drop = {"DROP DATABASE IF EXISTS " + base + " WITH (FORCE)", "DROP ROLE IF EXISTS " + quoted};
    } else {
        make = {"CREATE USER " + quoted + " IDENTIFIED BY '" + password + "'", "CREATE DATABASE " + base,
                "GRANT ALL ON " + base + ".* TO " + quoted};
        drop = {"DROP DATABASE IF EXISTS " + base, "DROP USER IF EXISTS " + quoted};
    }
    try {
        // Clears what an earlier run with the same process number may have left; IF EXISTS makes
        // it harmless when there is nothing.
        db_->execute(drop);
        db_->execute(make);
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    const test::TestServers& servers = test::Servers();
    // Puts a value in braces and doubles each closing one inside, so that vg;d}12 becomes
    // {vg;d}}12} and neither the semicolon nor the brace ends it early.
    const auto braced = [](const std::string& v) { return "{" + Replace(v, "}", "}}") + "}"; };
    const std::vector<std::string> strings =
        postgres
            ? std::vector<std::string>{"Provider=PostgreSQL OLE DB Provider;Data Source=" + servers.postgresSocketDir +
                                           ";Port=" + servers.postgresPort + ";location=" + braced(database) +
                                           ";User ID=" + braced(user) + ";password=" + braced(password) +
                                           ";timeout=1000",
                                       "Driver={PostgreSQL Unicode};Servername=" + servers.postgresSocketDir +
                                           ";Port=" + servers.postgresPort + ";Database=" + braced(database) +
                                           ";Uid=" + braced(user) + ";Pwd=" + braced(password)}
            : std::vector<std::string>{
                  "Provider=MySQLProv;Data Source=" + braced(database) + ";User Id=" + braced(user) +
                      ";Password=" + braced(password) + ";Socket=" + servers.mariaDbSocket,
                  "Driver={MariaDB Unicode};Socket=" + servers.mariaDbSocket + ";Database=" + braced(database) +
                      ";Uid=" + braced(user) + ";Pwd=" + braced(password)};
    // Asks the server who is connected and to what, so a name cut short or left in its braces
    // would show.
    const std::string who = postgres ? "SELECT CURRENT_USER, CURRENT_DATABASE()" : "SELECT CURRENT_USER(), DATABASE()";
    for (const std::string& connection : strings) {
        Connection theirs;
        const int failed = errorOf([&] { theirs.Open(connection); });
        // The second Open is part of the message, which gtest evaluates only when the check fails;
        // it fetches the reason for the failure.
        EXPECT_EQ(failed, 0) << connection << "\n" << descriptionOf([&] { theirs.Open(connection); });
        // Goes on instead of leaving the test, so that the user and the database are still dropped
        // below.
        if (failed != 0) continue;
        Recordset rs;
        rs.Open(who, theirs, adOpenStatic, adLockReadOnly, adCmdText);
        // MariaDB's CURRENT_USER() adds the host to the name, PostgreSQL's does not.
        EXPECT_EQ(rs.FieldValue(Long{0}).toText(), postgres ? user : user + "@localhost") << connection;
        EXPECT_EQ(rs.FieldValue(Long{1}).toText(), database) << connection;
    }
    try {
        db_->execute(drop);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}

// The bytes the process's allocator hands out now.
long long bytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped on their own and counted only in hblkhd, so both figures are needed.
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

// A forward-only recordset reads on through 100,000 records a chunk at a time holding little more
// than a chunk, since it lets go of what it has handed over; it refuses to go back, as ADO's does.
TEST_P(RecordsetTest, AForwardOnlyRecordsetLetsGoOfThePassedRecordsAndRefusesToGoBack) {
    constexpr Long kRecords = 100000, kChunk = 1000;
    // Each statement makes the numbers 1 to 100,000 without a stored table. MariaDB needs CONCAT,
    // since || means OR there by default.
    const std::string series =
        GetParam() == DatabaseKind::PostgreSQL ? "SELECT g, g * 0.5, 'n' || g FROM generate_series(1, 100000) g"
        : GetParam() == DatabaseKind::MariaDB  ? "SELECT seq, seq * 0.5, CONCAT('n', seq) FROM seq_1_to_100000"
                                               : "WITH RECURSIVE s(g) AS (SELECT 1 UNION ALL SELECT g + 1 FROM s "
                                                 "WHERE g < 100000) SELECT g, g * 0.5, 'n' || g FROM s";
    Recordset rs;
    rs.Open(series, connection_, adOpenForwardOnly, adLockReadOnly, adCmdText);
    // Allowed because no record has been passed yet; the same call is refused further down.
    rs.MoveFirst();  // at the first record still
    // Measured after the opening, so that only growth during the reading counts.
    const long long before = bytesInUse();
    long long most = 0;
    Long read = 0;
    while (!rs.IsEOF()) {
        const Value chunk = rs.GetRows(kChunk);
        // The chunks must begin with 1, 1001, 2001 and so on, which shows that no record is lost
        // or repeated between them.
        ASSERT_EQ(chunk.array().at(0, 0).toLong(), read + 1);
        // The upper bound counts from 0: a full chunk has 999, which adds 1000.
        read += chunk.array().upper(2) + 1;
        // Taken while the chunk is still held, so the figure includes it.
        most = std::max(most, bytesInUse() - before);
        // After two chunks, 2000 records have been passed and 2001 is the current one. The three
        // refused moves must leave it so, which the position and the value then confirm.
        if (read == 2 * kChunk) {
            EXPECT_EQ(errorOf([&] { rs.MoveFirst(); }), kCannotFetchBackwards);
            EXPECT_EQ(errorOf([&] { rs.MovePrevious(); }), kCannotFetchBackwards);
            EXPECT_EQ(errorOf([&] { rs.Move(-1); }), kCannotFetchBackwards);
            EXPECT_EQ(rs.AbsolutePosition(), read + 1);
            EXPECT_EQ(rs.FieldValue(Long{0}).toLong(), read + 1);
        }
    }
    EXPECT_EQ(read, kRecords);
    // The records read would take some 12 MB held as values.
    if (!testing::kBuiltWithAddressSanitizer) EXPECT_LT(most, 3LL << 20) << most << " bytes held at most";
}

// Each test is run once for each kind that AllDatabaseKinds lists, and the kind's name ends the
// test's name, so a failure shows which database it came from.
INSTANTIATE_TEST_SUITE_P(Databases, RecordsetTest, ::testing::ValuesIn(test::AllDatabaseKinds()),
                         [](const auto& c) { return test::KindName(c.param); });

}  // namespace
}  // namespace vg::db
