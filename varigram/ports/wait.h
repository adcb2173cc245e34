// Waiting while the windows go on working.
#pragma once

#include "runtime/basic_types.h"

namespace vg {

// Lets window messages run for the given seconds (none for 0 or less), sleeping between rounds;
// measured on a steady clock, so a change of the clock neither shortens nor stretches it.
void Wait(Single seconds);

}  // namespace vg
