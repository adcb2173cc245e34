// The notes of the component libraries that the process has loaded on the seams their start-up
// leaves empty (vg_component_seam_notes), taken from the libraries that CreateObject loaded.
#pragma once

#include <dlfcn.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/components/component_library.h"
#include "platform/components/component_registry.h"
#include "runtime/seam_census.h"

namespace vg::testing {

// The notes of the component's library, or none when it is not loaded.
inline const SeamNotes* LoadedComponentNotes(const std::string& component) {
    const std::string file = ComponentLibraryFile(component);
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) return nullptr;
    const auto notes = reinterpret_cast<ComponentSeamNotesEntry>(dlsym(handle, kComponentSeamNotesEntry));
    dlclose(handle);  // the program's own handle keeps it loaded
    if (notes == nullptr) throw std::runtime_error(file + " has no entry " + kComponentSeamNotesEntry);
    return notes();
}

}  // namespace vg::testing
