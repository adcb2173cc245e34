// The main window's Scatter Plot command: the scatter window over the open charts, modal.
#pragma once

#include <vector>

#include "varigram/scatter/scatter_window.h"

class QWidget;

namespace vg {

// Shows the window until it closes; the chart it leaves current is the working chart then.
void OpenScatterWindow(QWidget* parent, std::vector<ScatterChartTab> tabs, int selectedTab);

}  // namespace vg
