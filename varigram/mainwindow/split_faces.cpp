/*
 * Draws the trend, split and lock faces into cells of the picture strip. cellFace turns a cell
 * number into a glyph and a button state, and both public functions go through it, so the test for
 * a cell and its drawing cannot disagree. DrawSplitFaceCell then lights, shifts or greys the face
 * by its state and fits the glyph, laid out on 24 by 24 units, into the part that a button shows.
 */
#include "varigram/mainwindow/split_faces.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "varigram/mainwindow/picture_strip.h"

namespace vg {

namespace {

// The order counts: cellFace casts numbers to these values, so the first five must stand in the
// order of their cells from 48 on.
enum class Glyph { split, manual, run, noLimits, extraValues, trend, lockOpen, lockClosed };
// Also cast from a number: the order is that of a button's cells in the strip.
enum class Face { up, pressing, down, unavailable };

struct Ink {
    QColor data, centre, limit, mark;
};
const Ink kInk{QColor(0, 0, 160), QColor(0, 140, 0), QColor(210, 0, 0), QColor(40, 40, 40)};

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
    const qreal lift = closed ? 0 : 4;
    shackle.moveTo(7, 12 - lift);
    shackle.lineTo(7, 8 - lift);
    // The arc starts at the left (180 degrees), and the negative sweep takes it clockwise over the
    // top to the right leg. The body is drawn afterwards and covers the ends of the closed
    // shackle.
    shackle.arcTo(QRectF(7, 3 - lift, 10, 10), 180, -180);
    shackle.lineTo(17, closed ? 12 : 7 - lift);
    p.drawPath(shackle);
    p.setPen(QPen(ink.mark, 1));
    p.setBrush(closed ? QColor(200, 160, 0) : QColor(230, 200, 90));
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
            // Here the centre line goes first, so that the data line lies over it.
            p.setPen(QPen(ink.centre, 1.5));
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
    if (cell >= 20 && cell <= 23) {
        glyph = Glyph::trend;
        face = Face(cell - 20);
        return true;
    }
    if (cell >= 48 && cell <= 67) {
        // Cell 57, for example, is 9 past 48: 9 / 4 = 2 gives the run glyph and 9 % 4 = 1 its
        // pressing face.
        glyph = Glyph((cell - 48) / 4);
        face = Face((cell - 48) % 4);
        return true;
    }
    if (cell >= 68 && cell <= 70) {
        face = Face(cell - 68);
        // Cells 68 and 69 show the open lock and 70, the down face, the closed one.
        glyph = face == Face::down ? Glyph::lockClosed : Glyph::lockOpen;
        return true;
    }
    // glyph and face are left as they were, so a caller must look at the result before using them.
    return false;
}

}  // namespace

bool IsSplitFaceCell(int cell) {
    Glyph glyph{};
    Face face{};
    return cellFace(cell, glyph, face);
}

void DrawSplitFaceCell(QPainter& p, int cell) {
    Glyph glyph{};
    Face face{};
    if (!cellFace(cell, glyph, face)) return;
    const QRect faceRect = SplitFaceRect();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (face == Face::down) {
        // The down face is lit, so that a button held down stands out from its neighbours.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 246, 200));
        p.drawRoundedRect(QRectF(faceRect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
    // The glyphs are drawn on a square of 24 units, fitted to the face's height and centred.
    const auto glyphOnFace = [&](QPainter& g) {
        // Set again here because DrawGreyed calls this with a painter of its own, which starts
        // without antialiasing.
        g.setRenderHint(QPainter::Antialiasing);
        // The face is 21 by 20 pixels, so the scale is 20 / 24 and the glyph 20 pixels wide; its
        // left edge comes to 3 + (21 - 20) / 2 = 3.5.
        const qreal scale = faceRect.height() / 24.0;
        g.translate(faceRect.left() + (faceRect.width() - 24 * scale) / 2, faceRect.top());
        // Moved before the scaling, so that the shift is one whole pixel and not 20 / 24 of one.
        if (face == Face::pressing) g.translate(1, 1);
        g.scale(scale, scale);
        drawGlyph(g, glyph, kInk);
    };
    if (face == Face::unavailable)
        DrawGreyed(p, glyphOnFace);
    else
        glyphOnFace(p);
    p.restore();
}

}  // namespace vg
