// Cyclic limits: the values of a window of at least two cycles are divided by their
// cycle's level, the mean ratio of each phase is its seasonal factor, and the moving
// ranges of the values with the pattern taken out set the width of the limits around
// the mean of each phase. All sums and means are Singles.
#include "varigram/stats/cyclic_limits.h"

#include <cmath>
#include <vector>

#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

constexpr double kLimitFactor = 2.66;

struct PointLines {
    Single ucl[2], lcl[2], centre[2];
    bool uclVisible[2], lclVisible[2], centreVisible[2];
};

// The split's flat lines out of sight of the data, and no point line drawn.
void parkSplit(WorkingChart& c, Integer s, Integer f, Integer l) {
    c.Ucl(s, 0) = c.AMaxx[0] + 1;
    c.Lcl(s, 0) = c.AMinx[0] - 1;
    c.mx[s] = c.AMaxx[0];
    c.Ucl(s, 1) = c.AMaxx[1] + 1;
    c.Lcl(s, 1) = c.AMinx[1] - 1;
    c.Mr[s] = c.AMaxx[1];
    for (Long i = f; i <= l; ++i) {
        c.PointStatsUcl(i, 0) = c.Ucl(s, 0);
        c.PointStatsCentre(i, 0) = c.mx[s];
        c.PointStatsLcl(i, 0) = c.Lcl(s, 0);
        c.PointStatsUcl(i, 1) = c.Ucl(s, 1);
        c.PointStatsCentre(i, 1) = c.Mr[s];
        c.PointStatsLcl(i, 1) = c.Lcl(s, 1);
        for (Integer g = 0; g <= 1; ++g) {
            c.PointStatsblnUclVisible(i, g) = false;
            c.PointStatsblnLclVisible(i, g) = false;
            c.PointStatsblnCentreVisible(i, g) = false;
        }
    }
}

bool inUse(const WorkingChart& c, Long i) { return c.XDataI[i] < 0; }

