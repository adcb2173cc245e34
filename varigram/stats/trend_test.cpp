// The trend significance test of the chart window's trend report. Sums are Singles, each
// partial sum rounded as the chart keeps its figures; products and squares pass through doubles.
#include "varigram/stats/trend_test.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "runtime/number_text.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

// Two-sided critical values of Student's t for 2 to 30 degrees of freedom; from 31 on the
// last entry stands. The 5% column holds 2.00 from 20 degrees of freedom on and the 1% column
// 2.576 from 31 on: the values the trend report has always used.
constexpr std::array<Single, 30> kOnePercent{
    9.925f, 5.841f, 4.604f, 4.032f, 3.707f, 3.499f, 3.355f, 3.250f, 3.169f, 3.106f,
    3.055f, 3.012f, 2.977f, 2.947f, 2.921f, 2.898f, 2.878f, 2.861f, 2.845f, 2.831f,
    2.819f, 2.807f, 2.797f, 2.787f, 2.779f, 2.771f, 2.763f, 2.756f, 2.750f, 2.576f,
};
constexpr std::array<Single, 30> kFivePercent{
    4.30f, 3.18f, 2.78f, 2.57f, 2.45f, 2.37f, 2.31f, 2.26f, 2.23f, 2.20f, 2.18f, 2.16f, 2.15f, 2.13f, 2.12f,
    2.11f, 2.10f, 2.09f, 2.00f, 2.00f, 2.00f, 2.00f, 2.00f, 2.00f, 2.00f, 2.00f, 2.00f, 2.00f, 2.00f, 2.00f,
};

struct Pair {
    Single x;
    Single y;
};

Single addTo(Single sum, double term) { return static_cast<Single>(static_cast<double>(sum) + term); }

// The (position, value) pairs of the split's values in use. A sub-group chart's values all
// sit at their sub-group's position.
std::vector<Pair> pairsOfSplit(const WorkingChart& c, Integer s) {
    std::vector<Pair> pairs;
    const Long first = c.Split[s - 1];
    const Long last = Long(c.Split[s]) - 1;
    if (c.CType == chart_type::kSingleMeasurements) {
        for (Long i = first; i <= last; ++i)
            if (c.XDataI[i] < 0) pairs.push_back({static_cast<Single>(i), c.XData[i]});
        return pairs;
    }
    const Long m = SubGroupSize(c);
    for (Long g = first; g <= last; ++g)
        for (Long j = g * m; j <= (g + 1) * m - 1 && j <= c.TNVal; ++j)
            if (c.XDataI[j] < 0) pairs.push_back({static_cast<Single>(g), c.XData[j]});
    return pairs;
}

}  // namespace

Integer TestTrendSignificance(const WorkingChart& c, Integer intSplit, Integer intLevel, Single& sngT,
                              Single& sngCritical) {
    if (c.CType != chart_type::kSingleMeasurements && c.CType != chart_type::kSubgroup) return kTrendUndetermined;

    const std::vector<Pair> pairs = pairsOfSplit(c, intSplit);
    if (pairs.empty()) return kTrendUndetermined;
    const Long n = static_cast<Long>(pairs.size());

    Single sumX = 0;
    Single sumY = 0;
    for (const Pair& p : pairs) {
        sumX = addTo(sumX, p.x);
        sumY = addTo(sumY, p.y);
    }
    const Single mx = static_cast<Single>(double(sumX) / n);
    const Single my = static_cast<Single>(double(sumY) / n);

    Single sxy = 0;
    Single sxx = 0;
    for (const Pair& p : pairs) {
        const double dx = double(p.x) - mx;
        sxy = addTo(sxy, (double(p.y) - my) * dx);
        sxx = addTo(sxx, dx * dx);
    }
    if (sxx == 0) return kTrendUndetermined;  // every pair at one position

    const Single b = static_cast<Single>(double(sxy) / sxx);
    const Single a = static_cast<Single>(double(my) - double(b) * mx);
    if (n < 4) return kTrendUndetermined;

    // The residual sum of squares is summed from the residuals themselves. The shorter form
    // sum(y^2) - a sum(y) - b sum(xy) cancels away every digit of Single sums once the values
    // sit far from zero (25.40 +- 0.01, or 1000 +- 0.1): it then gives a t that means nothing,
    // or a negative sum with no square root.
    Single residual = 0;
    for (const Pair& p : pairs) {
        const double e = double(p.y) - a - double(b) * p.x;
        residual = addTo(residual, e * e);
    }

    Single t = 0;
    if (residual > 0) {
        const double se = std::sqrt(double(residual) / double(n - 2));
        t = static_cast<Single>(std::fabs(double(b)) / (se / std::sqrt(double(sxx))));
    } else if (b != 0) {
        // The values lie exactly on a sloping line: as strong a trend as there can be.
        t = std::numeric_limits<Single>::max();
    }

    const bool onePercent = intLevel == 1 || intLevel == 99;
    const bool fivePercent = intLevel == 5 || intLevel == 95;
    if (!onePercent && !fivePercent) {
        ShowMessageBox("Invalid critical value setting for trend analysis: " + CStr(Long(intLevel)), kBoxExclamation);
        return kTrendUndetermined;
    }
    const Long df = n - 2;
    const std::size_t row = static_cast<std::size_t>(std::min<Long>(df, 31) - 2);
    const Single critical = onePercent ? kOnePercent[row] : kFivePercent[row];

    sngT = t;
    sngCritical = critical;
    return t >= critical ? kTrendSignificant : kTrendNotSignificant;
}

Integer TestTrendSignificance(Integer intSplit, Integer intLevel, Single& sngT, Single& sngCritical) {
    return TestTrendSignificance(workingChart(), intSplit, intLevel, sngT, sngCritical);
}

}  // namespace vg
