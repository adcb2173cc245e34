// The database connection with ADO's behaviour as the readers use it. Open translates the
// connection string (connection_targets.h) with the time limits of the settings, opens it
// through the driver layer installed and makes the session read-only; OpenSchema lists tables and views as ADO does,
// sorted by type and name whatever order the driver keeps.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shared/database/logic/data_objects.h"
#include "shared/database/logic/database_backend.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::db {

// How long a connection may take to open and a statement to answer, in seconds (0: without
// end): the user's settings "ConnectionTimeout" and "CommandTimeout" (application "Varigram",
// section "Database"), by default ADO's 15 and 30 seconds.
inline constexpr Long kDefaultConnectionTimeout = 15;
inline constexpr Long kDefaultCommandTimeout = 30;
TimeLimits DatabaseTimeLimits();

class Connection : public DataConnection {
public:
    Connection();
    ~Connection() override;

    void Open(const std::string& connectionString) override;
    void Close() override;
    bool IsOpen() const { return session_ != nullptr; }

    // adSchemaTables (criteria: catalogue, schema, name, type: "TABLE" or "VIEW", "" for both)
    // and adSchemaViews give the columns TABLE_CATALOG, TABLE_SCHEMA, TABLE_NAME and TABLE_TYPE;
    // adSchemaProcedures gives PROCEDURE_CATALOG, PROCEDURE_SCHEMA and PROCEDURE_NAME, with no
    // rows, since the drivers here list no procedures. Another schema raises error 3001.
    std::unique_ptr<DataRecordset> OpenSchema(Long schema, const std::vector<std::string>& criteria) override;

    // The open session (error 3704 when the connection is closed), its dialect and its source
    // in words.
    const std::shared_ptr<Session>& session() const;
    Dialect dialect() const { return target_.dialect; }
    const std::string& where() const { return target_.where; }

private:
    std::vector<std::string> tableNames(TableKind kind);

    DriverTarget target_;
    std::shared_ptr<Session> session_;
};

// While one lives, the connections opened on the same connection string share the session that
// the first of them opened, so that a piece of work that reads a source several times (a fetch
// and the titles it makes) logs in once; the session closes when the last connection has closed
// and the scope has ended. Scopes nest: an inner one adds nothing. One thread only.
class SharedSessionsScope {
public:
    SharedSessionsScope();
    ~SharedSessionsScope();
    SharedSessionsScope(const SharedSessionsScope&) = delete;
    SharedSessionsScope& operator=(const SharedSessionsScope&) = delete;

private:
    bool outermost_ = false;
};

}  // namespace vg::db

#pragma GCC visibility pop
