/*
 * Decides what a mouse action on the data grid means and carries out two edits of a point. The hit
 * tests work from pixel positions and a GridMap and hand back a comment index or a point, or
 * nothing when the click means neither. The menu functions read the chart's state and leave it
 * unchanged. SetPointSymbol and EditPointLabel do change the chart, each testing the lock and the
 * point's range itself before it opens a ChartCommand.
 */
#include "varigram/dataentry/grid_mouse.h"

#include <cstdlib>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/strings.h"
#include "varigram/addons/call/symbols_significance.h"
#include "varigram/commands/chart_command.h"
#include "varigram/dataentry/point_comments.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

namespace {

constexpr Integer kUserLabels = 5;

bool subgroups(const GridMap& map) { return map.layout == GridLayout::subgroup; }

bool pointInChart(const BoundedArray<Integer>& array, Long point) {
    return point >= array.lower() && point <= array.upper();
}

}  // namespace

int LeftPressKind(double x, double y, double rowHeight, double headingWidth, double gridWidth, double gridHeight,
                  int previousKind) {
    // Headings are tested first and include their border: with a row height of 20, a press at y =
    // 20 is a heading press and one at 21 can be a body press. A press beyond the grid's cells
    // changes nothing and keeps the previous kind.
    if (y <= rowHeight || x <= headingWidth) return kPressHeading;
    if (x <= gridWidth && y < gridHeight) return kPressBody;
    return previousKind;
}

bool RightPressOpensMenu(double x, double y, double headingHeight, double headingWidth) {
    return y >= headingHeight && x > headingWidth;
}

bool InCommentIconStrip(const GridMap& map, const GridHit& hit, double x, double iconWidth) {
    if (hit.row < 1 || hit.col < 1) return false;
    if (!subgroups(map) && hit.col != 1) return false;
    const double right = hit.left + hit.width;
    // The left edge counts and the right one does not, so neighbouring cells never share a pixel.
    // A cell at 100 that is 80 wide, with an icon of 12, has its strip from 168 up to, but not
    // including, 180.
    return x >= right - iconWidth && x < right;
}

std::optional<Long> CommentIconUnder(const WorkingChart& chart, const GridMap& map, const GridHit& hit, double x,
                                     double iconWidth) {
    if (!InCommentIconStrip(map, hit, x, iconWidth)) return std::nullopt;
    const std::optional<Long> index = CommentIndexOfCell(map, hit.row, hit.col);
    // The strip is there in each cell that can carry a comment, but the icon counts as hit just
    // where a comment text is stored.
    if (!index || StoredCommentAt(chart, *index).empty()) return std::nullopt;
    return index;
}

std::optional<Long> CommentClick(const WorkingChart& chart, const GridMap& map, const GridHit& press, double pressX,
                                 const GridHit& release, double releaseX, double iconWidth) {
    // Press and release must fall in the icon strip of the same cell, so dragging onto an icon or
    // off it opens nothing. Whether a comment exists is tested at the release.
    if (press.row != release.row || press.col != release.col) return std::nullopt;
    if (!InCommentIconStrip(map, press, pressX, iconWidth)) return std::nullopt;
    return CommentIconUnder(chart, map, release, releaseX, iconWidth);
}

std::optional<Long> LabelClick(const WorkingChart& chart, const GridMap& map, const GridSelection& current,
                               const LabelClickInput& in, bool userLabelsSwitch) {
    if (chart.HAxLT != kUserLabels || !userLabelsSwitch) return std::nullopt;
    if (subgroups(map)) {
        // The click is matched against the current cell's column, not a hit cell, and a selection
        // over several columns gives nothing. With column 4 current, a click in its heading
        // returns point 3.
        if (in.y <= in.rowHeight && current.col == current.colSel && in.x >= in.currentColLeft &&
            in.x < in.currentColLeft + in.colWidth)
            return current.col - 1;
        return std::nullopt;
    }
    if (in.x < in.headingWidth && current.row == current.rowSel && in.y >= in.currentRowTop &&
        in.y < in.currentRowTop + in.rowHeight)
        return current.row - 1;
    return std::nullopt;
}

std::string GridToolTip(const WorkingChart& chart, const GridHit& hit) {
    const bool pu = chart.CType == chart_type::kP || chart.CType == chart_type::kU;
    if (pu && hit.row == 0 && hit.col >= 1) return "Double click to change column description";
    return {};
}

