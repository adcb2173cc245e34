// Cp, Cpk and the Z factor of a process with a mean and a spread against its tolerances: the one
// place where these figures are worked out, for the capability panel and for the histogram.
#pragma once

#include <optional>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

struct CapabilityIndices {
    std::optional<double> cp;  // only with both tolerances
    double cpk = 0;            // the nearer side, or the one side that is set
    double zFactor = 0;        // 3 x Cpk
};

// The figures for a spread above 0 and at least one tolerance; none otherwise (a spread of 0 or
// below, or no tolerance at all, leaves nothing to divide by or to compare with).
std::optional<CapabilityIndices> ComputeCapabilityIndices(double mean, double sigma, std::optional<double> upper,
                                                          std::optional<double> lower);
// The same against the tolerances that pair k (1 to 10) of the chart has set.
std::optional<CapabilityIndices> ComputeCapabilityIndices(const WorkingChart& chart, Integer k, double mean,
                                                          double sigma);

}  // namespace vg
