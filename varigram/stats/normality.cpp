// Shell sort for medians and the ordered sample, and the Kolmogorov-Smirnov
// normality test with mean and standard deviation taken from the sample.
#include "varigram/stats/normality.h"

#include <array>
#include <cmath>
#include <vector>

#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// Critical values for n = 3 to 30 at a 5% chance of error.
constexpr std::array<float, 28> kCritical{
    0.3758f, 0.3753f, 0.3431f, 0.3234f, 0.3043f, 0.2880f, 0.2741f, 0.2619f, 0.2514f, 0.2420f,
    0.2336f, 0.2261f, 0.2192f, 0.2129f, 0.2071f, 0.2017f, 0.1968f, 0.1921f, 0.1878f, 0.1838f,
    0.1800f, 0.1764f, 0.1730f, 0.1699f, 0.1670f, 0.1642f, 0.1615f, 0.1589f,
};

// Upper tail probability of the standard normal distribution at a >= 0, by the
// polynomial approximation the program has always used (its coefficients already
// carry the factor 1/sqrt(2 pi)); each stored intermediate is a Single.
Single upperTail(Single a) {
    const Single t = static_cast<Single>(1.0 / (1.0 + 0.231642 * a));
    const double poly = t * (0.12742 + t * (-0.142248 + t * (0.710708 + t * (-0.726578 + t * 0.530701))));
    return static_cast<Single>(poly * std::exp(-static_cast<double>(a) * a / 2.0));
}

// Sorts elements 1 to count; equal elements are never swapped.
void sortFromOne(BoundedArray<Single>& values, Long count) {
    for (Long gap = count / 2; gap > 0; gap /= 2) {
        for (Long i = 1; i <= count - gap; ++i) {
            for (Long j = i; j >= 1; j -= gap) {
                Single& lower = values[j];
                Single& upper = values[j + gap];
                if (!(lower > upper)) break;
                std::swap(lower, upper);
            }
        }
    }
}

}  // namespace

void ShellSort(BoundedArray<Single>& values, Integer intCount) {
    if (values.lower() != 1)
        ShowMessageBox("Please contact SELVO (quoting Shellsort<>1). Results may be inaccurate.", kBoxExclamation);
    sortFromOne(values, intCount);
}

Single NormalityCriticalValue(Long n) {
    if (n >= 31) return static_cast<Single>(0.8993 / std::sqrt(static_cast<double>(n)));
    if (n < 3) return 0;
    return kCritical[static_cast<std::size_t>(n - 3)];
}

bool NormalityTest(const BoundedArray<Single>& values, Long last, Single& sngD, Single& sngCritical) {
    if (last < 0) last = values.upper();
    const Long first = values.lower();
    const Long n = last - first + 1;
    if (n < 3) {
        ShowMessageBox("You need at lest three data points for the normality test.", kBoxExclamation);
        sngD = 0;
        sngCritical = 0;
        return false;
    }

    // The ordered sample X(1..n).
    BoundedArray<Single> x(1, n);
    for (Long i = 0; i < n; ++i) x[i + 1] = values[first + i];
    sortFromOne(x, n);

    // Distinct values U with their counts C: each element is compared with its
    // neighbour, so a slowly rising run of near-equal values forms one group.
    std::vector<Single> u{x[1]};
    std::vector<Long> c{1};
    for (Long i = 2; i <= n; ++i) {
        const Single diff = std::fabs(x[i] - x[i - 1]);
        if (diff < 1E-07f) {
            ++c.back();
        } else {
            u.push_back(x[i]);
            c.push_back(1);
        }
    }
    const std::size_t k = u.size();

    // Empirical distribution, mean and standard deviation over the groups.
    std::vector<Single> f(k);
    Long cumulative = 0;
    Single sum = 0;
    for (std::size_t j = 0; j < k; ++j) {
        cumulative += c[j];
        f[j] = static_cast<Single>(cumulative) / static_cast<Single>(n);
        sum += static_cast<Single>(c[j]) * u[j];
    }
    const Single mean = sum / static_cast<Single>(n);
    // The squares are those of the deviations from the mean. The shorter form
    // sum(C U^2) - n mean^2 cancels away every digit of Single sums once the data sit far
    // from zero (25.40 +- 0.01, or 1000 +- 0.1), and the verdict then means nothing.
    Single sumSquares = 0;
    for (std::size_t j = 0; j < k; ++j) {
        const double deviation = static_cast<double>(u[j]) - mean;
        sumSquares = static_cast<Single>(sumSquares + c[j] * (deviation * deviation));
    }
    const double variance = static_cast<double>(sumSquares) / static_cast<double>(n - 1);
    const Single sd = static_cast<Single>(std::sqrt(variance));

    sngCritical = NormalityCriticalValue(n);

    // Data without spread (one distinct value, or a variance of 0): z cannot be formed,
    // or is formed from rounding alone. A sample without spread is no normal sample, so
    // the verdict is "not normal", with the largest possible distance.
    if (k == 1 || !(variance > 0) || !(sd > 0) || !std::isfinite(sd)) {
        sngD = 1;
        return false;
    }

    sngD = 0;
    for (std::size_t j = 0; j < k; ++j) {
        const Single z = (u[j] - mean) / sd;
        const Single q = upperTail(std::fabs(z));
        const Single p = z > 0 ? 1 - q : q;
        Single d = std::fabs(f[j] - p);
        if (d > sngD) sngD = d;
        if (j >= 1) {
            d = std::fabs(f[j - 1] - p);
            if (d > sngD) sngD = d;
        }
    }
    return sngD < sngCritical;
}

}  // namespace vg
