// The title block of a chart part: the graph area inside the margins, the title and sub-title
// fitted and centred at the top with the optional title box, the frame, and the room kept free
// at the bottom for what the footer draws there later.
#include <algorithm>
#include <string>

#include "runtime/conversions.h"
#include "runtime/strings.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/draw_chart_steps.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/primitives.h"
#include "varigram/drawing/superimposed_charts.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/comment_options.h"
#include "varigram/model/reference_lines.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

// Lays out the chart area from the outside inwards, in three steps that run in order.
// SetInitialSettings sets GraphTop, GraphBot and GraphWdth from the target size and margins,
// StartTitleFonts measures the title block and fixes the frame, and PrintTitleAndReserveFooter
// prints the title and moves GraphBot up once for each footer item. The working chart and chart
// geometry carry these values between steps, while the call records where the items start. What is
// reserved later lies higher, so the order of the reservations is the order of the footer from the
// bottom up.
const std::string kAutoChartMarker = "*FenmoorAutoChart*";
// Lower case, because it is compared with lowered text. Its length of 20 is repeated as the 20 in
// reserveBottomComment and the 21 in bottomCommentLines, which must change with it.
const std::string kBottomCommentPrefix = "showcommentonbottom:";

// The title font raised to the several-charts view's minimum title size.
void applyMinimumTitleSize(DrawingTarget& t) {
    const MultiChartsShowView& view = multiChartsShow();
    // Called before the fit to the width, both when measuring and when printing, so that both
    // start from the same size.
    if (view.blnInUse && view.blnUseMinFontSizeForTitle && t.FontSize() < view.sngMinFontSizeForTitle) {
        t.SetFontSize(view.sngMinFontSizeForTitle);
    }
}

// A size of 2 or less is left alone, so the result stays above zero.
void smallerBy2(DrawingTarget& t) {
    if (t.FontSize() > 2) t.SetFontSize(t.FontSize() - 2);
}

// Needs GraphWdth from SetInitialSettings. Measuring and printing share this limit so that they
// fit the text alike.
Single titleWidth() { return static_cast<Single>(workingChart().GraphWdth - 15); }

// The block size comes from StartTitleFonts and covers title and sub-title together.
void drawTitleBox(DrawingTarget& t) {
    const WorkingChart& c = workingChart();
    const ChartGeometry& g = chartGeometry();
    DrawTitleFrame(t, c.GraphWdth, c.GraphTop, g.intTitleBlockWidth, g.intTitleBlockHeight, c.TitleCol);
}

// Repeats the font steps of StartTitleFonts, since the font may have changed in between and the
// block size measured there must still match the text. Leaves the sub-title's smaller font on the
// target when there is one.
void printTitleTexts(DrawChartCall& call, const std::string& title) {
    DrawingTarget& t = call.target();
    WorkingChart& c = workingChart();
    const ChartGeometry& g = chartGeometry();
    ApplyTitleFont(t);
    applyMinimumTitleSize(t);
    FitFontSizeToWidth(t, title, titleWidth(), -1);
    // The margins scale with the block: a height of 40 gives a unit of 2, and anything below 16
    // gives 0, so no margin.
    const double unit = Int(g.intTitleBlockHeight / 16.0);
    // The left edge of text plus three units on either side. Width 400, text 100 and unit 2 give
    // 144, and the text itself starts at 150, which is centred.
    const double x = Int((c.GraphWdth - t.TextWidth(title) - 6 * unit) / 2);
    Long colour = c.TitleCol;
    // A significant thumbnail in black and white shows its title white on black.
    if ((call.significance == 1 || call.significance == 2) && drawingState().blnBlackAndWhite) {
        DrawFilledBox(t, x + 3 * unit, c.GraphTop + 2 * unit, g.intTitleBlockWidth, g.intTitleBlockHeight, kBlack);
        colour = kWhite;
    }
    PrintTextAt(t, ToCoordinate(x + 3 * unit), ToCoordinate(c.GraphTop + 2 * unit), title, colour);
    if (call.subTitle.empty()) return;
    // Taken while the title's font is still set, as the next line changes what TextHeight returns.
    const Integer y2 = CInt(c.GraphTop + 2 * unit + t.TextHeight(title));
    smallerBy2(t);
    FitFontSizeToWidth(t, call.subTitle, titleWidth(), -1);
    const double x2 = Int((c.GraphWdth - t.TextWidth(call.subTitle) - 6 * unit) / 2);
    PrintTextAt(t, ToCoordinate(x2 + 3 * unit), y2, call.subTitle, c.TitleCol);
}

