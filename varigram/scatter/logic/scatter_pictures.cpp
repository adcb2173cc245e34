/*
 * Turns a view of the scatter window, or a request text for a default picture, into a request for
 * the plot or for the comparison, and draws it. The window's path takes its values from the view
 * as they are; the default picture's path reads the options from the chart's slot and limits each
 * number of the request before using it. Both set the program's printing flag for the length of
 * the drawing and hand the drawing copies or lookups of charts instead of the window's controls.
 */
#include "varigram/scatter/logic/scatter_pictures.h"

#include <algorithm>
#include <cmath>

#include "runtime/conversions.h"
#include "varigram/addons/call/default_picture.h"
#include "varigram/addons/default_picture_request.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/scatter/logic/scatter_points.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

constexpr Single kLargestFontScale = 100;

// The program's printing flag as the picture's target asks, put back afterwards.
class PrintingFlag {
public:
    // The plot reads this flag to decide on margins, fonts and bold, so the object must exist
    // before the drawing starts. The destructor puts the old value back when the drawing ends with
    // an exception too.
    explicit PrintingFlag(bool printing) : saved_(drawingState().blnPrinting) {
        drawingState().blnPrinting = printing ? kTrue : Integer{0};
    }
    ~PrintingFlag() { drawingState().blnPrinting = saved_; }
    PrintingFlag(const PrintingFlag&) = delete;
    PrintingFlag& operator=(const PrintingFlag&) = delete;

private:
    Integer saved_;
};

// A margin from a request: a size on the target, else none.
Single heldMargin(Single m) { return std::isfinite(m) && m > 0 ? m : 0.0f; }

}  // namespace

ScatterPlotResult DrawScatterView(DrawingTarget& target, bool printing, const ScatterView& view,
                                  const ScatterTitles& titles) {
    const PrintingFlag flag(printing);
    if (view.compareMode) {
        ScatterComparison comparison;
        comparison.ticked = view.ticked;
        comparison.graphsFromRows = view.graphsFromRows;
        comparison.options = view.options;
        CompareCharts charts;
        DrawManyGraphs(target, charts, comparison);
        return {};
    }
    ScatterPlotRequest request;
    request.part = view.axes.part;
    request.lastPoint = std::min(view.axes.pointCount[0], view.axes.pointCount[1]);
    // Outside lag mode the text of the lag box is ignored and the lag is 0.
    request.lag = IsAutoCorrelationMode(false, view.axes) ? LagFromText(view.options.lag) : Integer{0};
    request.addLagToTitle = view.options.addLagToTitle == kTicked;
    request.solidSymbols = view.options.solidSymbols == kTicked;
    request.titles = titles;
    // The plot rescales the charts it is given, so it gets copies of the slots; the same slot on
    // both axes gives one shared copy.
    ScatterCharts charts = ScatterCharts::FromSlots(view.axes.slot[0], view.axes.slot[1]);
    return DrawScatterPlot(&target, charts, request);
}

ScatterPlotResult DrawScatterDefaultPicture(DrawingTarget& target, bool printing, const std::string& text) {
    const PrintingFlag flag(printing);
    const WorkingChart& chart = workingChart();
    const ScatterSettings settings = LoadScatterSettings(chart);
    const DefaultPictureRequest asked = ParseScatterAddOnInfo(text, chart.GVMax);

    // The request comes with the chart (its slot, its file): every value is held to the chart.
    const Integer count = ScatterPointCount(chart.CType, chart.TNVal, chart.NSam);
    const bool twoParts = chart.CType == chart_type::kSingleMeasurements || chart.CType == chart_type::kSubgroup;
    // For other chart types the part is 0 whatever the request says; for these two, any number but
    // 0 counts as part 1.
    const Integer part = twoParts && asked.part != 0 ? Integer{1} : Integer{0};
    const Integer first = std::clamp<Integer>(asked.firstPoint, 0, std::max<Integer>(count, 0));
    // The chart drawing hands over its own last point before it has worked it out: a negative
    // last point means the chart's end, as it does for the comparison.
    const Integer askedLast = asked.lastPoint < 0 ? count : asked.lastPoint;
    // With a count of 20 and a first point of 5, an asked last point of 50 becomes 20, 3 becomes 5
    // and -1 becomes 20, so the range cannot run backwards.
    const Integer last = std::clamp<Integer>(askedLast, first, std::max<Integer>(count, first));
    std::array<Single, 4> margins{};
    for (std::size_t k = 0; k < 4; ++k) margins[k] = heldMargin(asked.margins[k]);
    const Single size = asked.sizeFactor;
    // A size outside the range falls back to 1, not to the nearest limit: 250 draws at 1, not at
    // 100.
    const Single fontScale = std::isfinite(size) && size > 0 && size <= kLargestFontScale ? size : 1.0f;

    if (settings.compareMode) {
        // The chart's rows: the working chart stands for its slot.
        const Integer slot = coreState().intCurrentChartSlot;
        ScatterComparison comparison;
        comparison.ticked = {{ChartListItemData(slot, false), 0}};
        comparison.graphsFromRows = true;
        comparison.options = settings.options;
        comparison.noTitles = asked.quick;
        comparison.firstPoint = first;
        comparison.lastPoint = last;
        comparison.margins = margins;
        comparison.fontScale = fontScale;
        CompareCharts charts(slot, chart);
        DrawManyGraphs(target, charts, comparison);
        return {};
    }
    ScatterPlotRequest request;
    request.part = {part, part};
    request.noTitles = asked.quick;
    request.firstPoint = first;
    request.lastPoint = last;
    request.margins = margins;
    request.fontScale = fontScale;
    request.lag = LagFromText(settings.options.lag);
    request.addLagToTitle = settings.options.addLagToTitle == kTicked;
    request.solidSymbols = settings.options.solidSymbols == kTicked;
    request.titles = ScatterTitlesFor(chart, part);
    ScatterCharts charts = ScatterCharts::FromChart(chart);
    return DrawScatterPlot(&target, charts, request);
}

// The drawer captures nothing: it reads the working chart and its slot at the time of each call,
// and drops the plot's result.
void InstallScatterDefaultPicture() {
    setScatterPictureDrawer([](DrawingTarget& target, bool printing, const std::string& request) {
        DrawScatterDefaultPicture(target, printing, request);
    });
}

void RemoveScatterDefaultPicture() { setScatterPictureDrawer({}); }

}  // namespace vg
