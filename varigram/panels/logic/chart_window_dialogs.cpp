#include "varigram/panels/logic/chart_window_dialogs.h"

#include <utility>

namespace vg {

namespace {

class HeadlessChartWindowDialogs : public ChartWindowDialogs {
public:
    std::string ShowInput(const std::string&, const std::string&, const std::string&) override { return {}; }
    void ShowTextReport(const std::string&, const std::string&) override {}
};

HeadlessChartWindowDialogs& headless() {
    static HeadlessChartWindowDialogs dialogs;
    return dialogs;
}

ChartWindowDialogs*& installed() {
    static ChartWindowDialogs* dialogs = nullptr;
    return dialogs;
}

}  // namespace

ChartWindowDialogs& chartWindowDialogs() { return installed() != nullptr ? *installed() : headless(); }

ChartWindowDialogs* installChartWindowDialogs(ChartWindowDialogs* dialogs) {
    return std::exchange(installed(), dialogs);
}

}  // namespace vg
