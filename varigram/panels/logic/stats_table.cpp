/*
 * Turns a table of texts into placed, coloured texts and then prints them as a second step. The
 * fit is settled first, by dropping leading columns or lowering the target's font, and the columns
 * are measured again afterwards, so the positions belong to the font left on the target. The texts
 * have to be printed in that same font, or the columns no longer line up with their measured
 * widths.
 */
#include "varigram/panels/logic/stats_table.h"

#include <algorithm>
#include <cmath>

#include "platform/settings/setting_readers.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/primitives.h"

namespace vg {

namespace {

const std::string kColumnGap = "     ";

Integer measured(const DrawingTarget& target, const std::string& text) { return CInt(target.TextWidth(text)); }

// The widest text of a column over rows 0 to lastRow, each followed by the gap.
Integer columnWidth(const DrawingTarget& target, const StatsTable& table, Integer column, Integer lastRow,
                    const std::string& gap) {
    // Text and gap are measured as one string, so a column of empty cells still takes the width of
    // the gap. A negative lastRow gives 0.
    Integer widest = 0;
    for (Integer r = 0; r <= lastRow; ++r) widest = std::max(widest, measured(target, table(r, column) + gap));
    return widest;
}

// Lowers the font until a run of "X" as wide as the table fits the room.
void shrinkFontToRoom(DrawingTarget& target, Long tableWidth, Single room) {
    // The run stands in for the whole table: it stops at the first length wider than tableWidth,
    // so a single string can be fitted to the room instead of every cell.
    std::string run = "X";
    // A bound on the run: no table of 50 splits is wider than this many characters.
    constexpr std::size_t kLongestRun = 20000;
    while (measured(target, run) <= tableWidth && run.size() < kLongestRun) run += 'X';
    FitFontSizeToWidth(target, run, room, -1);
}

// Leaves out the earliest columns, or shrinks the font, as the fitting asks.
Integer fitTable(DrawingTarget& target, const StatsTable& table, const TableShape& shape) {
    Integer first = shape.firstColumn;
    if (shape.availableWidth <= 0 || shape.fitting == kFitNone) return first;
    Long sum = columnWidth(target, table, 0, shape.lastRow, kColumnGap);
    // Adds columns from the latest back to the earliest, so the latest splits are the ones kept.
    // With captions 50 wide, columns 1 to 3 at 40 each, column 4 at 30 and a room of 150, the sum
    // runs 80, 120, 160; column 2 no longer fits and first becomes 3.
    for (Integer j = shape.lastColumn; j >= shape.firstColumn; --j) {
        sum += columnWidth(target, table, j, shape.lastRow, j == shape.lastColumn ? std::string() : kColumnGap);
        if (shape.fitting == kFitDropEarlySplits && sum >= shape.availableWidth) {
            // If even the last column does not fit, j + 1 would point past the table; the minimum
            // keeps that column drawn.
            first = std::min<Integer>(static_cast<Integer>(j + 1), shape.lastColumn);
            break;
        }
    }
    // Only the dropping fit leaves the loop early, so here sum covers the captions and every
    // column.
    if (shape.fitting == kFitShrinkFont && sum >= shape.availableWidth)
        shrinkFontToRoom(target, sum, shape.availableWidth);
    return first;
}

Integer shifted(double x, Single offset) { return CInt(x + offset); }

}  // namespace

Integer ReadStatsFitting() {
    const std::string text = ReadSetting("Graphs", "StatsFitting", "1");
    if (!IsNumeric(text)) return kFitNone;
    try {
        // The text is rounded before it is compared: "1.6" becomes 2 and drops early splits. A
        // number too large for an Integer raises an error, which also reads as no fitting.
        const Integer fitting = CInt(CDbl(text));
        return fitting == kFitShrinkFont || fitting == kFitDropEarlySplits ? fitting : kFitNone;
    } catch (const BasicError&) {
        return kFitNone;
    }
}

TableLayout LayOutTable(DrawingTarget& target, const StatsTable& table, const TableShape& shape) {
    TableLayout layout;
    layout.firstColumn = fitTable(target, table, shape);
    const Integer first = layout.firstColumn;
    const Integer last = shape.lastColumn;

    // Positions after any change of font: each column starts where the one before it ends with
    // its gap.
    std::vector<double> x(static_cast<std::size_t>(std::max<Integer>(last, 0)) + 1, 0.0);
    x[0] = shape.marginUnit;
    for (Integer j = first; j <= last; ++j) {
        // The first drawn column follows the captions directly, so dropped columns leave no hole.
        // With a margin of 10, captions 50 wide and first = 3, x[3] is 60 while x[1] and x[2] stay
        // 0.
        const Integer previous = j == first ? Integer{0} : static_cast<Integer>(j - 1);
        x[static_cast<std::size_t>(j)] =
            x[static_cast<std::size_t>(previous)] + columnWidth(target, table, previous, shape.lastRow, kColumnGap);
    }
    // The right edge has no gap after the last column; with no column to draw it is the end of the
    // captions.
    const double right = (last >= first ? x[static_cast<std::size_t>(last)] : x[0]) +
                         columnWidth(target, table, last >= first ? last : Integer{0}, shape.lastRow, "");

    layout.x.assign(x.size(), 0);
    layout.x[0] = shifted(x[0], shape.offset);
    for (Integer j = first; j <= last; ++j)
        layout.x[static_cast<std::size_t>(j)] = shifted(x[static_cast<std::size_t>(j)], shape.offset);
    layout.rightEdge = shifted(right, shape.offset);

    double y = shape.top;
    for (Integer r = 0; r <= shape.lastRow; ++r) {
        // Skipped before y advances, so the next row moves up into this place, although the row's
        // texts still counted in the column widths.
        if (std::find(shape.rowsLeftOut.begin(), shape.rowsLeftOut.end(), r) != shape.rowsLeftOut.end()) continue;
        // Only the printed y is rounded, while y itself keeps its fraction, so rounding does not
        // build up: top 10 and line height 12.5 give 10, 22 and 35.
        const Integer lineY = CInt(y);
        const Long captionColour = shape.colour ? shape.colour(r, 0) : kBlack;
        layout.texts.push_back({layout.x[0], lineY, table(r, 0), captionColour, shape.italic});
        for (Integer j = first; j <= last; ++j) {
            const bool italic = (j == 1 && shape.invertItalicOfColumnOne) ? !shape.italic : shape.italic;
            const Long colour = shape.colour ? shape.colour(r, j) : kBlack;
            layout.texts.push_back({layout.x[static_cast<std::size_t>(j)], lineY, table(r, j), colour, italic});
        }
        y += shape.lineHeight;
    }
    layout.nextY = CInt(y);
    return layout;
}

void DrawPlacedTexts(DrawingTarget& target, const std::vector<PlacedText>& texts) {
    for (const PlacedText& t : texts) {
        // Each text gets its own step, and its slant is set just before it is printed. The
        // target's italic flag is not put back at the end.
        ResumeNext step;
        step.step([&] {
            target.SetFontItalic(t.italic);
            PrintTextAt(target, t.x, t.y, t.text, t.colour);
        });
    }
}

}  // namespace vg
