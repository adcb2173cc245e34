// Margins on paper in the unit the user chose: centimetres, inches or points, held in twips
// (567 to a centimetre, 1440 to an inch, 20 to a point). A unit outside the three counts one
// twip to the unit and has no suffix.
#pragma once

#include <array>
#include <string>

#include "runtime/basic_types.h"

namespace vg {

inline constexpr Integer kCentimetres = 0;
inline constexpr Integer kInches = 1;
inline constexpr Integer kPoints = 2;
inline constexpr std::array<Single, 3> kTwipsPerUnit = {567, 1440, 20};

Single TwipsPerUnit(Integer unit);
// "cm", the double quote, "pts"; empty for another unit.
std::string UnitSuffix(Integer unit);

// ToTwips: Int(value * twips per unit); the value unchanged for another unit.
Single ToTwips(Single value, Integer unit);

// The margin as its box shows it, without the suffix: centimetres and inches rounded to one
// decimal, points to whole points, another unit the twips unchanged; a period as the decimal sign.
std::string MarginNumberText(Single twips, Integer unit);
// FormatMargin: the same with the suffix ("2.5cm", "72pts").
std::string FormatMargin(Single twips, Integer unit);

// A number as a margin box shows a typed value: a period as the decimal sign, no blank.
std::string MarginValueText(double value);

// The value of a margin box: the text up to the unit's letter or sign ("c", the double quote,
// "p"), read as a number, or as far as it is numeric (0 when it does not begin with one).
double ReadMarginEntry(const std::string& text, Integer unit);

// One click of the up-down beside a margin box on its text: 0.1 cm, 0.1 inch or 1 point up or
// down, rounded to the step; another unit has no step.
double StepMarginEntry(const std::string& text, Integer unit, bool up);

}  // namespace vg
