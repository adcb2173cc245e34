// Date labels and month-name dates.
#include "varigram/model/date_labels.h"

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"

namespace vg {

namespace {

// The names stand three letters each with nothing between them, so month m starts at one-based
// position (m - 1) * 3 + 1. MakeDateLabel and ConvertMonthNameDate both compute with this spacing.
constexpr std::string_view kDateLabelMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";

// One digit padded to two characters with pad in front.
std::string padded(Long number, char pad) {
    std::string text = std::to_string(number);
    // Only a one-character text is padded, so a year such as 2004 passes through whole while year
    // 5 with '0' becomes "05".
    if (text.size() == 1) text.insert(text.begin(), pad);
    return text;
}

}  // namespace

std::string MakeDateLabel(Integer day, Integer month, Integer year, Integer style) {
    const bool oddStyle = style % 2 != 0;
    const std::string dayText = padded(day, oddStyle ? '0' : ' ');

    const bool monthByName = style == 0 || style == 1 || style == 4 || style == 5;
    const std::string separator = monthByName ? " " : "/";
    // Month 3 starts at (3 - 1) * 3 + 1 = 7, which is "Mar"; month 13 would start at 37, past the
    // 36 letters.
    const std::string monthText = monthByName ? Mid(kDateLabelMonths, (Long(month) - 1) * 3 + 1, 3)
                                              : padded(month, style == 3 || style == 7 ? '0' : ' ');

    std::string text = dayText + separator + monthText;
    if (style <= 3) text += separator + padded(year, '0');
    return text;
}

bool IsLeapYear(Long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

Integer DaysInMonth(Integer month, Long year) {
    switch (month) {
        case 4:
        case 6:
        case 9:
        case 11: return 30;
        case 2: return IsLeapYear(year) ? 29 : 28;
        default: return 31;
    }
}

bool IsValidDayOfMonth(Integer day, Integer month, Integer year) {
    if (day < 1) return false;
    if (month < 1 || month > 12) return true;
    return day <= DaysInMonth(month, year);
}

std::string ConvertMonthNameDate(std::string_view text) {
    const Long blank = InStr(text, " ");
    if (blank == 0)
        raiseError(errnum::kInvalidProcedureCall,
                   "The date \"" + std::string(text) + "\" holds no blank between its day, month and year");
    const std::string dayText = Left(text, blank - 1);
    const std::string rest = Mid(text, blank + 1);

    // Both sides are in lower case and just three letters are compared, so "MARCH" is found like
    // "Mar": position 7 gives (7 - 1) / 3 + 1 = 3.
    const Long at = InStr(LCase(kDateLabelMonths), LCase(Left(rest, 3)));
    const Long month = at > 0 ? CLng((at - 1) / 3.0 + 1) : 1;

    const Long secondBlank = InStr(rest, " ");
    // Without a second blank the year text stays empty, and "12 Mar" becomes "-3-12".
    const std::string yearText = secondBlank > 0 ? Mid(rest, secondBlank + 1) : std::string();
    return yearText + "-" + std::to_string(month) + "-" + dayText;
}

}  // namespace vg
