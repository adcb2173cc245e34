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
#include "varigram/stats/scale.h"

namespace vg {

namespace {

constexpr Integer kPointerToPoint = -1;
constexpr double kPi = 3.141593;
constexpr double kArrowAngle = 30 * kPi / 180;
const std::string kLineBreak = Chr(127);

// The part's frame as the graph texts map it: points across between GraphLAxis and AxisE,
// values up from GraphBot (down from GraphTop on a reversed scale).
struct TextFrame {
    double left = 0, right = 0;
    Integer firstPoint = 0, span = 0;
    double singleX = 0;  // the one point's x when one point is shown
    double base = 0, height = 0, bottom = 0, range = 0;

    double x(double point) const {
        if (span <= 0) return Int(singleX + 0.5);
        return Int((point - firstPoint) * (right - left) / span + left + 0.5);
    }
    // The point position at x (the inverse of x).
    double pointAt(double xPos) const {
        if (span <= 0 || right == left) return firstPoint;
        return firstPoint + (xPos - left) * span / (right - left);
    }
    double y(double value) const { return Int(base + 0.5 - (value - bottom) * height / range); }
};

TextFrame frameOfPart(Integer firstPoint, Integer lastPoint) {
    const WorkingChart& c = workingChart();
    const Integer part = c.GType;
    const double power = DecimalPower(static_cast<int>(c.pt.at(part)));
    TextFrame f;
    f.left = c.GraphLAxis;
    f.right = c.AxisE;
    f.firstPoint = firstPoint;
    f.span = static_cast<Integer>(lastPoint - firstPoint);
    f.singleX = chartGeometry().sngFirstPointX;
    const double top = c.sngMaxScaleValue.at(part) * power;
    f.bottom = c.sngMinScaleValue.at(part) * power;
    f.range = top - f.bottom;
    if (f.range == 0) raiseError(errnum::kDivisionByZero);
    f.base = c.GraphBot;
    f.height = c.GraphBot - c.GraphTop;
    if (c.blnScaleReversed) {
        f.base = c.GraphTop;
        f.height = -f.height;
    }
    return f;
}

class GraphTexts {
public:
    GraphTexts(DrawingTarget& target, Integer firstPoint, Integer lastPoint, bool mayMove)
        : t_(target),
          c_(workingChart()),
          frame_(frameOfPart(firstPoint, lastPoint)),
          first_(firstPoint),
          last_(lastPoint),
          mayMove_(mayMove) {}

    void prepare();
    void draw(Integer k);
    bool moved() const { return moved_; }

private:
    bool shown(Integer k, Integer pointer) const;
    void drawPointer(Integer k, double left, double top, double right, double bottom);
    GraphTextFrame pointerFrame(double anchorX, double anchorY) const;

