/*
 * Paints on a paged device with one painter that stays open from construction until finish. Page
 * sizes and margins are read afresh from the device's layout on each call, sizes in twips but
 * offsets in pixels.
 */
#include "platform/graphics/printer_target.h"

#include <cmath>

#include "platform/graphics/image_target.h"
#include "platform/graphics/painter_drawing.h"
#include "runtime/twips.h"

namespace vg {

// If begin fails the painter stays inactive, so activePainter gives null and the drawing calls do
// nothing.
PrinterTarget::PrinterTarget(QPagedPaintDevice& printer) : printer_(printer) { painter_.begin(&printer_); }

PrinterTarget::~PrinterTarget() { finish(); }

bool PrinterTarget::NewPage() { return printer_.newPage(); }

void PrinterTarget::finish() {
    // The test lets the destructor call this again after an explicit finish.
    if (painter_.isActive()) painter_.end();
}

Single PrinterTarget::TwipsPerPixelX() const { return TwipsPerPixelForDpi(static_cast<Single>(resolution())); }
Single PrinterTarget::TwipsPerPixelY() const { return TwipsPerPixelForDpi(static_cast<Single>(resolution())); }

Long PrinterTarget::PageWidthTwips() const {
    const QRect full = printer_.pageLayout().fullRectPixels(resolution());
    // Rounded, not cut, since the product is fractional: 5001 pixels at 2.4 twips are 12002.4,
    // giving 12002.
    return static_cast<Long>(std::lround(full.width() * TwipsPerPixelX()));
}

Long PrinterTarget::PageHeightTwips() const {
    const QRect full = printer_.pageLayout().fullRectPixels(resolution());
    return static_cast<Long>(std::lround(full.height() * TwipsPerPixelY()));
}

// The strips that the printer cannot reach: where its printable area begins on the page.
Long PrinterTarget::PhysicalOffsetX() const {
    const QPageLayout layout = printer_.pageLayout();
    // Zero when the layout is in full page mode, as both rectangles are then the same.
    return layout.paintRectPixels(resolution()).left() - layout.fullRectPixels(resolution()).left();
}

Long PrinterTarget::PhysicalOffsetY() const {
    const QPageLayout layout = printer_.pageLayout();
    return layout.paintRectPixels(resolution()).top() - layout.fullRectPixels(resolution()).top();
}

std::unique_ptr<WorkPicture> PrinterTarget::NewWorkPicture() const { return std::make_unique<ImageTarget>(1, 1); }

// DeviceClear passes this size on, taken from the device and not from the layout.
double PrinterTarget::DeviceWidth() const { return printer_.width(); }
double PrinterTarget::DeviceHeight() const { return printer_.height(); }

}  // namespace vg
