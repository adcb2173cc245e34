// Keys and labels of date-grouped data: a month as "yyyymm", a week as its number counted from
// the week of Monday 22 January 2001 (week 0), a day as "yyyymmdd".
#pragma once

#include <string>
#include <string_view>

#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// The day number of Monday 22 January 2001, the first day of week 0.
inline constexpr Long kWeekZeroMonday = 36913;

// The key of the date for the frequency code "m", "w" or "d"; "" for any other code. Error 13
// for a day that the month does not have.
std::string DateLabelKey(std::string_view frequency, Integer year, Integer month, Integer day);

// The label of a key: readable "mmm yyyy", "dd mmm yyyy" (the Sunday that ends the week) or
// "ddd dd mmm yyyy", otherwise "yyyy-mm", "yyyy-mm-dd" or "yyyy-mm-dd". A key that is not a
// number, and any key with an empty code, is returned as it is. Another code shows "Unkown label
// frequency" and raises error 13; a numeric key that is no date raises error 13, a week beyond
// a 32-bit day count error 6.
std::string FormatDateLabel(std::string_view key, std::string_view frequency, bool readable);

// The order of two keys of one frequency: below 0, 0 or above 0. Week keys are numbers, so week
// 999 comes before week 1000 and week -1 before week 0; month and day keys, of fixed width,
// compare as texts.
int CompareDateLabelKeys(std::string_view a, std::string_view b, std::string_view frequency);

}  // namespace vg::tapline

#pragma GCC visibility pop
