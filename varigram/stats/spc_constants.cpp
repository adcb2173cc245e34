// The factor tables are stored exactly as published for this program, entry by
// entry: the 32-bit tables hold the nearest float to each decimal, d2 the nearest
// double. Some third decimals differ from common textbooks on purpose.
#include "varigram/stats/spc_constants.h"

#include <array>

namespace vg {

namespace {

// The rows of kRows are filled by position, so the field order here is the column order there;
// swapping two fields would silently exchange two factors. Every entry is held as a double and
// narrowed, where needed, only when it is copied into the tables.
struct FactorRow {
    double a2Median, a2Mean, d3Median, d3Mean, d4Median, d4Mean, a3, b3, b4, d2;
};

// One row per sub-group size, n = 2 first.
constexpr std::array<FactorRow, 19> kRows{{
    {2.224, 1.880, 0, 0, 3.865, 3.267, 2.659, 0, 3.267, 1.128},
    {1.091, 1.023, 0, 0, 2.745, 2.575, 1.954, 0, 2.568, 1.693},
    {0.758, 0.729, 0, 0, 2.375, 2.282, 1.628, 0, 2.266, 2.059},
    {0.594, 0.577, 0, 0, 2.179, 2.115, 1.427, 0, 2.089, 2.326},
    {0.495, 0.483, 0, 0, 2.055, 2.004, 1.287, 0.030, 1.970, 2.534},
    {0.429, 0.419, 0.078, 0.076, 1.967, 1.924, 1.182, 0.118, 1.882, 2.704},
    {0.380, 0.373, 0.139, 0.136, 1.901, 1.864, 1.099, 0.185, 1.815, 2.847},
    {0.343, 0.337, 0.187, 0.184, 1.850, 1.816, 1.032, 0.239, 1.761, 2.970},
    {0.314, 0.308, 0.227, 0.223, 1.809, 1.777, 0.975, 0.284, 1.716, 3.078},
    {0.293, 0.285, 0.258, 0.256, 1.776, 1.744, 0.927, 0.322, 1.678, 3.173},
    {0.274, 0.266, 0.284, 0.283, 1.750, 1.717, 0.886, 0.354, 1.646, 3.258},
    {0.258, 0.249, 0.306, 0.307, 1.727, 1.693, 0.850, 0.382, 1.619, 3.336},
    {0.245, 0.235, 0.325, 0.328, 1.708, 1.672, 0.817, 0.407, 1.593, 3.407},
    {0.233, 0.223, 0.342, 0.347, 1.692, 1.653, 0.789, 0.428, 1.572, 3.472},
    {0.222, 0.212, 0.356, 0.363, 1.677, 1.637, 0.763, 0.449, 1.551, 3.532},
    {0.213, 0.203, 0.369, 0.378, 1.665, 1.622, 0.739, 0.465, 1.535, 3.588},
    {0.205, 0.194, 0.381, 0.391, 1.654, 1.608, 0.718, 0.481, 1.519, 3.640},
    {0.197, 0.187, 0.391, 0.403, 1.644, 1.597, 0.698, 0.496, 1.504, 3.689},
    {0.191, 0.180, 0.400, 0.415, 1.635, 1.585, 0.680, 0.509, 1.491, 3.735},
}};

// A function-local static is built on the first call, so the tables exist even when other static
// initialisation asks for them.
SpcConstantTables& tables() {
    static SpcConstantTables t;
    return t;
}

bool& filled() {
    static bool f = false;
    return f;
}

}  // namespace

void InitialiseControlChartConstants() {
    SpcConstantTables& t = tables();
    constexpr Integer first = SpcConstantTables::kFirstIndex;
    constexpr Integer last = SpcConstantTables::kLastIndex;
    // The paired tables run from kTrue (-1) to kFalse (0) in their first index, so the lower bound
    // is the True one.
    t.A2.redim(kTrue, kFalse, first, last);
    t.D3.redim(kTrue, kFalse, first, last);
    t.D4.redim(kTrue, kFalse, first, last);
    t.A3.redim(first, last);
    t.B3.redim(first, last);
    t.B4.redim(first, last);
    t.d2.redim(first, last);
    // k is both table index and row number. Sub-group size 5 gives k = 3, the fourth row:
    // A2(kTrue, 3) becomes 0.594, A2(kFalse, 3) 0.577 and d2[3] 2.326. The 19 rows match 0 to 18
    // exactly; a higher kLastIndex needs more rows, as this index is not range-checked.
    for (Integer k = first; k <= last; ++k) {
        const FactorRow& r = kRows[static_cast<std::size_t>(k)];
        t.A2(kTrue, k) = static_cast<Single>(r.a2Median);
        t.A2(kFalse, k) = static_cast<Single>(r.a2Mean);
        t.D3(kTrue, k) = static_cast<Single>(r.d3Median);
        t.D3(kFalse, k) = static_cast<Single>(r.d3Mean);
        t.D4(kTrue, k) = static_cast<Single>(r.d4Median);
        t.D4(kFalse, k) = static_cast<Single>(r.d4Mean);
        t.A3[k] = static_cast<Single>(r.a3);
        t.B3[k] = static_cast<Single>(r.b3);
        t.B4[k] = static_cast<Single>(r.b4);
        // No cast here: d2 stays a Double.
        t.d2[k] = r.d2;
    }
    // Set last, so a fill that ends in an exception is tried again on the next request.
    filled() = true;
}

const SpcConstantTables& spcConstantTables() {
    if (!filled()) InitialiseControlChartConstants();
    return tables();
}

}  // namespace vg
