// What the data wizard asks of the desktop: the program registered for chart files, opening a
// document, waiting while the windows go on, and where its windows come back.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "shared/datalink/wizard_windows.h"
#include "shared/settings/window_placement.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// The program that the desktop opens chart files with (the program of the entry registered for
// the chart-file type); "" when the type is not registered or no entry opens it. "Unable to
// check SPC file association." when the desktop's association can not be read.
std::string FindChartProgramPath();

// Opens the document with the desktop's program for it: true when that started; otherwise the
// message "I was unable to open ..." with the reason, and false.
bool ShellOpenFile(const std::string& path);

// Waits the seconds while letting window messages run (a monotonic clock: midnight changes
// nothing).
void WaitSeconds(Single seconds);

// The screen a window is centred on, in twips.
struct ScreenTwips {
    Single width = 0;
    Single height = 0;
};

// Where a window of the data wizard comes back: application "Tapline", section "Window" and the
// window's name. A stored minimised state changes nothing; maximised only sets the state;
// otherwise the window moves to the stored place, or, when no width of 9600 twips or more is
// stored, to 9600 by 5895 twips in the middle of the screen.
void RestoreWindowPosition(PlacedWindow& window, Integer defaultState, ScreenTwips screen);
// Stores the state unless minimised, and the place and size when neither minimised nor maximised.
void SaveWindowPosition(const PlacedWindow& window);
// The same under another component's application (the connection wizard's "Hookup").
using datalink::SaveWindowPosition;

}  // namespace vg::tapline

#pragma GCC visibility pop
