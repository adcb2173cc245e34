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
#include "tapline/wizard/frm_tapline.h"
#include "tapline/workbooks/libreoffice_workbooks.h"

namespace {

// The readers reach databases through Qt SQL unless the program has installed a driver layer,
// and workbooks through LibreOffice; the attachment object fetches through the block reader and
// makes its slicing queries with the slicing object; its Show opens the wizard's window.
bool installReaders() {
    vg::db::InstallQtDatabaseBackend();
    vg::tapline::InstallLibreOfficeWorkbooks();
    vg::tapline::attachmentServices().readBlock = vg::tapline::ReadBlock;
    vg::tapline::InstallSlicing();
    vg::tapline::InstallDataWizardWindow();
    vg::tapline::InstallSlicingDialogWindow();
    return true;
}

const bool readersInstalled = installReaders();

}  // namespace

extern "C" const vg::ComponentClassList& vg_component_class_list() {
    static const vg::ComponentClassList classes = {
        {vg::tapline::kDataClassName, [] { return std::make_unique<vg::tapline::clsData>(); }},
        {vg::tapline::kInfoClassName, [] { return std::make_unique<vg::tapline::clsInfo>(); }},
        {vg::tapline::kSliceClassName, [] { return std::make_unique<vg::tapline::clsSlice>(); }},
    };
    return classes;
}
