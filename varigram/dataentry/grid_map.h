// What each cell of the data-entry grid stands for: the grid's size for the chart's layout, the
// value, point and comment behind a cell, and the texts of cells and headings.
#pragma once

#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// Sub-group charts show one column per sub-group; p and u charts two value columns per point;
// every other chart one value column per point.
enum class GridLayout { standard, pu, subgroup };

// The grid's shape. Rows and columns count the fixed heading row 0 and heading column 0, as the
// grid's own counts do; data cells run from row 1 and column 1.
struct GridMap {
    GridLayout layout = GridLayout::standard;
    Long rows = 1;
    Long cols = 1;
    Long stride = 1;      // values per sub-group (1 outside sub-group charts)
    Long lastValue = -1;  // TNVal
    Long lastPoint = -1;  // NSam for a sub-group chart, TNVal otherwise

    bool operator==(const GridMap&) const = default;
};
GridMap GridMapFor(const WorkingChart& chart);

// The array that a cell's value lives in: XData with XDataI, or RData with RDataI (the second
// column of p and u charts).
enum class CellArray { x, r };

// What lies behind a data cell.
struct CellRef {
    CellArray array = CellArray::x;
    Long value = 0;    // index into the value array and its flags
    Long point = 0;    // the point handed to point routines
    Long comment = 0;  // index into Comments (and LogNos)
};

// The cell's value, point and comment; nothing for a heading cell, a cell outside the grid and a
// sub-group cell past the chart's last value (a chart whose values do not fill its sub-groups).
std::optional<CellRef> CellAt(const GridMap& map, Long row, Long col);

// The grid cell of a value index (the inverse of CellAt for the value column of a point).
struct GridCell {
    Long row = 0;
    Long col = 0;
};
GridCell CellOfValue(const GridMap& map, Long value);

// The text a data cell shows: a blank and the number for an ordinary value, "?" and the number
// for a questioned one, "X" alone for a value that is missing or crossed out. The number is the
// fixed form: at most seven significant digits, "." as separator, no zero before it (".5").
std::string ValueCellText(Single value, Integer flag);
std::string CellText(const WorkingChart& chart, const CellRef& cell);
// The text of any cell of the grid, headings included ("" outside it, and for a cell whose value
// lies past the chart's arrays: the grid never reads outside the chart, even one it has not yet
// followed).
std::string GridCellText(const WorkingChart& chart, const GridMap& map, Long row, Long col);

// The flag of the value behind a cell (XDataI or RDataI).
Integer CellFlag(const WorkingChart& chart, const CellRef& cell);
Single CellValue(const WorkingChart& chart, const CellRef& cell);

// The heading row: "Data" (p and u charts: their column descriptions, or the chart type's
// default heading when a description is empty); a sub-group chart's sub-group labels. Column 0
// is "Label" (empty for sub-group charts).
std::string ColumnHeading(const WorkingChart& chart, const GridMap& map, Long col);
// The heading column: the point's label, or for sub-group charts the value's place 1 to S.
std::string RowHeading(const WorkingChart& chart, const GridMap& map, Long row);
// The default headings of the two value columns of p and u charts ("" for other charts).
std::string DefaultPuColumnHeading(Integer chartType, Long index);

// Whether the cell's value (standard and p/u: its point; sub-group: the value itself) has a
// comment, for the comment mark in the cell.
bool CellHasComment(const WorkingChart& chart, const GridMap& map, Long row, Long col);

}  // namespace vg
