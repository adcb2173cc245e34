/*
 * Picks the connection or recordset class by testing the connection string alone, so both
 * functions must be given the same string: an office recordset rejects, with a type mismatch, a
 * connection that isn't the office one.
 */
#include "tapline/readers/data_sources.h"

#include "shared/database/logic/connection.h"
#include "shared/database/logic/recordset.h"
#include "tapline/readers/oobase_adapter.h"

namespace vg::tapline {

std::unique_ptr<db::DataConnection> NewConnectionObject(const std::string& connectionString) {
    if (IsOOBaseConnectionString(connectionString)) return std::make_unique<clsOOBaseConnection>();
    return std::make_unique<db::Connection>();
}

std::unique_ptr<db::DataRecordset> NewRecordsetObject(const std::string& connectionString) {
    if (IsOOBaseConnectionString(connectionString)) return std::make_unique<clsOOBaseResultSet>();
    return std::make_unique<db::Recordset>();
}

}  // namespace vg::tapline
