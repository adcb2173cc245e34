// The members of the two multiple-chart view objects (several charts side by side, and other
// charts superimposed on the current one) that the chart drawing reads and writes. The chart
// window fills them before it draws; until then both views are off.
#pragma once

#include <cstddef>
#include <vector>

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

// The superimposed charts' points, by the current chart's point index: per chart part, item,
// point and chart of the view (the Variant array the chart window fills before each drawing;
// empty once the legend is drawn). Items: 0 the value, 1 the presence (-1 present, 1
// questioned, 0 missing), 2 the point's symbol code. An index outside raises error 9.
class SuperimposedPoints {
public:
    static constexpr Integer kValue = 0;
    static constexpr Integer kPresence = 1;
    static constexpr Integer kSymbol = 2;

    // Points 0 to lastPoint of charts 0 to lastChart, every entry 0 (missing).
    void redim(Integer lastPoint, Integer lastChart);
    // Set to Empty: no array any more.
    void erase() { *this = SuperimposedPoints(); }
    bool empty() const { return cells_.empty(); }
    double& at(Integer part, Integer item, Integer point, Integer chart);
    double at(Integer part, Integer item, Integer point, Integer chart) const;

private:
    std::size_t offset(Integer part, Integer item, Integer point, Integer chart) const;
    Long points_ = 0;
    Long charts_ = 0;
    std::vector<double> cells_;
};

// Draw styles of a superimposed chart.
inline constexpr Integer kSuperimposedLine = 0;
inline constexpr Integer kSuperimposedBars = -1;
inline constexpr Integer kSuperimposedLags = -2;

struct SuperimposeChartsView {
    bool blnInUse = false;
    // The charts of the view are 0 to intNumCharts; entry 0 is the chart the view was made for.
    Integer intNumCharts = 0;
    // Per chart of the view: its chart slot (negative: an empty entry), draw style, colour, the
    // symbol all its points show when the charts do not show their own, and what to add to a
    // point index of the current chart to find the same point in the chart's own arrays.
    BoundedArray<Integer> intWaiChartsToCompare{0, 0};
    BoundedArray<Integer> intDrawStyles{0, 0};
    BoundedArray<Long> lngLineColours{0, 0};
    BoundedArray<Integer> intSymbolForAll{0, 0};
    BoundedArray<Integer> intStartvAdjust{0, 0};
    SuperimposedPoints vGeneralArray;
    // Some chart's horizontal-axis labels differ from the current chart's.
    bool blnSomeHorizontalAxisLabelsDoNotMatch = false;
    // The tool box's symbol options: no symbols at all; each chart its own symbols and colours.
    bool blnSymbolsHide = false;
    bool blnSymbolsUseExisting = false;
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

// Sizes the view's per-chart entries for charts 0 to lastChart (each chart's slot -1: empty).
void RedimSuperimposedCharts(SuperimposeChartsView& view, Integer lastChart);

// Both views off again; for tests.
void resetChartViews();

}  // namespace vg
