/*
 * Paints each picture into a new QImage of fixed pixel size and returns it by value, keeping
 * nothing between calls. The collate and orientation pictures start from the silver ground, the
 * black-and-white and colour pair from white. Overlapping parts rely on painting order: what is
 * drawn later covers what lies behind.
 */
#include "controls/pressbox/pressbox_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace vg::pressbox {

namespace {

QImage silver(int width, int height) {
    // A new QImage holds uninitialised pixels, so it must be filled before anything is drawn on
    // it.
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(kPictureSilver);
    return picture;
}

QFont pictureFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    // A size in pixels keeps the letters in proportion to the fixed pictures at any screen
    // resolution.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A sheet with a turned-down corner and its number in the middle.
void sheet(QPainter& p, const QRect& r, const QString& number) {
    const int fold = 3;
    const QPoint outline[] = {
        r.topLeft(), {r.right() - fold, r.top()}, {r.right(), r.top() + fold}, r.bottomRight(), r.bottomLeft()};
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(outline, 5);
    p.drawLine(r.right() - fold, r.top(), r.right() - fold, r.top() + fold);
    p.drawLine(r.right() - fold, r.top() + fold, r.right(), r.top() + fold);
    p.setFont(pictureFont(9, true));
    p.drawText(r, Qt::AlignCenter, number);
}

}  // namespace

QImage CollatePicture(bool collated) {
    QImage picture = silver(98, 36);
    QPainter p(&picture);
    const QSize size(14, 19);
    if (collated) {
        // Two stacks, each 3 on 2 on 1 from the back, set off down and to the right.
        for (int stack = 0; stack < 2; ++stack)
            for (int k = 2; k >= 0; --k) {
                // k counts down so that sheet 1 is painted last and lies in front. In the first
                // stack sheet 3 stands at (14, 3), sheet 2 at (19, 8) and sheet 1 at (24, 13); the
                // second stack is 42 pixels further right.
                const QPoint at(14 + stack * 42 + (2 - k) * 5, 3 + (2 - k) * 5);
                sheet(p, QRect(at, size), QString::number(k + 1));
            }
    } else {
        // Three pairs, each of two sheets with the same number.
        for (int pair = 0; pair < 3; ++pair)
            for (int k = 1; k >= 0; --k) {
                const QPoint at(6 + pair * 31 + (1 - k) * 6, 6 + (1 - k) * 6);
                sheet(p, QRect(at, size), QString::number(pair + 1));
            }
    }
    return picture;
}

QImage OrientationPicture(bool portrait) {
    QImage picture = silver(35, 35);
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    const QRect page = portrait ? QRect(7, 2, 21, 30) : QRect(2, 7, 30, 21);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(page);
    p.setFont(pictureFont(18, true));
    // The origin moves to the middle of the page, so that the turn below pivots there and the text
    // rectangle, -12 to 12 both ways, stays centred. The page itself must be drawn before this.
    p.translate(page.center() + QPointF(0.5, 0.5));
    // Turned on its long side, the letter lies with its top to the left.
    if (!portrait) p.rotate(-90);
    p.drawText(QRectF(-12, -12, 24, 24), Qt::AlignCenter, QStringLiteral("a"));
    return picture;
}

QImage BlackWhitePicture(bool blackWhite) {
    QImage picture(37, 37, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    if (blackWhite) {
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(2, 2, 32, 32));
        p.setFont(pictureFont(15, true));
        p.drawText(QRect(2, 2, 33, 33), Qt::AlignCenter, QStringLiteral("b/w"));
        return picture;
    }
    // A quarter of a rainbow around the bottom left corner, red outside.
    p.setRenderHint(QPainter::Antialiasing);
    const QColor bands[] = {Qt::red, QColor(255, 140, 0), Qt::yellow, QColor(0, 170, 0), Qt::blue, QColor(110, 0, 160)};
    const int width = 5;
    // Each band is a full quarter disc around (1, 36), painted from the largest down, so that the
    // next one leaves 5 pixels of it showing. The radii run 35, 30, 25, 20, 15, 10; in the reverse
    // order red would cover the rest. The white disc of radius 5 then hollows out the last band.
    for (int i = 0; i < 6; ++i) {
        const int r = 35 - i * width;
        QPainterPath band;
        band.moveTo(1, 36);
        band.arcTo(QRectF(1 - r, 36 - r, 2 * r, 2 * r), 0, 90);
        band.closeSubpath();
        p.fillPath(band, bands[i]);
    }
    const int hole = 35 - 6 * width;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1 - hole, 36 - hole, 2 * hole, 2 * hole));
    return picture;
}

}  // namespace vg::pressbox
