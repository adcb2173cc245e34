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
    // Every chart title loses its last intRightTrim and its first intLeftTrim characters.
    bool blnTrimTitles = false;
    Integer intRightTrim = 0;
    Integer intLeftTrim = 0;
    // The scale every chart of the view is drawn on, per chart part.
    bool blnHarmoniseScales = false;
    BoundedArray<Single> sngMaximumValueForScale{0, 1};
    BoundedArray<Single> sngMinimumValueForScale{0, 1};

    bool IsChartPositionSelected(Integer index) const { return chartPositionSelected.at(index); }
};

struct SuperimposeChartsView {
    bool blnInUse = false;
    Integer intNumCharts = 0;
    // The view's control lines, and its reference lines and tolerances, are shown.
    bool blnShowControlLimits = true;
    bool blnShowRefLines = true;
    // The common scale the view imposes, per chart part.
    bool blnScalesFit = false;
    BoundedArray<Single> sngMaximumValueForScale{0, 1};
    BoundedArray<Single> sngMinimumValueForScale{0, 1};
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
