/*
 * Draws a chart and its graph texts on two layers and moves the texts by pixel position. Repaint
 * has to run first: its drawing leaves the mapping between pixels and chart positions, and
 * erasing, marking, placing and hit testing do nothing on the layers while that mapping cannot be
 * reversed. PlaceBox and PlacePointer share one path: restore the text's area from the chart
 * layer, store the new position, mark the text, then draw the texts again. Positions live in the
 * shared working chart, so erasing or marking a text can change the chart too.
 */
#include "varigram/chartdialogs/logic/graph_text_preview.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/conversions.h"
#include "runtime/flag_scope.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/graph_texts.h"
#include "varigram/drawing/partitions.h"
#include "varigram/stats/graph_texts.h"

namespace vg {

// ---- The preview ------------------------------------------------------------------

GraphTextPreview::GraphTextPreview(PreviewLayers& layers) : layers_(layers) {
    DrawingTarget& t = layers_.TextLayer();
    ApplyDefaultFont(t);
    // Measured in the default font, which therefore has to be applied first. A "?" 8 pixels wide
    // gives 8 / 2 + 1 = 5.
    arrowHalfSize_ = CInt(t.TextWidth("?") / 2 + 1);
}

// Refreshes the point range alone; mapping_ stays as the last Repaint left it, so the partition
// given to PlaceBox or PlacePointer has to be the one on show.
void GraphTextPreview::TakePartition(Integer partition) {
    const PartitionRange range = GetPartitionStartEnd(partition, -1, -1);
    first_ = range.startPoint;
    last_ = range.endPoint;
}

void GraphTextPreview::Repaint(Integer partition) {
    // A Repaint that arrives while DrawChart is still running returns here, so the layer being
    // drawn is not cleared under it.
    if (painting_) return;
    {
        const FlagScope painting(painting_);
        // With a number below 1, Unmark clears the marks and draws no text.
        Unmark(-1);
        DrawingTarget& chart = layers_.BeginChartLayer(drawingState().lngBackgroundColour);
        TakePartition(partition);
        DrawChartRequest request;
        // The request counts partitions from 1, the parameter from 0.
        request.partitionNumber = static_cast<Integer>(partition + 1);
        DrawChart(chart, first_, last_, request);
    }
    // Has to precede the drawing of the texts: their layer becomes a fresh copy of the chart here,
    // and anything drawn on it earlier is lost.
    layers_.EndChartLayer();
    // Where the drawing put the points and values, the scale as its axis shows it.
    mapping_ = MappingOfLastDrawing(first_);
    // A preview whose positions cannot be mapped shows the chart alone: no text could be marked,
    // hit or placed on it.
    if (!mapping_.mapsBack()) return;
    bool correct = true;  // texts kept inside the plot keep their corrected positions
    DrawGraphTexts(layers_.TextLayer(), mapping_, first_, last_, -1, correct);
}

PixelBox GraphTextPreview::BoxOf(Integer n) {
    const WorkingChart& c = workingChart();
    DrawingTarget& t = layers_.TextLayer();
    PixelBox box;
    box.left = box.right = mapping_.X(c.GTextX[n]);
    box.top = box.bottom = mapping_.Y(c.GTextY[n]);
    ApplyGraphTextItemFont(t, n);
    for (const std::string& line : GraphTextLines(c.GraphText[n])) {
        box.right = std::max<double>(box.right, box.left + CInt(t.TextWidth(line)));
        box.bottom += CInt(t.TextHeight(line));
    }
    return box;
}

PixelBox GraphTextPreview::keptInsideBox(Integer n) {
    PixelBox box = BoxOf(n);
    // Kept inside as the chart keeps it when it draws the text.
    const PlaceAcrossPlot place = KeptInsidePlot(box.left, box.right, mapping_);
    // Written back only after a move, so a text that fits keeps its exact stored value instead of
    // one converted to pixels and back.
    if (place.moved) workingChart().GTextX[n] = static_cast<Single>(mapping_.pointAt(place.left));
    box.left = place.left;
    box.right = place.right;
    return box;
}

// Both coordinates are rounded to whole pixels. Mark and HitTest both come here through
// ChosenPlaceEnd, so the handle shown and the area that answers a click agree.
PixelPoint GraphTextPreview::pointerEnd(Integer n, double anchorX, double anchorY, Single gap) const {
    const WorkingChart& c = workingChart();
    const GraphTextFrame f = PointerFrameOf(mapping_, anchorX, anchorY, c.GType, gap);
    return {double(CInt(GraphTextFitX(c, n, f, PlottedValueWithin))),
            double(CInt(GraphTextFitY(c, n, f, PlottedValueWithin)))};
}

PixelPoint GraphTextPreview::ChosenPlaceEnd(Integer n) const { return pointerEnd(n, 0, 0, 0); }

void GraphTextPreview::Erase(Integer n) {
    if (!mapping_.mapsBack()) return;
    const PixelBox box = keptInsideBox(n);
    // One pixel more on either side, the same rectangle that Mark stores as the frame: a box from
    // 10 to 50 is restored from 9 over a width of 42.
    layers_.RestoreRectangle(static_cast<Integer>(box.left - 1), static_cast<Integer>(box.top),
                             static_cast<Integer>(box.right - box.left + 2),
                             static_cast<Integer>(box.bottom - box.top));
    // Any kind of pointer has to be taken out, so the test is for nonzero, whereas Mark looks for
    // 1, a pointer to a chosen place.
    if (GraphTextApplies(workingChart(), n) != 0) {
        const double cx = CInt((box.left + box.right) / 2);
        const double cy = CInt((box.top + box.bottom) / 2);
        const PixelPoint end = pointerEnd(n, cx, cy, chartGeometry().sngHalfCharWidth);
        // As wide as the arrow head at the line's end, which reaches half the width of "?" to
        // either side of it.
        layers_.RestoreLine(static_cast<Integer>(cx), static_cast<Integer>(cy), static_cast<Integer>(end.x),
                            static_cast<Integer>(end.y), static_cast<Integer>(2 * arrowHalfSize_));
    }
    // The text number and rectangles stay in marks_ until Mark or Unmark replaces them.
    marks_.shown = false;
}

bool GraphTextPreview::Mark(Integer n) {
    if (!mapping_.mapsBack()) {
        marks_ = {};
        return false;
    }
    const PixelBox box = keptInsideBox(n);
    PreviewMarks marks;
    marks.text = n;
    marks.shown = true;
    marks.frame = {box.left - 1, box.top, box.right - box.left + 2, box.bottom - box.top};
    // A box from 10 to 50 across and 20 to 44 down gives l 8, r 49, t 18 and b 42. The handles are
    // the corners and edge midpoints, in rows from the top.
    const double l = box.left - 2, t = box.top - 2, r = box.right - 1, b = box.bottom - 2;
    marks.handles = {PixelPoint{l, t}, {(l + r) / 2, t}, {r, t},           {l, (t + b) / 2},
                     {r, (t + b) / 2}, {l, b},           {(l + r) / 2, b}, {r, b}};
    bool dropped = false;
    WorkingChart& c = workingChart();
    if (GraphTextApplies(c, n) == 1) {
        const PixelPoint end = ChosenPlaceEnd(n);
        const PixelRect& f = marks.frame;
        // The comparisons are strict: a pointer that ends exactly on the frame's border is kept.
        if (end.x > f.left && end.x < f.left + f.width && end.y > f.top && end.y < f.top + f.height) {
            // A pointer that ends inside its own text's frame points nowhere.
            c.ToLineX[n] = -1;
            dropped = true;
        } else {
            // An odd side keeps the end pixel in the middle: a half size of 5 gives a square of
            // 11.
            const double side = 2 * arrowHalfSize_ + 1;
            marks.pointerEnd = PixelRect{end.x - arrowHalfSize_, end.y - arrowHalfSize_, side, side};
        }
    }
    marks_ = marks;
    // Drawn after the check above, so that a pointer just dropped is not drawn.
    DrawOneGraphText(layers_.TextLayer(), mapping_, first_, last_, n);
    return dropped;
}

void GraphTextPreview::Unmark(Integer n) {
    marks_ = {};
    if (n > 0 && mapping_.mapsBack()) DrawOneGraphText(layers_.TextLayer(), mapping_, first_, last_, n);
}

bool GraphTextPreview::PlaceBox(Integer n, Integer partition, double x, double y) {
    TakePartition(partition);
    if (!mapping_.mapsBack()) return false;
    // Has to come before the new position is stored, because Erase works out the area to restore
    // from the stored one.
    Erase(n);
    WorkingChart& c = workingChart();
    c.GTextX[n] = static_cast<Single>(mapping_.pointAt(x));
    c.GTextY[n] = static_cast<Single>(mapping_.valueAt(y));
    const bool dropped = Mark(n);
    bool correct = false;
    // The restored area may have cut into neighbouring texts, so the whole set is drawn again, not
    // just text n.
    DrawGraphTexts(layers_.TextLayer(), mapping_, first_, last_, -1, correct);
    return dropped;
}

bool GraphTextPreview::PlacePointer(Integer n, Integer partition, double x, double y, bool set) {
    TakePartition(partition);
    if (!mapping_.mapsBack()) return false;
    Erase(n);
    if (set) {
        WorkingChart& c = workingChart();
        c.ToLineX[n] = static_cast<Single>(mapping_.pointAt(x));
        c.ToLineY[n] = static_cast<Single>(mapping_.valueAt(y));
    }
    const bool dropped = Mark(n);
    bool correct = false;
    DrawGraphTexts(layers_.TextLayer(), mapping_, first_, last_, -1, correct);
    return dropped;
}

PixelRect GraphTextPreview::plotArea() const {
    const PartMapping& m = mapping_;
    return {m.plotLeft(), m.plotTop(), m.plotRight() - m.plotLeft(), m.plotBottom() - m.plotTop()};
}

PixelPoint GraphTextPreview::DefaultPointerEnd(Integer n) {
    const PixelBox box = BoxOf(n);
    PixelPoint end{Int((box.left + box.right) / 2), box.bottom + 50};
    // With the box from 76 to 100 and the plot's bottom at 140, the end at 150 would be too low,
    // so it goes to 76 - 50 = 26.
    if (end.y >= mapping_.plotBottom()) end.y = box.top - 50;
    return end;
}

// Measures with BoxOf rather than keptInsideBox, so a hit test never moves a text. Where texts
// overlap, the earlier one in the list wins.
std::optional<std::size_t> GraphTextPreview::HitTest(const std::vector<Integer>& texts, double x, double y) {
    if (!mapping_.mapsBack()) return std::nullopt;
    const WorkingChart& c = workingChart();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Integer n = texts[i];
        const PixelBox box = BoxOf(n);
        if (box.left <= x && x <= box.right + 1 && box.top <= y && y <= box.bottom) return i;
        if (GraphTextApplies(c, n) != 1) continue;
        const PixelPoint end = ChosenPlaceEnd(n);
        if (std::abs(x - end.x) <= arrowHalfSize_ && std::abs(y - end.y) <= arrowHalfSize_) return i;
    }
    return std::nullopt;
}

}  // namespace vg
