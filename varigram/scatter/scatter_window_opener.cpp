/*
 * Builds the scatter window on the stack and runs it modally until it closes.
 */
#include "varigram/scatter/scatter_window_opener.h"

namespace vg {

void OpenScatterWindow(QWidget* parent, std::vector<ScatterChartTab> tabs, int selectedTab) {
    frmscatter window(std::move(tabs), selectedTab, parent);
    window.exec();
}

}  // namespace vg
