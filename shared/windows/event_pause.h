// A pause of a window's work that lets the window's events through: its buttons are pressed and
// it is drawn again meanwhile.
#pragma once

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// Returns after the seconds (at once for none), the events of every window handled meanwhile.
void PauseLettingEventsThrough(double seconds);

// As PauseLettingEventsThrough, but it returns as soon as the file (a descriptor) is readable;
// for a file of -1 it is the plain pause.
void PauseLettingEventsThroughUntilReadable(double seconds, int file);

}  // namespace vg

#pragma GCC visibility pop
