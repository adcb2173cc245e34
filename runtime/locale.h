// The user's number and time settings as the runtime's conversions read them.
// The Qt program fills them from the system locale at start-up; tests set them.
#pragma once

#include <string>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// Order of day, month and year in the user's short date form.
enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

struct NumberLocale {
    char decimalSeparator = '.';
    char thousandsSeparator = ',';
    std::string timeSeparator = ":";
    std::string dateSeparator = "/";
    DateOrder dateOrder = DateOrder::MonthDayYear;
};

// The settings in force (a period and a colon until the program sets them).
const NumberLocale& userLocale();
void setUserLocale(const NumberLocale& locale);

// Sets the locale for one scope and puts the previous one back at its end.
class ScopedUserLocale {
public:
    explicit ScopedUserLocale(const NumberLocale& locale);
    ~ScopedUserLocale();
    ScopedUserLocale(const ScopedUserLocale&) = delete;
    ScopedUserLocale& operator=(const ScopedUserLocale&) = delete;

private:
    NumberLocale previous_;
};

}  // namespace vg

#pragma GCC visibility pop
