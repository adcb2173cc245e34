/*
 * Draws the symbols of chart points and single pixels, and keeps the table of the boxes that
 * symbols occupy. DrawSymbol settles position, colour, code, fill and size from its arguments, the
 * chart and the drawing state, then hands them to a short-lived SymbolDrawing, which has a method
 * for each kind of shape. Settings are either passed in or read from the settings store for each
 * symbol that needs them. The table is independent of the drawing, and create must size it before
 * entry can be used.
 */
#include "varigram/drawing/plot_symbols.h"

#include <cstdlib>

#include "platform/settings/setting_readers.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/symbol_positions.h"
#include "varigram/model/working_chart.h"

namespace vg {

namespace {

constexpr Long kLightGrey = RGBColour(192, 192, 192);

// The setting is a percentage: "150" gives 1.5, and a missing one gives 1.
Single readSizeFactor() { return CSng(CDbl(ReadSetting("Graphs", "SymbolSizePercentage", "100")) / 100); }
std::string readQuestionMark() { return Trim(ReadSetting("Graphs", "QuestionMarkSymbol", "")); }

// Holds what all shapes share: the target, the centre, the colour and whether the output is
// printed. Shapes extend r to each side of the centre; an open shape is an outline over white, or
// over nothing when transparent.
class SymbolDrawing {
public:
    SymbolDrawing(DrawingTarget& target, Integer x, Integer y, Long colour, bool printing)
        : t_(target), x_(x), y_(y), colour_(colour), printing_(printing) {}

    // A long chart draws tens of thousands of squares, the default symbol: the other shapes are
    // kept out of DrawSymbol, so that a square's call stays small.
    void square(bool open, bool transparent, Integer r);
    [[gnu::noinline]] void circle(bool open, bool transparent, Integer r);
    [[gnu::noinline]] void cross(bool diagonal, Integer r);
    [[gnu::noinline]] void diamond(bool open, bool transparent, Integer r);
    [[gnu::noinline]] void triangle(bool open, bool transparent, bool apexUp, Integer r);
    [[gnu::noinline]] void character(Integer code, bool transparent, Integer r, Integer h, bool doubleSize);

private:
    // A line that, on the screen, also sets its end pixel.
    void stroke(double x1, double y1, double x2, double y2, Long colour) {
        line(x1, y1, x2, y2, colour);
        if (!printing_) t_.PSet(static_cast<Single>(x2), static_cast<Single>(y2), colour);
    }
    void line(double x1, double y1, double x2, double y2, Long colour, LineShape shape = LineShape::Line) {
        t_.Line(static_cast<Single>(x1), static_cast<Single>(y1), static_cast<Single>(x2), static_cast<Single>(y2),
                colour, shape);
    }
    Long fill(bool open) const { return open ? kWhite : colour_; }

