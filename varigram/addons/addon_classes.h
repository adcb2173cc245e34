// What the program asks of the add-on classes by name (objects are made by
// platform/components' CreateObject).
#pragma once

namespace vg {

// Whether the Pareto add-on's information object can be created (it is released at once).
bool IsParetoAddOnPresent();

// The Pareto add-on's information class.
inline constexpr const char* kParetoInfoClass = "ParetoVG.clsInfo";

}  // namespace vg
