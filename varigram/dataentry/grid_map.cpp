/*
 * Translates between grid cells, numbered from 1 after the headings, and the chart's arrays,
 * numbered from 0. GridMapFor takes the sizes from the chart, CellAt turns a row and column into
 * array indexes, and the text functions read the chart through the resulting CellRef. A map does
 * not follow the chart, so it may disagree with the arrays after a change of size; GridCellText
 * guards against that before it reads.
 */
#include "varigram/dataentry/grid_map.h"

#include "runtime/number_text.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/stats/chart_types.h"

namespace vg {

GridMap GridMapFor(const WorkingChart& chart) {
    GridMap map;
    map.lastValue = chart.TNVal;
    if (chart.CType == kSubGroupChartType) {
        map.layout = GridLayout::subgroup;
        map.stride = SubGroupSize(chart);
        map.lastPoint = chart.NSam;
        map.rows = map.stride + 1;
        // NSam is the last sub-group's index, so one is added for the count and one for the
        // heading column. With 10 sub-groups of 5, NSam is 9 and the grid has 6 rows and 11
        // columns.
        map.cols = Long(chart.NSam) + 2;
        return map;
    }
    const bool pu = chart.CType == chart_type::kP || chart.CType == chart_type::kU;
    map.layout = pu ? GridLayout::pu : GridLayout::standard;
    map.lastPoint = chart.TNVal;
    map.rows = Long(chart.TNVal) + 2;
    map.cols = pu ? 3 : 2;
    return map;
}

std::optional<CellRef> CellAt(const GridMap& map, Long row, Long col) {
    if (row < 1 || col < 1 || row >= map.rows || col >= map.cols) return std::nullopt;
    CellRef cell;
    if (map.layout == GridLayout::subgroup) {
        // Values lie sub-group after sub-group. With a stride of 5, row 3 of column 4 is value 3 *
        // 5 + 2 = 17 of point 3; if lastValue is 16, that cell has nothing behind it.
        cell.value = (col - 1) * map.stride + (row - 1);
        if (cell.value > map.lastValue) return std::nullopt;
        cell.point = col - 1;
        cell.comment = cell.value;
        return cell;
    }
    cell.value = row - 1;
    cell.point = row - 1;
    cell.comment = row - 1;
    // Both columns of a p or u row share one index and one comment; just the array differs.
    cell.array = map.layout == GridLayout::pu && col == 2 ? CellArray::r : CellArray::x;
    return cell;
}

GridCell CellOfValue(const GridMap& map, Long value) {
    // Value 17 with a stride of 5 gives row 17 % 5 + 1 = 3 and column 17 / 5 + 1 = 4. The stride
    // test keeps a zero out of the division.
    if (map.layout == GridLayout::subgroup && map.stride > 0) return {value % map.stride + 1, value / map.stride + 1};
    return {value + 1, 1};
}

std::string ValueCellText(Single value, Integer flag) {
    if (flag == 0) return "X";
    return (flag == 1 ? "?" : " ") + FileNumberText(value);
}

Integer CellFlag(const WorkingChart& chart, const CellRef& cell) {
    // No bounds test here: the caller must know that the index lies in the array, as GridCellText
    // does through chartHolds.
    return cell.array == CellArray::r ? chart.RDataI[cell.value] : chart.XDataI[cell.value];
}

Single CellValue(const WorkingChart& chart, const CellRef& cell) {
    return cell.array == CellArray::r ? chart.RData[cell.value] : chart.XData[cell.value];
}

std::string CellText(const WorkingChart& chart, const CellRef& cell) {
    return ValueCellText(CellValue(chart, cell), CellFlag(chart, cell));
}

std::string DefaultPuColumnHeading(Integer chartType, Long index) {
    if (chartType == chart_type::kP) return index == 0 ? "Sample size" : "Defectives";
    if (chartType == chart_type::kU) return index == 0 ? "Defects" : "Interval length";
    return {};
}

std::string ColumnHeading(const WorkingChart& chart, const GridMap& map, Long col) {
    if (col < 0 || col >= map.cols) return {};
    if (map.layout == GridLayout::subgroup) {
        if (col == 0) return {};
        const Long point = col - 1;
        return point <= chart.HAxL.upper() ? chart.HAxL[point] : std::string();
    }
    if (col == 0) return "Label";
    if (map.layout == GridLayout::standard) return "Data";
    const std::string& description = chart.strpuColDescription[col - 1];
    return description.empty() ? DefaultPuColumnHeading(chart.CType, col - 1) : description;
}

std::string RowHeading(const WorkingChart& chart, const GridMap& map, Long row) {
    if (row < 1 || row >= map.rows) return {};
    if (map.layout == GridLayout::subgroup) return std::to_string(row);
    const Long point = row - 1;
    return point <= chart.HAxL.upper() ? chart.HAxL[point] : std::string();
}

namespace {

template <class T>
bool holds(const BoundedArray<T>& array, Long index) {
    return index >= array.lower() && index <= array.upper();
}

bool chartHolds(const WorkingChart& chart, const CellRef& cell) {
    // Value and flag are both tested because CellText reads both.
    if (cell.array == CellArray::r) return holds(chart.RData, cell.value) && holds(chart.RDataI, cell.value);
    return holds(chart.XData, cell.value) && holds(chart.XDataI, cell.value);
}

}  // namespace

std::string GridCellText(const WorkingChart& chart, const GridMap& map, Long row, Long col) {
    // The row is tested first, so the corner cell gets its text from ColumnHeading.
    if (row == 0) return ColumnHeading(chart, map, col);
    if (col == 0) return RowHeading(chart, map, row);
    const std::optional<CellRef> cell = CellAt(map, row, col);
    return cell && chartHolds(chart, *cell) ? CellText(chart, *cell) : std::string();
}

bool CellHasComment(const WorkingChart& chart, const GridMap& map, Long row, Long col) {
    const std::optional<CellRef> cell = CellAt(map, row, col);
    // Both columns of a p or u row lead to the same comment, so without the column test the mark
    // would show twice.
    if (!cell || (map.layout != GridLayout::subgroup && col != 1)) return false;
    return cell->comment <= chart.Comments.upper() && !chart.Comments[cell->comment].empty();
}

}  // namespace vg
