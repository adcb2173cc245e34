/*
 * Divides the distances between the mean and the tolerances by the spread. The overload for a
 * chart turns the pair's set flags into optionals and leaves the arithmetic to the other one.
 */
#include "varigram/panels/logic/capability_indices.h"

#include <algorithm>

namespace vg {

std::optional<CapabilityIndices> ComputeCapabilityIndices(double mean, double sigma, std::optional<double> upper,
                                                          std::optional<double> lower) {
    // Written as a negation so that a NaN sigma is turned away too.
    if (!(sigma > 0) || (!upper && !lower)) return std::nullopt;
    CapabilityIndices f;
    if (upper && lower) f.cp = (*upper - *lower) / 6 / sigma;
    const double cpkUpper = upper ? (*upper - mean) / 3 / sigma : 0;
    const double cpkLower = lower ? (mean - *lower) / 3 / sigma : 0;
    // The 0 that stands for an unset side must stay out of the minimum. With tolerances 16 and 4,
    // mean 13 and sigma 1, Cp is 2, the sides give 1 and 3, and Cpk is 1.
    f.cpk = upper && lower ? std::min(cpkUpper, cpkLower) : (upper ? cpkUpper : cpkLower);
    // The Z factor is three times the Cpk as shown, a Single.
    f.zFactor = 3 * static_cast<Single>(static_cast<Single>(f.cpk));
    return f;
}

std::optional<CapabilityIndices> ComputeCapabilityIndices(const WorkingChart& chart, Integer k, double mean,
                                                          double sigma) {
    const std::optional<double> upper =
        chart.blnUppTolSet[k] ? std::optional<double>(chart.sngUppTol[k]) : std::nullopt;
    const std::optional<double> lower =
        chart.blnLowTolSet[k] ? std::optional<double>(chart.sngLowTol[k]) : std::nullopt;
    return ComputeCapabilityIndices(mean, sigma, upper, lower);
}

}  // namespace vg
