// Scale label texts and the rounding of control limits away from the centre.
#pragma once

#include <string>

#include "runtime/basic_types.h"

namespace vg {

struct WorkingChart;

// mantissa x 10^exponent as a short label with the user's decimal separator: no float
// noise (1.999999 becomes 2), plain digits for moderate powers ("0.0000123", "1500000")
// and an exponent form beyond them ("1.5E7", "2.5E-7").
std::string FormatScaleNumber(Single mantissa, Single exponent);

// The text of the scale value (base + offset) x 10^exponent in the chart's scaling number
// format (DecPl(4) the type, DecPl(2) the places), with the "%", "k", "M" and "m" forms.
std::string FormatNumberShort(const WorkingChart& chart, Single base, Single offset, Single exponent);
std::string FormatNumberShort(Single base, Single offset, Single exponent);  // on the working chart

// value rounded to that many decimals, upwards when up is set and downwards otherwise, and
// left as it is for negative decimals; 0 for 0 and for a value within 1E-5 of a non-zero centre's size.
Single RoundLimitAwayFromCentre(Single value, bool up, Integer decimals, Single centre);

}  // namespace vg
