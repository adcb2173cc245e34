// The text placement grid of a chart part: a coarse grid over the data area in which every line,
// symbol box and placed text adds a crowding weight, so that a line label can be put where the
// least is drawn along its line. The grid is sized at the start of each chart part
// (SetUpTextPlacementGrid); marking does nothing while it is not in use.
#pragma once

#include <cstdint>
#include <string>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"

namespace vg {

// The seven mark weights the grid's set-up gives it, by what is marked with them.
enum class GridWeight : Integer {
    RefLine = 0,      // zero, reference and tolerance lines; a label's own line
    ControlLine = 1,  // control lines and the lines at one sigma
    DataLine = 2,     // each piece of the data line
    Symbol = 3,       // each plot symbol's box
    Text = 4,         // each placed text box: line labels and graph texts
    Pointer = 5,      // each pointer line of a graph text
    PointerEnd = 6,   // the box at the pointed-to end of a pointer
};
Integer GridWeightValue(GridWeight weight);

// The cell of a position in target coordinates relative to the chart's area.
Integer GridColumnOf(double x);
Integer GridRowOf(double y);

// Adds the weight to one cell, held to -32767 to 32767; nothing outside the grid.
void MarkGridCell(Integer col, Integer row, Integer weight);
// A text or symbol box given by two corners: the cells inside weigh 6 to 16 times the weight
// (most at the centre), a two-cell margin round it 5 times at its edge down to once in the far
// corners. A box of one cell counts as two cells wide and high.
void MarkGridRectangle(double x1, double y1, double x2, double y2, Integer weight);
// A line: 12 times the weight on its own cells, falling to 4 times three cells away and
// reaching three cells past its ends. textBand widens a horizontal line's mark to a text
// line's height on each side (12 times everywhere in it). A line inside one cell marks nothing.
void MarkGridSegment(double x1, double y1, double x2, double y2, Single weight, bool textBand);
void MarkGridSegment(double x1, double y1, double x2, double y2, GridWeight weight, bool textBand);
void MarkGridRectangle(double x1, double y1, double x2, double y2, GridWeight weight);

// Marks lines or boxes of one weight as MarkGridSegment and MarkGridRectangle do (no text band),
// with whether the grid is in use, its cells and the weight looked up once, when it is made: for
// a drawing step's loop over tens of thousands of points, during which the grid's set-up stays.
class GridMarker {
public:
    explicit GridMarker(GridWeight weight);
    void segment(double x1, double y1, double x2, double y2) const;
    void rectangle(double x1, double y1, double x2, double y2) const;

private:
    bool inUse_ = false;
    double left_ = 0, top_ = 0, size_ = 1;
    Integer weight_ = 0;
    // Where the marks gathered while the marker draws keep its cells' mapping.
    mutable std::uint64_t mappingList_ = 0;
    mutable std::uint32_t mappingIndex_ = 0;
};

// While one of these lives, the marks of lines and boxes that only add weight are gathered, and
// they are laid onto the grid together the first time after that a cell is read or marked one by
// one (or weight is taken off): the same cells as marking them one by one, for the data line's
// and the symbols' tens of thousands of marks at a fraction of the cost. A grid that no label
// reads before it is set up again lays none of them.
class GatherGridMarks {
public:
    // Off, the marks go onto the grid one by one as before.
    explicit GatherGridMarks(bool on = true);
    ~GatherGridMarks();
    GatherGridMarks(const GatherGridMarks&) = delete;
    GatherGridMarks& operator=(const GatherGridMarks&) = delete;

private:
    bool on_;
};
// Lays what is gathered now.
void LayGatheredGridMarks();

// Where PlaceLineLabel put its label: the box's left, top, width and height, relative to the
// chart's area; placed is false when the grid is not in use.
struct PlacedLabel {
    bool placed = false;
    double x = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Places and writes the label of a horizontal line at valueStart of the current chart part,
// between xStart and xEnd (equal: across the shown points), where the grid is least crowded:
// scanning every second column from the left, or from the right with AutoTextDirection. The
// line's own weight does not push it away; the line is wiped behind the text, and the label's
// box is marked. Only kind "h" is drawn. Nothing while the grid is not in use.
PlacedLabel PlaceLineLabel(DrawingTarget& target, Single xStart, Single valueStart, Single xEnd, Single valueEnd,
                           const std::string& text, const std::string& kind);

}  // namespace vg
