// What the program gives its logic on the desktop: the window ports that exist before the main
// window (boxes through the message routines, the pointer and the event loop through Qt), and
// the host of start-up and batch runs (the clipboard through the desktop).
#pragma once

#include <functional>
#include <memory>

#include "varigram/ports/window_ports.h"
#include "varigram/startup/app_host.h"
#include "varigram/web/logic/web_file_writes.h"

namespace vg {

class BatchProgressWindow;

// Boxes, pointer, event loop and the progress window of list runs. The main window's view and
// menus stay headless until the main window installs its own.
class DesktopWindows : public HeadlessWindows {
public:
    DesktopWindows();
    ~DesktopWindows() override;

    int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override;
    int ShowErrorBox(const std::string& text, bool okAndCancel, int defaultButton) override;
    int ShowTimedMessage(const std::string& prompt, int buttons, const std::string& title, int defaultButton,
                         int milliseconds, int timeoutAnswer) override;
    int ShowMessageWindow(const MessageWindowBox& box) override;
    void Beep() override;
    void SetHourglass(bool hourglass) override;
    void ProcessEvents() override;
    // The progress window, where someone sees it (showProgressWindow); headless otherwise.
    void ShowProgress(Integer total, const std::string& caption) override;
    void UpdateProgress(Integer done, Integer total, const std::string& file) override;
    bool ProgressCancelled() override;
    void CloseProgress() override;

    // The ports this object provides.
    WindowPorts ports() { return {this, nullptr, nullptr, this}; }

    // Unattended runs write every message to the error stream as well.
    bool echoMessages = false;
    // A list run shows its progress window: the run has a display. It comes once the run has
    // lasted the seconds, on the clock (the steady clock when none is given).
    bool showProgressWindow = false;
    double progressShowAfterSeconds = 0.5;
    std::function<double()> progressClock;

private:
    int hourglassDepth_ = 0;
    std::unique_ptr<BatchProgressWindow> progress_;
};

class DesktopAppHost : public AppHost {
public:
    bool MakeWeb(bool onlyMicroCharts, const std::string& folder) override;
    bool EndWebOutput() override;
    std::optional<std::string> ClipboardText(std::string& why) override;
    bool SetClipboardText(const std::string& text, std::string& why) override;

private:
    // The web images and pages of the run's charts, written beside the run until it ends them; they end
    // with the host at the latest, before Qt does.
    WebFileWrites webFileWrites_;
};

}  // namespace vg
