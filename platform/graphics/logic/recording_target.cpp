#include "platform/graphics/logic/recording_target.h"

#include <algorithm>
#include <cmath>

#include "runtime/strings.h"
#include "runtime/twips.h"

namespace vg {

RecordingTarget::RecordingTarget(double widthPixels, double heightPixels, Single twipsPerPixel, bool printer)
    : width_(widthPixels), height_(heightPixels), twipsPerPixel_(twipsPerPixel), printer_(printer) {
    pageWidthTwips = static_cast<Long>(std::lround(widthPixels * twipsPerPixel));
    pageHeightTwips = static_cast<Long>(std::lround(heightPixels * twipsPerPixel));
}

std::vector<DrawCall> RecordingTarget::callsOf(DrawCall::Kind kind) const {
    std::vector<DrawCall> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                 [&](const DrawCall& c) { return c.kind == kind; });
    return out;
}

TextExtent RecordingTarget::extentOf(const std::string& line) const {
    const double characters = static_cast<double>(Len(line));
    const double pixelsPerPoint = PointsToPixels(1.0, twipsPerPixel_);
    return {characters * FontSize() / 2.0 * pixelsPerPoint, FontSize() * pixelsPerPoint};
}

Long RecordingTarget::PageWidthTwips() const { return pageWidthTwips; }
Long RecordingTarget::PageHeightTwips() const { return pageHeightTwips; }

std::unique_ptr<WorkPicture> RecordingTarget::NewWorkPicture() const {
    auto picture = std::make_unique<RecordingTarget>(0, 0, kScreenTwipsPerPixel, false);
    picture->keepPixels = true;
    return picture;
}

void RecordingTarget::Resize(Long widthPixels, Long heightPixels) {
    FlushStrokes();
    width_ = std::max<Long>(widthPixels, 0);
    height_ = std::max<Long>(heightPixels, 0);
    pixels_ = Picture(static_cast<Long>(width_), static_cast<Long>(height_), BackColor());
}

Long RecordingTarget::Point(Long x, Long y) const {
    const_cast<RecordingTarget*>(this)->FlushStrokes();
    if (x < 0 || y < 0 || x >= pixels_.width || y >= pixels_.height) return -1;
    return pixels_.at(x, y);
}

DrawCall RecordingTarget::stateCall(DrawCall::Kind kind) const {
    DrawCall c;
    c.kind = kind;
    c.drawWidth = DrawWidth();
    c.drawStyle = DrawStyle();
    c.drawMode = DrawMode();
    c.fillStyle = FillStyle();
    c.fillColor = FillColor();
    c.font = Font();
    c.fontTransparent = FontTransparent();
    return c;
}

void RecordingTarget::fill(double x1, double y1, double x2, double y2, Long colour) {
    if (!keepPixels) return;
    const Long left = std::max<Long>(0, static_cast<Long>(std::floor(std::min(x1, x2))));
    const Long top = std::max<Long>(0, static_cast<Long>(std::floor(std::min(y1, y2))));
    const Long right = std::min<Long>(pixels_.width - 1, static_cast<Long>(std::floor(std::max(x1, x2))));
    const Long bottom = std::min<Long>(pixels_.height - 1, static_cast<Long>(std::floor(std::max(y1, y2))));
    for (Long y = top; y <= bottom; ++y)
        for (Long x = left; x <= right; ++x) pixels_.set(x, y, colour);
}

void RecordingTarget::DeviceLine(double x1, double y1, double x2, double y2, Long colour, LineShape shape) {
    DrawCall c = stateCall(DrawCall::Kind::Line);
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.colour = colour;
    c.shape = shape;
    calls.push_back(c);
    if (shape == LineShape::FilledBox) fill(x1, y1, x2, y2, colour);
}

void RecordingTarget::DevicePoint(double x, double y, Long colour) {
    DrawCall c = stateCall(DrawCall::Kind::Point);
    c.x1 = c.x2 = x;
    c.y1 = c.y2 = y;
    c.colour = colour;
    calls.push_back(c);
    fill(x, y, x, y, colour);
}

void RecordingTarget::DeviceCircle(double x, double y, double radius, Long colour) {
    DrawCall c = stateCall(DrawCall::Kind::Circle);
    c.x1 = x;
    c.y1 = y;
    c.x2 = radius;
    c.colour = colour;
    calls.push_back(c);
}

void RecordingTarget::DeviceText(double x, double y, const std::string& line, bool turned) {
    DrawCall c = stateCall(DrawCall::Kind::Text);
    c.x1 = x;
    c.y1 = y;
    c.colour = ForeColor();
    c.text = line;
    c.turned = turned;
    calls.push_back(c);
    // Each character but a blank fills its cell, so that words keep gaps between them.
    const TextExtent cell = extentOf("x");
    for (Long k = 0; k < Len(line); ++k) {
        if (Mid(line, k + 1, 1) == " ") continue;
        const double from = k * cell.width;
        if (turned) {
            fill(x, y - from - cell.width, x + cell.height - 1, y - from - 1, ForeColor());
        } else {
            fill(x + from, y, x + from + cell.width - 1, y + cell.height - 1, ForeColor());
        }
    }
}

void RecordingTarget::DevicePicture(const Picture& picture, double x, double y) {
    DrawCall c = stateCall(DrawCall::Kind::Picture);
    c.x1 = x;
    c.y1 = y;
    c.x2 = x + picture.width;
    c.y2 = y + picture.height;
    calls.push_back(c);
    pictures.push_back(picture);
}

void RecordingTarget::DeviceClear(Long colour) {
    DrawCall c = stateCall(DrawCall::Kind::Clear);
    c.colour = colour;
    calls.push_back(c);
    if (keepPixels) pixels_ = Picture(pixels_.width, pixels_.height, colour);
}

}  // namespace vg
