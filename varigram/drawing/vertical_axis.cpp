// The horizontal and vertical layout of a chart part: the scale numbers' column and the left end
// of the points, the labels' extent and how often they are printed, the bands of the two chart
// parts, the dot plot column and the right end of the points; then the vertical axis title, the
// axis lines and the point positions of the chart geometry.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/conversions.h"
#include "runtime/strings.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/draw_chart_steps.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/plotted_values.h"
#include "varigram/drawing/primitives.h"
#include "varigram/drawing/vertical_text.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/number_formats.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/scale.h"
#include "varigram/stats/scale_text.h"

namespace vg {

namespace {

// LabelFrequency widens the label step for this type as 1, 2, 5, 10, 20, 50; the other types up to
// kLastLabelType go up one at a time.
constexpr Integer kLabelNumbers = 0;
constexpr Integer kLastLabelType = 5;

// The parts measured in this pass: with both parts, the other part first on the first pass so
// that both get the same scale width and dot plot edge.
std::vector<Integer> partsMeasured(const DrawChartCall& call) {
    // The part being drawn stands last: PlaceDotPlotAndParts overwrites the dot counts, caption
    // and spacing for each part it measures, so those of the drawn part must be the ones left
    // over.
    const Integer part = workingChart().GType;
    if (call.request.bothChartParts && !call.dotPlotEdgeSet) return {static_cast<Integer>(1 - part), part};
    return {part};
}

// Besides returning the width, this sets intScaleNumberHeight, which the later steps use for the
// gap between the parts and for the right end, and it leaves the scale font selected.
Single widestScaleNumber(DrawingTarget& t, Integer p) {
    ChartGeometry& g = chartGeometry();
    ApplyScaleFont(t);
    g.intScaleNumberHeight = CInt(t.TextHeight("Xg"));
    Single widest = 0;
    for (const std::string& text : ScaleNumberTexts(p)) widest = std::max<Single>(widest, CInt(t.TextWidth(text)));
    return widest;
}

// Spaces about as wide as a question mark, at least one.
std::string spacesLikeQuestionMark(const DrawingTarget& t) {
    const double mark = t.TextWidth("?");
    // The count grows until the spaces are wider than the mark; the limit of 64 ends the search
    // where a space has no width.
    Long n = 1;
    while (n < 64 && t.TextWidth(Space(n)) <= mark) ++n;
    // The last count that was not too wide wins if it is as near or nearer. With a mark of 7 and
    // spaces of 3 each, the loop stops at three (9), and two (6) are taken because they miss by 1
    // instead of 2.
    if (n > 1 && std::abs(t.TextWidth(Space(n - 1)) - mark) <= std::abs(t.TextWidth(Space(n)) - mark)) --n;
    return Space(n);
}

// The largest count of points in one class of the dot plot beside the part; the counts stay
// in counts (one character per class).
Integer dotPlotMaxCount(Integer bottom, Integer top, Integer halfCharWidth, Single scaleTop, Single scaleBottom,
                        Integer firstPoint, Integer lastPoint, Integer part, std::string& counts) {
    const double h = bottom - top;
    double range = scaleTop - scaleBottom;
    double base = scaleBottom;
    // On a reversed scale the scale's top value lies at the bottom edge and its bottom value at
    // the top edge; turning the sign of the range and the base together keeps one formula for both
    // directions.
    if (workingChart().blnScaleReversed) {
        range = -range;
        base = scaleTop;
    }
    // At least 1, because the class sums below divide by it.
    const double cell = std::max<Integer>(halfCharWidth, 1);
    // A class is two cells high. From top 100 to bottom 300 with a cell of 5 there are Int(100.5 /
    // 5 + 0.5) + 1 = 21 classes; a point at y = 300 falls in class 20, the last one, and a point
    // at y = 150 in class 5.
    const Long classes = static_cast<Long>(Int(((h + 1) / 2) / cell + 0.5) + 1);
    // The old counts are cleared before the early return, so a scale without a range leaves
    // classes of zero and not those of an earlier part.
    counts.assign(static_cast<std::size_t>(std::max<Long>(classes, 0)), '\0');
    if (range == 0) return 0;
    Integer largest = 0;
    for (Integer i = firstPoint; i <= lastPoint; ++i) {
        if (HasPlottedValue(i, part, true, kDrawnScaleBounds, kDrawnScaleBounds) == 0) continue;
        const double y = Int(bottom + 0.5 - (GetPlottedValue(i, part) - base) * h / range);
        const double k = Int(((y - top + 1) / 2) / cell + 0.5);
        // Points above or below the classes are left out, not added to the end classes.
        if (k < 0 || k >= static_cast<double>(counts.size())) continue;
        // The byte is counted as unsigned, since a plain char may turn negative past 127; it stops
        // at 255 instead of wrapping to 0, so the result is at most 255 too.
        auto& count = reinterpret_cast<unsigned char&>(counts[static_cast<std::size_t>(k)]);
        if (count < 255) ++count;
        largest = std::max<Integer>(largest, count);
    }
    return largest;
}

std::string numberText(double v) { return TrimText(static_cast<Single>(v)); }

// Labels give way to the plot: none takes more than a third of the room that the points share
// with the labels at their two ends, across the picture for labels written along the axis, down
// it for turned ones; so the plot keeps two thirds of it, its points in order, whatever the
// labels hold. Labels wider than that are cut, and stepped as their cut width asks.
constexpr double kLabelShareOfRoom = 1.0 / 3;

Single labelRoomOf(const DrawChartCall& call) {
    const WorkingChart& c = workingChart();
    const ChartGeometry& g = chartGeometry();
    // This is the room for turned labels. It has to be taken while GraphTop and GraphBot still
    // span the picture, before PlaceDotPlotAndParts takes the labels off the bottom and narrows
    // both to one part.
    double room = c.GraphBot - c.GraphTop;
    if (!call.labelsVertical) {
        const double thirds = (2.0 * g.intHalfCharWidth) / 3;
        const Integer vAxisTitle = chartTextMeasures().intVAxisTitleHeight;
        const bool thumbnail = drawingState().blnThumbnail;
        // Where the points would start and end with labels of no width.
        const double left = g.intScaleNumberWidth + (thumbnail ? 0 : g.intHalfCharHeight) + vAxisTitle +
                            2 * g.intHalfCharWidth + thirds;
        const double right =
            thumbnail ? c.GraphWdth - 2 : c.GraphWdth - 2 * g.intHalfCharWidth - g.intScaleNumberHeight;
        // Example with number width 30, half character 3 by 6, title height 12, number height 12
        // and picture width 600: left is 30 + 6 + 12 + 6 + 2 = 56, right is 600 - 6 - 12 = 582,
        // and a label may take 526 / 3, about 175. These sums follow those of MeasureLabels and
        // PlaceRightEndAndFooterRows and must change with them.
        room = right - left;
    }
    // A picture too small for its margins gives a negative room, which counts as none.
    return static_cast<Single>(std::max(room * kLabelShareOfRoom, 0.0));
}

// A label's width as the layout takes it: no wider than its room.
double labelWidthInRoom(const DrawChartCall& call, double width) {
    return call.labelRoom ? std::min<double>(width, *call.labelRoom) : width;
}

// The widest labels measured give way to their room: the labels' own texts are cut by as much
// as the widest label is too wide, the values that follow turned labels keep their width.
void fitLabelsToRoom(DrawChartCall& call) {
    // Without a room set, the widest label is its own room and nothing is cut.
    const Single room = call.labelRoom.value_or(call.widestLabel);
    call.labelsCut = call.widestLabel > room;
    call.plainLabelRoom = room;
    if (!call.labelsCut) return;
    // With plain labels up to 120, labels with values up to 200 and a room of 150, the excess is
    // 50 and the plain texts get 70. Where the values alone fill the room, the plain texts get 0.
    call.plainLabelRoom = std::max<Single>(call.widestPlainLabel - (call.widestLabel - room), 0);
    call.widestPlainLabel = std::min(call.widestPlainLabel, call.plainLabelRoom);
    call.lastLabelWidth = std::min(call.lastLabelWidth, room);
    call.widestLabel = room;
}

}  // namespace

// The lower part's and then the upper part's value with both parts, a questioned value after a
// question mark, a missing one as "X".
std::string GetValueLabelText(const DrawingTarget& t, bool bothParts, Integer i) {
    const WorkingChart& c = workingChart();
    // For these two types a point with no value in either part adds nothing at all; for other
    // types the same point gives an "X" for each part.
    const bool twoParts = c.CType == chart_type::kSingleMeasurements || c.CType == chart_type::kSubgroup;
    if (twoParts && bothParts && HasPlottedValue(i, kUpperChart, false, 0, 0) == 0 &&
        HasPlottedValue(i, kLowerChart, false, 0, 0) == 0) {
        return "";
    }
    const std::vector<Integer> parts =
        bothParts ? std::vector<Integer>{kLowerChart, kUpperChart} : std::vector<Integer>{c.GType};
    std::string s;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k > 0) s += "  ";
        const Integer flag = HasPlottedValue(i, parts[k], false, 0, 0);
        auto valueText = [&] {
            return Trim(FormatNumberForDisplay(1, static_cast<Single>(GetPlottedValue(i, parts[k])), false));
        };
        if (flag == 1) {
            s += "?" + valueText();
            continue;
        }
        // Spaces stand where a questioned value has its question mark, so values with and without
        // the mark start at about the same place. With one part a missing value leaves just these
        // spaces.
        s += spacesLikeQuestionMark(t);
        if (flag != 0) {
            s += valueText();
        } else if (bothParts) {
            s += "X";
        }
    }
    return s;
}

