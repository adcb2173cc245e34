// The main drawing loop of a chart part: once over the shown points, the vertical grid line, the
// label with its tick (in the first chart part drawn only), and the piece of the data line that
// ends at the point; or, in the two special line types, the point's bar. A missing value breaks
// the line: neither the piece into it nor the piece out of it is drawn.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/settings/setting_readers.h"
#include "runtime/conversions.h"
#include "runtime/strings.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/draw_chart_steps.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/part_mapping.h"
#include "varigram/drawing/plotted_values.h"
#include "varigram/drawing/primitives.h"
#include "varigram/drawing/text_grid.h"
#include "varigram/drawing/vertical_text.h"
#include "varigram/model/comment_options.h"
#include "varigram/model/working_chart.h"

namespace vg {

namespace {

constexpr Integer kVerticalGridLines = 2;
constexpr Long kBarColour = 0xFF00FF;

constexpr Integer kMostPointsApart = 32767;

// How often a vertical grid line is drawn: at every point when points stand at least minimum
// apart, else at a divisor or a multiple of the label frequency, so that grid lines are never
// closer than minimum. Points that stand on one spot or run backwards (labels wider than the
// whole picture leave the plot no width) are never minimum apart: at most one grid line.
// Always at least 1, since the points' numbers are taken modulo it.
Integer gridFrequency(double spacing, Integer labelEvery, double minimum) {
    if (minimum <= spacing) return 1;
    if (!(spacing > 0)) return kMostPointsApart;
    const Integer l = std::max<Integer>(labelEvery, 1);
    if (static_cast<Single>(spacing * l) >= static_cast<Single>(minimum)) {
        for (Integer k = 2; k <= l; ++k) {
            if (l % k == 0 && static_cast<Single>(k * spacing) >= static_cast<Single>(minimum)) return k;
        }
        return l;
    }
    const double multiple = std::ceil(minimum / spacing / l);
    return static_cast<Integer>(std::clamp<double>(l * multiple, 1, kMostPointsApart));
}

class MainLoop {
public:
    explicit MainLoop(DrawChartCall& call)
        : call_(call),
          t_(call.target()),
          c_(workingChart()),
          g_(chartGeometry()),
          s_(drawingState()),
          map_(MappingOfPart(call)),
          part_(workingChart().GType),
          u_(chartGeometry().intHalfCharWidth),
          v_(chartGeometry().intHalfCharHeight),
          tickHalf_(Int(v_ / 3.0)),
          labelTickHalf_(Int(2.0 * v_ / 3)) {}

    void setUp();
    void drawPoint(Integer i);

private:
    bool labelDue(Integer i) const;
    void drawLabel(Integer i, Integer x);
    void drawVerticalLabel(Integer i, Integer x, const std::string& text);
    void drawThumbnailLabel(Integer i, Integer x, const std::string& text);
    void drawTick(Integer x, double halfLength);
    // Draws the point's piece of the data line (or its bar) to its plotted value.
    void drawData(Integer i, Integer x, double value);
    void drawPiece(Integer i, Integer x, Integer y);
    Integer splitOf(Integer i);
    double labelTop() const { return g_.sngChartBottom + Int(4.0 * v_ / 3); }

