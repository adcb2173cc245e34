// What a chart drawn on the recording target left: its lines of a colour, whether a line joins
// two positions (drawn either way), and where the chart geometry puts a value and a point, in
// device pixels.
#pragma once

#include <vector>

#include "platform/graphics/logic/recording_target.h"
#include "runtime/conversions.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/drawing_state.h"

namespace vg::testing {

inline Integer deviceYOf(Single value, Integer part = 0) {
    return static_cast<Integer>(Int(ValueToY(value, part) + 0.5));
}
inline Integer deviceXOf(double point) {
    return static_cast<Integer>(Int(PointIndexToPosition(point) + 0.5) + drawingState().sngGraphLeft);
}

// The lines (not boxes) of the colour, in the order drawn.
inline std::vector<DrawCall> linesOf(const RecordingTarget& target, Long colour) {
    std::vector<DrawCall> out;
    for (const DrawCall& l : target.lines()) {
        if (l.colour == colour && l.shape == LineShape::Line) out.push_back(l);
    }
    return out;
}

inline bool hasLine(const RecordingTarget& target, Long colour, double x1, double y1, double x2, double y2) {
    for (const DrawCall& l : linesOf(target, colour)) {
        if ((l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2) ||
            (l.x1 == x2 && l.y1 == y2 && l.x2 == x1 && l.y2 == y1)) {
            return true;
        }
    }
    return false;
}

}  // namespace vg::testing
