/*
 * Hands out the installed dialogs of the chart window or, while none are installed, a headless
 * object whose input box returns the empty text at once.
 */
#include "varigram/panels/logic/chart_window_dialogs.h"

#include <utility>

#include "runtime/seams.h"

namespace vg {

namespace {

class HeadlessChartWindowDialogs : public ChartWindowDialogs {
public:
    std::string ShowInput(const std::string&, const std::string&, const std::string&) override { return {}; }
    void ShowTextReport(const std::string&, const std::string&) override {}
};

// Built on first use and kept until the program ends, so the reference handed out stays valid.
HeadlessChartWindowDialogs& headless() {
    static HeadlessChartWindowDialogs dialogs;
    return dialogs;
}

Hook<ChartWindowDialogs*> installedDialogs("installChartWindowDialogs");

}  // namespace

ChartWindowDialogs& chartWindowDialogs() {
    return installedDialogs.get() != nullptr ? *installedDialogs.get() : headless();
}

ChartWindowDialogs* installChartWindowDialogs(ChartWindowDialogs* dialogs) { return installedDialogs.install(dialogs); }

}  // namespace vg
