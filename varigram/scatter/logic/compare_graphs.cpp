/*
 * Gathers the graphs of a comparison into one table, with nothing drawn yet. MakeCompareGraphTable
 * settles the last point, fills the table from the rows of one sub-group chart or from the ticked
 * list, and then passes it through the symbol, centring, range and label steps, which change it in
 * place. The order matters: the range is read from the centred values, and the labels are sized by
 * the settled last point. Charts come through CompareCharts, which hands out its own copies, the
 * same one each time a slot is asked for.
 */
#include "varigram/scatter/logic/compare_graphs.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/conversions.h"
#include "runtime/strings.h"
#include "varigram/model/chart_copy.h"
#include "varigram/model/chart_field_defaults.h"
#include "varigram/model/chart_slots.h"
#include "varigram/scatter/logic/scatter_points.h"
#include "varigram/scatter/logic/scatter_view.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

constexpr char kDirectiveBreak = '\x7f';

// The symbols of "Vary Symbols", one per list position, again from the first after twelve.
constexpr std::array<Integer, 12> kCompareSymbols{2, 4, 8, 10, 12, 1, 3, 7, 9, 11, 5, 6};

// Black, blue, light magenta, light red, green, red, yellow, magenta, light blue, cyan, light
// green, grey, light cyan (and white, which the positions never reach).
constexpr std::array<Long, 14> kCompareColours{
    RGB(0, 0, 0),   RGB(0, 0, 128),     RGB(255, 0, 255), RGB(255, 0, 0),     RGB(0, 128, 0),
    RGB(128, 0, 0), RGB(128, 128, 0),   RGB(128, 0, 128), RGB(0, 0, 255),     RGB(0, 128, 128),
    RGB(0, 255, 0), RGB(128, 128, 128), RGB(0, 255, 255), RGB(192, 192, 192),
};

// The last point of a chart as the comparison counts it: its last sub-group or its last value.
Integer lastPointOf(const WorkingChart& c) { return ScatterPointCount(c.CType, c.TNVal, c.NSam); }

template <class T>
T entryOr(const BoundedArray<T>& values, Long i, T fallback) {
    return values.contains(i) ? values[i] : fallback;
}

// The result -1 stands for no points at all: a loop from 0 to it does not run, and the graph is
// kept but empty.
Integer pointsKept(Integer last, Integer lastPoint) { return std::max<Integer>(std::min(last, lastPoint), -1); }

// The one ticked entry that rows mode draws, when it is the first part of a sub-group chart.
const WorkingChart* rowsChart(CompareCharts& charts, const std::vector<ComparedEntry>& ticked, Integer& slot) {
    if (ticked.size() != 1) return nullptr;
    const ChartListItem item = GetChartListItem(ticked.front().itemData);
    if (item.part != 0) return nullptr;
    const WorkingChart* chart = charts.chart(item.slot);
    if (chart == nullptr || chart->CType != chart_type::kSubgroup) return nullptr;
    slot = item.slot;
    return chart;
}

void fillRows(CompareGraphTable& table, const WorkingChart& c, Integer slot, Integer lastPoint) {
    // The values of a sub-group chart stand sub-group after sub-group, rows values each.
    const Integer rows = CInt((c.TNVal + 1.0) / (c.NSam + 1.0));
    const Integer kept = pointsKept(c.NSam, lastPoint);
    for (Integer g = 0; g < rows; ++g) {
        CompareGraph graph;
        graph.slot = slot;
        graph.listIndex = g;
        const std::string comment = entryOr(c.Comments, g, std::string());
        graph.title = RowGraphTitle(comment, g);
        graph.kind = RowGraphKind(comment);
        for (Integer p = 0; p <= kept; ++p) {
            // With 20 values in 4 sub-groups there are 5 rows, so row 1 of sub-group 2, both
            // counted from 0, is value 5 x 2 + 1 = 11.
            const Long k = Long(rows) * p + g;
            ComparePoint point;
            // An index within the arrays must also lie within TNVal to be data; otherwise the
            // point keeps flag 0 and counts as absent.
            if (c.XData.contains(k) && c.XDataI.contains(k) && k <= c.TNVal) {
                point.value = c.XData[k];
                point.flag = c.XDataI[k];
            }
            point.symbol = entryOr(c.Symbol, p, Integer{0});
            point.label = entryOr(c.HAxL, p, std::string());
            graph.points.push_back(std::move(point));
        }
        table.graphs.push_back(std::move(graph));
    }
}

