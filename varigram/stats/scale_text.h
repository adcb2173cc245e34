// Scale label texts and the rounding of control limits away from the centre.
#pragma once

#include <string>

#include "runtime/basic_types.h"

namespace vg {

// mantissa x 10^exponent as a short label with the user's decimal separator: no float
// noise (1.999999 becomes 2), plain digits for moderate powers ("0.0000123", "1500000")
// and an exponent form beyond them ("1.5E7", "2.5E-7").
std::string FormatScaleNumber(Single mantissa, Single exponent);

// value rounded to that many decimals, upwards when up is set and downwards otherwise;
// 0 for 0 and for a value within 1E-5 of a non-zero centre's size.
Single RoundLimitAwayFromCentre(Single value, bool up, Integer decimals, Single centre);

}  // namespace vg
