#include "varigram/multiview/tool_box_pictures.h"

#include <QPainter>
#include <QPixmap>
#include <functional>

#include "varigram/multiview/logic/tool_box_layout.h"

namespace vg {

namespace {

const QColor kPaper(255, 255, 224);
const QColor kInk(40, 40, 40);
const QColor kLimits(200, 0, 0);
const QColor kData(0, 0, 160);

QRect regionRect(Integer region) {
    const SampleRegion& r = SampleChartRegions()[std::size_t(region)];
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
}

QPixmap drawn(int width, int height, const std::function<void(QPainter&)>& draw) {
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return picture;
}

void zigzag(QPainter& p, const QRectF& r, int points) {
    QPolygonF line;
    for (int i = 0; i < points; ++i) {
        const double up = (i * 37 % 11) / 10.0;
        line << QPointF(r.left() + i * r.width() / (points - 1), r.top() + r.height() * (0.2 + 0.6 * up));
    }
    p.drawPolyline(line);
    for (const QPointF& at : line) p.drawEllipse(at, 1.6, 1.6);
}

}  // namespace

QImage SampleChartPicture() {
    QImage picture(288, 226, QImage::Format_RGB32);
    picture.fill(kPaper);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(regionRect(kPositionTitle), Qt::AlignCenter, QStringLiteral("Line 4"));
    // The plot: its frame, two limits and the points.
    const QRect plot(QPoint(45, 30), QPoint(280, 91));
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRect(plot);
    p.setPen(QPen(kLimits, 1, Qt::DashLine));
    p.drawLine(plot.left() + 1, plot.top() + 10, plot.right() - 1, plot.top() + 10);
    p.drawLine(plot.left() + 1, plot.bottom() - 10, plot.right() - 1, plot.bottom() - 10);
    p.setPen(QPen(kData, 1.3));
    p.setBrush(kData);
    zigzag(p, QRectF(plot.left() + 6, plot.top() + 8, plot.width() - 12, plot.height() - 16), 16);
    font.setBold(false);
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(kInk);
    // The scale title, upwards, and the scale numbers.
    const QRect scaleTitles = regionRect(kPositionScaleTitles);
    p.save();
    p.translate(scaleTitles.center());
    p.rotate(-90);
    p.drawText(QRect(-scaleTitles.height() / 2, -scaleTitles.width() / 2, scaleTitles.height(), scaleTitles.width()),
               Qt::AlignCenter, QStringLiteral("Length"));
    p.restore();
    const QRect numbers = regionRect(kPositionScaleNumbers);
    for (int i = 0; i < 3; ++i)
        p.drawText(QRect(numbers.left(), numbers.top() + i * 24, numbers.width(), 12), Qt::AlignRight,
                   QString::number(30 - 10 * i));
    // The labels, upwards under each point, the label title and the statistics.
    const QRect labels = regionRect(kPositionLabels);
    for (int i = 0; i < 16; ++i) {
        p.save();
        p.translate(labels.left() + 10 + i * (labels.width() - 14) / 15.0, labels.bottom() - 2);
        p.rotate(-90);
        p.drawText(QPointF(0, 0), QStringLiteral("Day %1").arg(i + 1));
        p.restore();
    }
    p.drawText(regionRect(kPositionLabelTitles), Qt::AlignCenter, QStringLiteral("Sample"));
    const QRect stats = regionRect(kPositionStatistics);
    const QString lines[] = {QStringLiteral("UCL=26.4"), QStringLiteral("Mean=20.1"), QStringLiteral("LCL=13.8"),
                             QStringLiteral("SD=2.10")};
    for (int i = 0; i < 4; ++i) p.drawText(QRect(stats.left(), stats.top() + 2 + i * 13, 60, 13), 0, lines[i]);
    return picture;
}

QIcon ToolBoxFacePicture(ToolBoxFace face) {
    return QIcon(drawn(24, 24, [face](QPainter& p) {
        p.setPen(QPen(kInk, 1.2));
        switch (face) {
            case ToolBoxFace::rowsAndColumns:
                for (int r = 0; r < 3; ++r)
                    for (int c = 0; c < 3; ++c) {
                        p.setBrush(r < 2 && c < 2 ? QColor(70, 110, 200) : kPaper);
                        p.drawRect(QRectF(2 + c * 6.6, 2 + r * 6.6, 5.6, 5.6));
                    }
                break;
            case ToolBoxFace::highlight:
                p.setBrush(kPaper);
                p.drawRect(QRectF(2.5, 2.5, 8, 8));
                p.drawRect(QRectF(13.5, 2.5, 8, 8));
                p.drawRect(QRectF(2.5, 13.5, 8, 8));
                p.setPen(QPen(QColor(0, 90, 220), 2));
                p.drawRect(QRectF(13.5, 13.5, 8, 8));
                break;
            case ToolBoxFace::locationLines:
                p.setPen(QPen(QColor(0, 90, 220), 1.4));
                p.drawLine(QPointF(8, 1), QPointF(8, 23));
                p.drawLine(QPointF(20, 1), QPointF(20, 23));
                p.drawLine(QPointF(1, 9), QPointF(23, 9));
                p.drawLine(QPointF(1, 19), QPointF(23, 19));
                break;
            case ToolBoxFace::harmoniseScales:
                for (int s = 0; s < 2; ++s) {
                    const double x = 6 + s * 11;
                    p.drawLine(QPointF(x, 3), QPointF(x, 21));
                    for (int t = 0; t < 4; ++t) p.drawLine(QPointF(x - 3, 3 + t * 6), QPointF(x, 3 + t * 6));
                }
                break;
            case ToolBoxFace::minimumTitleSize:
            case ToolBoxFace::minimumOtherSize: {
                QFont font(QStringLiteral("Arial"));
                font.setPixelSize(face == ToolBoxFace::minimumTitleSize ? 17 : 13);
                font.setBold(face == ToolBoxFace::minimumTitleSize);
                p.setFont(font);
                p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter,
                           face == ToolBoxFace::minimumTitleSize ? QStringLiteral("T") : QStringLiteral("a"));
                p.drawLine(QPointF(3, 22), QPointF(21, 22));
                break;
            }
        }
    }));
}

QPixmap PickerCellPicture() {
    return drawn(12, 14, [](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(0.5, 0.5, 11, 13));
        p.setPen(QPen(kData, 1));
        p.setBrush(kData);
        zigzag(p, QRectF(2, 3, 8, 8), 4);
    });
}

}  // namespace vg
