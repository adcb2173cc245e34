// The chart of lags: the auto-correlation coefficient of one chart part's series at each lag
// from 0 up to a maximum, made into a new run chart of its own with a fixed scale from -1 to 1
// and reference lines at the critical values of 1 % and 5 %.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"
#include "varigram/scatter/logic/correlation.h"

namespace vg {

// How many lags the chart may take for n points with a value: the square root of n plus 45
// beyond 240 points, else n / 4, rounded half to even; and at most n, at most 497.
struct LagLimits {
    Integer recommended = 0;
    Integer possible = 0;
};
LagLimits LagLimitsFor(Integer plottedPoints);

// The points 0 to last of the working chart's part that have a plotted value; at least 1.
Integer CountPlottedPoints(Integer part, Integer last);

// "The recommended maximum number of lags is 25. However a maximum lag of 100 is possible. Do
// you want to continue to use the recommended maximum?"
std::string LagsQuestion(const LagLimits& limits);

// The coefficient of each lag 0 to maxLag of the chart part's points 0 to last against
// themselves, with the critical values of the series' plain values; progress hears each lag
// as it is begun.
std::vector<Correlation> AutoCorrelationsByLag(const WorkingChart& chart, Integer part, Integer last, Integer maxLag,
                                               const std::function<void(Integer lag)>& progress = {});

// Makes the chart of the coefficients in a new chart slot, which becomes the current chart:
// point k is lag k's coefficient (no value where none was computed), labelled "0", "1", ...,
// titled for the axis's title when it has one. False, with "Unable to make a new chart" said,
// when no slot can be had.
bool MakeLagsChart(const std::vector<Correlation>& lags, const std::string& axisTitle);

}  // namespace vg
