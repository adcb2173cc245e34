// Dates and times written by a pattern of the system's own letters, and the general date text:
// the short date and the long time of the user's settings, as reports give the date and time.
#pragma once

#include <string>
#include <string_view>

#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// The date written by the pattern: d dd (day), ddd dddd (short and long day name), M MM (month),
// MMM MMMM (short and long month name), yy yyyy (year), h hh (hour, of 12 when the pattern has
// AP), H HH (hour of 24), m mm (minute), s ss (second), AP A or ap a (the morning or afternoon
// text in its upper or lower case form); t (the time zone) writes nothing. Text in single quotes is written
// as it stands, and two single quotes write one. Any other character is written as it stands.
// The names come from the user's settings.
std::string FormatDateByPattern(Date date, std::string_view pattern);

// The short date, a blank and the long time of the user's settings ("19 Dec 2026 07:27:45").
std::string GeneralDateText(Date date);

}  // namespace vg

#pragma GCC visibility pop
