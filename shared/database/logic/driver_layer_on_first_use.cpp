#include "shared/database/logic/driver_layer_on_first_use.h"

#include <string>

#include "platform/components/library_on_first_use.h"
#include "runtime/errors.h"

namespace vg::db {

namespace {

// The library's layer; error 3706 saying why when the library, its entry or the layer is
// missing, or the library is of another version. The library stays loaded for the process.
std::shared_ptr<Backend> loadDriverLayer() {
    static LibraryOnFirstUse library(kDriverLayerLibraryFile, "The database driver layer");
    const auto* drivers = library.table<DriverLayerLibrary>(kDriverLayerLibraryEntry, kDriverLayerLibraryVersion);
    if (drivers == nullptr) raiseError(kProviderNotFound, library.why());
    std::shared_ptr<Backend> layer = drivers->newLayer();
    if (!layer) raiseError(kProviderNotFound, "The database driver layer made no layer.");
    return layer;
}

class DriverLayerOnFirstUse : public Backend {
public:
    std::unique_ptr<Session> open(const DriverTarget& target) override {
        if (!layer_) layer_ = loadDriverLayer();
        return layer_->open(target);
    }

private:
    std::shared_ptr<Backend> layer_;
};

}  // namespace

void InstallDriverLayerOnFirstUse() {
    if (!backendInstalled()) installBackend(std::make_shared<DriverLayerOnFirstUse>());
}

}  // namespace vg::db
