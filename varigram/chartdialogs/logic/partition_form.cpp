#include "varigram/chartdialogs/logic/partition_form.h"

#include <cmath>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/commands/chart_command.h"
#include "varigram/drawing/partitions.h"
#include "varigram/model/core_state.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

const char* const kPointsMissing = "Please enter the number of points per partition.";
const char* const kInapplicable = "The number of data makes the partitions inapplicable.";

bool isPartitionDigit(char c) { return c >= '1' && c <= '0' + kMostPartitions; }

// A number of the entries taken to the nearest whole number; nothing when it is no number or
// beyond 16 bits.
std::optional<Integer> wholeEntry(const std::string& text) {
    const std::optional<double> number = ReadEntryNumber(text);
    if (!number) return std::nullopt;
    try {
        return CInt(*number);
    } catch (const BasicError&) {
        return std::nullopt;
    }
}

// The count of points per partition that OK stores: the whole part of the number, which must fit
// the 16 bits the chart keeps it in.
std::optional<Integer> storedPointsPerPartition(const std::string& text) {
    const std::optional<double> number = ReadEntryNumber(text);
    if (!number) return std::nullopt;
    const double whole = Int(*number);
    if (whole < -32768 || whole > 32767) return std::nullopt;
    return static_cast<Integer>(whole);
}

// Whether the entries ask for partitions that the data cannot fill; entries that are no numbers,
// or ask for fewer than two partitions, cannot.
bool inapplicable(const PartitionEntries& entries) {
    const std::optional<Integer> partitions = wholeEntry(entries.partitions);
    if (!partitions || *partitions < 2 || *partitions > kMostPartitions) return false;
    double points = 0;
    if (entries.everyPoints) {
        // A count beyond 16 bits is still a count that no chart's data fill.
        const std::optional<double> number = ReadEntryNumber(entries.pointsPerPartition);
        if (!number) return false;
        points = std::nearbyint(*number);
    }
    return !PartitionsApply(points, *partitions);
}

// OK and No Partitions record their step "Partitions"; while the data are locked the change is
// made all the same, under no step and without marking the chart as changed.
template <class Change>
void changePartitions(Change&& change) {
    WorkingChart& c = workingChart();
    if (!c.blnDataLocked) {
        ChartCommand command({.description = "Partitions",
                              .undoKind = kUndoWholeChartWithoutComments,
                              .update = WindowUpdate::redrawOnly});
        change(c);
        return;
    }
    const bool changed = c.blnChartChanged;
    {
        ChartCommand command({.description = "Partitions",
                              .recording = UndoRecording::none,  // the locked data are not saved
                              .update = WindowUpdate::redrawOnly});
        change(c);
    }
    c.blnChartChanged = changed;
}

}  // namespace

PartitionsView PartitionsViewFor(const WorkingChart& c) {
    PartitionsView view;
    view.partitions = EntryText(Long{c.NumPartitions});
    view.addNumberToTitle = c.blnAddPartitionNumberToTitle;
    view.locked = c.blnDataLocked;
    Integer points = GetPointsPerPartition();
    if (points < 2) {
        // Fewer than two points per partition mean even cutting, which the chart keeps as 0.
        points = 0;
        SetPointsPerPartition(0);
    }
    view.everyPoints = points != 0;
    if (view.everyPoints) view.pointsPerPartition = EntryText(Long{points});
    return view;
}

PartitionKey PartitionCountKey(char key) {
    if (key == '\b') return PartitionKey::passes;
    return isPartitionDigit(key) ? PartitionKey::replacesText : PartitionKey::swallowed;
}

std::optional<std::string> CorrectedPartitionCount(const std::string& text) {
    if (text.empty()) return std::nullopt;
    if (text.size() != 1 || !isPartitionDigit(text[0])) return std::string("1");
    return text;
}

std::vector<Integer> PartitionCutPositions(const PartitionEntries& entries, Integer width) {
    const std::optional<Integer> partitions = wholeEntry(entries.partitions);
    std::optional<Integer> points = Integer{0};
    if (entries.everyPoints) points = wholeEntry(entries.pointsPerPartition);
    if (!partitions || !points || *partitions < 2 || *partitions > kMostPartitions) return {};
    const WorkingChart& c = workingChart();
    const Integer last = c.CType == chart_type::kSubgroup ? c.NSam : c.TNVal;
    // A chart of a single point has nothing to cut, and nothing to divide the width by; data too
    // few for the partitions are cut nowhere (the whole chart is one partition).
    if (last < 1 || !PartitionsApply(*points, *partitions)) return {};
    std::vector<Integer> cuts;
    for (Integer i = 0; i + 1 < *partitions; ++i) {
        const PartitionRange range = GetPartitionStartEnd(i, *points, *partitions);
        cuts.push_back(static_cast<Integer>(Int(double(range.endPoint) * width / last + 0.5)));
    }
    return cuts;
}

bool InapplicablePartitionsNotice::Check(const PartitionEntries& entries) {
    if (!inapplicable(entries)) return false;
    if (shownFor_ != entries) ShowMessageBox(kInapplicable, kBoxExclamation);
    shownFor_ = entries;
    return true;
}

DialogOk PartitionsOk(const PartitionEntries& entries, InapplicablePartitionsNotice& notice) {
    // The entry holds one digit 1 to 6 or nothing, which counts as 1.
    const std::string partitionsText = CorrectedPartitionCount(entries.partitions).value_or("1");
    std::optional<Integer> points = Integer{0};
    if (entries.everyPoints) {
        points = storedPointsPerPartition(entries.pointsPerPartition);
        if (!points) {
            ShowMessageBox(kPointsMissing, kBoxExclamation);
            return DialogOk::stayOpen;
        }
    }
    const Integer partitions = static_cast<Integer>(partitionsText[0] - '0');
    notice.Check(entries);
    changePartitions([&](WorkingChart& c) {
        c.NumPartitions = partitions;
        c.blnAddPartitionNumberToTitle = entries.addNumberToTitle;
        SetPointsPerPartition(*points);
    });
    coreState().blnNeedsRedraw = kTrue;
    return DialogOk::confirmed;
}

void NoPartitions() {
    changePartitions([](WorkingChart& c) { c.NumPartitions = 1; });
    coreState().blnNeedsRedraw = kTrue;
}

}  // namespace vg
