#include "runtime/conversions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "runtime/errors.h"
#include "runtime/locale.h"

namespace vg {

namespace {

// Rounds to the nearest whole number, an exact half to the even one. Written out rather
// than left to the floating-point environment, whose rounding mode a library could change.
double roundHalfEven(double value) {
    const double down = std::floor(value);
    const double rest = value - down;  // exact: both are within one unit of each other
    if (rest > 0.5) return down + 1.0;
    if (rest < 0.5) return down;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

template <class Whole>
Whole roundToWhole(double value) {
    // Most values are whole already and in range: they need no rounding.
    constexpr double lowest = std::numeric_limits<Whole>::min(), highest = std::numeric_limits<Whole>::max();
    if (value >= lowest && value <= highest) {
        const auto whole = static_cast<Whole>(value);
        if (static_cast<double>(whole) == value) return whole;
    }
    if (std::isnan(value)) raiseError(errnum::kOverflow);
    const double rounded = roundHalfEven(value);
    if (rounded < static_cast<double>(std::numeric_limits<Whole>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Whole>::max()))
        raiseError(errnum::kOverflow);
    return static_cast<Whole>(rounded);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number in the plain form that std::from_chars reads ("-12.5e-3"), with what is needed
// to tell an overflow from an underflow when the conversion reports a value out of range.
struct PlainNumber {
    std::string text;
    bool zeroMantissa = true;
    long long order = 0;  // the power of ten of the first significant digit, plus one
};

// Adds the exponent digits to a saturated value, so that absurd exponents cannot overflow.
long long addExponentDigit(long long exponent, char digit) {
    constexpr long long kCap = 1'000'000'000LL;
    return exponent >= kCap ? kCap : exponent * 10 + (digit - '0');
}

// Completes the order of magnitude once the mantissa's digits and the exponent are known.
void finishOrder(PlainNumber& n, long long wholeDigits, long long leadingFractionZeros, long long exponent) {
    n.order = (wholeDigits > 0 ? wholeDigits : -leadingFractionZeros) + exponent;
}

// Converts a plain number; out-of-range results are an overflow (error 6) when the number is
// large and 0 when it is tiny, as Basic's conversions give.
template <class Real>
Real convertPlain(const PlainNumber& n) {
    Real value{};
    const char* first = n.text.data();
    const char* last = first + n.text.size();
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (!n.zeroMantissa && n.order > 0) raiseError(errnum::kOverflow);
        return n.text.front() == '-' ? -Real(0) : Real(0);
    }
    if (ec != std::errc() || end != last) raiseError(errnum::kTypeMismatch);
    return value;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Reads a text as IsNumeric accepts it; false when it is not numeric.
bool parseLocaleNumber(std::string_view text, char separator, PlainNumber& out) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && isBlank(text[i])) ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') out.text += '-';
        ++i;
    }
    long long wholeDigits = 0, leadingFractionZeros = 0, digits = 0;
    bool significant = false;
    while (i < n && isDigit(text[i])) {
        if (text[i] != '0') significant = true;
        if (significant) ++wholeDigits;
        out.text += text[i++];
        ++digits;
    }
    if (i < n && text[i] == separator) {
        out.text += '.';
        ++i;
        while (i < n && isDigit(text[i])) {
            if (text[i] != '0') significant = true;
            if (!significant) ++leadingFractionZeros;
            out.text += text[i++];
            ++digits;
        }
    }
    if (digits == 0) return false;
    out.zeroMantissa = !significant;
    long long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        if (i >= n || !isDigit(text[i])) return false;
        out.text += negative ? "e-" : "e";
        while (i < n && isDigit(text[i])) {
            exponent = addExponentDigit(exponent, text[i]);
            out.text += text[i++];
        }
        if (negative) exponent = -exponent;
    }
    while (i < n && isBlank(text[i])) ++i;
    if (i != n) return false;
    finishOrder(out, wholeDigits, leadingFractionZeros, exponent);
    return true;
}

template <class Real>
Real parseOrMismatch(std::string_view text) {
    PlainNumber number;
    if (!parseLocaleNumber(text, userLocale().decimalSeparator, number)) raiseError(errnum::kTypeMismatch);
    return convertPlain<Real>(number);
}

