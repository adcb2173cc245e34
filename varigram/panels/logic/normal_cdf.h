// The standard normal probability and the two-decimal texts of the capability figures.
#pragma once

#include <string>

#include "runtime/basic_types.h"

namespace vg {

// P(Z <= z) for a standard normal Z, by the four-term rational approximation of the tail
// (absolute error below 2.5e-4), every step in single precision.
Single NormalCdf(Single z);

// The value with two decimals, an exact half away from zero, in the user's decimal separator:
// "1.33", "-0.50", "100.00".
std::string FormatTwoDecimals(double value);

}  // namespace vg
