// The plotted values worked out from the entered data, point by point.
#pragma once

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// Recomputes what point i derives from XData, XDataI, RData and RDataI, by CType:
//   sub-group chart (-3): RDataI(i) (-1 all values in use, 1 enough present, 0 too few),
//     RData(2i) the mean and RData(2i + 1) the range (standard deviation with SubGpSd) of the
//     present values, GR(i) the range (standard deviation) of the values in use;
//   p chart (-4): GV(i) = RData(i) / XData(i) while PGVI(i) is set;
//   u chart (-5): GV(i) = XData(i) / RData(i) while PGVI(i) is set;
//   cusum chart (-7): GV(k) for k = i to TNVal, the running sums of XData(k) - CusumTarget.
// A p point with sample size 0 or a u point with 0 units has no plotted value: its PGVI
// becomes 0. Every other chart type is left as it is. Errors pass to the caller.
void DerivePointValues(WorkingChart& chart, Integer i);
void DerivePointValues(Integer i);

// DerivePointValues of every point 0 to GVMax: for a cusum chart one pass from point 0, whose
// running sums take in every later point; nothing for a chart type that derives nothing.
void DeriveEveryPointValue(WorkingChart& chart);

}  // namespace vg
