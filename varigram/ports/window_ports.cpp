// The ports in force and the headless windows that stand in for those not installed.
#include "varigram/ports/window_ports.h"

#include <cstdio>

#include "runtime/seams.h"

namespace vg {

namespace {

HeadlessWindows& headless() {
    static HeadlessWindows windows;
    return windows;
}

ServicesStore<WindowPorts> installedPorts;

void writeBox(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", title.empty() ? "Varigram" : title.c_str(), text.c_str());
}

}  // namespace

// No box can be shown: the text goes to the standard error stream, so that nothing is lost.
int HeadlessWindows::ShowMessage(const std::string& prompt, int, const std::string& title) {
    writeBox(title, prompt);
    return kAnswerNone;
}

int HeadlessWindows::ShowErrorBox(const std::string& text, bool, int defaultButton) {
    writeBox("Error opening chart", text);
    return defaultButton;
}

int MessagePort::ShowMessageWindow(const MessageWindowBox& box) {
    const int icons[] = {0, kBoxExclamation, kBoxInformation, kBoxQuestion, kBoxCritical};
    const int icon = box.image >= 0 && box.image <= 4 ? icons[box.image] : 0;
    const int answer = ShowMessage(box.prompt, kBoxOk + icon, box.title);
    const int buttons = box.captions.empty() ? 1 : static_cast<int>(box.captions.size());
    return answer >= 1 && answer <= buttons ? answer : box.closeAnswer;
}

bool HeadlessWindows::SetMainWindowBusy(bool busy) {
    const bool was = mainWindowBusy_;
    mainWindowBusy_ = busy;
    return was;
}

Windows windows() {
    const WindowPorts& p = installedPorts.get();
    HeadlessWindows& h = headless();
    return {p.messages ? *p.messages : h, p.view ? *p.view : h, p.menus ? *p.menus : h, p.progress ? *p.progress : h};
}

WindowPorts installWindowPorts(const WindowPorts& ports) {
    const WindowPorts previous = installedPorts.get();
    installedPorts.get() = ports;
    return previous;
}

}  // namespace vg
