// What a component library gives the program: the classes it makes, each by its class name
// ("Sleuth.clsData": the component's name, a point, the class), and the entries through which
// the program finds them. A library is built with vg_component_library (cmake), which adds the
// entries; the library itself defines only vg_component_class_list() and its notes on the seams
// that its start-up leaves empty, vg_component_seam_notes() (runtime/seam_census.h):
//
//   extern "C" const vg::ComponentClassList& vg_component_class_list() {
//       static const vg::ComponentClassList classes = {
//           {"Sleuth.clsData", [] { return std::make_unique<SleuthData>(); }},
//           {"Sleuth.clsInfo", [] { return std::make_unique<SleuthInfo>(); }},
//       };
//       return classes;
//   }
//   extern "C" const vg::SeamNotes& vg_component_seam_notes() {
//       static const vg::SeamNotes notes = {
//           .leftEmpty = {{"SetDiagnosisClock", "the system's clock stands in; tests set their own"}},
//       };
//       return notes;
//   }
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/components/component_object.h"
#include "runtime/seam_census.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// The version of the whole interface between the program and its components (the value and
// object types and the entries). A library built for another version is refused; raise it with
// every change that an older library would misread.
inline constexpr int kComponentInterfaceVersion = 1;

using ComponentMaker = std::function<std::unique_ptr<ComponentObject>()>;

struct ComponentClass {
    const char* name;
    ComponentMaker make;
};
using ComponentClassList = std::vector<ComponentClass>;

// The names of the entries that every component library exports, and their types.
inline constexpr const char* kComponentVersionEntry = "vg_component_version";
inline constexpr const char* kComponentClassesEntry = "vg_component_classes";
inline constexpr const char* kCreateObjectEntry = "vg_create_object";
// The interface version the library was built for.
using ComponentVersionEntry = int (*)();
// The names of the classes it makes, ending with a null pointer.
using ComponentClassesEntry = const char* const* (*)();
// A new object of the class (its name in any letter case), owned by the caller from then on;
// null when the library makes no class of that name. A maker's error passes to the caller.
using CreateObjectEntry = ComponentObject* (*)(const char* className);
// The library's notes on the seams its start-up leaves empty (runtime/seam_census.h): the program
// does not ask for them; the census test of the program with the library loaded reads them.
inline constexpr const char* kComponentSeamNotesEntry = "vg_component_seams";
using ComponentSeamNotesEntry = const SeamNotes* (*)();

}  // namespace vg

#pragma GCC visibility pop

// Defined by each component library, for the entries that vg_component_library adds to it: the
// classes it makes, and a note for each seam its start-up leaves empty (every seam of its parts
// registers itself as the library loads).
extern "C" const vg::ComponentClassList& vg_component_class_list();
extern "C" const vg::SeamNotes& vg_component_seam_notes();
