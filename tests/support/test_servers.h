// The database servers that the test run starts for the tests that connect to one
// (scripts/test_servers.sh, declared with vg_add_test(... SERVERS)): a PostgreSQL and a MariaDB
// server of the build's own, reached through Unix sockets only.
#pragma once

#include <string>

namespace vg::test {

struct TestServers {
    std::string postgresSocketDir;  // the folder that holds PostgreSQL's socket
    std::string postgresPort;       // the port in the socket's name
    std::string mariaDbSocket;      // MariaDB's socket file
    std::string database;           // a database of that name exists on both servers
    std::string user;               // an account with every right on both servers
    std::string password;
    std::string folder;  // where both servers run (their pid files are there)

    // ODBC connection strings (unixODBC, Debian's drivers) to the test database.
    std::string PostgresOdbc() const;
    std::string MariaDbOdbc() const;
    // The same with another password, for the tests of a refused login.
    std::string PostgresOdbc(const std::string& password) const;
    std::string MariaDbOdbc(const std::string& password) const;
    // The same servers with another database of theirs.
    TestServers On(const std::string& otherDatabase) const;

    // The process ids of the servers, from their pid files (PostgreSQL's postmaster, which
    // starts a process for every connection; MariaDB's one process).
    int PostgresPid() const;
    int MariaDbPid() const;
};

// The servers of this test run; throws std::runtime_error saying what is missing when the test
// was started without them (run it through ctest, which starts them first).
const TestServers& Servers();

}  // namespace vg::test
