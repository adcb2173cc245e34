#include "tapline/attachment/attachment_services.h"

namespace vg::tapline {

AttachmentServices& attachmentServices() {
    static AttachmentServices services;
    return services;
}

}  // namespace vg::tapline
