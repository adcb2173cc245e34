// The data wizard's component library: the classes the program makes by name.
#include <memory>

#include "platform/components/component_library.h"
#include "shared/database/qt_database.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/attachment/cls_data.h"
#include "tapline/attachment/cls_info.h"
#include "tapline/readers/block_reader.h"
#include "tapline/slicing/cls_slice.h"
#include "tapline/slicing_dialog/slicing_dialog_install.h"
#include "tapline/wizard/desktop_services.h"
#include "tapline/wizard/frm_tapline.h"
#include "tapline/workbooks/libreoffice_workbooks.h"

namespace {

// The library's start-up, run once as the program loads it: every seam that the data wizard's
// parts declare is filled here, but for those the notes below say are left empty.
bool startTapline() {
    using namespace vg::tapline;
    // Databases through Qt SQL, unless the program has installed a driver layer of its own.
    vg::db::InstallQtDatabaseBackend();
    // Workbooks through LibreOffice (the workbook source).
    InstallLibreOfficeWorkbooks();
    // The attachment object's fetch through the block reader.
    attachmentServices().readBlock = ReadBlock;
    // Its slicing object (makeSlice), with the alias tables, the shaping of sliced blocks, the
    // collation and the source's fields (the slicing services).
    InstallSlicing();
    // Its Show opens the wizard's window (runDialog); the slicing dialog and the percentage
    // window (showDialog, the wizard's slicing step).
    InstallDataWizardWindow();
    InstallSlicingDialogWindow();
    // The window messages while it waits (processEvents), the timed box (showTimedMessage), the
    // add-on message box and the slicing's input box (askText).
    InstallDesktopServices();
    return true;
}

const bool started = startTapline();

}  // namespace

extern "C" const vg::ComponentClassList& vg_component_class_list() {
    static const vg::ComponentClassList classes = {
        {vg::tapline::kDataClassName, [] { return std::make_unique<vg::tapline::clsData>(); }},
        {vg::tapline::kInfoClassName, [] { return std::make_unique<vg::tapline::clsInfo>(); }},
        {vg::tapline::kSliceClassName, [] { return std::make_unique<vg::tapline::clsSlice>(); }},
    };
    return classes;
}

extern "C" const vg::SeamNotes& vg_component_seam_notes() {
    static const vg::SeamNotes notes = {
        .leftEmpty =
            {
                {"installBaseOffice",
                 "no connection to an office suite's database front end is built; opening such a source says so"},
                {"SetSlicingToday", "the system's clock stands in; tests set their own"},
            },
    };
    return notes;
}
