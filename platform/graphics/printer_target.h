// A drawing target over a printer: a real printer or a PDF file, as the paged device it paints
// on (a QPrinter is one; the printing library that holds it is loaded only by a start that
// prints). Coordinates are the device's pixels of the printable area, at its resolution; the
// page and the unprintable strips come from its page layout.
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <memory>

#include "platform/graphics/logic/drawing_target.h"
#include "platform/graphics/painter_drawing.h"

namespace vg {

class PrinterTarget : public PainterHooks<DrawingTarget> {
public:
    // Starts painting on the printer, which the caller keeps alive until finish().
    explicit PrinterTarget(QPagedPaintDevice& printer);
    ~PrinterTarget() override;

    // Whether painting could start (a printer that cannot print gives false).
    bool isActive() const { return painter_.isActive(); }
    // Ends the page and starts the next.
    bool NewPage();
    // Ends the document (the PDF file is complete afterwards).
    void finish();

    bool IsPrinter() const override { return true; }
    Single TwipsPerPixelX() const override;
    Single TwipsPerPixelY() const override;
    Long PageWidthTwips() const override;
    Long PageHeightTwips() const override;
    Long PhysicalOffsetX() const override;
    Long PhysicalOffsetY() const override;
    std::unique_ptr<WorkPicture> NewWorkPicture() const override;

protected:
    double DeviceWidth() const override;
    double DeviceHeight() const override;
    QPainter* activePainter() override { return painter_.isActive() ? &painter_ : nullptr; }
    QPaintDevice* measuringDevice() const override { return &printer_; }
    bool rasterDevice() const override { return false; }

private:
    // The printer's dots per inch.
    int resolution() const { return printer_.logicalDpiX(); }

    QPagedPaintDevice& printer_;
    QPainter painter_;
};

}  // namespace vg
