// Colour values that name a colour of the desktop instead of giving one: the top bit set, the
// display element's number in the low byte (15 button face, 18 button text, ...). A control
// keeps such a value as it is and looks the colour up when it paints.
#pragma once

#include <cstdint>

#include "runtime/basic_types.h"

namespace vg {

inline constexpr Long kSystemColourButtonFace = static_cast<Long>(0x8000000Fu);
inline constexpr Long kSystemColourButtonShadow = static_cast<Long>(0x80000010u);
inline constexpr Long kSystemColourGreyText = static_cast<Long>(0x80000011u);
inline constexpr Long kSystemColourButtonText = static_cast<Long>(0x80000012u);
inline constexpr Long kSystemColourButtonHighlight = static_cast<Long>(0x80000014u);
inline constexpr Long kSystemColourLight3D = static_cast<Long>(0x80000016u);

constexpr bool IsSystemColour(Long colour) { return (static_cast<std::uint32_t>(colour) & 0x80000000u) != 0; }
// The display element a system colour names.
constexpr int SystemColourElement(Long colour) { return static_cast<int>(static_cast<std::uint32_t>(colour) & 0xFFu); }

}  // namespace vg
