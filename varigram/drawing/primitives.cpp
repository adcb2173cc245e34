/*
 * Draws the chart's lines, boxes, frames and texts on a target, and measures text to wrap or
 * shorten it. Except in DrawPlotLine, x is relative to the chart's area, and sngGraphLeft is added
 * just before the target is called. DrawStyledLine breaks a thick line into parallel lines one
 * pixel wide, which reach DrawLineOrPoint directly or through DrawDashedSegment; DrawLineOrPoint
 * then clips to the band and settles the colour. The shared drawing state supplies the offset, the
 * black-and-white rule, whether printing is on, and the rotated font flag that CreateRotatedFont
 * and SelectDeviceFont set for PrintTextAt.
 */
#include "varigram/drawing/primitives.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "runtime/twips.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/core_state.h"

namespace vg {

namespace {

// Applied to both signs before a conversion to Integer, so a far-off position such as 50000
// becomes 32000 instead of overflowing.
constexpr double kCoordinateLimit = 32000;

// Puts the target's pen width and style back however the drawing ends.
class PenRestorer {
public:
    // Reads the pen at construction, so it must be created before the drawing changes width or
    // style. The target has to outlive it.
    explicit PenRestorer(DrawingTarget& target)
        : target_(target), width_(target.DrawWidth()), style_(target.DrawStyle()) {}
    ~PenRestorer() {
        target_.SetDrawWidth(width_);
        target_.SetDrawStyle(style_);
    }
    PenRestorer(const PenRestorer&) = delete;
    PenRestorer& operator=(const PenRestorer&) = delete;

private:
    DrawingTarget& target_;
    Integer width_;
    Integer style_;
};

// clipToBand relies on y1 being at or above y2, that is y1 <= y2.
struct LineEnds {
    Integer x1, y1, x2, y2;
};

// Moves each end of a line drawn from its upper end that lies outside the band from top to
// bottom along the line onto the band's edge; false when the line lies wholly above or below.
bool clipToBand(LineEnds& e, double top, double bottom);

}  // namespace

Integer ToCoordinate(double value) { return CInt(std::clamp(value, -kCoordinateLimit, kCoordinateLimit)); }

Integer FloorCoordinate(double value) {
    // The whole number at or below a value held to the limits (not a number stays one, for CInt
    // to raise its error).
    const double held = std::clamp(value, -kCoordinateLimit, kCoordinateLimit);
    if (!(held == held)) return CInt(held);
    // The cast cuts towards zero, which is already the floor for 2.5 but gives -2 for -2.5; the
    // next line then steps down to -3.
    const auto whole = static_cast<Integer>(held);
    return static_cast<double>(whole) > held ? static_cast<Integer>(whole - 1) : whole;
}

void DrawLineOrPoint(DrawingTarget& target, Integer x1, Integer y1, Integer x2, Integer y2, Long colour, Single bandA,
                     Single bandB, bool keepColour) {
    // A line without length draws nothing, not even a point. DrawDashedSegment depends on this for
    // a last piece that shrinks to nothing.
    if (x1 == x2 && y1 == y2) return;
    // Equal bands mean no clipping. The ends are then not swapped either, so y1 may be greater
    // than y2 further down.
    if (bandA != bandB) {
        // Drawn from its upper end.
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const double top = std::min(bandA, bandB);
        const double bottom = std::max(bandA, bandB);
        // Nearly every piece of a data line lies inside its band.
        if (y1 < top || y2 > bottom) {
            LineEnds ends{x1, y1, x2, y2};
            if (!clipToBand(ends, top, bottom)) return;
            x1 = ends.x1;
            y1 = ends.y1;
            x2 = ends.x2;
            y2 = ends.y2;
        }
    }
    const DrawingState& state = drawingState();
    if (state.blackAndWhiteRule() && !keepColour) colour = kBlack;
    const Single left = state.sngGraphLeft;
    // The device line leaves out its last pixel; on screen a thin line gets it back.
    const bool withEnd = !state.printing() && target.DrawWidth() == 1;
    // A thin vertical line on screen goes to ColumnLine as a whole, without a separate PSet for
    // its end.
    if (withEnd && x1 == x2) {
        target.ColumnLine(x1 + left, y1, y2, colour);
        return;
    }
    target.Line(x1 + left, y1, x2 + left, y2, colour);
    if (withEnd) target.PSet(x2 + left, y2, colour);
}

namespace {

bool clipToBand(LineEnds& e, double top, double bottom) {
    // Beyond this test y1 < top implies y2 >= top, so the first division below cannot be by zero.
    if (e.y2 < top || e.y1 > bottom) return false;
    if (e.y1 < top) {
        // For a line from (0, 0) to (100, 50) and a band from 10 to 40, the upper end moves to x =
        // 0 + 10 * 100 / 50 = 20, y = 10.
        e.x1 = ToCoordinate(e.x1 + (top - e.y1) * (e.x2 - e.x1) / static_cast<double>(e.y2 - e.y1));
        e.y1 = ToCoordinate(top);
    }
    if (e.y2 > bottom) {
        // Works from the upper end as already moved. In the same example x2 = 100 + (-10 * -80) /
        // -40 = 80, y2 = 40.
        e.x2 = ToCoordinate(e.x2 + (bottom - e.y2) * (e.x1 - e.x2) / static_cast<double>(e.y1 - e.y2));
        e.y2 = ToCoordinate(bottom);
    }
    return true;
}

}  // namespace

void DrawFilledBox(DrawingTarget& target, double x, double y, double width, double height, Long colour) {
    const double left = drawingState().sngGraphLeft;
    // The far corner belongs to the box, hence the - 1: x 10 and width 5 cover 10 to 14. The
    // colour is used as given, so callers apply any black-and-white rule.
    target.Line(static_cast<Single>(left + x), static_cast<Single>(y), static_cast<Single>(left + x + width - 1),
                static_cast<Single>(y + height - 1), colour, LineShape::FilledBox);
}

void DrawTitleFrame(DrawingTarget& target, double areaWidth, double top, double textWidth, double textHeight,
                    Long colour) {
    const DrawingState& s = drawingState();
    if (s.blnBlackAndWhite && s.printing()) colour = kBlack;
    // The bars are one unit thick. With areaWidth 400, textWidth 100 and textHeight 32 the unit is
    // 2 and x is 144; the horizontal bars are 112 wide at top and top + 38, and the vertical bars
    // are 40 high at 144 and 254, so the corners meet.
    const double unit = Int(textHeight / 16);
    const double x = Int((areaWidth - textWidth - 6 * unit) / 2);
    for (int i = 0; i <= 1; ++i)
        DrawFilledBox(target, x, top + i * (textHeight + 3 * unit), textWidth + 6 * unit, unit, colour);
    for (int i = 0; i <= 1; ++i)
        DrawFilledBox(target, x + i * (textWidth + 5 * unit), top, unit, textHeight + 4 * unit, colour);
}

void DrawDashedSegment(DrawingTarget& target, Integer x1, Integer y1, Integer x2, Integer y2, Long colour,
                       Single gapLength, Single pieceLength, Single bandA, Single bandB, bool keepColour) {
    // Only level and upright lines are meant here: a level one is drawn wholly at y1, an upright
    // one wholly at x1.
    const bool horizontal = x1 != x2;
    const Integer start = horizontal ? std::min(x1, x2) : std::min(y1, y2);
    const Integer end = horizontal ? std::max(x1, x2) : std::max(y1, y2);
    auto piece = [&](Integer a, Integer b) {
        if (horizontal) {
            DrawLineOrPoint(target, a, y1, b, y1, colour, bandA, bandB, keepColour);
        } else {
            DrawLineOrPoint(target, x1, a, x1, b, colour, bandA, bandB, keepColour);
        }
    };
    const Single step = gapLength + pieceLength;
    // Pieces that do not advance would never reach the end: the line is then drawn whole.
    if (!(step > 0)) {
        piece(start, end);
        return;
    }
    // p keeps its fraction and only the drawn ends are rounded, so rounding does not add up along
    // the line. With gap 1 and piece 1.5 the pieces from 0 run 0 to 2, 3 to 4, 5 to 7.
    for (Single p = start; p <= end; p += step) {
        const Integer a = ToCoordinate(Int(p + 0.5));
        Integer b = ToCoordinate(Int(p + pieceLength + 0.5));
        // A piece shorter than a pixel can round to no length, which DrawLineOrPoint would skip,
        // so it gets one pixel.
        if (a == b) b = static_cast<Integer>(a + 1);
        if (b > end) b = end;
        piece(a, b);
    }
}

void DrawStyledLine(DrawingTarget& target, Integer x1, Integer y1, Integer x2, Integer y2, Long colour, Single bandA,
                    Single bandB, bool keepColour) {
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const Integer w = target.DrawWidth();
    PenRestorer restore(target);
    target.SetDrawWidth(1);
    // Centres the parallel lines on the given one: width 3 gives offsets -1 to 1, width 4 gives -2
    // to 1, width 1 just 0.
    const int first = -static_cast<int>(Int(w / 2.0));
    const int last = first + w - 1;
    auto offset = [](Integer v, int k) { return ToCoordinate(static_cast<double>(v) + k); };

    // Steep lines are thickened sideways and flat ones up and down; offsets along the line's own
    // direction would lengthen it instead of widening it.
    if (dx <= dy) {
        for (int k = first; k <= last; ++k) {
            DrawLineOrPoint(target, offset(x1, k), y1, offset(x2, k), y2, colour, bandA, bandB, keepColour);
        }
        return;
    }
    const Integer style = target.DrawStyle();
    const bool pieceByHand = target.IsPrinter() && target.ScaleMode() == kScalePixels && dy == 0 &&
                             (style == kDrawDash || style == kDrawDot);
    if (pieceByHand) {
        // The printer's own dashes are a few of its tiny pixels long: draw millimetre pieces.
        target.SetDrawStyle(kDrawSolid);
        // In pixels: at 2.4 twips per pixel a millimetre is about 23.6. Dashes are two millimetres
        // and dots one, with a gap of one millimetre after either.
        const Single millimetre = kTwipsPerMillimetre / target.TwipsPerPixelX();
        const Single pieceLength = style == kDrawDash ? 2 * millimetre : millimetre;
        for (int k = first; k <= last; ++k) {
            DrawDashedSegment(target, x1, offset(y1, k), x2, offset(y2, k), colour, millimetre, pieceLength, bandA,
                              bandB, keepColour);
        }
        return;
    }
    for (int k = first; k <= last; ++k) {
        DrawLineOrPoint(target, x1, offset(y1, k), x2, offset(y2, k), colour, bandA, bandB, keepColour);
    }
}

void DrawPlotLine(DrawingTarget& target) {
    const ChartGeometry& g = chartGeometry();
    const Integer left = ToCoordinate(g.sngFrameLeft);
    const Integer top = ToCoordinate(g.sngFrameTop);
    const Integer right = ToCoordinate(g.sngFrameRight);
    const Integer bottom = ToCoordinate(g.sngFrameBottom);
    // Each line starts where the one before ended, so the closed round also covers the corner
    // pixel that a device line leaves out.
    target.Line(left, top, right, top, kBlack);
    target.Line(right, top, right, bottom, kBlack);
    target.Line(right, bottom, left, bottom, kBlack);
    target.Line(left, bottom, left, top, kBlack);
}

void PrintTextAt(DrawingTarget& target, Integer x, Integer y, const std::string& text, Long colour) {
    const DrawingState& state = drawingState();
    const double left = x + state.sngGraphLeft;
    if (state.printing()) {
        DrawingTarget& printer = PrinterFor(target);
        double w = CInt(printer.TextWidth(text));
        double h = CInt(printer.TextHeight(text));
        // The measured width and height swap places for turned text, so that the page test uses
        // the room it really takes.
        if (state.blnRotatedFontSelected) std::swap(w, h);
        // On paper a text that would not lie wholly inside the page is left out entirely; one that
        // ends exactly on the right or bottom edge is left out too.
        if (left < 0 || y < 0 || printer.ScaleWidth() <= left + w || printer.ScaleHeight() <= y + h) return;
    }
    // White stays white, since text drawn on a dark ground would vanish if it turned black.
    if (state.blackAndWhiteRule() && colour != kWhite) colour = kBlack;
    target.SetCurrentX(static_cast<Single>(left));
    target.SetCurrentY(y);
    target.SetForeColor(colour);
    target.Print(text);
}

void DrawTextWithOffset(DrawingTarget& target, Single x, Single y, const std::string& text) {
    const DrawingState& state = drawingState();
    if (state.blackAndWhiteRule()) target.SetForeColor(kBlack);
    target.SetCurrentY(y);
    // Print moves down a line after each line; each line starts again at the left edge.
    for (const std::string& line : SplitPrintLines(text)) {
        target.SetCurrentX(x + state.sngGraphLeft);
        target.Print(line);
    }
}

void QueryDeviceCaps() {
    DrawingTarget* printer = drawingState().printer;
    if (printer == nullptr) return;
    BoundedArray<Single>& offsets = drawingState().sngPrinterOffsets;
    // Each step runs on its own: when one fails the later ones still run, and a reading that
    // failed counts as 0 in them.
    ResumeNext steps;
    Single tx = 0, ty = 0, left = 0, top = 0;
    // Must come first, because ScaleWidth and ScaleHeight are subtracted from page sizes in twips
    // below. The printer is left in this mode.
    steps.step([&] { printer->SetScaleMode(kScaleTwips); });
    steps.step([&] { tx = printer->TwipsPerPixelX(); });
    steps.step([&] { ty = printer->TwipsPerPixelY(); });
    steps.step([&] { left = tx * static_cast<Single>(printer->PhysicalOffsetX()); });
    steps.step([&] { top = ty * static_cast<Single>(printer->PhysicalOffsetY()); });
    steps.step([&] { offsets[0] = top; });
    // The margins are kept in the order top, right, bottom, left. A page 11906 wide with 11400
    // printable and 240 on the left leaves 266 on the right.
    steps.step([&] { offsets[1] = static_cast<Single>(printer->PageWidthTwips()) - printer->ScaleWidth() - left; });
    steps.step([&] { offsets[2] = static_cast<Single>(printer->PageHeightTwips()) - printer->ScaleHeight() - top; });
    steps.step([&] { offsets[3] = left; });
}

void CreateRotatedFont(DrawingTarget& target) {
    coreState().lngErrorCode = 0;
    // Cleared before the attempt, so the flag is true only after a successful selection;
    // lngErrorCode tells the caller 0 or -1.
    drawingState().blnRotatedFontSelected = false;
    if (target.SelectRotatedFont()) {
        drawingState().blnRotatedFontSelected = true;
    } else {
        coreState().lngErrorCode = -1;
    }
}

void SelectDeviceFont(DrawingTarget& target, Long& result) {
    target.RestoreUprightFont();
    drawingState().blnRotatedFontSelected = false;
    result = 1;
}

WrappedText WrapTextToWidth(const DrawingTarget& target, const std::string& text, Single width) {
    WrappedText out;
    std::string rest = text;
    // The closing line break lets the loop treat the last line like the others; an empty text thus
    // counts as one empty line.
    if (Right(rest, 2) != kCrLf) rest += kCrLf;
    auto addLine = [&](const std::string& line) {
        out.text += line + kCrLf;
        ++out.lineCount;
    };
    for (Long cr = InStr(rest, "\r"); cr > 0; cr = InStr(rest, "\r")) {
        std::string line = Left(rest, cr - 1);
        // Skips both characters of the line break.
        rest = Mid(rest, cr + 2);
        const Single measured = target.TextWidth(line);
        out.widest = std::max(out.widest, measured);
        if (measured <= width) {
            addLine(line);
            continue;
        }
        while (!line.empty()) {
            if (target.TextWidth(line) <= width) {
                addLine(line);
                break;
            }
            const Long length = Len(line);
            Long fits = 0;
            while (fits < length && target.TextWidth(Left(line, fits + 1)) <= width) ++fits;
            Long pieceLength = fits;
            // Breaks after the last blank that fits, which stays on the upper line: if five
            // characters of "ab cdef" fit, the pieces are "ab " and "cdef". Without a blank the
            // word itself is cut.
            const Long blank = fits > 0 ? InStrRev(line, " ", fits) : 0;
            if (blank > 0) pieceLength = blank;
            // Not one character fits: the piece takes one all the same, so the line shrinks.
            if (pieceLength < 1) pieceLength = 1;
            addLine(Left(line, pieceLength));
            line = Mid(line, pieceLength + 1);
        }
    }
    // Lines are measured before they are wrapped, so any wrapped line makes this the full width,
    // even when its pieces are narrower.
    out.widest = std::min(out.widest, width);
    return out;
}

namespace {

// Whether a cut at the byte stands between two characters of the UTF-8 text.
bool betweenCharacters(const std::string& text, std::size_t at) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. A cut inside the two
    // bytes C3 A9 lands on A9 and is refused.
    return at == 0 || at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
}

}  // namespace

