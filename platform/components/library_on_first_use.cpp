#include "platform/components/library_on_first_use.h"

#include <dlfcn.h>

#include <string>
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

bool LibraryOnFirstUse::ofVersion(const char* entryName, const int* given, int wanted) {
    if (given != nullptr && *given == wanted) return true;
    if (!why_.empty()) return false;
    if (given == nullptr)
        why_ = what_ + " " + file_ + " gave no table from " + entryName + ".";
    else
        why_ =
            what_ + " " + file_ + " is of version " + std::to_string(*given) + ", not " + std::to_string(wanted) + ".";
    return false;
}

}  // namespace vg
