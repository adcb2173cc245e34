// Whether the tests and the program they run are built with AddressSanitizer, which changes
// what a process's memory figures mean: freed blocks wait in its quarantine before they are
// given back, so a peak counts memory the program no longer holds.
#pragma once

namespace vg::testing {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kBuiltWithAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kBuiltWithAddressSanitizer = true;
#else
inline constexpr bool kBuiltWithAddressSanitizer = false;
#endif
#else
inline constexpr bool kBuiltWithAddressSanitizer = false;
#endif

}  // namespace vg::testing
