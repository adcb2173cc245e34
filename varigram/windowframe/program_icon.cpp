/*
 * Paints a small control chart, with dashed limit lines and a blue run of points on a pale rounded
 * card, and hands it out as the icon.
 */
#include "varigram/windowframe/program_icon.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QRectF>

namespace vg {

QIcon ProgramIcon() {
    // The painting runs on the first call only. A QPixmap needs the application object, so that
    // call must come after it is made.
    static const QIcon icon = [] {
        QPixmap picture(32, 32);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(255, 255, 192));
        p.setPen(QPen(QColor(40, 40, 40), 1.5));
        p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 4, 4);
        p.setPen(QPen(QColor(200, 0, 0), 1.2, Qt::DashLine));
        p.drawLine(QPointF(4, 9), QPointF(28, 9));
        p.drawLine(QPointF(4, 23), QPointF(28, 23));
        p.setPen(QPen(QColor(0, 0, 160), 2));
        const QPointF points[] = {{4, 17}, {9, 12}, {14, 19}, {19, 14}, {24, 18}, {28, 13}};
        p.drawPolyline(points, 6);
        return QIcon(picture);
    }();
    return icon;
}

}  // namespace vg
