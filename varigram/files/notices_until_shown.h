// Notices about a chart that is being opened wait until the window shows that chart, so that a
// notice never stands over the chart shown before, or over a chart half read. While a
// NoticesUntilShown lives, every notice that the chart-file routines show with OK alone is kept,
// in order, with the beep that goes before it; the opener sets the window up for the chart it
// opened and then calls ShowNow. Questions are asked at once. A scope begun inside another is part
// of it, and notices still kept when the outermost ends are shown then, so that none is lost,
// unless it ends by an error, which the open reports in their place.
#pragma once

#include <string>

namespace vg {

class NoticesUntilShown {
public:
    NoticesUntilShown();
    ~NoticesUntilShown();
    NoticesUntilShown(const NoticesUntilShown&) = delete;
    NoticesUntilShown& operator=(const NoticesUntilShown&) = delete;

    // Whether notices are kept, to be shown once the window shows the chart.
    bool Kept() const;
    // Shows the kept notices in the order they came (the outermost scope only).
    void ShowNow();

private:
    bool outermost_ = false;
    int exceptionsAtStart_ = 0;
};

// Keeps the notice when a NoticesUntilShown lives and it has OK alone; true when kept.
bool KeepNoticeUntilShown(const std::string& prompt, int buttons, const std::string& title, bool beep);

}  // namespace vg
