// The database connection's driver layer on Qt SQL: Qt's SQLite driver opens files read-only,
// the ODBC driver reaches PostgreSQL, MariaDB and Access files (unixODBC with the drivers
// "PostgreSQL Unicode", "MariaDB Unicode" and "MDBTools") with its read-only attribute. The
// program does not link it but loads it when its first connection opens
// (logic/driver_layer_on_first_use.h); the component libraries that read databases link it.
#pragma once

#include <memory>

#include "shared/database/logic/database_backend.h"
#include "shared/database/logic/driver_layer_on_first_use.h"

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

// The library's entry, through which a program that does not link it loads the layer when its
// first connection opens (InstallDriverLayerOnFirstUse).
extern "C" const vg::db::DriverLayerLibrary* vg_database_driver_layer();

#pragma GCC visibility pop
