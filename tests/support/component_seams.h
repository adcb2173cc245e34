// The census of a component library's seams, as the program has loaded it: the table its
// start-up lists (vg_component_seam_table), taken from the library that CreateObject loaded.
#pragma once

#include <dlfcn.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/components/component_library.h"
#include "platform/components/component_registry.h"
#include "runtime/seam_census.h"

namespace vg::testing {

// The seam table of the component's library, which must already be loaded (made an object of).
inline const SeamTable& LoadedComponentSeams(const std::string& component) {
    const std::string file = ComponentLibraryFile(component);
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) throw std::runtime_error(file + " is not loaded");
    const auto seams = reinterpret_cast<ComponentSeamsEntry>(dlsym(handle, kComponentSeamsEntry));
    dlclose(handle);  // the program's own handle keeps it loaded
    if (seams == nullptr) throw std::runtime_error(file + " has no entry " + kComponentSeamsEntry);
    return *seams();
}

// What the census of the table finds amiss, each in words: an empty seam that no note names, a
// note that names no seam of the table, a seam noted as left empty that is filled.
inline std::vector<std::string> SeamCensusFaults(const SeamTable& table) {
    const std::vector<SeamState> census = TakeSeamCensus(table);
    const std::vector<SeamNote> notes = JoinedNotes({&table.leftEmpty, &table.filledByWindows});
    std::vector<std::string> faults;
    for (const std::string& seam : EmptyWithoutNote(census, notes)) faults.push_back("empty without a note: " + seam);
    for (const std::string& note : NotesOfNoSeam(census, notes)) faults.push_back("a note of no seam: " + note);
    for (const std::string& seam : FilledThoughNotedEmpty(census, table.leftEmpty))
        faults.push_back("noted as left empty, but filled: " + seam);
    return faults;
}

}  // namespace vg::testing
