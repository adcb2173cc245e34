// Control-chart factor tables for sub-group sizes 2 to 20.
#pragma once

#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"

namespace vg {

// Index k = n - 2 for sub-group size n (2 to 20), so k runs 0 to 18. The paired
// tables take MedFlag as their first index: -1 (True) the median-range factor,
// 0 (False) the mean-range factor.
struct SpcConstantTables {
    static constexpr Integer kFirstIndex = 0;
    static constexpr Integer kLastIndex = 18;

    BoundedArray2<Single> A2;  // (m, k): centre-chart limits from the range value
    BoundedArray2<Single> D3;  // (m, k): lower limit of the range chart
    BoundedArray2<Single> D4;  // (m, k): upper limit of the range chart
    BoundedArray<Single> A3;   // (k): centre-chart limits from the mean standard deviation
    BoundedArray<Single> B3;   // (k): lower limit of the standard-deviation chart
    BoundedArray<Single> B4;   // (k): upper limit of the standard-deviation chart
    BoundedArray<Double> d2;   // (k): process standard deviation from the mean range
};

// Fills the program-wide tables (start-up runs it first; filling again changes nothing).
void InitialiseControlChartConstants();

// The program-wide tables, read only; filled on first use when start-up has not yet done so.
const SpcConstantTables& spcConstantTables();

}  // namespace vg
