#include "shared/datalink/stored_procedures.h"

#include <memory>

#include "runtime/errors.h"
#include "runtime/strings.h"

namespace vg::datalink {

namespace {

// One schema's names from its column, or nothing when the connection cannot give it.
bool readSchemaNames(db::DataConnection& connection, Long schema, const std::vector<std::string>& criteria,
                     const std::string& column, std::vector<std::string>& names) {
    try {
        const std::unique_ptr<db::DataRecordset> rows = connection.OpenSchema(schema, criteria);
        std::vector<std::string> found;
        for (; !rows->IsEOF(); rows->MoveNext()) {
            const Value name = rows->FieldValue(column);
            found.push_back(name.isNull() || name.isEmpty() ? std::string() : name.toText());
        }
        rows->Close();
        for (const std::string& name : found) {
            if (LCase(Left(name, 3)) == "dt_") continue;
            names.push_back(name.substr(0, name.find(';')));
        }
        return true;
    } catch (const BasicError&) {
        return false;
    }
}

}  // namespace

std::vector<std::string> GetStoredProcs(db::DataConnection& connection) {
    std::vector<std::string> names;
    readSchemaNames(connection, db::adSchemaProcedures, {}, "PROCEDURE_NAME", names);
    const Long lastProcedure = static_cast<Long>(names.size()) - 1;
    if (!readSchemaNames(connection, db::adSchemaViews, {}, "TABLE_NAME", names))
        readSchemaNames(connection, db::adSchemaTables, {"", "", "", "VIEW"}, "TABLE_NAME", names);
    if (names.empty()) return {""};

    // A name that a procedure already has is dropped once; the walk goes over the procedures
    // (the first name always).
    for (std::size_t at = 0; at + 1 < names.size(); ++at) {
        const std::string name = LCase(names[at]);
        for (std::size_t later = at + 1; later < names.size(); ++later)
            if (LCase(names[later]) == name) {
                names.erase(names.begin() + static_cast<std::ptrdiff_t>(later));
                break;
            }
        if (static_cast<Long>(at) + 1 > lastProcedure) break;
    }
    return names;
}

}  // namespace vg::datalink