PopupMenuState PopupMenuFor(const WorkingChart& chart, const GridSelection& s, bool clipboardHasText) {
    const bool subgroup = chart.CType == kSubGroupChartType;
    const bool locked = chart.blnDataLocked;
    const bool pareto = chart.ParetoNumber > 0;
    // Question marks and comments belong to a value, so in a sub-group chart they need a single
    // cell. Symbols and labels belong to a point, so there onePoint also accepts several rows of
    // one column. In other layouts the two tests are the same.
    const bool oneCell = s.row == s.rowSel && (!subgroup || s.col == s.colSel);
    const bool onePoint = subgroup ? s.col == s.colSel : s.row == s.rowSel;
    PopupMenuState state;
    state.questionEnabled = oneCell && !locked;
    state.cutEnabled = !locked && !pareto;
    state.copyEnabled = true;
    state.pasteEnabled = clipboardHasText && !locked && !pareto;
    state.commentEnabled = state.questionEnabled;
    state.editLabelEnabled = onePoint && !locked && chart.HAxLT == kUserLabels;
    state.symbolEnabled = onePoint && !locked;
    return state;
}

std::string PopupItemCaption(int index) {
    // The position is the item's index, separators included, so a new item shifts the indexes of
    // those after it.
    static const char* const captions[kPopupItems] = {"?", "-",        "Cu&t",        "&Copy",  "&Paste",
                                                      "-", "Co&mment", "Edit &Label", "&Symbol"};
    return index >= 0 && index < kPopupItems ? captions[index] : "";
}

std::string SymbolItemCaption(int index) {
    // The order is tied to the stored codes: SetPointSymbol stores the index plus 1 and
    // CheckedSymbolItem takes it off again. "Filled Box" is index 1 and code 2, so reordering the
    // captions would rename symbols already set.
    static const char* const captions[kSymbolItems] = {
        "Empty Box",         "Filled Box",         "Empty Circle",        "Filled Circle",
        "X (Cross)",         "+ (Plus)",           "Empty Diamond",       "Filled Diamond",
        "Empty Up-Triangle", "Filled Up-Triangle", "Empty Down-Triangle", "Filled Down-Triangle"};
    return index >= 0 && index < kSymbolItems ? captions[index] : "";
}

// A heading cell gives -1. CheckedSymbolItem, SetPointSymbol and EditPointLabel test the point
// against their array before using it.
Long PopupPoint(const GridMap& map, Long row, Long col) { return subgroups(map) ? col - 1 : row - 1; }

int CheckedSymbolItem(const WorkingChart& chart, Long point) {
    if (!pointInChart(chart.Symbol, point)) return -1;
    // The sign is ignored, so codes 3 and -3 both tick item 2. A code of 0 or one past the last
    // symbol ticks none.
    const int code = std::abs(int(chart.Symbol[point]));
    return code >= 1 && code <= kSymbolItems ? code - 1 : -1;
}

bool SetPointSymbol(Long point, int index) {
    WorkingChart& chart = workingChart();
    if (chart.blnDataLocked || !pointInChart(chart.Symbol, point) || index < 0 || index >= kSymbolItems) return false;
    CheckSymbolsSetByAddOn(true);
    ChartCommand command({.description = "Symbol", .undoKind = kUndoSymbols, .update = WindowUpdate::redrawOnly});
    // Stores a positive code, whatever sign the point's symbol had before.
    chart.Symbol[point] = Integer(index + 1);
    return true;
}

std::string EditLabelPrompt() {
    return "Please change the label as required. "
           "(To clear the label, you must use the Labels command in the Options menu.)\r\n\r\n"
           "(This window can be also be accessed by pressing CTRL + L.)";
}

bool EditPointLabel(Long point, const AskForText& ask) {
    WorkingChart& chart = workingChart();
    if (chart.blnDataLocked || point < chart.HAxL.lower() || point > chart.HAxL.upper()) return false;
    SetBusyAll();
    // Cut to the longest label before the comparison below, so the text compared is the text that
    // would be stored.
    const std::string answer = Left(ask(EditLabelPrompt(), kEditLabelTitle, chart.HAxL[point]), kLabelMaxLength);
    SetNotBusy();
    // An empty answer may be a cancelled box, so it never clears the label, as the prompt tells
    // the user. An unchanged label opens no undo step.
    if (answer.empty() || answer == chart.HAxL[point]) return false;
    ChartCommand command({.description = "Edit Label", .undoKind = kUndoLabels, .update = WindowUpdate::redrawOnly});
    chart.HAxL[point] = answer;
    return true;
}

}  // namespace vg
