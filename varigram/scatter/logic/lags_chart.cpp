/*
 * Builds a run chart of autocorrelation coefficients, one point per lag. LagLimitsFor turns a
 * number of plotted points into a recommended and a largest lag, AutoCorrelationsByLag computes
 * the coefficients, and MakeLagsChart puts them into a new chart. That last step works on the
 * shared working chart: it makes the new slot current, sets the defaults, fills and dresses the
 * chart, and stores it at the end. An entry's place in the list is its lag, so lag 0 must come
 * first.
 */
#include "varigram/scatter/logic/lags_chart.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "runtime/conversions.h"
#include "varigram/commands/chart_command.h"
#include "varigram/commands/chart_commands.h"
#include "varigram/drawing/plotted_values.h"
#include "varigram/model/chart_field_defaults.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/point_values.h"
#include "varigram/ports/window_ports.h"
#include "varigram/scatter/logic/scatter_points.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/scale.h"

namespace vg {

namespace {

constexpr Integer kLargestLag = 497;
// At this length the two rules for the recommended lag nearly meet: 240 / 4 = 60, and sqrt(241) +
// 45 is about 60.5.
constexpr Integer kLongSeries = 240;

// One flat reference line over the whole chart.
void setReferenceLine(WorkingChart& c, Long group, Single value, const std::string& text, Long colour) {
    c.intNumberSegments1Based[group] = 1;
    c.intRefLineGroupGType[group] = 0;
    c.strRefLineText[group] = text;
    c.blnSegmentUsed(group, 1) = true;
    c.sngRefLineValueAtStartOfSegment(group, 1) = value;
    c.sngRefLineValueAtEndOfSegment(group, 1) = value;
    c.lngRefLineColour(group, 1) = colour;
    c.intRefLineSegmentUntilHaxL(group, 1) = -1;
}

void fillPoints(WorkingChart& c, const std::vector<Correlation>& lags, Integer last) {
    c.HAxLT = 5;
    for (Integer k = 0; k <= last; ++k) {
        const Correlation& lag = lags[static_cast<std::size_t>(k)];
        // An uncomputed lag still holds r = 2, which lies off the chart's scale of -1 to 1, so the
        // point is flagged as having no value and r is not written.
        if (lag.computed) {
            c.XData[k] = lag.r;
            c.XDataI[k] = kTrue;
        } else {
            c.XDataI[k] = kFalse;
        }
        c.HAxL[k] = std::to_string(k);
        DerivePointValues(c, k);
    }
}

// The comment that makes the chart drawing draw bars, the critical lines, the name, no
// limits and the fixed scale from -1 to 1, and the titles.
void dressLagsChart(WorkingChart& c, const Correlation& lagZero, const std::string& axisTitle) {
    c.Comments[0] = "LineType=Lags";
    const Long red = RGB(255, 0, 0), magenta = RGB(128, 0, 128);
    // A coefficient can be significant on either side of zero, so each limit is drawn twice; 20
    // plain values give lines at 0.561 and -0.561 and at 0.444 and -0.444.
    setReferenceLine(c, 1, lagZero.critical1, "1% Critical +ve", red);
    setReferenceLine(c, 2, -lagZero.critical1, "1% Critical -ve", red);
    setReferenceLine(c, 3, lagZero.critical5, "5% Critical +ve", magenta);
    setReferenceLine(c, 4, -lagZero.critical5, "5% Critical -ve", magenta);
    c.ZeroLine = true;

    CoreState& core = coreState();
    c.strVarigramFileName = "Chart" + std::to_string(core.intChartNameCounter);
    ++core.intChartNameCounter;
    c.blnVarigramFileNameSetByUser = false;
    if (!CheckSplits(c)) c.blnLimitsUpdated = false;
    c.SplitNone[0] = kTrue;

    for (Long part = 0; part <= 1; ++part) {
        c.blnMaxScaleValueAuto[part] = false;
        c.blnMinScaleValueAuto[part] = false;
    }
    c.GType = 0;
    c.sngMaxScaleValue[0] = 1;
    c.sngMinScaleValue[0] = -1;
    CalculateScale(c);

    c.Title[0] = "Autocorrelation Lags" + (axisTitle.empty() ? std::string() : " for " + axisTitle);
    c.VAxis[0] = "Corrleation Coefficient";
    c.HAxisTitle = "Lag Number";
}

}  // namespace

LagLimits LagLimitsFor(Integer plottedPoints) {
    const Integer n = std::max<Integer>(plottedPoints, 1);
    LagLimits limits;
    // 100 points give a recommended lag of 100 / 4 = 25, and 400 points give 20 + 45 = 65. The
    // possible lag is the number of points itself, up to 497.
    limits.recommended = CInt(n > kLongSeries ? std::sqrt(static_cast<double>(n)) + 45 : n / 4.0);
    limits.possible = std::min(n, kLargestLag);
    return limits;
}

Integer CountPlottedPoints(Integer part, Integer last) {
    Integer n = 0;
    for (Integer i = 0; i <= last; ++i)
        if (HasPlottedValue(i, part, false, kDrawnScaleBounds, kDrawnScaleBounds) != 0) ++n;
    return std::max<Integer>(n, 1);
}

std::string LagsQuestion(const LagLimits& limits) {
    return "The recommended maximum number of lags is " + std::to_string(limits.recommended) +
           ". However a maximum lag of " + std::to_string(limits.possible) +
           " is possible. Do you want to continue to use the recommended maximum?";
}

std::vector<Correlation> AutoCorrelationsByLag(const WorkingChart& chart, Integer part, Integer last, Integer maxLag,
                                               const std::function<void(Integer lag)>& progress) {
    std::vector<Correlation> lags;
    for (Integer k = 0; k <= maxLag; ++k) {
        // The callback may be left empty. It runs before its lag is computed, and a maxLag of 25
        // brings 26 calls, 0 to 25.
        if (progress) progress(k);
        const std::vector<PointPair> pairs = GatherPointPairs(chart, part, chart, part, 0, last, k);
        // Lag 0 takes the Pearson branch of Correlate, with the series paired with itself, while
        // higher lags take the autocorrelation branch.
        lags.push_back(Correlate(pairs, 0, last, k));
    }
    return lags;
}

bool MakeLagsChart(const std::vector<Correlation>& lags, const std::string& axisTitle) {
    if (lags.empty()) return false;
    // Never the untouched first slot: the series' own chart may be that one.
    const std::optional<Integer> slot = AddChartSlot(false);
    if (!slot || coreState().lngErrorCode != 0) {
        ShowMessageBox("Unable to make a new chart", kBoxExclamation);
        return false;
    }
    // Remembered before the current slot changes, because the failure path needs it to bring the
    // former chart back.
    const Integer previous = coreState().intCurrentChartSlot;
    coreState().intCurrentChartSlot = *slot;
    try {
        // A chart made afresh: its undo history starts empty with it.
        ChartCommand command(
            {.description = "Chart of Lags", .recording = UndoRecording::none, .update = WindowUpdate::redrawOnly});
        SetNewChartDefaults();
        WorkingChart& c = workingChart();
        c.CType = chart_type::kRun;
        const auto maxLag = static_cast<Integer>(lags.size() - 1);
        Integer last = maxLag;
        // When the chart cannot grow it is still made, with as many lags as it has points for; the
        // lower last keeps fillPoints from writing past TNVal.
        if (!SetNumberOfData(static_cast<Integer>(maxLag + 1), false)) {
            ShowMessageBox("Unable to increase number of data for new chart)", kBoxOk);
            last = std::min(maxLag, c.TNVal);
        }
        fillPoints(c, lags, last);
        dressLagsChart(c, lags.front(), axisTitle);
    } catch (...) {
        // The slot stays free, and the chart shown before is shown again.
        LoadChartFromSlot(previous);
        throw;
    }
    // Storing comes after the chart is complete; an exception above is thrown on and does not
    // reach this line.
    StoreChartInSlot(*slot);
    return true;
}

}  // namespace vg
