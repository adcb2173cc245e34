// The entries of a component library, built on the classes that the library lists in
// vg_component_class_list(). Compiled into each component library (vg_component_library), not
// into the program.
#include <vector>

#include "platform/components/component_library.h"
#include "platform/components/member_table.h"

#define VG_COMPONENT_ENTRY extern "C" __attribute__((visibility("default")))

VG_COMPONENT_ENTRY int vg_component_version() { return vg::kComponentInterfaceVersion; }

VG_COMPONENT_ENTRY const char* const* vg_component_classes() {
    static const std::vector<const char*> names = [] {
        std::vector<const char*> list;
        for (const vg::ComponentClass& c : vg_component_class_list()) list.push_back(c.name);
        list.push_back(nullptr);
        return list;
    }();
    return names.data();
}

VG_COMPONENT_ENTRY const vg::SeamNotes* vg_component_seams() { return &vg_component_seam_notes(); }

VG_COMPONENT_ENTRY vg::ComponentObject* vg_create_object(const char* className) {
    if (className == nullptr) return nullptr;
    for (const vg::ComponentClass& c : vg_component_class_list())
        if (vg::FoldedNameEqual()(c.name, className)) return c.make().release();
    return nullptr;
}
