// Connection strings of chart files are written for ADO: an OLE DB provider ("Provider=...") or
// an ODBC driver named as on the desktop they were made on. One table turns each into the
// driver of this system and its connection string.
#pragma once

#include <string_view>

#include "shared/database/logic/database_backend.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::db {

// The driver and string for the connection string. Error kProviderNotFound, naming the
// provider or driver, when no row of the table takes it; kConnectionFailed when it names no
// file or database to open.
DriverTarget TranslateConnectionString(std::string_view connection);

}  // namespace vg::db

#pragma GCC visibility pop
