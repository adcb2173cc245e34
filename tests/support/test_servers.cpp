// Reads how to reach the test run's database servers from the file that their start wrote.
#include "tests/support/test_servers.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>

namespace vg::test {

namespace {

std::map<std::string, std::string> ReadEnvFile(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("the test servers' file " + path +
                                 " cannot be read; run the test through ctest, which starts the servers");
    std::map<std::string, std::string> values;
    std::string line;
    while (std::getline(in, line)) {
        // Splits at the first "=", so a value may hold more of them: "A=b=c" gives A the value
        // "b=c". Lines without one are skipped, a repeated name keeps its last value, and quotes
        // or spaces stay part of the value.
        const auto eq = line.find('=');
        if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

// An empty value counts as missing, so a half-written setting fails here by name and not later as
// an obscure connection error.
std::string Required(const std::map<std::string, std::string>& values, const std::string& name,
                     const std::string& path) {
    auto it = values.find(name);
    if (it == values.end() || it->second.empty())
        throw std::runtime_error("the test servers' file " + path + " has no " + name +
                                 "; did the servers start? (ctest -R test_servers_start)");
    return it->second;
}

// Every setting is required: the first one missing throws, and no partly filled TestServers is
// returned.
TestServers Load() {
    const char* path = std::getenv("VG_TEST_SERVERS_ENV");
    if (!path || !*path)
        throw std::runtime_error(
            "VG_TEST_SERVERS_ENV is not set; declare the test with SERVERS and run it through ctest");
    const auto values = ReadEnvFile(path);
    TestServers s;
    s.postgresSocketDir = Required(values, "VG_PG_SOCKET_DIR", path);
    s.postgresPort = Required(values, "VG_PG_PORT", path);
    s.mariaDbSocket = Required(values, "VG_MY_SOCKET", path);
    s.database = Required(values, "VG_DB_NAME", path);
    s.user = Required(values, "VG_DB_USER", path);
    s.password = Required(values, "VG_DB_PASSWORD", path);
    s.folder = Required(values, "VG_SERVERS_DIR", path);
    return s;
}

}  // namespace

std::string TestServers::PostgresOdbc() const { return PostgresOdbc(password); }

std::string TestServers::MariaDbOdbc() const { return MariaDbOdbc(password); }

// The server name is a folder, not a host: a leading slash makes PostgreSQL's client library look
// there for a Unix socket, and the port selects the socket file in it.
std::string TestServers::PostgresOdbc(const std::string& pwd) const {
    return "Driver={PostgreSQL Unicode};Servername=" + postgresSocketDir + ";Port=" + postgresPort +
           ";Database=" + database + ";Uid=" + user + ";Pwd=" + pwd;
}

// No ";" at the end: the MariaDB driver, reached through Qt, refuses a string that ends in one
// ("Error while parsing DSN").
std::string TestServers::MariaDbOdbc(const std::string& pwd) const {
    return "Driver={MariaDB Unicode};Socket=" + mariaDbSocket + ";Database=" + database + ";Uid=" + user +
           ";Pwd=" + pwd;
}

// Changes only the copy's database name; nothing is created or checked on the server, so the
// database must exist by the time the strings are used.
TestServers TestServers::On(const std::string& otherDatabase) const {
    TestServers other = *this;
    other.database = otherDatabase;
    return other;
}

namespace {

// The number on the first line of a pid file.
int pidIn(const std::string& file) {
    std::ifstream in(file);
    int pid = 0;
    // Text that is not a number fails the extraction, and zero or less is refused because kill()
    // takes such values to mean process groups, not one process.
    if (!(in >> pid) || pid <= 0) throw std::runtime_error("no process id in " + file);
    return pid;
}

}  // namespace

int TestServers::PostgresPid() const { return pidIn(folder + "/pg/postmaster.pid"); }

int TestServers::MariaDbPid() const { return pidIn(folder + "/my.pid"); }

// The file is read on the first call and the result shared for the life of the process. When
// Load() throws, the static stays uninitialised, so the next call tries again and throws its own
// error.
const TestServers& Servers() {
    static const TestServers servers = Load();
    return servers;
}

}  // namespace vg::test
