/*
 * Supports dragging a text onto the chart, from its tag through its outline to the stored graph
 * text. The tag carries the part, point, flags and text; MeasureGraphText gives the size, and
 * PlaceOutline keeps the outline within a band. DropGraphText repeats that placing with the drop
 * band, converts the corner from drawing units to chart units and appends the text. Bands and
 * conversion read chartGeometry(), so the geometry must match the chart as it is drawn.
 */
#include "varigram/chartwindow/logic/graph_text_drag.h"

#include <algorithm>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/model/comment_options.h"

namespace vg {

const char* const kGraphTextMovedNotice =
    "The graph text was placed outside of the graph; it will be repositioned to the nearest place onthe graph.";
const char* const kGraphTextMovedCaption = "Graph Text Position";
const char* const kGraphTextMovedKey = "frmGraphGraphTextPosition";

namespace {

constexpr const char* kOwnFontFlag = "-font-";
constexpr const char* kClearCommentFlag = "-cc-";

// Text that is not numeric and conversions that throw both give nothing, so a malformed tag is
// refused by ParseDragTextTag without an exception.
std::optional<Integer> wholeNumber(const std::string& text) {
    if (!IsNumeric(text)) return std::nullopt;
    try {
        return CInt(CDbl(text));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::string FormatDragTextTag(const DraggedGraphText& dragged) {
    std::string flags = dragged.ownFont ? kOwnFontFlag : "";
    if (dragged.clearComment) flags += kClearCommentFlag;
    // The text goes last and unescaped, which works because the parser splits only at the first
    // three semicolons.
    return CStr(Long(dragged.part)) + ";" + CStr(Long(dragged.point)) + ";" + flags + ";" + dragged.text;
}

// For example, "1;4;-cc-;a;b" gives part 1, point 4, the clear-comment flag and the text "a;b".
// Fewer than three semicolons, or a part other than 0 or 1, gives nothing.
std::optional<DraggedGraphText> ParseDragTextTag(const std::string& tag) {
    const std::size_t first = tag.find(';');
    if (first == std::string::npos) return std::nullopt;
    const std::size_t second = tag.find(';', first + 1);
    if (second == std::string::npos) return std::nullopt;
    const std::size_t third = tag.find(';', second + 1);
    if (third == std::string::npos) return std::nullopt;
    const std::optional<Integer> part = wholeNumber(tag.substr(0, first));
    const std::optional<Integer> point = wholeNumber(tag.substr(first + 1, second - first - 1));
    if (!part || !point || (*part != 0 && *part != 1)) return std::nullopt;
    const std::string flags = tag.substr(second + 1, third - second - 1);
    DraggedGraphText dragged;
    dragged.part = *part;
    dragged.point = *point;
    dragged.ownFont = flags.find(kOwnFontFlag) != std::string::npos;
    dragged.clearComment = flags.find(kClearCommentFlag) != std::string::npos;
    dragged.text = tag.substr(third + 1);
    return dragged;
}

GraphTextExtent MeasureGraphText(const std::string& text, const std::function<Single(const std::string&)>& lineWidth,
                                 Single lineHeight) {
    std::string rest = text;
    // With a break at the end, the find below always succeeds, and a text that already ends in one
    // gains no extra line. An empty text measures as one line of width 0.
    if (rest.empty() || rest.back() != kGraphTextLineBreak) rest += kGraphTextLineBreak;
    GraphTextExtent extent;
    std::size_t start = 0;
    while (start < rest.size()) {
        const std::size_t end = rest.find(kGraphTextLineBreak, start);
        const std::string line = rest.substr(start, end - start);
        extent.width = std::max(extent.width, line.empty() ? Single(0) : lineWidth(line));
        extent.height += lineHeight;
        ++extent.lines;
        start = end + 1;
    }
    return extent;
}

OutlineBand StartBand(const WorkingChart& chart, Integer part) {
    const ChartGeometry& g = chartGeometry();
    return {Single(chart.GraphLAxis), Single(chart.AxisE), g.sngPartTop.at(part), g.sngPartBottom.at(part)};
}

OutlineBand DropBand(const WorkingChart& chart, Integer part) {
    const ChartGeometry& g = chartGeometry();
    // The left edge is the first point, not the axis as in StartBand, so a text can be dragged
    // near the axis but is moved right when dropped.
    return {g.sngFirstPointX, Single(chart.AxisE), g.sngPartTop.at(part), g.sngPartBottom.at(part)};
}

// x and y are the outline's centre. In a band from 100 to 300, a width of 80 at x = 110 starts at
// 70 and is moved to 100; at x = 290 it is moved from 250 to 220. The right and bottom limits are
// applied last, so an outline larger than the band sticks out at the left or top.
OutlineRect PlaceOutline(Single x, Single y, Single width, Single height, const OutlineBand& band) {
    OutlineRect r{x - width / 2, y - height / 2, width, height};
    if (r.left < band.left) r.left = band.left;
    if (r.left + width > band.right) r.left = band.right - width;
    if (r.top < band.top) r.top = band.top;
    if (r.top + height > band.bottom) r.top = band.bottom - height;
    return r;
}

// Takes the same centred rectangle as PlaceOutline; merely touching an edge is not outside.
bool OutlineOutside(Single x, Single y, Single width, Single height, const OutlineBand& band) {
    return x - width / 2 < band.left || x + width / 2 > band.right || y - height / 2 < band.top ||
           y + height / 2 > band.bottom;
}

bool DropGraphText(WorkingChart& c, const DraggedGraphText& dragged, Single x, Single y, Single width, Single height,
                   const ElementFont& chosenFont) {
    // A full list raises the error before the chart is touched.
    if (c.NumGraphText >= kMostGraphTexts) raiseError(errnum::kSubscriptOutOfRange);
    const OutlineBand band = DropBand(c, dragged.part);
    const OutlineRect placed = PlaceOutline(x, y, width, height, band);
    const bool moved = placed.left != x - width / 2 || placed.top != y - height / 2;
    const ChartGeometry& g = chartGeometry();
    // The vertical place first: it fails (a part without a scale) before anything is stored.
    const Single value = YToValue(placed.top, dragged.part);

    // The count is raised first and then used as the index, so the new text takes the slot
    // numbered by the new count.
    c.NumGraphText = Integer(c.NumGraphText + 1);
    const Integer n = c.NumGraphText;
    c.GraphText[n] = dragged.text;
    // With one point shown the points have no spacing: the text is placed at that point.
    const Single steps = g.sngPointSpacing != 0 ? (placed.left - g.sngFirstPointX) / g.sngPointSpacing : Single(0);
    // The place is kept in points, not drawing units. With the first point at 100, a spacing of
    // 20, a left edge of 150 and point 5 shown first, it is 2.5 + 5 = 7.5.
    c.GTextX[n] = steps + Single(g.intFirstPointShown);
    c.GTextY[n] = value;
    // The point is stored as a negative code from -2 downwards: point 0 gives -2 and point 4 gives
    // -6.
    c.ToLineX[n] = Single(-2 - dragged.point);
    c.GTextGType[n] = dragged.part;
    const ElementFont font = dragged.ownFont ? chosenFont : GeneralGraphTextFont(c);
    SetGraphTextItemFont(c, n, font);
    // The comment is cleared only after the text has been stored, so an error raised earlier
    // leaves it in place.
    if (dragged.clearComment) ClearPointComment(c, dragged.point);
    return moved;
}

// Escape has no effect during the first half second, and exactly 0.5 still does not cancel.
bool EscapeCancelsDrag(double secondsSinceStart) { return secondsSinceStart > 0.5; }

}  // namespace vg
