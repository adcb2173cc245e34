// The copy size's picture: the chosen width and height in percent of the chart picture, as a
// label and as a shape drawn against frames of 100 % and 200 %.
#pragma once

#include <string>

#include "runtime/basic_types.h"

namespace vg {

// "80x80 %".
std::string CopySizePercentText(Integer percentX, Integer percentY);

// A shape's place, in any one unit.
struct ShapePlace {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool operator==(const ShapePlace&) const = default;
};

// The 100 % frame and the chosen size, both centred in the 200 % frame; the chosen size keeps
// inset (30 twips) clear of the 200 % frame's size at 200 %.
struct CopySizeShapes {
    ShapePlace normal;
    ShapePlace chosen;
};
CopySizeShapes CopySizeShapesFor(const ShapePlace& big, Integer percentX, Integer percentY, double inset);

}  // namespace vg
