// The stored procedures and queries that a database connection lists, for the choice of a
// stored procedure or query to read from.
#pragma once

#include <string>
#include <vector>

#include "shared/database/logic/data_objects.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::datalink {

// The connection's procedures, then its views, each name cut before a ";"; names that begin
// with "dt_" (any case) left out, and a name that repeats an earlier procedure's left out once.
// A list the connection cannot give is left out without a message. At least one name: "" when
// there is none.
std::vector<std::string> GetStoredProcs(db::DataConnection& connection);

}  // namespace vg::datalink

#pragma GCC visibility pop