// Steps 9 to 12: the limits of points f to v from the window w to v. False when
// the window's whole cycles hold no moving range.
bool writeCyclicLines(WorkingChart& c, Integer s, Long f, Long w, Long v, Long P, bool negativeAllowed) {
    const std::size_t size = static_cast<std::size_t>(v - w + 1);
    auto at = [w](Long i) { return static_cast<std::size_t>(i - w); };

    // Levels of the cycles from w on; a cycle without a value in use has none.
    std::vector<Single> level(size, 0);
    std::vector<bool> hasLevel(size, false);
    for (Long b = w; b <= v; b += P) {
        const Long end = std::min(b + P - 1, v);
        Single sum = 0;
        Long count = 0;
        for (Long i = b; i <= end; ++i)
            if (inUse(c, i)) {
                sum += c.XData[i];
                ++count;
            }
        if (count == 0) continue;
        const Single mean = sum / static_cast<Single>(count);
        for (Long i = b; i <= end; ++i) {
            level[at(i)] = mean;
            hasLevel[at(i)] = true;
        }
    }

    std::vector<Single> ratio(size, 0);
    for (Long i = w; i <= v; ++i)
        if (inUse(c, i) && hasLevel[at(i)] && level[at(i)] != 0) ratio[at(i)] = c.XData[i] / level[at(i)];

    // Seasonal factors and phase means over the phase starts, then carried a cycle on.
    std::vector<Single> factor(size, 0);
    std::vector<Single> phaseMean(size, 0);
    for (Long b = w; b <= w + P - 1 && b <= v; ++b) {
        Single ratioSum = 0;
        Single valueSum = 0;
        Long count = 0;
        for (Long i = b; i <= v; i += P)
            if (inUse(c, i)) {
                ratioSum += ratio[at(i)];
                valueSum += c.XData[i];
                ++count;
            }
        if (count > 0) {
            factor[at(b)] = ratioSum / static_cast<Single>(count);
            phaseMean[at(b)] = valueSum / static_cast<Single>(count);
        }
    }
    for (Long i = w + P; i <= v; ++i) {
        factor[at(i)] = factor[at(i - P)];
        phaseMean[at(i)] = phaseMean[at(i - P)];
    }

    std::vector<Single> adjusted(size, 0);
    for (Long i = w; i <= v; ++i)
        if (inUse(c, i) && factor[at(i)] != 0) adjusted[at(i)] = c.XData[i] / factor[at(i)];

    // Moving ranges of the adjusted values, each to the next value in use.
    std::vector<Single> mr(size, 0);
    std::vector<bool> hasMr(size, false);
    for (Long i = w; i < v; ++i) {
        if (!inUse(c, i)) continue;
        for (Long j = i + 1; j <= v; ++j)
            if (inUse(c, j)) {
                mr[at(i)] = std::fabs(adjusted[at(i)] - adjusted[at(j)]);
                hasMr[at(i)] = true;
                break;
            }
    }

    // The mean moving range over the window's whole cycles.
    const Long wholeCycles = static_cast<Long>(std::floor(static_cast<double>(v - w + 1) / static_cast<double>(P)));
    const Long e = w + wholeCycles * P - 1;
    Single mrSum = 0;
    Long mrCount = 0;
    for (Long i = w; i <= e - 1; ++i)
        if (hasMr[at(i)]) {
            mrSum += mr[at(i)];
            ++mrCount;
        }
    if (mrCount == 0) return false;
    const Single mrBar = mrSum / static_cast<Single>(mrCount);

    const bool percent = c.Percent != 0;
    for (Long i = f; i <= v; ++i) {
        const Single centre = phaseMean[at(i)];
        c.PointStatsCentre(i, 0) = centre;
        c.PointStatsUcl(i, 0) = static_cast<Single>(centre + mrBar * kLimitFactor);
        c.PointStatsLcl(i, 0) = static_cast<Single>(centre - mrBar * kLimitFactor);
        c.PointStatsCentre(i, 1) = c.Mr[s];
        c.PointStatsUcl(i, 1) = c.Ucl(s, 1);
        c.PointStatsLcl(i, 1) = c.Lcl(s, 1);
        c.PointStatsblnUclVisible(i, 0) = true;
        c.PointStatsblnLclVisible(i, 0) = true;
        c.PointStatsblnCentreVisible(i, 0) = true;
        c.PointStatsblnUclVisible(i, 1) = false;
        c.PointStatsblnLclVisible(i, 1) = false;
        c.PointStatsblnCentreVisible(i, 1) = false;
        if (!negativeAllowed || percent) {
            if (c.PointStatsLcl(i, 0) < 0) c.PointStatsblnLclVisible(i, 0) = false;
            if (c.PointStatsUcl(i, 0) < 0) c.PointStatsblnUclVisible(i, 0) = false;
            if (c.PointStatsCentre(i, 0) < 0) c.PointStatsblnCentreVisible(i, 0) = false;
        }
        if (percent) {
            if (c.PointStatsUcl(i, 0) > 100) c.PointStatsblnUclVisible(i, 0) = false;
            if (c.PointStatsLcl(i, 0) > 100) c.PointStatsblnLclVisible(i, 0) = false;
            if (c.PointStatsCentre(i, 0) > 100) c.PointStatsblnCentreVisible(i, 0) = false;
        }
    }
    return true;
}

// Step 13: points after the split's last value take the lines of the point a cycle earlier.
void continuePattern(WorkingChart& c, Long from, Long l, Long P) {
    for (Long i = from; i <= l; ++i) {
        const Long b = i - P;
        for (Integer g = 0; g <= 1; ++g) {
            if (b >= 0) {
                c.PointStatsUcl(i, g) = c.PointStatsUcl(b, g);
                c.PointStatsLcl(i, g) = c.PointStatsLcl(b, g);
                c.PointStatsCentre(i, g) = c.PointStatsCentre(b, g);
                c.PointStatsblnUclVisible(i, g) = c.PointStatsblnUclVisible(b, g);
                c.PointStatsblnLclVisible(i, g) = c.PointStatsblnLclVisible(b, g);
                c.PointStatsblnCentreVisible(i, g) = c.PointStatsblnCentreVisible(b, g);
            } else {
                c.PointStatsblnUclVisible(i, g) = false;
                c.PointStatsblnLclVisible(i, g) = false;
                c.PointStatsblnCentreVisible(i, g) = false;
            }
        }
    }
}

