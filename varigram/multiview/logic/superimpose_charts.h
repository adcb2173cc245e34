// The settings of the superimposed view, in which the chart window draws other open charts over
// the current chart: clsSuperimposeCharts, one object for the run (SuperimposeCharts()). Which
// charts are drawn and how (line style, colour, symbol, point offset), the common scale, the
// display options of its tool box, the legend's geometry and the prepared data. Nothing of it is
// saved. The members that the chart drawing reads and writes are kept in the drawing's view of
// them (varigram/drawing/chart_views.h) and reached through this object.
//
// Entry 0 of the per-entry arrays is the current chart; entries 1 to intNumCharts are the charts
// laid over it. An entry is never removed: a negative chart slot -(slot + 1) marks it hidden,
// keeping its style, colour and symbol for the chart's return.
#pragma once

#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/multiview/logic/view_scale.h"

namespace vg {

class clsSuperimposeCharts : public ChartScaleView {
public:
    // The values at creation, written into the drawing's view as well: no charts (entry 0
    // alone, slot -1), the three display options on, the view off.
    clsSuperimposeCharts();

    // ---- Public fields ----
    // A heading in place of the trimmed title (GetTrimTitle).
    std::string strUserTrimSetting;
    // The prepared data the drawing draws, rebuilt before every drawing of the view.
    SuperimposedPoints& vGeneralArray();
    // Some superimposed chart does not line up with the current chart by its axis labels.
    bool blnSomeHorizontalAxisLabelsDoNotMatch() const;
    void setblnSomeHorizontalAxisLabelsDoNotMatch(bool on);
    // The tool box's symbol choice: no symbols; each point its own symbol; both False: every
    // point of entry i with intSymbolForAll(i).
    bool blnSymbolsHide() const;
    void setblnSymbolsHide(bool on);
    bool blnSymbolsUseExisting() const;
    void setblnSymbolsUseExisting(bool on);
    // The legend's entry rectangles (entry, 0 top, 1 right, 2 bottom, 3 left) and the top of
    // its band, written by the drawing of the legend.
    BoundedArray2<Single>& vLegendCoordsArray();
    Single sngTopOfLegendOnGraph() const;
    void setsngTopOfLegendOnGraph(Single top);
    bool blnShowControlLimits() const;
    void setblnShowControlLimits(bool on);
    bool blnShowRefLines() const;
    void setblnShowRefLines(bool on);
    // "Adjust Scales to Fit": the common scale is widened until every chart fits.
    bool blnScalesFit() const;
    void setblnScalesFit(bool on);

    // ---- Properties; an index outside its array raises error 9 and changes nothing ----
    Single sngMinimumValueForScale(Integer i) const;
    void setsngMinimumValueForScale(Integer i, Single value);
    Single sngMaximumValueForScale(Integer i) const;
    void setsngMaximumValueForScale(Integer i, Single value);
    // Point p of the current chart is point p + intStartvAdjust(i) of the chart of entry i.
    Integer intStartvAdjust(Integer i) const;
    void setintStartvAdjust(Integer i, Integer offset);
    // The number of entries laid over the current chart; writing n resizes the five per-entry
    // arrays to 0 to n, keeping what fits, new entries 0.
    Integer intNumCharts() const;
    void setintNumCharts(Integer n);
    Integer intSymbolForAll(Integer i) const;
    void setintSymbolForAll(Integer i, Integer symbol);
    // 0 a joined line, -1 bars, -2 lags.
    Long intDrawStyles(Integer i) const;
    void setintDrawStyles(Integer i, Long style);
    Long lngLineColours(Integer i) const;
    void setlngLineColours(Integer i, Long colour);
    // The chart slot drawn in entry i; -(slot + 1) hidden.
    Integer intWaiChartsToCompare(Integer i) const;
    void setintWaiChartsToCompare(Integer i, Integer slot);
    // The title-trimming members mirror the several-charts view's; nothing sets them here.
    std::string strRightTrimWhenMade;
    std::string strLeftTrimWhenMade;
    bool blnInUse() const;
    void setblnInUse(bool on);
    Integer intRightTrim = 0;
    Integer intLeftTrim = 0;
    bool blnTrimTitles = false;
    bool blnAbbreviateTitles = false;

    std::string GetTrimTitle() const;
    // Adds the open chart of the slot: nothing when it is shown already; a hidden entry of it
    // is shown again as it was; otherwise a new entry gets a style from the chart's first
    // comment ("LineType=Bars", "LineType=Lags"), the next of eight colours and the next of
    // twelve symbols, skipping the current chart's own symbol. A slot outside the chart slots
    // raises error 9 and changes nothing.
    void AddChart(Integer slot);

    // ---- The common scale (SetSuperimposeScale): the current chart and the charts shown
    // count; the current chart keeps its scale as shown while the view is on ----
    bool ChartCountsForScale(Integer slot) const override;
    Integer ScaleModeForChart(Integer slot, Integer mode) const override;
    void SetCommonScale(Integer part, Single maximum, Single minimum) override;
};

// The one object of the run.
clsSuperimposeCharts& SuperimposeCharts();

// The draw style that a chart's first comment names: bars for one that begins "LineType=Bars",
// lags for "LineType=Lags" (in any mix of capitals); none for any other comment.
std::optional<Integer> DrawStyleNamedByComment(const std::string& firstComment);

}  // namespace vg
