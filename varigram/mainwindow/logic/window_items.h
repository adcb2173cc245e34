// Which of the main window's menu items, buttons and boxes a chart shows, and their captions:
// the scaling items, the Pareto items, the user-labels box, the trend items and the data entry.
#pragma once

#include <string>

#include "runtime/basic_types.h"

namespace vg {

struct WorkingChart;

struct ChartWindowItems {
    std::string scalingCaption = "&Scaling ...";
    bool scalingRangeShown = false;
    std::string scalingRangeCaption;
    bool paretoMenuShown = false;      // "Paret&o ..." and the separator below it
    bool paretoButtonShown = false;    // "&Pareto ..." beside the grid
    bool paretoCategoryShown = false;  // "Pareto Category to C&hart ..."
    bool userLabelsShown = false;
    bool userLabelsEnabled = true;
    bool userLabelsSwitch = false;  // the switch after set-up
    bool trendShown = false;
    bool dataEntryEnabled = true;  // the edit box and the "Data Missing" button
};

// A Pareto chart opened without the Pareto add-on keeps its categories: it is shown, read-only,
// without the items that need the add-on.
ChartWindowItems ChartWindowItemsFor(const WorkingChart& chart, bool paretoAddOnPresent, const std::string& allowTrend,
                                     bool userLabelsSwitch, bool cyclicLimitsInUse);

// "&" put before the first letter g of a chart part's name ("Ran&ge Chart"); unchanged without one.
std::string WithAcceleratorOnG(const std::string& name);

}  // namespace vg
