// The chart window as the main window knows it: the one chart window of the run, loaded afresh
// each time the main window opens it and let go when it unloads.
#pragma once

#include <QString>
#include <memory>

#include "varigram/mainwindow/chart_window_link.h"

namespace vg {

class FrmGraph;
class FrmInput;

class ChartWindow : public ChartWindowLink {
public:
    // The chart window of this main window; it hands itself to the main window.
    explicit ChartWindow(FrmInput& mainWindow);
    ~ChartWindow() override;

    void Show() override;
    bool Loaded() const override { return window_ != nullptr; }
    void Redraw() override;
    void Unload() override;
    void ShowUpdating(bool on) override;

    // The window while it is loaded.
    FrmGraph* window() const { return window_; }

private:
    class MainWindowHost;
    FrmInput& main_;
    std::unique_ptr<MainWindowHost> host_;
    FrmGraph* window_ = nullptr;
    QString captionBeforeUpdating_;
};

}  // namespace vg
