// The spine of the histogram drawing: the cell and fonts, the data, the titles and frame, the
// value scale, then the curve, lines and bars, the statistics lines and the frame again, each
// step under the name the error box gives it.
#include "varigram/panels/histogram/draw_histogram.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/settings/setting_readers.h"
#include "runtime/conversions.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/primitives.h"
#include "varigram/model/working_chart.h"
#include "varigram/panels/histogram/histogram_call.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/scale_text.h"

namespace vg {

namespace {

constexpr Single kPrinterFontSize = 8.25f;

// ---- The cell ------------------------------------------------------------------------------

void chooseGridAndFontFactor(HistogramCall& call) {
    DrawingState& s = drawingState();
    DrawingTarget& t = call.target();
    // A grid of one cell has only that cell, whichever the caller left as current.
    if (s.intMultiCols == 1 && s.intMultiRows == 1) s.intMultiCol = s.intMultiRow = 1;
    // On the screen, place 0 means the diagram has the whole target to itself, so the grid is
    // reset to a single cell at full size.
    if (!s.printing() && call.request.intPlace == 0) {
        s.intMultiCols = s.intMultiRows = s.intMultiCol = s.intMultiRow = 1;
        s.sngMultiFontFactor = 1;
    } else {
        // A landscape target holds two diagrams across, a portrait one two down, at full size.
        Single across = 1, down = 2;
        Integer cols = s.intMultiCols, rows = s.intMultiRows;
        if (t.ScaleWidth() > t.ScaleHeight()) {
            across = 2;
            down = 1;
            cols = std::max<Integer>(cols, 2);
        } else {
            rows = std::max<Integer>(rows, 2);
        }
        // The smaller ratio wins, so the text suits the tighter direction. On a landscape target a
        // grid of 3 columns and 2 rows gives min(2/3, 1/2) = 0.5. Raising cols or rows to 2 above
        // keeps the factor from exceeding 1 for a small grid; the grid itself is not changed.
        s.sngMultiFontFactor = std::min(across / cols, down / rows);
    }
    // A factor given by the caller replaces the calculated one; zero or less means none was given.
    if (call.request.sngFactor > 0) s.sngMultiFontFactor = call.request.sngFactor;
}

// The printed page is laid out in printer pixels inside the print margins.
void readMargins(HistogramCall& call) {
    DrawingState& s = drawingState();
    // The margins run top, right, bottom, left. Away from the printer they stay zero, and the grid
    // is laid over the whole target.
    for (Long i = 0; i <= 3; ++i) call.m[i] = 0;
    if (!s.printing()) return;
    DrawingTarget& printer = PrinterFor(call.target());
    QueryDeviceCaps();
    printer.SetScaleMode(kScaleTwips);
    const Single across = printer.TwipsPerPixelX();
    const Single down = printer.TwipsPerPixelY();
    // The printer's own offset is taken off first, then twips become pixels. A margin of 1440 with
    // an offset of 240 at 12 twips per pixel gives 100.
    call.m[0] = (s.sngPrintMargins[0] - s.sngPrinterOffsets[0]) / down;
    call.m[1] = (s.sngPrintMargins[1] - s.sngPrinterOffsets[1]) / across;
    call.m[2] = (s.sngPrintMargins[2] - s.sngPrinterOffsets[2]) / down;
    call.m[3] = (s.sngPrintMargins[3] - s.sngPrinterOffsets[3]) / across;
    // The rest of the drawing works in pixels, so the twips mode must not outlast this step.
    printer.SetScaleMode(kScalePixels);
}

// Narrows the drawing to one cell by widening the margins until only that cell is left between
// them. With a width of 1000, side margins of 50 and the second of 3 columns, a cell is 300 wide
// and both side margins become 350. Each cell size must be worked out before its margins change.
void placeCell(HistogramCall& call) {
    const DrawingState& s = drawingState();
    BoundedArray<Single>& m = call.m;
    call.width = call.target().ScaleWidth();
    call.height = call.target().ScaleHeight();
    const Single cellWidth = (call.width - m[1] - m[3]) / s.intMultiCols;
    m[3] = m[3] + cellWidth * (s.intMultiCol - 1);
    m[1] = m[1] + cellWidth * (s.intMultiCols - s.intMultiCol);
    const Single cellHeight = (call.height - m[0] - m[2]) / s.intMultiRows;
    m[0] = m[0] + cellHeight * (s.intMultiRow - 1);
    m[2] = m[2] + cellHeight * (s.intMultiRows - s.intMultiRow);
}

// The order matters: placeCell divides by the grid that the first step settles and widens the
// margins that the second one sets.
void sortOutMargins(HistogramCall& call) {
    call.at("DNE - sorting out margins");
    call.attempt([&] { chooseGridAndFontFactor(call); });
    call.attempt([&] { readMargins(call); });
    call.attempt([&] { placeCell(call); });
}

// ---- Fonts and pen ---------------------------------------------------------------------------

void startFonts(HistogramCall& call) {
    DrawingTarget& t = call.target();
    DrawingState& s = drawingState();
    call.at("DNE Start Fonts (default)");
    call.attempt([&] {
        // The half-character sizes are read straight after the default font is started. Later
        // steps use them as their unit of spacing, down to the length of the scale marks.
        StartDefaultFont(t);
        call.hw = chartGeometry().intHalfCharWidth;
        call.hh = chartGeometry().intHalfCharHeight;
    });
    // The height of the file details is needed only when they are printed; reservePlotArea tests
    // the same two conditions before it uses it.
    if (s.printing() && s.blnPrintFileStats) {
        call.at("DNE Start Fonts (filestat)");
        call.attempt([&] {
            StartFileStatsFont(PrinterFor(t));
            call.detailsHeight = chartTextMeasures().intFileStatsLineHeight;
        });
    }
    call.at("DNE Start Fonts (stats)");
    call.attempt([&] {
        ApplyStatsFont(t);
        // This height is measured once here and serves both to reserve room for the statistics and
        // to space their lines.
        call.statsLineHeight = t.TextHeight("Mg");
    });
    call.at("DNE Initialise Margins");
    // The statistics font was the last one applied, so the default font has to be put back before
    // the pen and bold settings are made.
    call.attempt([&] { ApplyDefaultFont(t); });
    call.yieldAndCheckPrintJob();
    call.attempt([&] {
        Integer width = 1;
        // Bold lines are 2 wide on the screen and take the chosen bold width on the printer;
        // otherwise the width is 1.
        if (s.blnBold != 0) width = s.printing() ? s.intPrintBoldWidth : Integer{2};
        t.SetDrawWidth(width);
    });
    call.attempt([&] { t.SetFontBold(s.blnBold != 0); });
}

// ---- Data ------------------------------------------------------------------------------------

void evaluateData(HistogramCall& call) {
    call.at("DNE Evaluating Data");
    WorkingChart& c = workingChart();
    ChartGeometry& g = chartGeometry();
    // Tells a finished evaluation from one that failed but was allowed to go on, since drawing on
    // without data would dereference an empty result in the later steps.
    bool evaluated = false;
    call.attempt([&] {
        g.intFirstPointShown = 0;
        g.intLastPointShown = HistogramLastIndex(c, call.request.mode);
        call.result.data = EvaluateHistogramData(c, call.request.mode);
        evaluated = true;
    });
    // Without figures there is nothing to draw: "Insufficient data" has been said, or the
    // error box has shown why they could not be worked out.
    if (!evaluated || !call.result.data) throw HistogramEnded{};
    // The cell's left edge is kept apart from GraphWdth, which is only a width; the frame and the
    // title box add it themselves.
    drawingState().sngGraphLeft = call.m[3];
}

void setInitialSettings(HistogramCall& call) {
    call.at("DNE setting initial settings");
    DrawingTarget& t = call.target();
    const DrawingState& s = drawingState();
    WorkingChart& c = workingChart();
    call.attempt([&] {
        if (s.printing()) {
            DrawingTarget& printer = PrinterFor(t);
            printer.SetFontName("arial");
            printer.SetFontSize(kPrinterFontSize);
        } else if (call.request.intPlace == 0) {
            t.SetBackColor(s.lngBackgroundColour);
            t.Cls();
        }
    });
    call.attempt([&] {
        // GraphTop and GraphBot are positions on the target, while GraphWdth is the width between
        // the side margins.
        c.GraphWdth = CInt(call.width - call.m[1] - call.m[3]);
        c.GraphTop = CInt(call.m[0]);
        c.GraphBot = CInt(call.height - call.m[2]);
    });
}

// ---- Titles and frame ------------------------------------------------------------------------

// The word after "for the ": what the values are.
std::string kindWord(const WorkingChart& c, const HistogramMode& mode) {
    // GType 1 picks the names for spread, other values those for location. A subgroup chart with
    // plotted values, GType 1 and SubGpSd 0 gives "Ranges"; the same chart without plotted values
    // gives "Data", because the single measurements are then counted.
    const bool lower = c.GType == 1;
    if (c.CType == chart_type::kSubgroup) {
        if (!mode.plottedValues) return "Data";
        if (!lower) return c.MedFlag != 0 ? "Medians" : "Means";
        return c.SubGpSd != 0 ? "S.D.'s" : "Ranges";
    }
    // Single measurements count the same values either way: the data, or the moving ranges.
    if (c.CType == chart_type::kSingleMeasurements) return lower ? "Ranges" : "Data";
    return "Data";
}

// Makes the second title line smaller than the first. Sizes of 2 or less are left alone so that
// the font size never reaches zero or below.
void lowerBy2(DrawingTarget& t) {
    if (t.FontSize() > 2) t.SetFontSize(t.FontSize() - 2);
}

// Used for measuring as well as for printing, so that both arrive at the same font size.
Single titleFitWidth() { return static_cast<Single>(workingChart().GraphWdth - 15); }

// Works out the two title lines and the size of their block before anything is drawn. The fonts,
// the fitting and the lowering by 2 must match printTitles step for step, or the box and the space
// reserved would not suit the printed text. A title of 200 by 20 over a kind line of 160 by 16
// gives a block of 200 by 36.
void measureTitles(HistogramCall& call) {
    call.at("DNE Start Fonts (title)");
    DrawingTarget& t = call.target();
    const WorkingChart& c = workingChart();
    ChartGeometry& g = chartGeometry();
    call.attempt([&] {
        ApplyTitleFont(t);
        call.title = call.request.mode.plottedValues ? c.Title[c.GType] : c.Title[0];
        call.kind = std::string(call.request.mode.histogram ? "Histogram" : "Frequency Diagram") + " for the " +
                    kindWord(c, call.request.mode);
        // The geometry is shared between drawings, so the size starts from zero; without a title
        // the kind line alone makes up the block.
        g.intTitleBlockWidth = 0;
        g.intTitleBlockHeight = 0;
        if (!call.title.empty()) {
            FitFontSizeToWidth(t, call.title, titleFitWidth(), -1);
            g.intTitleBlockWidth = CInt(t.TextWidth(call.title));
            g.intTitleBlockHeight = CInt(t.TextHeight(call.title));
            lowerBy2(t);
        }
        FitFontSizeToWidth(t, call.kind, titleFitWidth(), -1);
        g.intTitleBlockWidth = std::max(g.intTitleBlockWidth, CInt(t.TextWidth(call.kind)));
        g.intTitleBlockHeight = static_cast<Integer>(g.intTitleBlockHeight + CInt(t.TextHeight(call.kind)));
    });
    call.yieldAndCheckPrintJob();
}

// Stores the frame's corners for DrawPlotLine; borderAgain relies on the same corners at the end.
// It must run before reservePlotArea moves GraphTop and GraphBot inwards, so that the frame
// encloses the titles and statistics too. The right and bottom edges lie one unit inside: a left
// edge of 350 and a width of 300 put the right one at 649.
void drawFrame(HistogramCall& call) {
    call.attempt([&] {
        const WorkingChart& c = workingChart();
        ChartGeometry& g = chartGeometry();
        const Single left = drawingState().sngGraphLeft;
        g.sngFrameLeft = left;
        g.sngFrameTop = c.GraphTop;
        g.sngFrameRight = (c.GraphWdth - 1) + left;
        g.sngFrameBottom = c.GraphBot - 1;
        DrawPlotLine(call.target());
    });
}

// A double border around the titles, its two lines a gap apart: four outlined strips that
// overlap at the corners.
void drawTitleBox(HistogramCall& call, Integer gap) {
    DrawingTarget& t = call.target();
    const WorkingChart& c = workingChart();
    const DrawingState& s = drawingState();
    const ChartGeometry& g = chartGeometry();
    const Long colour = s.printing() && s.blnBlackAndWhite ? kBlack : c.TitleCol;
    const Single left = s.sngGraphLeft;
    // The sides need three gaps each, top and bottom two each. With a gap of 2, a block of 100 by
    // 32 has a box of 112 by 40. In a graph 300 wide it starts at Int(188 / 2) = 94, and its right
    // strip runs from 204 to 206, which is 94 + 112.
    const Integer boxWidth = static_cast<Integer>(g.intTitleBlockWidth + 6 * gap);
    const Integer boxHeight = static_cast<Integer>(g.intTitleBlockHeight + 4 * gap);
    const Integer bx = CInt(Int((c.GraphWdth - g.intTitleBlockWidth - 6 * gap) / 2.0));
    auto strip = [&](double x, double y, double w, double h) {
        t.Line(static_cast<Single>(x + left), static_cast<Single>(y), static_cast<Single>(x + left + w),
               static_cast<Single>(y + h), colour, LineShape::Box);
    };
    strip(bx, c.GraphTop, boxWidth, gap);
    strip(bx, c.GraphTop + g.intTitleBlockHeight + 3 * gap, boxWidth, gap);
    strip(bx, c.GraphTop, gap, boxHeight);
    strip(bx + g.intTitleBlockWidth + 5 * gap, c.GraphTop, gap, boxHeight);
}

void printTitles(HistogramCall& call) {
    call.at("DNE printing title");
    DrawingTarget& t = call.target();
    const WorkingChart& c = workingChart();
    const ChartGeometry& g = chartGeometry();
    call.attempt([&] {
        ApplyTitleFont(t);
        // One sixteenth of the block's height, rounded down: 32 gives 2, and a block lower than 16
        // gives 0, which leaves the border no thickness.
        const Integer gap = static_cast<Integer>(Int(g.intTitleBlockHeight / 16.0));
        Single y = static_cast<Single>(c.GraphTop + 2 * gap);
        auto printCentred = [&](const std::string& text) {
            FitFontSizeToWidth(t, text, titleFitWidth(), -1);
            // The three gaps taken off on each side come back as the inset, so the text is centred
            // as the box is. A text 100 wide in a graph of 300 with a gap of 2 starts at 94 + 6 =
            // 100.
            const double x = Int((c.GraphWdth - t.TextWidth(text) - 6.0 * gap) / 2) + 3 * gap;
            PrintTextAt(t, ToCoordinate(x), ToCoordinate(y), text, c.TitleCol);
            // Moves on by the height of the line just printed, in its fitted font, so that the
            // kind line follows directly beneath the title.
            y += t.TextHeight(text);
        };
        if (!call.title.empty()) {
            printCentred(call.title);
            // Repeats the lowering made in measureTitles, without which the kind line would
            // outgrow its measured height.
            lowerBy2(t);
        }
        printCentred(call.kind);
        if (c.TitleBox != 0) drawTitleBox(call, gap);
    });
}

// ---- Plot area and scale ---------------------------------------------------------------------

void reservePlotArea(HistogramCall& call) {
    call.attempt([&] {
        DrawingTarget& t = call.target();
        WorkingChart& c = workingChart();
        ChartGeometry& g = chartGeometry();
        const DrawingState& s = drawingState();
        ApplyDefaultFont(t);
        const Integer title = g.intTitleBlockHeight;
        // Leaves the title block, about half its height again and half a character. A block of 32
        // with hh 6 moves the top by 32 + 16 + 6 = 54, which clears a title box 40 high.
        c.GraphTop = static_cast<Integer>(c.GraphTop + title + 4 * Int(title / 8.0) + call.hh);
        g.sngPartTop[0] = c.GraphTop;
        // The footer starts at the frame's bottom, so it has no height unless file details are
        // printed.
        g.sngFooterTop = g.sngFrameBottom;
        if (s.printing() && s.blnPrintFileStats) {
            // The details go to the very bottom, so their height is taken off before the room for
            // the statistics above them.
            c.GraphBot = CInt(c.GraphBot - call.detailsHeight);
            g.sngFooterTop = CInt(c.GraphBot - call.hh / 2.0);
        }
        // Room for three lines of statistics.
        c.GraphBot = CInt(c.GraphBot - 3 * call.statsLineHeight - Int(4.0 * call.hh / 3));
    });
}

bool beyondScaleEnd(double value, const HistogramData& d) {
    if (d.sngUpper != 0) return (value - d.sngUpper) / std::fabs(d.sngUpper) > 0.00001;
    return value / std::fabs(d.sngLower) > 0.00001;
}

// Builds the labels first, because the widths of the end labels decide where the axis starts and
// stops, and only then draws the marks. The axis position and length stored here are what X()
// needs, so the curve, lines and bars can't be drawn before it.
void drawScale(HistogramCall& call) {
    call.at("DNE initialising bottom scale");
    DrawingTarget& t = call.target();
    WorkingChart& c = workingChart();
    const HistogramData& d = *call.result.data;
    // At least 1, since the label loop would not advance with 0 and the remainder below would
    // divide by it.
    const Integer every = std::max<Integer>(d.intLabelEvery, 1);
    call.attempt([&] {
        ApplyScaleFont(t);
        call.labelHeight = t.TextHeight("Xg");
        call.labels.clear();
        // One label for each long mark: 10 steps with every second one labelled give the six
        // labels for 0, 2, 4, 6, 8 and 10.
        for (Integer i = 0; i <= d.intSteps; i = static_cast<Integer>(i + every))
            call.labels.push_back(FormatNumberShort(c, d.sngScaleMin, i * d.sngStep, d.sngExponent));
    });
    call.attempt([&] {
        // The axis moves up by the length of a long mark and the height of a label, which then fit
        // beneath it.
        c.GraphBot = CInt(c.GraphBot - call.hh - call.labelHeight);
        call.axisY = c.GraphBot;
        if (call.labels.empty()) return;
        // The rounded quotient can point past the end: 11 steps with every third labelled give 4
        // labels but an index of 4, so it is held at 3.
        const std::size_t lastLabel = std::min<std::size_t>(
            static_cast<std::size_t>(std::max<Integer>(CInt(d.intSteps / double(every)), 0)), call.labels.size() - 1);
        // End labels are centred on their marks, so the axis is drawn in by half a label and one
        // character. With hw 4 and a label 30 wide it starts at 8 + 15 = 23.
        c.GraphLAxis = CInt(2 * call.hw + t.TextWidth(call.labels.front()) / 2);
        c.AxisE = CInt(c.GraphWdth - 2 * call.hw - t.TextWidth(call.labels[lastLabel]) / 2);
        call.axisLength = static_cast<Integer>(c.AxisE - c.GraphLAxis);
        DrawLineOrPoint(t, c.GraphLAxis, call.axisY, c.AxisE, call.axisY, c.AxesCol);
    });
    call.attempt([&] {
        const double power = std::pow(10.0, static_cast<double>(d.sngExponent));
        std::size_t label = 0;
        for (Integer i = 0; i <= d.intSteps; ++i) {
            // The scale is held in units of a power of ten: with exponent 2, minimum 1 and step
            // 0.5, mark 3 stands at 100 * 2.5 = 250.
            const double value = power * (d.sngScaleMin + i * static_cast<double>(d.sngStep));
            if (beyondScaleEnd(value, d)) break;
            const Integer x = call.X(value);
            if (i % every == 0) {
                DrawLineOrPoint(t, x, call.axisY, x, static_cast<Integer>(call.axisY + call.hh), c.AxesCol);
                // There can be fewer labels than long marks if building them failed part-way; the
                // marks are then drawn without text.
                if (label < call.labels.size()) {
                    const std::string& text = call.labels[label++];
                    PrintTextAt(t, static_cast<Integer>(x - CInt(t.TextWidth(text) / 2)),
                                static_cast<Integer>(call.axisY + call.hh), text, c.LAxisCol);
                }
            } else {
                DrawLineOrPoint(t, x, call.axisY, x, CInt(call.axisY + call.hh / 2.0), c.AxesCol);
            }
        }
    });
}

// ---- Statistics and the end --------------------------------------------------------------

// Lines wider than the room share a font made small enough for the widest of them.
void fitLinesToWidth(DrawingTarget& t, const std::vector<const std::string*>& lines, Single room) {
    // The widest line is found in the font already selected, so the caller applies the statistics
    // font first. An empty list, or room of zero or less, leaves the font unchanged.
    const std::string* widest = nullptr;
    for (const std::string* line : lines)
        if (widest == nullptr || t.TextWidth(*line) > t.TextWidth(*widest)) widest = line;
    if (widest != nullptr && room > 0 && t.TextWidth(*widest) > room) FitFontSizeToWidth(t, *widest, room, -1);
}

void printStatistics(HistogramCall& call) {
    DrawingTarget& t = call.target();
    const WorkingChart& c = workingChart();
    call.attempt([&] {
        call.result.lines = BuildHistogramStatsLines(c, *call.result.data);
        // Starts below the marks and labels with half of hh to spare: an axis at 500 with hh 6 and
        // labels 12 high gives 521.
        double y = CInt(call.axisY + call.hh + call.labelHeight + call.hh / 2.0);
        ApplyStatsFont(t);
        // These point into call.result.lines, which must not be rebuilt before the printing loop
        // has finished.
        std::vector<const std::string*> lines = {&call.result.lines.statistics};
        // The normality line appears only together with the curve; without it the capability line
        // moves up into its place.
        if (call.result.data->blnCurve) lines.push_back(&call.result.lines.normality);
        lines.push_back(&call.result.lines.capability);
        fitLinesToWidth(t, lines, static_cast<Single>(c.GraphWdth - c.GraphLAxis - call.hw));
        for (const std::string* line : lines) {
            PrintTextAt(t, c.GraphLAxis, ToCoordinate(y), *line, c.StatsCol);
            // The spacing stays at the height measured in startFonts, even if the lines were
            // fitted to a smaller font. That matches the three heights that reservePlotArea set
            // aside.
            y += call.statsLineHeight;
        }
    });
}

// Draws the frame over whatever the curve, bars or text have put across it. Bold is put back
// before the check, because the check can end the drawing.
void borderAgain(HistogramCall& call) {
    call.at("DNE border again");
    call.attempt([&] { DrawPlotLine(call.target()); });
    drawingState().blnBold = call.rememberedBold;
    call.yieldAndCheckPrintJob();
}

}  // namespace

std::string HistogramErrorText(const std::string& description, const std::string& step) {
    return "Error in Graph:\n" + description + "\nLocation: " + step;
}

// Throwing here skips the remaining steps and leads to the catch in DrawHistogram.
void HistogramCall::report(int, const std::string& description) {
    const int answer = ShowMessageBox(HistogramErrorText(description, step_), kBoxOkCancel + kBoxExclamation);
    // Only OK goes on: Cancel and a box nobody could answer end the drawing.
    if (answer != kAnswerOk) throw HistogramEnded{};
}

// Waiting events are handled first, so that a cancellation among them is noticed by the check that
// follows. Away from the printer only the events are handled.
void HistogramCall::yieldAndCheckPrintJob() {
    windows().progress.ProcessEvents();
    if (drawingState().printing() && !PrintJobGoesOn()) throw HistogramEnded{};
}

Integer HistogramCall::X(double v) const {
    const WorkingChart& c = workingChart();
    const HistogramData& d = *result.data;
    return ToCoordinate(Int(c.GraphLAxis + 0.5 + (v - d.sngLo) * axisLength / d.sngSpan));
}

// Runs the steps in a fixed order, since each one builds on the shared chart, geometry and drawing
// state left by those before it. An early end arrives as HistogramEnded, and the caller still
// receives what was worked out by then: without data if the evaluation gave none, and without
// statistics lines if they had not been reached.
HistogramDrawing DrawHistogram(DrawingTarget& target, const HistogramRequest& request) {
    DrawingState& s = drawingState();
    const DrawingTargetScope printing(target);
    HistogramCall call(target, request);
    call.rememberedBold = s.blnBold;
    // The steps below overwrite the shared geometry, so it is marked as not ready before they
    // start.
    chartGeometry().blnGeometryReady = false;
    call.at("");
    try {
        sortOutMargins(call);
        startFonts(call);
        evaluateData(call);
        setInitialSettings(call);
        measureTitles(call);
        drawFrame(call);
        printTitles(call);
        reservePlotArea(call);
        drawScale(call);
        DrawNormalCurve(call);
        DrawVerticalLines(call);
        DrawBars(call);
        printStatistics(call);
        borderAgain(call);
    } catch (const HistogramEnded&) {
        // Ended early: what has been drawn stays.
    }
    // Reached after an early end as well, when borderAgain may not have run.
    s.blnBold = call.rememberedBold;
    // The result is a member of call, so without the move it would be copied.
    return std::move(call.result);
}

}  // namespace vg
