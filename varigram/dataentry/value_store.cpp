/*
 * Writes one entry into a cell's value and flag and brings the figures that depend on it up to
 * date. StoreEditedValue finds the cell, opens a ChartCommand unless the mode is quiet, and inside
 * it runs StoreCellValue and then DerivePoints, which needs the new value and flags in place.
 * Flags are 0 for missing, -1 for ordinary and 1 for questioned.
 */
#include "varigram/dataentry/value_store.h"

#include <cstdlib>
#include <optional>

#include "runtime/conversions.h"
#include "runtime/strings.h"
#include "varigram/commands/chart_command.h"
#include "varigram/dataentry/typed_cell_store.h"
#include "varigram/model/point_values.h"
#include "varigram/stats/chart_types.h"
#include "varigram/undo/undo_restore.h"

namespace vg {

namespace {

Integer& flagOf(WorkingChart& chart, const CellRef& cell) {
    return cell.array == CellArray::r ? chart.RDataI[cell.value] : chart.XDataI[cell.value];
}

Single& valueOf(WorkingChart& chart, const CellRef& cell) {
    return cell.array == CellArray::r ? chart.RData[cell.value] : chart.XData[cell.value];
}

// The combined flag of a p or u point: 0 when either value is missing, -1 when both are
// ordinary, 1 when one is questioned.
Integer combinedFlag(Integer first, Integer second) {
    // A missing value outweighs a questioned one: 0 and 1 give 0, while -1 and 1 give 1.
    if (first == 0 || second == 0) return 0;
    return first == -1 && second == -1 ? -1 : 1;
}

}  // namespace

std::string StoreCellValue(WorkingChart& chart, const GridMap& map, const CellRef& cell, const CellEntry& entry,
                           StoreMode mode) {
    // Being a reference, this changes XDataI or RDataI directly, so the combined flag further down
    // already sees the new state.
    Integer& flag = flagOf(chart, cell);
    if (entry.number) {
        valueOf(chart, cell) = CSng(*entry.number);
        flag = entry.kind;
    } else if (entry.kind == kEntryCrossOut) {
        // Switches between present and missing: -1 or 1 becomes 0, and 0 becomes -1. The number is
        // left in place so that it can come back, but a questioned value returns as an ordinary
        // one.
        flag = entry.emptyText ? Integer(0) : static_cast<Integer>(std::abs(flag) - 1);
    } else if (entry.kind == kEntryQuestion) {
        // Swaps -1 and 1; a missing value, 0, stays missing.
        flag = static_cast<Integer>(-flag);
    }

    // The texts written: the cell itself, or for p and u charts column 2 and then column 1.
    std::string editBox;
    std::optional<std::string> lastShown;
    const auto write = [&](const CellRef& shown) {
        const std::string text = CellText(chart, shown);
        // An "X" empties the edit box text but leaves lastShown at the text before it, so the two
        // can come from different columns.
        editBox = text == "X" ? std::string() : LTrim(text);
        if (text != "X") lastShown = text;
    };
    if (map.layout == GridLayout::pu) {
        const Long point = cell.point;
        chart.PGVI[point] = combinedFlag(chart.XDataI[point], chart.RDataI[point]);
        // Column 1 is written last, so its text is the one returned even when column 2 was edited.
        write({CellArray::r, point, point, point});
        write({CellArray::x, point, point, point});
    } else {
        write(cell);
    }
    // The first character is tested on the untrimmed text. When both columns show "X" there is no
    // text to test and the entry's own kind decides.
    const bool questioned =
        mode == StoreMode::quiet || !lastShown ? entry.kind == kEntryQuestion : lastShown->front() == '?';
    if (!questioned) chart.blnLimitsUpdated = false;
    return editBox;
}

void DerivePoints(WorkingChart& chart, Long first, Long last) {
    if (first > last) return;
    if (chart.CType == chart_type::kCusum) {
        // Later sums build on earlier ones, so one call from the first changed point does for all.
        DerivePointValues(chart, static_cast<Integer>(first));
        return;
    }
    for (Long p = first; p <= last; ++p) DerivePointValues(chart, static_cast<Integer>(p));
}

StoreOutcome StoreEditedValue(Long row, Long col, const CellEntry& entry, StoreMode mode) {
    WorkingChart& chart = workingChart();
    if (chart.blnDataLocked) return {};
    const GridMap map = GridMapFor(chart);
    const std::optional<CellRef> cell = CellAt(map, row, col);
    if (!cell) return {};

    StoreOutcome outcome;
    outcome.point = cell->point;
    // Shared by the three modes, which differ only in the command around it.
    const auto store = [&] {
        chart.blnChartChanged = true;
        outcome.editBoxText = StoreCellValue(chart, map, *cell, entry, mode);
        DerivePoints(chart, cell->point, cell->point);
        outcome.stored = true;
    };
    if (mode == StoreMode::quiet) {
        store();
    } else if (mode == StoreMode::typed) {
        // The command is made before the store and lives to the end of the branch, so the change
        // falls within it.
        ChartCommand command({.description = {},
                              .undoKind = kUndoTypedValues,
                              .recording = UndoRecording::typedValue,
                              .update = WindowUpdate::redrawOnly,
                              .typedRow = static_cast<Integer>(row),
                              .typedCol = static_cast<Integer>(col)});
        store();
    } else {
        // Inside a command that records its own step this is part of it; alone it records nothing.
        ChartCommand command({.description = {}, .recording = UndoRecording::none, .update = WindowUpdate::redrawOnly});
        store();
    }
    return outcome;
}

StoreOutcome StoreEditedValue(Long row, Long col, const std::string& text, StoreMode mode) {
    return StoreEditedValue(row, col, ReadCellEntry(text), mode);
}

void InstallTypedCellStore() {
    // Quiet mode makes no ChartCommand, so putting a value back adds no undo step of its own.
    setTypedCellStore(
        [](Integer row, Integer col, const std::string& text) { StoreEditedValue(row, col, text, StoreMode::quiet); });
}

}  // namespace vg
