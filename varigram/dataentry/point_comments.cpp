/*
 * Converts point comments between their stored form and the comment box's text, sizes the box, and
 * stores or deletes comments in the working chart. A cell leads to a comment index, the index to
 * the stored text, and that text through OpeningCommentText and CommentBoxText to the box;
 * StoredComment brings it back for StoreComment. Both commands change the chart only after their
 * checks pass, and inside a ChartCommand that names the undo step.
 */
#include "varigram/dataentry/point_comments.h"

#include <algorithm>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/strings.h"
#include "varigram/commands/chart_command.h"
#include "varigram/drawing/primitives.h"
#include "varigram/model/working_chart.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

namespace {

// A run of capital X serves as the yardstick for box widths, so they follow the font of the
// measuring target.
std::string xs(Long count) { return std::string(std::size_t(count), 'X'); }

bool indexInComments(const WorkingChart& chart, Long index) {
    return index >= chart.Comments.lower() && index <= chart.Comments.upper();
}

}  // namespace

std::string CommentBoxText(const std::string& stored) {
    std::string text;
    text.reserve(stored.size() + 8);
    for (const char c : stored) {
        if (c == kCommentLineBreak)
            text += kCrLf;
        else
            text += c;
    }
    return text;
}

std::string StoredComment(const std::string& boxText) {
    std::string stored;
    stored.reserve(boxText.size());
    for (std::size_t i = 0; i < boxText.size(); ++i) {
        const char c = boxText[i];
        if (c == '\r') {
            stored += kCommentLineBreak;
            // The LF of a CR LF pair is skipped here, or the pair would count as two breaks: "a",
            // CR LF, "b", LF is stored as a, break, b, break.
            if (i + 1 < boxText.size() && boxText[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            stored += kCommentLineBreak;
        } else {
            stored += c;
        }
    }
    // Only a single break counts as empty; two breaks, or a break with a blank, are kept as a
    // comment.
    if (stored.size() == 1 && stored[0] == kCommentLineBreak) stored.clear();
    return stored;
}

// The result is in the stored form, with the one-character break, so it still has to go through
// CommentBoxText before it is shown.
std::string OpeningCommentText(const std::string& stored, bool addUserName, const std::string& userName) {
    if (!stored.empty() || !addUserName || userName.empty()) return stored;
    return userName + ":" + kCommentLineBreak;
}

std::optional<Long> CommentIndexOfCell(const GridMap& map, Long row, Long col) {
    const std::optional<CellRef> cell = CellAt(map, row, col);
    if (!cell) return std::nullopt;
    return cell->comment;
}

std::string StoredCommentAt(const WorkingChart& chart, Long index) {
    return indexInComments(chart, index) ? chart.Comments[index] : std::string();
}

bool StoreComment(Long index, const std::string& stored) {
    WorkingChart& chart = workingChart();
    // The index test must precede the read of Comments[index], and a text equal to the stored one
    // ends here before an undo step is made.
    if (chart.blnDataLocked || !indexInComments(chart, index) || chart.Comments[index] == stored) return false;
    ChartCommand command({.description = "Comments", .undoKind = kUndoComments, .update = WindowUpdate::redrawOnly});
    chart.Comments[index] = stored;
    return true;
}

bool DeleteComment(Long index) {
    WorkingChart& chart = workingChart();
    if (chart.blnDataLocked || !indexInComments(chart, index) || chart.Comments[index].empty()) return false;
    ChartCommand command(
        {.description = "Delete Comment", .undoKind = kUndoComments, .update = WindowUpdate::redrawOnly});
    // The entry is emptied and not removed, so the comments of the other points keep their
    // indexes.
    chart.Comments[index].clear();
    return true;
}

CommentBoxSize FitCommentBox(const DrawingTarget& measure, const std::string& boxText, bool typing, Single currentWidth,
                             Single currentHeight, Single twipsPerPixelX, Single twipsPerPixelY) {
    const Single lineHeight = measure.TextHeight("Xg");
    const Single widest = measure.TextWidth(xs(50));
    std::string text = boxText;
    // Text that does not end in a line break, the empty text included, is measured with two breaks
    // added; text that ends in one is measured as it is.
    if (Right(text, 2) != kCrLf) text += std::string(kCrLf) + kCrLf;
    const WrappedText wrapped = WrapTextToWidth(measure, text, widest);

    // The height stays between 4 and 10 lines of text: 1 line is given room for 4, and 23 lines
    // room for 10.
    const Integer lines = std::clamp<Integer>(wrapped.lineCount, 4, 10);
    CommentBoxSize size;
    Single height = Single(lines) * lineHeight + 6 * twipsPerPixelY;
    Single width = std::max(wrapped.widest, measure.TextWidth(xs(16))) + 4 * twipsPerPixelX;
    if (typing) {
        // The box grows ahead of the text, by six letters at a time, and never shrinks.
        if (currentWidth - measure.TextWidth(xs(2)) <= width)
            width += measure.TextWidth(xs(6));
        else
            width = currentWidth;
        width = std::min(width, widest + 4 * twipsPerPixelX);
        height = std::max(height, currentHeight);
        // Set only while typing; otherwise the flag stays false even if the size happens to be the
        // same.
        size.unchanged = width == currentWidth && height == currentHeight;
    }
    size.textWidth = width;
    size.textHeight = height;
    size.boxWidth = width + 150;
    size.boxHeight = height + 150;
    return size;
}

// A box that overruns the right or bottom edge is moved back by the overrun: left 900 and width
// 300 in an inner width of 1000 give left 700.
BoxCorner KeepBoxInside(BoxCorner corner, Single width, Single height, Single innerWidth, Single innerHeight) {
    if (corner.left + width > innerWidth) corner.left = innerWidth - width;
    if (corner.top + height > innerHeight) corner.top = innerHeight - height;
    return corner;
}

}  // namespace vg
