// The tests' own add-ons that go wrong in Show, one library of each, as an add-on from outside
// may: Crasher crashes (a segmentation fault), Hanger never returns and lets no window message
// run, Quitter ends the process itself with exit(0). Each is built on the package's add-on
// contract, so the program calls it as it calls any add-on.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/components/component_library.h"
#include "shared/addon_contract/addon_data_object.h"
#include "shared/addon_contract/addon_info_object.h"

#define UNRULY_STRING(x) #x
#define UNRULY_NAME(x) UNRULY_STRING(x)
#define UNRULY_CLASS(x, member) UNRULY_STRING(x) "." member

namespace {

using namespace vg;

constexpr const char* kName = UNRULY_NAME(UNRULY_ADDON);

void goWrong(AddOnDataObject&) {
#if UNRULY_KIND == 1
    std::raise(SIGSEGV);
#elif UNRULY_KIND == 2
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
#else
    std::exit(0);
#endif
}

}  // namespace

extern "C" const vg::ComponentClassList& vg_component_class_list() {
    static const vg::ComponentClassList classes = {
        {UNRULY_CLASS(UNRULY_ADDON, "clsData"),
         [] {
             return std::make_unique<AddOnDataObject>(AddOnContract{kName, "0001.0000.0000", "", goWrong});
         }},
        {UNRULY_CLASS(UNRULY_ADDON, "clsInfo"),
         [] {
             return std::make_unique<AddOnInfoObject>(AddOnDescription{"&Go wrong ...", kName});
         }},
    };
    return classes;
}

// The add-on reaches nothing through a seam.
extern "C" const vg::SeamNotes& vg_component_seam_notes() {
    static const vg::SeamNotes notes;
    return notes;
}
