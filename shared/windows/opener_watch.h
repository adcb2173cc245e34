// The watch of the desktop's opener from the windows' event loop: each opener started on a
// document is heard when it ends, while the windows go on, and a failure is told.
#pragma once

#include <functional>
#include <string>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// Fills the opener watch (platform/shell/open_document.h) for the program's run: tell shows the
// message of an opener that could not open its document (a box of the program's own). Needs the
// application object; openers still watched when it goes are left to go on by themselves.
void InstallOpenerWatch(std::function<void(const std::string& message)> tell);
// Empties it again: later openers are not waited for.
void RemoveOpenerWatch();
// How many openers are being watched now: a program that ends after opening a document waits
// for them, so that a failure is still told.
int WatchedOpeners();

}  // namespace vg

#pragma GCC visibility pop
