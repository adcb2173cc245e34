// Connection strings of chart files are written for ADO: an OLE DB provider ("Provider=...") or
// an ODBC driver named as on the desktop they were made on. One table turns each into the
// driver of this system and its connection string.
#pragma once

#include <string_view>

#include "shared/database/logic/database_backend.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::db {

// What a workbook's connection string is told: this system reads workbooks only as workbooks.
inline constexpr const char* kWorkbooksNotThroughDatabases =
    "Workbooks are not read through a database connection here; attach the workbook itself as an Excel or Calc file";

// The driver and string for the connection string, with the time limits asked for (the
// string's own connection time-out in their place where it is shorter); the limits go into the
// driver's string where the driver has arguments for them. Error kProviderNotFound, naming the
// provider or driver, when no row of the table takes it; kConnectionFailed when it names no
// file or database to open.
DriverTarget TranslateConnectionString(std::string_view connection, TimeLimits limits = {});

}  // namespace vg::db

#pragma GCC visibility pop
