// The members of the two multiple-chart view objects (several charts side by side, and other
// charts superimposed on the current one) that the chart drawing reads and writes. The chart
// window fills them before it draws; until then both views are off.
#pragma once

#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"

namespace vg {

struct MultiChartsShowView {
    bool blnInUse = false;
    Integer intGTypeShown = -1;
    // The tool box's choices: 1 hides the vertical axis titles, 2 the vertical scale numbers,
    // 4 the horizontal axis titles, 5 the statistics texts; 3 writes the labels horizontally.
    BoundedArray<bool> chartPositionSelected{0, 5};
    bool blnUseMinFontSizeForTitle = false;
    Single sngMinFontSizeForTitle = 0;
    bool blnUseMinFontSizeForOthers = false;
    Single sngMinFontSizeForOthers = 0;

    bool IsChartPositionSelected(Integer index) const { return chartPositionSelected.at(index); }
};

struct SuperimposeChartsView {
    bool blnInUse = false;
    Integer intNumCharts = 0;
    // Written by the legend: where the legend begins, and each chart's legend entry as
    // (chart, side) with side 0 top, 1 right, 2 bottom, 3 left; empty until a legend is drawn.
    Single sngTopOfLegendOnGraph = 0;
    BoundedArray2<Single> vLegendCoordsArray;
};

MultiChartsShowView& multiChartsShow();
SuperimposeChartsView& superimposeCharts();

// Both views off again; for tests.
void resetChartViews();

}  // namespace vg
