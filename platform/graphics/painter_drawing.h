// The drawing calls of a target on a QPainter, shared by the image and the printer targets: pens,
// fills and fonts follow the target's members.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <string>
#include <vector>

#include "platform/graphics/logic/drawing_target.h"

namespace vg {

// An RGB Long (red in the lowest byte) as a colour; the bits above the 24 of RGB are ignored.
QColor ToQColor(Long colour);
Long FromQColor(QRgb rgb);

// The target's font for the given device (sizes in points, fractional sizes kept).
QFont ToQFont(const TargetFont& font);

class PainterDrawing {
public:
    // Draws with the painter, which stays owned by the caller; rasterDevice says whether pixel
    // operations (the not-XOR pen) are available.
    PainterDrawing(QPainter& painter, const DrawingTarget& state, bool rasterDevice);

    void line(double x1, double y1, double x2, double y2, Long colour, LineShape shape);
    void point(double x, double y, Long colour);
    void circle(double x, double y, double radius, Long colour);
    void text(double x, double y, const std::string& line, bool turned);
    void picture(const Picture& picture, double x, double y);
    void clear(double width, double height, Long colour);

    // The size of a line of text in the font on the device; sizes asked before are remembered.
    static TextExtent extent(const TargetFont& font, QPaintDevice* device, const std::string& line);
    // The sizes of many lines at once, each as extent gives it. Sideways, many lines not measured
    // before are measured on several threads side by side, each with a font of its own.
    static void extents(const TargetFont& font, QPaintDevice* device, const std::vector<const std::string*>& lines,
                        TextExtent* sizes, bool sideways);
    // Forgets the remembered sizes and fonts (a benchmark measures the first drawing of a chart
    // with it).
    static void forgetExtents();

private:
    void applyDrawMode();
    bool plainPixelPen() const;
    // Fills the pixels x to x + w - 1 of rows y to y + h - 1 in the colour.
    void fillSpan(int x, int y, int w, int h, Long colour);
    QPen pen(Long colour) const;

    QPainter& painter_;
    const DrawingTarget& state_;
    bool raster_;
};

// The device calls of a target that paints with a QPainter; the target says which painter
// (none while nothing can be drawn), which device measures its texts and whether that device
// has pixels of its own.
template <class Base>
class PainterHooks : public Base {
protected:
    virtual QPainter* activePainter() = 0;
    virtual QPaintDevice* measuringDevice() const = 0;
    virtual bool rasterDevice() const = 0;

    void DeviceLine(double x1, double y1, double x2, double y2, Long colour, LineShape shape) override {
        if (QPainter* p = activePainter()) drawing(*p).line(x1, y1, x2, y2, colour, shape);
    }
    void DevicePoint(double x, double y, Long colour) override {
        if (QPainter* p = activePainter()) drawing(*p).point(x, y, colour);
    }
    void DeviceCircle(double x, double y, double radius, Long colour) override {
        if (QPainter* p = activePainter()) drawing(*p).circle(x, y, radius, colour);
    }
    void DeviceText(double x, double y, const std::string& line, bool turned) override {
        if (QPainter* p = activePainter()) drawing(*p).text(x, y, line, turned);
    }
    TextExtent DeviceTextExtent(const std::string& line) const override {
        return PainterDrawing::extent(this->Font(), measuringDevice(), line);
    }
    void DeviceTextExtents(const std::vector<const std::string*>& lines, TextExtent* extents) const override {
        PainterDrawing::extents(this->Font(), measuringDevice(), lines, extents, this->FastPaths());
    }
    void DevicePicture(const Picture& picture, double x, double y) override {
        if (QPainter* p = activePainter()) drawing(*p).picture(picture, x, y);
    }
    void DeviceClear(Long colour) override {
        if (QPainter* p = activePainter()) drawing(*p).clear(this->DeviceWidth(), this->DeviceHeight(), colour);
    }

private:
    PainterDrawing drawing(QPainter& p) { return PainterDrawing(p, *this, rasterDevice()); }
};

}  // namespace vg