void fillList(CompareGraphTable& table, CompareCharts& charts, const std::vector<ComparedEntry>& ticked,
              Integer lastPoint) {
    for (const ComparedEntry& entry : ticked) {
        const ChartListItem item = GetChartListItem(entry.itemData);
        const WorkingChart* c = charts.chart(item.slot);
        // A slot without a chart is passed over, and the other graphs keep their list positions,
        // so their colours and symbols do not shift.
        if (c == nullptr) continue;
        CompareGraph graph;
        graph.slot = item.slot;
        graph.part = item.part != 0 ? 1 : 0;
        graph.listIndex = entry.listIndex;
        graph.title = c->Title[graph.part];
        graph.axisTitle = c->HAxisTitle;
        const Integer kept = pointsKept(lastPointOf(*c), lastPoint);
        for (Integer p = 0; p <= kept; ++p) {
            const PointValue v = ScatterPointValue(*c, graph.part, p);
            graph.points.push_back(
                {v.value, v.flag, entryOr(c->Symbol, p, Integer{0}), entryOr(c->HAxL, p, std::string())});
        }
        table.graphs.push_back(std::move(graph));
    }
}

void varySymbols(CompareGraphTable& table) {
    for (CompareGraph& graph : table.graphs) {
        // Position 13 gives 13 % 12 = 1, the second entry of the table, which is symbol 4.
        const Integer symbol = kCompareSymbols[static_cast<std::size_t>(graph.listIndex % 12)];
        for (ComparePoint& point : graph.points) point.symbol = symbol;
    }
}

// Each graph about its own mean; with equal distribution also divided by its largest deviation.
void centre(CompareGraphTable& table, bool equalDistribution) {
    for (CompareGraph& graph : table.graphs) {
        Single sum = 0;
        Integer present = 0;
        for (const ComparePoint& point : graph.points) {
            // Questioned values count towards the mean like plain ones.
            if (point.flag == 0) continue;
            sum += point.value;
            ++present;
        }
        if (present == 0) continue;
        const Single mean = sum / static_cast<Single>(present);
        for (ComparePoint& point : graph.points) point.value -= mean;
    }
    if (!equalDistribution) return;
    // The division needs the finished deviations, hence a second loop: 2, 4 and 9 have become -3,
    // -1 and 4, and over 4 they are -0.75, -0.25 and 1.
    for (CompareGraph& graph : table.graphs) {
        Single largest = 0;
        for (const ComparePoint& point : graph.points)
            if (point.flag != 0) largest = std::max(largest, std::fabs(point.value));
        if (largest == 0) continue;
        for (ComparePoint& point : graph.points) point.value /= largest;
    }
}

void findRange(CompareGraphTable& table) {
    bool first = true;
    for (const CompareGraph& graph : table.graphs) {
        for (const ComparePoint& point : graph.points) {
            if (point.flag == 0) continue;
            // The first present value sets both ends; starting from the table's zeros would give
            // values of 5 to 9 a minimum of 0.
            if (first || point.value > table.maxValue) table.maxValue = point.value;
            if (first || point.value < table.minValue) table.minValue = point.value;
            first = false;
        }
    }
}

// One label per position, from the first graph that has one there; graphs that disagree
// anywhere give the positions' numbers instead. The axis title is the graphs' common one.
void harmonise(CompareGraphTable& table) {
    table.labels.assign(static_cast<std::size_t>(table.lastPoint + 1), std::string());
    bool allSame = true;
    for (const CompareGraph& graph : table.graphs) {
        for (std::size_t p = 0; p < graph.points.size() && p < table.labels.size() && allSame; ++p) {
            const std::string& s = graph.points[p].label;
            // An empty label neither claims a position nor counts as a disagreement: "Mon", "" and
            // "Mon", "Tue" combine to "Mon", "Tue", while a second graph that starts with "Tue"
            // turns the labels into "1 ", "2 ".
            if (s.empty()) continue;
            if (table.labels[p].empty()) table.labels[p] = s;
            allSame = s == table.labels[p];
        }
        if (!allSame) break;
    }
    if (!allSame) {
        for (std::size_t p = 0; p < table.labels.size(); ++p) table.labels[p] = std::to_string(p + 1) + " ";
        table.axisTitle = "Run Number (charts have differing labels)";
        return;
    }
    // Graphs without an axis title do not count against the others. In rows mode none has one, so
    // the common title stays empty.
    std::string common;
    for (const CompareGraph& graph : table.graphs) {
        if (graph.axisTitle.empty()) continue;
        if (common.empty()) common = graph.axisTitle;
        if (graph.axisTitle != common) {
            table.axisTitle = "(not all axes' titles are the same)";
            return;
        }
    }
    table.axisTitle = common;
}

}  // namespace

