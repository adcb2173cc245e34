/*
 * Derives the visibility, enabling and captions of chart-dependent window items from the chart and
 * a few switches, and returns them as plain values. Items whose condition fails keep the defaults
 * of ChartWindowItems.
 */
#include "varigram/mainwindow/logic/window_items.h"

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_options.h"
#include "varigram/stats/chart_types.h"

namespace vg {

std::string WithAcceleratorOnG(const std::string& name) {
    const std::size_t g = name.find_first_of("gG");
    if (g == std::string::npos) return name;
    return name.substr(0, g) + "&" + name.substr(g);
}

ChartWindowItems ChartWindowItemsFor(const WorkingChart& chart, bool paretoAddOnPresent, const std::string& allowTrend,
                                     bool userLabelsSwitch, bool cyclicLimitsInUse) {
    ChartWindowItems items;
    const bool twoParts = chart.CType == -1 || chart.CType == -3;
    if (twoParts) {
        items.scalingCaption = GetChartPartNameForCurrent(chart, 0, 0, cyclicLimitsInUse) + " &Scaling ...";
        items.scalingRangeCaption =
            WithAcceleratorOnG(GetChartPartNameForCurrent(chart, 0, 1, cyclicLimitsInUse)) + " Scaling ...";
        items.scalingRangeShown = true;
    }
    const bool pareto = chart.ParetoNumber > 0;
    items.paretoMenuShown = paretoAddOnPresent;
    items.paretoButtonShown = pareto && paretoAddOnPresent;
    items.paretoCategoryShown = pareto;
    // The switch can only be turned off from here on: by a Pareto chart, by an HAxLT other than 5,
    // or by locked data. When locked, the box may still be shown, but disabled and off.
    if (pareto) userLabelsSwitch = false;
    items.userLabelsShown = chart.HAxLT == 5 && !pareto;
    if (!items.userLabelsShown) userLabelsSwitch = false;
    items.userLabelsEnabled = !chart.blnDataLocked;
    if (chart.blnDataLocked) userLabelsSwitch = false;
    items.userLabelsSwitch = userLabelsSwitch;
    if (twoParts) {
        // Starts at 0 so that a conversion that fails inside the guarded step leaves the trend
        // items hidden.
        Integer trend = 0;
        ResumeNext guard;
        guard.step([&] { trend = SettingNumber(allowTrend); });
        items.trendShown = trend != 0;
    }
    items.dataEntryEnabled = !pareto;
    return items;
}

}  // namespace vg
