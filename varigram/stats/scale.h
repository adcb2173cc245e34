// The automatic vertical scale of one chart part, in the scaled-integer form.
#pragma once

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// One chart part's scale as CalculateScale reads and writes it. On entry Ulim and Llim
// hold the wanted ends as plain numbers (Llim not above Ulim); on exit they hold
// whole-numbered mantissas with the power of ten pt: plain end = mantissa x 10^pt.
struct ChartScale {
    Single Ulim = 0;
    Single Llim = 0;
    Single pt = 0;     // power of ten shared by both ends
    Single Pr = 0;     // tick unit in scaled form, a power of ten
    Single Rstp = 0;   // minor tick step in tick units: 1 or 5
    Single Rtim = 0;   // minor intervals of the rounded range: 12 to 55
    Single Rtim1 = 0;  // minor intervals per labelled tick: 2 or 5
    bool blnULimAuto = true;
    bool blnLLimAuto = true;
};

// Pushes automatic ends out to whole labelled steps and chooses the ticks. A lower
// end above the upper end raises error 5, as the logarithm of a negative range does.
void CalculateScale(ChartScale& scale);

// CalculateScale on chart part GType of the chart: its sngMaxScaleValue and
// sngMinScaleValue (the upper and lower ends), blnMaxScaleValueAuto and
// blnMinScaleValueAuto, and pt, Pr, Rstp, Rtim and Rtim1 of that part.
void CalculateScale(WorkingChart& chart);
void CalculateScale();

// x = mantissa x 10^exponent, both whole numbers, from x's seven-digit text.
void SplitMantissaExponent(Single x, Single& mantissa, Single& exponent);

// 10^k as the number read back from the text "1E" and k: the correctly rounded power.
Double DecimalPower(int k);

// The common logarithm as ln x / ln 10 in double precision (not log10: some scales
// depend on ln 1000 / ln 10 coming out just below 3). Error 5 for x not above 0.
Double CommonLog(Double x);

}  // namespace vg