// One text for each step from 0 up to the number of divisions: 10 divisions and a step of 2 give
// six texts, for 0, 2, 4, 6, 8 and 10. InitialiseLeftScale takes the column width from these
// texts, so a change here moves the left end of the points as well.
std::vector<std::string> ScaleNumberTexts(Integer p) {
    const WorkingChart& c = workingChart();
    const Integer divisions = CInt(c.Rtim[p]);
    // A scale without a positive step has one number.
    const Integer step = std::max<Integer>(CInt(c.Rtim1[p]), 1);
    std::vector<std::string> texts;
    for (Integer v = 0; v <= divisions; v = static_cast<Integer>(v + step)) {
        texts.push_back(FormatNumberShort(c.sngMinScaleValue[p], CSng(v * c.Rstp[p] * c.Pr[p]), c.pt[p]));
    }
    return texts;
}

// Finds how many points apart the labels must stand for labelExtent to fit between them. With an
// axis of 500 over a span of 50 each point has 10; an extent of 30 gives every 5th point for point
// numbers (10, 20, then 50) and every 3rd for the other types. A null call just skips the progress
// notes.
Integer LabelFrequency(Single labelExtent, Single axisLength, Integer pointSpan, Integer labelType,
                       DrawChartCall* call) {
    // One point needs one label, and a span of 0 could not be divided by.
    if (pointSpan <= 0) return 1;
    // A label type that no file should hold counts as point numbers.
    if (labelType < kLabelNumbers || labelType > kLastLabelType) labelType = kLabelNumbers;
    Integer every = 1;
    Integer tries = 0;
    double room = 0;
    for (;;) {
        if (call != nullptr) {
            call->at("DGE freq labels: " + numberText(labelExtent) + "; " + numberText(room) + " (" +
                     numberText(axisLength) + "; " + std::to_string(pointSpan) + ") ; " + std::to_string(every) + "; " +
                     std::to_string(tries));
        }
        room = static_cast<double>(axisLength) * every / pointSpan;
        // Past the points shown there is one label whatever the room: the search ends there.
        if (room >= labelExtent || every > pointSpan) break;
        ++tries;
        if (labelType == kLabelNumbers) {
            static constexpr double kSteps[] = {1, 2, 5};
            // Three tries make one power of ten: try 1 gives 2, try 2 gives 5, try 3 gives 10, try
            // 4 gives 20.
            const double f = std::pow(10.0, Int(tries / 3.0)) * kSteps[tries % 3];
            every = f < 32767 ? CInt(f) : tries;
        } else {
            every = tries;
        }
    }
    return every;
}

