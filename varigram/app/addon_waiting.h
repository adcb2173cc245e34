// What the program shows while an add-on's call holds it: the watch of the add-on calls
// (varigram/addons/call/addon_watch.h) runs on a thread of its own and can show no window, so
// the "still waiting" window is the program itself, started again with the switch below, in a
// process of its own; its exit code is the user's answer.
#pragma once

#include <string>

namespace vg {

// The switch of that start: the add-on's name and the seconds waited follow it. It is never a
// chart file's name, since it begins with two dashes.
inline constexpr const char* kAddOnWaitingSwitch = "--addon-waiting";

// Whether this start is the waiting window's.
bool IsAddOnWaitingStart(int argc, char** argv);
// The waiting window: "Keep Waiting" or "Save and Quit"; the exit code says which.
int RunAddOnWaitingWindow(int argc, char** argv);
inline constexpr int kKeepWaitingExit = 0;
inline constexpr int kSaveAndQuitExit = 3;

// Fills the watch's services for the program at programPath (the window above where someone
// sees the run; how long it waits, from VARIGRAM_ADDON_WAIT_SECONDS where that is set) and
// starts the timer that tells the watch the event loop runs.
void InstallAddOnWatch(const std::string& programPath, bool unattended);
void RemoveAddOnWatch();

}  // namespace vg
