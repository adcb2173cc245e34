/*
 * Draws the faces of the split, trend and lock buttons in code, addressed by their cell numbers in
 * a picture strip. cellFace turns a number into a glyph and a face; PictureStripCell then paints
 * border, background and glyph in that order, and DrawSplitButtonPictures cuts the border off. A
 * number without a picture gives a null pixmap all the way through.
 */
#include "varigram/app/mainwindow/button_faces.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace vg {

namespace {

// A cell of 30 by 31 less its borders leaves 24 by 24 pixels, the area that the glyph coordinates
// below are written for.
constexpr int kCellWidth = 30;
constexpr int kCellHeight = 31;
constexpr int kBorderLeft = 3;
constexpr int kBorderTop = 4;
constexpr int kBorderRight = 3;
constexpr int kBorderBottom = 3;

// The order matters: cellFace casts numbers to this type, and split to extraValues must keep the
// values 0 to 4.
enum class Glyph { split, manual, run, noLimits, extraValues, trend, lockOpen, lockClosed };
// The order follows the cells within each group of four, since the offset in the group is cast to
// a face.
enum class Face { up, pressing, down, unavailable };

struct Ink {
    QColor data, centre, limit, mark;
};

Ink inkFor(Face face) {
    // A single grey for all parts; the other three faces share the coloured inks and differ only
    // in background or offset.
    if (face == Face::unavailable) {
        const QColor grey(150, 150, 150);
        return {grey, grey, grey, grey};
    }
    return {QColor(0, 0, 160), QColor(0, 140, 0), QColor(210, 0, 0), QColor(40, 40, 40)};
}

void zigzag(QPainter& p, const QColor& colour) {
    p.setPen(QPen(colour, 1.5));
    const QPointF points[] = {{2, 14}, {6, 9}, {10, 15}, {14, 10}, {18, 16}, {22, 11}};
    p.drawPolyline(points, 6);
}

void padlock(QPainter& p, bool closed, const Ink& ink) {
    p.setPen(QPen(ink.mark, 2));
    p.setBrush(Qt::NoBrush);
    // The shackle stands on the body when closed, lifted to one side when open.
    QPainterPath shackle;
    // Lifting by 4 moves the whole shackle up: its left leg then ends at 8 instead of 12, clear of
    // the body, whose top is at 11.5. The right leg stops even higher, at 3.
    const qreal lift = closed ? 0 : 4;
    shackle.moveTo(7, 12 - lift);
    shackle.lineTo(7, 8 - lift);
    // Starts at the left middle of the circle and sweeps clockwise over the top, ending above the
    // right leg.
    shackle.arcTo(QRectF(7, 3 - lift, 10, 10), 180, -180);
    shackle.lineTo(17, closed ? 12 : 7 - lift);
    p.drawPath(shackle);
    p.setPen(QPen(ink.mark, 1));
    p.setBrush(closed ? QColor(200, 160, 0) : QColor(230, 200, 90));
    // Drawn after the shackle, so the body covers the ends of its legs when closed.
    p.drawRoundedRect(QRectF(4.5, 11.5, 15, 10), 1.5, 1.5);
    p.setBrush(ink.mark);
    p.drawEllipse(QPointF(12, 16), 1.5, 1.5);
}

void drawGlyph(QPainter& p, Glyph glyph, const Ink& ink) {
    switch (glyph) {
        case Glyph::split:
            zigzag(p, ink.data);
            p.setPen(QPen(ink.centre, 1.5));
            p.drawLine(QPointF(2, 16), QPointF(11, 16));
            p.drawLine(QPointF(13, 9), QPointF(22, 9));
            p.setPen(QPen(ink.mark, 1, Qt::DotLine));
            p.drawLine(QPointF(12, 2), QPointF(12, 22));
            break;
        case Glyph::manual: {
            p.setPen(QPen(ink.limit, 1.5));
            p.drawLine(QPointF(2, 4), QPointF(22, 4));
            p.drawLine(QPointF(2, 20), QPointF(22, 20));
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPixelSize(12);
            font.setBold(true);
            p.setFont(font);
            p.setPen(ink.data);
            p.drawText(QRectF(0, 5, 24, 14), Qt::AlignCenter, QStringLiteral("M"));
            break;
        }
        case Glyph::run:
            p.setPen(QPen(ink.centre, 1.5));
            // Here the centre line is drawn first, so the data line lies over it.
            p.drawLine(QPointF(2, 12.5), QPointF(22, 12.5));
            zigzag(p, ink.data);
            break;
        case Glyph::noLimits:
            zigzag(p, ink.data);
            p.setPen(QPen(ink.limit, 1.5));
            p.drawLine(QPointF(4, 21), QPointF(20, 3));
            break;
        case Glyph::extraValues:
            zigzag(p, ink.data);
            p.setPen(QPen(ink.mark, 1, Qt::DashDotLine));
            p.drawLine(QPointF(8, 2), QPointF(8, 22));
            p.setPen(QPen(ink.limit, 2));
            p.drawLine(QPointF(17, 3), QPointF(17, 9));
            p.drawLine(QPointF(14, 6), QPointF(20, 6));
            break;
        case Glyph::trend:
            p.setPen(QPen(ink.centre, 1.5));
            p.drawLine(QPointF(2, 20), QPointF(22, 5));
            // Without a pen the dots are plain filled discs, with no outline in the trend line's
            // colour.
            p.setPen(Qt::NoPen);
            p.setBrush(ink.data);
            for (const QPointF& dot : {QPointF(5, 15), QPointF(10, 16), QPointF(14, 9), QPointF(19, 10)})
                p.drawEllipse(dot, 1.6, 1.6);
            break;
        case Glyph::lockOpen: padlock(p, false, ink); break;
        case Glyph::lockClosed: padlock(p, true, ink); break;
    }
}

// Which glyph and face a cell holds.
bool cellFace(int cell, Glyph& glyph, Face& face) {
    // The trend glyph has its own group: cell 22 is its pressed-in face, down.
    if (cell >= 20 && cell <= 23) {
        glyph = Glyph::trend;
        face = Face(cell - 20);
        return true;
    }
    if (cell >= 48 && cell <= 67) {
        // Five glyphs with four faces each: cell 57 is offset 9, so glyph 2 (run) with face 1
        // (pressing).
        glyph = Glyph((cell - 48) / 4);
        face = Face((cell - 48) % 4);
        return true;
    }
    // The lock has three cells and no unavailable face; only the down cell, 70, shows it closed.
    if (cell >= 68 && cell <= 70) {
        face = Face(cell - 68);
        glyph = face == Face::down ? Glyph::lockClosed : Glyph::lockOpen;
        return true;
    }
    return false;
}

}  // namespace

