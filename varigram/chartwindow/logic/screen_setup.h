// What the chart window shows for the chart before each drawing (the screen set-up): which
// controls and menu items are shown or enabled, the change-chart captions, the Back button,
// and the partition buttons.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/chartwindow/logic/back_chart.h"
#include "varigram/chartwindow/logic/navigation.h"
#include "varigram/model/working_chart.h"

namespace vg {

// ---- Change-chart captions ---------------------------------------------------------

// The caption of the change-chart button or of the chart frame, and the picture of the part
// shown (0 data chart, 1 lower chart, 2 both together; -1 leaves the button's picture as it is).
struct ChangeChartCaption {
    std::string caption;
    Integer picture = -1;
    bool operator==(const ChangeChartCaption&) const = default;
};

// The single view: for single-measurement and sub-group charts the part shown ("Charts
// Together", or the part's name, with "&" before its "C" on the button); empty for the rest.
ChangeChartCaption ChangeChartCaptionFor(const WorkingChart& chart, bool forButton, bool showTogether,
                                         bool cyclicLimitsInUse);
// The multiple-chart view: "Charts Together", or "Data " / "Range " and "Chart".
ChangeChartCaption MultipleChangeChartCaption(bool forButton, bool together, Integer partShown);

// The caption on the disabled change-chart button of a chart without a lower chart.
inline constexpr const char* kChangeChartUnavailable = "(unavailable)";

// The blanks that move the frame's caption clear of the Back button: as many as make the text
// wider than the button (none while the button is not in use). measure gives a text's width
// in the button's units; a font in which blanks have no width gives no padding.
std::string BackButtonPadding(bool backInUse, Single buttonWidth,
                              const std::function<Single(const std::string&)>& measure);

// ---- The single view ----------------------------------------------------------------

struct ChartScreenInput {
    std::string showChartsTogetherSetting;  // Graphs/ShowChartsTogether as stored
    bool cyclicLimitsInUse = false;
    Integer selectedPartition = -1;  // the partition button chosen now
    bool superimposedView = false;   // other charts are laid over this one
    bool toolBoxAsked = false;       // Defaults/ToolBoxShown not 0, or the tool box shown now
    BackChart back;
};

struct ChartScreen {
    // The superimposed view's tool box and its check box.
    bool toolBoxCheckShown = false;
    bool showToolBox = false;
    bool superimposeChecked = false;
    bool controlLimitsMenuShown = true;
    bool meanMedianShown = false;
    bool medianChosen = false;
    bool backShown = false;
    std::string backToolTip;  // "Back to " and the main title of that chart
    PartitionButtons partitions;
    // mnuBCDash, mnuBCBarData, mnuBCHistogramData, mnuBCHistogramDataNormal.
    bool histogramOfDataItemsShown = false;
    // mnuCLTrend, mnuCLDash3, mnuStatsCapability, mnuStatsGtype1Bottom, mnuStatsGtype1Lines.
    bool lowerChartItemsShown = false;
    // The six wavy-limit items of p and u charts.
    bool wavyItemsShown = false;
    bool showChartsTogether = false;
    bool changeChartEnabled = false;
    ChangeChartCaption changeChartButton;
    ChangeChartCaption frame;  // the frame's caption after the Back button's padding
};

// SetUpScreenPerChart's decisions for the working chart.
ChartScreen ScreenForChart(const WorkingChart& chart, const ChartScreenInput& input);

// The chart's last point: its last value, or its last sub-group.
Integer LastPointOf(const WorkingChart& chart);

// The widths of the point information on the status bar: the widest axis label with
// "Subgroup Number=XXX  Label=XXXXXXX", and that with the rest of the line.
struct PointInfoWidths {
    Single shortWidth = 0;
    Single longWidth = 0;
};
PointInfoWidths MeasurePointInfoWidths(const WorkingChart& chart,
                                       const std::function<Single(const std::string&)>& measure);

// Text widths kept from one set-up to the next while the font stays the same: the redraw of a
// long chart measures only the labels it has not met before. The cache empties itself when the
// font changes and when it has grown past its bound.
class TextWidthCache {
public:
    static constexpr std::size_t kMaximumEntries = 100000;
    // The text's width in the font named by fontKey, measured only when not kept yet.
    Single width(const std::string& fontKey, const std::string& text,
                 const std::function<Single(const std::string&)>& measure);
    std::size_t size() const { return widths_.size(); }

private:
    std::string fontKey_;
    std::unordered_map<std::string, Single> widths_;
};

// The point information's widths kept while the chart's axis labels and the font stay the same:
// a redraw of a long chart compares its labels with those last measured instead of looking each
// one up. Labels that did change are measured through the text width cache.
class PointInfoWidthsCache {
public:
    PointInfoWidths widths(const WorkingChart& chart, const std::string& fontKey,
                           const std::function<Single(const std::string&)>& measure);

private:
    bool sameAsMeasured(const WorkingChart& chart, const std::string& fontKey) const;

    bool measured_ = false;
    std::string fontKey_;
    std::vector<std::string> labels_;
    PointInfoWidths widths_;
    TextWidthCache texts_;
};

}  // namespace vg
