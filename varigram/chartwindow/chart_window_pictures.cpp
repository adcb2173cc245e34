#include "varigram/chartwindow/chart_window_pictures.h"

#include <QPainter>
#include <QPixmap>
#include <functional>

namespace vg {

namespace {

const QColor kPaper(255, 255, 192);
const QColor kFrame(60, 60, 60);
const QColor kLimits(200, 0, 0);
const QColor kData(0, 0, 160);

QIcon drawn(int width, int height, const std::function<void(QPainter&)>& draw) {
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return QIcon(picture);
}

// A small chart in the rectangle: paper, frame, two limit lines and a zigzag of points.
void miniChart(QPainter& p, const QRectF& r, const QColor& line, bool ranges) {
    p.setBrush(kPaper);
    p.setPen(QPen(kFrame, 1));
    p.drawRect(r);
    p.setPen(QPen(kLimits, 1, Qt::DashLine));
    const double top = r.top() + r.height() * (ranges ? 0.3 : 0.25);
    const double bottom = r.top() + r.height() * (ranges ? 0.95 : 0.75);
    p.drawLine(QPointF(r.left() + 1, top), QPointF(r.right() - 1, top));
    if (!ranges) p.drawLine(QPointF(r.left() + 1, bottom), QPointF(r.right() - 1, bottom));
    p.setPen(QPen(line, 1.4));
    const double ups[] = {0.55, 0.35, 0.6, 0.4, 0.65, 0.45};
    const double downs[] = {0.8, 0.6, 0.85, 0.55, 0.75, 0.7};
    const double* heights = ranges ? downs : ups;
    QPointF points[6];
    for (int i = 0; i < 6; ++i)
        points[i] = QPointF(r.left() + 2 + i * (r.width() - 4) / 5, r.top() + r.height() * heights[i]);
    p.drawPolyline(points, 6);
}

}  // namespace

QIcon ChangeChartPicture(int picture) {
    return drawn(20, 16, [picture](QPainter& p) {
        if (picture == 2) {
            miniChart(p, QRectF(0.5, 0.5, 19, 8), kData, false);
            miniChart(p, QRectF(0.5, 9.5, 19, 6), QColor(0, 120, 0), true);
        } else {
            miniChart(p, QRectF(0.5, 0.5, 19, 15), picture == 1 ? QColor(0, 120, 0) : kData, picture == 1);
        }
    });
}

QIcon MultipleChartsPicture() {
    return drawn(20, 20, [](QPainter& p) {
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 2; ++col) miniChart(p, QRectF(0.5 + col * 10, 0.5 + row * 10, 9, 9), kData, false);
    });
}

QIcon SuperimposedChartsPicture() {
    return drawn(20, 20, [](QPainter& p) {
        miniChart(p, QRectF(0.5, 0.5, 19, 19), kData, false);
        p.setPen(QPen(QColor(0, 140, 0), 1.4));
        const QPointF points[] = {{2.5, 8}, {6, 13}, {10, 7}, {14, 12}, {17.5, 9}};
        p.drawPolyline(points, 5);
    });
}

QIcon ToolBoxPicture() {
    return drawn(20, 20, [](QPainter& p) {
        p.setBrush(QColor(230, 230, 230));
        p.setPen(QPen(kFrame, 1));
        p.drawRect(QRectF(2.5, 6.5, 15, 11));
        p.drawRect(QRectF(7.5, 3.5, 5, 3));
        p.setBrush(kLimits);
        p.drawRect(QRectF(5.5, 9.5, 3, 3));
        p.setBrush(kData);
        p.drawRect(QRectF(11.5, 9.5, 3, 3));
    });
}

}  // namespace vg
