// A pause of a window's work that lets the window's events through: its buttons are pressed and
// it is drawn again meanwhile.
#pragma once

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// Returns after the seconds (at once for none), the events of every window handled meanwhile.
void PauseLettingEventsThrough(double seconds);

}  // namespace vg

#pragma GCC visibility pop
