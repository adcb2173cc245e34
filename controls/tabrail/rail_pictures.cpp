/*
 * Paints small pixmaps from code, each on a fresh transparent ground with colours read from the
 * application palette at the moment of the call. A picture already made therefore keeps its old
 * colours when the palette changes and has to be asked for again. The coordinates are fixed
 * pixels, chosen to fit the size each function starts with.
 */
#include "controls/tabrail/rail_pictures.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace vg::tabrail {

namespace {

QPixmap blank(int width, int height) {
    QPixmap picture(width, height);
    // A new pixmap's content is undefined until it is filled, so this must come before any
    // painting.
    picture.fill(Qt::transparent);
    return picture;
}

QColor ink() { return QGuiApplication::palette().color(QPalette::ButtonText); }
QColor paper() { return QGuiApplication::palette().color(QPalette::Base); }
QColor accent() { return QGuiApplication::palette().color(QPalette::Highlight); }

QFont smallFont(qreal pixels, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(int(pixels));
    font.setBold(bold);
    return font;
}

// Text in a box of the picture, centred.
void text(QPainter& p, const QRectF& box, const QString& words, qreal pixels, bool bold = false) {
    p.setFont(smallFont(pixels, bold));
    p.setPen(ink());
    p.drawText(box, Qt::AlignCenter, words);
}

}  // namespace

QPixmap LineSliderPicture(bool panelShown) {
    QPixmap picture = blank(9, 13);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The arrow is a filled shape without an outline; a pen would widen it by its own stroke.
    p.setPen(Qt::NoPen);
    p.setBrush(ink());
    QPainterPath arrow;
    if (panelShown) {
        arrow.moveTo(2, 2);
        arrow.lineTo(7, 6.5);
        arrow.lineTo(2, 11);
    } else {
        arrow.moveTo(7, 2);
        arrow.lineTo(2, 6.5);
        arrow.lineTo(7, 11);
    }
    arrow.closeSubpath();
    p.drawPath(arrow);
    return picture;
}

QPixmap AbbreviatePicture() {
    // The letters box covers the right 29 pixels of the 89-pixel button: the words keep left of it.
    QPixmap picture = blank(81, 19);
    QPainter p(&picture);
    text(p, QRectF(0, 0, 54, 19), QStringLiteral("Abbrev."), 11);
    return picture;
}

QPixmap TrimPicture() {
    QPixmap picture = blank(81, 19);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The shared ends, struck through, and the middle kept.
    p.setPen(QPen(ink(), 1));
    text(p, QRectF(17, 0, 47, 19), QStringLiteral("Trim"), 11, true);
    const QColor faded = QGuiApplication::palette().color(QPalette::Disabled, QPalette::ButtonText);
    // text() leaves the pen in the ink colour, so the faded pen has to be set after the word is
    // drawn.
    p.setPen(QPen(faded, 1));
    // The boxes span 3 to 15 and 66 to 78, and their strokes run one pixel further on each side,
    // to 16 and from 65. The word's box, 17 to 64, stays free between them.
    for (qreal x : {3.0, 66.0}) {
        p.drawRect(QRectF(x, 5.5, 12, 8));
        p.drawLine(QPointF(x - 1, 15.5), QPointF(x + 13, 3.5));
    }
    return picture;
}

QPixmap DisplayStylePicture(int style) {
    QPixmap picture = blank(25, 17);
    QPainter p(&picture);
    p.setPen(QPen(ink(), 1));
    // Any style other than 0 and 1 is drawn as the drop-down box.
    if (style == 0) {
        // Three tabs side by side, the first one chosen.
        p.fillRect(QRect(1, 4, 7, 9), paper());
        // An outline 7 wide covers 8 pixel columns, so a step of 8 sets the tabs edge to edge at
        // 1, 9 and 17. The first starts two pixels higher, yet all end on row 13, where the base
        // line runs.
        for (int i = 0; i < 3; ++i) p.drawRect(QRect(1 + i * 8, i == 0 ? 4 : 6, 7, i == 0 ? 9 : 7));
        p.drawLine(0, 13, 24, 13);
    } else if (style == 1) {
        // A list of lines under its slider.
        p.fillRect(QRect(2, 2, 21, 2), accent());
        p.fillRect(QRect(2, 5, 21, 11), paper());
        p.drawRect(QRect(2, 5, 20, 11));
        for (int y = 8; y <= 14; y += 3) p.drawLine(5, y, 19, y);
    } else {
        // A box with its drop-down arrow.
        p.fillRect(QRect(1, 4, 23, 10), paper());
        p.drawRect(QRect(1, 4, 22, 9));
        // Set after the box is outlined, since drawRect would fill the box with this brush as
        // well.
        p.setBrush(ink());
        const QPointF arrow[] = {{16, 7}, {21, 7}, {18.5, 10}};
        p.drawPolygon(arrow, 3);
    }
    return picture;
}

QPixmap ChartNamesPicture(int source) {
    QPixmap picture = blank(25, 19);
    QPainter p(&picture);
    p.setPen(QPen(ink(), 1));
    if (source == 0) {
        // A file with its corner folded.
        const QPointF sheet[] = {{6, 1}, {15, 1}, {19, 5}, {19, 17}, {6, 17}};
        p.setBrush(paper());
        p.drawPolygon(sheet, 5);
        p.drawLine(QPointF(15, 1), QPointF(15, 5));
        p.drawLine(QPointF(15, 5), QPointF(19, 5));
        for (int y = 9; y <= 14; y += 2) p.drawLine(8, y, 17, y);
    } else {
        // A chart under its title.
        p.fillRect(QRect(2, 1, 21, 17), paper());
        // drawRect covers one pixel more than its width and height, so 20 by 16 here frames
        // exactly the 21 by 17 filled above.
        p.drawRect(QRect(2, 1, 20, 16));
        p.fillRect(QRect(5, 3, 15, 3), ink());
        p.setPen(QPen(accent(), 1));
        const QPointF line[] = {{4, 14}, {8, 10}, {11, 12}, {15, 8}, {20, 11}};
        p.drawPolyline(line, 5);
    }
    return picture;
}

QPixmap TrimRowPicture() {
    QPixmap picture = blank(16, 16);
    QPainter p(&picture);
    p.setPen(QPen(ink(), 1));
    p.fillRect(QRect(4, 4, 8, 8), paper());
    // The frame ends at columns 4 and 11, so the two strokes below, 0 to 3 and 12 to 15, meet it
    // without overlapping.
    p.drawRect(QRect(4, 4, 7, 7));
    p.drawLine(0, 8, 3, 8);
    p.drawLine(12, 8, 15, 8);
    return picture;
}

}  // namespace vg::tabrail
