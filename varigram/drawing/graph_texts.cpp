/*
 * Draws the stored texts of the current chart part, with their pointers. The drawing functions
 * build one GraphTexts per call, which must be prepared before its first text because prepare sets
 * the arrow size. Each text is then measured in its own font, kept within the plot's width,
 * printed line by line, marked in the text grid and given its pointer. Where moving is allowed,
 * corrected positions go back into the working chart and the caller learns of it through moved.
 */
#include "varigram/drawing/graph_texts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/plotted_values.h"
#include "varigram/drawing/primitives.h"
#include "varigram/drawing/text_grid.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/graph_texts.h"

namespace vg {

namespace {

constexpr Integer kPointerToPoint = -1;
constexpr double kPi = 3.141593;
constexpr double kArrowAngle = 30 * kPi / 180;
const std::string kLineBreak = Chr(127);

class GraphTexts {
public:
    GraphTexts(DrawingTarget& target, const PartMapping& places, Integer firstPoint, Integer lastPoint, bool mayMove)
        : t_(target), c_(workingChart()), places_(places), first_(firstPoint), last_(lastPoint), mayMove_(mayMove) {
        // Raised in the constructor, so a part without a scale span fails before anything is drawn
        // or any stored position is changed.
        if (places_.range == 0) raiseError(errnum::kDivisionByZero);
    }

    void prepare();
    void draw(Integer k);
    bool moved() const { return moved_; }

private:
    bool shown(Integer k, Integer pointer) const;
    void drawPointer(Integer k, double left, double top, double right, double bottom);

