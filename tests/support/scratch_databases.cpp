/*
 * Makes a throwaway database for a test and drops it again, on SQLite as a temporary file and on
 * the two servers through SQL statements. The constructor picks a unique name, creates the
 * database and leaves a Qt connection open under the name in writer_, which execute() uses to fill
 * in tables. On a server, creating and dropping go through a short-lived admin connection to the
 * run's shared database, since a database has to exist before one can connect to it. The
 * destructor closes the writer first and then removes the file or drops the database.
 */
#include "tests/support/scratch_databases.h"

#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "tests/support/test_servers.h"

namespace vg::test {

namespace {

// The process id separates test programs running at once, the counter the objects within one:
// process 4321 gets vg_scratch_4321_0, then vg_scratch_4321_1. Lower case matters, because
// PostgreSQL folds the unquoted name in CREATE DATABASE to lower case, while the connection string
// carries it as written.
std::string uniqueName() {
    static std::atomic<int> counter{0};
    return "vg_scratch_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

// A file of its own that no other process has, for SQLite to make the database in: a name with
// the process id could be one that a process of the same id left behind when it was killed.
std::string newSqliteFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vg_scratch_XXXXXX.db").string();
    // The 3 is the length of the ".db" suffix, which mkstemps() leaves alone while it overwrites
    // the six X's in place; pattern then holds the real path.
    const int fd = ::mkstemps(pattern.data(), 3);
    if (fd < 0) throw std::runtime_error("cannot make a fixture database file in " + pattern);
    ::close(fd);
    return pattern;
}

std::string adminConnection(DatabaseKind kind) {
    const TestServers& s = Servers();
    return kind == DatabaseKind::PostgreSQL ? s.PostgresOdbc() : s.MariaDbOdbc();
}

void run(const QString& connectionName, const std::string& sql) {
    QSqlQuery q(QSqlDatabase::database(connectionName));
    if (!q.exec(QString::fromStdString(sql)))
        throw std::runtime_error("fixture statement failed: " + sql + ": " + q.lastError().text().toStdString());
}

// Registers the connection with Qt under the given name, so later calls find it by name alone and
// no QSqlDatabase has to be kept.
QString openWriter(const std::string& name, const char* driver, const std::string& database) {
    const QString qname = QString::fromStdString(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(driver), qname);
    db.setDatabaseName(QString::fromStdString(database));
    if (!db.open())
        throw std::runtime_error("cannot open the fixture database " + database + ": " +
                                 db.lastError().text().toStdString());
    return qname;
}

void closeWriter(const std::string& name) {
    {
        // The inner scope destroys this handle before removeDatabase(), which warns of a
        // connection still in use otherwise. The false keeps the lookup from opening a closed
        // connection.
        QSqlDatabase db = QSqlDatabase::database(QString::fromStdString(name), false);
        db.close();
    }
    QSqlDatabase::removeDatabase(QString::fromStdString(name));
}

}  // namespace

const std::vector<DatabaseKind>& AllDatabaseKinds() {
    static const std::vector<DatabaseKind> kinds = {DatabaseKind::SQLite, DatabaseKind::PostgreSQL,
                                                    DatabaseKind::MariaDB};
    return kinds;
}

std::string KindName(DatabaseKind kind) {
    switch (kind) {
        case DatabaseKind::SQLite: return "SQLite";
        case DatabaseKind::PostgreSQL: return "PostgreSQL";
        case DatabaseKind::MariaDB: return "MariaDB";
    }
    return "";
}

ScratchDatabase::ScratchDatabase(DatabaseKind kind) : kind_(kind) {
    const std::string unique = uniqueName();
    writer_ = unique + "_writer";
    if (kind == DatabaseKind::SQLite) {
        name_ = newSqliteFile();
        connection_ = "Driver={SQLite3 ODBC Driver};Database=" + name_ + ";";
        openWriter(writer_, "QSQLITE", name_);
        return;
    }
    name_ = unique;
    const std::string admin = unique + "_admin";
    openWriter(admin, "QODBC", adminConnection(kind));
    try {
        run(QString::fromStdString(admin), "CREATE DATABASE " + name_);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the admin connection is closed
        // here before the error goes on.
        closeWriter(admin);
        throw;
    }
    closeWriter(admin);
    const TestServers on = Servers().On(name_);
    connection_ = kind == DatabaseKind::PostgreSQL ? on.PostgresOdbc() : on.MariaDbOdbc();
    openWriter(writer_, "QODBC", connection_);
}

ScratchDatabase::~ScratchDatabase() {
    closeWriter(writer_);
    if (kind_ == DatabaseKind::SQLite) {
        std::filesystem::remove(name_);
        return;
    }
    try {
        const std::string admin = name_ + "_drop";
        openWriter(admin, "QODBC", adminConnection(kind_));
        // PostgreSQL refuses to drop a database that still has sessions, such as one the code
        // under test left open; FORCE ends them first.
        run(QString::fromStdString(admin),
            "DROP DATABASE " + name_ + (kind_ == DatabaseKind::PostgreSQL ? " WITH (FORCE)" : ""));
        closeWriter(admin);
    } catch (const std::exception& e) {
        // An exception leaving a destructor would end the test program, so a failed drop is only
        // reported.
        std::fprintf(stderr, "%s\n", e.what());
    }
}

std::string ScratchDatabase::connectionStringWithPassword(const std::string& password) const {
    if (kind_ == DatabaseKind::SQLite) return connection_;
    const TestServers on = Servers().On(name_);
    return kind_ == DatabaseKind::PostgreSQL ? on.PostgresOdbc(password) : on.MariaDbOdbc(password);
}

void ScratchDatabase::execute(const std::vector<std::string>& statements) {
    for (const std::string& sql : statements) run(QString::fromStdString(writer_), sql);
}

}  // namespace vg::test