void InitialiseLeftScale(DrawChartCall& call) {
    call.at("DGE initialising left scale");
    DrawingTarget& t = call.target();
    WorkingChart& c = workingChart();
    ChartGeometry& g = chartGeometry();
    g.intScaleNumberWidth = 0;
    for (const Integer p : partsMeasured(call)) {
        call.attempt(
            [&] { call.commonScaleNumberWidth = std::max(call.commonScaleNumberWidth, widestScaleNumber(t, p)); });
    }
    call.attempt([&] {
        g.intScaleNumberWidth = CInt(std::max<Single>(call.commonScaleNumberWidth, 0));
        const MultiChartsShowView& view = multiChartsShow();
        if (view.blnInUse && view.IsChartPositionSelected(2)) g.intScaleNumberWidth = 0;
        // A first value only; MeasureLabels replaces it with the x of the first point.
        c.GraphLAxis = g.intScaleNumberWidth;
    });
}

// Measures the labels and sets the left end of the points. The order counts: the label font gives
// the height, the room needs the scale number width from InitialiseLeftScale, the first label's
// half width needs the room, and the widths of all labels are taken in the turned font if there is
// one, and cut only after that.
void MeasureLabels(DrawChartCall& call) {
    call.at("DGE working out max label width");
    DrawingTarget& t = call.target();
    WorkingChart& c = workingChart();
    ChartGeometry& g = chartGeometry();
    const DrawingState& s = drawingState();
    const ChartTextMeasures& text = chartTextMeasures();
    call.attempt([&] {
        ApplyAxisLabelFont(t);
        g.intLabelHeight = CInt(t.TextHeight("Xg"));
        if (s.blnThumbnail) {
            const std::string& first = c.HAxL[call.startPoint];
            g.intLabelHeight = CInt(t.TextHeight(first));
            if (call.thumbnailLabelMode == 2) {
                // In this mode the first and last labels are wrapped, each in half the picture
                // less a margin; the one with more lines sets the height for both.
                const Single width = t.ScaleWidth() / 2 - 4 * g.intHalfCharWidth;
                const Integer lines = std::max(WrapTextToWidth(t, first, width).lineCount,
                                               WrapTextToWidth(t, c.HAxL[call.endPoint], width).lineCount);
                g.intLabelHeight = CInt(t.TextHeight(first) * lines);
            }
        }
        // Found once per call, so both chart parts cut their labels to the same room although
        // GraphTop and GraphBot have been narrowed to one part in between.
        if (!call.labelRoom) call.labelRoom = labelRoomOf(call);
        if (call.labelsVertical) {
            // A turned label reaches to the left of its point by half its height: 13 gives Int(6.5
            // + 0.5) + 1 = 8.
            call.firstLabelHalfWidth = static_cast<Single>(Int(g.intLabelHeight / 2.0 + 0.5) + 1);
        } else if (s.blnThumbnail) {
            call.firstLabelHalfWidth = CInt(g.intHalfCharWidth * 1.5);
        } else {
            // A label along the axis reaches to the left of the first point by half its width, so
            // a width of 41 keeps 22 free. The cut width counts here, or one long first label
            // would push the points to the right.
            call.firstLabelHalfWidth =
                static_cast<Single>(Int(labelWidthInRoom(call, t.TextWidth(c.HAxL[call.startPoint])) / 2 + 0.5) + 1);
        }
    });
    call.attempt([&] {
        const double thirds = (2.0 * g.intHalfCharWidth) / 3;
        if (s.blnThumbnail) {
            // GraphLAxis is the x of the first point, not of the axis line; DrawAxisLines finds
            // the line by taking firstLabelHalfWidth off again.
            c.GraphLAxis = CInt(g.intScaleNumberWidth + text.intVAxisTitleHeight + 2 * g.intHalfCharWidth +
                                call.firstLabelHalfWidth + thirds);
            // Makes up for the one pixel by which DrawAxisLines moves the line to the left in a
            // thumbnail that is not bold.
            if (!s.blnThumbnailBold) c.GraphLAxis = static_cast<Integer>(c.GraphLAxis + 1);
            g.sngScaleColumnLeft = static_cast<Single>(text.intVAxisTitleHeight + 1);
        } else {
            c.GraphLAxis = CInt(g.intScaleNumberWidth + g.intHalfCharHeight + text.intVAxisTitleHeight +
                                2 * g.intHalfCharWidth + call.firstLabelHalfWidth + thirds);
            g.sngScaleColumnLeft = static_cast<Single>(text.intVAxisTitleHeight + thirds);
        }
    });

    call.at("DGE work out labels, startvert");
    const Integer bottomBeforeLabels = c.GraphBot;
    bool turned = false;
    if (call.labelsVertical) {
        call.attempt([&] {
            CreateRotatedFont(t);
            // Only a turned font that was really selected is released below; the flag is also part
            // of the key, so widths from the turned and the level font are not mixed.
            turned = drawingState().blnRotatedFontSelected;
        });
    }
    call.at("DGE work out labels, startvert done");
    call.attempt([&] {
        // The second chart part of a call measures the same labels in the same font: it takes
        // what the first found.
        const DrawChartCall::LabelMeasures key{t.Font(), turned, call.addDataToLabels, c.GType};
        if (call.labelMeasures && call.labelMeasures->sameAs(key)) {
            call.widestPlainLabel = call.labelMeasures->widestPlain;
            call.widestLabel = call.labelMeasures->widest;
            call.lastLabelWidth = call.labelMeasures->last;
            return;
        }
        call.widestPlainLabel = 0;
        call.widestLabel = 0;
        // Every label is measured (the widest sets the label step and ELen), all of them at once.
        const Integer first = call.startPoint;
        // An empty range of points measures nothing and leaves both widest widths at 0.
        const std::size_t count = call.endPoint >= first ? std::size_t(call.endPoint - first + 1) : 0;
        std::vector<const std::string*> labels(count);
        for (std::size_t k = 0; k < count; ++k) labels[k] = &c.HAxL[Integer(first + Integer(k))];
        std::vector<Single> plain(count);
        // The plain widths must be taken before the pointers in labels are turned to the texts
        // with values.
        t.TextWidths(labels, plain.data());
        std::vector<Single> withData;
        if (call.addDataToLabels) {
            // Sized in full beforehand, because labels keeps pointers to these strings and a
            // growing vector would move them.
            std::vector<std::string> texts(count);
            for (std::size_t k = 0; k < count; ++k) {
                const Integer i = Integer(first + Integer(k));
                texts[k] = c.HAxL[i] + "  " + GetValueLabelText(t, call.request.bothChartParts, i);
                labels[k] = &texts[k];
            }
            withData.resize(count);
            t.TextWidths(labels, withData.data());
        }
        for (std::size_t k = 0; k < count; ++k) {
            Single w = CInt(plain[k]);
            call.widestPlainLabel = std::max(call.widestPlainLabel, w);
            if (call.addDataToLabels) w = CInt(withData[k]);
            if (k + 1 == count) call.lastLabelWidth = w;
            call.widestLabel = std::max(call.widestLabel, w);
        }
        call.labelMeasures = key;
        // The widths are kept as measured, before fitLabelsToRoom cuts them; a pass that takes
        // them over still goes through that cut, from the same start.
        call.labelMeasures->widestPlain = call.widestPlainLabel;
        call.labelMeasures->widest = call.widestLabel;
        call.labelMeasures->last = call.lastLabelWidth;
    });
    call.attempt([&] { fitLabelsToRoom(call); });
    call.at("DGE work out labels, endvert");
    if (turned) {
        call.attempt([&] {
            Long released = 0;
            SelectDeviceFont(t, released);
        });
    }
    call.at("DGE work out labels, endvert done");
    call.attempt([&] {
        c.GraphBot = bottomBeforeLabels;
        // The extent is the space a label takes along the axis: the text height for turned labels,
        // otherwise the widest label.
        call.labelExtent = call.labelsVertical ? static_cast<Single>(g.intLabelHeight) : call.widestLabel;
    });
}

