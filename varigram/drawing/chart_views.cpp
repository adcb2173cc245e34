/*
 * Keeps the two multiple-chart views as single shared objects and does the array work behind the
 * superimposed one. RedimSuperimposedCharts sizes the per-chart entries, but the point table
 * vGeneralArray needs its own redim before its cells can be used.
 */
#include "varigram/drawing/chart_views.h"

#include "runtime/errors.h"

namespace vg {

namespace {
MultiChartsShowView theMultiChartsShow;
SuperimposeChartsView theSuperimposeCharts;

constexpr Long kParts = 2;
constexpr Long kItems = 3;
}  // namespace

MultiChartsShowView& multiChartsShow() { return theMultiChartsShow; }
SuperimposeChartsView& superimposeCharts() { return theSuperimposeCharts; }

void resetChartViews() {
    theMultiChartsShow = MultiChartsShowView();
    theSuperimposeCharts = SuperimposeChartsView();
}

void RedimSuperimposedCharts(SuperimposeChartsView& view, Integer lastChart) {
    view.intNumCharts = lastChart;
    view.intWaiChartsToCompare.redim(0, lastChart);
    // A negative slot marks an entry as empty until a chart is assigned to it.
    for (Integer i = 0; i <= lastChart; ++i) view.intWaiChartsToCompare[i] = -1;
    view.intDrawStyles.redim(0, lastChart);
    view.lngLineColours.redim(0, lastChart);
    view.intSymbolForAll.redim(0, lastChart);
    view.intStartvAdjust.redim(0, lastChart);
}

void SuperimposedPoints::redim(Integer lastPoint, Integer lastChart) {
    // A last index of -1 is allowed and leaves the table with no cells.
    if (lastPoint < -1 || lastChart < -1) raiseError(errnum::kSubscriptOutOfRange);
    points_ = lastPoint + 1;
    charts_ = lastChart + 1;
    cells_.assign(static_cast<std::size_t>(kParts * kItems * points_ * charts_), 0.0);
}

std::size_t SuperimposedPoints::offset(Integer part, Integer item, Integer point, Integer chart) const {
    if (part < 0 || part >= kParts || item < 0 || item >= kItems || point < 0 || point >= points_ || chart < 0 ||
        chart >= charts_) {
        raiseError(errnum::kSubscriptOutOfRange);
    }
    // The chart index varies fastest, then point, item and part. With 10 points and 3 charts, part
    // 1, item 2, point 4, chart 1 is cell 163 of 180.
    return static_cast<std::size_t>(((part * kItems + item) * points_ + point) * charts_ + chart);
}

double& SuperimposedPoints::at(Integer part, Integer item, Integer point, Integer chart) {
    return cells_[offset(part, item, point, chart)];
}

double SuperimposedPoints::at(Integer part, Integer item, Integer point, Integer chart) const {
    return cells_[offset(part, item, point, chart)];
}

}  // namespace vg
