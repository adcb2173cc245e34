// The symbols of a chart part's points, after the data line: the rule under labels that carry
// values, then each shown point's symbol (a questioned point's question mark, a questioned
// sub-group's advanced symbols), its box in the text placement grid and in the symbol positions;
// thumbnails show point colours as dots instead.
#include <algorithm>
#include <cstdlib>

#include "platform/settings/setting_readers.h"
#include "runtime/conversions.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/draw_chart_steps.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/part_mapping.h"
#include "varigram/drawing/plot_symbols.h"
#include "varigram/drawing/plotted_values.h"
#include "varigram/drawing/primitives.h"
#include "varigram/drawing/text_grid.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

constexpr Integer kOpenSquare = 1;
constexpr Integer kDiagonalCross = 5;
constexpr Integer kQuestioned = 1;
constexpr Integer kPresent = -1;

// What the values of a questioned sub-group are: 1 some missing, 2 some questioned, 4 some
// present, added together.
Integer subgroupContents(const WorkingChart& c, Integer group) {
    const Long m = CInt((c.TNVal + 1.0) / (c.NSam + 1.0));
    Integer code = 0;
    for (Long j = group * m; j <= group * m + m - 1; ++j) {
        const Integer flag = c.XDataI.at(j);
        if (flag == 0) code |= 1;
        if (flag == 1) code |= 2;
        if (flag < 0) code |= 4;
    }
    return code;
}

class SymbolsStep {
public:
    explicit SymbolsStep(DrawChartCall& call)
        : call_(call),
          t_(call.target()),
          c_(workingChart()),
          g_(chartGeometry()),
          s_(drawingState()),
          map_(MappingOfPart(call)),
          part_(workingChart().GType),
          hw_(chartGeometry().intHalfCharWidth),
          hh_(chartGeometry().intHalfCharHeight) {}

    void drawRuleUnderLabels();
    void prepare();
    void drawPoint(Integer i);

private:
    // A side of a symbol's box at the set size; the step's boxes have one of two sides, so the
    // last two asked for are kept.
    Integer scaledBoxSide(Integer side) {
        for (const ScaledSide& known : scaledSides_) {
            if (known.known && known.side == side) return known.scaled;
        }
        const Integer scaled = CInt(side * settings_.sizeFactor);
        scaledSides_[1] = scaledSides_[0];
        scaledSides_[0] = ScaledSide{true, side, scaled};
        return scaled;
    }
    // Draws the symbol in the point's colour; returns whether it was drawn to the set size.
    bool symbol(Integer code, Integer x, Integer y, Integer i, bool scaled) {
        DrawSymbol(t_, code, x, y, -(i + 1), hw_, hh_, false, scaled, &settings_);
        return scaled;
    }
    bool advancedSubgroupSymbols(Integer i, Integer x, Integer y);

    DrawChartCall& call_;
    DrawingTarget& t_;
    const WorkingChart& c_;
    ChartGeometry& g_;
    const DrawingState& s_;
    PartMapping map_;
    Integer part_;
    Integer hw_, hh_;
    SymbolSettings settings_;
    bool showPointColours_ = false;
    // The bounds within which a point's symbol is drawn: the part's drawn scale.
    Single scaleBound1_ = kDrawnScaleBounds, scaleBound2_ = kDrawnScaleBounds;
    struct ScaledSide {
        bool known = false;
        Integer side = 0, scaled = 0;
    };
    ScaledSide scaledSides_[2];
    const GridMarker boxMarks_{GridWeight::Symbol};
};

void SymbolsStep::drawRuleUnderLabels() {
    if (!call_.addDataToLabels) return;
    Integer yr = CInt(g_.sngChartBottom + Int(hh_ * 4.0 / 3) + c_.ELen);
    yr = CInt(yr - call_.widestPlainLabel - t_.TextWidth(" "));
    DrawLineOrPoint(t_, ToCoordinate(c_.GraphLAxis - call_.firstLabelHalfWidth), yr, ToCoordinate(c_.AxisE + hw_), yr,
                    c_.AxesCol);
}

void SymbolsStep::prepare() {
    ApplyDefaultFont(t_);
    t_.SetForeColor(s_.blackAndWhiteRule() ? kBlack : c_.SymbCol);
    settings_ = ReadSymbolSettings();
    // The scale stays while the symbols are drawn: its bounds are looked up once for them.
    scaleBound1_ = scaleBound2_ = kDrawnScaleBounds;
    FindDrawnScaleBounds(part_, scaleBound1_, scaleBound2_);
    if (s_.blnThumbnail) {
        showPointColours_ = CInt(CDbl(ReadSetting("ThumbnailCharts", "ShowPointColours", "-1"))) != 0;
    }
}

