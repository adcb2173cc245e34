/*
 * Holds the process's one driver layer in a hook; backend() raises an error while none is
 * installed, so code that can do without one asks backendInstalled() first.
 */
#include "shared/database/logic/database_backend.h"

#include "runtime/errors.h"
#include "runtime/seams.h"

namespace vg::db {

namespace {

Hook<std::shared_ptr<Backend>> installedBackend("installBackend");

}  // namespace

Backend& backend() {
    if (!installedBackend.get()) raiseError(errnum::kCannotCreateObject, "No database driver layer is installed");
    return *installedBackend.get();
}

std::shared_ptr<Backend> installBackend(std::shared_ptr<Backend> layer) {
    return installedBackend.install(std::move(layer));
}

bool backendInstalled() { return installedBackend.get() != nullptr; }

}  // namespace vg::db
