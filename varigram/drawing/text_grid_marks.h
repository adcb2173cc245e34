// How the text placement grid's marks land on its cells, shared by marking one by one and by
// gathering many marks to lay them together. Only the grid's own code includes this.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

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

// A cell index as a whole number, or nothing when the position lies beyond what a cell index
// can hold (a value far off the scale): such a mark is left out.
inline bool cellIndex(double v, Integer& out) {
    constexpr Integer kCellLimit = 32767;
    const double cell = floorOf(v + 0.5);
    if (!(cell >= -kCellLimit && cell <= kCellLimit)) return false;
    out = static_cast<Integer>(cell);
    return true;
}

// Where the cells of a chart area lie in target coordinates: the left and top of the first one
// and their size.
struct CellMapping {
    double left, top, size;
    bool cellOf(double x, double y, Integer& col, Integer& row) const {
        return cellIndex((x - left) / size, col) && cellIndex((y - top) / size, row);
    }
};

// The cells of a box given by two corners, left to right and top to bottom, a box of one cell
// counting as two cells each way; false when a corner lies beyond what a cell index holds.
inline bool BoxCells(const CellMapping& cells, double x1, double y1, double x2, double y2, Long& left, Long& top,
                     Long& right, Long& bottom) {
    Integer c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    if (!cells.cellOf(x1, y1, c1, r1) || !cells.cellOf(x2, y2, c2, r2)) return false;
    left = std::min(c1, c2);
    top = std::min(r1, r2);
    right = std::max(c1, c2);
    bottom = std::max(r1, r2);
    if (left == right) right = left + 1;
    if (top == bottom) bottom = top + 1;
    return true;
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
// While marks are gathered: keeps a marker's line or box as it is given, its cells to be worked
// out when the marks are laid, and returns true; false when it must be marked at once. list and
// index are the marker's own, where its mapping of cells is kept with the marks (list 0: not
// kept yet).
bool RecordSegment(const CellMapping& cells, std::uint64_t& list, std::uint32_t& index, double x1, double y1, double x2,
                   double y2, Integer weight);
bool RecordRectangle(const CellMapping& cells, std::uint64_t& list, std::uint32_t& index, double x1, double y1,
                     double x2, double y2, Integer weight);
// Lays what has been gathered onto the grid; nothing when nothing is.
void LayGathered();

}  // namespace vg::grid_marks
