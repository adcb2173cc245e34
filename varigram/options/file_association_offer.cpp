#include "varigram/options/file_association_offer.h"

#include "platform/shell/file_association.h"
#include "varigram/options/program_state.h"
#include "varigram/ports/window_ports.h"

namespace vg {

int IsFileAssociationSet(const std::string& extension) {
    AssociationCheck check = CheckFileAssociation(extension, appState().associationPlaces);
    if (check.unreadable) ShowMessageBox("Unable to check SPC file association.", 0, "");
    return check.code;
}

void CreateFileAssociation(const std::string& extension) {
    std::string why;
    std::string failed = WriteFileAssociation(extension, appState().associationPlaces, &why);
    if (failed.empty()) return;
    ShowMessageBox("Unable to create SPC file association:\r\n(" + failed + ")" + (why.empty() ? "" : "\r\n\r\n" + why),
                   0, "");
}

}  // namespace vg
