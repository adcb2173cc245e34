/*
 * Draws other charts over the chart part now drawn, and lists them in a legend that can be
 * measured before it is drawn. All of it works from the shared superimposed view: entry 0 is the
 * current chart, and the later entries are those laid over it. DrawSuperimposedLines builds one
 * short-lived object per chart, which draws first its line, bars or lags and then its symbols.
 * DrawSuperimposedLegend walks the same entries through one layout loop for measuring and drawing,
 * and writes the drawn rectangles back to the view.
 */
#include "varigram/drawing/superimposed_charts.h"

#include <algorithm>
#include <string>

#include "runtime/conversions.h"
#include "runtime/strings.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/draw_chart_call.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/part_mapping.h"
#include "varigram/drawing/plot_symbols.h"
#include "varigram/drawing/plotted_values.h"
#include "varigram/drawing/primitives.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/symbols.h"
#include "varigram/model/working_chart.h"

namespace vg {

namespace {

constexpr Long kWarningRed = RGBColour(255, 0, 0);
// Both markers are negative while LegendSymbolOfDefault gives 1 or more, so a default symbol once
// resolved cannot be mistaken for either.
constexpr Integer kOwnDefaultSymbol = -2;
constexpr Integer kNoSymbol = -1;
constexpr const char* kLabelsDoNotMatch = "Some of the horizontal axis labels do not match with those shown";

Long inBlackAndWhite(Long colour) { return drawingState().blackAndWhiteRule() ? kBlack : colour; }

// The charts of the view drawn over the current one: every entry after the first with a slot
// of its own, the bars and lags on the upper part only.
bool drawnOverThisPart(const SuperimposeChartsView& view, Integer i) {
    const Integer slot = view.intWaiChartsToCompare[i];
    if (slot < 0 || slot == coreState().intCurrentChartSlot) return false;
    const Integer style = view.intDrawStyles[i];
    return !(workingChart().GType == 1 && (style == kSuperimposedBars || style == kSuperimposedLags));
}

// One superimposed chart on one chart part. The part, mapping, style and colour are taken at
// construction, so an object serves only the part being drawn when it was made.
class SuperimposedChart {
public:
    SuperimposedChart(DrawChartCall& call, Integer chart)
        : call_(call),
          t_(call.target()),
          view_(superimposeCharts()),
          map_(MappingOfPart(call)),
          part_(workingChart().GType),
          chart_(chart),
          style_(view_.intDrawStyles[chart]),
          colour_(inBlackAndWhite(view_.lngLineColours[chart])) {}

    void drawLine();
    void drawSymbols();

private:
    double value(Integer p) const { return view_.vGeneralArray.at(part_, SuperimposedPoints::kValue, p, chart_); }
    // 0 is a missing point and 1 a questioned one; any other value is drawn as an ordinary point.
    Integer presence(Integer p) const {
        return static_cast<Integer>(view_.vGeneralArray.at(part_, SuperimposedPoints::kPresence, p, chart_));
    }
    Long symbolColour(Integer p) const;

