#include "varigram/multiview/logic/superimposed_data.h"

#include <algorithm>
#include <unordered_map>

#include "runtime/errors.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/plotted_values.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"
#include "varigram/multiview/logic/superimpose_charts.h"
#include "varigram/multiview/logic/view_scale.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

constexpr const char* kNoScratchSlot = "Unable to create temporary internal file for working";

// The index of the chart's last point.
Integer lastPointOf(const WorkingChart& chart) { return chart.CType == kSubGroupChartType ? chart.NSam : chart.TNVal; }

// The chart's labels of points 0 to its last point (an empty label where it keeps none).
std::vector<std::string> labelsOf(const WorkingChart& chart) {
    std::vector<std::string> labels;
    const Integer last = lastPointOf(chart);
    labels.reserve(std::size_t(std::max<Integer>(last + 1, 0)));
    for (Integer p = 0; p <= last; ++p) labels.push_back(chart.HAxL.contains(p) ? chart.HAxL[p] : std::string());
    return labels;
}

// A draw style named by the chart's first comment; the style as it was otherwise.
Long styleFromComment(const WorkingChart& chart, Long style) {
    if (!chart.Comments.contains(0)) return style;
    return DrawStyleNamedByComment(chart.Comments[0]).value_or(style);
}

// Copies the working chart's points into entry i of the data, by the current chart's points.
void copyPoints(SuperimposedPoints& data, Integer i, Integer offset, Integer lastOwnPoint, Integer firstPoint,
                Integer lastPoint, Integer partFrom, Integer partTo) {
    const WorkingChart& chart = workingChart();
    for (Integer part = partFrom; part <= partTo; ++part) {
        for (Integer p = std::max<Integer>(firstPoint, 0); p <= lastPoint; ++p) {
            const Integer q = Integer(p + offset);
            if (q < 0 || q > lastOwnPoint) continue;
            ResumeNext pointStep;
            pointStep.step([&] {
                const Integer flag = HasPlottedValue(q, part, false, 0, 0);
                data.at(part, SuperimposedPoints::kPresence, p, i) = flag;
                if (flag != 0) data.at(part, SuperimposedPoints::kValue, p, i) = GetPlottedValue(q, part);
                if (chart.Symbol.contains(q)) data.at(part, SuperimposedPoints::kSymbol, p, i) = chart.Symbol[q];
            });
        }
    }
}

}  // namespace

bool LineUpByLabels(const std::vector<std::string>& current, const std::vector<std::string>& other, Integer& offset) {
    // The first point of the other chart with each label: the first label of the current chart
    // found there gives the pair the point-by-point search would find first.
    std::unordered_map<std::string, std::size_t> firstOfLabel;
    for (std::size_t m = 0; m < other.size(); ++m) firstOfLabel.emplace(other[m], m);
    for (std::size_t k = 0; k < current.size(); ++k) {
        const auto found = firstOfLabel.find(current[k]);
        if (found == firstOfLabel.end()) continue;
        offset = Integer(Long(found->second) - Long(k));
        return true;
    }
    return false;
}

bool LabelsDifferInRange(const std::vector<std::string>& current, const std::vector<std::string>& other, Integer offset,
                         Integer firstPoint, Integer lastPoint) {
    for (Long p = std::max<Long>(firstPoint, 0); p <= lastPoint && p < Long(current.size()); ++p) {
        const Long q = p + offset;
        if (q < 0 || q >= Long(other.size())) continue;
        if (current[std::size_t(p)] != other[std::size_t(q)]) return true;
    }
    return false;
}

void DrawSuperimposedCharts(Integer firstPoint, Integer lastPoint, Integer partFrom, Integer partTo) {
    clsSuperimposeCharts& view = SuperimposeCharts();
    CoreState& core = coreState();
    // 1 to 3: the current chart is entry 0; a view without charts, or a current chart without
    // values, has nothing to draw.
    view.setintWaiChartsToCompare(0, core.intCurrentChartSlot);
    view.setblnSomeHorizontalAxisLabelsDoNotMatch(false);
    view.vGeneralArray().erase();
    if (view.intNumCharts() == 0 || view.intWaiChartsToCompare(0) < 0) return;
    if (IsCurrentChartClosed()) {
        view.setintWaiChartsToCompare(0, Integer(-(core.intCurrentChartSlot + 1)));
        return;
    }
    const std::vector<std::string> currentLabels = labelsOf(workingChart());

    // 4 and 5: the current chart kept in its slot while the others pass through the working
    // chart, which starts on a scratch slot.
    const Integer saved = core.intCurrentChartSlot;
    ResumeNext steps;
    StoreChartInSlot(saved);
    core.lngErrorCode = 0;
    Integer scratch = -1;
    steps.step([&] { scratch = AddChartSlot(false).value_or(Integer(-1)); });
    if (scratch < 0 || core.lngErrorCode != 0) {
        ShowMessageBox(kNoScratchSlot, kBoxExclamation);
        scratch = -1;
    } else {
        core.intCurrentChartSlot = scratch;
        SetNewChartDefaults();
        if (view.blnScalesFit()) steps.step([&] { SetSuperimposeScale(view, partFrom, partTo, 1); });

        // 6 and 7: each shown chart lined up and its points copied.
        SuperimposedPoints data;
        data.redim(std::max<Integer>(lastPoint, 0), view.intNumCharts());
        for (Integer i = 1; i <= view.intNumCharts(); ++i) {
            const Integer slot = view.intWaiChartsToCompare(i);
            if (slot < 0) continue;
            ResumeNext chartStep;
            chartStep.step([&] {
                if (IsChartSlotFree(slot)) {
                    view.setintWaiChartsToCompare(i, Integer(-(slot + 1)));
                    return;
                }
                LoadChartFromSlot(slot);
                WorkingChart& chart = workingChart();
                chart.GVMax = lastPointOf(chart);
                const std::vector<std::string> labels = labelsOf(chart);
                Integer offset = view.intStartvAdjust(i);
                if (LineUpByLabels(currentLabels, labels, offset)) {
                    view.setintStartvAdjust(i, offset);
                    if (LabelsDifferInRange(currentLabels, labels, offset, firstPoint, lastPoint))
                        view.setblnSomeHorizontalAxisLabelsDoNotMatch(true);
                } else {
                    view.setblnSomeHorizontalAxisLabelsDoNotMatch(true);
                }
                view.setintDrawStyles(i, styleFromComment(chart, view.intDrawStyles(i)));
                copyPoints(data, i, view.intStartvAdjust(i), chart.GVMax, firstPoint, lastPoint, partFrom, partTo);
            });
        }
        // 8.
        view.vGeneralArray() = std::move(data);
    }
    // 9: the scratch slot freed, the current chart back.
    if (scratch >= 0) steps.step([&] { FreeChartSlot(scratch); });
    steps.step([&] { LoadChartFromSlot(saved); });
    core.lngErrorCode = 0;
}

}  // namespace vg
