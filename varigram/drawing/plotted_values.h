// What each chart type plots for a point, and whether the point has a value, from the arrays in
// which that chart type keeps its numbers.
#pragma once

#include "runtime/basic_types.h"

namespace vg {

// Bounds passed as both bounds of the routines below: the chart part's drawn scale.
inline constexpr Single kDrawnScaleBounds = -12.34567f;

// The value plotted for point i in the chart part; error 9 for an index outside the value or
// the flag array.
Double GetPlottedValue(Integer i, Integer part);

// The point's flag: 0 no value, 1 a questioned value, other (normally -1) a value; 0 too when
// checkBounds asks for the value to lie within the bounds and it does not, or on any failure.
// Two equal bounds stand for the part's drawn scale.
Integer HasPlottedValue(Integer i, Integer part, bool checkBounds, Single bound1, Single bound2);

// HasPlottedValue and, when its flag is not 0, the value GetPlottedValue gives, in one look-up.
Integer FindPlottedValue(Integer i, Integer part, bool checkBounds, Single bound1, Single bound2, Double& value);

// The bounds of the part's drawn scale, to pass for it to the routines here in a loop over the
// points during which the scale stays as it is; false, the bounds untouched, on any failure.
bool FindDrawnScaleBounds(Integer part, Single& bound1, Single& bound2);

// False when the value lies outside the bounds (a ten-millionth of the range beyond a bound
// still counts as inside), or on any failure.
bool CheckPlottedValue(Integer part, Single value, Single bound1, Single bound2);

}  // namespace vg
