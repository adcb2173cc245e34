#include "platform/components/library_on_first_use.h"

#include <dlfcn.h>

#include <utility>

namespace vg {

LibraryOnFirstUse::LibraryOnFirstUse(const std::string& file, std::string what) : file_(file), what_(std::move(what)) {
    // Every call is bound now, so that a library missing one is refused here rather than in the
    // middle of a call; the library stays loaded for the process.
    handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* error = dlerror();
        why_ = what_ + " could not be loaded: " + (error != nullptr ? error : file_) + ".";
    }
}

void* LibraryOnFirstUse::symbol(const char* name) {
    if (handle_ == nullptr) return nullptr;
    void* found = dlsym(handle_, name);
    if (found == nullptr && why_.empty()) why_ = what_ + " " + file_ + " has no " + name + ".";
    return found;
}

}  // namespace vg
