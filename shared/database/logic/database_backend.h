// The driver layer under the database connection and recordset: it opens a connection that a
// translated connection string names, runs one statement and hands its rows over one at a
// time. The Qt SQL drivers fill it (shared/database/qt_database.h); tests may install their
// own. Every connection it opens is for reading.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/components/value.h"
#include "platform/components/value_array.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::db {

// The error numbers of the database layer, as ADO gives them.
inline constexpr int kConnectionFailed = -2147467259;      // the source could not be opened
inline constexpr int kCommandFailed = -2147217900;         // the statement was refused or failed
inline constexpr int kProviderNotFound = 3706;             // no driver here takes the connection string
inline constexpr int kWrongArguments = 3001;               // arguments of the wrong type or out of range
inline constexpr int kItemNotFound = 3265;                 // no field of that name or number
inline constexpr int kObjectClosed = 3704;                 // the connection or recordset is not open
inline constexpr int kCannotFetchBackwards = -2147217884;  // a forward-only recordset asked to go back

// The SQL a database is written in: Access's Jet (for workbooks too), an office data source's
// HSQL, the server dialect of any other ODBC source, and the databases this system reaches
// itself. Each is described once, in sql_dialect.h.
enum class Dialect { Access, OfficeBase, Odbc, PostgreSQL, MariaDB, SQLite };

// How long the driver layer waits for a database, in seconds (0: without end): for the
// connection to open, and for each answer to a statement (its first rows, then each batch of
// rows after them).
struct TimeLimits {
    int connectSeconds = 0;
    int querySeconds = 0;
};

// What a connection string becomes for the driver layer.
struct DriverTarget {
    std::string driver;    // the Qt SQL driver: "QSQLITE" or "QODBC"
    std::string database;  // what that driver opens: a file, or an ODBC connection string
    Dialect dialect = Dialect::Odbc;
    std::string where;  // the server or file in words, for messages ("the SQLite file /d/x.db")
    TimeLimits limits;  // the ones asked for, or the string's own time-out where it is shorter
};

// The rows of one statement, in the order the database gives them.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual const std::vector<std::string>& columnNames() const = 0;
    // Replaces row with the values of the next row (Null for an empty field); false after the
    // last row.
    virtual bool fetch(std::vector<Value>& row) = 0;
};

enum class TableKind { BaseTables, Views };

// One open connection. Errors are raised as BasicError with the numbers above and the driver's
// own words in the description. A wait that the user cancels (runtime/long_wait.h) raises
// errnum::kUserInterrupt instead, and nothing else raises it, so that a cancel is told apart from
// a failure.
class Session {
public:
    virtual ~Session() = default;
    // Runs one statement with the values bound to its "?" marks, in order.
    virtual std::unique_ptr<RowSource> query(const std::string& sql, const std::vector<Value>& parameters) = 0;
    // The tables or views as the driver's own catalogue lists them (for the dialects whose
    // schema lists are not statements of their own, sql_text.h).
    virtual std::vector<std::string> driverTables(TableKind kind) = 0;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Opens the target for reading (error kConnectionFailed naming target.where and the driver's
    // reason).
    virtual std::unique_ptr<Session> open(const DriverTarget& target) = 0;
};

// The driver layer installed; error 429 when none is.
Backend& backend();
// Installs one for the whole process (null: none) and returns the one it replaces.
std::shared_ptr<Backend> installBackend(std::shared_ptr<Backend> layer);
bool backendInstalled();

}  // namespace vg::db

#pragma GCC visibility pop
