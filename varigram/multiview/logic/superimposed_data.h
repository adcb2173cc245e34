// The data of the superimposed view, prepared before every drawing of it: each chart laid over
// the current chart is lined up with it by their axis labels and its plotted values, flags and
// symbols are copied for the points shown, so that the drawing reads them by the current chart's
// point positions.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

// The offset that lines a chart's labels up with the current chart's: the first label k of the
// current chart (0 to its last point) that equals a label m of the other (exact text), giving
// m - k; false when they have no label in common.
bool LineUpByLabels(const std::vector<std::string>& current, const std::vector<std::string>& other, Integer& offset);

// Whether a label of the current chart's points firstPoint to lastPoint differs from the other
// chart's label at the point the offset gives (points beyond the other chart do not count).
bool LabelsDifferInRange(const std::vector<std::string>& current, const std::vector<std::string>& other, Integer offset,
                         Integer firstPoint, Integer lastPoint);

// Prepares the view's data for the current chart's points firstPoint to lastPoint and the chart
// parts partFrom to partTo: entry 0 becomes the current chart; a chart without values is hidden;
// each shown chart gets its offset, its draw style from its first comment and its points; the
// common scale is fitted when the view asks for it. The current chart is the working chart again
// afterwards, and the scratch slot used is freed. Nothing is prepared when no scratch slot is
// left ("Unable to create temporary internal file for working").
void DrawSuperimposedCharts(Integer firstPoint, Integer lastPoint, Integer partFrom, Integer partTo);

}  // namespace vg
