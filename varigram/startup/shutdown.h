// The shut-down chain: ShutDownProgram arms the quit timer (or ends directly), the timer
// ends the DDE window and runs EndProgram, which closes the files, deletes the undo and redo
// files and releases the view objects. Three settings of section "Defaults" choose the path.
#pragma once

#include <functional>
#include <string>

namespace vg {

// What the chain does to the windows around it; each may be left empty.
struct ShutdownActions {
    std::function<void()> armQuitTimer;     // enable the 1 ms quit timer
    std::function<void()> unloadDdeWindow;  // unload the DDE server window
    std::function<void()> closeFiles;       // close every file the program has open
    std::function<void()> releaseViews;     // release the two multiple-chart view objects
    std::function<void()> markEnding;       // raise blnEndCalledForDebug (messages stay quiet)
    std::function<void()> endNow;           // end the program at once
    // The diagnostic boxes, shown while the message-box test flag is on.
    std::function<void(const std::string&)> diagnostic;
};

// The settings read as whole numbers; a value that is not a number counts as -1.
bool EndThroughQuitTimer();    // "timerend", default "-1"
bool QuitTimerEndsProgram();   // "timquitvarigramend", default "-1"
bool EndProgramEndsProgram();  // "quitend", default "0"

void ShutDownProgram(const ShutdownActions& actions);
// The quit timer's event.
void QuitTimerElapsed(const ShutdownActions& actions);
// True when it ended the program (endNow was called).
bool EndProgram(const ShutdownActions& actions, bool checkQuitEnd);

}  // namespace vg
