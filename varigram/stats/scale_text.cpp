// The scale label text is built from the general conversion of the mantissa: the text
// is brought to one leading digit with the power of that digit, float noise in the
// fraction is rounded off, and the result is written out or in exponent form.
#include "varigram/stats/scale_text.h"

#include <cmath>
#include <string>

#include "runtime/conversions.h"
#include "runtime/number_text.h"
#include "varigram/model/number_formats.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/scale.h"

namespace vg {

namespace {

// Position (1-based) of ch in s, 0 when it is not there.
long positionOf(const std::string& s, char ch) {
    const std::size_t at = s.find(ch);
    return at == std::string::npos ? 0 : static_cast<long>(at) + 1;
}

}  // namespace

std::string FormatScaleNumber(Single mantissa, Single exponent) {
    // 1-2. The separator and the mantissa's general text, sign apart.
    const char d = CStr(0.5).find(',') != std::string::npos ? ',' : '.';
    std::string s = CStr(mantissa);
    s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
    std::string sign;
    if (!s.empty() && s[0] == '-') {
        sign = "-";
        s.erase(0, 1);
    }
    // 3.
    if (s == "0") return "0";

    // 4. One leading digit; x is the power of ten of that digit.
    long x = 0;
    const long marker = positionOf(s, 'E');
    if (marker > 0) {
        x = static_cast<long>(Val(s.substr(static_cast<std::size_t>(marker)))) + static_cast<long>(exponent);
        s = s.substr(0, static_cast<std::size_t>(marker - 1));
    } else {
        long length = static_cast<long>(s.size());
        long p = positionOf(s, d);
        if (s[0] == '0' && p == 2) {
            s.erase(0, 1);
            p = 1;
            --length;
        }
        if (p == 0) {
            if (length > 1) {
                s = s.substr(0, 1) + d + s.substr(1);
                // Trailing zeros go, down to the third character; a digit with only
                // zeros after it stays alone.
                std::size_t last = s.size();
                while (last > 2 && s[last - 1] == '0') --last;
                s = last > 2 ? s.substr(0, last) : s.substr(0, 1);
            }
            length -= 1;
        } else if (p == 1) {
            long k = 2;
            while (k <= length && s[static_cast<std::size_t>(k - 1)] == '0') ++k;
            std::string rest;
            if (k < length) rest = std::string(1, d) + s.substr(static_cast<std::size_t>(k));
            s = s.substr(static_cast<std::size_t>(k - 1), 1) + rest;
            length = 1 - k;
        } else {
            const std::string before = s.substr(0, static_cast<std::size_t>(p - 1));
            const std::string after = s.substr(static_cast<std::size_t>(p));
            s = before.substr(0, 1) + d + before.substr(1) + after;
            length = p - 2;
        }
        x = length + static_cast<long>(exponent);
    }

    // 5. Noise in the fraction: 1.999999 is 2, 9.999999 is 10, 1.000001 is 1.
    std::string t = s;
    if (positionOf(s, d) > 0) {
        const std::string fractionDigits = s.size() > 2 ? s.substr(2) : std::string();
        const Single f = static_cast<Single>(Val("." + fractionDigits));
        const int firstDigit = s[0] - '0';
        if (f > 0.99999f) {
            if (firstDigit + 1 < 10) {
                s = t = std::to_string(firstDigit + 1);
            } else {
                s = t = "1";
                x += 1;
            }
        } else if (f < 0.00001f) {
            s = t = s.substr(0, 1);
        } else {
            t = s.substr(0, 1) + fractionDigits;
        }
    }
    const long n = static_cast<long>(t.size());

    // 6. Written out for moderate powers, in exponent form beyond them.
    std::string text;
    if ((x > 0 && x < 7) || (x < 0 && n - x < 9)) {
        if (x < 0) {
            text = "0" + std::string(1, d) + std::string(static_cast<std::size_t>(-1 - x), '0') + t;
        } else if (x >= n - 1) {
            text = t + std::string(static_cast<std::size_t>(x - n + 1), '0');
        } else {
            text = t.substr(0, static_cast<std::size_t>(x + 1)) + d + t.substr(static_cast<std::size_t>(x + 1));
        }
    } else if (x != 0) {
        text = s + "E" + std::to_string(x);
    } else {
        text = s;
    }
    return sign + text;
}

Single RoundLimitAwayFromCentre(Single value, bool up, Integer decimals, Single centre) {
    if (value == 0) return 0;
    if (centre != 0 && std::fabs(static_cast<Single>(value / centre)) <= 0.00001f) return 0;
    // Negative decimals are the number format's "Ignore": the value is not rounded at all.
    if (decimals < 0) return value;
    Double scale = 1;
    Double inverse = 1;
    if (decimals != 0) {
        scale = DecimalPower(decimals);
        inverse = DecimalPower(-decimals);
    }
    Single v = static_cast<Single>(scale * value);
    if (up) {
        v = v > 0 ? -std::floor(-v) : std::trunc(v);
    } else {
        v = std::floor(v);
    }
    return static_cast<Single>(inverse * v);
}

// The suffix types move the power of ten instead of multiplying the number, and then
// show the plain number; a tick that should be zero but carries rounding noise reads "0".
std::string FormatNumberShort(const WorkingChart& chart, Single base, Single offset, Single exponent) {
    Long type = chart.DecPl[4];
    if (type == 1 || type == 2) type = 0;
    const Integer places = chart.DecPl[2];
    const Single sum = base + offset;
    std::string suffix;
    switch (type) {
        case 9: suffix = "%"; break;
        case 10:
            exponent += 2;
            suffix = "%";
            break;
        case 11:
            exponent -= 3;
            suffix = "k";
            break;
        case 12:
            exponent -= 6;
            suffix = "M";
            break;
        case 13:
            exponent += 3;
            suffix = "m";
            break;
        default: break;
    }
    if (type >= 9 && type <= 13) type = 14;
    if (base != 0 && std::fabs(static_cast<Single>(sum / base)) < 1E-06f) return "0";
    std::string text = FormatScaleNumber(sum, exponent);
    if (type != 0) text = ConvertNumberToRequiredFormat(CSng(text), type, places, false);
    return text + suffix;
}

std::string FormatNumberShort(Single base, Single offset, Single exponent) {
    return FormatNumberShort(workingChart(), base, offset, exponent);
}

}  // namespace vg