void PlaceDotPlotAndParts(DrawChartCall& call) {
    call.at("DGE Dot plot position, or none");
    DrawingTarget& t = call.target();
    WorkingChart& c = workingChart();
    ChartGeometry& g = chartGeometry();
    call.attempt([&] {
        ApplyDefaultFont(t);
        c.ELen = CInt(call.widestLabel);
        // Turned labels hang down by their width, level ones by their height; that much is taken
        // from the bottom of the plot.
        const Single below = call.labelsVertical ? call.widestLabel : static_cast<Single>(g.intLabelHeight);
        c.GraphBot = CInt(c.GraphBot - below);
    });
    call.attempt([&] {
        // The bounds of the whole chart and of both bands come from the first pass alone; by the
        // second, GraphTop and GraphBot have held the band of the first part.
        if (!call.firstPass) return;
        g.sngChartTop = c.GraphTop;
        g.sngChartBottom = c.GraphBot;
        if (call.request.bothChartParts) {
            g.sngPartTop[0] = g.sngChartTop;
            // With the chart from 20 to 420, a number height of 12 and a half character of 4, band
            // 0 runs from 20 to 20 + 300 - 12 - 4 = 304 and band 1 from 304 + 12 + 6 = 322 to 420.
            g.sngPartBottom[0] = CInt(g.sngPartTop[0] + (g.sngChartBottom - g.sngChartTop) * 0.75 -
                                      g.intScaleNumberHeight - g.sngHalfCharSize);
            g.sngPartTop[1] = CInt(g.sngPartBottom[0] + g.intScaleNumberHeight + 1.5 * g.sngHalfCharSize);
            g.sngPartBottom[1] = g.sngChartBottom;
            return;
        }
        // GType is an index into the arrays of two below, so another value is replaced before it
        // is used.
        if (c.GType != kUpperChart && c.GType != kLowerChart) {
            ShowMessageBox("Error: Graph type not 0 or 1!!!", kBoxExclamation);
            c.GType = kUpperChart;
        }
        const Integer p = c.GType;
        g.sngPartTop[p] = g.sngChartTop;
        g.sngPartBottom[p] = g.sngChartBottom;
        // The part not shown gets a band that ends one above its own top, so it has no height.
        g.sngPartTop[1 - p] = g.sngPartBottom[p];
        g.sngPartBottom[1 - p] = g.sngPartBottom[p] - 1;
    });
    call.attempt([&] {
        c.GraphTop = CInt(g.sngPartTop[c.GType]);
        c.GraphBot = CInt(g.sngPartBottom[c.GType]);
        call.plotHeight = static_cast<Single>(c.GraphBot - c.GraphTop);
        call.scaleOriginY = c.GraphBot;
        // A negative height with the origin at the top lets the same sum, origin less a share of
        // the height, run from the scale's minimum to its maximum in both directions. Code that
        // needs the size alone must take the absolute value, as PrintVerticalAxisTitle does.
        if (c.blnScaleReversed) {
            call.plotHeight = -call.plotHeight;
            call.scaleOriginY = c.GraphTop;
        }
    });

    // The dot plot column at the right of the graph.
    for (const Integer p : partsMeasured(call)) {
        call.attempt([&] {
            // An edge at the full picture width means that there is no dot plot; DrawAxisLines and
            // FinishLayout test Gdpl for it.
            Single edge = c.GraphWdth;
            if (call.dotPlotOption != 0) {
                const Integer firstPoint =
                    c.DotPlotLastSplitOptions != 0 ? c.Split[call.lastSplit - 1] : call.startPoint;
                const double power = DecimalPower(static_cast<int>(c.pt[p]));
                const Integer n =
                    dotPlotMaxCount(CInt(g.sngPartBottom[p]), CInt(g.sngPartTop[p]), g.intHalfCharWidth,
                                    CSng(c.sngMaxScaleValue[p] * power), CSng(c.sngMinScaleValue[p] * power),
                                    firstPoint, call.endPoint, p, call.dotPlotCounts);
                call.dotPlotCaption = c.DotPlotLastSplitOptions != 0 ? "Last\r\nSplit" : "Whole\r\nGraph";
                call.dotSpacing = static_cast<Single>(2 * g.intHalfCharWidth);
                edge = CInt(c.GraphWdth - n * call.dotSpacing - 2 * g.intHalfCharWidth);
                // The dots take at most a quarter of the width and move closer together if need
                // be. With a width of 800, a half character of 4 and 40 dots, the edge would be
                // 800 - 320 - 8 = 472; it becomes 600 and the spacing 192 / 40 = 4.8. The test of
                // n keeps the division from 0.
                if (edge < (3.0 * c.GraphWdth) / 4 && n > 0) {
                    edge = CInt(3.0 * c.GraphWdth / 4);
                    call.dotSpacing = (c.GraphWdth - 2 * g.intHalfCharWidth - edge) / n;
                }
                const double captionRoom = c.GraphWdth - t.TextWidth(call.dotPlotCaption) - 2 * g.intHalfCharWidth;
                // The caption comes after the quarter limit and may push the edge further left
                // than that limit.
                if (edge > captionRoom) edge = CInt(captionRoom);
            }
            // The leftmost edge holds for both parts, so their points end at the same x.
            call.dotPlotEdge = call.dotPlotEdgeSet ? std::min(call.dotPlotEdge, edge) : edge;
            // The list of parts was made before the loop began, so setting this after the first
            // part does not drop the second.
            call.dotPlotEdgeSet = true;
        });
    }
    call.attempt([&] { c.Gdpl = CInt(call.dotPlotEdge); });
}

