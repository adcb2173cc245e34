#include "runtime/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

#include "runtime/locale.h"

namespace vg {

namespace {

// Powers of ten from 1E-51, the spacing of seven-digit decimals at the sizes of Singles.
double sevenDigitSpacing(int exponent) {
    constexpr int kLowest = -51;
    static const auto table = [] {
        std::array<double, 90> powers{};
        for (std::size_t i = 0; i < powers.size(); ++i) powers[i] = std::pow(10.0, double(kLowest + int(i)));
        return powers;
    }();
    const int at = exponent - 6 - kLowest;
    return at >= 0 && at < int(table.size()) ? table[std::size_t(at)] : 0;
}

// Writes the "%.7G" text of the significant digits (count of them, the first not 0, the last
// not 0 unless it is the only one) of a number whose first digit stands for the given power of
// ten, to out (room for 32 bytes); its length.
std::size_t writeSingleText(bool negative, const char* digits, int count, int exponent, char* out) {
    // Byte by byte: the pieces are a few bytes long, below what a block copy pays for.
    char* at = out;
    auto put = [&at](const char* from, int n) {
        for (int i = 0; i < n; ++i) *at++ = from[i];
    };
    auto zeros = [&at](int n) {
        for (int i = 0; i < n; ++i) *at++ = '0';
    };
    if (negative) *at++ = '-';
    if (exponent >= -4 && exponent < 7) {
        // Fixed notation: the digits around the separator, zeros where the point lies outside them.
        if (exponent < 0) {
            *at++ = '0';
            *at++ = '.';
            zeros(-exponent - 1);
            put(digits, count);
        } else {
            const int whole = exponent + 1;
            put(digits, std::min(count, whole));
            zeros(whole - count);
            if (count > whole) {
                *at++ = '.';
                put(digits + whole, count - whole);
            }
        }
        return std::size_t(at - out);
    }
    *at++ = digits[0];
    if (count > 1) {
        *at++ = '.';
        put(digits + 1, count - 1);
    }
    *at++ = 'E';
    *at++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) *at++ = '0';
    at = std::to_chars(at, out + 32, magnitude).ptr;
    return std::size_t(at - out);
}

// The "%.7G" text of a finite Single that is not 0 and takes the fixed notation (the power of
// ten of its first digit, after the rounding, from -4 to 6), written to out (room for 32 bytes);
// its length, or 0 for any other. The value times the power of ten that brings its seventh digit
// to the units is exact in a double (the Single's 24 bits and at most 26 of the power's), so that
// rounding it to the nearest whole number, a tie to the even one as C does, gives the seven
// digits themselves, with no conversion to text and back.
std::size_t fixedSingleText(float value, char* out) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11};
    // The powers of ten from 1E-5 up, to find the first digit's before the rounding.
    static constexpr double kFirstDigits[] = {1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    const double magnitude = std::fabs(static_cast<double>(value));
    if (!(magnitude >= kFirstDigits[0] && magnitude < kPowers[7])) return 0;
    int exponent = 6;
    while (exponent > -5 && magnitude < kFirstDigits[exponent + 5]) --exponent;
    // The rounding can carry into a new first digit (999999.97 is 1000000); a power that leaves
    // fewer than seven digits means the guess from the inexact powers below 1 was one too high.
    double rounded = 0;
    for (int tries = 0; tries < 3; ++tries) {
        const int shift = 6 - exponent;
        if (shift < 0 || shift > 11) return 0;
        rounded = std::nearbyint(magnitude * kPowers[shift]);
        if (rounded >= 1e7) {
            ++exponent;
        } else if (rounded < 1e6) {
            --exponent;
        } else {
            break;
        }
    }
    if (exponent < -4 || exponent > 6 || rounded < 1e6 || rounded >= 1e7) return 0;
    char digits[8];
    auto whole = static_cast<std::uint32_t>(rounded);
    for (int k = 6; k >= 0; --k, whole /= 10) digits[k] = static_cast<char>('0' + whole % 10);
    int count = 7;
    while (count > 1 && digits[count - 1] == '0') --count;
    return writeSingleText(value < 0, digits, count, exponent, out);
}

// The "%.7G" text of a finite Single that is not 0, from its shortest digits that read back
// (std::to_chars without a precision, several times quicker than with one), written to out
// (room for 32 bytes); its length, or 0 where the two may differ. They are the same digits
// where there are at most seven of them and Singles lie closer together at the value's size
// than seven-digit decimals do: the shortest digits lie within half a Single's spacing of the
// value, so they are the seven-digit decimal nearest to it. A shortest text that is a power of
// ten can stand for a value just below it, whose seven digits are nines: such texts, the few
// sizes where Singles lie wider apart, and subnormal Singles take the general conversion.
std::size_t singleTextFromShortest(float value, char* out) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (written.ec != std::errc()) return 0;
    const char* e = std::find(buffer, written.ptr, 'e');
    if (e == written.ptr) return 0;
    const bool negative = buffer[0] == '-';
    char digits[8];
    int count = 0;
    for (const char* p = buffer + (negative ? 1 : 0); p < e; ++p) {
        if (*p == '.') continue;
        if (count == 7) return 0;
        digits[count++] = *p;
    }
    int exponent = 0;
    const char* exponentText = e + 1;
    if (*exponentText == '+') ++exponentText;
    if (std::from_chars(exponentText, written.ptr, exponent).ec != std::errc()) return 0;
    if (count == 1 && digits[0] == '1') return 0;
    if (std::fabs(value) < std::numeric_limits<float>::min()) return 0;
    int binary = 0;
    (void)std::frexp(value, &binary);
    const double spacing = std::ldexp(1.0, binary - std::numeric_limits<float>::digits);
    if (!(spacing < sevenDigitSpacing(exponent))) return 0;
    return writeSingleText(negative, digits, count, exponent, out);
}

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
    if constexpr (std::is_same_v<Real, float>) {
        if (digits == 7) {
            if (const std::size_t n = fixedSingleText(value, buffer)) return std::string(buffer, n);
            if (const std::size_t n = singleTextFromShortest(value, buffer)) return std::string(buffer, n);
        }
    }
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
