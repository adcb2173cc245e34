// The two timed behaviours of the tab strip without their timers: the drag of the list's line
// slider, which ends with a new number of lines, and the flash that turns a control's back
// colour orange and back to draw the eye to it.
#pragma once

#include <optional>

#include "runtime/basic_types.h"

namespace vg::tabrail {

// The lines the list shows after a slider drag released dy pixels below the top of the bar
// (negative above it), the bar being barHeight pixels high and a text line lineHeight twips:
// nothing changes when released on the bar; up gives more lines, down fewer, 1 to 10.
std::optional<Integer> LinesAfterSliderDrag(Integer lines, double dy, double barHeight, Single twipsPerPixelY,
                                            Single lineHeight);

// Escape ends a slider drag only once it has run for more than half a second.
inline bool EscapeEndsSliderDrag(double secondsSinceStart) { return secondsSinceStart > 0.5; }

// The flash colour, orange.
inline constexpr Long kFlashOrange = 39423;

// A flash: started with the timer's interval and a number of flashes, it alternates the target's
// colour between orange and the rest colour at every tick and ends in the rest colour once
// count x 2 intervals have passed.
class BackColourFlash {
public:
    void start(double nowSeconds, int intervalMilliseconds, Integer count);
    bool running() const { return running_; }
    int intervalMilliseconds() const { return interval_; }

    struct Tick {
        Long colour = 0;
        bool ended = false;
    };
    Tick tick(double nowSeconds, Long targetColour, Long restColour);

private:
    bool running_ = false;
    double start_ = 0;
    int interval_ = 0;
    Integer count_ = 0;
};

}  // namespace vg::tabrail
