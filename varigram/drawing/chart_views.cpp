#include "varigram/drawing/chart_views.h"

namespace vg {

namespace {
MultiChartsShowView theMultiChartsShow;
SuperimposeChartsView theSuperimposeCharts;
}  // namespace

MultiChartsShowView& multiChartsShow() { return theMultiChartsShow; }
SuperimposeChartsView& superimposeCharts() { return theSuperimposeCharts; }

void resetChartViews() {
    theMultiChartsShow = MultiChartsShowView();
    theSuperimposeCharts = SuperimposeChartsView();
}

}  // namespace vg
