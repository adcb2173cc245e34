// The small pictures of the chart window's buttons: the change-chart button's data chart, lower
// chart and both charts together, and the view check boxes' pictures.
#pragma once

#include <QIcon>

namespace vg {

// 0 the data chart, 1 the lower chart, 2 both together.
QIcon ChangeChartPicture(int picture);
QIcon MultipleChartsPicture();
QIcon SuperimposedChartsPicture();
QIcon ToolBoxPicture();

}  // namespace vg