    DrawingTarget& t_;
    double x_, y_;
    Long colour_;
    bool printing_;
};

// An open square with its white fill goes out as a single FramedBox call. The other cases need one
// box each.
void SymbolDrawing::square(bool open, bool transparent, Integer r) {
    if (open && !transparent) {
        t_.FramedBox(static_cast<Single>(x_ - r), static_cast<Single>(y_ - r), static_cast<Single>(x_ + r),
                     static_cast<Single>(y_ + r), colour_, fill(open));
        return;
    }
    // Past the return above, open implies transparent, so a solid square draws just the filled box
    // and an open one just the outline.
    if (!(transparent && open)) line(x_ - r, y_ - r, x_ + r, y_ + r, fill(open), LineShape::FilledBox);
    if (open) line(x_ - r, y_ - r, x_ + r, y_ + r, colour_, LineShape::Box);
}

void SymbolDrawing::circle(bool open, bool transparent, Integer r) {
    if (!(transparent && open)) {
        t_.SetFillColor(fill(open));
        t_.SetFillStyle(kFillSolid);
        t_.Circle(static_cast<Single>(x_), static_cast<Single>(y_), static_cast<Single>(r), fill(open));
        // The fill style must be put back before the outline: a solid style would fill that circle
        // too, and would carry over into later drawing.
        t_.SetFillStyle(kFillTransparent);
    }
    if (open) t_.Circle(static_cast<Single>(x_), static_cast<Single>(y_), static_cast<Single>(r), colour_);
}

void SymbolDrawing::cross(bool diagonal, Integer r) {
    if (diagonal) {
        stroke(x_ - r, y_ - r, x_ + r, y_ + r, colour_);
        stroke(x_ + r, y_ - r, x_ - r, y_ + r, colour_);
    } else {
        stroke(x_ - r, y_, x_ + r, y_, colour_);
        stroke(x_, y_ - r, x_, y_ + r, colour_);
    }
}

// Fills the shape row by row, then outlines it if open. The outline's four lines form a closed
// path, each starting where the one before ended, so plain lines are enough there.
void SymbolDrawing::diamond(bool open, bool transparent, Integer r) {
    if (!(transparent && open)) {
        for (Integer i = static_cast<Integer>(-r); i <= r; ++i) {
            // Row i reaches r - |i| to each side: with r = 3, row -1 runs from x - 2 to x + 2, and
            // rows -3 and 3 shrink to the tip.
            const Integer a = static_cast<Integer>(std::abs(i));
            stroke(x_ + a - r, y_ + i, x_ + r - a, y_ + i, fill(open));
        }
    }
    if (!open) return;
    line(x_, y_ - r, x_ - r, y_, colour_);
    line(x_ - r, y_, x_, y_ + r, colour_);
    line(x_, y_ + r, x_ + r, y_, colour_);
    line(x_ + r, y_, x_, y_ - r, colour_);
}

// The sign d turns the shape over: row -r is always the apex, above the centre for d = 1 and below
// it for -1.
void SymbolDrawing::triangle(bool open, bool transparent, bool apexUp, Integer r) {
    const Integer d = apexUp ? 1 : -1;
    if (!(transparent && open)) {
        for (Integer i = static_cast<Integer>(-r); i <= r; ++i) {
            // A row is i + r wide and centred as nearly as whole pixels allow. With r = 3, row 0
            // is 3 wide and runs from x - 2 to x + 1, while row 3 is 6 wide and runs from x - 3 to
            // x + 3.
            const double left = x_ - Int((i + r) / 2.0 + 0.5);
            const double y = y_ + i * d;
            stroke(left, y, left + i + r, y, fill(open));
        }
    }
    if (!open) return;
    line(x_, y_ - r * d, x_ - r, y_ + r * d, colour_);
    line(x_ - r, y_ + r * d, x_ + r, y_ + r * d, colour_);
    line(x_ + r, y_ + r * d, x_, y_ - r * d, colour_);
}

// Prints the character with its top left corner at r left of and h above the centre; doubling the
// size does not move that corner.
void SymbolDrawing::character(Integer code, bool transparent, Integer r, Integer h, bool doubleSize) {
    const std::string text = Chr(code);
    const bool savedTransparent = t_.FontTransparent();
    const Single savedSize = t_.FontSize();
    // Restores the font on every way out, including the early return at the page's edge. The size
    // is set again only if it has changed.
    struct PutBack {
        DrawingTarget& t;
        bool transparent;
        Single size;
        ~PutBack() {
            t.SetFontTransparent(transparent);
            if (t.FontSize() != size) t.SetFontSize(size);
        }
    } putBack{t_, savedTransparent, savedSize};
    if (doubleSize) t_.SetFontSize(savedSize * 2);
    const double left = x_ - r, top = y_ - h;
    if (printing_) {
        // A character that would reach the page's edge is left out rather than cut.
        const DrawingTarget& printer = PrinterFor(t_);
        const double w = CInt(printer.TextWidth(text));
        const double height = CInt(printer.TextHeight(text));
        if (left < 0 || top < 0 || left + w >= printer.ScaleWidth() || top + height >= printer.ScaleHeight()) return;
    }
    t_.SetFontTransparent(transparent);
    t_.SetCurrentX(static_cast<Single>(left));
    t_.SetCurrentY(static_cast<Single>(top));
    t_.SetForeColor(colour_);
    t_.Print(text);
}

// The code as drawn: its absolute value, 1 for 0, for 14 to 31 and for a code beyond the
// character codes (a meaning no file should give a symbol).
Integer drawnCode(Integer code) {
    // Widened before taking the absolute value because -32768 has no positive counterpart in 16
    // bits; it becomes 32768 and then 1. Likewise -5 is drawn as 5, and 20 and 300 as 1.
    const Long a = std::abs(static_cast<Long>(code));
    if (a == 0 || (a >= 14 && a <= 31) || a > 255) return 1;
    return static_cast<Integer>(a);
}

// A negative colour is an index into the chart's point colours: -1 is entry 0 and -3 is entry 2.
// An entry of -1 falls back to the chart's symbol colour. The black-and-white rule comes last and
// overrides them all.
Long symbolColour(Long colour, const WorkingChart& chart, const DrawingState& state) {
    Long c = colour;
    if (colour < 0) {
        c = chart.PointColour.at(-1 - colour);
        if (c == -1) c = chart.SymbCol;
    }
    if (state.blackAndWhiteRule()) c = kBlack;
    return c;
}

}  // namespace

// Lets a caller read the settings once and pass them to DrawSymbol for a whole run of symbols,
// instead of having them read again for each.
SymbolSettings ReadSymbolSettings() { return {readSizeFactor(), readQuestionMark()}; }

void DrawSymbol(DrawingTarget& target, Integer code, Integer x, Integer y, Long colour, Integer halfSize,
                Integer halfHeight, bool transparent, bool scaleBySetting, const SymbolSettings* settings) {
    const DrawingState& state = drawingState();
    const WorkingChart& chart = workingChart();
    // x is relative to the chart's area and is moved by its left edge, while y is used as given.
    const Integer cx = CInt(x + state.sngGraphLeft);
    const Long c = symbolColour(colour, chart, state);
    const Integer s = drawnCode(code);
    // Open shapes drawn without their white fill.
    bool noFill = chart.SymbTran != 0;
    if (s == kQuestionMarkSymbol) noFill = false;
    // The argument can only add transparency: passing false leaves the chart's SymbTran in force
    // for the shapes.
    if (transparent) noFill = true;
    Integer r = halfSize, h = halfHeight;
    // Only the drawn shapes are scaled, and they use one size for both directions: a half size of
    // 4 at 150 per cent becomes 6. Characters keep the caller's halfSize and halfHeight as their
    // offsets.
    if (s < kQuestionMarkSymbol) {
        if (scaleBySetting) {
            const Single factor = settings != nullptr ? settings->sizeFactor : readSizeFactor();
            // The size as set (the usual 100 per cent) leaves the whole half size as it is.
            if (factor != 1) r = CInt(r * factor);
        }
        h = r;
    }
    SymbolDrawing draw(target, cx, y, c, state.printing());
    // Shapes come in pairs of codes, the odd one open and the even one solid; for crosses the odd
    // one is the diagonal. Triangles 9 and 10 point up, 11 and 12 down.
    switch (s) {
        case 1:
        case 2: draw.square(s == 1, noFill, r); return;
        case 3:
        case 4: draw.circle(s == 3, noFill, r); return;
        case 5:
        case 6: draw.cross(s == 5, r); return;
        case 7:
        case 8: draw.diamond(s == 7, noFill, r); return;
        case 9:
        case 10:
        case 11:
        case 12: draw.triangle(s == 9 || s == 11, noFill, s <= 10, r); return;
        case kQuestionMarkSymbol: {
            std::string mark = settings != nullptr ? settings->questionMark : readQuestionMark();
            if (mark.empty()) mark.push_back('?');
            // A mark of more than one character is its first character at twice the size.
            draw.character(Asc(mark), transparent, r, h, Len(mark) > 1);
            return;
        }
        // A remaining code is printed as the character with that code. It follows the caller's
        // transparent flag alone, not the chart's SymbTran.
        default: draw.character(s, transparent, r, h, false); return;
    }
}

// Here the colour -1 means light grey, unlike in DrawSymbol, where it picks the first point
// colour. Nothing is drawn when printing.
void PlotPixel(DrawingTarget& target, Single x, Integer y, Long colour) {
    const DrawingState& state = drawingState();
    if (colour == -1) colour = kLightGrey;
    if (state.blackAndWhiteRule()) colour = kBlack;
    if (state.printing()) return;
    target.PSet(x + state.sngGraphLeft, y, colour);
}

// Makes room for points 0 to lastPoint in both parts and empties every entry, so boxes from an
// earlier drawing are lost. A negative lastPoint raises an error and leaves the table as it was.
void SymbolPositions::create(Integer lastPoint) {
    if (lastPoint < 0) raiseError(errnum::kSubscriptOutOfRange);
    lastPoint_ = lastPoint;
    for (auto& part : boxes_) part.assign(static_cast<std::size_t>(lastPoint) + 1, std::nullopt);
}

const std::optional<SymbolBox>& SymbolPositions::at(Integer part, Integer point) const {
    // Static, so that the reference returned for an index outside the table stays valid after the
    // call.
    static const std::optional<SymbolBox> none;
    if (part < 0 || part > 1 || point < 0 || point > lastPoint_) return none;
    return boxes_[part][static_cast<std::size_t>(point)];
}

// The writable counterpart of at: an index outside the table raises an error here, since there is
// no entry to store into.
std::optional<SymbolBox>& SymbolPositions::entry(Integer part, Integer point) {
    if (part < 0 || part > 1 || point < 0 || point > lastPoint_) raiseError(errnum::kSubscriptOutOfRange);
    return boxes_[part][static_cast<std::size_t>(point)];
}

}  // namespace vg
