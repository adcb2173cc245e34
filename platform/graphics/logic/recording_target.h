// A drawing target that keeps every drawing call with the pen and font in force, for tests of
// the drawing code. Its text metrics are simple and fixed: a character is half the font size
// wide and a line as high as the font size (in points, turned into the target's pixels), so
// tests can work widths out by hand. It can also keep pixels, as a work picture does.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics/logic/drawing_target.h"

namespace vg {

struct DrawCall {
    enum class Kind { Line, Point, Circle, Text, Picture, Clear };
    Kind kind = Kind::Line;
    // Device pixels: the two ends of a line or box, the centre of a circle or point, the top
    // left of a text (for a turned text, its lower left) or picture; radius in x2.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Long colour = 0;
    LineShape shape = LineShape::Line;
    std::string text;
    bool turned = false;
    Integer drawWidth = 1;
    Integer drawStyle = kDrawSolid;
    Integer drawMode = kDrawModeCopyPen;
    Integer fillStyle = kFillTransparent;
    Long fillColor = 0;
    TargetFont font;
    bool fontTransparent = true;
};

class RecordingTarget : public WorkPicture {
public:
    // A target of the size in device pixels with the given twips per pixel (15: a screen
    // picture); a printer when asked.
    explicit RecordingTarget(double widthPixels = 640, double heightPixels = 480, Single twipsPerPixel = 15,
                             bool printer = false);

    std::vector<DrawCall> calls;
    // The pictures painted, in order.
    std::vector<Picture> pictures;

    // The calls of one kind, in order.
    std::vector<DrawCall> callsOf(DrawCall::Kind kind) const;
    std::vector<DrawCall> lines() const { return callsOf(DrawCall::Kind::Line); }
    std::vector<DrawCall> texts() const { return callsOf(DrawCall::Kind::Text); }

    // Printer facts: page size in twips and the unprintable strips at the left and top, in pixels.
    Long pageWidthTwips = 0;
    Long pageHeightTwips = 0;
    Long physicalOffsetX = 0;
    Long physicalOffsetY = 0;
    // False makes SelectRotatedFont fail, as a device without turned fonts.
    bool canTurnText = true;
    // Keep pixels: Cls, PSet, filled boxes and texts (each character's cell but a blank's, in
    // ForeColor) paint them.
    bool keepPixels = false;

    // The size of a text line in pixels with the metrics above.
    TextExtent extentOf(const std::string& line) const;

    bool IsPrinter() const override { return printer_; }
    Single TwipsPerPixelX() const override { return twipsPerPixel_; }
    Single TwipsPerPixelY() const override { return twipsPerPixel_; }
    Long PageWidthTwips() const override;
    Long PageHeightTwips() const override;
    Long PhysicalOffsetX() const override { return physicalOffsetX; }
    Long PhysicalOffsetY() const override { return physicalOffsetY; }
    std::unique_ptr<WorkPicture> NewWorkPicture() const override;

    void Resize(Long widthPixels, Long heightPixels) override;
    Long Point(Long xPixels, Long yPixels) const override;
    const Picture& pixels() const { return pixels_; }

protected:
    double DeviceWidth() const override { return width_; }
    double DeviceHeight() const override { return height_; }
    void DeviceLine(double x1, double y1, double x2, double y2, Long colour, LineShape shape) override;
    void DevicePoint(double x, double y, Long colour) override;
    void DeviceCircle(double x, double y, double radius, Long colour) override;
    void DeviceText(double x, double y, const std::string& line, bool turned) override;
    TextExtent DeviceTextExtent(const std::string& line) const override { return extentOf(line); }
    void DevicePicture(const Picture& picture, double x, double y) override;
    void DeviceClear(Long colour) override;
    bool DeviceCanTurnText() const override { return canTurnText; }

private:
    DrawCall stateCall(DrawCall::Kind kind) const;
    void fill(double x1, double y1, double x2, double y2, Long colour);

    double width_;
    double height_;
    Single twipsPerPixel_;
    bool printer_;
    Picture pixels_;
};

}  // namespace vg
