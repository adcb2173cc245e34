/*
 * Draws one scatter plot, or computes its correlation alone, as a fixed series of steps that pass
 * their findings on in members. Texts are measured first, then the margins set, the points
 * gathered and the scales made; the frame, title and number widths then shrink the target's area
 * down to the plot's rectangle. Axes, ticks, points and titles are drawn into that layout, and the
 * statistics come last because they need both the finished rectangle and the correlation. Each
 * step runs under a failure report, and a cancelled print job leaves the whole series by an
 * exception.
 */
#include "varigram/scatter/logic/scatter_plot.h"

#include <algorithm>
#include <cmath>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/plot_symbols.h"
#include "varigram/drawing/primitives.h"
#include "varigram/drawing/vertical_text.h"
#include "varigram/model/chart_copy.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/ports/window_ports.h"
#include "varigram/scatter/logic/scatter_drawing.h"
#include "varigram/scatter/logic/scatter_points.h"
#include "varigram/scatter/logic/scatter_scale.h"
#include "varigram/stats/recalculate.h"

namespace vg {

namespace {

constexpr Integer kSolidSquare = 2;

// Ends the drawing at once: a cancelled print job, or a third failure.
struct ScatterEnded {};

// The drawing's steps under its failure report: the first failure has its step tried once more,
// the second goes on with the next step, the third ends the drawing.
class ScatterSteps {
public:
    // Failures are counted over the whole drawing, not per step. If step A fails once and succeeds
    // when repeated, a later failure of step B is the second: B is not tried again, and the next
    // failure of any step ends the drawing. A repeated step starts from its beginning, so whatever
    // it did before failing is done twice.
    template <class Step>
    void run(Step&& step) {
        for (;;) {
            std::string description;
            try {
                step();
                // The end of the drawing passes through without a message and without being
                // counted.
                return;
            } catch (const ScatterEnded&) {
                throw;
            } catch (const BasicError& e) {
                description = e.description();
            } catch (const std::exception& e) {
                description = e.what();
            }
            ShowMessageBox("Error in scatter plot:\n" + description, kBoxOk);
            ++failures_;
            if (failures_ >= 3) throw ScatterEnded{};
            if (failures_ == 2) return;
        }
    }

private:
    int failures_ = 0;
};

// Called between steps, outside their failure report, so a cancelled job shows no error message.
void checkPrintJob() {
    if (PrintJobCancelled()) throw ScatterEnded{};
}

// One plot: the request, the charts, and what each step leaves for the steps after it.
class ScatterPlot {
public:
    // The charts and the request are held by reference and must outlive the plot. When both axes
    // share a chart, x_ and y_ are the same object, and a change through one shows in the other.
    ScatterPlot(DrawingTarget* target, ScatterCharts& charts, const ScatterPlotRequest& request)
        : t_(target), charts_(charts), r_(request), x_(charts.axis(0)), y_(charts.axis(1)) {}

    ScatterPlotResult draw();

private:
    void measureTexts();
    void setUpPrinter();
    void gatherPoints();
    void frameAndTitle();
    void measureScales();
    void verticalAxisTitles();
    void axes();
    void verticalTicks();
    void horizontalTicks();
    void points();
    void horizontalAxisTitles();
    void statistics();

    DrawingTarget& t() { return *t_; }
    // Halves and rounds to the nearest whole pixel, a half upwards: 6 gives 3 and 7 gives 4.
    Integer half(Single v) const { return FloorCoordinate(v / 2 + 0.5); }

    DrawingTarget* t_;
    ScatterCharts& charts_;
    const ScatterPlotRequest& r_;
    WorkingChart& x_;
    WorkingChart& y_;
    ScatterSteps steps_;
    ScatterPlotResult result_;