    DrawingTarget& t_;
    WorkingChart& c_;
    TextFrame frame_;
    Integer first_, last_;
    bool mayMove_;
    bool moved_ = false;
    double arrowLength_ = 0;
};

void GraphTexts::prepare() {
    t_.SetDrawStyle(kDrawSolid);
    ApplyDefaultFont(t_);
    arrowLength_ = t_.TextWidth("?");
    ApplyGraphTextFont(t_);
}

bool GraphTexts::shown(Integer k, Integer pointer) const {
    if (c_.GTextGType[k] != c_.GType) return false;
    if (pointer == kPointerToPoint) {
        const Integer p = GraphTextPosition(c_, k);
        return first_ <= p && p <= last_;
    }
    return c_.GTextX[k] >= first_ && Int(c_.GTextX[k]) <= last_;
}

void GraphTexts::draw(Integer k) {
    ApplyGraphTextItemFont(t_, k);
    const Integer pointer = GraphTextApplies(c_, k);
    if (!shown(k, pointer)) return;

    // Kept inside the plot: no further left than its left end, no further right than its
    // right end.
    double x = frame_.x(c_.GTextX[k]);
    if (x < c_.GraphLAxis) {
        x = c_.GraphLAxis;
        if (mayMove_) {
            c_.GTextX[k] = static_cast<Single>(frame_.pointAt(x));
            moved_ = true;
        }
    }
    const std::vector<std::string> lines = GraphTextLines(c_.GraphText[k]);
    double right = x;
    for (const std::string& line : lines) right = std::max<double>(right, x + t_.TextWidth(line));
    if (right > c_.AxisE) {
        x -= right - c_.AxisE;
        right = c_.AxisE;
        if (mayMove_) {
            c_.GTextX[k] = static_cast<Single>(frame_.pointAt(x));
            moved_ = true;
        }
    }

    const double top = frame_.y(c_.GTextY[k]);
    double lineTop = top;
    const Long colour = c_.GraphTextIndividual_Col[k];
    for (const std::string& line : lines) {
        PrintTextAt(t_, ToCoordinate(x), ToCoordinate(lineTop), line, colour);
        lineTop += t_.TextHeight(line);
    }
    MarkGridRectangle(x, top, right, lineTop, GridWeight::Text);
    if (pointer != 0) drawPointer(k, x, top, right, lineTop);
}

GraphTextFrame GraphTexts::pointerFrame(double anchorX, double anchorY) const {
    GraphTextFrame f;
    f.leftX = static_cast<Single>(frame_.left);
    f.rightX = static_cast<Single>(frame_.right);
    f.firstPoint = static_cast<Single>(first_);
    f.pointSteps = static_cast<Single>(frame_.span);
    f.bottomY = static_cast<Single>(frame_.base);
    f.scaleMinimum = static_cast<Single>(frame_.bottom);
    f.pixelHeight = static_cast<Single>(frame_.height);
    f.scaleRange = static_cast<Single>(frame_.range);
    f.anchorX = static_cast<Single>(anchorX);
    f.anchorY = static_cast<Single>(anchorY);
    f.part = c_.GType;
    f.gap = chartGeometry().sngHalfCharWidth;
    return f;
}

void GraphTexts::drawPointer(Integer k, double left, double top, double right, double bottom) {
    const double cx = CInt((left + right) / 2);
    const double cy = CInt((top + bottom) / 2);
    const PlottedValueWithinScale plotted = PlottedValueWithin;
    GraphTextFrame f = pointerFrame(cx, cy);
    // With one point shown the frame has no steps: the point stands in the middle.
    if (frame_.span <= 0) {
        f.pointSteps = 1;
        f.leftX = f.rightX = static_cast<Single>(frame_.singleX);
    }
    double px = CInt(GraphTextFitX(c_, k, f, plotted));
    const double py = CInt(GraphTextFitY(c_, k, f, plotted));
    if (px < c_.GraphLAxis || px > c_.AxisE) {
        const bool leftOfPlot = px < c_.GraphLAxis;
        px = leftOfPlot ? c_.GraphLAxis : c_.AxisE;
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

    const double length = std::hypot(px - cx, py - cy);
    const double ux = (px - cx) / length, uy = (py - cy) / length;
    const double cosA = std::cos(kArrowAngle), sinA = std::sin(kArrowAngle);
    const double l = arrowLength_;
    DrawLineOrPoint(t_, endX, endY, ToCoordinate(px - l * (cosA * ux - sinA * uy)),
                    ToCoordinate(py - l * (cosA * uy + sinA * ux)), colour);
    DrawLineOrPoint(t_, endX, endY, ToCoordinate(px - l * (cosA * ux + sinA * uy)),
                    ToCoordinate(py - l * (cosA * uy - sinA * ux)), colour);
    MarkGridRectangle(px, py, px, py, GridWeight::PointerEnd);
}

}  // namespace

std::optional<double> PlottedValueWithin(Integer point, Integer part, Single upper, Single lower) {
    if (HasPlottedValue(point, part, true, upper, lower) == 0) return std::nullopt;
    return GetPlottedValue(point, part);
}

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
    if (!(bottom - top >= 4 && right - left > 3)) return {CInt(cx), CInt(cy)};
    // Where the two diagonals of the box stand at the pointed-to height, against its x.
    const double a = right + (py - bottom) * (left - right) / (top - bottom) - px;
    const double b = left + (py - bottom) * (right - left) / (top - bottom) - px;
    double x = cx, y = cy;
    if (a > 0 && b > 0) {
        x = left;
        y = cy + (py - cy) * (cx - left) / (cx - px);
    } else if (a > 0 && b < 0) {
        y = bottom;
        x = cx + (px - cx) * (bottom - cy) / (py - cy);
    } else if (a < 0 && b > 0) {
        y = top;
        x = cx + (px - cx) * (cy - top) / (cy - py);
    } else if (a < 0 && b < 0) {
        x = right;
        y = cy + (py - cy) * (right - cx) / (px - cx);
    } else if (a == 0) {
        x = b <= 0 ? right : left;
        y = b <= 0 ? bottom : top;
    } else {
        x = a < 0 ? right : left;
        y = a < 0 ? top : bottom;
    }
    return {ToCoordinate(x), ToCoordinate(y)};
}

void DrawGraphTexts(DrawingTarget& target, Integer firstPoint, Integer lastPoint, Integer count, bool& moved) {
    GraphTexts texts(target, firstPoint, lastPoint, moved);
    texts.prepare();
    const WorkingChart& c = workingChart();
    const Integer last = std::min<Integer>(count > 0 ? count : c.NumGraphText, 50);
    for (Integer k = 1; k <= last; ++k) texts.draw(k);
    moved = texts.moved();
}

void DrawOneGraphText(DrawingTarget& target, Integer firstPoint, Integer lastPoint, Integer n) {
    if (n < 1 || n > std::min<Integer>(workingChart().NumGraphText, 50)) return;
    GraphTexts texts(target, firstPoint, lastPoint, false);
    texts.prepare();
    texts.draw(n);
}

}  // namespace vg
