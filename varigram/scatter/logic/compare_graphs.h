// The graphs of a comparison of charts, gathered before anything is drawn: the ticked charts and
// chart parts, or the rows of one sub-group chart, each with its points, title and kind; the
// varied symbols, the centring and the equal distribution of the values; the common range of
// all values; and one set of labels and one axis title for the common horizontal axis.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"
#include "varigram/scatter/logic/scatter_options.h"

namespace vg {

// The charts a comparison reads, by chart slot: copies taken from the slots as they are first
// asked for, so that the drawing changes no open chart.
class CompareCharts {
public:
    CompareCharts() = default;
    // The chart given stands for its slot (the working chart, which may be newer than its slot).
    CompareCharts(Integer slot, const WorkingChart& chart);

    // The copy of the slot's chart, which the comparison may change; none for a slot that holds
    // no chart.
    WorkingChart* chart(Integer slot);

private:
    std::map<Integer, std::unique_ptr<WorkingChart>> charts_;
};

// A ticked entry of the comparison's chart list: its item data (slot x 2 + part) and its
// position in the list, which chooses the graph's symbol and colour.
struct ComparedEntry {
    Integer itemData = 0;
    Integer listIndex = 0;
    bool operator==(const ComparedEntry&) const = default;
};

// What a graph's directives in a row's comment make of it.
enum class CompareGraphKind : Integer { plain = 0, limits = 1, lags = 2 };

struct ComparePoint {
    Single value = 0;
    // 0 no value, -1 a plain value, 1 a questioned value; any other value is present without a
    // symbol.
    Integer flag = 0;
    Integer symbol = 0;
    std::string label;
};

struct CompareGraph {
    Integer slot = 0;
    Integer part = 0;
    Integer listIndex = 0;  // the list position (in rows mode the row) that chooses symbol and colour
    std::string title;
    CompareGraphKind kind = CompareGraphKind::plain;
    std::string axisTitle;  // the chart's horizontal-axis title; empty in rows mode
    // Points 0 to the graph's last point, or to the comparison's last point when that comes first.
    std::vector<ComparePoint> points;
};

struct CompareGraphTable {
    std::vector<CompareGraph> graphs;  // none: nothing to draw
    bool fromRows = false;
    Integer lastPoint = 0;
    std::vector<std::string> labels;  // the common labels, 0 to lastPoint
    std::string axisTitle;            // the common horizontal-axis title
    // The largest and the smallest value of all present points (both 0 when none is present).
    Single maxValue = 0;
    Single minValue = 0;
};

// A row's title from a comment that begins with "title=" (up to the character 127), else
// "Row " and the row's number counted from 1; and its kind from "type=" after the first
// character 127: "lags", "limits", else plain.
std::string RowGraphTitle(const std::string& comment, Integer row);
CompareGraphKind RowGraphKind(const std::string& comment);

// The graphs of the ticked list entries in list order, or, with graphsFromRows, the rows of the
// one ticked entry when it is a sub-group chart's first part (else none); lastPoint below 0: the
// largest last point of the graphs. Rows of a chart whose values do not fill its last row have
// no value there.
CompareGraphTable MakeCompareGraphTable(CompareCharts& charts, const std::vector<ComparedEntry>& ticked,
                                        bool graphsFromRows, const ScatterOptions& options, Integer lastPoint);

// The colour of a graph at a list position: the comparison's palette of thirteen colours, again
// from the first at position 13.
Long CompareColour(Integer listIndex);

}  // namespace vg
