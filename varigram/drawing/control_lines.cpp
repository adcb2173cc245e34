// The centre line and the two control limits of a chart part, split by split: one straight line
// per split, a line along a split's trend, a step line for limits that change at every point
// (wavy p and u charts), a broken line through cyclic limits, and a thumbnail's band between the
// limits; and the lines one sigma either side of the mean of a single-measurement chart with a
// target. Every line drawn is marked in the text placement grid.
#include <algorithm>
#include <optional>

#include "platform/settings/setting_readers.h"
#include "runtime/conversions.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/draw_chart_steps.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/part_mapping.h"
#include "varigram/drawing/primitives.h"
#include "varigram/drawing/text_grid.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/reference_lines.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

constexpr Long kSigmaLineColour = RGBColour(128, 0, 128);

bool settingOn(const char* section, const char* key, const char* defaultValue) {
    return CInt(CDbl(ReadSetting(section, key, defaultValue))) != 0;
}

// One of the three lines of a split: its flags and values per point, its colour, and how the
// ends of a trend line are rounded.
struct LineKind {
    const BoundedArray2<bool>& shown;
    const BoundedArray2<Single>& value;
    Long colour;
    bool roundHalfUp;  // Int(v + 0.5) rather than CInt(v)
};

// A line as worked out for one split: from (xs, y1) to (xe, y2).
struct SplitLine {
    Integer xs = 0, y1 = 0, xe = 0, y2 = 0;
};

class ControlLines {
public:
    ControlLines(DrawChartCall& call, Integer firstPoint, Integer lastPoint, Integer part, Single u, Long bandColour)
        : call_(call),
          t_(call.target()),
          c_(workingChart()),
          s_(drawingState()),
          map_(MappingOfPart(call)),
          first_(firstPoint),
          last_(lastPoint),
          part_(part),
          u_(u),
          band_(bandColour) {}

    void draw();

private:
    LineKind upper() const { return {c_.PointStatsblnUclVisible, c_.PointStatsUcl, c_.UclCol, true}; }
    LineKind lower() const { return {c_.PointStatsblnLclVisible, c_.PointStatsLcl, c_.LclCol, false}; }
    LineKind centre() const { return {c_.PointStatsblnCentreVisible, c_.PointStatsCentre, c_.MxCol, false}; }

    Integer lineStyle(Integer k) const;
    Integer leftLimit() const { return CInt(map_.firstX - u_); }
    Integer rightLimit() const { return CInt(map_.lastX + u_); }
    bool blackAndWhiteThumbnail() const { return s_.blnThumbnail && s_.blnBlackAndWhite; }

    std::optional<SplitLine> splitLine(Integer k, const LineKind& kind, Integer& s, Integer& e) const;
    void drawAndMark(const SplitLine& line, Long colour, bool keepColour);
    void drawPerSplit();
    void drawBand(Integer k, const std::optional<SplitLine>& up, const std::optional<SplitLine>& low, Integer s,
                  Integer e);
    void drawPointByPoint(const LineKind& kind);
    void drawCentreLines();

    DrawChartCall& call_;
    DrawingTarget& t_;
    const WorkingChart& c_;
    const DrawingState& s_;
    PartMapping map_;
    Integer first_, last_, part_;
    Single u_;
    Long band_;
    bool dashed_ = false, thin_ = false, dotForExtraValues_ = false;
    bool cyclic_ = false, pointByPoint_ = false;
    double halfStep_ = 0;
};

Integer ControlLines::lineStyle(Integer k) const {
    Integer style = dashed_ ? kDrawDash : kDrawSolid;
    if (c_.NewXV[k - 1] != 0 && dotForExtraValues_) style = kDrawDot;
    if (k == 1 && c_.ManualLim != 0) style = kDrawDashDotDot;
    return style;
}

