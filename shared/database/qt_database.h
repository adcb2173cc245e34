// The database connection's driver layer on Qt SQL: Qt's SQLite driver opens files read-only,
// the ODBC driver reaches PostgreSQL, MariaDB and Access files (unixODBC with the drivers
// "PostgreSQL Unicode", "MariaDB Unicode" and "MDBTools") with its read-only attribute.
#pragma once

#include <memory>

#include "shared/database/logic/database_backend.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::db {

class QtSqlBackend : public Backend {
public:
    std::unique_ptr<Session> open(const DriverTarget& target) override;
};

// Installs the Qt SQL layer for the process unless a layer is installed already.
void InstallQtDatabaseBackend();

}  // namespace vg::db

#pragma GCC visibility pop
