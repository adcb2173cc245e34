// The program's hosts for start-up and batch runs: boxes through the message routines, the
// clipboard through the desktop, and the services that the subsystems below ask the program to
// install (the chart model's, the chart-file commands', the undo history's).
#pragma once

#include "varigram/app/logic/app_host.h"
#include "varigram/undo/undo_host.h"

namespace vg {

class QtAppHost : public AppHost {
public:
    int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override;
    int ShowErrorBox(const std::string& text, bool okAndCancel, int defaultButton) override;
    void Beep() override;
    void ProcessEvents() override;
    bool MakeWeb(bool onlyMicroCharts, const std::string& folder) override;
    std::optional<std::string> ClipboardText(std::string& why) override;
    bool SetClipboardText(const std::string& text, std::string& why) override;

    // The main window's busy flag (held here until the main window exists); the value it had.
    bool SetMainWindowBusy(bool busy);
    void SetHourglass(bool hourglass);

    // Unattended runs write every message to the error stream as well.
    bool echoMessages = false;

private:
    bool mainWindowBusy_ = false;
    int hourglassDepth_ = 0;
};

// The undo history's host: its boxes, beep, event loop and pointer go to the program's host;
// the data grid, side graph and main window's set-up stay quiet until the main window exists.
class QtUndoHost : public UndoHost {
public:
    explicit QtUndoHost(QtAppHost& host) : host_(host) {}
    int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override;
    void Beep() override;
    void LetMessagesRun() override;
    void SetHourglass(bool hourglass) override;
    void SetMainWindowBusy(bool busy) override;

private:
    QtAppHost& host_;
};

// Installs every service the subsystems declare, with the parts that exist in this version;
// the host outlives the program's run. What stays a seam for the main window: the data grid,
// the side graph, the recent-files menu, the chart tabs, and the external-data link and
// update (which belong to the data wizard).
void InstallProgramServices(QtAppHost& host, QtUndoHost& undoHost);

}  // namespace vg
