// The advanced information string (ExDataStrAdvancedDetails1): six properties of a link that
// the program keeps without knowing them, as "1;" and the tags present, a TAB, then the tags'
// values, each followed by a TAB. The data file's date is written in one fixed form (ISO 8601,
// and a day number with a period), so that a chart file moves between machines; the forms that
// followed the system's date and number settings are still read.
#pragma once

#include <string>

#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

class clsData;

// Packs the six properties into ExDataStrAdvancedDetails1. A link whose properties all have
// their defaults gets an empty text, and keeps ExDataStrCreateObjectName; otherwise the link is
// marked for advanced handling by "Tapline".
void WriteAdvancedInfoString(clsData& link);

// Unpacks ExDataStrAdvancedDetails1 into the six properties, or gives them their defaults
// (ExDataNEWBlanksAreZero from the setting BlanksAreZero) when the link is not marked for
// advanced handling. A text of another version asks whether to go on: false when the user
// declines, and nothing changes. A value that does not convert raises error 13.
bool ReadAdvancedInfoString(clsData& link);

// The two forms of a date in the string, and their reading (error 13 for a text that is no
// date or number); the old forms ("2020/03/23 14:05:09" with any separators, a day number with
// a comma) are read too.
std::string AdvancedDateText(Date date);
std::string AdvancedDayNumberText(Date date);
Date ReadAdvancedDateText(const std::string& text);
Date ReadAdvancedDayNumber(const std::string& text);

}  // namespace vg::tapline

#pragma GCC visibility pop
