// Point comments as the data entry handles them: the stored form with its line-break character,
// the text a new comment starts with, the comment box's size for its text, and the commands that
// store and delete a comment under their undo steps.
#pragma once

#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/dataentry/grid_map.h"

namespace vg {

class DrawingTarget;

// A stored comment keeps each line break as this one character.
inline constexpr char kCommentLineBreak = '\x7f';
// The comment box takes at most this many characters.
inline constexpr int kCommentBoxMaxLength = 1000;

// The box's text of a stored comment: every line-break character becomes CR LF.
std::string CommentBoxText(const std::string& stored);
// The stored form of the box's text: each CR LF, and each lone CR or LF, becomes one line-break
// character; a text of nothing but one line break is no comment.
std::string StoredComment(const std::string& boxText);

// The text a comment box opens with: the stored comment, or for a cell without one the user's
// name, ":" and a line break when the name is to be added and is not empty.
std::string OpeningCommentText(const std::string& stored, bool addUserName, const std::string& userName);

// The comment index of a grid cell (a sub-group chart: each value; other charts: the point of
// the row); nothing for a heading cell, a cell outside the grid and a sub-group cell without a
// value. The comments of p and u charts belong to their first data column.
std::optional<Long> CommentIndexOfCell(const GridMap& map, Long row, Long col);
// The stored comment of an index, "" outside the comment array.
std::string StoredCommentAt(const WorkingChart& chart, Long index);

// Stores a comment under the undo step "Comments" when it differs from the stored one. Texts
// compare exactly, so an edit of letter case only is kept. False when nothing changed, the data
// are locked or the index lies outside the comments.
bool StoreComment(Long index, const std::string& stored);
// Edit > Delete Comment: empties a comment under the undo step "Delete Comment", and the chart
// counts as changed, so the deletion is saved. False when there was none to delete or the data
// are locked.
bool DeleteComment(Long index);

// The comment box's size for its text, in twips: the text box and the box around it, 150 twips
// larger each way. The text is measured with the target's font and scale (twips). While the user
// types, the box grows ahead of the text and never shrinks; currentWidth and currentHeight are
// the text box's present size then.
struct CommentBoxSize {
    Single textWidth = 0;
    Single textHeight = 0;
    Single boxWidth = 0;
    Single boxHeight = 0;
    bool unchanged = false;  // the box keeps its size (while typing)
};
CommentBoxSize FitCommentBox(const DrawingTarget& measure, const std::string& boxText, bool typing, Single currentWidth,
                             Single currentHeight, Single twipsPerPixelX, Single twipsPerPixelY);

// The box's corner kept inside the window's inner area (all in the same unit).
struct BoxCorner {
    Single left = 0;
    Single top = 0;
};
BoxCorner KeepBoxInside(BoxCorner corner, Single width, Single height, Single innerWidth, Single innerHeight);

}  // namespace vg