QPixmap PictureStripCell(int cell) {
    Glyph glyph{};
    Face face{};
    if (!cellFace(cell, glyph, face)) return {};
    QImage image(kCellWidth, kCellHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be filled before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF faceRect(kBorderLeft, kBorderTop, kCellWidth - kBorderLeft - kBorderRight,
                          kCellHeight - kBorderTop - kBorderBottom);
    // The border is the strip's frame round every cell; the faces lie inside it.
    p.setPen(QColor(128, 128, 128));
    // The half-pixel offsets put the one-pixel line on pixel centres, which keeps it sharp with
    // antialiasing on.
    p.drawRect(QRectF(0.5, 0.5, kCellWidth - 1, kCellHeight - 1));
    if (face == Face::down) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 246, 200));
        p.drawRoundedRect(faceRect.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
    // From here on the glyph's origin is the inner corner of the border; a face being pressed is
    // moved one pixel further down and right.
    p.translate(faceRect.topLeft());
    if (face == Face::pressing) p.translate(1, 1);
    if (face == Face::unavailable) {
        // Embossed in grey: a white copy a pixel down and right under the grey one.
        p.save();
        p.translate(1, 1);
        drawGlyph(p, glyph, {Qt::white, Qt::white, Qt::white, Qt::white});
        // Takes back the shift of the white copy, so the grey glyph lands in its normal place over
        // it.
        p.restore();
    }
    drawGlyph(p, glyph, inkFor(face));
    // Painting must have ended before the image is converted.
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap DrawSplitButtonPictures(int cell) {
    const QPixmap whole = PictureStripCell(cell);
    if (whole.isNull()) return whole;
    // The copy is the inner 24 by 24 pixels, without the frame.
    return whole.copy(kBorderLeft, kBorderTop, whole.width() - kBorderLeft - kBorderRight,
                      whole.height() - kBorderTop - kBorderBottom);
}

}  // namespace vg
