// Time-of-day texts. The fields are worked out in double precision from the value as its
// seven significant digits show it, and the last field is rounded before it is written, so
// that 59.996 seconds never shows as "60" but carries into the minutes.
#include "varigram/model/time_of_day.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "runtime/conversions.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/locale.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "varigram/model/number_formats.h"

namespace vg {

namespace {

// The value as its seven significant digits show it: the Single 0.7 is 0.699999988, and
// taken as it is it makes 41.9999993 minutes, which the whole-number fields would cut to 41.
double shownValue(Single value) { return Val(FileNumberText(value)); }

// The whole part of a field. A field that the arithmetic leaves a hair below a whole number
// (1.15 hours gives 8.999999999999995 minutes) counts as that whole number; a Single's seven
// digits never come that close to one of their own.
double wholePart(double field) { return std::floor(field + 1e-9 * std::max(1.0, std::fabs(field))); }

// A whole number with at least two digits: 5 gives "05".
std::string twoDigits(double whole) {
    std::string text = FileNumberText(whole);
    if (text.size() < 2) text.insert(0, "0");
    return text;
}

// The user's number in a part of a time text; 0 when the part is no number.
double partValue(std::string_view part) {
    if (!IsNumeric(part)) return 0;
    try {
        return CDbl(part);
    } catch (const BasicError&) {
        return 0;
    }
}

// The field separators ParseTimeOfDay accepts: ":" always, and "." where time texts are
// written with it and "." is not the decimal separator.
bool isFieldSeparator(char c) {
    if (c == ':') return true;
    return c == '.' && TimeFieldSeparator() == "." && userLocale().decimalSeparator != '.';
}

}  // namespace

std::string TimeFieldSeparator() { return userLocale().timeSeparator.find(':') != std::string::npos ? ":" : "."; }

std::string FormatTimeOfDay(Single value, Long formatCode, Integer decimals) {
    if (formatCode < kFormatHoursMinutes || formatCode > kFormatDaysMinutesSeconds || !std::isfinite(value))
        return CStr(value);
    const std::string separator = TimeFieldSeparator();
    const bool negative = value < 0;
    double v = shownValue(std::fabs(value));

    Long code = formatCode;
    if (code >= kFormatDaysHoursMinutes) {
        v *= code == kFormatDaysMinutesSeconds ? 1440 : 24;
        code -= 3;
        if (decimals < 0) decimals = 0;
    }

    // first : [middle :] last
    double first = wholePart(v);
    double fraction = std::max(0.0, v - first);
    double middle = 0;
    const bool hasMiddle = code == kFormatHoursMinutesSeconds;
    if (hasMiddle) {
        const double minutes = fraction * 60;
        middle = wholePart(minutes);
        fraction = std::max(0.0, minutes - middle);
    }
    const double last = fraction * 60;

    Single shownLast = decimals < 0 ? static_cast<Single>(wholePart(last))
                                    : RoundHalfEvenToDecimals(static_cast<Single>(last), decimals);
    if (shownLast >= 60) {
        shownLast = 0;
        if (hasMiddle && ++middle >= 60) {
            middle = 0;
            ++first;
        } else if (!hasMiddle) {
            ++first;
        }
    }
    std::string lastText;
    if (decimals < 0) {
        lastText = twoDigits(shownLast);
    } else {
        lastText = ConvertNumberToRequiredFormat(shownLast, kFormatDecimalPlaces, decimals, false);
        if (shownLast < 10) lastText.insert(0, "0");
    }

    std::string text = twoDigits(first) + separator;
    if (hasMiddle) text += twoDigits(middle) + separator;
    text += lastText;
    return negative ? "-" + text : text;
}

Single ParseTimeOfDay(std::string_view input) {
    std::string text = Trim(input);
    bool negative = false;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        text.erase(0, 1);
    }