// The line of split k over its shown points: from u before its first point whose line is shown
// to u after its last, along the split's trend or straight between the values at those points.
// s and e are left at the trimmed range, or at the split's shown range when no point shows it.
std::optional<SplitLine> ControlLines::splitLine(Integer k, const LineKind& kind, Integer& s, Integer& e) const {
    const Integer s0 = std::max<Integer>(c_.Split[k - 1], first_);
    const Integer e0 = std::min<Integer>(static_cast<Integer>(c_.Split[k] - 1), last_);
    s = s0;
    e = e0;
    Integer from = s0;
    while (from <= e0 && !kind.shown(from, part_)) ++from;
    if (from > e0) return std::nullopt;
    Integer to = e0;
    while (to > from && !kind.shown(to, part_)) --to;
    s = from;
    e = to;

    SplitLine line;
    const Integer x1 = map_.X(s), x2 = map_.X(e);
    line.y1 = map_.Y(kind.value(s, part_));
    line.y2 = map_.Y(kind.value(e, part_));
    line.xs = std::max(CInt(x1 - u_), leftLimit());
    line.xe = std::min(CInt(x2 + u_), rightLimit());
    if (c_.blnTrend[k]) {
        double dx1 = x1, dy1 = line.y1, dx2 = x2, dy2 = line.y2;
        if (s == e) {
            // One shown point: the slope comes from another point of the split, in view or not.
            dx2 = dx1;
            dy2 = dy1;
            for (Integer p = c_.Split[k - 1]; p <= c_.Split[k] - 1; ++p) {
                if (p != s && kind.shown(p, part_)) {
                    dx2 = map_.X(p);
                    dy2 = map_.Y(kind.value(p, part_));
                    break;
                }
            }
        }
        auto along = [&](double x) {
            const double y =
                InterpolateLinear(static_cast<Single>(x), static_cast<Single>(dx1), static_cast<Single>(dy1),
                                  static_cast<Single>(dx2), static_cast<Single>(dy2));
            return kind.roundHalfUp ? FloorCoordinate(y + 0.5) : ToCoordinate(y);
        };
        line.y1 = along(line.xs);
        line.y2 = along(line.xe);
    }
    return line;
}

void ControlLines::drawAndMark(const SplitLine& line, Long colour, bool keepColour) {
    DrawStyledLine(t_, line.xs, line.y1, line.xe, line.y2, colour, 0, 0, keepColour);
    MarkGridSegment(line.xs, line.y1, line.xe, line.y2, GridWeight::ControlLine, true);
}

void ControlLines::drawPerSplit() {
    // A thumbnail first lays its band, then draws the limits over it.
    const int passes = s_.blnThumbnail ? 2 : 1;
    for (int pass = 1; pass <= passes; ++pass) {
        const bool lastPass = pass == passes;
        for (Integer k = std::max<Integer>(call_.firstSplit, 1); k <= call_.lastSplit; ++k) {
            t_.SetDrawStyle(lineStyle(k));
            Integer s = 0, e = 0;
            const std::optional<SplitLine> up = splitLine(k, upper(), s, e);
            if (up && lastPass && !blackAndWhiteThumbnail()) drawAndMark(*up, c_.UclCol, false);
            const std::optional<SplitLine> low = splitLine(k, lower(), s, e);
            if (low && lastPass && !blackAndWhiteThumbnail()) drawAndMark(*low, c_.LclCol, false);
            if (!lastPass) drawBand(k, up, low, s, e);
        }
    }
}

// The thumbnail's band between the limits of split k; an extra-values split takes the kind of
// the split before it.
void ControlLines::drawBand(Integer k, const std::optional<SplitLine>& up, const std::optional<SplitLine>& low,
                            Integer s, Integer e) {
    const Integer j = c_.NewXV[k - 1] != 0 && k > 1 ? static_cast<Integer>(k - 1) : k;
    const Single left = s_.sngGraphLeft;
    if (!c_.blnTrend[j]) {
        if (c_.SplitRun[j - 1] != 0 || c_.SplitNone[j - 1] != 0) return;
        const double x1 = up ? up->xs : map_.X(s);
        const double y1 = up ? up->y1 : map_.Y(call_.scaleTopValue);
        const double x2 = low ? low->xe : map_.X(e);
        const double y2 = low ? low->y1 : map_.originY;
        t_.Line(static_cast<Single>(x1 + left), static_cast<Single>(y1), static_cast<Single>(x2 + left),
                static_cast<Single>(y2), band_, LineShape::FilledBox);
        return;
    }
    // A trend split: its band follows the two limit lines over the whole split in view; a limit
    // that runs off the scale there stands at the plot's edge.
    const Integer s0 = std::max<Integer>(c_.Split[k - 1], first_);
    const Integer e0 = std::min<Integer>(static_cast<Integer>(c_.Split[k] - 1), last_);
    const Integer bottomEdge = c_.blnScaleReversed ? c_.GraphTop : c_.GraphBot;
    const Integer topEdge = c_.blnScaleReversed ? c_.GraphBot : c_.GraphTop;
    const double trendAtFirst = c_.LTGrad[j] * (first_ - c_.hBar[j]);
    std::optional<SplitLine> upLine = up, lowLine = low;
    if (!lowLine && c_.Lcl(j, part_) + trendAtFirst <= call_.scaleBottomValue) {
        lowLine = SplitLine{map_.X(s0), bottomEdge, map_.X(e0), bottomEdge};
    }
    if (!upLine && c_.Ucl(j, part_) + trendAtFirst >= call_.scaleTopValue) {
        upLine = SplitLine{map_.X(s0), topEdge, map_.X(e0), topEdge};
    }
    if (!upLine || !lowLine) return;
    auto yAt = [&](const SplitLine& line, Integer x) {
        const double y = InterpolateLinear(x, line.xs, line.y1, line.xe, line.y2);
        return ToCoordinate(std::clamp<double>(y, c_.GraphTop, c_.GraphBot));
    };
    for (Integer x = map_.X(s0); x <= map_.X(e0); ++x) {
        const bool pastStart = x >= upLine->xs || x >= lowLine->xs;
        const bool beforeEnd = x <= upLine->xe || x <= lowLine->xe;
        if (pastStart && beforeEnd) DrawLineOrPoint(t_, x, yAt(*upLine, x), x, yAt(*lowLine, x), band_, 0, 0, true);
    }
}

