// Edit > Advanced Copy/Cut/Delete: chosen parts of the chart's data for a range of points, copied
// to the clipboard as a table under a header line of fixed keywords, or deleted, or both.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/dataentry/clipboard_table.h"
#include "varigram/model/working_chart.h"

namespace vg {

// The parts, in the order of the dialog's boxes and of the table's columns.
enum class AdvancedPart {
    labels,
    data,
    plottedValues,
    comments,
    symbols,
    logNumbers,
    colours,
    graphTexts,
    splits,
};
inline constexpr std::size_t kAdvancedPartCount = 9;
using AdvancedParts = std::array<bool, kAdvancedPartCount>;

// The settings key under which the dialog keeps each part's tick ("label", "data", ...).
const char* AdvancedPartSettingKey(AdvancedPart part);

// The dialog's ticks as the settings keep them (section "AdvancedCopySettings"): labels and data
// are ticked until the user chooses otherwise. Log numbers belong to sub-group charts only: for
// any other chart their tick is not read (it is off) and not written, so that it is kept.
AdvancedParts ReadAdvancedCopyTicks(bool subgroupChart);
void SaveAdvancedCopyTicks(const AdvancedParts& ticks, bool subgroupChart);

// The width of a text in the chart's graph-text font, in any unit (the width of "X" sets the scale).
using GraphTextWidth = std::function<double(const std::string& text)>;

// Whether graph text n (1 to NumGraphText) falls within point p: its left end, its right end
// (its width measured in units of c letters "X", c from 1 to 10 by the number of points) or the
// end of its pointer line lies from p up to p + 1.
bool GraphTextFallsWithin(const WorkingChart& chart, Integer n, Long point, const GraphTextWidth& width);

// The table of the parts for points first to last (either order): the header line of keywords,
// then one line per point, TAB between cells and CR LF after every line. Log numbers only exist
// for sub-group charts.
std::string AdvancedCopyText(const WorkingChart& chart, AdvancedParts parts, Long first, Long last,
                             const GraphTextWidth& width);

// Deletes the parts for points first to last inside the running command: data emptied, user
// labels, comments and log numbers cleared, symbols and colours back to the defaults, the graph
// texts within the range removed and the split information taken out.
void AdvancedDelete(WorkingChart& chart, AdvancedParts parts, Long first, Long last, const GraphTextWidth& width);

// The points of the grid's selection: rows, or columns of a sub-group chart, in ascending order.
struct PointRange {
    Long first = 0;
    Long last = 0;
};
PointRange SelectedPoints(const WorkingChart& chart, const GridSelection& selection);

// The menu command with the dialog's choice ("copy", "cut", "delete"; the first two letters
// count; "" or "cancel" does nothing). Returns the text for the clipboard of a copy or a cut. A
// copy changes nothing and records nothing; a cut or a delete is one undo step ("Advanced Cut",
// "Advanced Delete") that sets the window up again, and does nothing at all while the chart's
// data are locked. Other actions show "Incorrect parameter ...".
std::optional<std::string> AdvancedCopyCutDelete(const std::string& action, AdvancedParts parts,
                                                 const GridSelection& selection, const GraphTextWidth& width);

}  // namespace vg
