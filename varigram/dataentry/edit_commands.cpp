/*
 * Carries out the Edit menu's choices on the working chart. A command first tests whether it may
 * run and asks its questions, and opens its ChartCommand after that, so a cancelled question
 * starts no undo step. Cells are reached through a GridMap, a snapshot of the chart's size that
 * has to be fetched again once the chart has grown. Clear and Paste then take the same path:
 * CellAt finds the value behind a cell, StoreCellValue stores the entry, and TouchedPoints gathers
 * the points to derive at the end.
 */
#include "varigram/dataentry/edit_commands.h"

#include <algorithm>
#include <cmath>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "varigram/commands/chart_command.h"
#include "varigram/commands/chart_commands.h"
#include "varigram/dataentry/value_store.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/model_services.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/shift_data_along.h"
#include "varigram/undo/undo_history.h"

namespace vg {

namespace {

constexpr const char* kDifferentSizes = "Copy and Paste areas are different sizes.";
constexpr const char* kNoRoom =
    "Unable to increase the number of data to make room for selection. You are able to shift the data along to "
    "make room by clicking on Edit, and then Shift Data.";
constexpr const char* kPasteEmptiesValues =
    "Some of the pasted cells are empty or hold text that is not a number, and pasting them will empty the "
    "values in those cells.\r\n\r\nDo you wish to paste anyway?";
constexpr const char* kShiftLocked = "The data is locked, and so the data can not be shifted.";

// The touched points of a command that stores many cells, whose plotted values are worked out
// once each at the end.
class TouchedPoints {
public:
    void add(Long point) {
        first_ = std::min(first_, point);
        last_ = std::max(last_, point);
    }
    // Hands over one unbroken range, not a set: after adding points 3 and 7, points 4 to 6 are
    // derived too.
    void derive(WorkingChart& chart) const { DerivePoints(chart, first_, last_); }

private:
    // Starts far above last_, so the first add sets both ends. With nothing added the range runs
    // from 1073741824 down to -1, which is empty.
    Long first_ = 1L << 30;
    Long last_ = -1;
};

// The whole selection emptied, as Clear does, inside the running command.
void emptyCells(WorkingChart& chart, const GridMap& map, const GridRect& rect) {
    TouchedPoints touched;
    for (Long r = rect.top; r <= rect.bottom; ++r) {
        for (Long c = rect.left; c <= rect.right; ++c) {
            // A selection can take in heading cells, or places past the last value of a sub-group
            // chart. CellAt gives nothing for these and they are passed over.
            const std::optional<CellRef> cell = CellAt(map, r, c);
            if (!cell) continue;
            StoreCellValue(chart, map, *cell, EmptyCellEntry(), StoreMode::refresh);
            touched.add(cell->point);
        }
    }
    touched.derive(chart);
}

// Whether a field of the block that holds no value, without saying so, would land on a cell
// holding a value.
bool pasteWouldEmptyValues(const WorkingChart& chart, const GridMap& map, const PastedBlock& block, Long top,
                           Long left) {
    for (Long i = 0; i < block.rowCount(); ++i) {
        const std::vector<std::string>& fields = block.rows[std::size_t(i)];
        for (Long j = 0; j < Long(fields.size()); ++j) {
            // The map is the one from before any growth, so fields bound for points that do not
            // exist yet find no cell and raise no question. A cell with flag 0 has no value to
            // lose and raises none either.
            const std::optional<CellRef> cell = CellAt(map, top + i, left + j);
            if (cell && CellFlag(chart, *cell) != 0 && EmptiesWithoutSayingSo(fields[std::size_t(j)])) return true;
        }
    }
    return false;
}

// The grid's size that the block needs: a chart grows by points (a sub-group chart by sub-groups),
// and a block that runs past the other edge is cut there. 0 when no growth is needed.
Long pointsNeeded(const GridMap& map, GridRect& block) {
    Long needed = 0;
    // Row 1 holds point 0, so a block's bottom row is also the count of points it needs. With 20
    // points the map has 21 rows and its last row is 20; a block ending at row 25 needs 25 points.
    // The edge that can grow stays uncut in the rectangle, and PasteCommand trims it after the
    // growth.
    if (block.bottom > map.rows - 1) {
        if (map.layout == GridLayout::subgroup)
            block.bottom = map.rows - 1;
        else
            needed = block.bottom;
    }
    // The same sum for the columns: sub-group column c needs c sub-groups. Elsewhere the columns
    // are fixed, so in a p chart (3 columns with the heading) a block reaching column 4 is cut to
    // 2.
    if (block.right > map.cols - 1) {
        if (map.layout == GridLayout::subgroup)
            needed = block.right;
        else
            block.right = map.cols - 1;
    }
    return needed;
}

void pasteFields(WorkingChart& chart, const GridMap& map, const PastedBlock& block, const GridRect& at) {
    TouchedPoints touched;
    for (Long i = 0; i < block.rowCount() && at.top + i < map.rows; ++i) {
        const std::vector<std::string>& fields = block.rows[std::size_t(i)];
        // Runs over this row's own fields, so a row with fewer fields than the others leaves the
        // cells to its right as they were. Fields past the right edge are dropped by CellAt.
        for (Long j = 0; j < Long(fields.size()); ++j) {
            const std::optional<CellRef> cell = CellAt(map, at.top + i, at.left + j);
            if (!cell) continue;
            StoreCellValue(chart, map, *cell, PastedFieldEntry(fields[std::size_t(j)]), StoreMode::refresh);
            touched.add(cell->point);
        }
    }
    touched.derive(chart);
}

// The labels read go to the pasted points in order (down the rows, or along the sub-groups),
// missing ones as empty labels; the chart's labels become the user's own.
void pasteLabels(WorkingChart& chart, const GridMap& map, const PastedBlock& block, const GridRect& at) {
    const bool subgroups = map.layout == GridLayout::subgroup;
    // Grid column 1 or row 1 stands for point 0, hence the minus 1.
    const Long first = subgroups ? at.left - 1 : at.top - 1;
    const Long count = subgroups ? at.colCount() : at.rowCount();
    for (Long i = 0; i < count && first + i <= map.lastPoint; ++i)
        chart.HAxL[first + i] = std::size_t(i) < block.labels.size() ? block.labels[std::size_t(i)] : std::string();
    // The same value as kUserLabels in grid_mouse.cpp, which LabelClick and the popup's Edit Label
    // item require before they let a label be edited.
    chart.HAxLT = 5;
}

// Shared by the prompt and the undo description, so both use the same word.
std::string shiftWord(const WorkingChart& chart) { return chart.CType == kSubGroupChartType ? "subgroups" : "places"; }

// A whole number from an answer, or nothing (with a beep) when it is none or out of the range.
std::optional<Integer> wholeAnswer(const std::string& answer, double lowest, double highest) {
    const std::optional<double> number = ReadUserNumber(answer);
    // The range is tested before rounding, so with a highest of 32767 an answer of 32767.2 is
    // refused, though it would round to a number in range.
    if (number && *number >= lowest && *number <= highest) {
        try {
            return CInt(*number);
        } catch (const BasicError&) {
            // Rounds past the range of a whole number.
        }
    }
    windows().messages.Beep();
    return std::nullopt;
}

}  // namespace

// EditMenuFor repeats the first two tests but knows nothing of the comment box, so an enabled Cut,
// Clear or Paste item does not replace this check.
bool GridDataEditable(const WorkingChart& chart, bool commentBoxShown) {
    return !chart.blnDataLocked && chart.ParetoNumber <= 0 && !commentBoxShown;
}

std::string CopyCommand(const GridSelection& selection) {
    const WorkingChart& chart = workingChart();
    std::string text;
    {
        // The inner block ends the busy state before the activity is stamped. There is no lock
        // test, so the cells of a locked chart can be copied too.
        const BusyScope busy;
        text = GridCopyText(chart, GridMapFor(chart), selection.rect());
    }
    StampLastActivity();
    return text;
}

bool ClearCommand(const GridSelection& selection, bool commentBoxShown) {
    WorkingChart& chart = workingChart();
    if (!GridDataEditable(chart, commentBoxShown)) return false;
    // Opened after the test above, so a refused Clear records nothing, and kept open until the
    // function returns, so the stores in emptyCells belong to this one step.
    ChartCommand command({.description = "Clear", .update = WindowUpdate::redrawOnly});
    windows().view.ShowSideGraph(false);
    emptyCells(chart, GridMapFor(chart), selection.rect());
    windows().view.ShowSideGraph(true);
    StampLastActivity();
    return true;
}

PasteOutcome PasteCommand(const std::string& text, const GridSelection& selection, bool commentBoxShown) {
    // Locked data, a Pareto chart, an open comment box and an empty text share one outcome: the
    // default, which is refused with a default selection.
    if (!GridDataEditable(workingChart(), commentBoxShown) || text.empty()) return {};
    const BusyScope busy;
    StampLastActivity();
    const PastedBlock block = ReadPastedText(text, KeepsColumnsWhenPasted(workingChart().CType));
    const GridRect selected = selection.rect();
    // A single selected cell takes a block of any size. With a larger selection both counts must
    // match, so a 3 by 2 block is turned away from a 2 by 3 selection.
    if (!selection.oneCell() && (selected.rowCount() != block.rowCount() || selected.colCount() != block.colCount())) {
        windows().progress.ProcessEvents();
        ShowMessageBox(kDifferentSizes, kBoxExclamation);
        return {PasteResult::differentSizes, selection};
    }
    // The rectangle the whole block would cover: 3 rows and 2 columns pasted at row 4, column 1
    // give rows 4 to 6 and columns 1 to 2. pointsNeeded then cuts the edge that cannot grow.
    GridRect at{selected.top, selected.left, selected.top + block.rowCount() - 1, selected.left + block.colCount() - 1};
    const Long needed = pointsNeeded(GridMapFor(workingChart()), at);

    // Asked before the chart grows, so declining leaves its size as it was.
    if (pasteWouldEmptyValues(workingChart(), GridMapFor(workingChart()), block, at.top, at.left) &&
        ShowMessageBox(kPasteEmptiesValues, kBoxQuestionYesNo + 256) != kAnswerYes)
        return {PasteResult::declined, selection};
    // The count is capped before the cast to Integer: a block ending at row 40000 asks for 32767
    // points, and the rows beyond are dropped later.
    if (needed > 0 && !SetNumberOfData(static_cast<Integer>(std::min<Long>(needed, 32767)), true)) {
        ShowMessageBox(kNoRoom, kBoxExclamation);
        return {PasteResult::noRoom, selection};
    }

    WorkingChart& chart = workingChart();
    // Mapped anew because the growth may have changed the number of points; the earlier map would
    // still end at the old edge and CellAt would drop the new cells.
    const GridMap map = GridMapFor(chart);
    // Needed when the count was capped above. pasteLabels takes its count from this rectangle, and
    // the returned selection must lie inside the grid.
    at.bottom = std::min(at.bottom, map.rows - 1);
    at.right = std::min(at.right, map.cols - 1);
    {
        // Carried labels call for a wider update than values alone. The surrounding block ends the
        // command before the outcome is returned.
        ChartCommand command({.description = "Paste",
                              .update = block.hasLabels ? WindowUpdate::setupKeepingGrid : WindowUpdate::redrawOnly});
        windows().view.ShowSideGraph(false);
        pasteFields(chart, map, block, at);
        if (block.hasLabels) pasteLabels(chart, map, block, at);
        windows().view.ShowSideGraph(true);
    }
    return {PasteResult::pasted, {at.top, at.left, at.bottom, at.right}};
}

GridSelection SelectAllCells(const GridMap& map) { return {1, 1, map.rows - 1, map.cols - 1}; }

std::string ShiftDataPrompt(const WorkingChart& chart) {
    const std::string word = shiftWord(chart);
    const std::string direction = chart.CType == kSubGroupChartType ? "left" : "up";
    return "By how many " + word + " do you wish to shift the data " + direction + "?\r\n" +
           "(This will enable new data to be added at the end of the existing data without increasing the total "
           "number of " +
           word + ".)";
}

void ShiftDataCommand(const AskForText& ask) {
    WorkingChart& chart = workingChart();
    if (chart.blnDataLocked) {
        ShowMessageBox(kShiftLocked, kBoxExclamation);
        return;
    }
    const std::string answer = ask(ShiftDataPrompt(chart), "Shift Data", {});
    if (answer.empty()) return;
    const std::optional<Integer> count = wholeAnswer(answer, 0, 32767);
    if (!count) return;
    // Opened after the answer has been read, so a cancelled or wrong answer leaves no undo step. A
    // count of 0 is accepted and does open one.
    ChartCommand command({.description = "Shift Data " + std::to_string(*count) + " " + shiftWord(chart)});
    if (!ShiftDataAlong(chart, *count)) chart.SplitNone[0] = kFalse;
}

std::string NumberOfDataPrompt(const WorkingChart& chart) {
    // Str puts a blank before a positive number, as in Basic, which is why the texts below end in
    // "2 -" without one.
    const std::string largest = Str(Long(CallMaximumNumberOfPoints()));
    std::string prompt = chart.CType == kSubGroupChartType ? "Please input the number of sub-groups (2 -"
                                                           : "Please input the number of data (2 -";
    prompt += largest + ")";
    if (chart.blnDataLocked) prompt += "\r\n(The data is locked, and so this value will not be changed.)";
    return prompt;
}

void NumberOfDataCommand(const AskForText& ask) {
    const BusyScope busy;
    // Stamps the activity from its destructor, so each return below is covered, cancelled and
    // wrong answers included.
    struct StampAtEnd {
        ~StampAtEnd() { StampLastActivity(); }
    } stamp;
    const WorkingChart& chart = workingChart();
    // NSam and TNVal are last indexes, so the count is one more: a TNVal of 19 offers "20" as the
    // default.
    const Long current = chart.CType == kSubGroupChartType ? Long(chart.NSam) + 1 : Long(chart.TNVal) + 1;
    const std::string answer = ask(NumberOfDataPrompt(chart), "Number of data", std::to_string(current));
    // The lock is tested after the question, because the prompt is what tells the user that the
    // value will not change.
    if (chart.blnDataLocked || answer.empty()) return;
    // Lets through what fits an Integer. The limits named in the prompt are not tested here; a
    // count that SetNumberOfData turns down ends in the beep below.
    const std::optional<Integer> count = wholeAnswer(answer, -32768, 32767);
    if (!count) return;
    if (!SetNumberOfData(*count, true)) windows().messages.Beep();
}

void ColumnDescriptionCommand(Long index, const AskForText& ask) {
    WorkingChart& chart = workingChart();
    if (chart.blnDataLocked || chart.ParetoNumber > 0 || GridMapFor(chart).layout != GridLayout::pu) return;
    if (index < 0 || index > 1) return;
    const std::string answer =
        ask("Please enter the new column description", "Column Descriptions", chart.strpuColDescription[index]);
    // The input box returns an empty text for Cancel as well as for a cleared field, so the reset
    // has to be confirmed before the old description is replaced.
    if (answer.empty() && ShowMessageBox("Do you wish to reset the column desctription to the default?",
                                         kBoxOkCancel + kBoxQuestion + 256) != kAnswerOk)
        return;
    ChartCommand command({.description = "Column Descriptions"});
    chart.strpuColDescription[index] = answer.empty() ? DefaultPuColumnHeading(chart.CType, index) : answer;
}

EditMenuState EditMenuFor(const WorkingChart& chart, const GridSelection& selection, bool clipboardHasText) {
    EditMenuState state;
    const bool editable = !chart.blnDataLocked && chart.ParetoNumber <= 0;
    state.pasteEnabled = clipboardHasText && editable;
    state.cutEnabled = state.clearEnabled = editable;
    state.lockedChecked = chart.blnDataLocked;
    state.undoEnabled = !chart.blnDataLocked && CanUndo();
    state.redoEnabled = !chart.blnDataLocked && CanRedo();
    const GridMap map = GridMapFor(chart);
    // Outside sub-group charts a comment belongs to the row's point, so a selection across both
    // columns of one p or u row still counts. In a sub-group chart it belongs to one value, so a
    // single cell is required.
    state.commentEnabled =
        selection.row == selection.rowSel && (map.layout != GridLayout::subgroup || selection.col == selection.colSel);
    if (state.commentEnabled) {
        const std::optional<CellRef> cell = CellAt(map, selection.row, selection.col);
        // The bound is tested before the array is read; an index past the end of Comments counts
        // as no comment.
        state.deleteCommentEnabled =
            cell && cell->comment <= chart.Comments.upper() && !chart.Comments[cell->comment].empty();
    }
    state.shiftCaption = map.layout == GridLayout::subgroup ? "&Shift Data Left" : "&Shift Data Up";
    return state;
}

}  // namespace vg
