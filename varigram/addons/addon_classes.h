// What the program asks of the add-on classes by name (objects are made by
// platform/components' CreateObject).
#pragma once

namespace vg {

// Whether the Pareto add-on's information object can be created (it is released at once).
bool IsParetoAddOnPresent();

// The built-in scatter plot, which stands among the add-ons under this name.
inline constexpr const char* kScatterAddOnName = "VGScatPl";

// The Pareto add-on, and its information class.
inline constexpr const char* kParetoAddOn = "ParetoVG";
inline constexpr const char* kParetoInfoClass = "ParetoVG.clsInfo";

}  // namespace vg
