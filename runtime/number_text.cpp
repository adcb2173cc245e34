#include "runtime/number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "runtime/locale.h"

namespace vg {

namespace {

// Basic's shortest general form, which is C's "%.15G" ("%.7G" for a Single): rounded to that
// many significant digits, trailing zeros dropped, the exponent form when the power of ten
// of the first digit is below -4 or at least the number of digits, and a sign and two or
// more digits in the exponent. std::to_chars writes it without regard to the C locale.
template <class Real>
std::string generalText(Real value, int digits) {
    if (std::isnan(value)) return "-1.#IND";
    if (std::isinf(value)) return value < 0 ? "-1.#INF" : "1.#INF";
    if (value == 0) return "0";  // also for a negative zero
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

// Drops the zero before the separator: "0.5" -> ".5", "-0.5" -> "-.5".
std::string withoutLeadingZero(std::string text) {
    const std::size_t at = text[0] == '-' ? 1 : 0;
    if (text.size() > at + 1 && text[at] == '0' && text[at + 1] == '.') text.erase(at, 1);
    return text;
}

std::string withBlank(std::string text) { return text[0] == '-' ? text : " " + text; }

std::string withUserSeparator(std::string text) {
    const char separator = userLocale().decimalSeparator;
    if (separator != '.')
        for (char& c : text)
            if (c == '.') c = separator;
    return text;
}

}  // namespace

std::string FileNumberText(double value) { return withoutLeadingZero(generalText(value, 15)); }
std::string FileNumberText(float value) { return withoutLeadingZero(generalText(value, 7)); }
std::string FileNumberText(Long value) { return std::to_string(value); }

std::string Str(double value) { return withBlank(FileNumberText(value)); }
std::string Str(float value) { return withBlank(FileNumberText(value)); }
std::string Str(Long value) { return withBlank(FileNumberText(value)); }

std::string CStr(double value) { return withUserSeparator(generalText(value, 15)); }
std::string CStr(float value) { return withUserSeparator(generalText(value, 7)); }
std::string CStr(Long value) { return std::to_string(value); }

std::string CStrExact(float value) {
    std::string text = generalText(value, 7);
    for (int digits = 8; digits <= 9 && std::isfinite(value); ++digits) {
        float back = 0;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), back);
        if (read.ec == std::errc() && back == value) break;
        text = generalText(value, digits);
    }
    return withUserSeparator(text);
}

}  // namespace vg
