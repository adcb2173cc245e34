#include "runtime/seams.h"

#include <dlfcn.h>

#include <algorithm>
#include <mutex>

namespace vg {

namespace {

// The process's list. It is never destroyed: a library that unloads as the process ends still
// finds it to take its seams out of.
struct SeamList {
    std::mutex mutex;
    std::vector<const SeamRegistration*> entries;
};

SeamList& seamList() {
    static SeamList* list = new SeamList;
    return *list;
}

// The file name of the library (or the program) whose image holds the address.
std::string libraryHolding(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr || *info.dli_fname == '\0') return "the program";
    const std::string_view file = info.dli_fname;
    return std::string(file.substr(file.rfind('/') + 1));
}

}  // namespace

SeamRegistration::SeamRegistration(const void* definition, std::function<std::vector<SeamState>()> states)
    : library_(libraryHolding(definition)), states_(std::move(states)) {
    SeamList& list = seamList();
    const std::lock_guard<std::mutex> lock(list.mutex);
    list.entries.push_back(this);
}

SeamRegistration::~SeamRegistration() {
    SeamList& list = seamList();
    const std::lock_guard<std::mutex> lock(list.mutex);
    list.entries.erase(std::remove(list.entries.begin(), list.entries.end(), this), list.entries.end());
}

std::vector<SeamState> SeamRegistration::states() const {
    std::vector<SeamState> states = states_();
    for (SeamState& state : states) state.library = library_;
    return states;
}

std::vector<SeamState> RegisteredSeams() {
    // Asked outside the lock: building a struct to count it may load a library, which registers.
    std::vector<const SeamRegistration*> entries;
    {
        SeamList& list = seamList();
        const std::lock_guard<std::mutex> lock(list.mutex);
        entries = list.entries;
    }
    std::vector<SeamState> seams;
    for (const SeamRegistration* entry : entries) {
        const std::vector<SeamState> states = entry->states();
        seams.insert(seams.end(), states.begin(), states.end());
    }
    return seams;
}

}  // namespace vg
