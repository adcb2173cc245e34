#include "shared/addon_contract/addon_messages.h"

#include <cstdio>

namespace vg {

namespace {

AddOnMessageBox& messageBox() {
    static AddOnMessageBox box;
    return box;
}

}  // namespace

void SetAddOnMessageBox(AddOnMessageBox box) { messageBox() = std::move(box); }

int ShowAddOnMessage(const std::string& prompt, int buttons, const std::string& title) {
    if (messageBox()) return messageBox()(prompt, buttons, title);
    std::fprintf(stderr, "%s: %s\n", title.c_str(), prompt.c_str());
    return kAddOnAnswerOk;
}

}  // namespace vg
