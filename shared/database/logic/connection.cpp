/*
 * Opens sessions through the installed driver layer and lists a source's tables and views as an
 * in-memory recordset. Open first looks for a session kept under the same connection string;
 * finding none, it translates the string, opens a session and runs the dialect's set-up statement
 * before it stores anything. The kept sessions sit in one static map, which the outermost
 * SharedSessionsScope switches on and empties.
 */
#include "shared/database/logic/connection.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/settings/setting_readers.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/database/logic/connection_targets.h"
#include "shared/database/logic/recordset.h"
#include "shared/database/logic/sql_text.h"

namespace vg::db {

namespace {

std::string criterion(const std::vector<std::string>& criteria, std::size_t k) {
    // A list shorter than the schema's columns is allowed: a missing criterion reads as "", no
    // restriction.
    return k < criteria.size() ? criteria[k] : std::string();
}

// OLE DB's order of a schema list: by type, then by name (letter case counting last).
bool schemaOrder(const std::vector<Value>& a, const std::vector<Value>& b) {
    // Columns 3 and 2 hold the type and name in the rows OpenSchema builds. Names that differ only
    // in case fall back to a plain comparison, so "ABC" comes before "abc".
    const std::string typeA = a[3].toText(), typeB = b[3].toText();
    if (typeA != typeB) return typeA < typeB;
    const std::string nameA = a[2].toText(), nameB = b[2].toText();
    const std::string foldedA = LCase(nameA), foldedB = LCase(nameB);
    return foldedA != foldedB ? foldedA < foldedB : nameA < nameB;
}

// The sessions kept while a SharedSessionsScope lives, by connection string.
struct SharedSessions {
    bool active = false;
    std::map<std::string, std::pair<DriverTarget, std::shared_ptr<Session>>> open;
};

SharedSessions& sharedSessions() {
    static SharedSessions sessions;
    return sessions;
}

}  // namespace

TimeLimits DatabaseTimeLimits() {
    const auto seconds = [](const char* key, Long byDefault) {
        const Long value = ReadLongSetting(kMainApplication, "Database", key, byDefault);
        // A negative setting, say -5, becomes 0, a wait without end.
        return value < 0 ? 0 : static_cast<int>(value);
    };
    return {seconds("ConnectionTimeout", kDefaultConnectionTimeout), seconds("CommandTimeout", kDefaultCommandTimeout)};
}

// The initialiser reads the flag before the body sets it, so a nested scope finds it true and its
// end leaves the sharing alone.
SharedSessionsScope::SharedSessionsScope() : outermost_(!sharedSessions().active) { sharedSessions().active = true; }

SharedSessionsScope::~SharedSessionsScope() {
    if (!outermost_) return;
    sharedSessions().active = false;
    // This drops the map's references only; a connection still open keeps its session alive.
    sharedSessions().open.clear();
}

Connection::Connection() = default;
Connection::~Connection() = default;

void Connection::Open(const std::string& connectionString) {
    Close();
    SharedSessions& shared = sharedSessions();
    // No test of active is needed: the map is filled only while a scope lives and cleared with the
    // outermost one.
    if (const auto kept = shared.open.find(connectionString); kept != shared.open.end()) {
        target_ = kept->second.first;
        session_ = kept->second.second;
        return;
    }
    DriverTarget target = TranslateConnectionString(connectionString, DatabaseTimeLimits());
    std::shared_ptr<Session> session = backend().open(target);
    if (const auto readOnly = SessionSetUpStatement(target.dialect)) {
        try {
            session->query(*readOnly, {});
        } catch (const BasicError& e) {
            raiseError(kConnectionFailed, "Cannot open " + target.where + " for reading only: " + e.description());
        }
    }
    // Kept only once the set-up statement has succeeded, so a session that failed it is not
    // shared, and copied before the moves below empty both variables.
    if (shared.active) shared.open[connectionString] = {target, session};
    target_ = std::move(target);
    session_ = std::move(session);
}

// target_ stays as it was, so dialect() and where() still answer after closing.
void Connection::Close() { session_.reset(); }

const std::shared_ptr<Session>& Connection::session() const {
    if (!session_) raiseError(kObjectClosed, "Operation is not allowed when the object is closed.");
    return session_;
}

std::vector<std::string> Connection::tableNames(TableKind kind) {
    const auto statement = SchemaStatement(target_.dialect, kind);
    if (!statement) return session()->driverTables(kind);
    std::vector<std::string> names;
    const std::unique_ptr<RowSource> rows = session()->query(*statement, {});
    std::vector<Value> row;
    while (rows->fetch(row))
        if (!row.empty() && !row[0].isNull()) names.push_back(row[0].toText());
    return names;
}

std::unique_ptr<DataRecordset> Connection::OpenSchema(Long schema, const std::vector<std::string>& criteria) {
    // Called for its check alone: a closed connection raises kObjectClosed even for the procedures
    // list, which reads nothing from the session.
    session();
    auto recordset = std::make_unique<Recordset>();
    if (schema == adSchemaProcedures) {
        recordset->OpenRows(std::make_unique<MemoryRows>(
            std::vector<std::string>{"PROCEDURE_CATALOG", "PROCEDURE_SCHEMA", "PROCEDURE_NAME"},
            std::vector<std::vector<Value>>{}));
        return recordset;
    }
    if (schema != adSchemaTables && schema != adSchemaViews)
        raiseError(kWrongArguments, "The schema " + std::to_string(schema) + " is not listed here");
    // The type is matched in any letter case, the name exactly. With adSchemaTables, "view" leaves
    // tables false and views true; with adSchemaViews the type is ignored.
    const std::string type = UCase(criterion(criteria, 3));
    const std::string name = criterion(criteria, 2);
    const bool tables = schema == adSchemaTables && (type.empty() || type == "TABLE");
    const bool views = schema == adSchemaViews || (schema == adSchemaTables && (type.empty() || type == "VIEW"));
    std::vector<std::vector<Value>> rows;
    auto add = [&](TableKind kind, const char* typeName) {
        for (const std::string& table : tableNames(kind))
            if (name.empty() || table == name) rows.push_back({Value(""), Value(""), Value(table), Value(typeName)});
    };
    if (tables) add(TableKind::BaseTables, "TABLE");
    if (views) add(TableKind::Views, "VIEW");
    std::sort(rows.begin(), rows.end(), schemaOrder);
    recordset->OpenRows(std::make_unique<MemoryRows>(
        std::vector<std::string>{"TABLE_CATALOG", "TABLE_SCHEMA", "TABLE_NAME", "TABLE_TYPE"}, std::move(rows)));
    return recordset;
}

}  // namespace vg::db
