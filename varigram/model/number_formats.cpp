// Number formats: the conversion of one value into its display text, and the dialog that
// changes a chart's format.
#include "varigram/model/number_formats.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/locale.h"
#include "runtime/number_text.h"
#include "varigram/model/model_services.h"
#include "varigram/model/time_of_day.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// The seven significant digits of a positive finite Single and the power of ten of the
// first one: 2.675 gives "2675000" and 0.
void sevenDigits(float magnitude, std::string& digits, int& exponent) {
    char buffer[32];
    // Precision 6 writes one digit, a point and six more digits, so 2.675 becomes "2.675000e+00".
    // The digits come out already rounded to what a Single can show, which hides its binary tail.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 6);
    // to_chars writes no terminating zero, so the length has to come from result.ptr.
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    digits.assign(1, text[0]);
    // Starts at index 2 to leave out the point, and stops before the 'e'.
    digits.append(text.substr(2, e - 2));
    exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
}

// Relies on the time codes 3 to 8 being consecutive, with no number type among them.
bool isTimeType(Long type) { return type >= kFormatHoursMinutes && type <= kFormatDaysMinutesSeconds; }

// The text of a rounded magnitude: "." as separator, seven significant digits, a zero in
// front of a leading ".", then padded with zeros to the decimals and given the user's separator.
std::string decimalsText(float rounded, Integer decimals, bool negative) {
    std::string text = FileNumberText(rounded);
    if (text[0] == '.') text.insert(0, "0");
    if (negative) text.insert(0, "-");
    const char separator = userLocale().decimalSeparator;
    // A text with an exponent is not padded, since zeros added at its end would change the
    // exponent.
    if (decimals > 0 && text.find('E') == std::string::npos) {
        const std::size_t point = text.find('.');
        if (point == std::string::npos) return text + separator + std::string(static_cast<std::size_t>(decimals), '0');
        // "2.5" with 3 decimals shows one digit after the point, so two zeros are added: "2.500".
        const std::size_t shown = text.size() - point - 1;
        if (shown < static_cast<std::size_t>(decimals)) text.append(static_cast<std::size_t>(decimals) - shown, '0');
    }
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

std::string numberTypeText(Single value, Long formatType, Integer decimals, bool roundOnly) {
    double scaled = value;
    // Kept apart from scaled so that roundOnly can multiply the shown number back to the chart's
    // own unit.
    double unscale = 1;  // for the types that divided the value
    std::string suffix;
    switch (formatType) {
        case kFormatPercentage: suffix = "%"; break;
        case kFormatPercentageTimes100:
            scaled *= 100;
            suffix = "%";
            break;
        case kFormatThousands:
            scaled /= 1000;
            unscale = 1000;
            suffix = "k";
            break;
        case kFormatMillions:
            scaled /= 1000000;
            unscale = 1000000;
            suffix = "M";
            break;
        case kFormatThousandths:
            scaled *= 1000;
            suffix = "m";
            break;
        default: break;
    }
    const Single shown = CSng(scaled);  // overflow of the scaling raises error 6

    std::string text;
    if (decimals < 0) {
        text = CStr(shown);
    } else {
        // The sign is taken from the value before rounding, so a small negative value keeps its
        // minus even when its digits round to zero.
        const bool negative = shown < 0;
        text = decimalsText(RoundHalfEvenToDecimals(std::fabs(shown), decimals), decimals, negative);
    }
    // The suffix is left off the roundOnly text, which is read back as a number. In thousands with
    // 1 decimal, 12345 is shown as 12.3 and comes back as 12300.
    if (!roundOnly) return text + suffix;

    // Dividing by 100 or 1000 (rather than multiplying by its inverse) gives the decimal
    // number the user saw: 12.3 / 100 is 0.123.
    double back = CDbl(text);
    if (formatType == kFormatPercentageTimes100)
        back /= 100;
    else if (formatType == kFormatThousandths)
        back /= 1000;
    else
        back *= unscale;
    return CStr(CSng(back));
}

std::string timeTypeText(Single value, Long formatType, Integer decimals, bool roundOnly) {
    // The magnitude alone is formatted and parsed; the sign is put back at the end on both paths.
    const bool negative = value < 0;
    const std::string text = FormatTimeOfDay(std::fabs(value), formatType, decimals);
    if (!roundOnly) return negative ? "-" + text : text;

    // ParseTimeOfDay gives hours for "hh:mm" and "hh:mm:ss" texts and minutes for "mm:ss".
    double back = ParseTimeOfDay(text);
    // Types 6 to 8 hold days, so the hours or minutes read back are turned into days: 12 hours /
    // 24 = 0.5. Types 3 to 5 are already in the unit of their text.
    if (formatType == kFormatDaysHoursMinutes || formatType == kFormatDaysHoursMinutesSeconds)
        back /= 24;
    else if (formatType == kFormatDaysMinutesSeconds)
        back /= 1440;
    return CStr(CSng(negative ? -back : back));
}

}  // namespace

Long NumberFormatType(const WorkingChart& chart, Integer which) {
    // Elements 1 and 2 of DecPl hold the decimal places and 3 and 4 the types of the same two
    // formats, hence the offset of 2.
    const Long type = chart.DecPl[which + 2];
    if (type != kFormatDefault) return type;
    return which == kGeneralNumberFormat ? kFormatDecimalPlaces : kFormatNone;
}

