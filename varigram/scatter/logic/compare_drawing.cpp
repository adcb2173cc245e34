/*
 * Draws the graphs of several charts into one picture, over one common vertical scale and one
 * horizontal axis of points. DrawManyGraphs makes a Comparison and runs its draw(), which builds
 * the table of graphs and then takes its stages in a fixed order, since the later ones draw with
 * the pixels the earlier ones left in members. The layout is also written to the shared
 * chartGeometry(). Drawing work runs in blocks under CompareSteps, which knows the step under way
 * and reports the first failure. CompareEnded, thrown on Cancel or a cancelled print job, unwinds
 * to DrawManyGraphs, which then returns the result as far as it was filled.
 */
#include "varigram/scatter/logic/compare_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/draw_chart_steps.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/plot_symbols.h"
#include "varigram/drawing/primitives.h"
#include "varigram/drawing/vertical_text.h"
#include "varigram/model/core_state.h"
#include "varigram/ports/window_ports.h"
#include "varigram/scatter/logic/scatter_drawing.h"
#include "varigram/scatter/logic/scatter_scale.h"
#include "varigram/stats/scale.h"

namespace vg {

namespace {

// Ends the drawing at once: Cancel in the error box, or a cancelled print job.
struct CompareEnded {};

// A number as the step texts write it: a blank in front unless it is negative.
std::string signedText(Integer n) { return (n < 0 ? "" : " ") + std::to_string(n); }

// The step under way, and its failure report: the first failure of a drawing is shown with the
// step it was in, OK goes on after it, Cancel ends the drawing; later failures pass unshown.
class CompareSteps {
public:
    void at(std::string step) {
        step_ = std::move(step);
        // A null prefix makes location() use the plain step text again; the point, label and graph
        // of an earlier atPoint() may stay behind, as they are not read then.
        pointPrefix_ = nullptr;
    }
    // A step at a point: the prefix, the point, its label unless none is given, and the graph
    // when one is given; the text is made only when a failure asks for it.
    void atPoint(const char* prefix, Integer point, const std::string* label, Integer graph = -1) {
        // Only pointers to the prefix and label are kept, so both must outlive the step: the
        // prefixes are string literals, and the labels stand in the table, which draw() fills
        // before the first step.
        pointPrefix_ = prefix;
        point_ = point;
        label_ = label;
        graph_ = graph;
    }
    // With the prefix "DGE main drawing loop, ", point 3, label "Mar" and graph 1 the text is "DGE
    // main drawing loop,  3; Mar; 1". The two blanks before the 3 are the prefix's own and the one
    // signedText() adds.
    std::string location() const {
        if (pointPrefix_ == nullptr) return step_;
        std::string text = pointPrefix_ + signedText(point_);
        if (label_ != nullptr) text += "; " + *label_;
        if (graph_ >= 0) text += ";" + signedText(graph_);
        return text;
    }

    // Each call guards one block of statements. An error raised in a block leaves the rest of that
    // block undone, and the drawing goes on with the next block, so statements that must happen
    // together belong in one call.
    template <class Statements>
    void attempt(Statements&& statements) {
        ResumeNext guarded;
        // The statements come first in the condition, so they still run after a failure has been
        // reported; reported_ only keeps the box from being shown again.
        if (guarded.step(std::forward<Statements>(statements)) || reported_) return;
        reported_ = true;
        const std::string text = "Error in Graph:\n" + guarded.lastDescription() + "\nLocation: " + location();
        if (ShowMessageBox(text, kBoxOkCancel + kBoxExclamation) == kAnswerCancel) throw CompareEnded{};
    }

private:
    std::string step_;
    const char* pointPrefix_ = nullptr;
    Integer point_ = 0;
    const std::string* label_ = nullptr;
    Integer graph_ = -1;
    bool reported_ = false;
};

// Lets waiting messages be handled, so that a cancel can arrive, and then looks for it. The calls
// stand between the blocks given to attempt(), not inside them, so the exception goes straight up
// to DrawManyGraphs.
void yieldAndCheckPrintJob() {
    LetMessagesRun();
    if (PrintJobCancelled()) throw CompareEnded{};
}

// The half is rounded by adding 0.5 before the floor: a measure of 7 gives 3.5 + 0.5 = 4.
Integer half(Single v) { return FloorCoordinate(v / 2 + 0.5); }

// The grid lines' step: every q-th point, at least seven half characters apart, q dividing the
// label step f or a multiple of it.
Integer gridStep(double spacing, Integer halfWidth, Integer labelEvery) {
    // With a half width of 4 the room is 28. A spacing of 30 gives 1; a spacing of 10 with a label
    // at every 6th point gives 3, the first divisor of 6 whose 30 pixels are enough.
    const double room = 7.0 * halfWidth;
    if (room <= spacing) return 1;
    if (spacing * labelEvery >= room) {
        // The label step divides itself and has passed the test above, so the search ends there at
        // the latest, and grid lines are never further apart than labels in this case.
        for (Integer k = 2; k <= labelEvery; ++k)
            if (labelEvery % k == 0 && k * spacing >= room) return k;
        return labelEvery;
    }
    // A plot without width has a spacing of zero or less, which must not reach the division below;
    // written this way round, the test also catches a value that is not a number.
    if (!(spacing > 0)) return labelEvery;
    // Even the label step is too narrow here, so a multiple of it is taken: room 28, spacing 10
    // and labels at every 2nd point give ceil(1.4) = 2, so a line at every 4th point. The cap
    // comes before CInt because a tiny spacing makes the quotient huge.
    const double times = std::ceil(room / spacing / labelEvery);
    return CInt(std::min(times * labelEvery, 32767.0));
}

// One drawing from start to end, made anew for each call. It holds references to the target, the
// charts and the request, which must outlive it.
class Comparison {
public:
    Comparison(DrawingTarget& target, CompareCharts& charts, const ScatterComparison& request)
        : t_(target), charts_(charts), r_(request) {}

