// Whether a split of a single-measurement or sub-group chart shows a significant linear trend.
#pragma once

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// Results of TestTrendSignificance.
inline constexpr Integer kTrendSignificant = -1;
inline constexpr Integer kTrendNotSignificant = 0;
inline constexpr Integer kTrendUndetermined = 1;

// Fits a least-squares line through the values in use of split intSplit (1 to SplitP) against
// their point positions and compares the t statistic of its slope with the two-sided critical
// value of Student's t for n - 2 degrees of freedom. intLevel 1 or 99 asks at the 1% level,
// 5 or 95 at the 5% level; any other level is reported in a message. sngT and sngCritical are
// written only when the result is kTrendSignificant or kTrendNotSignificant.
Integer TestTrendSignificance(const WorkingChart& chart, Integer intSplit, Integer intLevel, Single& sngT,
                              Single& sngCritical);
Integer TestTrendSignificance(Integer intSplit, Integer intLevel, Single& sngT, Single& sngCritical);

}  // namespace vg