// Val's "&H" and "&O" forms. The value is read as an Integer when it fits 16 bits and as
// a Long when it fits 32 bits (both as two's complement); beyond that it is an overflow.
double valRadix(std::string_view digits, unsigned radix) {
    std::uint64_t value = 0;
    for (char c : digits) {
        unsigned d;
        if (isDigit(c))
            d = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            d = static_cast<unsigned>(c - 'a' + 10);
        else
            d = static_cast<unsigned>(c - 'A' + 10);
        value = value * radix + d;
        if (value > 0xFFFFFFFFULL) raiseError(errnum::kOverflow);
    }
    if (value <= 0xFFFFULL) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

bool isRadixDigit(char c, unsigned radix) {
    if (radix == 8) return c >= '0' && c <= '7';
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

Integer CInt(double value) { return roundToWhole<Integer>(value); }

Long CLng(double value) { return roundToWhole<Long>(value); }

double Int(double value) { return std::floor(value); }

double Fix(double value) { return std::trunc(value); }

Single CSng(double value) {
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        // Values that round to the largest Single are still Singles.
        const float narrowed = static_cast<float>(value);
        if (std::isinf(narrowed)) raiseError(errnum::kOverflow);
        return narrowed;
    }
    return static_cast<Single>(value);
}

double Val(std::string_view text) {
    // Val ignores blanks, tabs and line feeds wherever they stand: "1 2" is 12.
    std::string packed;
    packed.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') packed += c;

    std::size_t i = 0;
    const std::size_t n = packed.size();
    if (n >= 2 && packed[0] == '&') {
        const char kind = packed[1];
        unsigned radix = 0;
        if (kind == 'H' || kind == 'h') radix = 16;
        if (kind == 'O' || kind == 'o') radix = 8;
        if (radix == 0) return 0.0;
        std::size_t end = 2;
        while (end < n && isRadixDigit(packed[end], radix)) ++end;
        return valRadix(std::string_view(packed).substr(2, end - 2), radix);
    }

    PlainNumber number;
    if (i < n && (packed[i] == '+' || packed[i] == '-')) {
        if (packed[i] == '-') number.text += '-';
        ++i;
    }
    long long wholeDigits = 0, leadingFractionZeros = 0, digits = 0;
    bool significant = false;
    while (i < n && isDigit(packed[i])) {
        if (packed[i] != '0') significant = true;
        if (significant) ++wholeDigits;
        number.text += packed[i++];
        ++digits;
    }
    if (i < n && packed[i] == '.') {
        ++i;
        number.text += '.';
        while (i < n && isDigit(packed[i])) {
            if (packed[i] != '0') significant = true;
            if (!significant) ++leadingFractionZeros;
            number.text += packed[i++];
            ++digits;
        }
    }
    if (digits == 0) return 0.0;
    number.zeroMantissa = !significant;
    long long exponent = 0;
    // An exponent counts only when digits follow its letter (and sign): Val("1E") is 1.
    if (i < n && (packed[i] == 'E' || packed[i] == 'e' || packed[i] == 'D' || packed[i] == 'd')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < n && (packed[j] == '+' || packed[j] == '-')) negative = packed[j++] == '-';
        if (j < n && isDigit(packed[j])) {
            number.text += negative ? "e-" : "e";
            while (j < n && isDigit(packed[j])) {
                exponent = addExponentDigit(exponent, packed[j]);
                number.text += packed[j++];
            }
            if (negative) exponent = -exponent;
        }
    }
    finishOrder(number, wholeDigits, leadingFractionZeros, exponent);
    const double value = convertPlain<double>(number);
    return value == 0.0 ? 0.0 : value;  // Val never gives a negative zero
}

bool IsNumeric(std::string_view text) {
    PlainNumber number;
    if (!parseLocaleNumber(text, userLocale().decimalSeparator, number)) return false;
    // A number beyond a Double is not numeric either: CDbl could not read it.
    try {
        convertPlain<double>(number);
    } catch (const BasicError&) {
        return false;
    }
    return true;
}

double CDbl(std::string_view text) { return parseOrMismatch<double>(text); }

Single CSng(std::string_view text) { return parseOrMismatch<float>(text); }

}  // namespace vg
