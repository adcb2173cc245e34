// What the connection wizard's routines share inside the component: the sections of its
// settings and the styles of the boxes it shows.
#pragma once

namespace vg::hookup {

inline constexpr const char* kStartUpSection = "StartUp";
inline constexpr const char* kDefaultsSection = "Defaults";
inline constexpr const char* kOtherDbSection = "OtherDB";

inline constexpr int kBoxStop = 16;
inline constexpr int kBoxExclamation = 48;
inline constexpr int kBoxExclamationOkCancel = 49;
inline constexpr int kBoxInformation = 64;

}  // namespace vg::hookup
