// The automatic scale: ends rounded out to labelled steps, ticks chosen so that the
// range holds 12 to 55 minor intervals. Working values are Singles as the stored
// scales are; logarithms and powers of ten are doubles.
#include "varigram/stats/scale.h"

#include <charconv>
#include <cmath>
#include <string>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"

namespace vg {

namespace {

// Passes normally settle after two or three rounds; the bound only keeps a
// pathological input (a NaN end, say) from looping for ever.
constexpr int kMaxRoundingPasses = 64;

Single floorSingle(Single x) { return std::floor(x); }

}  // namespace

Double DecimalPower(int k) {
    const std::string text = "1E" + std::to_string(k);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

Double CommonLog(Double x) {
    if (!(x > 0)) raiseError(errnum::kInvalidProcedureCall);
    // A range beyond a Single (ends near +-3.4E38 from a damaged file) overflows, as the
    // Single subtraction that made it would.
    if (std::isinf(x)) raiseError(errnum::kOverflow);
    return std::log(x) / std::log(10.0);
}

void SplitMantissaExponent(Single x, Single& mantissa, Single& exponent) {
    // The file form: seven significant digits, "." as the point, ".5" for 0.5 and
    // the exponent form for very large and very small magnitudes.
    std::string text = FileNumberText(x);
    std::string sign;
    if (!text.empty() && text[0] == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    std::size_t marker = text.find('D');
    if (marker == std::string::npos) marker = text.find('E');
    const std::string mantissaText = text.substr(0, marker);

    std::string digits;
    long pointPosition = 0;
    const std::size_t point = mantissaText.find('.');
    if (point == std::string::npos) {
        digits = mantissaText;
        pointPosition = static_cast<long>(digits.size()) + 1;
    } else {
        digits = mantissaText.substr(0, point) + mantissaText.substr(point + 1);
        pointPosition = static_cast<long>(point) + 1;
    }

    long power = pointPosition - static_cast<long>(digits.size()) - 1 - 2;
    if (marker != std::string::npos) {
        const std::string after = text.substr(marker + 1);
        const char* begin = after.data();
        if (!after.empty() && after[0] == '+') ++begin;
        long shift = 0;
        std::from_chars(begin, after.data() + after.size(), shift);
        power += shift;
    }
    double whole = 0;
    const std::string signedDigits = sign + (digits.empty() ? std::string("0") : digits);
    std::from_chars(signedDigits.data(), signedDigits.data() + signedDigits.size(), whole);
    mantissa = static_cast<Single>(100.0 * whole);
    exponent = static_cast<Single>(power);
}

namespace {

struct ScaledEnds {
    Single upper = 0;
    Single lower = 0;
    Single power = 0;
};

// Step 2: both ends in scaled form on the smaller of their two powers.
ScaledEnds scaledForm(Single upper, Single lower) {
    ScaledEnds e;
    Single upperPower = 0;
    Single lowerPower = 0;
    SplitMantissaExponent(upper, e.upper, upperPower);
    SplitMantissaExponent(lower, e.lower, lowerPower);
    e.power = upperPower;
    if (upperPower > lowerPower) {
        e.upper = static_cast<Single>(e.upper * DecimalPower(static_cast<int>(upperPower - lowerPower)));
        e.power = lowerPower;
    } else if (upperPower < lowerPower) {
        e.lower = static_cast<Single>(e.lower * DecimalPower(static_cast<int>(lowerPower - upperPower)));
    }
    return e;
}

}  // namespace

void CalculateScale(ChartScale& s) {
    // 1. Equal ends: a range of one power of ten either side, not below 0 for a
    // value that is not negative. Ends that differ only beyond their seventh digit
    // (12345678 and 12345679, 100.00001 and 100.00002), or whose nine-digit mantissas a
    // Single cannot tell apart, come out of the scaled form as one value; they count as
    // equal too, at the seven-digit value of the upper end: otherwise the scaled range
    // would be 0 and its logarithm would stop the chart's recalculation.
    ScaledEnds ends = scaledForm(s.Ulim, s.Llim);
    const bool together = s.Llim < s.Ulim && !(ends.upper > ends.lower);
    if (s.Ulim == s.Llim || together) {
        const Single v = together ? static_cast<Single>(Val(FileNumberText(s.Ulim))) : s.Ulim;
        const int p = v == 0 ? 1 : static_cast<int>(std::floor(CommonLog(std::fabs(v))));
        const Double step = DecimalPower(p);
        s.Ulim = static_cast<Single>(v + step);
        s.Llim = static_cast<Single>(v - step);
        if (!(v < 0) && s.Llim < 0) s.Llim = 0;
        ends = scaledForm(s.Ulim, s.Llim);
    }

    // 2. Scaled form, both ends on the smaller of the two powers.
    s.Ulim = ends.upper;
    s.Llim = ends.lower;
    s.pt = ends.power;

    // 3. Rounding passes until one leaves ends, step code and power as they were.
    int code = 0;
    int power = 0;
    bool first = true;
    for (int pass = 0; pass < kMaxRoundingPasses; ++pass) {
        const Single beforeU = s.Ulim;
        const Single beforeL = s.Llim;
        const int beforeCode = code;
        const int beforePower = power;

        const Single range = s.Ulim - s.Llim;
        power = static_cast<int>(std::floor(CommonLog(range)));
        const Single r = static_cast<Single>(range / DecimalPower(power));
        code = 10 * static_cast<int>(floorSingle(r));
        Single f = r - floorSingle(r);
        if (std::fabs(static_cast<double>(f) - 0.5) < 0.01) f = 0.5f;
        if (std::fabs(f) < 0.01f) f = 0;
        if (std::fabs(1.0f - f) < 0.01f) {
            f = 0;
            code += 10;
        }
        if (f > 0) code += f > 0.5f ? 10 : 5;
        if (code == 65 || code == 75 || code == 85) code += 5;
        if (code > 90) {
            ++power;
            code = 10;
        }
        int m = 1;
        if (code == 10) {
            --power;
        } else if (code < 60) {
            m = 5;
            --power;
        }

        const Double q = DecimalPower(power);
        Single u = static_cast<Single>(s.Ulim / q);
        Single l = static_cast<Single>(s.Llim / q);
        const Single u0 = u;
        const Single l0 = l;
        const Single step = static_cast<Single>(m);
        if (s.blnULimAuto) {
            const Single t = u / step;
            if (t - floorSingle(t) > 0.000001f) u = (floorSingle(t) + 1) * step;
        }
        if (s.blnLLimAuto) {
            const Single t = l / step;
            if (t - floorSingle(t) > 0.000001f) l = floorSingle(t) * step;
        }
        if (s.blnULimAuto && !s.blnLLimAuto) {
            const Single t = (u0 - l) / step;
            u = t - floorSingle(t) > 0.000001f ? (floorSingle(t) + 1) * step + l : u0;
        }
        if (s.blnLLimAuto && !s.blnULimAuto) {
            const Single t = (u - l0) / step;
            l = t - floorSingle(t) > 0.000001f ? u - (floorSingle(t) + 1) * step : l0;
        }
        // Mantissas of seven-digit ends have nine digits, beyond what a Single holds exactly;
        // over a range of a few units in the last digit (8614446 to 8614447) the rounding of
        // a pass can bring both ends onto one value, and the next pass would stop on the
        // logarithm of a zero range. Such a pass is not applied: the ends stay as they are,
        // with this pass's step code and power for the ticks.
        const Single newUpper = static_cast<Single>(u * q);
        const Single newLower = static_cast<Single>(l * q);
        if (!(newUpper > newLower)) break;
        s.Ulim = newUpper;
        s.Llim = newLower;

        const bool unchanged =
            !first && s.Ulim == beforeU && s.Llim == beforeL && code == beforeCode && power == beforePower;
        first = false;
        if (unchanged) break;
    }

    // 4. Ticks from the last pass's step code and power.
    if (code == 10) {
        s.Rstp = 5;
        s.Rtim = 20;
        s.Rtim1 = 2;
        --power;
    } else if (code < 60) {
        s.Rstp = 1;
        s.Rtim = static_cast<Single>(code);
        s.Rtim1 = 5;
    } else {
        s.Rstp = 5;
        s.Rtim = static_cast<Single>(code / 5);
        s.Rtim1 = 2;
        --power;
    }
    s.Pr = static_cast<Single>(DecimalPower(power));
}

void CalculateScale(WorkingChart& chart) {
    const Integer g = chart.GType;
    ChartScale s;
    s.Ulim = chart.sngMaxScaleValue[g];
    s.Llim = chart.sngMinScaleValue[g];
    s.blnULimAuto = chart.blnMaxScaleValueAuto[g];
    s.blnLLimAuto = chart.blnMinScaleValueAuto[g];
    // A failure leaves the part's scale as it was: the error goes to the caller.
    CalculateScale(s);
    chart.sngMaxScaleValue[g] = s.Ulim;
    chart.sngMinScaleValue[g] = s.Llim;
    chart.pt[g] = s.pt;
    chart.Pr[g] = s.Pr;
    chart.Rstp[g] = s.Rstp;
    chart.Rtim[g] = s.Rtim;
    chart.Rtim1[g] = s.Rtim1;
}

void CalculateScale() { CalculateScale(workingChart()); }

}  // namespace vg