void PlaceRightEndAndFooterRows(DrawChartCall& call) {
    DrawingTarget& t = call.target();
    WorkingChart& c = workingChart();
    ChartGeometry& g = chartGeometry();
    const DrawingState& s = drawingState();
    const Integer half = g.intHalfCharWidth;
    call.attempt([&] {
        // AxisE is the x of the last point. It needs Gdpl from PlaceDotPlotAndParts and the label
        // room from MeasureLabels.
        c.AxisE = static_cast<Integer>(c.Gdpl - 2 * half - g.intScaleNumberHeight);
        // Gives the margin just taken back to a thumbnail, which ends two pixels before the edge.
        if (s.blnThumbnail) c.AxisE = static_cast<Integer>(c.AxisE + 2 * half + g.intScaleNumberHeight - 2);
        if (call.labelsVertical) return;
        ApplyAxisLabelFont(t);
        if (s.blnThumbnail && call.thumbnailLabelMode != 0) {
            c.AxisE = static_cast<Integer>(c.AxisE - 2 * half);
        } else {
            // Half of the last label reaches past its point and must still fit in: a width of 41
            // moves the end 20 to the left.
            c.AxisE = CInt(c.AxisE - Int(labelWidthInRoom(call, t.TextWidth(c.HAxL[call.endPoint])) / 2 + 0.5) + 1);
        }
    });
    call.attempt([&] {
        if (!call.bars) return;
        call.barHalfWidth = static_cast<Single>(4 * half);
        const Integer span = g.intPointSpan;
        if (span > 0) {
            // Half the distance between two points less half a character, so neighbouring bars
            // keep a whole character between them. With 400 for 20 intervals and a half character
            // of 3 this is 10 - 3 = 7, below the usual 12.
            const double fitted = ((c.AxisE - c.GraphLAxis) / static_cast<double>(span)) / 2 - half;
            if (fitted < call.barHalfWidth) call.barHalfWidth = static_cast<Single>(fitted);
        }
        const double withGap = call.barHalfWidth + (2.0 * half) / 3;
        // The first point stays where it is; the larger half width moves the axis line to the left
        // instead, clear of the first bar.
        if (withGap > call.firstLabelHalfWidth) call.firstLabelHalfWidth = CInt(withGap);
        c.AxisE = CInt(c.AxisE - call.barHalfWidth);
    });
    call.attempt([&] {
        const double under = call.labelsVertical ? c.ELen : g.intLabelHeight;
        // The rows below are stacked from the bottom of the whole chart, not of the current part,
        // so both parts give the same positions.
        g.sngCommentRowTop = static_cast<Single>(CInt(Int(4.0 * g.intHalfCharHeight / 3) + g.sngChartBottom) + under);
        g.sngHAxisTitleTop = g.sngCommentRowTop + g.intCommentRowHeight;
        g.sngBelowHAxisTitle = g.sngHAxisTitleTop + chartTextMeasures().intHAxisTitleHeight;
    });
}

