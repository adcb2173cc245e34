#include "shared/database/logic/database_backend.h"

#include "runtime/errors.h"

namespace vg::db {

namespace {

std::shared_ptr<Backend>& installed() {
    static std::shared_ptr<Backend> layer;
    return layer;
}

}  // namespace

Backend& backend() {
    if (!installed()) raiseError(errnum::kCannotCreateObject, "No database driver layer is installed");
    return *installed();
}

std::shared_ptr<Backend> installBackend(std::shared_ptr<Backend> layer) {
    std::shared_ptr<Backend> previous = std::move(installed());
    installed() = std::move(layer);
    return previous;
}

bool backendInstalled() { return installed() != nullptr; }

}  // namespace vg::db
