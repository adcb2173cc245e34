// The criterion of a recordset's Find: a field, "=", and the value sought.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::db {

struct FindCriterion {
    std::string field;  // without its brackets or quotes
    std::string value;  // without its quotes, a doubled quote single again
    char quote = 0;     // what the value stood in: '\'', '"', '#' (a date), or 0 (bare)
};

// "[Field] = 'O''Brien'", "Name='x'", "ID = 5", "Day = #2024-01-31#"; none when the text
// compares nothing for equality.
std::optional<FindCriterion> ParseFindCriterion(std::string_view criteria);

// A date written as a Find value or a timestamp text: year first ("2024-01-31", with a time of
// day "10:20:30" after it, fractions of a second dropped), or in the user's own order of day,
// month and year; a time of day alone is a time. None when it is no date.
std::optional<double> ParseDateText(std::string_view text);

}  // namespace vg::db

#pragma GCC visibility pop
