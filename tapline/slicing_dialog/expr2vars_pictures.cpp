// The two example tables of the percentage window, drawn as pictures on a strip of the window's
// colour with braces in the colour of the figures.
#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "shared/windows/design_layout.h"
#include "tapline/slicing_dialog/frm_expr2vars.h"

namespace vg::tapline {

namespace {

// A size in pixels, not points, keeps the text in proportion to the cells, which are 14 pixels
// high.
QFont exampleFont() {
    QFont font = DesignFont();
    font.setPixelSize(10);
    return font;
}

// A curly brace along the line from..to; the tip points away from the table.
void drawBrace(QPainter& p, QPointF from, QPointF to, bool vertical, const QColor& colour) {
    // The brace reaches 2 * depth = 10 pixels from its line, and its straight parts need a length
    // of at least 20. From (114, 1) to (114, 27) the middle is 14, so the tip is at (124, 14) and
    // the straight parts run from y 6 to 9 and from 19 to 22.
    QPainterPath path;
    const double depth = 5;
    if (vertical) {
        const double x = from.x(), mid = (from.y() + to.y()) / 2;
        path.moveTo(x, from.y());
        path.quadTo(x + depth, from.y(), x + depth, from.y() + depth);
        path.lineTo(x + depth, mid - depth);
        path.quadTo(x + depth, mid, x + 2 * depth, mid);
        path.quadTo(x + depth, mid, x + depth, mid + depth);
        path.lineTo(x + depth, to.y() - depth);
        path.quadTo(x + depth, to.y(), x, to.y());
    } else {
        // The same shape turned on its side, with the tip pointing down. Only the y of the first
        // point counts.
        const double y = from.y(), mid = (from.x() + to.x()) / 2;
        path.moveTo(from.x(), y);
        path.quadTo(from.x(), y + depth, from.x() + depth, y + depth);
        path.lineTo(mid - depth, y + depth);
        path.quadTo(mid, y + depth, mid, y + 2 * depth);
        path.quadTo(mid, y + depth, mid + depth, y + depth);
        path.lineTo(to.x() - depth, y + depth);
        path.quadTo(to.x(), y + depth, to.x(), y);
    }
    p.setPen(QPen(colour, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void drawCell(QPainter& p, const QRect& cell, const QString& text, bool header) {
    p.setPen(Qt::NoPen);
    p.setBrush(header ? QColor(0xE0, 0xE0, 0xE0) : Qt::white);
    p.drawRect(cell);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(Qt::NoBrush);
    // An outline drawn with a pen reaches one pixel beyond its rectangle to the right and below.
    // The smaller rectangle keeps it within the cell, so a neighbour does not cover it.
    p.drawRect(cell.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.drawText(cell, Qt::AlignCenter, text);
}

}  // namespace

QImage OneColumnExamplePicture(const QColor& strip, const QColor& brace) {
    // Two AAA rows centred 14 pixels from the top, the four others centred 65 pixels from it.
    QImage image(QSize(kOneColumnExampleWidth, 96), QImage::Format_RGB32);
    image.fill(strip);
    QPainter p(&image);
    p.setFont(exampleFont());
    p.setRenderHint(QPainter::Antialiasing);
    const char* entries[] = {"AAA", "AAA", "BBB", "BBB", "CCC", "CCC"};
    const int rowHeight = 14;
    for (int r = 0; r < 6; ++r) {
        // The row tops are 0, 14, 37, 51, 65 and 79. The gap after the second row separates the
        // AAA rows from the others, which end at 93, inside the height of 96.
        const int top = r < 2 ? r * rowHeight : 37 + (r - 2) * rowHeight;
        drawCell(p, QRect(0, top, 56, rowHeight), QStringLiteral("0%1-Jun-08").arg(r + 2), false);
        drawCell(p, QRect(56, top, 36, rowHeight), QString::fromLatin1(entries[r]), false);
        // The values 1 to 6 are what showExample counts and adds up: 1 + 2 = 3 for AAA and 3 + 4 +
        // 5 + 6 = 18 for the rest. Change both places together.
        drawCell(p, QRect(92, top, 20, rowHeight), QString::number(r + 1), false);
    }
    drawBrace(p, QPointF(114, 1), QPointF(114, 27), true, brace);
    drawBrace(p, QPointF(114, 38), QPointF(114, 92), true, brace);
    return image;
}

QImage TwoColumnsExamplePicture(const QColor& strip, const QColor& brace) {
    // The AAA column centred 88 pixels from the left, the BBB column 140 pixels from it.
    QImage image(QSize(kTwoColumnsExampleWidth, 92), QImage::Format_RGB32);
    image.fill(strip);
    QPainter p(&image);
    p.setFont(exampleFont());
    p.setRenderHint(QPainter::Antialiasing);
    const int rowHeight = 14;
    drawCell(p, QRect(0, 0, 62, rowHeight), QStringLiteral("Date"), true);
    drawCell(p, QRect(62, 0, 52, rowHeight), QStringLiteral("AAA"), true);
    drawCell(p, QRect(114, 0, 52, rowHeight), QStringLiteral("BBB"), true);
    // AAA holds 1, 2, 3 and BBB 4, 5, 6, so their sums are 6 and 15, the figures showExample puts
    // under the braces.
    for (int r = 0; r < 3; ++r) {
        const int top = (r + 1) * rowHeight;
        drawCell(p, QRect(0, top, 62, rowHeight), QStringLiteral("0%1-Jun-08").arg(r + 2), false);
        drawCell(p, QRect(62, top, 52, rowHeight), QString::number(r + 1), false);
        drawCell(p, QRect(114, top, 52, rowHeight), QString::number(r + 4), false);
    }
    // The table ends at 4 * 14 = 56, so the braces start 2 pixels below it. Their tips come to
    // (88, 68) and (140, 68), above the figures that the window centres at y 80.
    drawBrace(p, QPointF(64, 58), QPointF(112, 58), false, brace);
    drawBrace(p, QPointF(116, 58), QPointF(164, 58), false, brace);
    return image;
}

}  // namespace vg::tapline