    // The margins in the order top, right, bottom, left; zero unless the request gives them or the
    // printer's set-up fills them in.
    std::array<Single, 4> m_{};
    std::string lagSuffix_;
    Integer sw_ = 0, sh_ = 0;  // half the width and height of "?" in the default font
    // Index 0 is the X axis and 1 the Y axis. Without titles these sizes stay zero, so the layout
    // sums below leave no room for them and need no case of their own.
    TextSize units_[2], title_[2];
    std::vector<PointPair> pairs_;
    ScatterAxisScale scale_[2];
    // top_ and bottom_ begin as the edges of the framed area and are moved inwards step by step
    // until they are the plot's own edges, so their meaning depends on which steps have run.
    Integer areaWidth_ = 0, top_ = 0, bottom_ = 0;
    Single labelHeight_ = 0;
    Integer plotLeft_ = 0, plotWidth_ = 0, plotHeight_ = 0, right_ = 0;
    Integer titlesY_ = 0;
};

void ScatterPlot::measureTexts() {
    steps_.run([&] {
        if (r_.lag > 0 && r_.addLagToTitle) lagSuffix_ = " (Lag " + std::to_string(r_.lag) + ")";
    });
    steps_.run([&] {
        ApplyDefaultFont(t());
        sw_ = half(t().TextWidth("?"));
        sh_ = half(t().TextHeight("?"));
    });
    steps_.run([&] {
        if (r_.noTitles) return;
        // Every axis title is in the X chart's vertical-axis-title font; the Y axis's stands on end.
        ApplyVerticalAxisTitleFont(t(), x_);
        CreateRotatedFont(t());
        // If the turned font could not be made, there is none to let go of before the X axis's
        // titles are measured.
        const bool turned = coreState().lngErrorCode == 0;
        units_[1] = MeasureText(t(), r_.titles.axisUnits[1]);
        // The lag is named on the Y axis alone, so its suffix is measured here just as it is drawn
        // later; otherwise the title would stand off centre.
        title_[1] = MeasureText(t(), r_.titles.axisTitle[1] + lagSuffix_);
        if (turned) {
            Long released = 0;
            SelectDeviceFont(t(), released);
        }
        units_[0] = MeasureText(t(), r_.titles.axisUnits[0]);
        title_[0] = MeasureText(t(), r_.titles.axisTitle[0]);
    });
    steps_.run([&] {
        ApplyDefaultFont(t());
        LetMessagesRun();
    });
    steps_.run([&] {
        const DrawingState& s = drawingState();
        t().SetDrawWidth(s.blnBold != 0 ? s.intPrintBoldWidth : Integer{1});
        t().SetFontBold(s.blnBold != 0);
    });
}

void ScatterPlot::setUpPrinter() {
    steps_.run([&] {
        // Margins from the request are already in m_ by now; without them this call works them
        // out.
        if (drawingState().printing()) SetUpPrinterMargins(t(), r_.margins.has_value(), m_);
    });
}

void ScatterPlot::gatherPoints() {
    steps_.run([&] { pairs_ = GatherPointPairs(x_, r_.part[0], y_, r_.part[1], r_.firstPoint, r_.lastPoint, r_.lag); });
    // Fresh automatic scales: both parts of each chart, all four ends automatic.
    for (int a = 0; a <= 1; ++a) {
        // The first round has already rescaled both parts of the shared chart, so only the Y
        // part's scale is left to read.
        if (a == 1 && charts_.shared()) {
            steps_.run([&] { scale_[1] = ScatterAxisScaleOf(y_, r_.part[1]); });
            continue;
        }
        steps_.run([&] {
            WorkingChart& c = charts_.axis(a);
            // The flags are overwritten in the plot's own copy of the chart, so a scale the user
            // fixed by hand does not count here and is still there in the original.
            for (Integer g = 0; g <= 1; ++g) c.blnMaxScaleValueAuto[g] = c.blnMinScaleValueAuto[g] = true;
            ScaleEndModes upper(0, 1), lower(0, 1);
            RecalculateChart(c, kRecalcFreshScale, upper, lower);
        });
        steps_.run([&] { scale_[a] = ScatterAxisScaleOf(charts_.axis(a), r_.part[a]); });
    }
}

void ScatterPlot::frameAndTitle() {
    Single titleWidth = 0, titleHeight = 0;
    steps_.run([&] {
        if (!drawingState().printing()) return;
        t().SetScaleMode(kScalePixels);
        t().SetFontName("arial");
        t().SetFontSize(8.25f);
    });
    steps_.run([&] {
        const Integer h = CInt(t().ScaleHeight()), w = CInt(t().ScaleWidth());
        // A target 640 wide with side margins of 20 each leaves 600.
        areaWidth_ = CInt(w - m_[1] - m_[3]);
        top_ = CInt(m_[0]);
        bottom_ = CInt(h - m_[2]);
    });
    // The title is measured in the Y chart's title font and drawn in the X chart's.
    steps_.run([&] {
        ApplyTitleFont(t(), y_);
        FitFontSizeToWidth(t(), r_.titles.title, static_cast<Single>(areaWidth_ - 15), -1);
        titleWidth = t().TextWidth(r_.titles.title);
        titleHeight = t().TextHeight(r_.titles.title);
        LetMessagesRun();
    });
    checkPrintJob();
    steps_.run([&] {
        const Single left = drawingState().sngGraphLeft;
        t().Line(left, static_cast<Single>(top_), left + areaWidth_ - 1, static_cast<Single>(bottom_ - 1), kBlack,
                 LineShape::Box);
    });
    steps_.run([&] {
        ApplyTitleFont(t(), x_);
        FitFontSizeToWidth(t(), r_.titles.title, static_cast<Single>(areaWidth_ - 15), -1);
        // The gap around the title grows with its height. At a height of 32 the unit is 2; for a
        // title 200 wide in an area of 600, x is (600 - 200 - 12) / 2 = 194 and the text starts at
        // 200, exactly centred.
        const double unit = Int(titleHeight / 16);
        const double x = Int((areaWidth_ - titleWidth - 6 * unit) / 2);
        PrintTextAt(t(), ToCoordinate(x + 3 * unit), ToCoordinate(top_ + 2 * unit), r_.titles.title, x_.TitleCol);
    });
    steps_.run([&] {
        if (x_.TitleBox != 0) DrawTitleFrame(t(), areaWidth_, top_, titleWidth, titleHeight, x_.TitleCol);
    });
    steps_.run([&] {
        ApplyDefaultFont(t());
        // The title's height plus its gaps: a height of 32 gives 32 + 4 * 4 = 48. With sh_ at 8
        // the plot's top then lies 56 below the area's top.
        const Single block = titleHeight + 4 * static_cast<Single>(Int(titleHeight / 8));
        top_ = CInt(top_ + block + sh_);
    });
    // Makes room under the plot for the ticks, the X axis's two titles and the line of statistics.
    // The height of the axis numbers is taken off later, once their font has been measured.
    steps_.run([&] { bottom_ = CInt(bottom_ - 3 * sh_ - units_[0].h - title_[0].h - 2.1 * sh_); });
}

void ScatterPlot::measureScales() {
    Single yWidth = 0, xWidth = 0;
    steps_.run([&] {
        // Both axes' numbers are in the X chart's scale font.
        ApplyScaleFont(t(), x_);
        // A capital and a letter with a descender together give the full height of a line,
        // whatever the labels contain.
        labelHeight_ = t().TextHeight("Xg");
        yWidth = WidestText(t(), scale_[1].labels);
        xWidth = WidestText(t(), scale_[0].labels);
    });
    steps_.run([&] {
        // From the left edge: a small gap, the two standing titles, whose height now counts as
        // width, the widest number, the gap beside it and the tick. With sw_ 6, a title height of
        // 16, no units, numbers 30 wide, a label height of 14 and sh_ 8, this gives 4 + 16 + 30 +
        // 14 + 8 = 72.
        plotLeft_ = CInt(yWidth + labelHeight_ + sh_ + title_[1].h + units_[1].h + 2 * sw_ / 3.0);
        // Must come before the plot's height is taken, which would otherwise include the row of X
        // numbers.
        bottom_ = CInt(bottom_ - labelHeight_);
        plotHeight_ = bottom_ - top_;
        // The last X number is centred under its tick, so half of the widest one may reach past
        // the plot: 600 - 4 * 6 - 40 / 2 = 556.
        right_ = CInt(areaWidth_ - 4 * sw_ - xWidth / 2);
        plotWidth_ = right_ - plotLeft_;
        LetMessagesRun();
    });
}

void ScatterPlot::verticalAxisTitles() {
    steps_.run([&] {
        if (r_.noTitles) return;
        ApplyVerticalAxisTitleFont(t(), x_);
        const Long colour = x_.VAxisCol;
        const double x = 2 * sw_ / 3.0;
        // The text runs upwards from its starting point, which therefore lies half its length
        // below the plot's middle. In a plot 273 high a title 73 long starts 173 below the top and
        // ends 100 below it, leaving 100 at either end.
        DrawTextBlock(t(), x, top_ + Int((plotHeight_ + title_[1].w) / 2), r_.titles.axisTitle[1] + lagSuffix_, colour);
        DrawTextBlock(t(), title_[1].h + x, top_ + Int((plotHeight_ + units_[1].w) / 2), r_.titles.axisUnits[1],
                      colour);
    });
}

void ScatterPlot::axes() {
    steps_.run([&] {
        ApplyDefaultFont(t());
        DrawLineOrPoint(t(), plotLeft_, top_, plotLeft_, bottom_, x_.AxesCol);
        DrawLineOrPoint(t(), plotLeft_, bottom_, right_, bottom_, x_.AxesCol);
        LetMessagesRun();
    });
}

void ScatterPlot::verticalTicks() {
    steps_.run([&] {
        ApplyScaleFont(t(), x_);
        // The length is negative because pixels count downwards: the scale's minimum falls on
        // bottom_ and its maximum on top_.
        const AxisMapping y{scale_[1].min, scale_[1].range, static_cast<double>(bottom_),
                            -static_cast<double>(plotHeight_)};
        // Labels are counted apart from the ticks, since unlabelled ticks use none up; a labelled
        // tick beyond the last label is drawn without a number.
        std::size_t k = 0;
        for (const ScatterTick& tick : scale_[1].ticks) {
            const Integer at = y.pixel(tick.value);
            if (!tick.labelled) {
                DrawLineOrPoint(t(), CInt(plotLeft_ - Int(2 * sh_ / 3.0)), at, plotLeft_, at, x_.AxesCol);
                continue;
            }
            DrawLineOrPoint(t(), static_cast<Integer>(plotLeft_ - sh_), at, plotLeft_, at, x_.AxesCol);
            if (k >= scale_[1].labels.size()) continue;
            const std::string& label = scale_[1].labels[k++];
            PrintTextAt(t(), CInt(plotLeft_ - labelHeight_ - t().TextWidth(label)),
                        CInt(at - Int(labelHeight_ / 2 + 0.5)), label, x_.LAxisCol);
        }
    });
}

void ScatterPlot::horizontalTicks() {
    steps_.run([&] {
        const AxisMapping x{scale_[0].min, scale_[0].range, static_cast<double>(plotLeft_),
                            static_cast<double>(plotWidth_)};
        std::size_t k = 0;
        for (const ScatterTick& tick : scale_[0].ticks) {
            const Integer at = x.pixel(tick.value);
            if (!tick.labelled) {
                DrawLineOrPoint(t(), at, bottom_, at, CInt(bottom_ + 2 * sh_ / 3.0), x_.AxesCol);
                continue;
            }
            DrawLineOrPoint(t(), at, bottom_, at, CInt(bottom_ + 4 * sh_ / 3.0), x_.AxesCol);
            if (k >= scale_[0].labels.size()) continue;
            const std::string& label = scale_[0].labels[k++];
            PrintTextAt(t(), CInt(at - t().TextWidth(label) / 2), static_cast<Integer>(bottom_ + 2 * sh_), label,
                        x_.LAxisCol);
        }
    });
}

void ScatterPlot::points() {
    steps_.run([&] {
        ApplyDefaultFont(t());
        t().SetForeColor(x_.SymbCol);
        const SymbolSettings settings = ReadSymbolSettings();
        const AxisMapping px{scale_[0].min, scale_[0].range, static_cast<double>(plotLeft_),
                             static_cast<double>(plotWidth_)};
        const AxisMapping py{scale_[1].min, scale_[1].range, static_cast<double>(bottom_),
                             -static_cast<double>(plotHeight_)};
        // With no pairs the last index becomes -1 and the loop does not run.
        const Integer last = std::min<Integer>(r_.lastPoint, static_cast<Integer>(pairs_.size() - 1));
        for (Integer i = std::max<Integer>(r_.firstPoint, 0); i <= last; ++i) {
            const PointPair& p = pairs_[static_cast<std::size_t>(i)];
            // A point needs a value on both axes. One that has both but is not usable is still
            // shown below, as a question mark.
            if (p.xFlag == 0 || p.yFlag == 0) continue;
            const bool plain = p.usable();
            // The first case that holds decides: the question mark, then the solid square of the
            // option, then the X chart's own symbol for the point, then symbol 1. The Y chart's
            // symbols play no part.
            const Integer code = !plain                  ? kQuestionMarkSymbol
                                 : r_.solidSymbols       ? kSolidSquare
                                 : x_.Symbol.contains(i) ? x_.Symbol[i]
                                                         : Integer{1};
            // -1 stands for a point without a colour of its own, which takes the chart's symbol
            // colour.
            Long colour = x_.PointColour.contains(i) ? x_.PointColour[i] : -1;
            if (colour == -1) colour = x_.SymbCol;
            DrawSymbol(t(), code, px.pixel(p.x), py.pixel(p.y), colour, sw_, sh_, true, plain, &settings);
        }
    });
}

void ScatterPlot::horizontalAxisTitles() {
    steps_.run([&] {
        // Set before the early return because the statistics are placed from it even when there
        // are no titles.
        titlesY_ = CInt(bottom_ + 2 * sh_ + labelHeight_ + sh_ / 2.0);
        if (r_.noTitles) return;
        ApplyVerticalAxisTitleFont(t(), x_);
        PrintTextAt(t(), FloorCoordinate((areaWidth_ - units_[0].w) / 2), titlesY_, r_.titles.axisUnits[0],
                    x_.VAxisCol);
        PrintTextAt(t(), FloorCoordinate((areaWidth_ - title_[0].w) / 2), CInt(titlesY_ + units_[0].h),
                    r_.titles.axisTitle[0], x_.VAxisCol);
    });
}

void ScatterPlot::statistics() {
    steps_.run([&] {
        const Correlation& c = result_.correlation;
        // Set before the check that follows, so a plot without a coefficient still counts as
        // drawn.
        result_.drawn = true;
        if (!c.computed) return;
        ApplyDefaultFont(t());
        PrintTextAt(t(), sw_, CInt(titlesY_ + units_[0].h + title_[0].h), c.text, x_.AxesCol);
        if (!c.hasLine) return;
        const PlotFrame frame{static_cast<double>(plotLeft_),
                              static_cast<double>(top_),
                              static_cast<double>(plotLeft_ + plotWidth_),
                              static_cast<double>(bottom_),
                              scale_[0].min,
                              scale_[0].max,
                              scale_[0].range,
                              scale_[1].min,
                              scale_[1].max,
                              scale_[1].range};
        std::array<Integer, 4>& e = result_.line;
        // False when the whole line lies outside the plot; the coefficient's text is then shown
        // without a line.
        result_.lineDrawn = LeastSquaresLineEnds(frame, c.slope, c.intercept, e);
        if (result_.lineDrawn) DrawLineOrPoint(t(), e[0], e[1], e[2], e[3], x_.AxesCol);
    });
    LetMessagesRun();
}

ScatterPlotResult ScatterPlot::draw() {
    if (r_.margins) m_ = *r_.margins;
    // Without a target there is nothing to draw on, so the request is treated as a calculation,
    // and the steps that use t() are not reached.
    const bool calcOnly = r_.calcOnly || t_ == nullptr;
    DrawingState& s = drawingState();
    if (!calcOnly) {
        // Has to be set before any text is measured, as the layout rests on those sizes.
        s.sngMultiFontFactor = r_.fontScale;
        if (s.blnPrinting != 0) s.blnPrinting = kTrue;
        if (!s.printing()) s.blnBold = 0;
        measureTexts();
        setUpPrinter();
    }
    gatherPoints();
    // Comes after the printer's set-up, which may fill in the left margin, and before the frame,
    // which starts at this position.
    s.sngGraphLeft = m_[3];
    const auto correlate = [&] {
        steps_.run([&] { result_.correlation = Correlate(pairs_, r_.firstPoint, r_.lastPoint, r_.lag); });
    };
    if (calcOnly) {
        correlate();
        return result_;
    }
    frameAndTitle();
    measureScales();
    checkPrintJob();
    verticalAxisTitles();
    axes();
    checkPrintJob();
    verticalTicks();
    horizontalTicks();
    points();
    horizontalAxisTitles();
    steps_.run([&] { ApplyDefaultFont(t()); });
    correlate();
    // The rectangle is handed out now because the layout steps were still moving its edges before.
    result_.plotLeft = plotLeft_;
    result_.plotTop = top_;
    result_.plotRight = right_;
    result_.plotBottom = bottom_;
    statistics();
    return result_;
}

}  // namespace

// One object for the whole program, made at the first call; a change through the reference is seen
// by all later callers.
ScatterTitles& scatterTitles() {
    static ScatterTitles titles;
    return titles;
}

ScatterCharts ScatterCharts::FromSlots(Integer xSlot, Integer ySlot) {
    ScatterCharts charts;
    for (const Integer slot : {xSlot, ySlot}) {
        // The same slot on both axes is copied once: slots 3 and 3 give one shared chart, 3 and 5
        // give two.
        if (slot == ySlot && slot == xSlot && !charts.charts_.empty()) break;
        auto chart = std::make_unique<WorkingChart>();
        // A slot that does not exist leaves a newly made chart in its place, so each axis still
        // has a chart to refer to.
        if (ChartSlots().contains(slot)) CopyChartFromSlot(ChartSlots()(slot), *chart);
        charts.charts_.push_back(std::move(chart));
    }
    return charts;
}

ScatterCharts ScatterCharts::FromChart(const WorkingChart& chart) {
    ScatterCharts charts;
    charts.charts_.push_back(std::make_unique<WorkingChart>(chart));
    return charts;
}

ScatterPlotResult DrawScatterPlot(DrawingTarget* target, ScatterCharts& charts, const ScatterPlotRequest& request) {
    // Declared outside the try block, so the font factor, bold and left margin that draw() changes
    // are put back after a finished drawing, a cancelled one and a failed one alike.
    const DrawingStateKeeper keep;
    ScatterPlot plot(target, charts, request);
    try {
        return plot.draw();
    } catch (const ScatterEnded&) {
        // What was drawn stays; the statistics were not reached.
        return {};
    }
}

}  // namespace vg
