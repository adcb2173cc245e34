// The processor time that this process has used, its threads together: a bound on the work a
// test does that a loaded machine does not stretch, as it stretches the time on the wall clock.
#pragma once

#include <time.h>

namespace vg::testing {

inline double ProcessCpuSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
}

}  // namespace vg::testing