void WorkOutLabelFrequency(DrawChartCall& call) {
    call.at("DGE working out frequency of labels");
    const WorkingChart& c = workingChart();
    call.attempt([&] {
        // Each label needs room for itself and half a character, or labels run together.
        const Single extent = call.labelExtent + static_cast<Single>(chartGeometry().intHalfCharWidth);
        // This has to wait for the final ends of the axis, since labels and bars have both
        // shortened it by now.
        call.intLabelEvery = LabelFrequency(extent, static_cast<Single>(c.AxisE - c.GraphLAxis),
                                            chartGeometry().intPointSpan, c.HAxLT, &call);
    });
    call.yieldAndCheckPrintJob();
}

void PrintVerticalAxisTitle(DrawChartCall& call) {
    call.at("DGE printing vertical axis title");
    DrawingTarget& t = call.target();
    const WorkingChart& c = workingChart();
    const ChartGeometry& g = chartGeometry();
    const ChartTextMeasures& text = chartTextMeasures();
    call.attempt([&] {
        if (drawingState().blnThumbnail || text.intVAxisTitleHeight <= 0) return;
        ApplyVerticalAxisTitleFont(t);
        // The start lies half the title's length below the middle of the plot, so a title written
        // upwards from it is centred: top 20, height 284 and length 100 give 192 + 20 = 212,
        // around a middle of 162.
        const Integer y = CInt(Int((std::abs(call.plotHeight) + text.intVAxisTitleWidth) / 2) + c.GraphTop);
        DrawTextBlock(t, (2.0 * g.intHalfCharWidth) / 3, y, c.VAxis.at(c.GType), c.VAxisCol);
    });
    // A step of its own, so the default font comes back even when the title is skipped by the
    // early return.
    call.attempt([&] { ApplyDefaultFont(t); });
}

