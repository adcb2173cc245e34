// What the data wizard's logic asks of the desktop: the window messages let run while it waits
// (a workbook read, WaitSeconds), its timed message box, its message boxes and the one-line
// input box of the slicing.
#pragma once

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

void InstallDesktopServices();

}  // namespace vg::tapline

#pragma GCC visibility pop
