// The label sequences of the horizontal axis: the chart's definition (HAxLT, HAxlD and the
// omissions) turned into the labels of its points, and moved along when the data shift.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// ---- Kinds of sequence (HAxLT) -----------------------------------------------------

inline constexpr Integer kLabelNumbers = 0;      // start, step, "modulo", top
inline constexpr Integer kLabelWorkingDays = 1;  // 5-day week ("sat" in element 7: 6 days)
inline constexpr Integer kLabelAllDays = 2;      // 7-day week ("sat" in element 7: 6 days)
inline constexpr Integer kLabelWeeks = 3;
inline constexpr Integer kLabelMonths = 4;
inline constexpr Integer kLabelTexts = 5;  // texts 1 to 10, up to the first empty one

// ---- Labels ---------------------------------------------------------------------------

// Runs the sequence from point 0 to GVMax and stores the labels of firstPoint to GVMax in
// HAxL. With nextOnly it runs to GVMax + 1 and stores only that label, in NextHaxl.
// A text list whose first text is empty gets its second text cleared.
void MakeHAxisLabels(WorkingChart& chart, Integer firstPoint, bool nextOnly);
void MakeHAxisLabels(Integer firstPoint, bool nextOnly);

// Moves the definition along by k points (0 or more): afterwards point i gets the label
// that point i + k had, and the omissions before point k are used up. HAxL is left alone.
// A numbers sequence with "modulo" keeps its range and notes the steps taken in element 5.
void ShiftLabelDefinitionAlong(WorkingChart& chart, Integer k);
void ShiftLabelDefinitionAlong(Integer k);

// ---- Omissions ------------------------------------------------------------------------

// The two characters of one entry of Omissions: count labels left out just before point.
std::string OmissionEntryText(Integer point, Integer count);

}  // namespace vg
