// The object that every chart, histogram, scatter plot and printed page is drawn on: one set of
// members whatever the device (an off-screen image, the printer, a recording for tests). The
// members keep the picture-box semantics that the drawing code relies on; each device only
// supplies the few calls in device pixels at the bottom of the class.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

// ScaleMode: coordinates in twips or in device pixels.
inline constexpr Integer kScaleTwips = 1;
inline constexpr Integer kScalePixels = 3;

// DrawStyle. A pen wider than one pixel always draws solid.
inline constexpr Integer kDrawSolid = 0;
inline constexpr Integer kDrawDash = 1;
inline constexpr Integer kDrawDot = 2;
inline constexpr Integer kDrawDashDot = 3;
inline constexpr Integer kDrawDashDotDot = 4;
inline constexpr Integer kDrawInvisible = 5;
inline constexpr Integer kDrawInsideSolid = 6;

// FillStyle: 0 solid, 1 transparent, 2 to 7 hatches.
inline constexpr Integer kFillSolid = 0;
inline constexpr Integer kFillTransparent = 1;

// DrawMode: the copy pen, and the not-XOR pen (a pixel becomes the inverse of pen XOR screen).
inline constexpr Integer kDrawModeCopyPen = 13;
inline constexpr Integer kDrawModeNotXorPen = 10;