// Limits that change at every point: one run per point, centred on it, joined to the run before
// by a riser; broken where the line is not shown and at every split boundary. With cyclic limits
// the runs have no length and the risers join the values into a broken line.
void ControlLines::drawPointByPoint(const LineKind& kind) {
    Integer xl = 0, previousY = 0, y = 0, previousSplit = 0;
    for (Integer p = first_; p <= last_; ++p) {
        const Integer k = GetSplitOfPoint(c_, p);
        t_.SetDrawStyle(lineStyle(k));
        call_.yieldAtPoint(p);
        const double xc = map_.X(p);
        const Integer xr = std::min(CInt(xc + halfStep_), rightLimit());
        if (p == first_) {
            xl = std::max(CInt(xc - halfStep_), leftLimit());
            previousSplit = k;
        }
        if (kind.shown(p, part_)) {
            y = map_.Y(kind.value(p, part_));
            bool joined = p > first_ && kind.shown(p - 1, part_);
            if (k != previousSplit) {
                joined = false;
                xl = std::max(xl, CInt(xc - u_));
            }
            if (joined) {
                const Integer riserX = CInt(xc - halfStep_);
                DrawStyledLine(t_, xl, previousY, riserX, y, kind.colour);
                MarkGridSegment(xl, previousY, riserX, y, GridWeight::ControlLine, true);
                xl = riserX;
            } else if (cyclic_) {
                xl = xr;
            }
            DrawStyledLine(t_, xl, y, xr, y, kind.colour);
            MarkGridSegment(xl, y, xr, y, GridWeight::ControlLine, true);
        }
        xl = xr;
        previousY = y;
        previousSplit = k;
    }
}

bool referenceLineOnPart(const WorkingChart& c, Integer part) {
    for (Integer g = 1; g <= 4; ++g) {
        if (c.intRefLineGroupGType[g] != part) continue;
        for (Integer s = 1; s <= std::min<Integer>(c.intNumberSegments1Based[g], 10); ++s) {
            if (c.blnSegmentUsed(g, s)) return true;
        }
    }
    return false;
}

void ControlLines::drawCentreLines() {
    if (IsFenmoorAutoChart() || (pointByPoint_ && cyclic_)) return;
    const bool bw = blackAndWhiteThumbnail();
    const Integer savedMode = t_.DrawMode();
    bool hideMean = false;
    if (bw) {
        // The not-XOR pen makes the centre line light over the grey band.
        t_.SetDrawMode(kDrawModeNotXorPen);
        hideMean = settingOn("ThumbnailCharts", "HideMeanIfRefLinesBW", "0") &&
                   ((HasTolerancesOrTarget(c_) && c_.CType == chart_type::kSingleMeasurements && part_ == 0) ||
                    referenceLineOnPart(c_, part_));
    }
    for (Integer k = std::max<Integer>(call_.firstSplit, 1); k <= call_.lastSplit; ++k) {
        t_.SetDrawStyle(bw ? kDrawDot : lineStyle(k));
        Integer s = 0, e = 0;
        const std::optional<SplitLine> line = splitLine(k, centre(), s, e);
        if (!line || hideMean) continue;
        drawAndMark(*line, bw ? band_ : c_.MxCol, bw);
    }
    if (bw) t_.SetDrawMode(savedMode);
}

