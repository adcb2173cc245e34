// A component library that is wrong in one way, chosen by ODD_KIND when it is built (see
// CMakeLists.txt): each is refused for its own reason when the program loads it.
#include <stdexcept>

#include "platform/components/component_library.h"
#include "platform/components/member_table.h"

#define ODD_THROWER 1     // its maker throws
#define ODD_FOREIGN 2     // offers a class of another component
#define ODD_TWICE 3       // offers one class twice (in two letter cases)
#define ODD_SHADOW 4      // offers a class that the program makes itself
#define ODD_NOENTRY 5     // has no vg_create_object
#define ODD_OLDVERSION 6  // was built for another interface version

namespace {

class Plain : public vg::DispatchObject<Plain> {
public:
    static vg::MemberTable<Plain> DeclareMembers() { return {}; }
};

}  // namespace

#define ENTRY extern "C" __attribute__((visibility("default")))

ENTRY int vg_component_version() {
    return ODD_KIND == ODD_OLDVERSION ? vg::kComponentInterfaceVersion + 1 : vg::kComponentInterfaceVersion;
}

ENTRY const char* const* vg_component_classes() {
    static const char* const names[] = {
#if ODD_KIND == ODD_FOREIGN
        "Probe.clsData",
#elif ODD_KIND == ODD_TWICE
        "Twice.clsData",
        "twice.CLSDATA",
#elif ODD_KIND == ODD_SHADOW
        "Shadow.clsData",
        "Shadow.clsOther",
#elif ODD_KIND == ODD_THROWER
        "Thrower.clsData",
#elif ODD_KIND == ODD_NOENTRY
        "NoEntry.clsData",
#else
        "OldVersion.clsData",
#endif
        nullptr
    };
    return names;
}

#if ODD_KIND != ODD_NOENTRY
ENTRY vg::ComponentObject* vg_create_object(const char*) {
    if (ODD_KIND == ODD_THROWER) throw std::runtime_error("the maker ran out of parts");
    return new Plain;
}
#endif
