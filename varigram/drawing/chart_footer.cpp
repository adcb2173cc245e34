// What a chart part gets after its symbols: the superimposed charts, the horizontal axis title,
// the dot plot, the bottom comment, the statistics text, the aligned-limits note, the
// management panel and the graph texts; and, once the parts are drawn, the file statistics
// line of a printed chart and a thumbnail's title strip. Each goes in the room the title and
// layout steps kept for it.
#include <algorithm>
#include <string>

#include "runtime/conversions.h"
#include "runtime/dates.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/draw_chart_steps.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/graph_texts.h"
#include "varigram/drawing/part_mapping.h"
#include "varigram/drawing/primitives.h"
#include "varigram/drawing/superimposed_charts.h"
#include "varigram/model/working_chart.h"

namespace vg {

namespace {

// The colour's low byte holds red, so 0xFF is full red with no green or blue.
constexpr Long kAlignedNoteRed = 0xFF;
constexpr const char* kAlignedNote = "Central Line and Control Limits Aligned";

// Pads one digit to two: 5 gives "05", 12 stays "12". Meant for the day, minute and second, which
// are not negative.
std::string twoDigits(Integer n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The long date and time when the regional settings give none: "Tuesday, March 05, 2024
// 2:05:09 PM".
std::string englishLongDateAndTime(Date d) {
    const Integer hour = Hour(d);
    // Hours 0 and 12 both leave remainder 0 and are written as 12: midnight reads 12 AM, noon 12
    // PM, and 14 becomes 2 PM.
    const Integer hour12 = hour % 12 == 0 ? Integer{12} : static_cast<Integer>(hour % 12);
    return WeekdayName(Weekday(d)) + ", " + MonthName(Month(d)) + " " + twoDigits(Day(d)) + ", " +
           std::to_string(Year(d)) + " " + std::to_string(hour12) + ":" + twoDigits(Minute(d)) + ":" +
           twoDigits(Second(d)) + (hour < 12 ? " AM" : " PM");
}

// The hook for the regional format is optional; the English text stands in when none is set.
std::string longDateAndTime(Date d) {
    const ChartDrawingServices& services = chartDrawingServices();
    return services.longDateAndTime ? services.longDateAndTime(d) : englishLongDateAndTime(d);
}

// Draws one row of crosses per entry of dotPlotCounts, as many crosses as the entry's count, in
// the column that starts at Gdpl. An entry of 0 leaves its row empty.
void drawDotPlot(DrawChartCall& call) {
    DrawingTarget& t = call.target();
    const WorkingChart& c = workingChart();
    const ChartGeometry& g = chartGeometry();
    const Integer hw = g.intHalfCharWidth;
    const Integer p = c.GType;
    // When both chart parts are drawn the caption waits for the second pass, so it is written
    // once, under the part drawn then; a part drawn alone gets it at once.
    if (!call.request.bothChartParts || !call.firstPass) {
        DrawTextWithOffset(t, static_cast<Single>(c.Gdpl + hw), g.sngPartBottom[p] + hw, call.dotPlotCaption);
    }
    const double x0 = c.Gdpl + hw;
    for (std::size_t i = 0; i < call.dotPlotCounts.size(); ++i) {
        // Rows lie two half characters apart, starting one unit above the top of the part: with hw
        // 4 and the top at 50, rows 0 and 1 are centred on 49 and 57.
        const Integer y = CInt(static_cast<double>(i) * 2 * hw + g.sngPartTop[p] - 1);
        // The count is read as an unsigned byte, so a row can hold up to 255 crosses and a count
        // above 127 does not turn negative.
        const auto n = static_cast<unsigned char>(call.dotPlotCounts[i]);
        for (int j = 1; j <= n; ++j) {
            const Integer xj = CInt(x0 + (j - 1) * call.dotSpacing);
            // Three quarters of a half character stay free between neighbouring crosses: with x0
            // 100, spacing 8 and hw 4 the first spans 100 to 105 and the second starts at 108.
            const Integer x2 = CInt(xj + call.dotSpacing - 0.75 * hw);
            const Integer up = static_cast<Integer>(y - hw + 1), down = static_cast<Integer>(y + hw - 1);
            DrawLineOrPoint(t, xj, up, x2, down, c.DPCol);
            DrawLineOrPoint(t, xj, down, x2, up, c.DPCol);
        }
    }
}

// The smallest size, in points, to which a printed footer is made smaller to fit its chart.
constexpr Single kSmallestFooterSize = 4;

// Returns the text to print and may leave the printer at a smaller font size, so the caller has to
// measure the result before it sets another font.
std::string footerFittedToWidth(DrawingTarget& printer, const std::string& text, double width) {
    if (printer.TextWidth(text) <= width) return text;
    // A footer wider than its chart (a narrow cell of a page of several charts) is made smaller,
    // to no less than the smallest size that still reads on paper, then cut: it never reaches
    // into the chart beside it.
    const Single size = printer.FontSize();
    FitFontSizeToWidth(printer, text, static_cast<Single>(width), size);
    // A fit that went below the limit is raised to it, but never above the size the footer began
    // with: from 6 fitted to 3 the size becomes 4, while a footer that began at 3 stays at 3.
    if (printer.FontSize() < kSmallestFooterSize) printer.SetFontSize(std::min(size, kSmallestFooterSize));
    return TextShortenedToWidth(printer, text, width);
}

}  // namespace

void DrawSuperimposedStep(DrawChartCall& call) {
    call.attempt([&] { DrawSuperimposedLines(call); });
    call.yieldAndCheckPrintJob();
}

void PrintHorizontalAxisTitle(DrawChartCall& call) {
    if (drawingState().blnThumbnail) return;
    DrawingTarget& t = call.target();
    const WorkingChart& c = workingChart();
    const ChartGeometry& g = chartGeometry();
    const ChartTextMeasures& text = chartTextMeasures();
    call.attempt([&] {
        if (text.intHAxisTitleHeight <= 0) return;
        // Centred over the whole chart width, not over the data area alone.
        const Integer x = FloorCoordinate((c.GraphWdth - text.intHAxisTitleWidth) / 2.0);
        // Stacks what lies between the data area and the title: a gap of four thirds of a half
        // character height, the comment row and the labels, whose height is ELen when they are
        // vertical. With the chart bottom at 300, a half height of 6, a comment row of 12 and
        // labels of 13, the title starts at 333. DrawCommentMarkers uses the same gap and label
        // height, so a change here has to be matched there.
        const Integer y =
            static_cast<Integer>(CInt(g.sngChartBottom + Int(4.0 * g.intHalfCharHeight / 3) + g.intCommentRowHeight) +
                                 (call.labelsVertical ? c.ELen : g.intLabelHeight));
        ApplyHorizontalAxisTitleFont(t);
        PrintTextAt(t, x, y, c.HAxisTitle, c.HAxisCol);
    });
    // The early return above leaves only its own lambda, so the default font is applied here even
    // when there was no title to print.
    call.attempt([&] { ApplyDefaultFont(t); });
}

// Thumbnails skip the dot plot, but the bottom comment depends only on the height the layout kept
// for it: zero height means there is nothing to write.
void DrawDotPlotAndBottomComment(DrawChartCall& call) {
    if (!drawingState().blnThumbnail && call.dotPlotOption != 0) call.attempt([&] { drawDotPlot(call); });
    call.yieldAndCheckPrintJob();
    call.attempt([&] {
        const ChartGeometry& g = chartGeometry();
        if (g.sngBottomCommentHeight <= 0) return;
        DrawTextWithOffset(call.target(),
                           static_cast<Single>(chartTextMeasures().intVAxisTitleHeight + g.intHalfCharWidth),
                           g.sngBelowHAxisTitle, call.bottomComment);
    });
}

void PrintStatisticsText(DrawChartCall& call) {
    const WorkingChart& c = workingChart();
    if (!call.statsAtBottom[c.GType] || drawingState().blnThumbnail) return;
    const ChartDrawingServices& services = chartDrawingServices();
    if (!services.drawStatsPanel) return;
    const ChartGeometry& g = chartGeometry();
    // The panel is as wide as the frame less half a character at each side: a frame from 10 to 410
    // with a half width of 4 leaves 392.
    services.drawStatsPanel(call.target(), call.firstSplit, call.lastSplit, call.statsTop[c.GType],
                            g.sngFrameRight - g.sngFrameLeft - 2 * g.intHalfCharWidth);
}

void PrintAlignedLimitsNote(DrawChartCall& call) {
    if (!workingChart().blnAlignUclLclToDP || drawingState().blnThumbnail) return;
    DrawingTarget& t = call.target();
    ApplyStatsFont(t);
    // Bold is set after the statistics font and is not undone here, so whatever prints next has to
    // choose its own font.
    t.SetFontBold(true);
    PrintTextAt(t, chartGeometry().intHalfCharWidth, CInt(call.alignedNoteTop), kAlignedNote, kAlignedNoteRed);
}

void DrawManagementPanel(DrawChartCall& call) {
    if (!call.managementPanel || drawingState().blnThumbnail) return;
    const ChartDrawingServices& services = chartDrawingServices();
    if (!services.drawManagementInfo) return;
    DrawingTarget& t = call.target();
    const ChartGeometry& g = chartGeometry();
    // The service takes no position argument: the target's current point carries the top left
    // corner and has to be set before the call. The left offset of the graph is added by hand for
    // the same reason.
    t.SetCurrentY(call.managementPanelTop);
    t.SetCurrentX(2 * g.intHalfCharWidth + drawingState().sngGraphLeft);
    services.drawManagementInfo(t, call.managementPanelMaxHeight,
                                static_cast<Single>(workingChart().GraphWdth - 4 * g.intHalfCharWidth), false);
}

void DrawGraphTextsStep(DrawChartCall& call) {
    if (!call.request.drawGraphTexts) return;
    // Receives the call's report about moved texts; this step does not read it.
    bool moved = false;
    DrawGraphTexts(call.target(), MappingOfPart(call), call.startPoint, call.endPoint, -1, moved);
}

void PrintFileStatsAndThumbnailTitle(DrawChartCall& call) {
    DrawingTarget& t = call.target();
    const WorkingChart& c = workingChart();
    const DrawingState& s = drawingState();
    const Integer hw = chartGeometry().intHalfCharWidth;
    if (s.printing() && s.blnPrintFileStats) {
        call.attempt([&] {
            std::string text = "File name: " + c.strVarigramFileName + "   ";
            // A date of 0 means not set, and its label is then left out together with the date.
            if (c.datChartCreated != 0) text += "Created: " + longDateAndTime(c.datChartCreated) + "   ";
            if (c.datChartSaved != 0) text += "Modified: " + longDateAndTime(c.datChartSaved);
            text += "  ";
            // The default font comes first because the size and weight set below have to override
            // it.
            ApplyDefaultFont(t);
            DrawingTarget& printer = PrinterFor(t);
            printer.SetFontSize(GetMinFontSize(6 * s.sngMultiFontFactor * GetFontScaleFactor()));
            printer.SetFontBold(false);
            text = footerFittedToWidth(printer, text, c.GraphWdth - 2 * hw);
            // Measured after the fitting, which may have changed both text and size. The width
            // limit leaves half a character on each side: with a chart 500 wide and hw 4 the text
            // takes at most 492, and at that width it starts at x 4.
            const Integer x = CInt(c.GraphWdth - printer.TextWidth(text) - hw);
            PrintTextAt(t, x, call.printFooterTop, text, kBlack);
            // Undoes the small footer size for whatever is drawn next.
            ApplyDefaultFont(t);
        });
    }
    if (s.blnThumbnail && chartTextMeasures().intThumbnailTitleLineHeight > 0) {
        call.attempt([&] {
            const std::string& title = c.Title.at(call.firstPart);
            // In the font the strip was measured with.
            ApplyDefaultFont(t);
            // Leaves one unit free on each side: on a target 120 wide the title gets 118 and is
            // printed from x 1.
            FitFontSizeToWidth(t, title, t.ScaleWidth() - 2, 6);
            PrintTextAt(t, 1, call.thumbnailTitleTop, title, c.TitleCol);
        });
    }
}

}  // namespace vg
