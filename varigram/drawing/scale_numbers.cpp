// The vertical scale of a chart part on the left edge of its graph: the horizontal grid lines
// when they are switched on, a tick at every division (long ones where a number stands) and the
// scale numbers, right-aligned two units left of the axis and centred on their divisions.
#include <cmath>
#include <string>
#include <vector>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/draw_chart_steps.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/primitives.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/scale.h"

namespace vg {

namespace {

constexpr double kAboveTheTop = 0.00001;  // how far past the top a position may lie, relatively
constexpr Integer kHorizontalGridLines = 1;

class ScaleColumn {
public:
    explicit ScaleColumn(DrawChartCall& call)
        : call_(call),
          c_(workingChart()),
          part_(workingChart().GType),
          power_(DecimalPower(static_cast<int>(workingChart().pt[workingChart().GType]))),
          u_(chartGeometry().intHalfCharWidth),
          axisX_(ToCoordinate(chartGeometry().sngAxisX)) {}

    // The value d divisions above the bottom of the scale (d may be a fraction).
    double value(double d) const { return power_ * (d * c_.Rstp[part_] * c_.Pr[part_] + c_.sngMinScaleValue[part_]); }
    Integer y(double d) const {
        if (call_.scaleRange == 0) raiseError(errnum::kDivisionByZero);
        return FloorCoordinate(call_.scaleOriginY + 0.5 -
                               (value(d) - call_.scaleBottomValue) * call_.plotHeight / call_.scaleRange);
    }
    // No position is drawn more than a hundred-thousandth of the top above the top, whatever the
    // rounded count of divisions; a top of 0 is compared with the bottom instead.
    bool aboveTheTop(double d) const {
        const double top = call_.scaleTopValue;
        if (top == 0) return value(d) / std::abs(call_.scaleBottomValue) > kAboveTheTop;
        return (value(d) - top) / std::abs(top) > kAboveTheTop;
    }
    Long labelEvery() const { return std::max<Long>(CLng(c_.Rtim1[part_]), 1); }

    void drawGridLines();
    void thinThumbnailNumbers(std::vector<std::string>& texts) const;
    void drawTicksAndNumbers(const std::vector<std::string>& texts);

private:
    DrawChartCall& call_;
    const WorkingChart& c_;
    Integer part_;
    double power_;
    Integer u_;
    Integer axisX_;
};

void ScaleColumn::drawGridLines() {
    // A grid line at every number; at every division with 12, 14 or 15 divisions, and every two
    // and a half divisions with 20, 25, 30 or 35.
    const Single divisions = c_.Rtim[part_];
    Integer step = CInt(c_.Rtim1[part_] * 10);
    if (divisions == 12 || divisions == 14 || divisions == 15) step = 10;
    if (divisions == 20 || divisions == 25 || divisions == 30 || divisions == 35) step = 25;
    if (step < 1) step = 1;
    DrawingTarget& t = call_.target();
    const Integer right = ToCoordinate(c_.AxisE + u_);
    const Single gap = CInt(3.0 * u_);
    const Single piece = std::max<Integer>(CInt(u_ / 4.0), 1);
    const Long last = CLng(divisions * 10);
    for (Long k = 0; k <= last; k += step) {
        if (aboveTheTop(k / 10.0)) break;
        const Integer yk = y(k / 10.0);
        DrawDashedSegment(t, axisX_, yk, right, yk, c_.GridCol, gap, piece);
    }
}

// In a thumbnail a number that would stand closer than 0.8 of a line to a number kept below it
// stays blank; the bottom number is always kept.
void ScaleColumn::thinThumbnailNumbers(std::vector<std::string>& texts) const {
    const Integer height = chartGeometry().intScaleNumberHeight;
    std::size_t n = 0;
    double spacing = 0;
    Integer previousY = 0;
    for (Integer d = 0; d <= CInt(c_.Rtim[part_]); ++d) {
        if (aboveTheTop(d)) break;
        if (d % labelEvery() != 0) continue;
        const Integer yd = y(d);
        if (n == 1) spacing = std::abs(yd - previousY);
        if (n > 0 && n < texts.size()) {
            for (std::size_t s = 0; s < n; ++s) {
                if (!texts[s].empty() && static_cast<Single>(spacing * (n - s)) < static_cast<Single>(0.8 * height)) {
                    texts[n].clear();
                    break;
                }
            }
        }
        previousY = yd;
        ++n;
    }
}

void ScaleColumn::drawTicksAndNumbers(const std::vector<std::string>& texts) {
    DrawingTarget& t = call_.target();
    const ChartGeometry& g = chartGeometry();
    const Integer longTick = CInt(axisX_ - Int(4.0 * u_ / 3));
    const Integer shortTick = CInt(axisX_ - Int(2.0 * u_ / 3));
    std::size_t n = 0;
    for (Integer d = 0; d <= CInt(c_.Rtim[part_]); ++d) {
        if (aboveTheTop(d)) break;
        const Integer yd = y(d);
        if (d % labelEvery() != 0) {
            DrawLineOrPoint(t, shortTick, yd, axisX_, yd, c_.AxesCol);
            continue;
        }
        DrawLineOrPoint(t, longTick, yd, axisX_, yd, c_.AxesCol);
        const std::string text = n < texts.size() ? texts[n] : std::string();
        ++n;
        if (g.intScaleNumberWidth <= 0) continue;
        const Integer w = CInt(t.TextWidth(text));
        PrintTextAt(t, ToCoordinate(axisX_ - 2.0 * u_ - w), CInt(yd - Int(g.intScaleNumberHeight / 2.0 + 0.5)), text,
                    c_.LAxisCol);
    }
}

}  // namespace

void DrawScaleNumbers(DrawChartCall& call) {
    DrawingTarget& t = call.target();
    ApplyScaleFont(t);
    ScaleColumn column(call);
    if ((drawingStartupValues().intGridLineFlags & kHorizontalGridLines) != 0) {
        call.attempt([&] { column.drawGridLines(); });
    }
    std::vector<std::string> texts = ScaleNumberTexts(workingChart().GType);
    if (drawingState().blnThumbnail) call.attempt([&] { column.thinThumbnailNumbers(texts); });
    t.SetFontTransparent(true);
    t.SetFontTransparent(false);
    t.SetFontTransparent(true);
    column.drawTicksAndNumbers(texts);
}

}  // namespace vg