    CompareDrawing draw();
    // For a drawing that ended early: the members set before the end are there, but draw() has not
    // reached the line that sets complete.
    const CompareDrawing& result() const { return result_; }

private:
    void measureTexts();
    void commonScale();
    void titleAndFrame();
    void verticalLayout();
    void horizontalLayout();
    void verticalAxisTitle();
    void axes();
    void verticalScale();
    void labelsAndGrid();
    void linesAndBars();
    void symbols();
    void axisTitleAndLegend();

    // Usable only once draw() has set the pointer, which it does before the first stage.
    WorkingChart& first() const { return *first_; }
    bool oneChart() const { return table_.graphs.size() == 1 || table_.fromRows; }
    // With the plot from 50 to 250 and 4 steps from point 0, point 1 comes to 50.5 + 0.25 * 200 =
    // 100.5 before the floor. steps_ is at least 1, so the division holds for a single point too.
    Integer xOf(Integer p) const {
        return FloorCoordinate(plotLeft_ + 0.5 + double(p - r_.firstPoint) / steps_ * (plotRight_ - plotLeft_));
    }
    Integer yOf(Single value) const { return scaleMapping().pixel(value); }
    // The scale's minimum belongs to the plot's bottom edge, and the height is negative because
    // pixel rows count downwards while values rise. bottom_ and plotHeight_ are final only after
    // horizontalLayout(), so no value may be placed before that.
    AxisMapping scaleMapping() const {
        return {scale_.min, scale_.range, static_cast<double>(bottom_), -static_cast<double>(plotHeight_)};
    }
    Long colourOf(const CompareGraph& graph) const {
        return drawingState().blackAndWhiteRule() ? kBlack : CompareColour(graph.listIndex);
    }
    struct LegendPlace {
        double x = 0;
        Integer row = 0;  // from 0
    };
    std::vector<LegendPlace> legendPlaces() const;
    // The legend's width of a graph's entry, at most the row.
    Single legendWidth(const CompareGraph& graph) const {
        // The cap lets a title longer than the row still count as one full row, which
        // legendPlaces() relies on to place it.
        return std::min<Single>(t_.TextWidth(graph.title) + 3 * sw_, static_cast<Single>(legendRow_));
    }
    // The index is not checked: p must be a position of the axis, from 0 to the last label.
    const std::string& labelAt(Integer p) const { return table_.labels[static_cast<std::size_t>(p)]; }

    DrawingTarget& t_;
    CompareCharts& charts_;
    const ScatterComparison& r_;
    CompareSteps steps;
    CompareDrawing result_;

