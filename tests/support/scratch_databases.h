// Databases of a test's own, alike on SQLite and on the test run's PostgreSQL and MariaDB
// servers: each is made when the object is and dropped with it, under a name no other test
// uses, so that tests running at once never see each other's tables.
#pragma once

#include <string>
#include <vector>

namespace vg::test {

enum class DatabaseKind { SQLite, PostgreSQL, MariaDB };

// The three kinds, for a table of cases over them, and their names for the cases.
const std::vector<DatabaseKind>& AllDatabaseKinds();
std::string KindName(DatabaseKind kind);

class ScratchDatabase {
public:
    explicit ScratchDatabase(DatabaseKind kind);
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    DatabaseKind kind() const { return kind_; }
    // The connection string as a chart file holds it (an ODBC string, or the SQLite file's).
    const std::string& connectionString() const { return connection_; }
    // The same with a wrong password (the SQLite file's own string for SQLite).
    std::string connectionStringWithPassword(const std::string& password) const;
    // Runs the statements, one at a time, with the right to write; throws std::runtime_error
    // with the driver's message when one fails.
    void execute(const std::vector<std::string>& statements);

private:
    DatabaseKind kind_;
    std::string name_;        // the database's name, or the SQLite file
    std::string connection_;  // for the code under test
    std::string writer_;      // the Qt connection that makes the fixture
};

}  // namespace vg::test