// Colours are RGB Longs with red in the lowest byte.
inline constexpr Long kBlack = 0;
inline constexpr Long kWhite = 0xFFFFFF;
constexpr Long RGBColour(int red, int green, int blue) {
    return static_cast<Long>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// Line: a straight line, the outline of the box it spans, or that box filled with the colour.
enum class LineShape { Line, Box, FilledBox };

// A picture of device pixels, row by row, each an RGB colour.
struct Picture {
    Long width = 0;
    Long height = 0;
    std::vector<Long> pixels;

    Picture() = default;
    Picture(Long w, Long h, Long background);
    Long at(Long x, Long y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    void set(Long x, Long y, Long colour) { pixels[static_cast<std::size_t>(y) * width + x] = colour; }
};

// The font members of a target.
struct TargetFont {
    std::string name = "arial";
    Single size = 8.25f;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;

    bool operator==(const TargetFont&) const = default;
};

// The size of a text in device pixels.
struct TextExtent {
    double width = 0;
    double height = 0;
};

// A line, box or filled box, or a point, in device pixels, as a target gathers them.
struct DeviceStroke {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Long colour = 0;
    LineShape shape = LineShape::Line;
    bool point = false;  // a point at (x1, y1), as wide as DrawWidth
    // A box (shape Box) filled with fill before its outline is drawn: an open symbol.
    bool framed = false;
    Long fill = 0;
};

class WorkPicture;

// Whether the process takes the plain paths everywhere, set by the environment variable
// VARIGRAM_PLAIN_PATHS=1 (read once): no target takes fast paths, and web files are written
// one after the other on the thread that makes them. For tests and benchmarks of both ways.
bool PlainPathsChosen();

class DrawingTarget {
public:
    virtual ~DrawingTarget() = default;

    // ---- Drawing, in scale units --------------------------------------------------------------
    // A line from (x1, y1) to (x2, y2) in the colour with DrawWidth, DrawStyle and DrawMode; like
    // the device's own line it leaves out its end pixel. Box and FilledBox take the two points as
    // opposite corners, both inside the box.
    void Line(Single x1, Single y1, Single x2, Single y2, Long colour, LineShape shape = LineShape::Line) {
        if (gather_) {
            gatherStroke({ToPixelsX(x1), ToPixelsY(y1), ToPixelsX(x2), ToPixelsY(y2), colour, shape, false});
        } else {
            DeviceLine(ToPixelsX(x1), ToPixelsY(y1), ToPixelsX(x2), ToPixelsY(y2), colour, shape);
        }
    }
    // The box from (x1, y1) to (x2, y2) filled with fill and then its outline in the colour:
    // what Line with FilledBox in fill and then Line with Box in the colour draw (an open symbol).
    // While gathering it is one stroke.
    void FramedBox(Single x1, Single y1, Single x2, Single y2, Long colour, Long fill) {
        const double px1 = ToPixelsX(x1), py1 = ToPixelsY(y1), px2 = ToPixelsX(x2), py2 = ToPixelsY(y2);
        if (gather_) {
            gatherStroke({px1, py1, px2, py2, colour, LineShape::Box, false, true, fill});
        } else {
            DeviceLine(px1, py1, px2, py2, fill, LineShape::FilledBox);
            DeviceLine(px1, py1, px2, py2, colour, LineShape::Box);
        }
    }
    // The point, as wide as DrawWidth.
    void PSet(Single x, Single y, Long colour) {
        const double px = ToPixelsX(x), py = ToPixelsY(y);
        if (gather_) {
            gatherStroke({px, py, px, py, colour, LineShape::Line, true});
        } else {
            DevicePoint(px, py, colour);
        }
    }
    // The line from (x, y1) to (x, y2) down or up one column with its end pixel: what Line from
    // (x, y1) to (x, y2) and then PSet at (x, y2) draw. A long chart draws dozens of such pieces
    // in each pixel column; while gathering, a device may take them as they come (after the
    // strokes gathered before) and set the pieces of a column together.
    void ColumnLine(Single x, Single y1, Single y2, Long colour) {
        if (gather_) {
            FlushStrokes();
            if (DeviceColumnLine(ToPixelsX(x), ToPixelsY(y1), ToPixelsY(y2), colour)) return;
        }
        Line(x, y1, x, y2, colour);
        PSet(x, y2, colour);
    }
    // A circle of the radius (in horizontal scale units) in the colour, filled with FillColor
    // while FillStyle is solid.
    void Circle(Single x, Single y, Single radius, Long colour);
    // Writes the text with its top left at (CurrentX, CurrentY) in ForeColor and the current
    // font; a CR LF starts a new line at the left edge. Afterwards CurrentX is 0 and CurrentY
    // is below the text. While a turned font is selected the text runs upwards from the point.
    void Print(const std::string& text);
    // The size of the text in scale units with the current upright font (the widest line; all
    // lines), whether a turned font is selected or not.
    Single TextWidth(const std::string& text) const;
    // The widths of many texts, each as TextWidth gives it, into widths: a device may measure
    // many texts at once faster than one by one (a chart's thousands of axis labels).
    void TextWidths(const std::vector<const std::string*>& texts, Single* widths) const;
    Single TextHeight(const std::string& text) const;
    // Copies the picture pixel for pixel with its top left at (x, y).
    void PaintPicture(const Picture& picture, Single x, Single y);
    // Clears the drawing to BackColor and puts CurrentX and CurrentY at 0.
    void Cls();

    // ---- Properties ---------------------------------------------------------------------------
    Single CurrentX() const { return currentX_; }
    void SetCurrentX(Single x) { currentX_ = x; }
    Single CurrentY() const { return currentY_; }
    void SetCurrentY(Single y) { currentY_ = y; }
    Long ForeColor() const { return foreColor_; }
    void SetForeColor(Long colour) { changeState(foreColor_, colour); }
    Long BackColor() const { return backColor_; }
    void SetBackColor(Long colour) { changeState(backColor_, colour); }
    Long FillColor() const { return fillColor_; }
    void SetFillColor(Long colour) { changeState(fillColor_, colour); }
    Integer FillStyle() const { return fillStyle_; }
    void SetFillStyle(Integer style) { changeState(fillStyle_, style); }
    // Pen width in pixels, at least 1 (error 380 for less, as the picture box raises).
    Integer DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(Integer width);
    Integer DrawStyle() const { return drawStyle_; }
    void SetDrawStyle(Integer style);
    Integer DrawMode() const { return drawMode_; }
    void SetDrawMode(Integer mode);

    const TargetFont& Font() const { return font_; }
    void SetFont(const TargetFont& font) { changeState(font_, font); }
    const std::string& FontName() const { return font_.name; }
    void SetFontName(const std::string& name) { changeState(font_.name, name); }
    Single FontSize() const { return font_.size; }
    // Sizes of 0 or less, or beyond 2048 points, raise error 380 and leave the size.
    void SetFontSize(Single points);
    bool FontBold() const { return font_.bold; }
    void SetFontBold(bool bold) { changeState(font_.bold, bold); }
    bool FontItalic() const { return font_.italic; }
    void SetFontItalic(bool italic) { changeState(font_.italic, italic); }
    bool FontUnderline() const { return font_.underline; }
    void SetFontUnderline(bool underline) { changeState(font_.underline, underline); }
    bool FontStrikethru() const { return font_.strikethru; }
    void SetFontStrikethru(bool strikethru) { changeState(font_.strikethru, strikethru); }
    // True leaves what lies behind a text untouched; False paints the text's box in BackColor.
    bool FontTransparent() const { return fontTransparent_; }
    void SetFontTransparent(bool transparent) { changeState(fontTransparent_, transparent); }

    // The drawable area in scale units.
    Single ScaleWidth() const;
    Single ScaleHeight() const;
    Integer ScaleMode() const { return scaleMode_; }
    // 1 (twips) or 3 (pixels); error 380 for any other.
    void SetScaleMode(Integer mode);

    // ---- The font turned by 90 degrees --------------------------------------------------------
    // Selects a font like the current one turned by 90 degrees counter-clockwise: Print then
    // writes upwards. False, with nothing changed, when the device cannot turn text.
    bool SelectRotatedFont();
    // Puts the upright font back.
    void RestoreUprightFont() { changeState(rotated_, false); }
    bool RotatedFontSelected() const { return rotated_; }

    // ---- Gathering strokes ----------------------------------------------------------------------
    // A chart draws tens of thousands of short lines, boxes and points. While gathering is on,
    // Line and PSet keep them in device pixels and the device takes them together, in the order
    // they were drawn: before anything else is drawn, before any of the state that a drawing
    // call records changes (pen, colours, fill, font), before the pixels are read, and whenever
    // many wait. So the device sees each stroke with the state it was drawn with, and the picture
    // is the one drawing them one by one gives. Off unless the device switches it on, and while the
    // target takes no fast paths.
    void SetGatherStrokes(bool on);
    bool GatherStrokes() const { return gather_; }
    // Hands the gathered strokes to the device now.
    void FlushStrokes() {
        if (!strokes_.empty()) handOverStrokes();
    }

    // ---- Fast paths -----------------------------------------------------------------------------
    // Whether the target may draw by ways that are faster than handing each call to the device
    // as it comes and that give the same picture: gathering strokes, setting pixels itself,
    // drawing the pieces of a column as one, leaving out what later strokes cover, keeping the
    // glyphs of texts written again. What the drawing asks of the target (a step gathers its
    // marks on the text placement grid only while this holds). On unless the process runs with
    // the plain paths (PlainPathsChosen); a test or benchmark switches a target either way.
    bool FastPaths() const { return fastPaths_; }
    void SetFastPaths(bool on);

    // ---- Facts of the device ------------------------------------------------------------------
    // Whether this target is the printer (a real printer or a PDF file).
    virtual bool IsPrinter() const { return false; }
    // Twips per device pixel across and down: 15 for every screen picture.
    virtual Single TwipsPerPixelX() const = 0;
    virtual Single TwipsPerPixelY() const = 0;
    // The whole page (printers) or the drawable area (other targets), in twips.
    virtual Long PageWidthTwips() const;
    virtual Long PageHeightTwips() const;
    // The unprintable strip at the left and at the top of the page, in device pixels; 0 for
    // devices that print to the edge.
    virtual Long PhysicalOffsetX() const { return 0; }
    virtual Long PhysicalOffsetY() const { return 0; }
    // A hidden work picture of the screen's kind, on which text is printed upright and whose
    // pixels are then read (vertical text without a turned font).
    virtual std::unique_ptr<WorkPicture> NewWorkPicture() const = 0;

    // Scale units to device pixels and back.
    double ToPixelsX(double v) const { return scaleMode_ == kScalePixels ? v : twipsToPixelsX(v); }
    double ToPixelsY(double v) const { return scaleMode_ == kScalePixels ? v : twipsToPixelsY(v); }
    double FromPixelsX(double px) const;
    double FromPixelsY(double px) const;

protected:
    // ---- What a device supplies, in device pixels ----------------------------------------------
    // The pen and fill state are read through the members above.
    virtual double DeviceWidth() const = 0;
    virtual double DeviceHeight() const = 0;
    virtual void DeviceLine(double x1, double y1, double x2, double y2, Long colour, LineShape shape) = 0;
    virtual void DevicePoint(double x, double y, Long colour) = 0;
    virtual void DeviceCircle(double x, double y, double radius, Long colour) = 0;
    // One line of text (no line break in it) with its top left at (x, y), or, turned, with the
    // lower left of the turned text there.
    virtual void DeviceText(double x, double y, const std::string& line, bool turned) = 0;
    virtual TextExtent DeviceTextExtent(const std::string& line) const = 0;
    // The extents of many lines (none with a line break) into extents; one by one unless the device
    // measures many at once faster. Each extent is the one DeviceTextExtent gives.
    virtual void DeviceTextExtents(const std::vector<const std::string*>& lines, TextExtent* extents) const;
    virtual void DevicePicture(const Picture& picture, double x, double y) = 0;
    virtual void DeviceClear(Long colour) = 0;
    virtual bool DeviceCanTurnText() const { return true; }
    // A run of gathered strokes, drawn with the target's state as it is now; one by one unless
    // the device draws a run faster.
    virtual void DeviceStrokes(const DeviceStroke* strokes, std::size_t count);
    // A line down one column from (x, y1) to (x, y2) with its end pixel, drawn with the target's
    // state as it is now, while strokes are gathered and none waits; false, with nothing drawn,
    // when the device takes it as that line and that point.
    virtual bool DeviceColumnLine(double x, double y1, double y2, Long colour);

private:
    template <class T, class V>
    void changeState(T& member, const V& value) {
        if (!strokes_.empty() && !(member == value)) handOverStrokes();
        member = value;
    }
    double twipsToPixelsX(double v) const;
    double twipsToPixelsY(double v) const;
    void gatherStroke(const DeviceStroke& stroke) {
        strokes_.push_back(stroke);
        if (strokes_.size() >= kStrokesPerRun) handOverStrokes();
    }
    void handOverStrokes();

    // Strokes handed over together at most: enough that a run costs little per stroke, few
    // enough that they stay in the processor's cache.
    static constexpr std::size_t kStrokesPerRun = 2048;

    bool gatherAsked_ = false;
    bool gather_ = false;
    bool fastPaths_ = !PlainPathsChosen();
    std::vector<DeviceStroke> strokes_;

    Single currentX_ = 0;
    Single currentY_ = 0;
    Long foreColor_ = kBlack;
    Long backColor_ = kWhite;
    Long fillColor_ = kBlack;
    Integer fillStyle_ = kFillTransparent;
    Integer drawWidth_ = 1;
    Integer drawStyle_ = kDrawSolid;
    Integer drawMode_ = kDrawModeCopyPen;
    TargetFont font_;
    bool fontTransparent_ = true;
    Integer scaleMode_ = kScaleTwips;
    bool rotated_ = false;
};

// A hidden picture of screen pixels: a target that can be sized and whose pixels can be read.
class WorkPicture : public DrawingTarget {
public:
    // Sizes the picture in pixels and clears it to BackColor.
    virtual void Resize(Long widthPixels, Long heightPixels) = 0;
    // The colour of the pixel, -1 outside the picture.
    virtual Long Point(Long xPixels, Long yPixels) const = 0;
};

// The lines of a text as Print and the measures split it: at each CR LF (a lone CR or LF
// counts as a break too).
std::vector<std::string> SplitPrintLines(const std::string& text);

}  // namespace vg
