// How the text placement grid's marks land on its cells, shared by marking one by one and by
// gathering many marks to lay them together. Only the grid's own code includes this.
#pragma once

#include <cmath>

#include "runtime/basic_types.h"
#include "varigram/drawing/text_grid_cells.h"

namespace vg::grid_marks {

// The whole number at or below v, and the nearest one with halves to the even one (as CInt),
// worked out here for the grid's small values rather than by the library's calls.
inline double floorOf(double v) {
    if (!(v > -1e9 && v < 1e9)) return std::floor(v);
    const auto whole = static_cast<double>(static_cast<long long>(v));
    return whole > v ? whole - 1 : whole;
}
inline Long nearest(double v) {
    if (!(v > -1e9 && v < 1e9)) return static_cast<Long>(std::nearbyint(v));
    const double down = floorOf(v);
    const double rest = v - down;
    const auto d = static_cast<Long>(down);
    if (rest > 0.5) return d + 1;
    if (rest < 0.5) return d;
    return d % 2 == 0 ? d : d + 1;
}

// A line's weight across it: 7 - |t| - e at t cells across and e cells along past an end, 5
// more on the line itself (t = 0).
inline Long acrossLine(Long t, Long e) { return 7 - (t < 0 ? -t : t) - e + (t == 0 ? 5 : 0); }

// The box of cells left to right and top to bottom (at least two cells each way), weighted by w,
// onto the grid or onto sums gathered for it.
template <class Cells>
void StampRectangle(Cells& grid, Long left, Long top, Long right, Long bottom, Long w);

// While marks are gathered: takes the cells of a line (ends ordered by column, not one cell) or
// of a box, and returns true; false when it must be marked at once (nothing gathered then).
bool GatherSegment(Long c1, Long r1, Long c2, Long r2, Single weight);
bool GatherRectangle(Long left, Long top, Long right, Long bottom, Long weight);
// Lays what has been gathered onto the grid; nothing when nothing is.
void LayGathered();

}  // namespace vg::grid_marks
