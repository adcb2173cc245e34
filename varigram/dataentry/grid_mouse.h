// The data-entry grid under the mouse: what a press, a move and a release over the grid mean
// (comment views, the label editor, the pointer and tool tip), and the grid's pop-up menu with its
// symbol list: which items a right click offers and the label and symbol commands behind them.
// Positions are in the grid's own coordinates (any one unit), the heading row and column included.
#pragma once

#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/dataentry/clipboard_table.h"
#include "varigram/dataentry/edit_commands.h"
#include "varigram/dataentry/grid_map.h"

namespace vg {

// The grid cell under a position: its row and column (0 the heading row and column; -1 outside
// the grid) and its rectangle.
struct GridHit {
    Long row = -1;
    Long col = -1;
    double left = 0, top = 0, width = 0, height = 0;
    bool found() const { return row >= 0 && col >= 0; }
};

// ---- Press, move and release --------------------------------------------------------------

// What a left press started: 0 nothing, 1 a press on the heading row or column (a label click
// may follow), 2 a press inside the grid's body (a comment click may follow).
inline constexpr int kPressNone = 0;
inline constexpr int kPressHeading = 1;
inline constexpr int kPressBody = 2;
// rowHeight: the grid's row height; headingWidth: the width of column 0. A press beyond the
// grid's width or height leaves the kind as it was.
int LeftPressKind(double x, double y, double rowHeight, double headingWidth, double gridWidth, double gridHeight,
                  int previousKind);
// Whether a right press opens the pop-up menu: below the heading row and right of the label column.
bool RightPressOpensMenu(double x, double y, double headingHeight, double headingWidth);

// Whether the position lies in the comment-icon strip of the cell: from the cell's right edge
// less the icon's width (included) to the right edge (not included). Outside sub-group charts
// only data column 1 carries comment icons.
bool InCommentIconStrip(const GridMap& map, const GridHit& hit, double x, double iconWidth);
// The comment index whose icon lies under the position, when that cell has a comment.
std::optional<Long> CommentIconUnder(const WorkingChart& chart, const GridMap& map, const GridHit& hit, double x,
                                     double iconWidth);

// A release that ends a press inside the grid's body opens the comment view when both lie on the
// icon of one commented cell: the comment index, or nothing.
std::optional<Long> CommentClick(const WorkingChart& chart, const GridMap& map, const GridHit& press, double pressX,
                                 const GridHit& release, double releaseX, double iconWidth);

// A release that ends a press on the heading opens the label editor on a user label: the label
// index, or nothing. current is the grid's selection; currentRow and currentCol the rectangles
// of the current cell's row (its top) and column (its left); rowHeight and colWidth the grid's.
struct LabelClickInput {
    double x = 0, y = 0;
    double headingWidth = 0;  // the width of column 0
    double rowHeight = 0, colWidth = 0;
    double currentRowTop = 0, currentColLeft = 0;
};
std::optional<Long> LabelClick(const WorkingChart& chart, const GridMap& map, const GridSelection& current,
                               const LabelClickInput& in, bool userLabelsSwitch);

// The grid's tool tip for the cell under the pointer: on the heading cells of the data columns
// of p and u charts, how to change the column's description; "" everywhere else.
std::string GridToolTip(const WorkingChart& chart, const GridHit& hit);

// ---- The pop-up menu ------------------------------------------------------------------------

// Items of the pop-up menu mnuGE by index, and the symbol list's size.
inline constexpr int kPopupQuestion = 0;
inline constexpr int kPopupCut = 2;
inline constexpr int kPopupCopy = 3;
inline constexpr int kPopupPaste = 4;
inline constexpr int kPopupComment = 6;
inline constexpr int kPopupEditLabel = 7;
inline constexpr int kPopupSymbol = 8;
inline constexpr int kPopupItems = 9;
inline constexpr int kSymbolItems = 12;

struct PopupMenuState {
    bool questionEnabled = false;
    bool cutEnabled = false;
    bool copyEnabled = true;
    bool pasteEnabled = false;
    bool commentEnabled = false;
    bool editLabelEnabled = false;
    bool symbolEnabled = false;
};
PopupMenuState PopupMenuFor(const WorkingChart& chart, const GridSelection& selection, bool clipboardHasText);

// The captions of the pop-up's items (the separators are "-") and of the symbol list.
std::string PopupItemCaption(int index);
std::string SymbolItemCaption(int index);

// The point of a clicked cell: its row less 1, for a sub-group chart its column less 1.
Long PopupPoint(const GridMap& map, Long row, Long col);
// The symbol item that shows checked for the point (its code's absolute value less 1), or -1.
int CheckedSymbolItem(const WorkingChart& chart, Long point);

// A symbol item chosen: the point gets the item's code (index + 1) under the undo step "Symbol".
// Nothing while the data are locked or for a point outside the chart.
bool SetPointSymbol(Long point, int index);

// "Edit Label": the input box's prompt and title, and the command. The answer is cut to its first
// 15 characters; an empty answer (a cancelled box) or the label as it was changes nothing, any
// other stores the label under the undo step "Edit Label".
inline constexpr Long kLabelMaxLength = 15;
std::string EditLabelPrompt();
inline constexpr const char* kEditLabelTitle = "Edit Label";
bool EditPointLabel(Long point, const AskForText& ask);

}  // namespace vg