    DrawChartCall& call_;
    DrawingTarget& t_;
    const WorkingChart& c_;
    const ChartGeometry& g_;
    const DrawingState& s_;
    PartMapping map_;
    Integer part_;
    Integer u_, v_;
    // Half the length of a tick, and of a labelled point's tick.
    double tickHalf_, labelTickHalf_;
    Integer labelEvery_ = 1, gridEvery_ = 1, labelPhase_ = 0, gridPhase_ = 0;
    Single gridGap_ = 0, gridPiece_ = 1;
    bool lags_ = false, bars_ = false, dotForExtraValues_ = false;
    Integer previousX_ = 0, previousY_ = 0;
    // Where along the axis the last label drawn ends.
    bool labelsDrawn_ = false;
    Integer labelsEnd_ = 0;
    bool previousHasValue_ = false;
    Integer split_ = 1;
    struct TickRows {
        bool known = false;
        double halfLength = 0;
        Single chartBottom = 0;
        Integer top = 0, bottom = 0;
    };
    TickRows tickRows_[2];
    const GridMarker lineMarks_{GridWeight::DataLine};
};

void MainLoop::setUp() {
    ApplyDefaultFont(t_);
    const double spacing = map_.span > 0 ? (c_.AxisE - c_.GraphLAxis) / static_cast<double>(map_.span) : HUGE_VAL;
    labelEvery_ = std::max<Integer>(call_.intLabelEvery, 1);
    gridEvery_ = gridFrequency(spacing, labelEvery_, 7.0 * u_);
    ApplyAxisLabelFont(t_);
    if (c_.HAxLT != 0) {
        labelPhase_ = static_cast<Integer>((call_.endPoint + 1) % labelEvery_);
        gridPhase_ = static_cast<Integer>((call_.endPoint + 1) % gridEvery_);
    }
    gridGap_ = CInt(3.0 * u_);
    gridPiece_ = std::max<Integer>(CInt(u_ / 4.0), 1);
    lags_ = part_ == kUpperChart && DrawingOptionOfComment(c_.Comments[0]) == CommentDrawingOption::lags;
    bars_ = part_ == kUpperChart && call_.bars;
    dotForExtraValues_ = CInt(CDbl(ReadSetting("Graphs", "DataLineDotForExtraValues", "0"))) != 0;
    split_ = std::max<Integer>(call_.firstSplit, 1);
}

bool MainLoop::labelDue(Integer i) const {
    if (s_.blnThumbnail && call_.thumbnailLabelMode == 1) return i == call_.endPoint;
    if (s_.blnThumbnail && call_.thumbnailLabelMode == 2) return i == call_.startPoint || i == call_.endPoint;
    return (i + 1) % labelEvery_ == labelPhase_;
}

void MainLoop::drawTick(Integer x, double halfLength) {
    // Every point has a tick of one of two lengths: the last two worked out are kept.
    const TickRows* rows = nullptr;
    for (const TickRows& known : tickRows_) {
        if (known.known && known.halfLength == halfLength && known.chartBottom == g_.sngChartBottom) rows = &known;
    }
    if (rows == nullptr) {
        tickRows_[1] = tickRows_[0];
        tickRows_[0] = TickRows{true, halfLength, g_.sngChartBottom, CInt(g_.sngChartBottom - halfLength),
                                CInt(g_.sngChartBottom + halfLength)};
        rows = &tickRows_[0];
    }
    DrawLineOrPoint(t_, x, rows->top, x, rows->bottom, c_.AxesCol);
}

void MainLoop::drawVerticalLabel(Integer i, Integer x, const std::string& text) {
    const double bottom = CInt(labelTop() + c_.ELen);
    const double left = CInt(x - Int(g_.intLabelHeight / 2.0 + 0.5));
    // Aligned labels all end at the top of their part of the label area.
    const double depth = call_.addDataToLabels ? CInt(call_.widestPlainLabel) : c_.ELen;
    const double y = c_.AlignLabels == 0 ? bottom : bottom - (depth - t_.TextWidth(text));
    DrawTextBlock(t_, left, y, text, c_.HAxLCol);
    if (!call_.addDataToLabels) return;
    // The value sits between the axis and the label.
    const std::string value = GetValueLabelText(t_, call_.request.bothChartParts, i);
    double valueY = CInt(bottom - call_.widestPlainLabel);
    if (c_.AlignLabels != 0) valueY -= CInt(c_.ELen - call_.widestPlainLabel) - t_.TextWidth(value);
    DrawTextBlock(t_, left, valueY, value, c_.HAxLCol);
}

void MainLoop::drawThumbnailLabel(Integer i, Integer x, const std::string& label) {
    const Integer mode = call_.thumbnailLabelMode;
    // Labels centred under their points give way to the plot as elsewhere; the labels at the
    // ends are wrapped to their room instead.
    std::string text =
        call_.labelsCut && mode != 1 && mode != 2 ? TextShortenedToWidth(t_, label, call_.plainLabelRoom) : label;
    double left = CInt(x - Int(CInt(t_.TextWidth(text)) / 2.0));
    if (mode == 1) {
        if (i != call_.endPoint) text.clear();
        left = CInt(c_.AxisE - t_.TextWidth(text) + u_);
    } else if (mode == 2) {
        const Single width = t_.ScaleWidth() / 2 - 4 * u_;
        if (i == call_.startPoint) {
            text = WrapTextToWidth(t_, text, width).text;
            left = u_;
        } else if (i == call_.endPoint) {
            text = WrapTextToWidth(t_, text, width).text;
            left = CInt(c_.AxisE - t_.TextWidth(text) + 1.5 * u_);
        } else {
            text.clear();
        }
    }
    t_.SetForeColor(c_.HAxLCol);
    if (!text.empty()) DrawTextWithOffset(t_, static_cast<Single>(left), static_cast<Single>(labelTop()), text);
}

void MainLoop::drawLabel(Integer i, Integer x) {
    if (!labelDue(i) || g_.intLabelHeight <= 0) {
        drawTick(x, tickHalf_);
        return;
    }
    const std::string* text = &c_.HAxL[i];
    if (s_.blnThumbnail && !call_.labelsVertical) {
        drawThumbnailLabel(i, x, *text);
        drawTick(x, labelTickHalf_);
        return;
    }
    // A label wider than its room is cut to it; only when some label is that wide are the
    // labels measured for it.
    std::string cut;
    Integer across = call_.labelsVertical ? 0 : CInt(t_.TextWidth(*text));
    if (call_.labelsCut && (call_.labelsVertical || across > call_.plainLabelRoom)) {
        cut = TextShortenedToWidth(t_, *text, call_.plainLabelRoom);
        if (cut != *text) {
            text = &cut;
            if (!call_.labelsVertical) across = CInt(t_.TextWidth(cut));
        }
    }
    // A label that would come within half a character of the one drawn before it is left out,
    // as the rounding of the points' places can bring labels closer than the label step allows.
    const Integer along = call_.labelsVertical ? g_.intLabelHeight : across;
    const Integer left =
        call_.labelsVertical ? CInt(x - Int(g_.intLabelHeight / 2.0 + 0.5)) : CInt(x - Int(along / 2.0));
    if (labelsDrawn_ && left < labelsEnd_ + u_) {
        drawTick(x, tickHalf_);
        return;
    }
    labelsDrawn_ = true;
    labelsEnd_ = left + along;
    if (call_.labelsVertical) {
        drawVerticalLabel(i, x, *text);
    } else {
        PrintTextAt(t_, left, CInt(labelTop()), *text, c_.HAxLCol);
    }
    drawTick(x, labelTickHalf_);
}

// The split of point i: the first from the split of the first point shown on whose points it
// lies; the one found before when none holds it.
Integer MainLoop::splitOf(Integer i) {
    const Integer last = std::min<Integer>(static_cast<Integer>(call_.lastSplit + 1), 50);
    for (Integer k = std::max<Integer>(split_, 1); k <= last; ++k) {
        if (c_.Split[k - 1] <= i && i <= c_.Split[k] - 1) {
            split_ = k;
            break;
        }
    }
    return split_;
}

void MainLoop::drawData(Integer i, Integer x, double value) {
    const Integer y = FloorCoordinate(std::clamp(map_.exactY(value), -32000.0, 32000.0) + 0.5);
    if (lags_) {
        const Integer zero = map_.Y(0);
        DrawLineOrPoint(t_, x, zero, x, y, c_.LineCol, c_.GraphBot, c_.GraphTop);
        lineMarks_.segment(x, zero, x, y);
    } else if (bars_) {
        const double left = x + s_.sngGraphLeft;
        t_.Line(static_cast<Single>(left - call_.barHalfWidth), static_cast<Single>(CInt(map_.originY)),
                static_cast<Single>(left + call_.barHalfWidth), static_cast<Single>(y), kBarColour,
                LineShape::FilledBox);
    } else if (i > call_.startPoint && previousHasValue_) {
        drawPiece(i, x, y);
        lineMarks_.segment(previousX_, previousY_, x, y);
    }
    previousX_ = x;
    previousY_ = y;
}

// The piece of the data line from the point before to (x, y): dotted in a split of extra values
// when the setting asks for it.
void MainLoop::drawPiece(Integer i, Integer x, Integer y) {
    const Integer k = splitOf(i);
    const bool dotted = c_.NewXV[k - 1] != 0 && dotForExtraValues_;
    // A thumbnail's line is wider; the pen is put back after each piece.
    const Integer width = t_.DrawWidth();
    if (s_.blnThumbnail) t_.SetDrawWidth(kThumbnailLineWidth);
    if (dotted) {
        t_.SetDrawStyle(kDrawDot);
        DrawStyledLine(t_, previousX_, previousY_, x, y, c_.LineCol, c_.GraphBot, c_.GraphTop);
        t_.SetDrawStyle(kDrawSolid);
    } else {
        DrawLineOrPoint(t_, previousX_, previousY_, x, y, c_.LineCol, c_.GraphBot, c_.GraphTop);
    }
    if (t_.DrawWidth() != width) t_.SetDrawWidth(width);
}

void MainLoop::drawPoint(Integer i) {
    call_.atPoint("DGE main drawing loop, ", i, true);
    call_.yieldAtPoint(i);
    const Integer x = map_.X(i);
    if (i == call_.startPoint) previousX_ = x;
    if ((i + 1) % gridEvery_ == gridPhase_ && (drawingStartupValues().intGridLineFlags & kVerticalGridLines) != 0) {
        call_.atPoint("DGE main drawing loop, printgrid, ", i, true);
        call_.attempt([&] { DrawDashedSegment(t_, x, c_.GraphTop, x, c_.GraphBot, c_.GridCol, gridGap_, gridPiece_); });
    }
    if (call_.firstPass) {
        call_.atPoint("DGE main drawing loop, printing labels, ", i, true);
        call_.attempt([&] { drawLabel(i, x); });
    }
    Double value = 0;
    const bool hasValue = FindPlottedValue(i, part_, false, 0, 0, value) != 0;
    if (hasValue) {
        call_.atPoint("DGE main drawing loop, drawing, ", i, true);
        call_.attempt([&] { drawData(i, x, value); });
    }
    previousHasValue_ = hasValue;
}

}  // namespace

void DrawMainLoop(DrawChartCall& call) {
    const GatherGridMarks gather(call.fastPaths);
    MainLoop loop(call);
    loop.setUp();
    for (Integer i = call.startPoint; i <= call.endPoint; ++i) loop.drawPoint(i);
}

}  // namespace vg
