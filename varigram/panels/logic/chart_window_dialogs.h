// The two boxes of the chart window that the menu commands ask for beyond the message box: the
// one-line input box and the report window. The chart window installs its own; without one an
// input is cancelled and a report is not shown, so unattended runs never wait.
#pragma once

#include <string>

namespace vg {

class ChartWindowDialogs {
public:
    virtual ~ChartWindowDialogs() = default;
    // The text entered, or the empty text when the user cancelled.
    virtual std::string ShowInput(const std::string& prompt, const std::string& title,
                                  const std::string& defaultText) = 0;
    // Shows the text modally under the title in the report window.
    virtual void ShowTextReport(const std::string& title, const std::string& text) = 0;
};

ChartWindowDialogs& chartWindowDialogs();
// Installs the dialogs (the caller keeps them alive; null puts the headless ones back) and
// returns those they replace.
ChartWindowDialogs* installChartWindowDialogs(ChartWindowDialogs* dialogs);

}  // namespace vg