// Whether chart part p's statistics text stands under the chart, and in how many lines.
void decideBottomStatistics(DrawChartCall& call) {
    // Either both parts or just the current one. The results stay in the call, and
    // reserveStatistics uses them on later passes too.
    const WorkingChart& c = workingChart();
    const Integer first = call.request.bothChartParts ? kUpperChart : c.GType;
    const Integer last = call.request.bothChartParts ? kLowerChart : c.GType;
    for (Integer p = first; p <= last; ++p) {
        // Bit 1 of intShowStats stands for the upper part and bit 2 for the lower, so 3 shows
        // both.
        call.statsAtBottom[p] = (c.intShowStats & (p == kUpperChart ? 1 : 2)) != 0;
        if (c.CType == chart_type::kCusum) call.statsAtBottom[p] = false;
        call.statsLines[p] = IsFenmoorAutoChart() && p == kUpperChart ? 8 : 4;
        // Stands after the two tests above because it overrides them for the upper part whenever
        // its conditions hold, and replaces the line count as well.
        if (p == kUpperChart && IsCapabilityAllowed(c) && HasTolerancesOrTarget(c) && (c.intShowStats & 16) != 0) {
            call.statsAtBottom[0] = true;
            call.statsLines[0] = c.blnTargetWithin ? 5 : (c.blnZFactor ? 10 : 9);
        }
    }
}

// Takes a half character as a gap, then one block per part, then a line for the aligned note. From
// 500 with a gap of 6, lines of 12 and four lines each, the lower part starts at 446, the upper at
// 398 and the note at 386. A thumbnail reserves nothing.
void reserveStatistics(DrawChartCall& call) {
    WorkingChart& c = workingChart();
    const ChartTextMeasures& text = chartTextMeasures();
    const bool any = call.statsAtBottom[0] || call.statsAtBottom[1];
    const Integer half = chartGeometry().intHalfCharHeight;
    const bool thumbnail = drawingState().blnThumbnail;
    if ((any || c.blnAlignUclLclToDP) && !thumbnail) c.GraphBot = static_cast<Integer>(c.GraphBot - half);
    if (any && !thumbnail) {
        auto reserve = [&](Integer p) {
            if (!call.statsAtBottom[p]) return;
            c.GraphBot = static_cast<Integer>(c.GraphBot - text.intStatsLineHeight * call.statsLines[p]);
            // GraphBot after the subtraction is the top edge of the block just reserved.
            call.statsTop[p] = c.GraphBot;
        };
        if (call.request.bothChartParts) {
            // The lower part goes first so that its text ends up beneath the upper part's.
            reserve(kLowerChart);
            reserve(kUpperChart);
        } else {
            reserve(c.GType);
        }
    }
    if (c.blnAlignUclLclToDP && !thumbnail) {
        c.GraphBot = static_cast<Integer>(c.GraphBot - text.intStatsLineHeight);
        call.alignedNoteTop = c.GraphBot;
    }
}

// The lines of the bottom comment: the texts after the first Chr(127) of the chart's first
// comment, each ended by a Chr(127).
std::string bottomCommentLines(const std::string& comment) {
    const std::string separator = Chr(127);
    std::string rest = Mid(comment, 21);
    // Drops everything up to the first separator. Without one InStr gives 0, and the whole rest is
    // kept.
    rest = Mid(rest, InStr(rest, separator) + 1);
    // The loop only takes text that ends in a separator, so an unended last text would be lost.
    // With | for Chr(127), "x|A|B" becomes "A|B|" and yields the lines A and B.
    if (Right(rest, 1) != separator) rest += separator;
    std::string lines;
    for (Long at = InStr(rest, separator); at > 0; at = InStr(rest, separator)) {
        lines += Left(rest, at - 1) + kCrLf;
        rest = Mid(rest, at + 1);
    }
    return lines;
}