    std::vector<std::string> parts(1);
    for (char c : text) {
        if (isFieldSeparator(c) && parts.size() < 3)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    double result = partValue(parts[0]);
    if (parts.size() >= 2) result += partValue(parts[1]) / 60;
    if (parts.size() >= 3) result += partValue(parts[2]) / 3600;
    return static_cast<Single>(negative ? -result : result);
}

// ---- Dates in comments ------------------------------------------------------------

namespace {

struct DateToken {
    std::string text;
    bool number = false;
};

// The month of an English month name or its first three letters; 0 for anything else.
int monthFromName(const std::string& word) {
    const std::string lower = LCase(word);
    for (int m = 1; m <= 12; ++m) {
        const std::string name = LCase(MonthName(static_cast<Integer>(m)));
        if (lower == name || (lower.size() == 3 && name.compare(0, 3, lower) == 0)) return m;
    }
    return 0;
}

bool isTimeText(const std::string& text) {
    // hh:mm or hh:mm:ss, optionally followed by AM or PM.
    std::string t = UCase(Trim(text));
    if (t.size() > 2 && (t.ends_with("AM") || t.ends_with("PM"))) t = Trim(t.substr(0, t.size() - 2));
    int colons = 0;
    bool digitSeen = false;
    for (char c : t) {
        if (c == ':') {
            if (!digitSeen) return false;
            ++colons;
            digitSeen = false;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            digitSeen = true;
        } else {
            return false;
        }
    }
    return colons >= 1 && colons <= 2 && digitSeen;
}

bool makeDate(long year, long month, long day, Date& date) {
    if (year < 0 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    try {
        const Date d = DateSerial(static_cast<Long>(year), static_cast<Long>(month), static_cast<Long>(day));
        if (Month(d) != month || Day(d) != day) return false;
        date = d;
        return true;
    } catch (const BasicError&) {
        return false;
    }
}

}  // namespace

bool ReadCommentDate(std::string_view input, Date& date) {
    std::string text = Trim(input);
    // The time of day, when there is one, follows the date after a blank.
    const std::size_t blank = text.rfind(' ');
    if (blank != std::string::npos && isTimeText(text.substr(blank + 1))) text = Trim(text.substr(0, blank));
    if (text.empty()) return false;

    const std::string& dateSeparator = userLocale().dateSeparator;
    std::vector<DateToken> tokens;
    std::string current;
    bool currentNumber = false;
    auto flush = [&] {
        if (!current.empty()) tokens.push_back({current, currentNumber});
        current.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        const bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
        if (digit || letter) {
            if (!current.empty() && currentNumber != digit) return false;  // "12May"
            currentNumber = digit;
            current += c;
        } else if (c == '/' || c == '-' || c == '.' || c == ' ' || c == ',' ||
                   (!dateSeparator.empty() && dateSeparator.find(c) != std::string::npos)) {
            flush();
        } else {
            return false;
        }
    }
    flush();
    if (tokens.size() != 3) return false;

    auto number = [](const DateToken& t) { return t.text.size() <= 4 ? std::stol(t.text) : -1L; };
    long year = 0, month = 0, day = 0;
    int nameAt = -1;
    for (int i = 0; i < 3; ++i)
        if (!tokens[static_cast<std::size_t>(i)].number) {
            if (nameAt >= 0) return false;
            nameAt = i;
        }
    if (nameAt >= 0) {
        month = monthFromName(tokens[static_cast<std::size_t>(nameAt)].text);
        if (month == 0) return false;
        if (nameAt == 0) {  // May 4, 2006
            day = number(tokens[1]);
            year = number(tokens[2]);
        } else if (nameAt == 1) {  // 4 May 2006
            day = number(tokens[0]);
            year = number(tokens[2]);
        } else {
            return false;
        }
    } else if (tokens[0].text.size() == 4) {  // 2006-05-04
        year = number(tokens[0]);
        month = number(tokens[1]);
        day = number(tokens[2]);
    } else {
        const long a = number(tokens[0]), b = number(tokens[1]), c = number(tokens[2]);
        switch (userLocale().dateOrder) {
            case DateOrder::MonthDayYear:
                month = a;
                day = b;
                year = c;
                break;
            case DateOrder::DayMonthYear:
                day = a;
                month = b;
                year = c;
                break;
            case DateOrder::YearMonthDay:
                year = a;
                month = b;
                day = c;
                break;
        }
    }
    return makeDate(year, month, day, date);
}

namespace {

// The last of the texts 0 to last in the calendar week (Sunday to Saturday) of the first; -1 when
// one of them up to there is no date.
template <class Texts>
Integer lastOfFirstWeek(const Texts& texts, Long last) {
    // Week numbers count from Sunday 30 April 2006, day 38837, so that weeks run Sunday to Saturday.
    auto week = [](Date date) { return static_cast<long>(std::floor((std::floor(date) - 38837) / 7)); };
    Date date = 0;
    if (!ReadCommentDate(texts[0], date)) return -1;
    const long firstWeek = week(date);
    for (Long i = 1; i <= last; ++i) {
        if (!ReadCommentDate(texts[i], date)) return -1;
        if (week(date) != firstWeek) return static_cast<Integer>(i - 1);
    }
    return static_cast<Integer>(last);
}

}  // namespace

Integer FindEndOfFirstWeek(const WorkingChart& chart) { return lastOfFirstWeek(chart.Comments, chart.TNVal); }

Integer CheckDateLabels(const WorkingChart& chart) { return lastOfFirstWeek(chart.HAxL, chart.TNVal); }

Integer FindEndOfFirstWeek() { return FindEndOfFirstWeek(workingChart()); }

}  // namespace vg
