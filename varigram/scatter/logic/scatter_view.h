// The scatter window's rules without the window: the entries of its chart lists, what each axis
// shows of its chart, the remembered partner of a chart, lag mode, the plot's titles, the lag of
// the lag box, and what closing the window leaves the chart with.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/model/vg_file.h"
#include "varigram/model/working_chart.h"
#include "varigram/scatter/logic/scatter_options.h"
#include "varigram/scatter/logic/scatter_plot.h"

namespace vg {

// ---- The chart lists ---------------------------------------------------------------------

// An entry's item data: slot x 2 + part (1 for the range part), and back.
Integer ChartListItemData(Integer slot, bool rangePart);
struct ChartListItem {
    Integer slot = 0;
    Integer part = 0;
};
ChartListItem GetChartListItem(Integer itemData);

// The comparison list's entries of one open chart: its caption, and for a sub-group chart the
// caption with " (S.D.)" or " (Range)" (by the chart's own S.D. flag), for a single-measurements
// chart with " (Ranges)".
struct ChartListEntry {
    std::string text;
    Integer itemData = 0;
};
std::vector<ChartListEntry> ChartListEntries(const std::string& caption, Integer slot, const clsVGFile& chart);

// ---- The axes --------------------------------------------------------------------------

// What an axis shows of the chart in the slot: its part, its last point (the last sub-group of
// a sub-group chart), and for a chart with a range part the captions of the two part options.
struct ScatterAxisChoice {
    Integer slot = 0;
    Integer part = 0;
    Integer pointCount = 0;
    bool hasParts = false;
    std::string firstPartCaption, secondPartCaption;
};
// The part is the chart's own part shown, or the part given (the remembered partner's).
ScatterAxisChoice ChooseScatterAxis(Integer slot, std::optional<Integer> part = std::nullopt);

// The chart and part last put on the Y axis for the chart, when that chart is still open with
// data and the part is one it has.
struct ScatterPartner {
    Integer slot = 0;
    Integer part = 0;
};
std::optional<ScatterPartner> RememberedScatterPartner(const WorkingChart& chart);

// The window's axes and mode.
struct ScatterAxes {
    std::array<Integer, 2> slot{0, 0};
    std::array<Integer, 2> part{0, 0};
    std::array<Integer, 2> pointCount{0, 0};
};

// Both axes show the same part of the same chart, outside compare mode: the Y axis is the X
// series shifted by the lag.
bool IsAutoCorrelationMode(bool compareMode, const ScatterAxes& axes);

// "Scatter Plot" ("Lagged Scatter Plot" in lag mode), and each axis's chart title and
// vertical-axis title of its part.
ScatterTitles ScatterTitlesFor(const ScatterAxes& axes, bool lagMode);
ScatterTitles ScatterTitlesFor(const WorkingChart& chart, Integer part);

// The lag of the lag box's text: its whole value when it is a number above 0, else 0 (no lag).
Integer LagFromText(const std::string& text);

// ---- Closing -----------------------------------------------------------------------------

struct ScatterClosing {
    ScatterAxes axes;
    bool compareMode = false;
    bool graphsFromRows = false;
    std::optional<Integer> firstTickedSlot;  // the comparison's first ticked chart
    Integer defaultPicture = kUnticked;      // the "Make as Default Chart" box
    ScatterOptions options;
};

// What closing the window leaves: the chart drawn row by row, or else the X axis's chart, loaded
// and current, the latter remembering the Y axis as its partner; its default picture from the
// box; the options saved. The chart counts as changed only when its default picture or its
// slot changed.
void CloseScatterWindow(const ScatterClosing& closing);

}  // namespace vg
