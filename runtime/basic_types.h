// The Basic types as the rest of the program spells them.
#pragma once

#include <cstdint>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

using Integer = std::int16_t;  // 16-bit: keeps overflow, file and undo byte layouts
using Long = std::int32_t;
using Single = float;
using Double = double;
using Date = double;  // day number: day 0 is 30 December 1899, the fraction is the time of day

// Flags held in memory as numbers: true is -1, false is 0, and any non-zero counts as true.
inline constexpr Integer kTrue = -1;
inline constexpr Integer kFalse = 0;
inline constexpr Integer toFlag(bool b) { return b ? kTrue : kFalse; }

}  // namespace vg

#pragma GCC visibility pop