// A questioned sub-group shows what its values are: a question mark beside an open square
// where some are present, a diagonal cross where some are missing.
bool SymbolsStep::advancedSubgroupSymbols(Integer i, Integer x, Integer y) {
    const Integer mark = static_cast<Integer>(x + 2 * hw_);
    switch (subgroupContents(c_, i)) {
        case 2: return symbol(kQuestionMarkSymbol, x, y, i, false);
        case 3: symbol(kQuestionMarkSymbol, mark, y, i, false); return symbol(kDiagonalCross, x, y, i, false);
        case 4: return symbol(kOpenSquare, x, y, i, true);
        case 5: symbol(kOpenSquare, x, y, i, true); return symbol(kDiagonalCross, x, y, i, true);
        case 6: symbol(kQuestionMarkSymbol, mark, y, i, false); return symbol(kOpenSquare, x, y, i, false);
        case 7:
            symbol(kQuestionMarkSymbol, mark, y, i, false);
            symbol(kDiagonalCross, x, y, i, false);
            return symbol(kOpenSquare, x, y, i, false);
        default: return false;
    }
}

void SymbolsStep::drawPoint(Integer i) {
    Double value = 0;
    const Integer flag = FindPlottedValue(i, part_, true, scaleBound1_, scaleBound2_, value);
    if (flag == 0) return;
    const Integer x = map_.X(i);
    const Integer y = map_.Y(value);
    const Integer code = c_.Symbol.at(i);
    const Long drawn = std::abs(static_cast<Long>(code));
    const bool shapeBox = drawn < 32 && drawn != kQuestionMarkSymbol && flag != kQuestioned;
    std::optional<SymbolBox>& box = g_.varSymbolPositions.entry(part_, i);
    box = SymbolBox{x, y, static_cast<Integer>(2 * hw_), static_cast<Integer>(shapeBox ? 2 * hw_ : 2 * hh_)};

    const bool symbolsShown = !s_.blnThumbnail && !(part_ == kUpperChart && call_.bars);
    if (symbolsShown) {
        bool scaled = false;
        if (flag == kPresent) {
            scaled = symbol(code, x, y, i, true);
            const double half = g_.sngHalfCharWidth;
            boxMarks_.rectangle(x - half, y - half, x + half, y + half);
        } else if (flag == kQuestioned) {
            boxMarks_.rectangle(x, y, x, y);
            if (c_.CType == chart_type::kSubgroup && drawingStartupValues().blnAdvancedSubGroupSymbols) {
                scaled = advancedSubgroupSymbols(i, x, y);
            } else if (!call_.questionMarksRight) {
                symbol(kQuestionMarkSymbol, x, y, i, false);
            } else {
                symbol(kQuestionMarkSymbol, static_cast<Integer>(x + 2 * hw_), y, i, false);
                symbol(code, x, y, i, false);
            }
        }
        if (code < kQuestionMarkSymbol && scaled) {
            box->width = scaledBoxSide(box->width);
            box->height = scaledBoxSide(box->height);
        }
        return;
    }
    if (s_.blnThumbnail && showPointColours_) {
        Long colour = c_.PointColour.at(i);
        if (colour == -1) colour = c_.SymbCol;
        if (colour != c_.LineCol) PlotPixel(t_, x, y, colour);
    }
}

}  // namespace

void DrawSymbolsStep(DrawChartCall& call) {
    const GatherGridMarks gather(call.fastPaths);
    DrawingTarget& t = call.target();
    SymbolsStep step(call);
    call.attempt([&] { step.drawRuleUnderLabels(); });
    step.prepare();
    ChartGeometry& g = chartGeometry();
    if (call.firstPass) g.varSymbolPositions.create(workingChart().GVMax);
    const Integer width = t.DrawWidth();
    if (drawingState().blnThumbnail)
        t.SetDrawWidth(std::max<Integer>(static_cast<Integer>(Int(g.sngPointSpacing * 0.8)), 1));
    for (Integer i = call.startPoint; i <= call.endPoint; ++i) {
        call.atPoint("DGE drawing symbols, ", i, false);
        call.attempt([&] { step.drawPoint(i); });
    }
    t.SetDrawWidth(width);
}

}  // namespace vg
