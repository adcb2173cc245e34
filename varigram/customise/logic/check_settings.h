// The check boxes that the Customise dialog stores itself: "-1" or "0", read back through the
// number's absolute value; and the clamp of its bounded entries.
#pragma once

#include <cstdlib>

#include "platform/settings/user_settings.h"
#include "runtime/basic_types.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"

namespace vg::customise {

inline void readCheckSetting(ResumeNext& steps, bool& box, const char* application, const char* section,
                             const char* key, const char* defaultValue) {
    steps.step([&] { box = std::labs(CLng(CDbl(GetSetting(application, section, key, defaultValue)))) != 0; });
}

inline void writeCheckSetting(ResumeNext& steps, bool box, const char* application, const char* section,
                              const char* key) {
    steps.step([&] { SaveSetting(application, section, key, box ? "-1" : "0"); });
}

inline Integer clamp(Integer value, Integer low, Integer high) {
    return value < low ? low : value > high ? high : value;
}

}  // namespace vg::customise
