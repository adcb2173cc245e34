// A drawing target over an off-screen image of screen pixels (96 dots per inch, 15 twips to a
// pixel): the back buffer of a picture box, a web image, a thumbnail, or a work picture.
#pragma once

#include <QImage>
#include <QPainter>
#include <memory>
#include <optional>

#include "platform/graphics/logic/drawing_target.h"
#include "platform/graphics/painter_drawing.h"
#include "platform/graphics/pixel_spans.h"
#include "platform/graphics/stroke_runs.h"

namespace vg {

class ImageTarget : public PainterHooks<WorkPicture> {
public:
    // An image of the size in pixels, cleared to the back colour, white unless given; it gathers
    // strokes and sets them in its pixels itself while it takes fast paths (see DrawingTarget).
    ImageTarget(int widthPixels, int heightPixels, Long backColour = kWhite);
    ~ImageTarget() override;

    // The picture drawn so far (drawing can go on afterwards).
    const QImage& image();
    bool save(const QString& fileName);

    Single TwipsPerPixelX() const override;
    Single TwipsPerPixelY() const override;
    std::unique_ptr<WorkPicture> NewWorkPicture() const override;
    void Resize(Long widthPixels, Long heightPixels) override;
    Long Point(Long xPixels, Long yPixels) const override;

protected:
    void DeviceLine(double x1, double y1, double x2, double y2, Long colour, LineShape shape) override;
    void DevicePoint(double x, double y, Long colour) override;
    void DeviceStrokes(const DeviceStroke* strokes, std::size_t count) override;
    bool DeviceColumnLine(double x, double y1, double y2, Long colour) override;
    double DeviceWidth() const override { return image_.width(); }
    double DeviceHeight() const override { return image_.height(); }
    void DeviceClear(Long colour) override;
    QPainter* activePainter() override;
    QPaintDevice* measuringDevice() const override;
    bool rasterDevice() const override { return true; }

private:
    void endPainting();
    // Sets the pixels of a stroke straight in the image when that gives the pixels the painter
    // would set; false otherwise.
    bool writeSpans(const DeviceStroke& stroke);
    // The painter draws every mode but the not-XOR pen, the XOR pen and Invert as the copy pen.
    bool copyPen() const {
        const Integer mode = DrawMode();
        return mode != kDrawModeNotXorPen && mode != 7 && mode != 6;
    }
    PixelSpans::Pen pen() const { return {DrawWidth() == 1 && DrawStyle() == kDrawSolid, DrawWidth() <= 1}; }

    // The image's pixels as they are written directly: valid while the image keeps its pixels
    // to itself (a copy that someone keeps makes it take pixels of its own first); null when
    // they cannot be written so.
    PixelSpans* ownPixels();
    // Sets the pieces of a column still gathered into a span, before anything else draws or the
    // pixels are read.
    void finishColumn();
    // A column line while the image's pixels are not yet taken.
    bool firstColumnLine(double x, double y1, double y2, Long colour);

    QImage image_;
    // The pixel every pixel still holds as the image was made, until anything draws on it.
    std::optional<QRgb> untouchedPixel_;
    QPainter painter_;
    PixelSpans pixels_;
    StrokeRunWriter runs_;
};

// A new image of screen pixels at 96 dots per inch, whatever the desktop's scaling, filled with
// the colour.
QImage NewScreenImage(int widthPixels, int heightPixels, const QColor& fill = Qt::white);

}  // namespace vg
