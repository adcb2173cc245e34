#include "platform/graphics/painter_drawing.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace vg {

QColor ToQColor(Long colour) {
    const auto c = static_cast<std::uint32_t>(colour);
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

Long FromQColor(QRgb rgb) { return RGBColour(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

QFont ToQFont(const TargetFont& font) {
    // The family goes through fontconfig, which gives metric-compatible faces for the Windows
    // names ("arial" is Liberation Sans), so that texts take the widths the layout expects.
    QFont f(QString::fromStdString(font.name));
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethru);
    return f;
}

PainterDrawing::PainterDrawing(QPainter& painter, const DrawingTarget& state, bool rasterDevice)
    : painter_(painter), state_(state), raster_(rasterDevice) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    applyDrawMode();
}

void PainterDrawing::applyDrawMode() {
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    if (raster_) {
        switch (state_.DrawMode()) {
            case kDrawModeNotXorPen: mode = QPainter::RasterOp_NotSourceXorDestination; break;
            case 7: mode = QPainter::RasterOp_SourceXorDestination; break;
            case 6: mode = QPainter::RasterOp_NotDestination; break;
            default: break;
        }
    }
    painter_.setCompositionMode(mode);
}

// The pen of the target: its width in pixels and, for a one-pixel pen only, its style; a
// one-pixel line leaves out its end pixel as the device lines of the drawing code expect.
QPen PainterDrawing::pen(Long colour) const {
    QPen p(ToQColor(colour));
    const int width = state_.DrawWidth();
    p.setWidth(width);
    Qt::PenStyle style = Qt::SolidLine;
    if (state_.DrawStyle() == kDrawInvisible) {
        style = Qt::NoPen;
    } else if (width == 1) {
        switch (state_.DrawStyle()) {
            case kDrawDash: style = Qt::DashLine; break;
            case kDrawDot: style = Qt::DotLine; break;
            case kDrawDashDot: style = Qt::DashDotLine; break;
            case kDrawDashDotDot: style = Qt::DashDotDotLine; break;
            default: break;
        }
    }
    p.setStyle(style);
    p.setCapStyle(width == 1 ? Qt::FlatCap : Qt::RoundCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

void PainterDrawing::line(double x1, double y1, double x2, double y2, Long colour, LineShape shape) {
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double top = std::min(y1, y2), bottom = std::max(y1, y2);
    switch (shape) {
        case LineShape::Line:
            painter_.setPen(pen(colour));
            painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
            break;
        case LineShape::Box:
            painter_.setPen(pen(colour));
            painter_.setBrush(Qt::NoBrush);
            painter_.drawRect(QRectF(left, top, right - left, bottom - top));
            break;
        case LineShape::FilledBox:
            // Both corners lie inside the box.
            painter_.fillRect(QRectF(std::floor(left + 0.5), std::floor(top + 0.5), std::floor(right - left + 0.5) + 1,
                                     std::floor(bottom - top + 0.5) + 1),
                              ToQColor(colour));
            break;
    }
}

void PainterDrawing::point(double x, double y, Long colour) {
    const int width = state_.DrawWidth();
    if (width <= 1) {
        painter_.fillRect(QRectF(std::floor(x + 0.5), std::floor(y + 0.5), 1, 1), ToQColor(colour));
        return;
    }
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ToQColor(colour));
    painter_.drawEllipse(QPointF(x, y), width / 2.0, width / 2.0);
}

void PainterDrawing::circle(double x, double y, double radius, Long colour) {
    painter_.setPen(pen(colour));
    const Integer fill = state_.FillStyle();
    if (fill == kFillTransparent) {
        painter_.setBrush(Qt::NoBrush);
    } else {
        static const Qt::BrushStyle hatches[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                                 Qt::VerPattern,   Qt::BDiagPattern,    Qt::FDiagPattern,
                                                 Qt::CrossPattern, Qt::DiagCrossPattern};
        const Qt::BrushStyle style = (fill >= 0 && fill <= 7) ? hatches[fill] : Qt::NoBrush;
        painter_.setBrush(QBrush(ToQColor(state_.FillColor()), style));
    }
    painter_.drawEllipse(QPointF(x, y), radius, radius);
}

TextExtent PainterDrawing::extent(const TargetFont& font, QPaintDevice* device, const std::string& line) {
    const QFontMetricsF metrics(ToQFont(font), device);
    return {metrics.horizontalAdvance(QString::fromStdString(line)), metrics.height()};
}

void PainterDrawing::text(double x, double y, const std::string& line, bool turned) {
    const QFont font = ToQFont(state_.Font());
    painter_.setFont(font);
    const QFontMetricsF metrics(font, painter_.device());
    const QString s = QString::fromStdString(line);
    const QRectF box(0, 0, metrics.horizontalAdvance(s), metrics.height());
    painter_.save();
    painter_.translate(x, y);
    if (turned) painter_.rotate(-90);
    if (!state_.FontTransparent()) painter_.fillRect(box, ToQColor(state_.BackColor()));
    painter_.setPen(ToQColor(state_.ForeColor()));
    painter_.drawText(QPointF(0, metrics.ascent()), s);
    painter_.restore();
}

void PainterDrawing::picture(const Picture& picture, double x, double y) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (Long row = 0; row < picture.height; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (Long col = 0; col < picture.width; ++col) {
            const QColor c = ToQColor(picture.at(col, row));
            line[col] = c.rgb();
        }
    }
    painter_.drawImage(QPointF(std::floor(x + 0.5), std::floor(y + 0.5)), image);
}

void PainterDrawing::clear(double width, double height, Long colour) {
    painter_.save();
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.fillRect(QRectF(0, 0, width, height), ToQColor(colour));
    painter_.restore();
}

}  // namespace vg
