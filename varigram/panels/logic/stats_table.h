// The statistics table that the panel's tables share, and the one procedure that lays out and
// draws each of them: fitting to the available width, column positions, and the placed texts,
// which are then printed onto any drawing target.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"

namespace vg {

inline constexpr Integer kStatsTableLastRow = 8;

// Texts in rows 0 to 8 and columns 0 (the captions) to lastColumn, all empty at first.
class StatsTable {
public:
    explicit StatsTable(Integer lastColumn) : cells_(0, kStatsTableLastRow, 0, lastColumn) {}
    std::string& operator()(Integer row, Integer column) { return cells_(row, column); }
    const std::string& operator()(Integer row, Integer column) const { return cells_(row, column); }
    Integer lastColumn() const { return static_cast<Integer>(cells_.upper2()); }

private:
    BoundedArray2<std::string> cells_;
};

// The "StatsFitting" setting: how a table too wide for its room is made to fit.
inline constexpr Integer kFitNone = 0;
inline constexpr Integer kFitShrinkFont = 1;
inline constexpr Integer kFitDropEarlySplits = 2;

// Graphs / "StatsFitting" (default 1) rounded to a whole number; any other value, or a text that
// is not a number, reads as no fitting.
Integer ReadStatsFitting();

// What one table of the panel is: its rows and columns, its room and its colours.
struct TableShape {
    Integer lastRow = 3;
    Integer firstColumn = 1;
    Integer lastColumn = 1;
    Single availableWidth = -1;  // 0 or less: the table is not fitted
    Single offset = 0;           // every x moves right by it, rounded half to even
    Integer top = 0;             // y of row 0
    Single lineHeight = 0;
    Single marginUnit = 0;
    Integer fitting = kFitNone;
    // Rows measured but not printed (no line is used for them).
    std::vector<Integer> rowsLeftOut;
    // The colour of a text: column 0 is the caption.
    std::function<Long(Integer row, Integer column)> colour;
    bool italic = false;                   // the statistics font's italic flag
    bool invertItalicOfColumnOne = false;  // manual limits: column 1 in the other slant
};

struct PlacedText {
    Integer x = 0;
    Integer y = 0;
    std::string text;
    Long colour = 0;
    bool italic = false;
};

struct TableLayout {
    Integer firstColumn = 1;  // after leaving out early columns
    // x of the caption column at index 0 and of each drawn column at its own index.
    std::vector<Integer> x;
    Integer rightEdge = 0;
    Integer nextY = 0;  // the line below the last row printed
    std::vector<PlacedText> texts;
};

// Measures the table on the target in its current font (which a shrinking fit lowers and leaves
// lowered) and places every text of the rows and columns that are drawn.
TableLayout LayOutTable(DrawingTarget& target, const StatsTable& table, const TableShape& shape);

// Prints the placed texts, each in its colour and slant.
void DrawPlacedTexts(DrawingTarget& target, const std::vector<PlacedText>& texts);

}  // namespace vg
