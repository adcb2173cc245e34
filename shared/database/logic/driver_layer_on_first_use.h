// The driver layer on Qt SQL (shared/database/qt_database.h) is a library of its own, which the
// program loads when its first connection opens, as it loads its components: a run that reads
// no database, a batch run above all, goes without Qt SQL and its drivers.
#pragma once

#include <memory>

#include "shared/database/logic/database_backend.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::db {

// The version of the library's entry; a library of another version is refused.
inline constexpr int kDriverLayerLibraryVersion = 1;

// The library's file, in the folder of the tree's libraries, and its one entry.
inline constexpr const char* kDriverLayerLibraryFile = "libshared_database_qt.so";
inline constexpr const char* kDriverLayerLibraryEntry = "vg_database_driver_layer";

struct DriverLayerLibrary {
    int version = 0;
    // A new driver layer.
    std::shared_ptr<Backend> (*newLayer)() = nullptr;
};

// Installs for the process, unless a layer is installed already, a layer that loads the library
// when the first connection opens and hands every connection to the library's layer. A library
// that cannot be loaded fails each connection with error 3706 saying why.
void InstallDriverLayerOnFirstUse();

}  // namespace vg::db

#pragma GCC visibility pop
