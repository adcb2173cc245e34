// The user's number and time settings as the runtime's conversions read them.
// The Qt program fills them from the system locale at start-up; tests set them.
#pragma once

#include <array>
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
    // The short date and the long time as the system writes them (date_text.h has the letters).
    std::string shortDatePattern = "MM/dd/yyyy";
    std::string longTimePattern = "HH:mm:ss";
    // The names that the patterns write, January and Sunday first; an empty name is the English one.
    std::array<std::string, 12> monthNames{}, shortMonthNames{};
    std::array<std::string, 7> dayNames{}, shortDayNames{};
    // The morning and afternoon texts as the pattern letters AP write them, and as ap write them.
    std::string amText = "AM", pmText = "PM", amTextLower = "am", pmTextLower = "pm";
    // The digits 0 to 9 that dates are written in; empty: the ASCII digits.
    std::array<std::string, 10> digits{};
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