    CompareGraphTable table_;
    WorkingChart* first_ = nullptr;  // the first graph's chart: its fonts, colours, titles and the common scale
    // The margins in the order top, right, bottom, left. They come from the request, or from the
    // printer's set-up when printing.
    std::array<Single, 4> m_{};
    Integer steps_ = 1;  // the horizontal axis's steps between the first and the last point
    // Half the width and half the height of a "?" in the default font. Gaps, ticks and symbols are
    // sized in these, so the picture grows with the font.
    Integer sw_ = 0, sh_ = 0;
    Integer gap_ = 0, dot_ = 1;  // the grid's dots
    TextSize vAxis_, hAxis_, title_;
    std::string titleText_;
    ScatterAxisScale scale_;
    // bottom_ starts at the area's lower edge and is moved up by verticalLayout() and
    // horizontalLayout() for each thing that stands below the plot; only after both is it the
    // horizontal axis.
    Integer areaWidth_ = 0, top_ = 0, bottom_ = 0;
    Integer legendRow_ = 0;
    Single scaleLabelHeight_ = 0, scaleLabelWidth_ = 0;
    Single labelHeight_ = 0;
    Integer firstLabelHalf_ = 0;
    // How far the point labels reach downwards: the widest label's width when they are turned,
    // otherwise the height of a line.
    Single labelExtent_ = 0;
    // The vertical axis stands at axisX_, left of the first point at plotLeft_ by half the first
    // label, so that this label does not cross the axis.
    Integer plotLeft_ = 0, plotRight_ = 0, plotHeight_ = 0, axisX_ = 0, zeroY_ = 0;
    Integer labelEvery_ = 1, gridEvery_ = 1;
};

// The sizes measured here decide the room each text gets later, so the fonts must be the ones the
// texts are printed in. It also sets sw_ and sh_, which the later stages count in.
void Comparison::measureTexts() {
    DrawingState& s = drawingState();
    steps.at("DGE Start Fonts (default)");
    steps.attempt([&] {
        if (s.blnPrinting != 0) s.blnPrinting = kTrue;
        if (!s.printing()) s.blnBold = 0;
        ApplyDefaultFont(t_);
        sw_ = half(t_.TextWidth("?"));
        sh_ = half(t_.TextHeight("?"));
    });
    steps.at("DGE Start Fonts (vaxis)1");
    steps.attempt([&] {
        ApplyVerticalAxisTitleFont(t_, first());
        if (r_.noTitles) return;
        steps.at("DGE Start Fonts (vaxis)s");
        CreateRotatedFont(t_);
        steps.at("DGE Start Fonts (vaxis)2");
        // The error code tells whether the turned font was made; only then is there one to release
        // after measuring.
        const bool turned = coreState().lngErrorCode == 0;
        vAxis_ = MeasureText(t_, first().VAxis[0]);
        steps.at("DGE Start Fonts (vaxis)3");
        if (turned) {
            Long released = 0;
            SelectDeviceFont(t_, released);
        }
    });
    steps.at("DGE Start Fonts (haxis)");
    steps.attempt([&] {
        ApplyHorizontalAxisTitleFont(t_, first());
        if (!r_.noTitles) hAxis_ = MeasureText(t_, table_.axisTitle);
    });
    steps.at("DGE Initialise Margins");
    steps.attempt([&] { ApplyDefaultFont(t_); });
    yieldAndCheckPrintJob();
    // With a half width of 8 the grid has gaps of 24 and dots of 2. A dot is kept to at least 1,
    // as a small font would otherwise round it to nothing.
    gap_ = 3 * sw_;
    dot_ = std::max<Integer>(CInt(sw_ / 4.0), 1);
    steps.attempt([&] {
        t_.SetDrawWidth(s.blnBold != 0 ? s.intPrintBoldWidth : Integer{1});
        t_.SetFontBold(s.blnBold != 0);
    });
    steps.attempt([&] {
        if (s.printing()) SetUpPrinterMargins(t_, r_.margins.has_value(), m_);
    });
}

// One scale for every graph, from the smallest to the largest value of them all.
void Comparison::commonScale() {
    // The scale is worked out by lending the first graph's chart the extremes of the whole table,
    // with both ends set to automatic. This changes the chart itself, and its own extremes on that
    // axis are overwritten.
    steps.attempt([&] {
        first().GType = 0;
        first().sngMaxScaleValue[0] = table_.maxValue;
        first().sngMinScaleValue[0] = table_.minValue;
        first().blnMaxScaleValueAuto[0] = true;
        first().blnMinScaleValueAuto[0] = true;
        CalculateScale(first());
        scale_ = ScatterAxisScaleOf(first(), 0);
    });
    ChartGeometry& g = chartGeometry();
    g.sngScaleValueAtTop[0] = scale_.max;
    g.sngScaleValueAtBottom[0] = scale_.min;
    g.intFirstPointShown = r_.firstPoint;
    g.intLastPointShown = table_.lastPoint;
    // The span is 0 for a comparison of one point, whereas steps_, which is divided by, is then 1.
    g.intPointSpan = static_cast<Integer>(table_.lastPoint - r_.firstPoint);
    drawingState().sngGraphLeft = m_[3];
}

void Comparison::titleAndFrame() {
    steps.at("DGE setting initial settings");
    steps.attempt([&] {
        if (drawingState().printing()) {
            // The scale mode must be set before the width and height are read below, since the
            // whole layout counts in pixels.
            t_.SetScaleMode(kScalePixels);
            t_.SetFontName("arial");
            t_.SetFontSize(8.25f);
        }
        areaWidth_ = CInt(t_.ScaleWidth() - m_[1] - m_[3]);
        top_ = CInt(m_[0]);
        bottom_ = CInt(t_.ScaleHeight() - m_[2]);
    });
    steps.at("DGE Start Fonts (title)");
    if (!r_.noTitles) titleText_ = table_.graphs.size() > 1 && !table_.fromRows ? "Comparing Charts" : first().Title[0];
    // Runs once before the title is measured and again before it is printed, because other drawing
    // and waiting messages come between; the printed title thus has the size it was measured at.
    const auto fitTitle = [&] {
        ApplyTitleFont(t_, first());
        FitFontSizeToWidth(t_, titleText_, static_cast<Single>(areaWidth_ - 15), -1);
    };
    steps.attempt([&] {
        if (r_.noTitles) return;
        fitTitle();
        title_ = MeasureText(t_, titleText_);
    });
    yieldAndCheckPrintJob();

    steps.attempt([&] {
        ChartGeometry& g = chartGeometry();
        g.sngFrameLeft = drawingState().sngGraphLeft;
        g.sngFrameTop = static_cast<Single>(top_);
        g.sngFrameRight = static_cast<Single>(areaWidth_ - 1) + drawingState().sngGraphLeft;
        g.sngFrameBottom = static_cast<Single>(bottom_ - 1);
        DrawPlotLine(t_);
    });
    steps.at("DGE printing title");
    if (titleText_.empty() || r_.noTitles) return;
    steps.attempt([&] {
        fitTitle();
        // A title 100 wide and 32 high in an area of 400 gives a unit of 2 and x = Int((400 - 100
        // - 12) / 2) = 144. The text starts 3 units further, at 150, which centres it, with 3
        // units left free on either side.
        const double unit = std::max(Int(title_.h / 16), 1.0);
        const double x = Int((areaWidth_ - title_.w - 6 * unit) / 2);
        PrintTextAt(t_, ToCoordinate(x + 3 * unit), ToCoordinate(top_ + 2 * unit), titleText_, first().TitleCol);
    });
    steps.attempt([&] {
        if (first().TitleBox != 0) DrawTitleFrame(t_, areaWidth_, top_, title_.w, title_.h, first().TitleCol);
    });
    steps.attempt([&] { ApplyDefaultFont(t_); });
}

void Comparison::verticalLayout() {
    steps.attempt([&] {
        // A title 32 high with sh_ 7 moves the plot's top down by 32 + 16 + 7 = 55.
        top_ = CInt(top_ + title_.h + 4 * Int(title_.h / 8) + sh_);
        chartGeometry().sngPartTop[0] = static_cast<Single>(top_);
        bottom_ = CInt(bottom_ - Int(4 * sh_ / 3.0));
        bottom_ = CInt(bottom_ - sh_ - hAxis_.h);
        ApplyDefaultFont(t_);
    });
    // The legend's rows, under everything.
    steps.attempt([&] {
        // The row's width must be set before legendPlaces() is asked. The 4 half characters left
        // off cover the part of an entry that legendWidth() does not count, as the text starts 5
        // half widths in and only 3 are counted.
        legendRow_ = CInt(areaWidth_ - 1 - 4 * sw_);
        const std::vector<LegendPlace> places = legendPlaces();
        // Rows only grow along the list, so the last entry's row gives their number. The places
        // are worked out again when the legend is drawn; both times the default font is set, as
        // another font would give other rows than the room kept here.
        const Integer rows = places.empty() ? 1 : places.back().row + 1;
        bottom_ = CInt(bottom_ - 2.0 * sh_ * rows);
    });
    steps.at("DGE initialising left scale");
    steps.attempt([&] {
        ApplyScaleFont(t_, first());
        scaleLabelHeight_ = t_.TextHeight("Xg");
        scaleLabelWidth_ = WidestText(t_, scale_.labels);
    });
}

void Comparison::horizontalLayout() {
    const bool vertical = first().HAxlV != 0;
    Single widest = 0, lastWidth = 0;
    steps.at("DGE working out max label width");
    steps.attempt([&] {
        ApplyAxisLabelFont(t_, first());
        labelHeight_ = t_.TextHeight("Xg");
        firstLabelHalf_ = vertical ? half(labelHeight_) + 1 : half(t_.TextWidth(labelAt(0))) + 1;
        // Scale numbers 30 wide, sh_ 7, an axis title 14 high, sw_ 3 and half a label of 10 give
        // 30 + 7 + 14 + 6 + 10 + 2 = 69, with the axis at 59. The title's height counts across
        // because it is written turned.
        plotLeft_ = CInt(scaleLabelWidth_ + sh_ + vAxis_.h + 2 * sw_ + firstLabelHalf_ + 2 * sw_ / 3.0);
        axisX_ = plotLeft_ - firstLabelHalf_;
    });
    bool turned = false;
    if (vertical) {
        steps.at("DGE work out labels, startvert");
        steps.attempt([&] {
            CreateRotatedFont(t_);
            turned = coreState().lngErrorCode == 0;
        });
        steps.at("DGE work out labels, startvert done");
    }
    // Every position's label is measured, and the last one's width keeps room at the right end.
    steps.attempt([&] {
        widest = WidestText(t_, table_.labels);
        lastWidth = t_.TextWidth(table_.labels.back());
    });
    if (turned) {
        steps.at("DGE work out labels, endvert");
        steps.attempt([&] {
            Long released = 0;
            SelectDeviceFont(t_, released);
        });
        steps.at("DGE work out labels, endvert done");
    }

    steps.at("DGE Dot plot position, or none");
    Single roomPerLabel = 0;
    steps.attempt([&] {
        if (vertical) {
            labelExtent_ = widest;
            roomPerLabel = labelHeight_;
            bottom_ = CInt(bottom_ - widest);
            plotRight_ = CInt(areaWidth_ - 2 * sw_ - scaleLabelHeight_);
        } else {
            labelExtent_ = labelHeight_;
            roomPerLabel = widest;
            bottom_ = CInt(bottom_ - labelHeight_);
            plotRight_ = CInt(areaWidth_ - 2 * sw_ - Int(lastWidth / 2) - 1);
        }
        plotHeight_ = bottom_ - top_;
        ChartGeometry& g = chartGeometry();
        g.sngPartBottom[0] = static_cast<Single>(bottom_);
        // The first free row under the point labels, where the horizontal axis title goes.
        const Single belowLabels = static_cast<Single>(CInt(bottom_ + Int(4 * sh_ / 3.0)) + labelExtent_);
        g.sngCommentRowTop = belowLabels;
        g.sngHAxisTitleTop = belowLabels;
        g.sngBelowHAxisTitle = belowLabels + hAxis_.h;
        g.sngChartTop = static_cast<Single>(top_);
        g.sngChartBottom = static_cast<Single>(bottom_);
    });
    // Stored before any point is drawn, so that a drawing ended later still tells where its plot
    // stands.
    result_.axisX = axisX_;
    result_.plotLeft = plotLeft_;
    result_.plotRight = plotRight_;
    result_.plotTop = top_;
    result_.plotBottom = bottom_;
    steps.at("DGE working out frequency of labels");
    steps.attempt([&] {
        labelEvery_ = LabelFrequency(roomPerLabel, static_cast<Single>(plotRight_ - plotLeft_), steps_, first().HAxLT);
        result_.labelEvery = labelEvery_;
    });
    yieldAndCheckPrintJob();
}

void Comparison::verticalAxisTitle() {
    steps.at("DGE printing vertical axis title");
    // Several charts keep the title's room free but have no common title to write there.
    if (!oneChart() || r_.noTitles) return;
    steps.attempt([&] {
        ApplyVerticalAxisTitleFont(t_, first());
        // The turned title runs upwards, so it starts at its lower end: a plot 200 high from 40
        // and a title 80 long start it at 140 + 40 = 180 and end it at 100, around the middle at
        // 140.
        DrawTextBlock(t_, 2 * sw_ / 3.0, CInt(Int((plotHeight_ + vAxis_.w) / 2) + top_), first().VAxis[0],
                      first().VAxisCol);
        ApplyDefaultFont(t_);
    });
}

void Comparison::axes() {
    steps.attempt([&] {
        ChartGeometry& g = chartGeometry();
        g.sngAxisX = static_cast<Single>(axisX_);
        DrawLineOrPoint(t_, axisX_, top_ - 2, axisX_, bottom_, first().AxesCol);
        DrawLineOrPoint(t_, axisX_, bottom_, plotRight_ + sw_, bottom_, first().AxesCol);
        g.sngFirstPointX = static_cast<Single>(plotLeft_);
        g.sngPointSpacing = static_cast<Single>(double(plotRight_ - plotLeft_) / steps_);
        g.sngDataRight = static_cast<Single>(plotRight_ + 2 * sw_);
        g.intHalfCharWidth = sw_;
        g.intHalfCharHeight = sh_;
        g.sngHalfCharWidth = static_cast<Single>(sw_);
        g.sngHalfCharSize = static_cast<Single>(std::max(sw_, sh_));
        g.intScaleNumberWidth = CInt(scaleLabelWidth_);
        g.intScaleNumberHeight = CInt(scaleLabelHeight_);
        g.intLabelHeight = CInt(labelHeight_);
        // The zero line's row is worked out even when no line is drawn, as the bars of lag graphs
        // stand on it.
        zeroY_ = yOf(0);
        if (r_.options.together == kTicked)
            DrawLineOrPoint(t_, axisX_, zeroY_, plotRight_ + sw_, zeroY_, first().AxesCol);
    });
    steps.at("DGE Finished init");
    // Set only after the geometry has been written; draw() clears it at the start, so a drawing
    // ended before this point leaves it false.
    chartGeometry().blnGeometryReady = true;
    yieldAndCheckPrintJob();
}

void Comparison::verticalScale() {
    steps.at("DGE printing scale");
    // Centred graphs stand as deviations from their own means: the scale keeps its ticks but
    // has no numbers to show.
    const bool numbers = r_.options.together != kTicked;
    const bool grid = (drawingStartupValues().intGridLineFlags & 1) != 0;
    steps.attempt([&] {
        ApplyScaleFont(t_, first());
        std::size_t k = 0;
        for (const ScatterTick& tick : scale_.ticks) {
            const Integer y = yOf(tick.value);
            if (!tick.labelled) {
                // An unlabelled tick is half as long as a labelled one: two thirds of sw_ against
                // four thirds.
                DrawLineOrPoint(t_, CInt(plotLeft_ - Int(2 * sw_ / 3.0) - firstLabelHalf_), y, axisX_, y,
                                first().AxesCol);
                continue;
            }
            if (grid) DrawDashedSegment(t_, axisX_, y, plotRight_ + sw_, y, first().GridCol, gap_, dot_);
            DrawLineOrPoint(t_, CInt(plotLeft_ - Int(4 * sw_ / 3.0) - firstLabelHalf_), y, axisX_, y, first().AxesCol);
            if (k >= scale_.labels.size()) continue;
            // The labels hold texts for labelled ticks only, so k moves on here and not for the
            // others. It moves even when the numbers are not shown.
            const std::string& label = scale_.labels[k++];
            if (numbers)
                PrintTextAt(t_, CInt(plotLeft_ - 2 * sw_ - firstLabelHalf_ - t_.TextWidth(label)),
                            CInt(y - Int(scaleLabelHeight_ / 2 + 0.5)), label, first().LAxisCol);
        }
        ApplyDefaultFont(t_);
    });
    steps.at("DGE zero line");
    steps.attempt([&] {
        if (r_.options.zeroLine == kTicked && scale_.min <= 0 && 0 <= scale_.max)
            DrawLineOrPoint(t_, axisX_, zeroY_, plotRight_ + sw_, zeroY_, first().AxesCol);
    });
}

// Once for every position of the axis: its vertical grid line, its label and its tick.
void Comparison::labelsAndGrid() {
    const double spacing = double(plotRight_ - plotLeft_) / steps_;
    result_.gridEvery = gridEvery_ = gridStep(spacing, sw_, labelEvery_);
    const bool grid = (drawingStartupValues().intGridLineFlags & 2) != 0;
    const bool vertical = first().HAxlV != 0;
    steps.at("DGE setting haxl font");
    steps.attempt([&] { ApplyAxisLabelFont(t_, first()); });
    const Integer below = CInt(bottom_ + Int(4 * sh_ / 3.0));
    for (Integer p = 0; p <= table_.lastPoint; ++p) {
        const std::string& label = labelAt(p);
        if (p % 5 == 0) yieldAndCheckPrintJob();
        const Integer x = xOf(p);
        // Counting starts at 1, so a step of 3 marks positions 2, 5 and 8. Labels count the same
        // way, which is why a grid step dividing the label step puts a line at each label.
        if (grid && (p + 1) % gridEvery_ == 0) {
            steps.atPoint("DGE main drawing loop, printgrid, ", p, &label);
            steps.attempt([&] { DrawDashedSegment(t_, x, top_, x, bottom_, first().GridCol, gap_, dot_); });
        }
        if ((p + 1) % labelEvery_ != 0) {
            steps.attempt([&] {
                DrawLineOrPoint(t_, x, CInt(bottom_ - Int(2 * sh_ / 6.0)), x, CInt(bottom_ + Int(2 * sh_ / 6.0)),
                                first().AxesCol);
            });
            continue;
        }
        steps.atPoint("DGE main drawing loop, printing labels, ", p, &label);
        steps.attempt([&] {
            if (vertical) {
                // Turned labels start at their lower end, so each begins at the same depth below
                // the axis, the widest one's, and runs up towards it.
                DrawTextBlock(t_, CInt(x - Int(labelHeight_ / 2 + 0.5)), CInt(below + labelExtent_), label,
                              first().HAxLCol);
            } else {
                PrintTextAt(t_, CInt(x - Int(t_.TextWidth(label) / 2)), below, label, first().HAxLCol);
            }
            DrawLineOrPoint(t_, x, CInt(bottom_ - Int(4 * sh_ / 6.0)), x, CInt(bottom_ + Int(4 * sh_ / 6.0)),
                            first().AxesCol);
        });
    }
}

void Comparison::linesAndBars() {
    const bool join = r_.options.joinBetweenMissing == kTicked;
    for (std::size_t gi = 0; gi < table_.graphs.size(); ++gi) {
        const CompareGraph& graph = table_.graphs[gi];
        const Long colour = CompareColour(graph.listIndex);
        const auto g = static_cast<Integer>(gi);
        Integer lastPresent = -1;  // the last present point drawn, and where it stood
        Integer previousX = 0, previousY = 0;
        for (Integer p = 0; p < static_cast<Integer>(graph.points.size()); ++p) {
            const ComparePoint& point = graph.points[static_cast<std::size_t>(p)];
            steps.atPoint("DGE main drawing loop, ", p, &labelAt(p), g);
            if (p % 5 == 0) yieldAndCheckPrintJob();
            // A flag of 0 means that the point has no value to draw; lastPresent stays at the
            // point before it, which is how the gap is noticed.
            if (point.flag == 0) continue;
            steps.atPoint("DGE main drawing loop, drawing, ", p, &labelAt(p));
            steps.attempt([&] {
                const Integer x = xOf(p), y = yOf(point.value);
                // Lag graphs are bars from the zero line to the value, without a line from point
                // to point.
                if (graph.kind == CompareGraphKind::lags) {
                    DrawLineOrPoint(t_, x, zeroY_, x, y, colour);
                } else if (p > r_.firstPoint && lastPresent >= r_.firstPoint && (lastPresent == p - 1 || join)) {
                    DrawLineOrPoint(t_, previousX, previousY, x, y, colour);
                }
                previousX = x;
                previousY = y;
            });
            lastPresent = p;
        }
    }
    yieldAndCheckPrintJob();
}

void Comparison::symbols() {
    steps.at("DGE done main loop,endvert");
    steps.attempt([&] { ApplyDefaultFont(t_); });
    const SymbolSettings settings = ReadSymbolSettings();
    for (std::size_t gi = 0; gi < table_.graphs.size(); ++gi) {
        const CompareGraph& graph = table_.graphs[gi];
        // Limits are shown by their lines alone.
        if (graph.kind == CompareGraphKind::limits) continue;
        const Long colour = colourOf(graph);
        steps.attempt([&] { t_.SetForeColor(colour); });
        for (Integer p = 0; p < static_cast<Integer>(graph.points.size()); ++p) {
            const ComparePoint& point = graph.points[static_cast<std::size_t>(p)];
            // Flag -1 gets the point's own symbol and flag 1 a question mark; a point with another
            // flag gets none.
            if (point.flag != -1 && point.flag != 1) continue;
            steps.atPoint("DGE drawing symbols, ", p, nullptr);
            steps.attempt([&] {
                const bool plain = point.flag == -1;
                DrawSymbol(t_, plain ? point.symbol : kQuestionMarkSymbol, xOf(p), yOf(point.value), colour, sw_, sh_,
                           false, plain, &settings);
            });
        }
    }
    yieldAndCheckPrintJob();
}

void Comparison::axisTitleAndLegend() {
    const Integer below = CInt(bottom_ + Int(4 * sh_ / 3.0) + labelExtent_);
    steps.at("DGE horizontal axis title");
    if (!r_.noTitles) {
        steps.attempt([&] {
            ApplyHorizontalAxisTitleFont(t_, first());
            PrintTextAt(t_, FloorCoordinate((areaWidth_ - hAxis_.w) / 2), below, table_.axisTitle, first().HAxisCol);
            ApplyDefaultFont(t_);
        });
        yieldAndCheckPrintJob();
    }
    steps.attempt([&] {
        ApplyDefaultFont(t_);
        const Integer legendTop = CInt(below + hAxis_.h);
        const std::vector<LegendPlace> places = legendPlaces();
        for (std::size_t g = 0; g < places.size(); ++g) {
            const CompareGraph& graph = table_.graphs[g];
            const Long colour = colourOf(graph);
            t_.SetForeColor(colour);
            const double x = places[g].x;
            // A row is 2 * sh_ high, the same as verticalLayout() kept free for it.
            const Integer y = legendTop + 2 * sh_ * places[g].row;
            // A graph without points has no symbol to take, so its entry shows symbol 1.
            const Integer symbol = graph.points.empty() ? Integer{1} : graph.points.front().symbol;
            DrawSymbol(t_, symbol, CInt(x + 3 * sw_), y + sh_, colour, sw_, sh_, false, false);
            PrintTextAt(t_, CInt(x + 5 * sw_), y, graph.title, colour);
        }
    });
}

// Where each legend entry stands: entries side by side, a new row where the next would pass
// the row's width.
std::vector<Comparison::LegendPlace> Comparison::legendPlaces() const {
    std::vector<LegendPlace> places;
    Integer row = 0;
    double x = 0;
    for (const CompareGraph& graph : table_.graphs) {
        const Single w = legendWidth(graph);
        // With a row of 200, sw_ 4 and widths of 90, 80 and 60, the second entry stands at 106 and
        // ends at 186; the third would start at 202, so it opens row 1. An entry at x = 0 never
        // moves on, because its width is capped at the row, so no row is left empty.
        if (x + w > legendRow_) {
            ++row;
            x = 0;
        }
        places.push_back({x, row});
        x += w + 4 * sw_;
    }
    return places;
}

CompareDrawing Comparison::draw() {
    if (r_.margins) m_ = *r_.margins;
    // Set before the first font is applied, since the measuring and the drawing must both use the
    // same scaling of the fonts.
    drawingState().sngMultiFontFactor = r_.fontScale;
    table_ = MakeCompareGraphTable(charts_, r_.ticked, r_.graphsFromRows, r_.options, r_.lastPoint);
    // With no graph there is no chart to take fonts and titles from, so the stages must not run.
    // On the screen the old picture is wiped; a print gets nothing.
    if (table_.graphs.empty()) {
        if (!drawingState().printing()) t_.Cls();
        return result_;
    }
    result_.graphs = static_cast<Integer>(table_.graphs.size());
    // A comparison of one point has one step, so that its point stands at the left.
    steps_ = std::max<Integer>(static_cast<Integer>(table_.lastPoint - r_.firstPoint), 1);

    chartGeometry().blnGeometryReady = false;
    first_ = charts_.chart(table_.graphs.front().slot);
    // The order matters: the texts' sizes and the scale's labels give the layout its room, the
    // layout gives the axes their place, and the symbols come after the lines so that they lie on
    // top.
    measureTexts();
    commonScale();
    titleAndFrame();
    verticalLayout();
    horizontalLayout();
    verticalAxisTitle();
    axes();
    verticalScale();
    labelsAndGrid();
    linesAndBars();
    symbols();
    axisTitleAndLegend();
    steps.at("DGE border again");
    // The frame is drawn a second time, as lines and texts drawn since may have run over it.
    steps.attempt([&] { DrawPlotLine(t_); });
    LetMessagesRun();
    result_.complete = true;
    return result_;
}

}  // namespace

CompareDrawing DrawManyGraphs(DrawingTarget& target, CompareCharts& charts, const ScatterComparison& comparison) {
    const DrawingStateKeeper keep;
    // Made outside the try block, so that its result can still be read after CompareEnded has
    // ended draw().
    Comparison drawing(target, charts, comparison);
    try {
        return drawing.draw();
    } catch (const CompareEnded&) {
        // What was drawn stays.
        return drawing.result();
    }
}

}  // namespace vg
