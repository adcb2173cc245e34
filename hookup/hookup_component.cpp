// The connection wizard's component library: the class the program makes by name, shown in the
// wizard's window.
#include <memory>

#include "hookup/logic/cls_conn.h"
#include "hookup/window/frm_conn_wizard.h"
#include "platform/components/component_library.h"
#include "shared/database/qt_database.h"

namespace {

// The library's start-up, run once as the program loads it: the wizard's Show opens its window
// (the wizard runner), its boxes are the message boxes of the program (the add-on message box)
// and its waits show the wait window; its tests of a connection reach databases through Qt SQL,
// unless the program has installed a driver layer of its own. It leaves no seam empty.
bool startHookup() {
    vg::hookup::InstallHookupWindows();
    vg::db::InstallQtDatabaseBackend();
    return true;
}

const bool started = startHookup();

}  // namespace

extern "C" const vg::ComponentClassList& vg_component_class_list() {
    static const vg::ComponentClassList classes = {
        {vg::hookup::kConnClassName, [] { return std::make_unique<vg::hookup::clsConn>(); }},
    };
    return classes;
}

extern "C" const vg::SeamNotes& vg_component_seam_notes() {
    static const vg::SeamNotes notes;
    return notes;
}
