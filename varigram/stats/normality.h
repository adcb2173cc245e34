// Sorting a run of values and the normality test of a sample.
#pragma once

#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"

namespace vg {

// Sorts elements 1 to intCount ascending, in place (a lower bound other than 1 is
// reported, and elements 1 on are sorted all the same).
void ShellSort(BoundedArray<Single>& values, Integer intCount);

// Kolmogorov-Smirnov distance of the sample (from the lower bound to last, a negative
// last meaning the upper bound) against the normal distribution fitted to it, and the
// 5% critical value. True when the sample shows no evidence of non-normality.
bool NormalityTest(const BoundedArray<Single>& values, Long last, Single& sngD, Single& sngCritical);

// The 5% critical value for n data (n of 3 or more).
Single NormalityCriticalValue(Long n);

}  // namespace vg
