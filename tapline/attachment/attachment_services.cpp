#include "tapline/attachment/attachment_services.h"

#include "shared/addon_contract/addon_messages.h"

namespace vg::tapline {

AttachmentServices& attachmentServices() {
    static AttachmentServices services;
    return services;
}

void ShowTimedMessage(const std::string& message, const std::string& caption, Long milliseconds) {
    if (attachmentServices().showTimedMessage)
        attachmentServices().showTimedMessage(message, caption, milliseconds);
    else
        ShowAddOnMessage(message, kAddOnBoxOk + kAddOnBoxExclamation, caption);
}

}  // namespace vg::tapline
