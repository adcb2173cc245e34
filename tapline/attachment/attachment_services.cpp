#include "tapline/attachment/attachment_services.h"

#include "runtime/seams.h"
#include "shared/addon_contract/addon_messages.h"

namespace vg::tapline {

namespace {
ServicesStore<AttachmentServices> attachmentServicesStore;
}  // namespace

AttachmentServices& attachmentServices() { return attachmentServicesStore.get(); }

void ShowTimedMessage(const std::string& message, const std::string& caption, Long milliseconds) {
    if (attachmentServices().showTimedMessage)
        attachmentServices().showTimedMessage(message, caption, milliseconds);
    else
        ShowAddOnMessage(message, kAddOnBoxOk + kAddOnBoxExclamation, caption);
}

}  // namespace vg::tapline