    DrawingTarget& t_;
    // Not const, because draw and drawPointer write corrected positions into the chart when
    // mayMove_ is set.
    WorkingChart& c_;
    PartMapping places_;
    Integer first_, last_;
    bool mayMove_;
    bool moved_ = false;
    double arrowLength_ = 0;
};

// The arrow head's length is the width of a question mark in the default font. It has to be
// measured before the graph text font is applied, or the heads would take their size from that
// font.
void GraphTexts::prepare() {
    t_.SetDrawStyle(kDrawSolid);
    ApplyDefaultFont(t_);
    arrowLength_ = t_.TextWidth("?");
    ApplyGraphTextFont(t_);
}

// A text that points to a data point is judged by that point's position, any other by where the
// text itself is placed. Texts of another chart part are rejected first.
bool GraphTexts::shown(Integer k, Integer pointer) const {
    if (c_.GTextGType[k] != c_.GType) return false;
    if (pointer == kPointerToPoint) {
        const Integer p = GraphTextPosition(c_, k);
        return first_ <= p && p <= last_;
    }
    return GraphTextPlacedWithin(c_, k, first_, last_);
}

// The item's font is applied first because the width, the cutting and the line heights below are
// all measured with it.
void GraphTexts::draw(Integer k) {
    ApplyGraphTextItemFont(t_, k);
    const Integer pointer = GraphTextApplies(c_, k);
    if (!shown(k, pointer)) return;

    std::vector<std::string> lines = GraphTextLines(c_.GraphText[k]);
    const double stored = places_.X(c_.GTextX[k]);
    double width = 0;
    for (const std::string& line : lines) width = std::max<double>(width, t_.TextWidth(line));
    const PlaceAcrossPlot place = KeptInsidePlot(stored, stored + width, places_);
    // The box is drawn at the corrected place either way; only the write-back depends on mayMove_.
    // The stored position is in point units, so the x on the target is converted back through the
    // mapping.
    if (place.moved && mayMove_) {
        c_.GTextX[k] = static_cast<Single>(places_.pointAt(place.left));
        moved_ = true;
    }
    if (place.cut) {
        for (std::string& line : lines) line = LineCutToWidth(t_, line, place.right - place.left);
    }

    // Only the horizontal place is corrected. The top comes straight from the stored value, and
    // lineTop ends as the bottom of the box, which the grid mark and the pointer need.
    const double x = place.left;
    const double top = places_.Y(c_.GTextY[k]);
    double lineTop = top;
    const Long colour = c_.GraphTextIndividual_Col[k];
    for (const std::string& line : lines) {
        PrintTextAt(t_, ToCoordinate(x), ToCoordinate(lineTop), line, colour);
        lineTop += t_.TextHeight(line);
    }
    MarkGridRectangle(x, top, place.right, lineTop, GridWeight::Text);
    if (pointer != 0) drawPointer(k, x, top, place.right, lineTop);
}

void GraphTexts::drawPointer(Integer k, double left, double top, double right, double bottom) {
    const double cx = CInt((left + right) / 2);
    const double cy = CInt((top + bottom) / 2);
    const PlottedValueWithinScale plotted = PlottedValueWithin;
    const GraphTextFrame f = PointerFrameOf(places_, cx, cy, c_.GType, chartGeometry().sngHalfCharWidth);
    double px = CInt(GraphTextFitX(c_, k, f, plotted));
    const double py = CInt(GraphTextFitY(c_, k, f, plotted));
    // A pointer ending beside the plot is brought to the nearer edge with its height unchanged.
    // The stored end then becomes the first or last shown point, a point number and not a
    // coordinate.
    if (px < places_.plotLeft() || px > places_.plotRight()) {
        const bool leftOfPlot = px < places_.plotLeft();
        px = leftOfPlot ? places_.plotLeft() : places_.plotRight();
        if (mayMove_) {
            c_.ToLineX[k] = leftOfPlot ? first_ : last_;
            moved_ = true;
        }
    }
    // A pointer with no length (its point has no value within the scale) has no direction
    // for an arrow head: nothing is drawn.
    if (px == cx && py == cy) return;

    const PointerStart start = GraphTextPointerStart(left, top, right, bottom, px, py);
    const Long colour = c_.GraphTextIndividual_Col[k];
    const Integer endX = ToCoordinate(px), endY = ToCoordinate(py);
    DrawLineOrPoint(t_, start.x, start.y, endX, endY, colour);
    MarkGridSegment(start.x, start.y, px, py, GridWeight::Pointer, false);

    // The direction is taken from the box's centre, not from the start on its edge. The length
    // cannot be zero here, because equal end and centre have already returned.
    const double length = std::hypot(px - cx, py - cy);
    const double ux = (px - cx) / length, uy = (py - cy) / length;
    const double cosA = std::cos(kArrowAngle), sinA = std::sin(kArrowAngle);
    const double l = arrowLength_;
    // The two strokes run back from the tip, turned 30 degrees to either side of the pointer. For
    // a pointer straight to the right with arrow length 10, they end about 8.7 left of the tip,
    // one 5 above it and one 5 below.
    DrawLineOrPoint(t_, endX, endY, ToCoordinate(px - l * (cosA * ux - sinA * uy)),
                    ToCoordinate(py - l * (cosA * uy + sinA * ux)), colour);
    DrawLineOrPoint(t_, endX, endY, ToCoordinate(px - l * (cosA * ux + sinA * uy)),
                    ToCoordinate(py - l * (cosA * uy - sinA * ux)), colour);
    MarkGridRectangle(px, py, px, py, GridWeight::PointerEnd);
}

}  // namespace

// The right end is checked before the left end is checked again, so the left end wins for a text
// that fits nowhere. In a plot from 100 to 500, a box from 450 to 550 moves to 400 to 500; a box
// from 120 to 570 becomes 100 to 500 and is cut.
PlaceAcrossPlot KeptInsidePlot(double left, double right, const PartMapping& places) {
    const double width = right - left;
    PlaceAcrossPlot place{left, right};
    if (place.left < places.plotLeft()) place.left = places.plotLeft();
    if (place.left + width > places.plotRight()) place.left = places.plotRight() - width;
    if (place.left < places.plotLeft()) {
        place.left = places.plotLeft();
        place.cut = true;
    }
    place.right = std::min(place.left + width, places.plotRight());
    place.moved = place.left != left;
    return place;
}

GraphTextFrame PointerFrameOf(const PartMapping& places, double anchorX, double anchorY, Integer part, Single gap) {
    GraphTextFrame f;
    f.leftX = static_cast<Single>(places.firstX);
    f.rightX = static_cast<Single>(places.lastX);
    f.firstPoint = static_cast<Single>(places.firstPoint);
    f.pointSteps = static_cast<Single>(places.span);
    // With one point shown the frame has no steps: the point stands in the middle.
    if (places.span <= 0) {
        f.pointSteps = 1;
        f.leftX = f.rightX = static_cast<Single>(places.singleX);
    }
    f.bottomY = static_cast<Single>(places.originY);
    f.scaleMinimum = static_cast<Single>(places.bottomValue);
    f.pixelHeight = static_cast<Single>(places.plotHeight);
    f.scaleRange = static_cast<Single>(places.range);
    f.anchorX = static_cast<Single>(anchorX);
    f.anchorY = static_cast<Single>(anchorY);
    f.part = part;
    f.gap = gap;
    return f;
}

std::optional<double> PlottedValueWithin(Integer point, Integer part, Single upper, Single lower) {
    if (HasPlottedValue(point, part, true, upper, lower) == 0) return std::nullopt;
    return GetPlottedValue(point, part);
}

// Each pass takes the text up to the next break and drops that break, so the loop ends. A break
// already at the end adds no empty line, while two breaks in a row inside the text give one.
std::vector<std::string> GraphTextLines(std::string text) {
    if (Right(text, 1) != kLineBreak) text += kLineBreak;
    std::vector<std::string> lines;
    for (Long at = InStr(text, kLineBreak); at > 0; at = InStr(text, kLineBreak)) {
        lines.push_back(Left(text, at - 1));
        text = Mid(text, at + 1);
    }
    return lines;
}

PointerStart GraphTextPointerStart(double left, double top, double right, double bottom, double px, double py) {
    const double cx = CInt((left + right) / 2);
    const double cy = CInt((top + bottom) / 2);
    // This also keeps the height out of the divisions below when it is zero or negative.
    if (!(bottom - top >= 4 && right - left > 3)) return {CInt(cx), CInt(cy)};
    // Where the two diagonals of the box stand at the pointed-to height, against its x.
    const double a = right + (py - bottom) * (left - right) / (top - bottom) - px;
    // With y growing downwards, a is positive when the target lies left of the diagonal from top
    // left to bottom right, and b when it lies left of the other one. The two signs together tell
    // which side the pointer crosses.
    const double b = left + (py - bottom) * (right - left) / (top - bottom) - px;
    double x = cx, y = cy;
    if (a > 0 && b > 0) {
        x = left;
        y = cy + (py - cy) * (cx - left) / (cx - px);
    } else if (a > 0 && b < 0) {
        // For a box from (0, 0) to (20, 10) and a target at (18, 25), a is 32 and b is -48, so the
        // pointer leaves through the bottom at x = 10 + 8 * 5 / 20 = 12.
        y = bottom;
        x = cx + (px - cx) * (bottom - cy) / (py - cy);
    } else if (a < 0 && b > 0) {
        y = top;
        x = cx + (px - cx) * (cy - top) / (cy - py);
    } else if (a < 0 && b < 0) {
        x = right;
        y = cy + (py - cy) * (right - cx) / (px - cx);
    } else if (a == 0) {
        // A target exactly on a diagonal leaves through a corner. For the same box, (40, 20) gives
        // a = 0 and b = -60, hence the bottom right corner.
        x = b <= 0 ? right : left;
        y = b <= 0 ? bottom : top;
    } else {
        x = a < 0 ? right : left;
        y = a < 0 ? top : bottom;
    }
    return {ToCoordinate(x), ToCoordinate(y)};
}

void DrawGraphTexts(DrawingTarget& target, const PartMapping& places, Integer firstPoint, Integer lastPoint,
                    Integer count, bool& moved) {
    // The flag goes in as permission and comes back as result, so a caller that reuses the
    // variable must set it again before the next call.
    GraphTexts texts(target, places, firstPoint, lastPoint, moved);
    texts.prepare();
    const WorkingChart& c = workingChart();
    // A positive count replaces the chart's own number of texts; either way no text beyond 50 is
    // drawn.
    const Integer last = std::min<Integer>(count > 0 ? count : c.NumGraphText, 50);
    for (Integer k = 1; k <= last; ++k) texts.draw(k);
    moved = texts.moved();
}

void DrawGraphTexts(DrawingTarget& target, Integer firstPoint, Integer lastPoint, Integer count, bool& moved) {
    DrawGraphTexts(target, MappingOfLastDrawing(firstPoint), firstPoint, lastPoint, count, moved);
}

void DrawOneGraphText(DrawingTarget& target, const PartMapping& places, Integer firstPoint, Integer lastPoint,
                      Integer n) {
    // An unknown number returns before the object is built, so it draws nothing and raises no
    // error even when the scale has no span.
    if (n < 1 || n > std::min<Integer>(workingChart().NumGraphText, 50)) return;
    GraphTexts texts(target, places, firstPoint, lastPoint, false);
    texts.prepare();
    texts.draw(n);
}

}  // namespace vg
