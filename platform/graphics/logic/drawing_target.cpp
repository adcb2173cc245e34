/*
 * Turns drawing calls in scale units into calls on a device in pixels, and keeps the pen, font and
 * position state those calls depend on. Strokes may wait in a shared buffer, so circles, texts,
 * pictures and clearing hand the buffer over first, and the checked setters pass through
 * changeState, which does the same when a value really changes. The device therefore receives
 * strokes in drawing order and under the state they were drawn with. Printing and measuring split
 * texts by the same line rule, so measured heights match how far printing moves.
 */
#include "platform/graphics/logic/drawing_target.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "runtime/errors.h"
#include "runtime/twips.h"

namespace vg {

namespace {

// Whether the text holds a CR or an LF: one plain scan, cheaper for the many short labels
// measured at every drawing than looking each character up in the pair.
bool hasLineBreak(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
}

constexpr int kInvalidPropertyValue = 380;

[[noreturn]] void invalidProperty() { raiseError(kInvalidPropertyValue, "Invalid property value"); }

}  // namespace

// Negative sizes become 0. The pixel count uses the clamped members, which are initialised first,
// and is multiplied as size_t so that a large picture does not overflow Long.
Picture::Picture(Long w, Long h, Long background)
    : width(std::max<Long>(w, 0)),
      height(std::max<Long>(h, 0)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background) {}

// The result has at least one line: an empty text gives one empty line, and a break at the end
// adds an empty last one, so "a\r\n" gives "a" and "".
std::vector<std::string> SplitPrintLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // Skips the LF of a CR LF pair so that it counts as one break; "\n\r" still counts as
            // two.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

// ---- Scale ----------------------------------------------------------------------------------------

double DrawingTarget::twipsToPixelsX(double v) const { return TwipsToPixels(v, TwipsPerPixelX()); }
double DrawingTarget::twipsToPixelsY(double v) const { return TwipsToPixels(v, TwipsPerPixelY()); }
double DrawingTarget::FromPixelsX(double px) const {
    return scaleMode_ == kScaleTwips ? PixelsToTwips(px, TwipsPerPixelX()) : px;
}
double DrawingTarget::FromPixelsY(double px) const {
    return scaleMode_ == kScaleTwips ? PixelsToTwips(px, TwipsPerPixelY()) : px;
}

Single DrawingTarget::ScaleWidth() const { return static_cast<Single>(FromPixelsX(DeviceWidth())); }
Single DrawingTarget::ScaleHeight() const { return static_cast<Single>(FromPixelsY(DeviceHeight())); }

// ---- Gathering strokes ----------------------------------------------------------------------------

bool PlainPathsChosen() {
    // Initialised on the first call, so changing the variable later in the process has no effect.
    static const bool plain = [] {
        const char* value = std::getenv("VARIGRAM_PLAIN_PATHS");
        return value != nullptr && std::string_view(value) == "1";
    }();
    return plain;
}

void DrawingTarget::SetGatherStrokes(bool on) {
    // The wish is kept apart from gather_, so that SetFastPaths can restore gathering after fast
    // paths were off.
    gatherAsked_ = on;
    const bool gather = on && fastPaths_;
    // Once gathering is off, strokes go straight to the device and would overtake those still
    // waiting.
    if (!gather) FlushStrokes();
    gather_ = gather;
}

void DrawingTarget::SetFastPaths(bool on) {
    FlushStrokes();
    fastPaths_ = on;
    SetGatherStrokes(gatherAsked_);
}

void DrawingTarget::handOverStrokes() {
    // Taken out first, so that whatever the device does with the state cannot hand them twice.
    std::vector<DeviceStroke> run;
    run.swap(strokes_);
    DeviceStrokes(run.data(), run.size());
    // The buffer is kept for the next run.
    run.clear();
    // If the device call gathered new strokes, they stay and the old buffer is dropped.
    if (strokes_.empty()) strokes_.swap(run);
}

// Calls the device functions rather than Line and PSet, which could gather the strokes again.
void DrawingTarget::DeviceStrokes(const DeviceStroke* strokes, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        const DeviceStroke& s = strokes[k];
        if (s.point) {
            DevicePoint(s.x1, s.y1, s.colour);
            continue;
        }
        // The fill goes first, since it covers the whole box and would hide the outline.
        if (s.framed) DeviceLine(s.x1, s.y1, s.x2, s.y2, s.fill, LineShape::FilledBox);
        DeviceLine(s.x1, s.y1, s.x2, s.y2, s.colour, s.shape);
    }
}

// False makes ColumnLine go on to draw the piece with Line and PSet.
bool DrawingTarget::DeviceColumnLine(double, double, double, Long) { return false; }

void DrawingTarget::SetScaleMode(Integer mode) {
    if (mode != kScaleTwips && mode != kScalePixels) invalidProperty();
    // Waiting strokes need no flush, being in device pixels already. CurrentX and CurrentY keep
    // their numbers: 150 twips becomes 150 pixels.
    scaleMode_ = mode;
}

Long DrawingTarget::PageWidthTwips() const {
    // Independent of ScaleMode: 800 pixels at 15 twips each give 12000.
    return static_cast<Long>(std::lround(PixelsToTwips(DeviceWidth(), TwipsPerPixelX())));
}
Long DrawingTarget::PageHeightTwips() const {
    return static_cast<Long>(std::lround(PixelsToTwips(DeviceHeight(), TwipsPerPixelY())));
}