void DrawAxisLines(DrawChartCall& call) {
    DrawingTarget& t = call.target();
    const WorkingChart& c = workingChart();
    ChartGeometry& g = chartGeometry();
    const DrawingState& s = drawingState();
    const Integer half = g.intHalfCharWidth;
    const Integer right = ToCoordinate(c.AxisE + half);
    call.attempt([&] {
        g.sngAxisX = c.GraphLAxis - call.firstLabelHalfWidth;
        double x = g.sngAxisX;
        if (s.blnThumbnail && !s.blnThumbnailBold) x -= 1;
        const Integer ax = ToCoordinate(x);
        DrawLineOrPoint(t, ax, ToCoordinate(c.GraphTop - 2), ax, c.GraphBot, c.AxesCol);
        // On the first pass with two parts the band drawn below takes the place of this bottom
        // line.
        if (!call.request.bothChartParts || !call.firstPass) {
            DrawLineOrPoint(t, ax, c.GraphBot, right, c.GraphBot, c.AxesCol);
        }
    });
    call.attempt([&] {
        if (!call.request.bothChartParts || !call.firstPass) return;
        // The band between the two parts.
        const Integer width = t.DrawWidth();
        t.SetDrawWidth(1);
        const double middle = Int((g.sngPartBottom[0] + g.sngPartTop[1]) / 2);
        // For bands that meet at 304 and 322, with a number height of 12 and a half character of
        // 4, the half height is (18 - 12 - 4) / 2 = 1, which gives three lines at 312, 313 and
        // 314. The minimum of 1 keeps the band visible when the gap is narrower.
        const Integer bandHalf = std::max<Integer>(
            static_cast<Integer>(
                Int((g.sngPartTop[1] - g.sngPartBottom[0] - g.intScaleNumberHeight - g.sngHalfCharSize) / 2)),
            1);
        const Integer left = ToCoordinate(c.GraphLAxis - call.firstLabelHalfWidth);
        for (Integer j = static_cast<Integer>(-bandHalf); j <= bandHalf; ++j) {
            DrawLineOrPoint(t, left, ToCoordinate(middle + j), right, ToCoordinate(middle + j), c.AxesCol);
        }
        t.SetDrawWidth(width);
    });
    call.attempt([&] {
        if (c.Gdpl >= c.GraphWdth) return;
        DrawLineOrPoint(t, c.Gdpl, c.GraphTop, c.Gdpl, ToCoordinate(c.GraphBot + 2 * g.intHalfCharHeight), c.AxesCol);
    });
}

