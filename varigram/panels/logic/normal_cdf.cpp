#include "varigram/panels/logic/normal_cdf.h"

#include <cmath>
#include <cstdio>

#include "runtime/locale.h"

namespace vg {

Single NormalCdf(Single z) {
    const Single x = std::fabs(z);
    Single t = 0.019527f * x + 0.000344f;
    t = x * t + 0.115194f;
    t = x * t + 0.196854f;
    t = x * t + 1.0f;
    const Single t4 = t * t * t * t;
    const Single p = 1.0f - 0.5f / t4;
    return z >= 0 ? p : 1.0f - p;
}

std::string FormatTwoDecimals(double value) {
    // Rounded on the hundredths as a decimal text shows them, so 2.675 (held as 2.67499...)
    // still reads 2.68 like the figure the user sees.
    double hundredths = std::round(value * 100.0 + (value >= 0 ? 1e-9 : -1e-9));
    if (hundredths == 0) hundredths = 0;  // no "-0.00"
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", hundredths / 100.0);
    std::string text(buffer);
    const char separator = userLocale().decimalSeparator;
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

}  // namespace vg
