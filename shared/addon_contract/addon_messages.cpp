/*
 * Keeps one replaceable box function in a hook; showing a message calls it when one is set, and
 * otherwise prints "title: prompt" to standard error and answers OK.
 */
#include "shared/addon_contract/addon_messages.h"

#include <cstdio>
#include <utility>

#include "runtime/seams.h"

namespace vg {

namespace {

Hook<AddOnMessageBox> messageBox("SetAddOnMessageBox");

}  // namespace

AddOnMessageBox SetAddOnMessageBox(AddOnMessageBox box) { return messageBox.install(std::move(box)); }

int ShowAddOnMessage(const std::string& prompt, int buttons, const std::string& title) {
    if (messageBox.filled()) return messageBox.get()(prompt, buttons, title);
    std::fprintf(stderr, "%s: %s\n", title.c_str(), prompt.c_str());
    return kAddOnAnswerOk;
}

}  // namespace vg
