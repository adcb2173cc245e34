#include "varigram/drawing/text_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "runtime/conversions.h"
#include "runtime/strings.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/primitives.h"
#include "varigram/drawing/text_grid_marks.h"
#include "varigram/model/working_chart.h"

namespace vg {

namespace {

using grid_marks::cellIndex;
using grid_marks::CellMapping;
using grid_marks::nearest;

double cellSize() {
    const Single s = chartGeometry().sngGridCellSize;
    return s > 0 ? s : 1;
}

CellMapping cellMapping() {
    const ChartGeometry& g = chartGeometry();
    return {g.sngAxisX, g.sngPartTop.at(workingChart().GType), cellSize()};
}

}  // namespace

namespace grid_marks {

namespace {

// The box's marks for a weight of 1, on the cells from two left of it and two above it: rows of
// columns() cells. All of a box's marks have the weight's sign, so a cell's marks added together
// and then held to the limits give what adding them one by one gives.
class BoxStamp {
public:
    void build(Long width, Long height) {
        if (width == width_ && height == height_) return;
        width_ = width;
        height_ = height;
        const Long right = width - 1, bottom = height - 1;  // the box from (0, 0)
        Long dc = right, dr = bottom;
        if (dc % 2 != 0) ++dc;
        if (dr % 2 != 0) ++dr;
        const Long hc = dc / 2, hr = dr / 2;
        columns_ = std::max(right + 2, dc) + 3;
        rows_ = std::max(bottom + 2, dr) + 3;
        cells_.assign(static_cast<std::size_t>(columns_ * rows_), 0);
        auto add = [this](Long col, Long row, Long v) {
            cells_[static_cast<std::size_t>((row + 2) * columns_ + col + 2)] += v;
        };
        // The margin: 5 times the weight along the box's edges, falling off outwards: the rows
        // above and below (i = 0), the columns left and right (j = 0), and the corner cells.
        for (Long j = -2; j <= 2; ++j) {
            for (Long k = 0; k < width; ++k) add(k, j > 0 ? bottom + j : j, 5 - std::abs(j));
        }
        for (Long i = -2; i <= 2; ++i) {
            if (i == 0) continue;
            const Long col = i > 0 ? right + i : i;
            for (Long k = 0; k < height; ++k) add(col, k, 5 - std::abs(i));
            for (Long j = -2; j <= 2; ++j) {
                if (j != 0) add(col, j > 0 ? bottom + j : j, 5 - std::abs(i) - std::abs(j));
            }
        }
        // The inside: 6 times the weight at the edges up to 16 times at the centre.
        for (Long b = -hr; b <= hr; ++b) {
            for (Long a = -hc; a <= hc; ++a) {
                const double depth = static_cast<double>((hc - std::abs(a)) + (hr - std::abs(b)));
                add(hc + a, hr + b, 6 + nearest(10 * depth / (hc + hr)));
            }
        }
    }
    bool is(Long width, Long height) const { return width == width_ && height == height_; }
    Long columns() const { return columns_; }
    Long rows() const { return rows_; }
    const Long* row(Long r) const { return cells_.data() + r * columns_; }

private:
    Long width_ = -1, height_ = -1, columns_ = 0, rows_ = 0;
    std::vector<Long> cells_;
};

// Boxes up to this many cells each way are stamped from a worked-out stamp.
constexpr Long kStampedBox = 40;

// The stamps worked out so far, by size: the symbols of a chart come in two or three sizes of
// box, one after the other in any order.
const BoxStamp& stampOfSize(Long width, Long height) {
    thread_local std::vector<BoxStamp> stamps;
    thread_local std::size_t last = 0;
    if (last < stamps.size() && stamps[last].is(width, height)) return stamps[last];
    for (last = 0; last < stamps.size(); ++last) {
        if (stamps[last].is(width, height)) return stamps[last];
    }
    // A few sizes are kept; a drawing of boxes of many sizes works each out again.
    constexpr std::size_t kKeptSizes = 16;
    if (stamps.size() >= kKeptSizes) stamps.clear();
    stamps.emplace_back().build(width, height);
    last = stamps.size() - 1;
    return stamps[last];
}

}  // namespace

template <class Cells>
void StampRectangle(Cells& grid, Long left, Long top, Long right, Long bottom, Long w) {
    const Long width = right - left + 1, height = bottom - top + 1;
    if (width <= kStampedBox && height <= kStampedBox) {
        const BoxStamp& stamp = stampOfSize(width, height);
        grid.addRows(left - 2, top - 2, stamp.row(0), w, stamp.columns(), stamp.rows());
        return;
    }

    // The margin: 5 times the weight along the box's edges, falling off outwards: the rows
    // above and below (i = 0), the columns left and right (j = 0), and the corner cells.
    for (Long j = -2; j <= 2; ++j) {
        grid.addAlongRow(left, j > 0 ? bottom + j : top + j, w * (5 - std::abs(j)), width);
    }
    for (Long i = -2; i <= 2; ++i) {
        if (i == 0) continue;
        grid.addDownColumn(i > 0 ? right + i : left + i, top, w * (5 - std::abs(i)), height);
        for (Long j = -2; j <= 2; ++j) {
            if (j != 0)
                grid.add(i > 0 ? right + i : left + i, j > 0 ? bottom + j : top + j,
                         w * (5 - std::abs(i) - std::abs(j)));
        }
    }
    // The inside: 6 times the weight at the edges up to 16 times at the centre.
    Long dc = right - left, dr = bottom - top;
    if (dc % 2 != 0) ++dc;
    if (dr % 2 != 0) ++dr;
    const Long hc = dc / 2, hr = dr / 2;
    for (Long b = -hr; b <= hr; ++b) {
        for (Long a = -hc; a <= hc; ++a) {
            const double depth = static_cast<double>((hc - std::abs(a)) + (hr - std::abs(b)));
            grid.add(left + hc + a, top + hr + b, w * (6 + nearest(10 * depth / (hc + hr))));
        }
    }
}

template void StampRectangle(TextGridCells&, Long, Long, Long, Long, Long);
template void StampRectangle(SummedCells&, Long, Long, Long, Long, Long);

}  // namespace grid_marks

namespace {

// The box's marks, with the grid in use and its cells mapped as given.
void markRectangleCells(const CellMapping& cells, double x1, double y1, double x2, double y2, Integer weight) {
    Long left = 0, top = 0, right = 0, bottom = 0;
    if (!grid_marks::BoxCells(cells, x1, y1, x2, y2, left, top, right, bottom)) return;
    if (grid_marks::GatherRectangle(left, top, right, bottom, weight)) return;
    grid_marks::LayGathered();
    grid_marks::StampRectangle(chartGeometry().intTextGrid, left, top, right, bottom, weight);
}

// The marks of a line between the cells of its ends, with the grid in use; band widens a
// horizontal line's mark to a text line's height.
void markSegmentBetweenCells(Integer c1, Integer r1, Integer c2, Integer r2, Single weight, bool band) {
    ChartGeometry& g = chartGeometry();
    if (c1 > c2) {
        std::swap(c1, c2);
        std::swap(r1, r2);
    }
    if (c1 == c2 && r1 == r2) return;
    if (!band && grid_marks::GatherSegment(c1, r1, c2, r2, weight)) return;
    grid_marks::LayGathered();
    TextGridCells& grid = g.intTextGrid;
    // The weights k * w for k = 0 to 12, worked out once per segment.
    Long scaled[13];
    for (int k = 0; k <= 12; ++k) scaled[k] = nearest(static_cast<double>(weight) * k);
    // Across the line at e cells along it past an end: 7 - |t| - e, 5 more on the line itself.
    Long profile[4][7];
    for (int e = 0; e <= 3; ++e) {
        for (int t = -3; t <= 3; ++t) profile[e][t + 3] = scaled[grid_marks::acrossLine(t, e)];
    }
    const Long dc = c2 - c1, dr = r2 - r1;

    if (std::abs(dr) > dc) {
        // Steep: along the rows, three columns either side, three rows past each end.
        const Long step = dr > 0 ? 1 : -1;
        for (Long r = r1;; r += step) {
            const Long c = nearest(c1 + static_cast<double>(r - r1) * dc / dr);
            const Long eFrom = r == r1 ? -3 : 0;
            const Long eTo = r == r2 ? 3 : 0;
            for (Long e = eFrom; e <= eTo; ++e) grid.addAlongRow(c - 3, r + e * step, profile[std::abs(e)], 7);
            if (r == r2) break;
        }
        return;
    }
    // Flat: along the columns, three rows either side (a text line's height with the band,
    // 12 times the weight all across it), three columns past each end.
    Long across = 3;
    if (band) {
        g.intTextRowsInGrid = std::max<Integer>(g.intTextRowsInGrid, 5);
        across = g.intTextRowsInGrid;
    }
    for (Long c = c1; c <= c2; ++c) {
        const Long r = nearest(r1 + static_cast<double>(c - c1) * dr / dc);
        const Long eFrom = c == c1 ? -3 : 0;
        const Long eTo = c == c2 ? 3 : 0;
        for (Long e = eFrom; e <= eTo; ++e) {
            if (band) {
                grid.addDownColumn(c + e, r - across, scaled[12], 2 * across + 1);
            } else {
                grid.addDownColumn(c + e, r - 3, profile[std::abs(e)], 7);
            }
        }
    }
}

// The line's marks, with the grid in use and its cells mapped as given.
void markSegmentCells(const CellMapping& cells, double x1, double y1, double x2, double y2, Single weight,
                      bool textBand) {
    Integer c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    if (!cells.cellOf(x1, y1, c1, r1) || !cells.cellOf(x2, y2, c2, r2)) return;
    markSegmentBetweenCells(c1, r1, c2, r2, weight, textBand && y1 == y2);
}

}  // namespace

Integer GridWeightValue(GridWeight weight) {
    return chartGeometry().intGridMarkWeights.at(static_cast<Integer>(weight));
}

Integer GridColumnOf(double x) {
    Integer col = 0;
    cellIndex((x - chartGeometry().sngAxisX) / cellSize(), col);
    return col;
}

Integer GridRowOf(double y) {
    Integer row = 0;
    cellIndex((y - chartGeometry().sngPartTop.at(workingChart().GType)) / cellSize(), row);
    return row;
}

void MarkGridCell(Integer col, Integer row, Integer weight) {
    ChartGeometry& g = chartGeometry();
    if (!g.blnGridInUse) return;
    if (weight < 0) grid_marks::LayGathered();
    g.intTextGrid.add(col, row, weight);
}

void MarkGridRectangle(double x1, double y1, double x2, double y2, Integer weight) {
    if (!chartGeometry().blnGridInUse) return;
    markRectangleCells(cellMapping(), x1, y1, x2, y2, weight);
}

void MarkGridRectangle(double x1, double y1, double x2, double y2, GridWeight weight) {
    MarkGridRectangle(x1, y1, x2, y2, GridWeightValue(weight));
}

void MarkGridSegment(double x1, double y1, double x2, double y2, Single weight, bool textBand) {
    if (!chartGeometry().blnGridInUse) return;
    markSegmentCells(cellMapping(), x1, y1, x2, y2, weight, textBand);
}

void MarkGridSegment(double x1, double y1, double x2, double y2, GridWeight weight, bool textBand) {
    MarkGridSegment(x1, y1, x2, y2, static_cast<Single>(GridWeightValue(weight)), textBand);
}

GridMarker::GridMarker(GridWeight weight) : inUse_(chartGeometry().blnGridInUse), weight_(GridWeightValue(weight)) {
    if (!inUse_) return;
    const CellMapping cells = cellMapping();
    left_ = cells.left;
    top_ = cells.top;
    size_ = cells.size;
}

// While marks are gathered, a marker's lines and boxes are kept as they come, their cells worked
// out only if the grid is read.
void GridMarker::segment(double x1, double y1, double x2, double y2) const {
    if (!inUse_) return;
    const CellMapping cells{left_, top_, size_};
    if (!grid_marks::RecordSegment(cells, mappingList_, mappingIndex_, x1, y1, x2, y2, weight_))
        markSegmentCells(cells, x1, y1, x2, y2, static_cast<Single>(weight_), false);
}

void GridMarker::rectangle(double x1, double y1, double x2, double y2) const {
    if (!inUse_) return;
    const CellMapping cells{left_, top_, size_};
    if (!grid_marks::RecordRectangle(cells, mappingList_, mappingIndex_, x1, y1, x2, y2, weight_))
        markRectangleCells(cells, x1, y1, x2, y2, weight_);
}

PlacedLabel PlaceLineLabel(DrawingTarget& target, Single xStart, Single valueStart, Single xEnd, Single valueEnd,
                           const std::string& text, const std::string& kind) {
    static_cast<void>(valueEnd);  // the label of a horizontal line stands at its start value
    PlacedLabel placed;
    ChartGeometry& g = chartGeometry();
    if (!g.blnGridInUse || LCase(Trim(kind)) != "h") return placed;
    grid_marks::LayGathered();
    const WorkingChart& c = workingChart();
    const DrawingState& s = drawingState();
    const double cell = cellSize();

    const WrappedText wrapped = WrapTextToWidth(target, text, std::numeric_limits<Single>::max());
    const double w = wrapped.widest;
    const double h = static_cast<double>(target.TextHeight("Xg")) * wrapped.lineCount;
    const double y = Int(ValueToY(valueStart, c.GType) + 0.5);
    const double firstShown = PointIndexToPosition(g.intFirstPointShown);
    const double lastShown = PointIndexToPosition(g.intLastPointShown);
    double start = xStart;
    double end = xEnd;
    if (start == end) {
        start = firstShown;
        end = lastShown;
    }
    double last = end - w;

    // The line's own weight does not push its label away while the place is chosen.
    const Single lineWeight = static_cast<Single>(GridWeightValue(GridWeight::RefLine));
    MarkGridSegment(start, y, last + w, y, -lineWeight, true);
    if (start < firstShown) start = firstShown;
    if (last > lastShown - w) last = lastShown - w;
    if (start > last) last = start;

    const double top = y - h / 2;
    const Integer cA = GridColumnOf(start);
    const Integer cB = GridColumnOf(last);
    std::vector<Integer> candidates;
    for (Long col = cA; col <= cB; col += 2) candidates.push_back(static_cast<Integer>(col));
    if (c.AutoTextDirection != 0) std::reverse(candidates.begin(), candidates.end());
    const Long rowFrom = GridRowOf(top);
    const Long rowTo = static_cast<Long>(Int((top - g.sngPartTop.at(c.GType) + h) / cell + 0.5));
    double bestX = start;
    Long bestCost = -1;
    for (const Integer col : candidates) {
        const double x = start + (col - cA) * cell;
        const Long colTo = static_cast<Long>(Int((x - g.sngAxisX + w) / cell + 0.5));
        Long cost = 0;
        for (Long cc = col; cc <= colTo; ++cc) {
            for (Long rr = rowFrom; rr <= rowTo; ++rr) {
                cost += std::max<Integer>(g.intTextGrid.at(cc, rr), 0);
            }
        }
        if (bestCost < 0 || cost < bestCost) {
            bestCost = cost;
            bestX = x;
        }
        if (bestCost == 0) break;
    }
    MarkGridSegment(start, y, last + w, y, lineWeight, true);

    // The line is wiped behind a label that straddles it.
    if (top < y && y < top + h) {
        Integer n = 1;
        if (s.printing()) {
            n = s.blnBold != 0 ? static_cast<Integer>(Int((s.intPrintBoldWidth + 1) / 2.0 + 0.5)) : 2;
            n = std::max<Integer>(n, 1);
        }
        const double left = bestX - g.intHalfCharWidth + s.sngGraphLeft;
        const double right = bestX + target.TextWidth(text) + g.intHalfCharWidth + s.sngGraphLeft;
        for (Integer k = static_cast<Integer>(-n); k <= n; ++k) {
            target.Line(static_cast<Single>(left), static_cast<Single>(y + k), static_cast<Single>(right),
                        static_cast<Single>(y + k), s.chartBackground());
        }
    }
    // Where no clear place was found, the label stands on a patch of the background so that
    // the points under it do not bury it.
    if (bestCost > 0) {
        const double left = bestX + s.sngGraphLeft - 1;
        target.Line(static_cast<Single>(left), static_cast<Single>(top), static_cast<Single>(left + w + 1),
                    static_cast<Single>(top + h - 1), s.chartBackground(), LineShape::FilledBox);
    }
    DrawTextWithOffset(target, static_cast<Single>(bestX), static_cast<Single>(top), wrapped.text);
    MarkGridRectangle(bestX, top, bestX + w, top + h, GridWeight::Text);

    placed.placed = true;
    placed.x = bestX;
    placed.top = top;
    placed.width = w;
    placed.height = h;
    return placed;
}

}  // namespace vg
