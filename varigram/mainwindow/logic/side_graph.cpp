// DrawSideGraph: the steps of one drawing, from the recalculation and the widths to the full or the
// partial redraw and the highlight line.
#include "varigram/mainwindow/logic/side_graph.h"

#include <algorithm>
#include <exception>

#include "varigram/addons/call/default_picture.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/mainwindow/logic/side_graph_frame.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/recalculate.h"
#include "varigram/stats/scale.h"

namespace vg {

using side_graph::Floor;
using side_graph::Frame;
using side_graph::Nearest;

namespace {

constexpr Integer kXorPen = 7;
constexpr Long kHighlightColour = RGBColour(192, 192, 192);

// A picture smaller than this (twips) shows only a diagonal line.
constexpr Single kSmallestHeight = 1050;
constexpr Single kSmallestWidth = 2500;

void fill(Frame& f, double x1, double y1, double x2, double y2) {
    f.t.Line(Single(x1), Single(y1), Single(x2), Single(y2), f.background, LineShape::FilledBox);
}

// Step 7: the value flags of the points in line with the data, and each segment's centre.
void prepareData(Frame& f) {
    // PGVI marks which points hold a value. For P and U charts it is left as it stands.
    WorkingChart& c = f.c;
    for (Long p = 0; p <= c.GVMax; ++p) {
        if (c.CType == chart_type::kSubgroup)
            c.PGVI[p] = c.RDataI[p];
        else if (c.CType != chart_type::kP && c.CType != chart_type::kU)
            c.PGVI[p] = c.XDataI[p];
    }
    // The centre comes from Mr for part 1 and for a P chart, otherwise from mx. Segments count
    // from 1.
    const bool ranges = f.part == 1 || c.CType == chart_type::kP;
    for (Integer k = 1; k <= c.SplitP; ++k) f.centre[k] = ranges ? c.Mr[k] : c.mx[k];
}

// Step 8: the chart recalculated without rescaling a part; true when the scale stayed the same.
bool recalculate(Frame& f) {
    WorkingChart& c = f.c;
    const Integer g = f.part;
    // The old limits and power are kept because RecalculateChart writes the new ones into the same
    // fields.
    const Single oldLower = c.sngMinScaleValue[g];
    const Single oldUpper = c.sngMaxScaleValue[g];
    const Integer oldPower = Nearest(c.pt[g]);
    // Raised for this drawing only: DrawSideGraph lowers it again at its end and when a step
    // fails.
    c.blnFreshScaleIfFewPoints = true;
    ScaleEndModes upper(0, 1);
    ScaleEndModes lower(0, 1);
    RecalculateChart(c, kRecalcWidenScale, upper, lower);
    const double power = DecimalPower(Nearest(c.pt[g]));
    f.scaleMax = c.sngMaxScaleValue[g] * power;
    f.scaleMin = c.sngMinScaleValue[g] * power;
    f.range = f.scaleMax - f.scaleMin;
    // Equal limits would give a range of 0; the frame is kept with a nonzero one.
    if (f.range == 0) f.range = 1;
    // Equal old limits are no usable scale, so they count as a change even when the new ones
    // match, and the scale gets drawn.
    return c.sngMinScaleValue[g] == oldLower && c.sngMaxScaleValue[g] == oldUpper && Nearest(c.pt[g]) == oldPower &&
           oldLower != oldUpper;
}

// Step 11: the spacing of the points and how many fit; the last point shown follows.
void fitPoints(Frame& f) {
    WorkingChart& c = f.c;
    // drawHeld has just set the width to the whole picture, and here it loses the part left of the
    // axis. It must therefore run once per drawing, or the width would shrink again.
    c.intSideGraphWidth = Integer(c.intSideGraphWidth - c.intSideGraphLeft);
    Integer spacing = Nearest(f.t.TextWidth(std::to_string(c.GVMax)) + 2);
    c.intSideGraphRight = Integer(c.intSideGraphWidth - 4);
    const Integer spread = Floor(double(c.intSideGraphRight) / (c.GVMax + 1));
    // The spacing is at least the widest point number plus 2, and more when all points fit with
    // room to spare. With a right edge of 356 and a number width of 12, 20 points get floor(356 /
    // 20) = 17 pixels each; 100 points would get 3, so they keep 14 and 25 of them are shown.
    if (spread > spacing) spacing = spread;
    spacing = std::max<Integer>(spacing, 1);
    c.intSideGraphPointSpacing = spacing;
    const Integer shown = std::clamp<Integer>(Floor(double(c.intSideGraphRight) / spacing), 1, Integer(c.GVMax + 1));
    c.intSideGraphPointsShown = shown;
    c.intSideGraphFirstPoint = std::max<Integer>(c.intSideGraphFirstPoint, 0);
    c.intSideGraphLastPoint = Integer(c.intSideGraphFirstPoint + shown - 1);
    // The view slides back to end at the last point. With GVMax 99 and 25 shown, a first point of
    // 90 would end at 114, so it becomes 75 to 99. As shown is at most GVMax + 1, the first point
    // cannot fall below 0.
    if (c.intSideGraphLastPoint > c.GVMax) {
        c.intSideGraphLastPoint = c.GVMax;
        c.intSideGraphFirstPoint = Integer(c.GVMax - shown + 1);
    }
}

// Step 13: a point outside the view is brought half a view into it; true when that scrolled.
bool bringIntoView(Frame& f, Integer point) {
    WorkingChart& c = f.c;
    const Integer shown = c.intSideGraphPointsShown;
    bool scrolled = false;
    // For -1 neither branch applies and the view stays. With 25 points shown as 0 to 24 and GVMax
    // 99, point 40 gives a last point of 40 + 12 = 52 and a first of 28; going back to point 10
    // gives 10 - 12, held at 0.
    if (point >= 0 && point < c.intSideGraphFirstPoint) {
        c.intSideGraphFirstPoint = std::max<Integer>(Integer(point - shown / 2), 0);
        scrolled = true;
    } else if (point > c.intSideGraphLastPoint) {
        c.intSideGraphLastPoint = std::min<Integer>(Integer(point + shown / 2), c.GVMax);
        c.intSideGraphFirstPoint = std::max<Integer>(Integer(c.intSideGraphLastPoint - shown + 1), 0);
        scrolled = true;
    }
    c.intSideGraphLastPoint = std::min<Integer>(Integer(c.intSideGraphFirstPoint + shown - 1), c.GVMax);
    return scrolled;
}

void highlightLine(Frame& f, Integer point) {
    const Integer x = f.x(point);
    f.t.Line(x, f.t.ScaleHeight(), x, 0, kHighlightColour);
}

bool shownPoint(const Frame& f, Integer point) { return point >= f.first() && point <= f.last(); }

// Step 19: the highlight line moves to the point (or is drawn again where it was, for -1). Drawn
// with the XOR pen, so that drawing it twice restores the picture under it.
void moveHighlight(Frame& f, Integer point) {
    WorkingChart& c = f.c;
    f.step = "drawing vertical line";
    f.t.SetDrawMode(kXorPen);
    // The flag says that the line is on the picture. A marked point out of view has no line to
    // remove, and drawing one with the XOR pen would add it instead.
    if (!shownPoint(f, c.intSideGraphMarkedPoint)) c.blnSideGraphMarkPoint = false;
    if (c.blnSideGraphMarkPoint) highlightLine(f, c.intSideGraphMarkedPoint);
    c.blnSideGraphMarkPoint = false;
    // The old line has been removed above, before the marked point changes, as its position is
    // derived from that field.
    if (point >= 0) c.intSideGraphMarkedPoint = point;
    if (shownPoint(f, c.intSideGraphMarkedPoint)) {
        highlightLine(f, c.intSideGraphMarkedPoint);
        c.blnSideGraphMarkPoint = true;
    }
    // Without this the next fills and lines would be mixed with the picture instead of covering
    // it.
    f.t.SetDrawMode(kDrawModeCopyPen);
}

// Step 16: only the strip around a stored point is drawn again.
void redrawAround(Frame& f, Integer point) {
    WorkingChart& c = f.c;
    f.step = "no redrawing selected";
    // The strip takes in one neighbour on each side, because the data line joins the point to
    // both. With 0 to 24 shown, point 10 redraws 9 to 11, or 9 to 24 on a cusum chart.
    const Integer from = std::max<Integer>(Integer(point - 1), f.first());
    // A cusum value changes every later point.
    const bool toLast = point + 1 > f.last() || c.CType == chart_type::kCusum;
    const Integer to = toLast ? f.last() : Integer(point + 1);
    // At the edge of the view the strip is widened by half a symbol, so that the overhanging part
    // of the outer symbol is cleared too.
    const Integer extraLeft = point - 1 < f.first() ? f.symbolHalfWidth : Integer(0);
    const Integer extraRight = toLast ? f.symbolHalfWidth : Integer(0);
    // The highlight runs the full height but the fill clears less. It is taken off whole
    // beforehand and its flag lowered; otherwise moveHighlight would draw it back into the cleared
    // part.
    if (c.blnSideGraphMarkPoint && c.intSideGraphMarkedPoint >= from && c.intSideGraphMarkedPoint <= to) {
        f.t.SetDrawMode(kXorPen);
        highlightLine(f, c.intSideGraphMarkedPoint);
        f.t.SetDrawMode(kDrawModeCopyPen);
        c.blnSideGraphMarkPoint = false;
    }
    f.step = "drawing all";
    fill(f, f.x(from) - extraLeft, f.axisY() + f.symbolHalfHeight, f.x(to) + extraRight, 0);
    side_graph::DrawAxisLine(f);
    side_graph::DrawPointsAndDataLine(f, from, to, false);
    f.step = "drawing marks at bottom";
    side_graph::DrawSplitLines(f, from, to);
    f.step = "drawing symbols";
    side_graph::DrawSymbols(f, from, to);
}

// Step 17 and 18: everything right of the vertical axis.
void redrawAll(Frame& f) {
    WorkingChart& c = f.c;
    f.step = "redrawing selected";
    // The fill below wipes the line out, so the flag goes down with it. If it stayed up,
    // moveHighlight would try to remove the line and so draw it at the old point.
    c.blnSideGraphMarkPoint = false;
    fill(f, f.left() - f.half + 1, f.t.ScaleHeight(), f.t.ScaleWidth(), 0);
    side_graph::DrawAxisLine(f);
    const Integer from = f.first();
    const Integer to = f.last();
    if (c.blnLimitsUpdated && c.CType != chart_type::kCusum) {
        f.step = "redrawing-limits show";
        side_graph::DrawLimitLines(f, from, to, false);
        // A run chart gets the first pass of DrawLimitLines but not the second.
        if (c.CType != chart_type::kRun) {
            f.step = "redrawing-limits show2";
            side_graph::DrawLimitLines(f, from, to, true);
        }
    }
    f.step = "redrawing-plotting data";
    side_graph::DrawPointsAndDataLine(f, from, to, true);
    side_graph::DrawSplitLines(f, from, to);
    f.step = "drawing symbols";
    side_graph::DrawSymbols(f, from, to);
}

void drawAddOnPicture(DrawingTarget& t, const WorkingChart& c) {
    t.Cls();
    const ChartDrawingServices& services = chartDrawingServices();
    // With no add-on service set, the picture stays blank.
    if (!services.drawDefaultPictureFromAddOn) return;
    DrawingTarget* target = &t;
    BoundedArray<Single> margins(0, 3);
    services.drawDefaultPictureFromAddOn(c.strDefaultPictureFromAddOn, target, false, 0, c.GVMax, margins, 1.0f, true);
}

// Steps 5 to 19, once the drawing holds the picture.
void drawHeld(Frame& f, SideGraphWindow& w, Integer point, bool& onlyHighlight) {
    WorkingChart& c = f.c;
    DrawingTarget& t = f.t;
    // An ordinary chart: no point stands where the last add-on picture had it.
    ClearAddOnPointPositions();
    f.step = "default spacing";
    f.symbolHalfWidth = Nearest(t.TextWidth("?") / 2);
    f.symbolHalfHeight = Nearest(t.TextHeight("?") / 2);

    f.step = "caption on button";
    w.changeChartCaption = "Show " + GetChartPartNameForCurrent(c, kTrue, Integer(1 - f.part), w.cyclicLimitsInUse);

    f.step = "initialising data for drawing";
    drawingState().blnPrinting = 0;
    prepareData(f);

    f.step = "scaling";
    const bool sameScale = recalculate(f);

    f.step = "simple updating pointer or not";
    // Set afresh from the picture on each drawing, which fitPoints relies on when it subtracts the
    // left edge.
    c.intSideGraphWidth = Integer(t.ScaleWidth());
    c.intSideGraphBottom = Integer(t.ScaleHeight() - 20);
    c.intSideGraphTop = 13;
    if (!sameScale) AskForSideGraphScale(c);
    // Without a point to redraw around, the whole picture is drawn, even when only the highlight
    // was asked for.
    bool full = point < 0;
    f.half = Integer(Floor(t.TextWidth(std::to_string(c.GVMax + 1)) / 2 + 0.5) + 1);
    if (SideGraphScaleDue(c)) {
        w.graphCaption = GetChartPartNameForCurrent(c, kFalse, f.part, w.cyclicLimitsInUse);
        // This replaces the -1 that asked for the scale, so the next drawing does not repeat it
        // unless asked again.
        c.intSideGraphScalePoint = c.intSideGraphFirstPoint;
        full = true;
        f.step = "drawing scale";
        side_graph::DrawScale(f);
    }

    f.step = "initialising widths";
    fitPoints(f);
    f.step = "setting scroll bar";
    SideGraphWindow::Scroll scroll;
    // The largest first point that still fills the view: with GVMax 99 and 25 shown, 99 - 25 + 1 =
    // 75.
    scroll.max = Integer(c.GVMax - c.intSideGraphPointsShown + 1);
    scroll.largeChange = Integer(c.intSideGraphPointsShown / 2);
    f.step = "checking if updating";
    if (bringIntoView(f, point)) full = true;
    f.step = "setting value for scroll bar";
    // Read after bringIntoView, which may have moved the first point.
    scroll.value = c.intSideGraphFirstPoint;
    w.scroll = scroll;

    f.step = "starting drawing routine";
    // Limits shown are drawn whole: a strip drawn again would cut them.
    if (!full && !onlyHighlight && c.blnLimitsUpdated && c.CType != chart_type::kCusum) full = true;
    if (full) {
        redrawAll(f);
        onlyHighlight = false;
    } else if (!onlyHighlight) {
        redrawAround(f, point);
    }
    // This comes last because the XOR line must lie over the finished picture to be removable
    // later.
    moveHighlight(f, point);
}

}  // namespace

bool SideGraphScaleDue(const WorkingChart& chart) { return chart.intSideGraphScalePoint < 0; }
void AskForSideGraphScale(WorkingChart& chart) { chart.intSideGraphScalePoint = -1; }

void ResetSideGraphView(WorkingChart& chart) {
    chart.intSideGraphFirstPoint = 0;
    chart.intSideGraphMarkedPoint = 0;
    chart.blnSideGraphMarkPoint = false;
    chart.intSideGraphScalePoint = 0;
}

std::optional<Integer> SideGraphPointAt(const WorkingChart& chart, double x) {
    // The spacing is 0 until a drawing has set it, and it is the divisor below.
    if (chart.intSideGraphPointSpacing == 0) return std::nullopt;
    const Long point =
        Floor((x - chart.intSideGraphLeft) / chart.intSideGraphPointSpacing + 0.5) + chart.intSideGraphFirstPoint;
    // With left 40, spacing 14 and first point 28, x = 103 gives floor(4.5 + 0.5) + 28 = 33. A
    // result outside the shown points is no hit.
    if (point < chart.intSideGraphFirstPoint || point > chart.intSideGraphLastPoint) return std::nullopt;
    return Integer(point);
}

void DrawSideGraph(DrawingTarget& picture, SideGraphWindow& w, bool& hold, Integer point, bool& onlyHighlight) {
    WorkingChart& c = workingChart();
    Frame f(picture, c);
    f.background = drawingState().lngBackgroundColour;
    // Single measurements always show their data part.
    if (c.CType == chart_type::kSingleMeasurements) c.GType = 0;
    f.part = c.GType;
    bool held = false;
    try {
        drawingState().sngGraphLeft = 0;
        // The index of the last point, kept current even when the window is hidden and nothing is
        // drawn.
        c.GVMax = c.CType == chart_type::kSubgroup ? c.NSam : c.TNVal;
        if (!w.pictureVisible || w.windowMinimised) return;
        picture.SetScaleMode(kScalePixels);
        // The size is in pixels from the scale mode just set, and is turned into twips for the
        // test. At 15 twips a pixel the picture needs at least 70 pixels in height and 167 in
        // width.
        if (picture.ScaleHeight() * picture.TwipsPerPixelY() < kSmallestHeight ||
            picture.ScaleWidth() * picture.TwipsPerPixelX() < kSmallestWidth) {
            picture.Line(0, 0, picture.ScaleWidth(), picture.ScaleHeight(), picture.ForeColor());
            return;
        }
        if (hold) return;
        // held records that this call raised hold. A failure earlier in the call, while another
        // drawing has it raised, must leave it up.
        hold = held = true;
        f.step = "addon chart";
        if (w.addOnPictureTicked && !c.strDefaultPictureFromAddOn.empty()) {
            // A moving highlight leaves the add-on's picture as it is, as that picture carries no
            // highlight line.
            if (!onlyHighlight) drawAddOnPicture(picture, c);
            hold = false;
            return;
        }
        drawHeld(f, w, point, onlyHighlight);
        c.blnFreshScaleIfFewPoints = false;
        c.GType = f.part;
        hold = false;
    } catch (const std::exception&) {
        windows().messages.Beep();
        // step names the stage last begun, which is why the drawing functions set it ahead of
        // their work.
        w.graphCaption = "Error: " + f.step;
        // The next drawing starts afresh: pen, recalculation flag and part as before.
        picture.SetDrawMode(kDrawModeCopyPen);
        picture.SetDrawStyle(kDrawSolid);
        c.blnFreshScaleIfFewPoints = false;
        c.GType = f.part;
        if (held) hold = false;
    }
}

}  // namespace vg