// Wraps and measures in the default font plus one, and leaves that font on the target.
void reserveBottomComment(DrawChartCall& call) {
    DrawingTarget& t = call.target();
    WorkingChart& c = workingChart();
    ChartGeometry& g = chartGeometry();
    ApplyDefaultFont(t);
    t.SetFontSize(t.FontSize() + 1);
    // Cleared first, so that a chart without such a comment keeps neither height nor text from an
    // earlier drawing.
    g.sngBottomCommentHeight = 0;
    call.bottomComment.clear();
    const std::string& first = c.Comments[0];
    if (LCase(Left(first, 20)) == kBottomCommentPrefix && !drawingState().blnThumbnail) {
        const Single width =
            static_cast<Single>(c.GraphWdth - chartTextMeasures().intVAxisTitleHeight - 2 * g.intHalfCharWidth);
        const WrappedText wrapped = WrapTextToWidth(t, bottomCommentLines(first), width);
        // "Xg" has a capital and a descender, so it measures a full line.
        g.sngBottomCommentHeight = t.TextHeight("Xg") * wrapped.lineCount;
        call.bottomComment = wrapped.text;
    }
    c.GraphBot = CInt(c.GraphBot - g.sngBottomCommentHeight);
}

// Only a chart shown alone gets the row; in a grid of several charts, or a thumbnail, its height
// stays 0.
void reserveCommentRow() {
    WorkingChart& c = workingChart();
    ChartGeometry& g = chartGeometry();
    const DrawingState& s = drawingState();
    g.intCommentRowHeight = 0;
    if (s.blnThumbnail || s.intMultiCols != 1 || s.intMultiRows != 1) return;
    bool anyComment = false;
    // One comment is enough, so the search stops at the first.
    for (Long i = 0; i <= c.TNVal && !anyComment; ++i) anyComment = HasPointComment(c, i);
    if (!anyComment) return;
    // In print the row follows the character size, 6 giving 13; on screen it follows the marker's
    // pixels, plus 4.
    g.intCommentRowHeight = s.printing() ? CInt(g.intHalfCharHeight * 2.1) : CInt(s.intCommentMarkerHeightPixels + 4.0);
    c.GraphBot = static_cast<Integer>(c.GraphBot - g.intCommentRowHeight);
}

}  // namespace

// Called once to measure and once to print, so it must give the same text both times. A thumbnail
// takes its own title, or else the stored one, and skips all the edits below.
std::string ComposeTitle(const DrawChartCall& call) {
    const WorkingChart& c = workingChart();
    const std::string& stored = c.Title.at(c.GType);
    if (drawingState().blnThumbnail) {
        const std::string micro = GetMicrochartTitle();
        return micro.empty() ? stored : micro;
    }
    std::string t = stored;
    const MultiChartsShowView& view = multiChartsShow();
    if (view.blnInUse && view.blnTrimTitles) {
        // Right end first, then left: "Ward A results" with 8 and 5 becomes "Ward A", then "A".
        // The lower limit of 0 keeps a trim longer than the title from giving a negative length;
        // the title is then empty.
        t = Left(t, std::max<Long>(0, Len(t) - view.intRightTrim));
        t = Mid(t, std::max<Long>(0, view.intLeftTrim) + 1);
    }
    if (IsFenmoorAutoChart() && c.GType == kUpperChart) {
        const Long at = InStr(t, kAutoChartMarker);
        // Cuts the marker and the three characters that follow it.
        if (at > 0) t = Left(t, at - 1) + Mid(t, at + Len(kAutoChartMarker) + 3);
    }
    if (c.NumPartitions > 1 && c.blnAddPartitionNumberToTitle && call.request.partitionNumber != 0) {
        // The colon only separates: "Sales" becomes "Sales:2", an empty title just "2".
        if (!t.empty()) t += ":";
        t += std::to_string(call.request.partitionNumber);
    }
    return t;
}

