#include "shared/addon_contract/addon_messages.h"

#include <cstdio>
#include <utility>

namespace vg {

namespace {

AddOnMessageBox& messageBox() {
    static AddOnMessageBox box;
    return box;
}

}  // namespace

AddOnMessageBox SetAddOnMessageBox(AddOnMessageBox box) { return std::exchange(messageBox(), std::move(box)); }

int ShowAddOnMessage(const std::string& prompt, int buttons, const std::string& title) {
    if (messageBox()) return messageBox()(prompt, buttons, title);
    std::fprintf(stderr, "%s: %s\n", title.c_str(), prompt.c_str());
    return kAddOnAnswerOk;
}

}  // namespace vg
