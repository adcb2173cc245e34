#include "platform/graphics/logic/drawing_target.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/logic/twips.h"
#include "runtime/errors.h"

namespace vg {

namespace {

constexpr int kInvalidPropertyValue = 380;

[[noreturn]] void invalidProperty() { raiseError(kInvalidPropertyValue, "Invalid property value"); }

}  // namespace

Picture::Picture(Long w, Long h, Long background)
    : width(std::max<Long>(w, 0)),
      height(std::max<Long>(h, 0)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background) {}

std::vector<std::string> SplitPrintLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

// ---- Scale ----------------------------------------------------------------------------------------

double DrawingTarget::ToPixelsX(double v) const {
    return scaleMode_ == kScaleTwips ? TwipsToPixels(v, TwipsPerPixelX()) : v;
}
double DrawingTarget::ToPixelsY(double v) const {
    return scaleMode_ == kScaleTwips ? TwipsToPixels(v, TwipsPerPixelY()) : v;
}
double DrawingTarget::FromPixelsX(double px) const {
    return scaleMode_ == kScaleTwips ? PixelsToTwips(px, TwipsPerPixelX()) : px;
}
double DrawingTarget::FromPixelsY(double px) const {
    return scaleMode_ == kScaleTwips ? PixelsToTwips(px, TwipsPerPixelY()) : px;
}

Single DrawingTarget::ScaleWidth() const { return static_cast<Single>(FromPixelsX(DeviceWidth())); }
Single DrawingTarget::ScaleHeight() const { return static_cast<Single>(FromPixelsY(DeviceHeight())); }

void DrawingTarget::SetScaleMode(Integer mode) {
    if (mode != kScaleTwips && mode != kScalePixels) invalidProperty();
    scaleMode_ = mode;
}

Long DrawingTarget::PageWidthTwips() const {
    return static_cast<Long>(std::lround(PixelsToTwips(DeviceWidth(), TwipsPerPixelX())));
}
Long DrawingTarget::PageHeightTwips() const {
    return static_cast<Long>(std::lround(PixelsToTwips(DeviceHeight(), TwipsPerPixelY())));
}

// ---- Properties -----------------------------------------------------------------------------------

void DrawingTarget::SetDrawWidth(Integer width) {
    if (width < 1) invalidProperty();
    drawWidth_ = width;
}

void DrawingTarget::SetDrawStyle(Integer style) {
    if (style < kDrawSolid || style > kDrawInsideSolid) invalidProperty();
    drawStyle_ = style;
}

void DrawingTarget::SetDrawMode(Integer mode) {
    if (mode < 1 || mode > 16) invalidProperty();
    drawMode_ = mode;
}

void DrawingTarget::SetFontSize(Single points) {
    if (!(points > 0) || points > 2048) invalidProperty();
    font_.size = points;
}

// ---- Drawing --------------------------------------------------------------------------------------

void DrawingTarget::Line(Single x1, Single y1, Single x2, Single y2, Long colour, LineShape shape) {
    DeviceLine(ToPixelsX(x1), ToPixelsY(y1), ToPixelsX(x2), ToPixelsY(y2), colour, shape);
}

void DrawingTarget::PSet(Single x, Single y, Long colour) { DevicePoint(ToPixelsX(x), ToPixelsY(y), colour); }

void DrawingTarget::Circle(Single x, Single y, Single radius, Long colour) {
    DeviceCircle(ToPixelsX(x), ToPixelsY(y), ToPixelsX(radius), colour);
}

void DrawingTarget::Print(const std::string& text) {
    const std::vector<std::string> lines = SplitPrintLines(text);
    double x = ToPixelsX(currentX_);
    double y = ToPixelsY(currentY_);
    for (const std::string& line : lines) {
        const TextExtent extent = DeviceTextExtent(line.empty() ? std::string(" ") : line);
        if (!line.empty()) DeviceText(x, y, line, rotated_);
        // A turned text runs upwards; the next line stands to its right.
        if (rotated_) {
            x += extent.height;
        } else {
            x = 0;
            y += extent.height;
        }
    }
    currentX_ = rotated_ ? static_cast<Single>(FromPixelsX(x)) : 0;
    currentY_ = rotated_ ? currentY_ : static_cast<Single>(FromPixelsY(y));
}

Single DrawingTarget::TextWidth(const std::string& text) const {
    // One line (the common case) is measured as it stands.
    if (text.find_first_of("\r\n") == std::string::npos) {
        return static_cast<Single>(FromPixelsX(DeviceTextExtent(text).width));
    }
    double widest = 0;
    for (const std::string& line : SplitPrintLines(text)) widest = std::max(widest, DeviceTextExtent(line).width);
    return static_cast<Single>(FromPixelsX(widest));
}

Single DrawingTarget::TextHeight(const std::string& text) const {
    if (!text.empty() && text.find_first_of("\r\n") == std::string::npos) {
        return static_cast<Single>(FromPixelsY(DeviceTextExtent(text).height));
    }
    double height = 0;
    for (const std::string& line : SplitPrintLines(text)) {
        height += DeviceTextExtent(line.empty() ? std::string(" ") : line).height;
    }
    return static_cast<Single>(FromPixelsY(height));
}

void DrawingTarget::PaintPicture(const Picture& picture, Single x, Single y) {
    DevicePicture(picture, ToPixelsX(x), ToPixelsY(y));
}

void DrawingTarget::Cls() {
    DeviceClear(backColor_);
    currentX_ = 0;
    currentY_ = 0;
}

bool DrawingTarget::SelectRotatedFont() {
    if (!DeviceCanTurnText()) return false;
    rotated_ = true;
    return true;
}

}  // namespace vg
