// Reading settings as numbers and flags, and the main window's reader of its own settings.
#pragma once

#include <string>

#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// The application under which the main program keeps its settings.
inline constexpr const char* kMainApplication = "Varigram";

// The per-user value of application "Varigram", or the default.
std::string ReadSetting(const std::string& section, const std::string& key, const std::string& defaultValue);

// The per-user value as a 16-bit whole number after a number test; the default when the
// key is missing, the text is not a number or the number is beyond 16 bits.
Integer ReadNumberSetting(const std::string& application, const std::string& section, const std::string& key,
                          Integer defaultValue);
// The same read as a 32-bit whole number.
Long ReadLongSetting(const std::string& application, const std::string& section, const std::string& key,
                     Long defaultValue);
// The same read as a flag: any non-zero number is true.
bool ReadFlagSetting(const std::string& application, const std::string& section, const std::string& key,
                     bool defaultValue);
// The per-user value as a single-precision number after a number test, else the default.
Single ReadSingleSetting(const std::string& application, const std::string& section, const std::string& key,
                         Single defaultValue);
// A flag written for the number readers: "-1" for true, "0" for false.
void SaveFlagSetting(const std::string& application, const std::string& section, const std::string& key, bool value);

}  // namespace vg

#pragma GCC visibility pop
