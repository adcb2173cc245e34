// The grid's clipboard text: a block of cells written as TAB-separated rows each ended by CR LF,
// and pasted text read into labels and a block of data fields.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/dataentry/grid_map.h"
#include "varigram/model/cell_entry.h"
#include "varigram/model/working_chart.h"

namespace vg {

// A rectangle of grid cells, top and left at most bottom and right.
struct GridRect {
    Long top = 1;
    Long left = 1;
    Long bottom = 1;
    Long right = 1;
    Long rowCount() const { return bottom - top + 1; }
    Long colCount() const { return right - left + 1; }
};
// The grid's selection as the current cell (row, col) and the other corner (rowSel, colSel).
struct GridSelection {
    Long row = 1;
    Long col = 1;
    Long rowSel = 1;
    Long colSel = 1;
    GridRect rect() const;
    bool oneCell() const { return row == rowSel && col == colSel; }
};

// Rows of cells as the clipboard's table: TAB between cells, CR LF after every row.
std::string TableText(const std::vector<std::vector<std::string>>& rows);
// The cells of the rectangle as the grid shows them.
std::string GridCopyText(const WorkingChart& chart, const GridMap& map, const GridRect& rect);

// Pasted text taken apart. Line ends may be CR LF, CR or LF. The first field decides whether the
// text carries labels: a first field that is no number, not "x" and holds no "?" is a label; then
// a second field that is a number, "x" or holds a "?" makes the first field of every line its
// label, and any other second field makes the whole first line a row of labels (a text of one line
// only is then all data, with empty labels).
struct PastedBlock {
    bool hasLabels = false;
    std::vector<std::string> labels;
    std::vector<std::vector<std::string>> rows;  // the data fields, line by line
    Long rowCount() const { return Long(rows.size()); }
    Long colCount() const;
};
// twoDimensional: sub-group, p and u charts keep TAB as the column separator; every other chart
// takes a TAB as a line end, so that a row of values pastes down the one column.
PastedBlock ReadPastedText(const std::string& text, bool twoDimensional);
bool KeepsColumnsWhenPasted(Integer chartType);

// A data field as the entry it makes: a number of size at most 1E+35, after a "?" that marks it
// questioned; any other field empties its cell.
CellEntry PastedFieldEntry(const std::string& field);
// A field that holds no value without saying so with an "x": text ("abc", "12.5?", "2E+35") or
// nothing at all (a blank between TABs, the missing value of a line that holds only its label,
// the data of a text that is all labels). Pasting it over a value loses that value.
bool EmptiesWithoutSayingSo(const std::string& field);

}  // namespace vg
