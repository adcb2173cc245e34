// The solid square of a plotted point on a recording target: a small filled square (the bars
// around a boxed title are long and thin).
#pragma once

#include <cmath>

#include "platform/graphics/logic/recording_target.h"

namespace vg::test {

inline bool IsSymbolSquare(const DrawCall& c) {
    const double w = std::fabs(c.x2 - c.x1), h = std::fabs(c.y2 - c.y1);
    return c.shape == LineShape::FilledBox && std::fabs(w - h) < 0.5 && w < 30;
}

}  // namespace vg::test
