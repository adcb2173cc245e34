// The point symbols that the symbols add-on sets on a chart: the add-on that the setting
// StartUp/DiagnosisForSymbolsDLL names, run silently on the chart part shown.
#pragma once

namespace vg {

// Lets the symbols add-on set the symbols and point colours of the working chart's part shown,
// on the chart itself, through the add-on contract: one chart command, with the undo step
// "Calling " and the add-on's description when it changed them. Nothing runs when no add-on is
// named, the chart's data are locked, a split lacks the points that its limits need (the limits
// that the add-on judges by cannot be worked out), or an undo or redo is being replayed (the
// symbols it put back stay until the next change). Windows run it before they draw the chart,
// never while.
void SetSymbolsFromAddOn();

}  // namespace vg
