// Autosave: while the program is idle and the user has paused, a copy of every changed chart
// that has a file name is written beside its chart file, with the extension "Tmp" in place of
// its own. The chart file itself, the charts' changed flags and the recent files are left alone.
#pragma once

#include <functional>
#include <string>

#include "runtime/basic_types.h"

namespace vg {

// The time of the last autosave pass (set when the main window loads, so that the first pass
// comes one interval after it; the Customise dialog's OK sets it too).
Date& LastAutoSaveTime();

// What the timer's tick tests, in this order; any that fails ends the tick.
struct AutosaveConditions {
    Integer minutes = 0;            // StartUp/AutoSaveMinutes; 0 switches autosave off
    bool minimised = false;         // the main window is minimised
    bool mouseCaptured = false;     // a drag or a held button is under way
    bool mainWindowActive = false;  // the main window, not a dialog or another program, is active
    bool ownWindowActive = false;   // a window of the program (main window, dialog, chart window) is active
    Date now = 0;
};
bool AutosaveDue(const AutosaveConditions& conditions);

// One pass: each changed chart with a file name is written to its copy, in slot order; a save
// that fails (it has been reported) ends the pass, and the next pass tries again. showAutosaving
// shows "Autosaving..." in the status bar (true) and takes it away (false); it is called only
// when a copy is written. The chart shown before is shown after.
void RunAutosavePass(Date now, const std::function<void(bool)>& showAutosaving);

}  // namespace vg