void ControlLines::draw() {
    cyclic_ = call_.cyclicLimits.value_or(false);
    dashed_ = settingOn("Graphs", "UclMeanLclDashed", "0");
    thin_ = settingOn("Graphs", "UclMeanLclThinOnScreen", "0") && !s_.printing();
    dotForExtraValues_ = settingOn("Graphs", "UclMeanLclDotForExtraValues", "-1");
    if (c_.CType == chart_type::kCusum) return;
    const bool wavy = (c_.CType == chart_type::kP || c_.CType == chart_type::kU) && c_.blnWavypuChart;
    pointByPoint_ = wavy || (c_.CType == chart_type::kSingleMeasurements && cyclic_);
    halfStep_ = wavy && map_.span > 0 ? (map_.lastX - map_.firstX) / map_.span / 2 : 0;

    // The pen is widened for the lines, and its width and style are put back however the
    // drawing of them ends.
    struct PenBack {
        DrawingTarget& t;
        Integer width;
        ~PenBack() {
            t.SetDrawStyle(kDrawSolid);
            t.SetDrawWidth(width);
        }
    } back{t_, t_.DrawWidth()};
    if (!thin_) t_.SetDrawWidth(static_cast<Integer>(Int(back.width * 1.5 + 0.5)));

    if (pointByPoint_) {
        drawPointByPoint(upper());
        drawPointByPoint(lower());
        if (cyclic_) drawPointByPoint(centre());
    } else {
        drawPerSplit();
    }
    drawCentreLines();
}

}  // namespace

bool CyclicLimitsInForce(DrawChartCall& call) {
    if (!call.cyclicLimits) {
        // Slot data it cannot read is reported once for the chart's data, not at every drawing.
        WithNoticesOncePerChartData([&] { call.cyclicLimits = ReadCyclicAddOnInfo(workingChart()) != 0; });
    }
    return call.cyclicLimits.value_or(false);
}

void DrawControlLines(DrawChartCall& call, Integer firstPoint, Integer lastPoint, Integer part, Single u,
                      Long bandColour) {
    CyclicLimitsInForce(call);
    ControlLines(call, firstPoint, lastPoint, part, u, bandColour).draw();
}

void DrawControlLinesStep(DrawChartCall& call) {
    const SuperimposeChartsView& superimposed = superimposeCharts();
    if (superimposed.blnInUse && !superimposed.blnShowControlLimits) return;
    DrawControlLines(call, call.startPoint, call.endPoint, workingChart().GType, chartGeometry().sngHalfCharWidth,
                     call.bandColour);
}

void DrawMeanPlusMinusOneSd(DrawChartCall& call) {
    const WorkingChart& c = workingChart();
    if (c.CType != chart_type::kSingleMeasurements || c.GType != 0 || !c.blnTargetWithin) return;
    call.yieldAndCheckPrintJob();
    DrawingTarget& t = call.target();
    const PartMapping map = MappingOfPart(call);
    for (Integer k = std::max<Integer>(call.firstSplit, 1); k <= call.lastSplit; ++k) {
        const Integer j = c.NewXV[k - 1] != 0 && k > 1 ? static_cast<Integer>(k - 1) : k;
        if (c.SplitRun[j - 1] != 0 || c.SplitNone[j - 1] != 0) continue;
        // The lines span the whole split, two units past its end points, cut two units outside
        // the points shown.
        const Integer xe =
            std::min<Integer>(static_cast<Integer>(map.X(c.Split[k] - 1) + 2), static_cast<Integer>(c.AxisE + 2));
        const Integer xs =
            std::max<Integer>(static_cast<Integer>(map.X(c.Split[k - 1]) - 2), static_cast<Integer>(c.GraphLAxis - 2));
        for (const Single value : {c.MeanPlusSD[j], c.MeanMinusSD[j]}) {
            const Integer y = map.Y(value);
            DrawStyledLine(t, xs, y, xe, y, kSigmaLineColour);
            MarkGridSegment(xs, y, xe, y, GridWeight::ControlLine, true);
        }
    }
}

}  // namespace vg