std::string LineCutToWidth(const DrawingTarget& target, const std::string& line, double width) {
    if (target.TextWidth(line) <= width) return line;
    // Where each character ends; the widths grow with each character, so the most characters
    // that fit are found by halving.
    std::vector<std::size_t> ends;
    for (std::size_t at = 1; at <= line.size(); ++at)
        if (betweenCharacters(line, at)) ends.push_back(at);
    const auto start = [&](std::size_t characters) {
        return line.substr(0, characters == 0 ? 0 : ends[characters - 1]);
    };
    // fits counts characters taken to fit and tooWide a count known not to, as the whole line was
    // measured above. With 8 characters of which 5 fit, the middles 4, 6 and 5 are tried and 5
    // remains. If not even one fits, the result is empty.
    std::size_t fits = 0, tooWide = ends.size();
    while (tooWide - fits > 1) {
        const std::size_t middle = (fits + tooWide) / 2;
        if (target.TextWidth(start(middle)) <= width)
            fits = middle;
        else
            tooWide = middle;
    }
    return start(fits);
}

std::string TextShortenedToWidth(const DrawingTarget& target, const std::string& text, double width) {
    if (target.TextWidth(text) <= width) return text;
    static const std::string kMore = "...";
    // The dots are paid for first: with width 100 and dots 12 wide, 88 remain for the text. Where
    // the dots alone are too wide, nothing is returned.
    const double room = width - target.TextWidth(kMore);
    if (room < 0) return {};
    return LineCutToWidth(target, text, room) + kMore;
}

}  // namespace vg
