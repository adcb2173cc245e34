/*
 * Turns chart slots and parts into what the scatter window lists, labels and plots, and on closing
 * writes the choices back. Slots are looked up afresh on each call, so one that no longer holds a
 * chart gives empty or default results. Part numbers are folded to 0 or 1 before they select a
 * title or are returned as an axis's or partner's part. Closing first loads the chart to be left
 * current, then records its Y-axis partner where that applies, and last applies the default
 * picture and options to the working chart.
 */
#include "varigram/scatter/logic/scatter_view.h"

#include <algorithm>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/commands/chart_command.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/scatter/logic/scatter_points.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

using namespace chart_type;

bool hasRangePart(Integer chartType) { return chartType == kSingleMeasurements || chartType == kSubgroup; }

const clsVGFile* slotChart(Integer slot) { return ChartSlots().contains(slot) ? &ChartSlots()(slot) : nullptr; }

// Anything but 0 counts as the second part, which keeps the result a valid index into two-entry
// titles.
Integer partIndex(Integer part) { return part != 0 ? 1 : 0; }

}  // namespace

Integer ChartListItemData(Integer slot, bool rangePart) { return static_cast<Integer>(slot * 2 + (rangePart ? 1 : 0)); }

// Undoes ChartListItemData: 7 halves to 3.5, so the slot is 3 and the remainder 7 - 6 gives part
// 1.
ChartListItem GetChartListItem(Integer itemData) {
    return {static_cast<Integer>(Int(itemData / 2.0)), static_cast<Integer>(itemData - 2 * Int(itemData / 2.0))};
}

std::vector<ChartListEntry> ChartListEntries(const std::string& caption, Integer slot, const clsVGFile& chart) {
    std::vector<ChartListEntry> entries{{caption, ChartListItemData(slot, false)}};
    if (chart.CType == kSubgroup) {
        entries.push_back({caption + (chart.SubGpSd != 0 ? " (S.D.)" : " (Range)"), ChartListItemData(slot, true)});
    } else if (chart.CType == kSingleMeasurements) {
        entries.push_back({caption + " (Ranges)", ChartListItemData(slot, true)});
    }
    return entries;
}

// An empty slot returns with no points and no parts. A chart without a range part stays on part 0
// even when another part is passed in.
ScatterAxisChoice ChooseScatterAxis(Integer slot, std::optional<Integer> part) {
    ScatterAxisChoice axis;
    axis.slot = slot;
    const clsVGFile* chart = slotChart(slot);
    if (chart == nullptr) return axis;
    axis.pointCount = ScatterPointCount(chart->CType, chart->TNVal, chart->NSam);
    if (!hasRangePart(chart->CType)) return axis;
    axis.hasParts = true;
    axis.part = partIndex(part ? *part : chart->GType);
    axis.firstPartCaption = GetChartPartName(-1, 0, chart->CType, chart->MedFlag, chart->SubGpSd, 0);
    axis.secondPartCaption = GetChartPartName(-1, 1, chart->CType, chart->MedFlag, chart->SubGpSd, 0);
    return axis;
}

// A negative slot means no partner. A remembered range part is refused if the chart now in that
// slot has none, since the slot may hold a different type of chart than before.
std::optional<ScatterPartner> RememberedScatterPartner(const WorkingChart& chart) {
    const Integer slot = chart.intScatterChartSlot;
    const clsVGFile* partner = slot >= 0 ? slotChart(slot) : nullptr;
    if (partner == nullptr || partner->TNVal <= 0) return std::nullopt;
    if (!hasRangePart(partner->CType) && chart.intScatterGType != 0) return std::nullopt;
    return ScatterPartner{slot, partIndex(chart.intScatterGType)};
}

// Two different parts of one chart, such as values against their moving ranges, are an ordinary
// scatter plot and take no lag.
bool IsAutoCorrelationMode(bool compareMode, const ScatterAxes& axes) {
    return !compareMode && axes.slot[0] == axes.slot[1] && axes.part[0] == axes.part[1];
}

ScatterTitles ScatterTitlesFor(const ScatterAxes& axes, bool lagMode) {
    ScatterTitles titles;
    titles.title = lagMode ? "Lagged Scatter Plot" : "Scatter Plot";
    for (int a = 0; a <= 1; ++a) {
        const clsVGFile* chart = slotChart(axes.slot[a]);
        if (chart == nullptr) continue;
        titles.axisTitle[a] = chart->Title(partIndex(axes.part[a]));
        titles.axisUnits[a] = chart->VAxis(partIndex(axes.part[a]));
    }
    return titles;
}

// Both axes get the same texts, since Y is the same series moved along by the lag.
ScatterTitles ScatterTitlesFor(const WorkingChart& chart, Integer part) {
    ScatterTitles titles;
    titles.title = "Lagged Scatter Plot";
    for (int a = 0; a <= 1; ++a) {
        titles.axisTitle[a] = chart.Title[partIndex(part)];
        titles.axisUnits[a] = chart.VAxis[partIndex(part)];
    }
    return titles;
}

Integer LagFromText(const std::string& text) {
    if (!IsNumeric(text)) return 0;
    try {
        const double value = CDbl(text);
        // Written as a negated test so that a value that is not a number also ends as no lag.
        if (!(value > 0)) return 0;
        // A lag beyond the largest chart leaves no pairs at all; it only has to stay a number.
        return CInt(std::min(value, 32767.0));
    } catch (const BasicError&) {
        return 0;
    }
}

// A comparison drawn from rows with no ticked chart takes the second branch, so it too leaves the
// X axis's chart loaded and its partner recorded.
void CloseScatterWindow(const ScatterClosing& closing) {
    if (closing.compareMode && closing.graphsFromRows && closing.firstTickedSlot) {
        LoadChartFromSlot(*closing.firstTickedSlot);
    } else {
        LoadChartFromSlot(closing.axes.slot[0]);
        // The chart remembers what its own scatter plot showed on the Y axis.
        WorkingChart& chart = workingChart();
        chart.intScatterChartSlot = closing.axes.slot[1];
        chart.intScatterGType = closing.axes.part[1];
        const Integer current = coreState().intCurrentChartSlot;
        // The partner goes into the stored chart as well as the working copy, so that the two
        // agree; the current slot is read only after the load above.
        if (ChartSlots().contains(current)) {
            ChartSlots()(current).ScatsWai = closing.axes.slot[1];
            ChartSlots()(current).ScatsGType = closing.axes.part[1];
        }
    }

    // The scatter plot's options are a view of the chart, not a change to undo.
    ChartCommand command(
        {.description = "Scatter Plot", .recording = UndoRecording::none, .update = WindowUpdate::redrawOnly});
    WorkingChart& chart = workingChart();
    // Kept before the assignment, because it is both an input to the new picture and what the test
    // for a change compares against.
    const std::string before = chart.strDefaultPictureFromAddOn;
    chart.strDefaultPictureFromAddOn = DefaultPictureFromCheckValue(closing.defaultPicture, before);
    // Saved in a statement of its own: inside the condition below, a changed picture could skip
    // the save by short-circuit.
    const bool slotWritten = SaveScatterSettings(closing.options, closing.compareMode, closing.graphsFromRows);
    if (!slotWritten && chart.strDefaultPictureFromAddOn == before) command.NothingChanged();
}

}  // namespace vg
