// The user's number, date and time settings, as the runtime's conversions and reports read them,
// taken from a locale of the system.
#pragma once

#include <QLocale>

#include "runtime/locale.h"

namespace vg {

NumberLocale NumberLocaleOf(const QLocale& system);

}  // namespace vg
