// The context menu's commands on the horizontal axis labels and on the scale of a chart part:
// the label switches, the reversed scale, and the automatic scale. Each goes through one chart
// command per change and ends as every chart-window command ends.
#pragma once

#include "runtime/basic_types.h"

namespace vg {

enum class LabelSwitch { verticalLabels, dataWithLabels, alignLabels };

// Vertical labels switch data with labels off; data with labels and aligned labels switched on
// are written vertically.
void SwitchLabels(LabelSwitch which);
void SwitchReverseScale();

// The scale of the current chart part GType: automatic ends take the limit calculation's
// automatic values, the others the given ones. Nothing when maximum < minimum.
void SetPartScale(bool maximumAutomatic, bool minimumAutomatic, Single maximum, Single minimum);

// Both ends automatic, for the data chart and, on single-measurement and sub-group charts, for
// the lower chart too; one undo step per part. GType stays as it was.
void AutoScale();

// The part whose scale the manual scale command edits: the lower chart's for its scale
// numbers, else the data chart's.
Integer ManualScalePart(Integer region);

}  // namespace vg
