// The translation table. A row takes a connection string by its provider or its ODBC driver
// (names compared in lower case; a name ending in "*" takes every name that starts so) and says
// how this system reaches that database. The first row that takes a string is used.
#include "shared/database/logic/connection_targets.h"

#include <optional>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/database/logic/sql_dialect.h"
#include "shared/passwords/connection_passwords.h"

namespace vg::db {

namespace {

using Arguments = std::vector<ConnectionArgument>;

enum class Reach {
    SqliteFile,       // the file itself, through Qt's own SQLite driver
    AccessFile,       // the file through mdbtools' ODBC driver
    PostgresOleDb,    // an OLE DB string for PostgreSQL, rewritten for its ODBC driver
    MariaDbOleDb,     // an OLE DB string for MySQL, rewritten for the MariaDB ODBC driver
    OdbcAsGiven,      // an ODBC string, passed on (with the row's driver, when it has one)
    WorkbookRefused,  // workbooks are read by the data wizard's workbook readers
};

// A row says in which dialect the database is written; its description says what the driver
// of this system needs (sql_dialect.h).
struct Row {
    std::vector<const char*> providers;
    std::vector<const char*> drivers;
    bool excelProperties;  // taken only when "Extended Properties" names Excel
    Dialect dialect;
    Reach reach;
};

const std::vector<Row>& table() {
    static const std::vector<Row> rows = {
        {{"microsoft.jet.oledb.*", "microsoft.ace.oledb.*"}, {}, true, Dialect::Access, Reach::WorkbookRefused},
        {{}, {"microsoft excel driver*"}, false, Dialect::Access, Reach::WorkbookRefused},
        {{"microsoft.jet.oledb.*", "microsoft.ace.oledb.*"}, {}, false, Dialect::Access, Reach::AccessFile},
        {{}, {"microsoft access driver*", "mdbtools"}, false, Dialect::Access, Reach::AccessFile},
        {{},
         {"sqlite3 odbc driver", "sqlite odbc driver", "sqlite3", "sqlite"},
         false,
         Dialect::SQLite,
         Reach::SqliteFile},
        {{"postgresql ole db provider", "postgresql*", "pgnp*"}, {}, false, Dialect::PostgreSQL, Reach::PostgresOleDb},
        {{}, {"postgresql*", "psqlodbc*"}, false, Dialect::PostgreSQL, Reach::OdbcAsGiven},
        {{"mysqlprov*"}, {}, false, Dialect::MariaDB, Reach::MariaDbOleDb},
        {{}, {"mariadb*", "mysql*"}, false, Dialect::MariaDB, Reach::OdbcAsGiven},
        {{"", "msdasql*"}, {}, false, Dialect::Odbc, Reach::OdbcAsGiven},
    };
    return rows;
}

bool nameMatches(std::string_view pattern, const std::string& name) {
    if (!pattern.empty() && pattern.back() == '*') {
        pattern.remove_suffix(1);
        return name.compare(0, pattern.size(), pattern) == 0;
    }
    return name == pattern;
}

bool anyMatches(const std::vector<const char*>& patterns, const std::string& name) {
    for (const char* p : patterns)
        if (nameMatches(p, name)) return true;
    return false;
}

std::optional<std::string> argument(const Arguments& args, std::string_view keyword) {
    for (const ConnectionArgument& a : args)
        if (LCase(a.keyword) == LCase(keyword)) return a.value;
    return std::nullopt;
}

std::string firstOf(const Arguments& args, std::initializer_list<std::string_view> keywords) {
    for (std::string_view k : keywords)
        if (auto v = argument(args, k); v && !v->empty()) return *v;
    return {};
}

// The driver's name as an argument holds it, without braces, in lower case.
std::string driverName(const Arguments& args) { return LCase(Trim(firstOf(args, {"Driver"}))); }

bool takes(const Row& row, const std::string& provider, const std::string& driver, const Arguments& args) {
    if (row.excelProperties && LCase(firstOf(args, {"Extended Properties"})).find("excel") == std::string::npos)
        return false;
    if (!row.providers.empty() && !anyMatches(row.providers, provider)) return false;
    if (!row.drivers.empty() && !anyMatches(row.drivers, driver)) return false;
    // The last row takes any other ODBC string: one with a driver or a data source name.
    if (row.dialect == Dialect::Odbc) return !driver.empty() || !firstOf(args, {"DSN"}).empty();
    return true;
}

// Keywords of ADO and OLE DB that mean nothing to an ODBC driver.
bool adoOnly(const std::string& keyword) {
    const std::string k = LCase(keyword);
    return k == "provider" || k == "persist security info" || k == "extended properties" || k == "mode" ||
           k.rfind("jet oledb:", 0) == 0;
}

// "k=v;k=v" with no ";" at the end: the MariaDB driver refuses a string that ends in one. The
// PostgreSQL driver's options stand as they are written (in their braces).
std::string joined(const Arguments& args) {
    std::string out;
    for (const ConnectionArgument& a : args) {
        if (!out.empty()) out += ';';
        const bool written = LCase(a.keyword) == "pqopt" && !a.value.empty() && a.value.front() == '{';
        out += a.keyword + "=" + (written ? a.value : ConnectionArgumentValue(a.value));
    }
    return out;
}

void add(Arguments& out, const char* keyword, const std::string& value) {
    if (!value.empty()) out.push_back({keyword, value});
}

// The whole seconds an argument gives ("Connect Timeout=15"); 0 when it gives none.
int secondsOf(const Arguments& args, std::initializer_list<std::string_view> keywords) {
    const std::string text = Trim(firstOf(args, keywords));
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 6) return 0;
    return std::stoi(text);
}

// The limits asked for, with the connection's own time-out where the string gives a shorter one:
// a string never makes the wait longer than the settings allow (the PostgreSQL template's
// "timeout=1000" would hold a wait for a server that does not answer for 17 minutes).
TimeLimits limitsOf(TimeLimits asked, int ownConnectSeconds) {
    if (ownConnectSeconds > 0 && (asked.connectSeconds <= 0 || ownConnectSeconds < asked.connectSeconds))
        asked.connectSeconds = ownConnectSeconds;
    return asked;
}

// The arguments as the row's driver reads them, the time limits in them where it has arguments
// for them.
void readyForDriver(const SqlDialect& dialect, Arguments& out, const TimeLimits& limits) {
    if (dialect.driver.readyArguments != nullptr) dialect.driver.readyArguments(out, limits);
}

[[noreturn]] void nothingToOpen(const std::string& what) {
    raiseError(kConnectionFailed, "The connection string names no " + what + " to open");
}

DriverTarget fileTarget(const Row& row, const Arguments& args, const TimeLimits& limits) {
    const SqlDialect& dialect = DescriptionOf(row.dialect);
    const std::string file = firstOf(args, {"Database", "Data Source", "DBQ"});
    if (file.empty()) nothingToOpen(std::string(dialect.name) + " file");
    const std::string where = std::string("the ") + dialect.name + " file " + file;
    // A file the Qt driver opens itself, or one the row's ODBC driver opens.
    if (!*dialect.driver.odbcDriver) return {dialect.driver.qtDriver, file, row.dialect, where, limits};
    return {dialect.driver.qtDriver, joined({{"Driver", dialect.driver.odbcDriver}, {"DBQ", file}}), row.dialect, where,
            limits};
}

std::string serverWords(const char* kind, const std::string& server, const std::string& port,
                        const std::string& database) {
    std::string words = std::string("the ") + kind + " server " + (server.empty() ? "on this machine" : server);
    if (!port.empty()) words += " (port " + port + ")";
    if (!database.empty()) words += ", database " + database;
    return words;
}

// An OLE DB provider's string for a server, rewritten for the ODBC driver of its dialect. The
// providers name the server and the database by keywords of their own.
DriverTarget oleDbServerTarget(const Row& row, const Arguments& args, const TimeLimits& asked) {
    const SqlDialect& dialect = DescriptionOf(row.dialect);
    const DriverNeeds& needs = dialect.driver;
    const bool postgres = row.reach == Reach::PostgresOleDb;
    Arguments out{{"Driver", needs.odbcDriver}};
    const std::string server =
        postgres ? firstOf(args, {"Data Source", "Server", "Host"}) : firstOf(args, {"Server", "Location", "Host"});
    const std::string database = postgres ? firstOf(args, {"Location", "Initial Catalog", "Database"})
                                          : firstOf(args, {"Data Source", "Initial Catalog", "Database"});
    const std::string port = firstOf(args, {"Port"});
    add(out, needs.serverKeyword, server.empty() ? needs.defaultServer : server);
    add(out, "Port", port);
    // A server on a socket other than its default one.
    if (*needs.socketKeyword) add(out, needs.socketKeyword, firstOf(args, {"Socket"}));
    add(out, "Database", database);
    add(out, "Uid", firstOf(args, {"User ID", "User", "Uid"}));
    add(out, "Pwd", firstOf(args, {"Password", "Pwd"}));
    // The template's own time-out ("timeout=1000") is how long the connection may take to open,
    // within the limit of the settings.
    const TimeLimits limits = limitsOf(asked, secondsOf(args, {"Connect Timeout", "Connection Timeout", "Timeout"}));
    readyForDriver(dialect, out, limits);
    return {needs.qtDriver, joined(out), row.dialect, serverWords(dialect.name, server, port, database), limits};
}

DriverTarget odbcTarget(const Row& row, const Arguments& args, const TimeLimits& asked) {
    const SqlDialect& dialect = DescriptionOf(row.dialect);
    const DriverNeeds& needs = dialect.driver;
    Arguments out;
    for (const ConnectionArgument& a : args) {
        if (adoOnly(a.keyword) || a.value.empty()) continue;
        if (LCase(a.keyword) == "driver" && *needs.odbcDriver) continue;
        out.push_back(a);
    }
    if (*needs.odbcDriver) out.insert(out.begin(), {"Driver", needs.odbcDriver});
    std::string where;
    if (!needs.serverKeywords.empty()) {
        std::string server;
        for (const char* keyword : needs.serverKeywords)
            if (server.empty()) server = firstOf(args, {keyword});
        where = serverWords(dialect.name, server, firstOf(args, {"Port"}), firstOf(args, {"Database", "DB"}));
    } else {
        const std::string dsn = firstOf(args, {"DSN"});
        where = dsn.empty() ? "the ODBC driver " + firstOf(args, {"Driver"}) : "the ODBC data source " + dsn;
    }
    const TimeLimits limits =
        *needs.connectTimeoutKeyword ? limitsOf(asked, secondsOf(args, {needs.connectTimeoutKeyword})) : asked;
    readyForDriver(dialect, out, limits);
    return {needs.qtDriver, joined(out), row.dialect, where, limits};
}

}  // namespace

DriverTarget TranslateConnectionString(std::string_view connection, TimeLimits limits) {
    const Arguments args = SplitConnectionArguments(connection);
    const std::string provider = LCase(Trim(firstOf(args, {"Provider"})));
    const std::string driver = driverName(args);
    for (const Row& row : table()) {
        if (!takes(row, provider, driver, args)) continue;
        switch (row.reach) {
            case Reach::SqliteFile:
            case Reach::AccessFile: return fileTarget(row, args, limits);
            case Reach::PostgresOleDb:
            case Reach::MariaDbOleDb: return oleDbServerTarget(row, args, limits);
            case Reach::OdbcAsGiven: return odbcTarget(row, args, limits);
            case Reach::WorkbookRefused: raiseError(kProviderNotFound, kWorkbooksNotThroughDatabases);
        }
    }
    const std::string named = !provider.empty() ? "the provider " + firstOf(args, {"Provider"})
                              : !driver.empty() ? "the driver " + firstOf(args, {"Driver"})
                                                : "no provider or driver";
    raiseError(kProviderNotFound, "This system has no database driver for the connection string: it names " + named);
}

}  // namespace vg::db
