#include "controls/tabrail/logic/slider_and_flash.h"

#include <algorithm>
#include <cmath>

#include "runtime/conversions.h"

namespace vg::tabrail {

std::optional<Integer> LinesAfterSliderDrag(Integer lines, double dy, double barHeight, Single twipsPerPixelY,
                                            Single lineHeight) {
    if (dy >= 0 && dy <= barHeight) return std::nullopt;
    // Below the bar the distance from its bottom counts, rounded half a line up; above it the
    // distance from its top, as it is.
    const double n = dy > barHeight ? CInt(CInt(dy - barHeight) * double(twipsPerPixelY) / lineHeight + 0.5)
                                    : CInt(dy * double(twipsPerPixelY) / lineHeight);
    return static_cast<Integer>(std::clamp(double(lines) - n, 1.0, 10.0));
}

void BackColourFlash::start(double nowSeconds, int intervalMilliseconds, Integer count) {
    running_ = true;
    start_ = nowSeconds;
    interval_ = intervalMilliseconds;
    count_ = count;
}

BackColourFlash::Tick BackColourFlash::tick(double nowSeconds, Long targetColour, Long restColour) {
    Tick t;
    t.colour = targetColour == kFlashOrange ? restColour : kFlashOrange;
    if (double(count_) * 2 / 1000 * interval_ < std::abs(nowSeconds - start_)) {
        running_ = false;
        t.ended = true;
        t.colour = restColour;
    }
    return t;
}

}  // namespace vg::tabrail
