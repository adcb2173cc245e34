/*
 * Derives the state of the chart window's controls from the working chart and the view's input,
 * and measures texts for the layout. ScreenForChart collects the visibility flags, captions and
 * partition buttons into one value for the caller to apply. Text widths come from a measure
 * function passed in, so no drawing surface is needed here. The two caches spare repeated
 * measuring: PointInfoWidthsCache keeps the finished widths and falls back on TextWidthCache for
 * single texts.
 */
#include "varigram/chartwindow/logic/screen_setup.h"

#include <algorithm>
#include <cstddef>

#include "varigram/model/new_chart_defaults.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

bool chartHasLowerPart(Integer chartType) {
    return chartType == chart_type::kSingleMeasurements || chartType == chart_type::kSubgroup;
}

constexpr int kMostPaddingBlanks = 200;

}  // namespace

// The number beside the caption tells what is shown: 0 the data chart, 1 the lower chart, 2 both
// together. A chart type without a lower part gets a default caption.
ChangeChartCaption ChangeChartCaptionFor(const WorkingChart& chart, bool forButton, bool showTogether,
                                         bool cyclicLimitsInUse) {
    if (!chartHasLowerPart(chart.CType)) return {};
    if (showTogether) return {"Charts Together", 2};
    const Integer part = chart.GType == 0 ? 0 : 1;
    return {GetChartPartNameForCurrent(chart, forButton ? -1 : 0, part, cyclicLimitsInUse), part};
}

ChangeChartCaption MultipleChangeChartCaption(bool forButton, bool together, Integer partShown) {
    if (together) return {"Charts Together", 2};
    // A part of -1 counts as the data chart here.
    const Integer k = std::max<Integer>(partShown, 0);
    return {std::string(k != 0 ? "Range " : "Data ") + (forButton ? "&" : "") + "Chart", Integer(k != 0 ? 1 : 0)};
}

// Adds blanks until their width exceeds the button's. With a button 10 wide and blanks 3 wide, the
// widths tried are 0, 3, 6, 9 and 12, so four blanks come back.
std::string BackButtonPadding(bool backInUse, Single buttonWidth,
                              const std::function<Single(const std::string&)>& measure) {
    std::string padding;
    if (!backInUse) return padding;
    while (measure(padding) <= buttonWidth) {
        // Without this cap a measure that returns 0 for blanks would keep the loop running
        // forever; no padding is returned instead.
        if (padding.size() >= kMostPaddingBlanks) return {};
        padding += ' ';
    }
    return padding;
}

ChartScreen ScreenForChart(const WorkingChart& chart, const ChartScreenInput& input) {
    ChartScreen s;
    const Integer type = chart.CType;
    s.toolBoxCheckShown = input.superimposedView;
    // The tool box needs both the superimposed view and the user's request; the request alone has
    // no effect in another view.
    s.showToolBox = input.superimposedView && input.toolBoxAsked;
    s.superimposeChecked = input.superimposedView;
    s.controlLimitsMenuShown = type != chart_type::kRun && type != chart_type::kCusum;
    s.meanMedianShown = type == chart_type::kRun || chartHasLowerPart(type);
    s.medianChosen = chart.MedFlag != 0;
    s.backShown = input.back.state == BackChart::State::open;
    if (s.backShown) s.backToolTip = "Back to " + input.back.title;
    // The selection passed in may be replaced here, for example when it lies beyond the chart's
    // partitions, so use the one in the result.
    s.partitions = PartitionButtonsForChart(chart.NumPartitions, input.selectedPartition);
    s.histogramOfDataItemsShown = type == chart_type::kSubgroup;
    s.lowerChartItemsShown = chartHasLowerPart(type);
    s.wavyItemsShown = type == chart_type::kP || type == chart_type::kU;
    // Only the charts with a lower chart take the setting; the others show one part.
    s.showChartsTogether = chartHasLowerPart(type) && SettingAsBoolean(input.showChartsTogetherSetting, false);
    s.changeChartEnabled = chartHasLowerPart(type);
    if (s.changeChartEnabled) {
        // Button and frame captions both depend on showChartsTogether, which therefore has to be
        // settled first.
        s.changeChartButton = ChangeChartCaptionFor(chart, true, s.showChartsTogether, input.cyclicLimitsInUse);
    } else {
        s.changeChartButton = {kChangeChartUnavailable, -1};
    }
    s.frame = ChangeChartCaptionFor(chart, false, s.showChartsTogether, input.cyclicLimitsInUse);
    return s;
}

