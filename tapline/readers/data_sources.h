// The connection and recordset of the right kind for a connection string: the office adapter
// for a string with its marker, the database connection for every other.
#pragma once

#include <memory>
#include <string>

#include "shared/database/logic/data_objects.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

std::unique_ptr<db::DataConnection> NewConnectionObject(const std::string& connectionString);
std::unique_ptr<db::DataRecordset> NewRecordsetObject(const std::string& connectionString);

}  // namespace vg::tapline

#pragma GCC visibility pop
