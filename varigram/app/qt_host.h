// The program's host for start-up and batch runs: boxes through the message routines,
// charts through the chart-file reader and writer, the clipboard through the desktop.
#pragma once

#include "varigram/app/logic/app_host.h"

namespace vg {

class QtAppHost : public AppHost {
public:
    int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override;
    int ShowErrorBox(const std::string& text, bool okAndCancel, int defaultButton) override;
    void Beep() override;
    void ProcessEvents() override;
    void OpenChartFile(const std::string& path, Integer& warnings, bool showWarnings, bool fileNotChanged,
                       bool noWarning) override;
    void SaveChart(const std::string& path) override;
    bool MakeWeb(bool onlyMicroCharts, const std::string& folder) override;
    bool IsChartFileSignature(const std::string& line) override;
    std::string GetMicrochartTitle() override;
    void SetMicrochartTitle(const std::string& title) override;
    std::optional<std::string> ClipboardText(std::string& why) override;
    bool SetClipboardText(const std::string& text, std::string& why) override;

    // Unattended runs write every message to the error stream as well.
    bool echoMessages = false;
    bool mentionedTooManySplits = false;
};

}  // namespace vg