CompareCharts::CompareCharts(Integer slot, const WorkingChart& chart) {
    charts_[slot] = std::make_unique<WorkingChart>(chart);
}

WorkingChart* CompareCharts::chart(Integer slot) {
    const auto found = charts_.find(slot);
    // A copy once made is returned again with whatever changes it has had. The pointer stays valid
    // while this object lives, since the map owns the chart and nothing here removes an entry.
    if (found != charts_.end()) return found->second.get();
    if (!ChartSlots().contains(slot) || IsChartSlotFree(slot)) return nullptr;
    auto copy = std::make_unique<WorkingChart>();
    CopyChartFromSlot(ChartSlots()(slot), *copy);
    return (charts_[slot] = std::move(copy)).get();
}

std::string RowGraphTitle(const std::string& comment, Integer row) {
    if (LCase(Left(comment, 6)) != "title=") return "Row " + std::to_string(row + 1);
    // Mid counts from 1, so 7 is the first character after "title=". Without a break, find gives
    // npos and substr takes the whole rest.
    const std::string title = Mid(comment, 7);
    return title.substr(0, title.find(kDirectiveBreak));
}

CompareGraphKind RowGraphKind(const std::string& comment) {
    const std::string c = LCase(comment);
    const std::size_t directive = c.find(kDirectiveBreak);
    if (directive == std::string::npos) return CompareGraphKind::plain;
    const std::string rest = c.substr(directive + 1);
    // The kind must stand directly after the first break: "title=Mean", character 127 and
    // "type=limits" give limits, while a comment of "type=limits" alone gives plain.
    if (rest.rfind("type=", 0) != 0) return CompareGraphKind::plain;
    // With no second break, npos less 5 is still a huge length, and substr stops at the end of the
    // string.
    const std::string word = rest.substr(5, rest.find(kDirectiveBreak, 5) - 5);
    if (word == "lags") return CompareGraphKind::lags;
    if (word == "limits") return CompareGraphKind::limits;
    return CompareGraphKind::plain;
}

CompareGraphTable MakeCompareGraphTable(CompareCharts& charts, const std::vector<ComparedEntry>& ticked,
                                        bool graphsFromRows, const ScatterOptions& options, Integer lastPoint) {
    CompareGraphTable table;
    table.fromRows = graphsFromRows;
    Integer rowsSlot = 0;
    const WorkingChart* rows = graphsFromRows ? rowsChart(charts, ticked, rowsSlot) : nullptr;
    // Unsuitable rows give an empty table; the ticked list is not drawn in their place.
    if (graphsFromRows && rows == nullptr) return table;

    if (lastPoint < 0 && rows != nullptr) lastPoint = rows->NSam;
    if (lastPoint < 0) {
        for (const ComparedEntry& entry : ticked) {
            const WorkingChart* c = charts.chart(GetChartListItem(entry.itemData).slot);
            if (c != nullptr) lastPoint = std::max(lastPoint, lastPointOf(*c));
        }
    }
    // The last point is final before any points are read, because it caps the length of each
    // graph.
    table.lastPoint = std::max<Integer>(lastPoint, 0);
    if (rows != nullptr) {
        fillRows(table, *rows, rowsSlot, table.lastPoint);
    } else {
        fillList(table, charts, ticked, table.lastPoint);
    }
    if (table.graphs.empty()) return table;

    if (options.varySymbols == kTicked) varySymbols(table);
    // Equal distribution centres the graphs even when together is not ticked.
    if (options.together == kTicked || options.equalDistribution == kTicked)
        centre(table, options.equalDistribution == kTicked);
    findRange(table);
    harmonise(table);
    return table;
}

Long CompareColour(Integer listIndex) {
    // A negative position takes the first colour. Colours repeat after 13 and varied symbols after
    // 12, so the two together first repeat at position 156.
    return kCompareColours[static_cast<std::size_t>(std::max<Integer>(listIndex, 0) % 13)];
}

}  // namespace vg