// The area is worked out afresh on each pass, which undoes the reservations of the pass before;
// fonts and background are touched on the first pass only, so a later pass doesn't wipe what is
// drawn.
void SetInitialSettings(DrawChartCall& call) {
    call.at("DGE setting initial settings");
    DrawingTarget& t = call.target();
    WorkingChart& c = workingChart();
    const DrawingState& s = drawingState();
    const BoundedArray<Single>& m = call.m;
    call.attempt([&] {
        if (!call.firstPass) return;
        if (s.printing()) {
            DrawingTarget& printer = PrinterFor(t);
            printer.SetFontName("arial");
            printer.SetFontSize(8.25f);
        } else if (call.request.areaPart >= 0) {
            // A picture takes its new background colour at once.
            t.SetBackColor(call.backgroundColour);
            t.Cls();
        }
    });
    call.attempt([&] {
        // GraphWdth is a width counted from sngGraphLeft, not a right edge, so code that needs
        // target coordinates adds sngGraphLeft.
        c.GraphWdth = CInt(call.targetWidth - m[1] - s.sngGraphLeft);
        c.GraphTop = CInt(m[0]);
        c.GraphBot = CInt(call.targetHeight - m[2]);
        if (call.request.areaPart == kAreaUpperHalf || call.request.areaPart == kAreaLowerHalf) {
            // Height 600 with margins 20 and 30 gives halves of 275: the upper runs from 20 to
            // 295, the lower from 295 to 570. GraphBot is set after GraphTop has moved, which lets
            // one formula serve both.
            const Single half = (call.targetHeight - m[0] - m[2]) / 2;
            if (call.request.areaPart == kAreaLowerHalf) c.GraphTop = CInt(c.GraphTop + half);
            c.GraphBot = CInt(c.GraphTop + half);
        }
    });
    call.attempt([&] {
        // Comes after the area is known, because the filled box is drawn to its edges. White needs
        // no box.
        if (!call.firstPass || !s.printing() || call.backgroundColour == kWhite) return;
        PrinterFor(t).Line(s.sngGraphLeft, c.GraphTop, c.GraphWdth + s.sngGraphLeft, c.GraphBot, call.backgroundColour,
                           LineShape::FilledBox);
    });
}

// Measures without printing. The block size and sub-title left here are what
// PrintTitleAndReserveFooter relies on.
void StartTitleFonts(DrawChartCall& call) {
    call.at("DGE Start Fonts (title)");
    DrawingTarget& t = call.target();
    const WorkingChart& c = workingChart();
    ChartGeometry& g = chartGeometry();
    call.attempt([&] {
        ApplyTitleFont(t);
        const std::string title = ComposeTitle(call);
        applyMinimumTitleSize(t);
        FitFontSizeToWidth(t, title, titleWidth(), -1);
        g.intTitleBlockWidth = CInt(t.TextWidth(title));
        g.intTitleBlockHeight = CInt(t.TextHeight(title));
    });
    call.attempt([&] {
        const ChartDrawingServices& services = chartDrawingServices();
        call.subTitle.clear();
        if (services.managementInfoText) call.subTitle = services.managementInfoText();
        const std::string imported = GetExDataSubTitle();
        // An imported sub-title takes precedence over the management text.
        if (!imported.empty()) call.subTitle = imported;
        if (call.subTitle.empty()) return;
        smallerBy2(t);
        FitFontSizeToWidth(t, call.subTitle, titleWidth(), -1);
        // The block is as wide as the wider text and as high as both together.
        g.intTitleBlockWidth = std::max(g.intTitleBlockWidth, CInt(t.TextWidth(call.subTitle)));
        g.intTitleBlockHeight = static_cast<Integer>(g.intTitleBlockHeight + CInt(t.TextHeight(call.subTitle)));
    });
    call.yieldAndCheckPrintJob();
    call.attempt([&] {
        // Read before the title and footer shrink the area, so the frame encloses them too. With a
        // left of 10 and a width of 400 the right edge is 409, the last position inside.
        g.sngFrameLeft = drawingState().sngGraphLeft;
        g.sngFrameTop = c.GraphTop;
        g.sngFrameRight = (c.GraphWdth - 1) + drawingState().sngGraphLeft;
        g.sngFrameBottom = c.GraphBot - 1;
        if (!drawingState().blnThumbnail) DrawPlotLine(t);
    });
}

