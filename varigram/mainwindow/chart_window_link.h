// What the main window asks of the chart window: the Maximize button (F9) opens it on the
// current chart, the chart's redraw reaches it while it is open, and a second start's open
// request closes it. The program creates the chart window and hands it to the main window.
#pragma once

namespace vg {

class ChartWindowLink {
public:
    virtual ~ChartWindowLink() = default;
    // Loads the chart window and shows it modeless on the current chart.
    virtual void Show() = 0;
    // True from the start of its load to its unload.
    virtual bool Loaded() const = 0;
    // The chart window's redraw, while it is loaded.
    virtual void Redraw() = 0;
    // Unloads it, as its Close button does.
    virtual void Unload() = 0;
    // While on, its caption says that the data are being updated; off puts the caption back.
    virtual void ShowUpdating(bool on) = 0;
};

}  // namespace vg