// Sub-group charts plot one point per sample, so their last point is NSam; the other types use
// TNVal.
Integer LastPointOf(const WorkingChart& chart) {
    return chart.CType == chart_type::kSubgroup ? chart.NSam : chart.TNVal;
}

PointInfoWidths MeasurePointInfoWidths(const WorkingChart& chart,
                                       const std::function<Single(const std::string&)>& measure) {
    Single widest = 0;
    // The label array may end before the last point, so the index is held to its upper bound.
    // Index 0 is measured too.
    const Long last = std::min<Long>(LastPointOf(chart), chart.HAxL.upper());
    for (Long i = 0; i <= last; ++i) widest = std::max(widest, measure(chart.HAxL[i]));
    PointInfoWidths w;
    // Sample texts with X as placeholder stand in for the numbers, so the widths change with the
    // labels and the font but not with the plotted values.
    w.shortWidth = widest + measure("Subgroup Number=XXX  Label=XXXXXXX");
    w.longWidth = w.shortWidth + measure("  Plotted Value=XX?  UCL=XXX  Centre=XXX  LCL=XXX  (+ position=XXXXXXXXXX)");
    return w;
}

// One font is held at a time: another fontKey empties the cache. The key must therefore change
// whenever measure would give other widths.
Single TextWidthCache::width(const std::string& fontKey, const std::string& text,
                             const std::function<Single(const std::string&)>& measure) {
    // A full cache is emptied before the lookup, so its size stays bounded, at the price of
    // measuring even a text it already held.
    if (fontKey != fontKey_ || widths_.size() >= kMaximumEntries) {
        widths_.clear();
        fontKey_ = fontKey;
    }
    const auto kept = widths_.find(text);
    if (kept != widths_.end()) return kept->second;
    const Single w = measure(text);
    widths_.emplace(text, w);
    return w;
}

PointInfoWidths PointInfoWidthsCache::widths(const WorkingChart& chart, const std::string& fontKey,
                                             const std::function<Single(const std::string&)>& measure) {
    if (measured_ && sameAsMeasured(chart, fontKey)) return widths_;
    // After one label is edited, the other labels can still be found in texts_, so little has to
    // be measured again.
    widths_ =
        MeasurePointInfoWidths(chart, [&](const std::string& text) { return texts_.width(fontKey, text, measure); });
    const Long last = std::min<Long>(LastPointOf(chart), chart.HAxL.upper());
    // The labels and the font key are recorded after measuring has succeeded. If measure throws,
    // they still describe the old widths.
    labels_.clear();
    for (Long i = 0; i <= last; ++i) labels_.push_back(chart.HAxL[i]);
    fontKey_ = fontKey;
    measured_ = true;
    return widths_;
}

// Compares the labels in the measured range one by one, which costs a pass over them but needs no
// measuring.
bool PointInfoWidthsCache::sameAsMeasured(const WorkingChart& chart, const std::string& fontKey) const {
    if (fontKey != fontKey_) return false;
    const Long last = std::min<Long>(LastPointOf(chart), chart.HAxL.upper());
    // The range includes index 0, so a last point of 4 means 5 labels. The sizes have to agree
    // before labels_ is indexed below.
    if (last + 1 != Long(labels_.size())) return false;
    for (Long i = 0; i <= last; ++i)
        if (chart.HAxL[i] != labels_[std::size_t(i)]) return false;
    return true;
}

}  // namespace vg