    DrawChartCall& call_;
    DrawingTarget& t_;
    // Must stay declared before style_ and colour_: members are initialised in declaration order
    // and those two read the view through it.
    const SuperimposeChartsView& view_;
    PartMapping map_;
    Integer part_;
    Integer chart_;
    Integer style_;
    Long colour_;
};

// A segment needs both its ends, so a missing point leaves a gap: with points 1, 2, 4 and 5
// present, only 1-2 and 4-5 are joined. Lags and bars stand alone and need no neighbour.
void SuperimposedChart::drawLine() {
    const WorkingChart& c = workingChart();
    const DrawingState& s = drawingState();
    Integer previousX = 0, previousY = 0;
    for (Integer p = call_.startPoint; p <= call_.endPoint; ++p) {
        call_.yieldAtPoint(p);
        if (presence(p) == 0) continue;
        const Integer x = map_.X(p);
        const Integer y = map_.Y(value(p));
        if (style_ == kSuperimposedLags) {
            DrawLineOrPoint(t_, x, map_.Y(0), x, y, colour_, c.GraphBot, c.GraphTop);
        } else if (style_ == kSuperimposedBars) {
            // A bar beyond the scale stops at the plot's edge, clear of the labels, the
            // statistics and the legend.
            const double half = call_.barHalfWidth;
            // Line is called on the target directly, so the chart's left offset is added here and
            // the height is held to the plot; DrawLineOrPoint does the offset and the clipping
            // itself in the other styles.
            t_.Line(static_cast<Single>(x + s.sngGraphLeft - half), CInt(map_.originY),
                    static_cast<Single>(x + s.sngGraphLeft + half), static_cast<Single>(map_.heldToPlot(y)), colour_,
                    LineShape::Box);
        } else if (p > call_.startPoint && presence(p - 1) != 0) {
            // The width is put back after each segment so that the thumbnail's wider line does not
            // carry over into later drawing.
            const Integer width = t_.DrawWidth();
            if (s.blnThumbnail) t_.SetDrawWidth(kThumbnailLineWidth);
            DrawLineOrPoint(t_, previousX, previousY, x, y, colour_, c.GraphBot, c.GraphTop);
            t_.SetDrawWidth(width);
        }
        // Reached only for present points, so whenever point p - 1 is present these hold exactly
        // its position.
        previousX = x;
        previousY = y;
    }
}

// Each chart's own point colour (its symbol colour where it has none; its line colour where
// that would look like the current chart's symbols).
Long SuperimposedChart::symbolColour(Integer p) const {
    if (!view_.blnSymbolsUseExisting) return colour_;
    const clsVGFile& other = ChartSlots()(view_.intWaiChartsToCompare[chart_]);
    // The view's points are shifted against the other chart's own: with a start of 5, point 3 here
    // takes the colour of its point 8.
    Long colour = other.PointColour(view_.intStartvAdjust[chart_] + p);
    if (colour == -1) colour = other.SymbCol;
    if (colour == workingChart().SymbCol) colour = view_.lngLineColours[chart_];
    return inBlackAndWhite(colour);
}

// Font and colour are set even when no symbols follow. A value outside the drawn scale gets no
// symbol, although its line is still drawn up to the edge of the band.
void SuperimposedChart::drawSymbols() {
    ApplyDefaultFont(t_);
    t_.SetForeColor(colour_);
    if (drawingState().blnThumbnail || style_ == kSuperimposedBars || view_.blnSymbolsHide) return;
    const ChartGeometry& g = chartGeometry();
    const SymbolSettings settings = ReadSymbolSettings();
    for (Integer p = call_.startPoint; p <= call_.endPoint; ++p) {
        const Integer flag = presence(p);
        if (flag == 0 || !CheckPlottedValue(part_, static_cast<Single>(value(p)), kDrawnScaleBounds, kDrawnScaleBounds))
            continue;
        const Integer x = map_.X(p);
        // Rounds halves up: 10.4 gives 10 and 10.5 gives 11.
        const Integer y = FloorCoordinate(map_.exactY(value(p)) + 0.5);
        const Integer code =
            view_.blnSymbolsUseExisting
                ? static_cast<Integer>(view_.vGeneralArray.at(part_, SuperimposedPoints::kSymbol, p, chart_))
                : view_.intSymbolForAll[chart_];
        const Long colour = symbolColour(p);
        const Integer hw = g.intHalfCharWidth, hh = g.intHalfCharHeight;
        if (flag != 1) {
            DrawSymbol(t_, code, x, y, colour, hw, hh, false, true, &settings);
        } else if (call_.questionMarksRight) {
            // The question mark stands one character width to the right, leaving the point's place
            // to its own symbol, which is drawn next and not at the set size.
            DrawSymbol(t_, kQuestionMarkSymbol, static_cast<Integer>(x + 2 * hw), y, colour, hw, hh, false, false,
                       &settings);
            DrawSymbol(t_, code, x, y, colour, hw, hh, false, false, &settings);
        } else {
            DrawSymbol(t_, kQuestionMarkSymbol, x, y, colour, hw, hh, false, false, &settings);
        }
    }
}

}  // namespace

Integer LegendSymbolOfDefault(const std::string& symb) {
    Integer n = Integer(SymbolSequenceCode(symb.empty() ? DefaultSymbolSequence() : symb, 0));
    if (n < 32) n = 131;
    // Folds both ranges onto the shapes: 135 gives 5, and 235 gives 105 and then 5. Codes below 32
    // start as 131 and so end as 1, as does whatever lands on 13 to 32.
    if (n > 130) {
        n = static_cast<Integer>(n - 130);
        if (n > 100) n = static_cast<Integer>(n - 100);
    }
    if (n == 0 || (n >= 13 && n <= 32)) n = 1;
    return n;
}

void DrawSuperimposedLines(DrawChartCall& call) {
    const SuperimposeChartsView& view = superimposeCharts();
    if (!view.blnInUse || view.intWaiChartsToCompare[0] < 0) return;
    // The last index is intNumCharts itself, as entry 0 is the current chart. Later entries are
    // drawn over earlier ones.
    for (Integer i = 1; i <= view.intNumCharts; ++i) {
        if (!drawnOverThisPart(view, i)) continue;
        SuperimposedChart chart(call, i);
        chart.drawLine();
        chart.drawSymbols();
    }
}

Single DrawSuperimposedLegend(DrawingTarget& t, bool measureOnly, Single top) {
    SuperimposeChartsView& view = superimposeCharts();
    if (!view.blnInUse || view.intWaiChartsToCompare[0] < 0) return 0;
    const WorkingChart& c = workingChart();
    const ChartGeometry& g = chartGeometry();
    const Integer hw = g.intHalfCharWidth, hh = g.intHalfCharHeight;
    view.intDrawStyles[0] = kSuperimposedLine;
    view.lngLineColours[0] = c.LineCol;

    BoundedArray2<Single> boxes(0, view.intNumCharts, 0, 3);
    if (!measureOnly) view.sngTopOfLegendOnGraph = top;
    // Needed when measuring too: the title widths decide the wrapping, so both passes must use the
    // same font to agree on the rows.
    ApplyDefaultFont(t);
    const Integer legendTop = CInt(top);
    Integer rows = 1;
    double x = 0;
    if (view.blnSomeHorizontalAxisLabelsDoNotMatch) {
        rows = 2;
        if (!measureOnly) {
            const Long red = inBlackAndWhite(kWarningRed);
            t.SetForeColor(red);
            PrintTextAt(t, hw, legendTop, kLabelsDoNotMatch, red);
        }
    }
    const double width = CInt(g.sngFrameRight - g.sngFrameLeft - 4 * hw);
    for (Integer i = 0; i <= view.intNumCharts; ++i) {
        const Integer slot = view.intWaiChartsToCompare[i];
        // The current chart is listed once, as entry 0. Unlike the drawing, the legend does not
        // look at the part, so bars and lags are listed for either one.
        if (slot < 0 || (slot == coreState().intCurrentChartSlot && i != 0)) continue;
        const clsVGFile& other = ChartSlots()(slot);
        const std::string& title = other.Title(0);
        Integer symbol = kOwnDefaultSymbol;
        if (i != 0) {
            if (view.blnSymbolsHide) {
                symbol = kNoSymbol;
            } else if (!view.blnSymbolsUseExisting) {
                symbol = view.intSymbolForAll[i];
            }
        }
        if (symbol == kOwnDefaultSymbol) symbol = LegendSymbolOfDefault(other.Symb);

        // Capped at the row's width so that a very long title does not wrap away from an already
        // empty row. With hw 4 and width 300, titles 100 wide take 120 each and start at 0 and
        // 136; the third would end at 392 and moves to the next row.
        const double entry = std::min<double>(5 * hw + CInt(t.TextWidth(title)), width);
        if (x + entry > width) {
            ++rows;
            x = 0;
        }
        if (!measureOnly) {
            const Long colour = inBlackAndWhite(view.lngLineColours[i]);
            t.SetForeColor(colour);
            // Rows count from 1 and include the warning row: with hh 6, a top of 200 and the
            // warning shown, the first entry lies at 212.
            const Integer rowTop = static_cast<Integer>(legendTop + 2 * hh * (rows - 1));
            const Integer middle = static_cast<Integer>(rowTop + hh);
            const Integer left = ToCoordinate(x);
            DrawLineOrPoint(t, left, middle, static_cast<Integer>(left + 4 * hw - 1), middle, colour);
            if (symbol != kNoSymbol) {
                DrawSymbol(t, symbol, static_cast<Integer>(left + 2 * hw), middle, colour, hw, hh, false, false);
            }
            PrintTextAt(t, static_cast<Integer>(left + 5 * hw), rowTop, title, colour);
            // The rectangle is kept as top, right, bottom, left, with x before the chart's left
            // offset.
            boxes(i, 0) = rowTop;
            boxes(i, 1) = static_cast<Single>(x + 5 * hw + t.TextWidth(title));
            boxes(i, 2) = rowTop + t.TextHeight(title);
            boxes(i, 3) = static_cast<Single>(x);
        }
        x += entry + 4 * hw;
    }
    if (!measureOnly) view.vLegendCoordsArray = boxes;
    return static_cast<Single>(2 * hh * rows);
}

}  // namespace vg
