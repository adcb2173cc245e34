// The chart window's slicing command without the window: the data wizard's data and slicing
// objects made for one request, the request asked, and its answer applied to the current chart
// (one undo step) or to a new chart, whose data are then fetched again. A fetch that is cancelled,
// refused or fails leaves no chart and the current one as it was.
#pragma once

#include <functional>
#include <string>

namespace vg {

// What the command asks of the chart window while it works.
struct SlicingWindow {
    std::function<void(bool held)> holdInput;  // the picture hidden, Close and the tabs off (or back)
    std::function<void()> processEvents;
    std::function<void(bool)> hourglass;
    std::function<void()> refresh;  // set-up, tabs, layout and redraw for the current chart
};

enum class SlicingOutcome {
    nothing,    // no request, or one the user did not confirm
    failed,     // an object could not be made, or the request word is unknown (a message said so)
    noRoom,     // no slot for a new chart
    applied,    // the current chart or a new one holds the change
    reverted,   // the start label moved and the user kept the chart as it was
    cancelled,  // the user cancelled the fetch: no chart made, the current one as it was
    notRead,    // the fetch was refused or failed (its reason told): no chart made, nothing changed
};

// call: "ShowDetails", "PointDrillDown" (with the point's label), "ChooseDrillDown",
// "ChooseLabels" or "ChooseData".
SlicingOutcome RunSlicingCommand(const std::string& call, const std::string& pointLabel, const SlicingWindow& window);

}  // namespace vg
