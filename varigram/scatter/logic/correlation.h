// The statistics under a scatter plot: the correlation coefficient of the plotted pairs (or the
// auto-correlation coefficient of one series at a lag), its critical values at 5 % and 1 %, the
// verdict line printed under the plot, and the least-squares line through the pairs.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

// One plotted point: the value on each axis and its flag (-1 a plain value, 0 no value, any other
// value a questioned value).
struct PointPair {
    Single x = 0;
    Single y = 0;
    Integer xFlag = 0;
    Integer yFlag = 0;

    bool usable() const { return xFlag == -1 && yFlag == -1; }
};

// The two-tailed critical values of Pearson's r for n values: both 1 for n up to 2, the table
// of n - 2 degrees of freedom for 3 to 30, 1.96 / sqrt(n) and 2.58 / sqrt(n) beyond.
struct CriticalValues {
    Single critical5 = 1;
    Single critical1 = 1;
};
CriticalValues GetCorrelationCriticalValues(Integer n);

// What the correlation step works out of the pairs first to last. Nothing is computed with
// fewer than two usable pairs (both flags plain): computed stays false and the three values
// keep 2, which no coefficient can be. A coefficient lies within -1 to 1.
struct Correlation {
    bool computed = false;
    Single r = 2;
    Single critical5 = 2;
    Single critical1 = 2;
    // "Correlation=0.972     Probably Significant (1% chance of error)     1%Critical=..."
    std::string text;
    // The least-squares line y = slope x + intercept, with at least three usable pairs and a
    // spread of x.
    bool hasLine = false;
    Single slope = 0;
    Single intercept = 0;
};

// lag 0: Pearson's r of the usable pairs. lag above 0: the pairs are one series against itself
// shifted by the lag (y of i is x of i + lag); the coefficient runs over the series' own values
// and the critical values are those of all its plain values.
Correlation Correlate(const std::vector<PointPair>& pairs, Integer first, Integer last, Integer lag);

}  // namespace vg
