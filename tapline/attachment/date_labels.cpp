#include "tapline/attachment/date_labels.h"

#include <cmath>
#include <cstdio>

#include "runtime/conversions.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/addon_contract/addon_messages.h"
#include "tapline/attachment/cls_data.h"

namespace vg::tapline {

namespace {

// The date of year, month and day as "y-m-d" reads: error 13 when it names no day.
Date dateOf(Long year, Long month, Long day) {
    if (month < 1 || month > 12 || day < 1) raiseError(errnum::kTypeMismatch);
    try {
        const Date d = DateSerial(year, month, day);
        if (Month(d) != month) raiseError(errnum::kTypeMismatch);  // 30 February
        return d;
    } catch (const BasicError& e) {
        if (e.number() == errnum::kTypeMismatch) throw;
        raiseError(errnum::kTypeMismatch);
    }
}

std::string twoDigits(Integer n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}
std::string fourDigits(Integer n) {
    char text[8];
    std::snprintf(text, sizeof text, "%04d", n);
    return text;
}

// A key's part as a whole number: error 13 when it is not one.
Long keyPart(std::string_view key, std::size_t from, std::size_t length) {
    const std::string part(key.substr(std::min(from, key.size()), length));
    if (part.empty() || !IsNumeric(part)) raiseError(errnum::kTypeMismatch);
    return CLng(CDbl(part));
}

}  // namespace

std::string DateLabelKey(std::string_view frequency, Integer year, Integer month, Integer day) {
    if (frequency == "m") {
        const Date d = dateOf(year, month, 28);
        return fourDigits(Year(d)) + twoDigits(Month(d));
    }
    if (frequency == "w") {
        const Date d = dateOf(year, month, day);
        const auto week = static_cast<long long>(std::floor((std::floor(d) - kWeekZeroMonday) / 7.0));
        return std::to_string(week);
    }
    if (frequency == "d") {
        const Date d = dateOf(year, month, day);
        return fourDigits(Year(d)) + twoDigits(Month(d)) + twoDigits(Day(d));
    }
    return {};
}

std::string FormatDateLabel(std::string_view key, std::string_view frequency, bool readable) {
    if (frequency.empty()) return std::string(key);
    if (std::string_view("mwd").find(frequency) != std::string_view::npos && !IsNumeric(key)) return std::string(key);
    Date d = 0;
    if (frequency == "m") {
        d = dateOf(keyPart(key, 0, 4), keyPart(key, 4, 2), 1);
        if (readable) return MonthName(Month(d), true) + " " + fourDigits(Year(d));
        return fourDigits(Year(d)) + "-" + twoDigits(Month(d));
    }
    if (frequency == "w") {
        const Long week = CLng(CDbl(std::string(key)));
        const long long sundayOffset = 7LL * week + 7;  // 32-bit in the stored form
        if (sundayOffset > 2147483647LL || sundayOffset < -2147483648LL) raiseError(errnum::kOverflow);
        const long long day = kWeekZeroMonday - 1 + sundayOffset;
        d = std::floor(static_cast<double>(day));
        try {
            d = dateOf(Year(d), Month(d), Day(d));
        } catch (const BasicError&) {
            raiseError(errnum::kTypeMismatch);
        }
        if (readable) return twoDigits(Day(d)) + " " + MonthName(Month(d), true) + " " + fourDigits(Year(d));
        return fourDigits(Year(d)) + "-" + twoDigits(Month(d)) + "-" + twoDigits(Day(d));
    }
    if (frequency == "d") {
        d = dateOf(keyPart(key, 0, 4), keyPart(key, 4, 2), keyPart(key, 6, 2));
        if (readable)
            return WeekdayName(Weekday(d), true) + " " + twoDigits(Day(d)) + " " + MonthName(Month(d), true) + " " +
                   fourDigits(Year(d));
        return fourDigits(Year(d)) + "-" + twoDigits(Month(d)) + "-" + twoDigits(Day(d));
    }
    ShowAddOnMessage("Unkown label frequency " + std::string(frequency), kAddOnBoxOk, "");
    raiseError(errnum::kTypeMismatch);
}

int CompareDateLabelKeys(std::string_view a, std::string_view b, std::string_view frequency) {
    if (frequency == "w" && IsNumeric(a) && IsNumeric(b)) {
        const double x = CDbl(std::string(a)), y = CDbl(std::string(b));
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return a.compare(b) < 0 ? -1 : (a.compare(b) > 0 ? 1 : 0);
}

}  // namespace vg::tapline
