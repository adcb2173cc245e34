#include "varigram/multiview/logic/view_scale.h"

#include "runtime/errors.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/recalculate.h"
#include "varigram/windowframe/logic/chart_tabs.h"

namespace vg {

namespace {

// The span of the charts taken so far; while its two ends are equal (nothing taken yet), the
// next chart's span replaces it.
struct PartSpan {
    Single maximum = 0;
    Single minimum = 0;

    void take(Single top, Single bottom) {
        if (maximum == minimum) {
            maximum = top;
            minimum = bottom;
            return;
        }
        if (maximum < top) maximum = top;
        if (minimum > bottom) minimum = bottom;
    }
};

}  // namespace

void SetSuperimposeScale(ChartScaleView& view, Integer partFrom, Integer partTo, Integer mode) {
    const std::vector<Integer> tabs = chartOfTab();
    for (Integer part = partFrom; part <= partTo; ++part) {
        PartSpan span;
        for (const Integer slot : tabs) {
            if (!view.ChartCountsForScale(slot)) continue;
            // A chart that cannot be recalculated leaves the span to the others.
            ResumeNext chartStep;
            chartStep.step([&] {
                LoadChartFromSlot(slot);
                WorkingChart& chart = workingChart();
                if (!CheckSplits(chart)) return;
                chart.GType = part;
                const Integer chartMode = view.ScaleModeForChart(slot, mode);
                RecalculateWithAutoScales(chart, chartMode);
                if (chartMode == 1) {
                    span.take(chart.AMaxx.at(part), chart.AMinx.at(part));
                } else {
                    span.take(chart.Maxx.at(part), chart.Minx.at(part));
                }
            });
        }
        view.SetCommonScale(part, span.maximum, span.minimum);
    }
}

}  // namespace vg
