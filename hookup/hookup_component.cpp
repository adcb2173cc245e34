// The connection wizard's component library: the class the program makes by name, shown in the
// wizard's window.
#include <memory>

#include "hookup/logic/cls_conn.h"
#include "hookup/window/frm_conn_wizard.h"
#include "platform/components/component_library.h"
#include "shared/database/qt_database.h"

namespace {

// The wizard's Show opens its window, and its tests of a connection reach databases through Qt
// SQL unless the program has installed a driver layer.
const bool windowsInstalled = (vg::hookup::InstallHookupWindows(), vg::db::InstallQtDatabaseBackend(), true);

}  // namespace

extern "C" const vg::ComponentClassList& vg_component_class_list() {
    static const vg::ComponentClassList classes = {
        {vg::hookup::kConnClassName, [] { return std::make_unique<vg::hookup::clsConn>(); }},
    };
    return classes;
}
