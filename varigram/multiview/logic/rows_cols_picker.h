// The rows and columns picker of the several-charts tool box: a panel of 10 x 10 small cells
// with "Show All" and "Cancel" under them. Pointing at a cell marks the rectangle from the
// top-left cell to it and names its size; a press on a cell chooses that grid, on "Show All"
// a grid for every open chart, anywhere else it cancels. Positions are in pixels of the panel.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/multiview/logic/chart_grid.h"

namespace vg {

inline constexpr int kPickerSide = 10;
inline constexpr int kPickerCells = kPickerSide * kPickerSide;

// A rectangle whose right and bottom edges belong to it: left <= x <= left + width.
struct PickerRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool contains(int x, int y) const { return left <= x && x <= left + width && top <= y && y <= top + height; }
    bool operator==(const PickerRect&) const = default;
};

// Cell k (row k / 10, column k mod 10, from 0), the two buttons and the size label, which lies
// over the buttons' row.
struct PickerLayout {
    int width = 0;
    int height = 0;
    std::array<PickerRect, kPickerCells> cells{};
    PickerRect showAll;
    PickerRect cancel;
    PickerRect sizeLabel;
};

// The layout for cells of the size, a margin of one screen pixel (pixel) and buttons and label
// of the heights given.
PickerLayout LayOutRowsColsPicker(int cellWidth, int cellHeight, int pixel, int buttonHeight, int labelHeight);

// The first cell, in index order, that holds the point; none outside the cells.
std::optional<int> PickerCellAt(const PickerLayout& layout, int x, int y);

// Cell j is marked while the pointer is over cell k when it lies left of and above k, or on k.
bool PickerCellMarked(const PickerLayout& layout, int j, int k);

// The size text over cell k: columns first, "3 x 2 charts" over row 1, column 2.
std::string PickerSizeText(int k);

// The grid that cell k chooses: rows k / 10 + 1, columns k mod 10 + 1.
ChartGridSize PickerGridForCell(int k);

// What a press at the point does: choose a cell, "Show All", or cancel.
struct PickerPress {
    enum class Kind { cell, showAll, cancel };
    Kind kind = Kind::cancel;
    int cell = -1;
    bool operator==(const PickerPress&) const = default;
};
PickerPress PickerPressAt(const PickerLayout& layout, int x, int y);

}  // namespace vg