// Step 14: each block of P points from f is moved by its mean residual; a block
// without data repeats the cycle before it, moved by the step between the two
// cycles before that.
void followCycleLevels(WorkingChart& c, Long f, Long l, Long P) {
    for (Long b = f; b <= l; b += P) {
        const Long end = std::min(b + P - 1, l);
        Single x = 0;
        Single m = 0;
        Long k = 0;
        for (Long i = b; i <= end; ++i)
            if (inUse(c, i) && c.PointStatsblnCentreVisible(i, 0)) {
                x += c.XData[i];
                m += c.PointStatsCentre(i, 0);
                ++k;
            }
        if (k >= 1) {
            const Single d = (x - m) / static_cast<Single>(k);
            for (Long i = b; i <= end; ++i) {
                if (c.PointStatsblnCentreVisible(i, 0)) c.PointStatsCentre(i, 0) += d;
                if (c.PointStatsblnUclVisible(i, 0)) c.PointStatsUcl(i, 0) += d;
                if (c.PointStatsblnLclVisible(i, 0)) c.PointStatsLcl(i, 0) += d;
            }
            continue;
        }
        Single d = 0;
        if (b - 2 * P >= 0 && c.PointStatsblnCentreVisible(b - P, 0) && c.PointStatsblnCentreVisible(b - 2 * P, 0))
            d = c.PointStatsCentre(b - P, 0) - c.PointStatsCentre(b - 2 * P, 0);
        if (b - P < 0) continue;
        for (Long i = b; i <= end; ++i) {
            if (c.PointStatsblnCentreVisible(i, 0)) c.PointStatsCentre(i, 0) = c.PointStatsCentre(i - P, 0) + d;
            if (c.PointStatsblnUclVisible(i, 0)) c.PointStatsUcl(i, 0) = c.PointStatsUcl(i - P, 0) + d;
            if (c.PointStatsblnLclVisible(i, 0)) c.PointStatsLcl(i, 0) = c.PointStatsLcl(i - P, 0) + d;
        }
    }
}

// Step 15: the lower chart shows value minus cyclic centre, with its mean as centre line.
void writeResiduals(WorkingChart& c, Integer s, Long f, Long l) {
    Single sum = 0;
    Long count = 0;
    for (Long i = f; i <= l; ++i) {
        c.RDataI[i] = kFalse;
        if (c.XDataI[i] == 0 || !c.PointStatsblnCentreVisible(i, 0)) continue;
        c.RDataI[i] = kTrue;
        const Single residual = c.XData[i] - c.PointStatsCentre(i, 0);
        c.RData[i] = residual;
        if (f == 0 && count == 0) {
            c.AMinx[1] = residual;
            c.AMaxx[1] = residual;
        } else {
            if (residual < c.AMinx[1]) c.AMinx[1] = residual;
            if (residual > c.AMaxx[1]) c.AMaxx[1] = residual;
        }
        sum += residual;
        ++count;
    }
    if (count == 0) {
        c.Mr[s] = 0;
        return;
    }
    c.Mr[s] = sum / static_cast<Single>(count);
    for (Long i = f; i <= l; ++i) {
        c.PointStatsCentre(i, 1) = c.Mr[s];
        c.PointStatsblnCentreVisible(i, 1) = true;
    }
}

}  // namespace

void CalculateCyclicLimits(WorkingChart& chart, const CyclicAddOnSettings& cyclic, Integer intSplit, Integer intFirst,
                           Integer intLast, bool blnNegativeLclAllowed, bool blnTestOnly, bool& blnEnoughData) {
    blnEnoughData = false;
    const Long P = cyclic.cycleLength;
    const Integer trend = cyclic.trendSetting;
    if (trend != 0 && trend != 1)
        ShowMessageBox("New setting for trending and cyclic limits not supported; please upgrade your software.",
                       kBoxInformation);

    const Integer s = intSplit;
    const Long f = intFirst;
    const Long l = intLast;
    if (!blnTestOnly) parkSplit(chart, s, intFirst, intLast);
    // A cycle of no points has no pattern: the split keeps its parked lines.
    if (P < 1) return;

    Long v = f - 1;
    if (chart.NewXV[s - 1] != 0) {
        if (blnTestOnly) {
            blnEnoughData = true;
            return;
        }
    } else {
        v = l;
        while (v >= f && !inUse(chart, v)) --v;
        if (v < f) return;

        Long w = f;
        if (v + 1 - 2 * P < f) w = v + 1 - 2 * P;
        if (w < 0 || l - w + 1 < 2 * P) return;

        for (Long k = 1; k <= P; ++k) {
            int count = 0;
            for (Long i = w + k - 1; i <= l && count < 2; i += P)
                if (inUse(chart, i)) ++count;
            if (count < 2) return;
        }

        blnEnoughData = true;
        if (blnTestOnly) return;
        if (!writeCyclicLines(chart, s, f, w, v, P, blnNegativeLclAllowed)) return;
    }

    continuePattern(chart, v + 1, l, P);
    if (trend != 0) followCycleLevels(chart, f, l, P);
    writeResiduals(chart, s, f, l);
}

}  // namespace vg
