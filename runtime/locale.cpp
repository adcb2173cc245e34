#include "runtime/locale.h"

namespace vg {

namespace {
// The program runs its logic on one thread; the settings change only at start-up
// (and in tests), so a plain object is enough.
NumberLocale& current() {
    static NumberLocale locale;
    return locale;
}
}  // namespace

const NumberLocale& userLocale() { return current(); }

void setUserLocale(const NumberLocale& locale) { current() = locale; }

ScopedUserLocale::ScopedUserLocale(const NumberLocale& locale) : previous_(current()) { current() = locale; }

ScopedUserLocale::~ScopedUserLocale() { current() = previous_; }

}  // namespace vg