// ---- Properties -----------------------------------------------------------------------------------

void DrawingTarget::SetDrawWidth(Integer width) {
    // Checked before changeState, so a refused width leaves both the pen and the waiting strokes
    // alone.
    if (width < 1) invalidProperty();
    changeState(drawWidth_, width);
}

void DrawingTarget::SetDrawStyle(Integer style) {
    if (style < kDrawSolid || style > kDrawInsideSolid) invalidProperty();
    changeState(drawStyle_, style);
}

void DrawingTarget::SetDrawMode(Integer mode) {
    if (mode < 1 || mode > 16) invalidProperty();
    changeState(drawMode_, mode);
}

void DrawingTarget::SetFontSize(Single points) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(points > 0) || points > 2048) invalidProperty();
    changeState(font_.size, points);
}

// ---- Drawing --------------------------------------------------------------------------------------

void DrawingTarget::Circle(Single x, Single y, Single radius, Long colour) {
    FlushStrokes();
    DeviceCircle(ToPixelsX(x), ToPixelsY(y), ToPixelsX(radius), colour);
}

void DrawingTarget::Print(const std::string& text) {
    FlushStrokes();
    // The position advances in device pixels and is converted back to scale units once, after the
    // last line.
    double x = ToPixelsX(currentX_);
    double y = ToPixelsY(currentY_);
    const auto printLine = [&](const std::string& line) {
        static const std::string blank = " ";
        const TextExtent extent = DeviceTextExtent(line.empty() ? blank : line);
        if (!line.empty()) DeviceText(x, y, line, rotated_);
        // A turned text runs upwards; the next line stands to its right.
        if (rotated_) {
            x += extent.height;
        } else {
            // Only the first line starts at CurrentX.
            x = 0;
            y += extent.height;
        }
    };
    // Most texts are one line (the labels of a long chart): printed as they stand.
    if (hasLineBreak(text)) {
        for (const std::string& line : SplitPrintLines(text)) printLine(line);
    } else {
        printLine(text);
    }
    // Turned lines advance across, so CurrentX moves on and CurrentY stays.
    currentX_ = rotated_ ? static_cast<Single>(FromPixelsX(x)) : 0;
    currentY_ = rotated_ ? currentY_ : static_cast<Single>(FromPixelsY(y));
}

Single DrawingTarget::TextWidth(const std::string& text) const {
    // One line (the common case) is measured as it stands.
    if (!hasLineBreak(text)) {
        return static_cast<Single>(FromPixelsX(DeviceTextExtent(text).width));
    }
    double widest = 0;
    for (const std::string& line : SplitPrintLines(text)) widest = std::max(widest, DeviceTextExtent(line).width);
    return static_cast<Single>(FromPixelsX(widest));
}

// The array widths needs room for one entry per text, in the same order.
void DrawingTarget::TextWidths(const std::vector<const std::string*>& texts, Single* widths) const {
    // The lines are measured together; a text of several lines as TextWidth measures it.
    std::vector<const std::string*> lines;
    // Maps each measured line back to its text: if the second of three texts has a break, this
    // holds 0 and 2.
    std::vector<std::size_t> of;
    lines.reserve(texts.size());
    of.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (hasLineBreak(*texts[i])) {
            widths[i] = TextWidth(*texts[i]);
            continue;
        }
        lines.push_back(texts[i]);
        of.push_back(i);
    }
    if (lines.empty()) return;
    std::vector<TextExtent> extents(lines.size());
    DeviceTextExtents(lines, extents.data());
    for (std::size_t k = 0; k < lines.size(); ++k) widths[of[k]] = static_cast<Single>(FromPixelsX(extents[k].width));
}

void DrawingTarget::DeviceTextExtents(const std::vector<const std::string*>& lines, TextExtent* extents) const {
    for (std::size_t i = 0; i < lines.size(); ++i) extents[i] = DeviceTextExtent(*lines[i]);
}

// An empty text is as high as one blank line, and a break at the end adds another line, just as
// Print advances.
Single DrawingTarget::TextHeight(const std::string& text) const {
    if (!text.empty() && !hasLineBreak(text)) {
        return static_cast<Single>(FromPixelsY(DeviceTextExtent(text).height));
    }
    double height = 0;
    for (const std::string& line : SplitPrintLines(text)) {
        height += DeviceTextExtent(line.empty() ? std::string(" ") : line).height;
    }
    return static_cast<Single>(FromPixelsY(height));
}

void DrawingTarget::PaintPicture(const Picture& picture, Single x, Single y) {
    FlushStrokes();
    DevicePicture(picture, ToPixelsX(x), ToPixelsY(y));
}

void DrawingTarget::Cls() {
    // Strokes drawn before the clearing must reach the device before it, or they would appear on
    // the cleared picture.
    FlushStrokes();
    DeviceClear(backColor_);
    currentX_ = 0;
    currentY_ = 0;
}

bool DrawingTarget::SelectRotatedFont() {
    if (!DeviceCanTurnText()) return false;
    // Selecting the turned font twice hands nothing over the second time, as the value is
    // unchanged.
    changeState(rotated_, true);
    return true;
}

}  // namespace vg