// When it returns, GraphTop and GraphBot bound what is left for the graph itself. Each reservation
// starts from the GraphBot the previous one left, so moving a step moves its item in the footer.
void PrintTitleAndReserveFooter(DrawChartCall& call) {
    call.at("DGE printing title");
    DrawingTarget& t = call.target();
    WorkingChart& c = workingChart();
    ChartGeometry& g = chartGeometry();
    const DrawingState& s = drawingState();
    const ChartDrawingServices& services = chartDrawingServices();
    const ChartTextMeasures& text = chartTextMeasures();

    // Stays 0 on later passes, which then take only the half character below.
    Integer band = 0;
    if (call.firstPass) {
        call.attempt([&] {
            const std::string title = ComposeTitle(call);
            if (title.empty() && call.subTitle.empty()) return;
            printTitleTexts(call, title);
            if (c.TitleBox != 0 && !s.blnThumbnail) drawTitleBox(t);
        });
        call.attempt([&] { ApplyDefaultFont(t); });
        // The block plus four eighths of its height, each eighth rounded down: 40 gives 60.
        band = static_cast<Integer>(g.intTitleBlockHeight + 4 * Int(g.intTitleBlockHeight / 8.0));
    }
    call.attempt([&] {
        c.GraphTop = static_cast<Integer>(c.GraphTop + band + g.intHalfCharHeight);
        // Starts at the frame's bottom. Legend, print footer, thumbnail title and management panel
        // each move it up, and the last of them to apply decides.
        g.sngFooterTop = g.sngFrameBottom;
    });
    call.attempt([&] {
        if (!superimposeCharts().blnInUse) return;
        const Single legend = DrawSuperimposedLegend(t, true, 0);
        c.GraphBot = CInt(c.GraphBot - legend - g.intHalfCharHeight);
        call.legendTop = c.GraphBot;
        g.sngFooterTop = c.GraphBot;
    });
    call.attempt([&] {
        if (!s.printing() || !s.blnPrintFileStats || s.blnThumbnail) return;
        c.GraphBot = static_cast<Integer>(c.GraphBot - text.intFileStatsLineHeight);
        // Lies a quarter character above GraphBot, which itself is not moved by it.
        call.printFooterTop = CInt(c.GraphBot - g.intHalfCharHeight / 2.0);
        g.sngFooterTop = call.printFooterTop;
    });
    call.attempt([&] {
        if (!s.blnThumbnail) return;
        c.GraphBot = static_cast<Integer>(c.GraphBot - text.intThumbnailTitleLineHeight);
        g.sngFooterTop = c.GraphBot;
        call.thumbnailTitleTop = c.GraphBot;
    });
    call.attempt([&] {
        // Whether the service is set is tested before it is called.
        call.managementPanel = !s.blnThumbnail && services.managementInfoShown && services.managementInfoShown();
        if (!call.managementPanel || !services.drawManagementInfo) return;
        // At most half the height still free at this point, so the steps before it limit the
        // panel.
        call.managementPanelMaxHeight = (c.GraphBot - c.GraphTop) / 2.0f;
        const Single height = services.drawManagementInfo(
            t, call.managementPanelMaxHeight, static_cast<Single>(c.GraphWdth - 4 * g.intHalfCharWidth), true);
        c.GraphBot = static_cast<Integer>(c.GraphBot - CInt(height));
        g.sngFooterTop = c.GraphBot;
        call.managementPanelTop = c.GraphBot;
    });
    call.attempt([&] {
        // Decided once, but reserved on each pass because GraphBot starts again each time.
        if (call.firstPass) decideBottomStatistics(call);
        const MultiChartsShowView& view = multiChartsShow();
        if (view.blnInUse && view.IsChartPositionSelected(5)) call.statsAtBottom[0] = call.statsAtBottom[1] = false;
        reserveStatistics(call);
    });
    call.attempt([&] {
        if (s.blnThumbnail) {
            // Thumbnails keep a gap of 2; otherwise it is four thirds of the half character, 8 for
            // a half height of 6.
            c.GraphBot = static_cast<Integer>(c.GraphBot - 2);
        } else {
            c.GraphBot = CInt(c.GraphBot - Int(4 * g.intHalfCharHeight / 3.0));
        }
        c.GraphBot = static_cast<Integer>(c.GraphBot - (g.intHalfCharHeight + text.intHAxisTitleHeight));
    });
    call.attempt([&] { reserveBottomComment(call); });
    // Comes last, so the marker row lies directly under the graph.
    call.attempt([&] { reserveCommentRow(); });
}

}  // namespace vg
