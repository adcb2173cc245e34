// The first comment of a chart (the comment of value 0) may begin with a line that is a drawing
// option of the whole chart, not a comment: "LineType=Bars" draws the upper part as bars and
// "LineType=Lags" as lags (its first 13 characters, in any mix of capitals). Such a line belongs
// to no point: the comment that point 1 shows is what follows the line. The stored text keeps it.
#pragma once

#include <string>

#include "runtime/basic_types.h"

namespace vg {

struct WorkingChart;

enum class CommentDrawingOption { none, bars, lags };

// The drawing option that a first comment begins with.
CommentDrawingOption DrawingOptionOfComment(const std::string& firstComment);

// The comment of value i that its point shows: the stored text, for value 0 without a leading
// drawing-option line and the line break after it; empty for a value the chart has no comment
// for.
std::string PointComment(const WorkingChart& c, Long i);
bool HasPointComment(const WorkingChart& c, Long i);
// Clears the comment that value i shows; value 0 keeps its drawing-option line.
void ClearPointComment(WorkingChart& c, Long i);

}  // namespace vg
