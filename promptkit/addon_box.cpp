/*
 * Routes the add-on contract's message box to the box behind Procs(), and returns its answer as a
 * plain int. In unattended runs the text is echoed before the box is asked for.
 */
#include "promptkit/addon_box.h"

#include <cstdio>

#include "promptkit/preset_answers.h"
#include "promptkit/procs.h"
#include "shared/addon_contract/addon_messages.h"

namespace vg::promptkit {

void InstallAddOnMessageBox() {
    SetAddOnMessageBox([](const std::string& prompt, int buttons, const std::string& title) {
        EchoWhenUnattended(prompt, title);
        return int(Procs().ShowMsgBox(prompt, buttons, title));
    });
}

void EchoWhenUnattended(const std::string& prompt, const std::string& title) {
    if (unattended()) std::fprintf(stderr, "%s: %s\n", title.c_str(), prompt.c_str());
}

}  // namespace vg::promptkit
