/*
 * Computes a correlation coefficient, its critical values, a verdict text and a fitted line from
 * paired values. Correlate limits the range to the vector and takes the count, means and sums from
 * pairSums. With lag 0 it forms Pearson's r from them; with a lag above 0 it hands the mean of the
 * first values to autoCorrelation. Both ways meet again at the critical values, the text and the
 * line. Nothing is kept between calls, so the result depends on the arguments alone.
 */
#include "varigram/scatter/logic/correlation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "varigram/model/number_formats.h"

namespace vg {

namespace {

// Critical values of r at 5 % and 1 % for n = 3 to 30 (n - 2 degrees of freedom).
constexpr std::array<CriticalValues, 28> kCriticalTable = {{
    {0.997f, 0.9998766f}, {0.95f, 0.99f},   {0.878f, 0.959f}, {0.811f, 0.917f}, {0.754f, 0.875f}, {0.707f, 0.834f},
    {0.666f, 0.798f},     {0.632f, 0.765f}, {0.602f, 0.735f}, {0.576f, 0.708f}, {0.553f, 0.684f}, {0.532f, 0.661f},
    {0.514f, 0.641f},     {0.497f, 0.623f}, {0.482f, 0.606f}, {0.468f, 0.59f},  {0.456f, 0.575f}, {0.444f, 0.561f},
    {0.433f, 0.549f},     {0.423f, 0.537f}, {0.413f, 0.526f}, {0.404f, 0.515f}, {0.396f, 0.505f}, {0.388f, 0.496f},
    {0.381f, 0.487f},     {0.374f, 0.479f}, {0.367f, 0.471f}, {0.361f, 0.463f},
}};

// Sums are Singles; a square is formed in double precision and added into its Single sum.
void addSquare(Single& sum, Single deviation) {
    sum = static_cast<Single>(sum + static_cast<double>(deviation) * deviation);
}

std::string threeDecimals(Single value) { return ConvertNumberToRequiredFormat(value, kFormatDecimalPlaces, 3, false); }

std::string verdict(Single r, const CriticalValues& critical) {
    const Single a = std::fabs(r);
    // The 1 % limit is the larger one and has to be tested first; the sign of r does not matter.
    // For 10 values the limits are 0.632 and 0.765, so r = -0.7 is possibly significant.
    if (a >= critical.critical1) return "     Probably Significant (1% chance of error)";
    if (a >= critical.critical5) return "     Possibly Significant (5% chance of error)";
    return "     Not Significant";
}

struct PairSums {
    Integer n = 0;
    Single mx = 0, my = 0;
    Single sxx = 0, syy = 0, sxy = 0;
};

// Count, means and the sums of squares and products of the usable pairs first to last.
PairSums pairSums(const std::vector<PointPair>& pairs, Integer first, Integer last) {
    PairSums s;
    Single sx = 0, sy = 0;
    for (Integer i = first; i <= last; ++i) {
        const PointPair& p = pairs[static_cast<std::size_t>(i)];
        if (!p.usable()) continue;
        ++s.n;
        sx += p.x;
        sy += p.y;
    }
    if (s.n <= 1) return s;
    s.mx = sx / static_cast<Single>(s.n);
    s.my = sy / static_cast<Single>(s.n);
    // The second pass needs the finished means. For (1, 2), (2, 4) and (3, 6) they are 2 and 4,
    // and the sums become sxx = 2, syy = 8 and sxy = 4, which gives r = 4 / 4 = 1.
    for (Integer i = first; i <= last; ++i) {
        const PointPair& p = pairs[static_cast<std::size_t>(i)];
        if (!p.usable()) continue;
        const Single dx = p.x - s.mx;
        const Single dy = p.y - s.my;
        addSquare(s.sxx, dx);
        addSquare(s.syy, dy);
        s.sxy += dx * dy;
    }
    return s;
}

// The auto-correlation coefficient at the lag: the products of values lag apart over the spread
// of every plain value, both about the mean of the pairs' first values.
Single autoCorrelation(const std::vector<PointPair>& pairs, Integer first, Integer last, Integer lag, Single mx) {
    Single den = 0;
    for (Integer i = first; i <= last; ++i) {
        const PointPair& p = pairs[static_cast<std::size_t>(i)];
        if (p.xFlag == -1) addSquare(den, p.x - mx);
    }
    if (den == 0) return 0;
    Single num = 0;
    // For the series 1, 2, 3, 4 at lag 1 the mean of the first values 1, 2, 3 is 2, the spread is
    // 1 + 0 + 1 + 4 = 6 and the products add up to 0 + 0 + 2 = 2, so the result is 0.333.
    for (Integer i = first; i + lag <= last; ++i) {
        const PointPair& p = pairs[static_cast<std::size_t>(i)];
        const PointPair& q = pairs[static_cast<std::size_t>(i + lag)];
        if (p.xFlag == -1 && q.xFlag == -1) num += (p.x - mx) * (q.x - mx);
    }
    return num / den;
}

Integer plainValues(const std::vector<PointPair>& pairs, Integer first, Integer last) {
    Integer n = 0;
    for (Integer i = first; i <= last; ++i)
        if (pairs[static_cast<std::size_t>(i)].xFlag == -1) ++n;
    return n;
}

}  // namespace

CriticalValues GetCorrelationCriticalValues(Integer n) {
    if (n <= 2) return {1, 1};
    // Index 0 belongs to n = 3 and index 27 to n = 30. Beyond the table, 100 values give 0.196 and
    // 0.258.
    if (n <= 30) return kCriticalTable[static_cast<std::size_t>(n - 3)];
    const double root = std::sqrt(static_cast<double>(n));
    return {static_cast<Single>(1.96 / root), static_cast<Single>(2.58 / root)};
}

Correlation Correlate(const std::vector<PointPair>& pairs, Integer first, Integer last, Integer lag) {
    Correlation result;
    first = std::max<Integer>(first, 0);
    // An empty vector makes last -1, so no loop runs and the result stays uncomputed.
    last = std::min<Integer>(last, static_cast<Integer>(static_cast<Integer>(pairs.size()) - 1));
    const PairSums s = pairSums(pairs, first, last);
    if (s.n <= 1) return result;

    Single r = 0;
    Integer valuesForCritical = s.n;
    std::string text;
    if (lag > 0) {
        r = autoCorrelation(pairs, first, last, lag, s.mx);
        // A longer lag leaves fewer pairs but the same limits: 20 values at lag 5 form 15 pairs
        // and are still judged by 0.444 and 0.561.
        valuesForCritical = plainValues(pairs, first, last);
        text = "AutoCorrelation=";
    } else {
        const double d = std::sqrt(static_cast<double>(s.sxx * s.syy));
        r = d == 0 ? 0.0f : static_cast<Single>(s.sxy / d);
        text = "Correlation=";
    }
    // Rounding in Single precision can carry a coefficient of a perfect line just past 1.
    r = std::clamp<Single>(r, -1, 1);
    const CriticalValues critical = GetCorrelationCriticalValues(valuesForCritical);
    result.computed = true;
    result.r = r;
    result.critical5 = critical.critical5;
    result.critical1 = critical.critical1;
    result.text = text + threeDecimals(r) + verdict(r, critical) +
                  "     1%Critical=" + threeDecimals(critical.critical1) +
                  "  5%Critical=" + threeDecimals(critical.critical5);

    // Equal x values would make the slope a division by zero. For (1, 2), (2, 4) and (3, 6) the
    // slope is 4 / 2 = 2 and the intercept 4 - 2 x 2 = 0.
    if (s.n > 2 && s.sxx != 0) {
        result.hasLine = true;
        result.slope = s.sxy / s.sxx;
        result.intercept = s.my - result.slope * s.mx;
    }
    return result;
}

}  // namespace vg