Single RoundHalfEvenToDecimals(Single value, Integer decimals) {
    // Zero, infinities and NaN have no leading digit to count from, and negative decimals mean no
    // rounding.
    if (decimals < 0 || value == 0 || !std::isfinite(value)) return value;
    const bool negative = value < 0;
    std::string digits;
    int exponent = 0;
    sevenDigits(std::fabs(value), digits, exponent);

    // Digits at or above the last place kept; those below it decide the rounding.
    const int keep = exponent + 1 + decimals;
    // With all seven digits kept there is nothing to round: 123456.7 with 1 decimal has exponent
    // 5, so keep is 5 + 1 + 1 = 7.
    if (keep >= static_cast<int>(digits.size())) return value;
    // Below zero the value is under a tenth of the last place and cannot round up: 0.004 with 1
    // decimal gives keep -1. A keep of 0 goes on, because 0.006 with 2 decimals must still become
    // 0.01.
    if (keep < 0) return negative ? -0.0f : 0.0f;

    long long kept = 0;
    for (int i = 0; i < keep; ++i) kept = kept * 10 + (digits[static_cast<std::size_t>(i)] - '0');
    const char next = digits[static_cast<std::size_t>(keep)];
    const bool restNonZero = digits.find_first_not_of('0', static_cast<std::size_t>(keep) + 1) != std::string::npos;
    // 2.675 with 2 decimals has kept 267 and next '5' with zeros after it; 267 is odd, so it
    // becomes 268. For 0.125, kept is 12 and stays. A carry needs no special case: 9.996 gives
    // 999, then 1000, which reads as 10.
    if (next > '5' || (next == '5' && (restNonZero || kept % 2 != 0))) ++kept;

    // kept counts units of the last place; reading its decimal text gives the nearest Single.
    const std::string text = std::to_string(kept) + "e-" + std::to_string(decimals);
    float rounded = 0;
    // from_chars ignores the user's locale, so "268e-2" reads as 2.68 under any decimal separator.
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return negative ? -rounded : rounded;
}

std::string ConvertNumberToRequiredFormat(Single value, Long formatType, Integer decimals, bool roundOnly) {
    if (formatType == kFormatDefault) {
        ShowMessageBox(
            "There is an internal mistake in Varigram:\r\n"
            "ConvertNumberToRequiredFormat called incorrectly, please cotact Selvo",
            kBoxExclamation);
        // After the message the value is still converted, as type 0, so the caller gets a usable
        // text.
        formatType = kFormatNone;
    }
    if (isTimeType(formatType)) return timeTypeText(value, formatType, decimals, roundOnly);
    if (formatType >= kFormatPercentage && formatType <= kFormatDecimalPlaces)
        return numberTypeText(value, formatType, decimals, roundOnly);
    // Types 0 and 2 and codes outside the list end here, where decimals and roundOnly have no
    // effect.
    return CStr(value);
}

std::string FormatNumberForDisplay(Integer which, Single value, bool roundOnly) {
    const WorkingChart& chart = workingChart();
    // The default code is resolved first, so a chart that holds type 1 does not set off the
    // message in ConvertNumberToRequiredFormat.
    const Long type = NumberFormatType(chart, which);
    return ConvertNumberToRequiredFormat(value, type, chart.DecPl[which], roundOnly);
}

// ---- The number-format dialog -----------------------------------------------------

const std::vector<NumberFormatTypeEntry>& NumberFormatNumberTypes() {
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<NumberFormatTypeEntry> entries = {
        {kFormatDecimalPlaces, "Only Decimal Places"},
        {kFormatPercentage, "Percentage"},
        {kFormatPercentageTimes100, "Percentage Times 100"},
        {kFormatThousands, "Thousands"},
        {kFormatMillions, "Millions"},
        {kFormatThousandths, "Thousandths"},
    };
    return entries;
}

const std::vector<NumberFormatTypeEntry>& NumberFormatTimeTypes() {
    static const std::vector<NumberFormatTypeEntry> entries = {
        {kFormatHoursMinutes, "hh:mm (hours & minutes)"},
        {kFormatHoursMinutesSeconds, "hh:mm:ss (hours, minutes, seconds)"},
        {kFormatMinutesSeconds, "mm:ss (minutes & seconds)"},
        {kFormatDaysHoursMinutes, "hh:mm (Windows Formatting)"},
        {kFormatDaysHoursMinutesSeconds, "hh:mm:ss (Windows Formatting)"},
        {kFormatDaysMinutesSeconds, "mm:ss (Windows Formatting)"},
    };
    return entries;
}

std::string DecimalPlacesEntryText(Integer decimals) {
    if (decimals == -1) return "Ignore";
    if (decimals >= 0 && decimals <= 7) return std::to_string(decimals);
    return "";
}

std::string DescribeNumberFormat(Long formatType, Integer decimals) {
    const std::vector<NumberFormatTypeEntry>* list = nullptr;
    if (formatType >= kFormatPercentage && formatType <= kFormatDecimalPlaces)
        list = &NumberFormatNumberTypes();
    else if (isTimeType(formatType))
        list = &NumberFormatTimeTypes();
    // Types 0, 1 and 2 are in neither list.
    if (!list) return "None";
    for (const NumberFormatTypeEntry& entry : *list)
        if (entry.code == formatType) return entry.text + ",  Decimal Places=" + DecimalPlacesEntryText(decimals);
    return "None";
}

}  // namespace vg
