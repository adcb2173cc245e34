/*
 * Works out pages, cells and slides of the chart grid from its arguments alone, keeping no state
 * between calls. Charts are tab positions from 1, and a page starts at 1, 1 + cells, 1 + 2 * cells
 * and so on, a rule that the scroll range, the snapping and the page lookup share. Hit testing
 * runs through the same cell rectangles that GetChartCellAtPoint returns.
 */
#include "varigram/multiview/logic/chart_grid.h"

#include <cmath>
#include <cstdlib>

#include "runtime/conversions.h"
#include "varigram/model/chart_services.h"

namespace vg {

namespace {

constexpr Integer kLargestGridSide = 10;

// Halves go up: 2.5 gives 3.
Single roundedHalfUp(double value) { return Single(Int(value + 0.5)); }

}  // namespace

ChartGridSize DefaultMultipleChartGrid(Integer tabs) {
    if (tabs == 1) return {1, 1};
    if (tabs == 2) return {2, 1};
    return {2, 2};
}

ChartScrollRange MultipleChartsScrollRange(Integer cells, Integer charts) {
    ChartScrollRange r;
    if (cells <= 0 || cells >= charts) return r;
    r.enabled = true;
    r.minimum = 1;
    // The maximum is the first chart of the last page. With 4 cells, 8 charts give 8 - 4 + 1 = 5
    // and 10 charts give 2 * 4 + 1 = 9.
    r.maximum = charts % cells == 0 ? charts - cells + 1 : (charts / cells) * cells + 1;
    r.smallChange = cells;
    r.largeChange = 2 * cells;
    return r;
}

ChartGridCell GetMultipleRowCol(Integer chart, const ChartGridPage& page) {
    if (page.cols == 1 && page.rows == 1) return {1, 1};
    const Integer k = Integer(chart - page.firstChart);
    // With 3 columns and first chart 7, chart 11 has k = 4 and lands in row 2, column 2.
    return {Integer(Int(double(k) / page.cols) + 1), Integer(k % page.cols + 1)};
}

CellRect GetChartCellAtPoint(Integer chart, const ChartGridPage& page, const GridPicture& picture) {
    if (chart < page.firstChart || chart > page.lastChart()) return {};
    const double width = Int(picture.width + 0.5);
    const double height = Int(picture.height + 0.5);
    const double top = picture.topMargin;
    const ChartGridCell cell = GetMultipleRowCol(chart, page);
    const double cellWidth = width / page.cols;
    const double cellHeight = (height - top) / page.rows;
    CellRect r;
    r.left = roundedHalfUp((cell.col - 1) * cellWidth);
    // Measured back from the right edge, less one, so neighbours do not overlap. A width of 100 in
    // 3 columns gives 0 to 32, 33 to 66 and 67 to 99.
    r.right = roundedHalfUp(width - (page.cols - cell.col) * cellWidth - 1);
    r.top = roundedHalfUp(top + (cell.row - 1) * cellHeight);
    r.bottom = roundedHalfUp(height - (page.rows - cell.row) * cellHeight - 1);
    return r;
}

Integer GetChartIndexAtPoint(Single x, Single y, Single scaleLeft, const ChartGridPage& page,
                             const GridPicture& picture, Integer tabs) {
    if (scaleLeft < 0) x -= scaleLeft;
    // Cells past the last tab are empty and must not be hit.
    const Integer last = std::min(page.lastChart(), tabs);
    for (Integer n = page.firstChart; n <= last; ++n) {
        const CellRect r = GetChartCellAtPoint(n, page, picture);
        if (r.left <= x && x <= r.right && r.top <= y && y <= r.bottom) return n;
    }
    return -1;
}

Integer FirstChartOfPageHolding(Integer chart, Integer cells) {
    if (cells < 1) return 1;
    // With 4 cells, chart 7 gives Int(6 / 4) * 4 + 1 = 5.
    return Integer(Int(double(chart - 1) / cells) * cells + 1);
}

Integer SnapToPageStart(Integer value, Integer cells, Integer maximum) {
    if (cells < 1 || (value - 1) % cells == 0) return value;
    // With 4 cells, 2 goes back to 1, while 3, exactly halfway, goes on to 5.
    const Integer snapped = Integer(Int(double(value - 1) / cells + 0.5) * cells + 1);
    return snapped > maximum ? maximum : snapped;
}

std::string ScrollParameterFor(Integer oldFirst, Integer newFirst, Integer cells) {
    if (std::abs(oldFirst - newFirst) != cells) return "";
    return "scroll\t" + std::to_string(oldFirst);
}

PageSlide ReadScrollParameter(const std::string& parameter, Integer currentFirst) {
    std::string rest = parameter;
    if (GetDelimitedField(rest) != "scroll") return {};
    const Integer old = CInt(Val(GetDelimitedField(rest)));
    // An old first chart of 5 with the page now at 9 slides forward.
    return {true, !(old > currentFirst)};
}

std::vector<SlideStep> SlideSteps(bool forward, Integer pictureWidth) {
    const Integer step = Integer(Int(pictureWidth / 10.0));
    const Integer w = pictureWidth;
    std::vector<SlideStep> steps;
    for (int i = 1; i <= kSlideSteps; ++i) {
        if (forward) {
            const Integer k = Integer(kSlideSteps + 1 - i);
            // For a width of 500 the first step moves 450 pixels of the old page left by 50 and
            // puts the new page's first 50 at x = 450.
            steps.push_back({{step, Integer(step * k), 0}, {0, Integer(w - step * k), Integer(step * k)}});
        } else {
            const Integer k = Integer(i);
            // The mirror image: the old page moves right and the new page's right end enters at x
            // = 0.
            steps.push_back({{Integer(step * (k - 1)), Integer(w - step * k), Integer(step * k)},
                             {Integer(w - step * k), Integer(step * k), 0}});
        }
    }
    return steps;
}

ChartGridSize ShowAllGrid(Integer charts) {
    const double root = std::sqrt(double(std::max<Integer>(charts, 0)));
    ChartGridSize grid;
    grid.rows = Integer(Int(root));
    // Five charts give 2 x 3 and seven give 2 x 4; a perfect square such as nine gives 3 x 3.
    grid.cols = root == Int(root) ? Integer(root) : Integer(Int(root + 0.5) + 1);
    if (grid.cols > kLargestGridSide || grid.rows > kLargestGridSide) grid.rows = grid.cols = kLargestGridSide;
    return grid;
}

}  // namespace vg