void FinishLayout(DrawChartCall& call) {
    const WorkingChart& c = workingChart();
    ChartGeometry& g = chartGeometry();
    call.attempt([&] {
        if (g.intPointSpan > 0) {
            g.sngFirstPointX = c.GraphLAxis;
            g.sngPointSpacing = static_cast<Single>((1.0 / g.intPointSpan) * (c.AxisE - c.GraphLAxis));
        } else {
            // One point shown: it stands in the middle of the room for the points.
            g.sngFirstPointX = (c.GraphLAxis + c.AxisE) / 2.0f;
            g.sngPointSpacing = 0;
        }
        // Beside a dot plot the data area ends half a point distance after the last point, but at
        // least one pixel before the dividing line; without one it ends a whole character after
        // the last point.
        if (c.Gdpl < c.GraphWdth) {
            g.sngDataRight = c.AxisE + g.sngPointSpacing / 2;
            if (g.sngDataRight > c.Gdpl - 1) g.sngDataRight = static_cast<Single>(c.Gdpl - 1);
        } else {
            g.sngDataRight = static_cast<Single>(c.AxisE + 2 * g.intHalfCharWidth);
        }
    });
    call.at("DGE Finished init");
    g.sngStatsPanelLeft = -1;
    g.blnGeometryReady = true;
}

// Divides the area between the axis line and sngDataRight, over the height of the current part,
// into cells. FinishLayout has to set sngDataRight and DrawAxisLines sngAxisX first.
void SetUpTextPlacementGrid() {
    const WorkingChart& c = workingChart();
    ChartGeometry& g = chartGeometry();
    const double width = std::abs(g.sngDataRight - g.sngAxisX);
    const double height = std::abs(g.sngPartBottom.at(c.GType) - g.sngPartTop.at(c.GType));
    g.sngGridCellSize = drawingStartupValues().sngAutoTextGapRatio * g.sngHalfCharWidth;
    if (g.sngGridCellSize < 0) g.sngGridCellSize = 1;
    // A cell of no size would make the grid endless: one cell then spans the whole area.
    const double cell = g.sngGridCellSize > 0 ? g.sngGridCellSize : std::max({width, height, 1.0});
    // The counts are rounded to the nearest whole cell, so 526 wide with cells of 6 gives 88
    // columns, and limited to 32767 before the cast to Integer.
    g.intGridColumns = static_cast<Integer>(std::min(Int(width / cell + 0.5), 32767.0));
    g.intGridRows = static_cast<Integer>(std::min(Int(height / cell + 0.5), 32767.0));
    g.intTextGrid.redim(g.intGridColumns, g.intGridRows);
    const Integer weights[] = {15, 15, 3, 15, 10, 1, 6};
    for (Long k = 0; k <= 6; ++k) g.intGridMarkWeights[k] = weights[k];
}

void SetUpTextGridForPart(DrawChartCall& call) {
    DrawingTarget& t = call.target();
    const WorkingChart& c = workingChart();
    ChartGeometry& g = chartGeometry();
    const DrawingState& s = drawingState();
    call.attempt([&] {
        g.blnGridInUse = true;
        const MultiChartsShowView& view = multiChartsShow();
        const bool onScreen = !s.printing() && !s.blnMakingWebPictures;
        // The limit on small text applies on the screen, and elsewhere only to several charts
        // shown with a minimum font size; other printed and web pictures keep the grid whatever
        // the font size.
        if (onScreen || (view.blnInUse && view.blnUseMinFontSizeForOthers)) {
            if (CSng(c.ReferenceFSize * s.sngMultiFontFactor * GetFontScaleFactor()) < 5) g.blnGridInUse = false;
        }
        const SuperimposeChartsView& superimposed = superimposeCharts();
        // Superimposed charts keep the grid only if control limits and reference lines are both
        // shown.
        if (superimposed.blnInUse && !(superimposed.blnShowControlLimits && superimposed.blnShowRefLines)) {
            g.blnGridInUse = false;
        }
    });
    call.attempt([&] {
        // The grid is set up even when blnGridInUse is off, and it must come before the row count
        // below, which divides by the new cell size.
        SetUpTextPlacementGrid();
        ApplyReferenceFont(t);
        const double cell = g.sngGridCellSize > 0 ? g.sngGridCellSize : 1;
        // Half a cell is added and the sum rounded up, so text has some space around it: a height
        // of 16 with cells of 6 is 2.67 cells and takes 4 rows, a height of 13 takes 3.
        g.intTextRowsInGrid = CInt(Int(t.TextHeight("Xg") / cell + 0.5 + 0.9999999));
        ApplyDefaultFont(t);
    });
}

}  // namespace vg
