// The chart window's input box and report window for the menu commands that ask for them.
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

#include "varigram/panels/logic/chart_window_dialogs.h"

namespace vg {

class QtChartWindowDialogs : public ChartWindowDialogs {
public:
    explicit QtChartWindowDialogs(QWidget* owner) : owner_(owner) {}
    // The program's input box, centred; the empty text when cancelled.
    std::string ShowInput(const std::string& prompt, const std::string& title, const std::string& defaultText) override;
    // The report window, modal over the owner.
    void ShowTextReport(const std::string& title, const std::string& text) override;

private:
    QPointer<QWidget> owner_;
};

}  // namespace vg
