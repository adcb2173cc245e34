/*
 * Paints the faces of the ribbon's buttons into one image, from which they are then cut as
 * pixmaps. The constructor works in passes: blank raised faces, toolbar faces, greyed faces, split
 * and lock faces, and last the desktop's colours. drawFace refills the whole cell, so a later pass
 * replaces what an earlier one put there and the order counts. Glyph painters draw with the cell's
 * corner as origin; DrawGreyed wraps such a painter to turn its picture grey.
 */
#include "varigram/mainwindow/picture_strip.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <exception>
#include <functional>

#include "varigram/mainwindow/logic/toolbar_buttons.h"
#include "varigram/mainwindow/split_faces.h"
#include "varigram/painting/skinned_pictures.h"

namespace vg {

namespace {

constexpr int kSize = PictureStrip::kCellSize;

// The sixteen-colour palette the faces are drawn in; the three button greys are the ones the
// desktop's colours replace.
const QColor kFace(192, 192, 192);
const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kBlack(0, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);
const QColor kMaroon(128, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kOlive(128, 128, 0);
const QColor kYellow(255, 255, 0);
const QColor kTeal(0, 128, 128);

// The square cap makes a line cover its end point, which a flat cap would leave out. The brush is
// not touched, so the next shape is filled with whatever brush was set last.
void pen(QPainter& p, const QColor& colour, qreal width = 1) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

// A sheet with its top right corner folded over 4 pixels: page(p, 7, 4, 19, 22) runs from (7, 4)
// to (15, 4), down the fold to (19, 8) and round to (7, 22). It leaves a black pen and no brush
// behind, so a caller that goes on drawing sets its own.
void page(QPainter& p, int left, int top, int right, int bottom) {
    pen(p, kBlack);
    p.setBrush(kHighlight);
    const QPoint corner[] = {{left, top}, {right - 4, top}, {right, top + 4}, {right, bottom}, {left, bottom}};
    p.drawPolygon(corner, 5);
    p.setBrush(Qt::NoBrush);
    p.drawLine(right - 4, top, right - 4, top + 4);
    p.drawLine(right - 4, top + 4, right, top + 4);
}

// pointSize is set as a pixel size, so the letters do not grow with the screen's resolution. The
// text is centred in the whole cell; a caller that wants it elsewhere moves the painter first, as
// the labels button does with (0, 5).
void textGlyph(QPainter& p, const QString& text, const QColor& colour, int pointSize, bool bold = true) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pointSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    pen(p, colour);
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, text);
}

// The arrow is laid out pointing left. For the right one x becomes 27 - x, so the tip at x = 4
// lands at 23; save and restore keep the mirroring from what is drawn next.
void curvedArrow(QPainter& p, bool toLeft) {
    p.save();
    if (!toLeft) {
        p.translate(kSize, 0);
        p.scale(-1, 1);
    }
    pen(p, kNavy, 2);
    QPainterPath path(QPointF(20, 19));
    path.cubicTo(QPointF(22, 10), QPointF(14, 6), QPointF(8, 10));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    const QPoint head[] = {{4, 12}, {10, 6}, {11, 14}};
    p.drawPolygon(head, 3);
    p.restore();
}

// The picture of toolbar button id, on the face at (0, 0) to (26, 26).
void drawGlyph(QPainter& p, int id) {
    using namespace info_id;
    // The rings of the Cut picture set no brush of their own and stay open outlines because of
    // this.
    p.setBrush(Qt::NoBrush);
    switch (id) {
        case kNew: page(p, 7, 4, 19, 22); break;
        case kOpen: {
            pen(p, kBlack);
            p.setBrush(kOlive);
            p.drawRect(4, 9, 15, 11);
            p.drawRect(4, 7, 6, 2);
            p.setBrush(kYellow);
            const QPoint flap[] = {{7, 12}, {22, 12}, {18, 20}, {4, 20}};
            p.drawPolygon(flap, 4);
            break;
        }
        case kSave:
            pen(p, kBlack);
            p.setBrush(kNavy);
            p.drawRect(5, 5, 16, 16);
            p.setBrush(kHighlight);
            p.drawRect(8, 5, 10, 6);
            p.setBrush(kShadow);
            p.drawRect(9, 15, 8, 6);
            p.setBrush(kNavy);
            p.drawRect(14, 16, 2, 3);
            break;
        case kClose:
            page(p, 6, 4, 18, 22);
            pen(p, kRed, 2);
            p.drawLine(13, 14, 21, 22);
            p.drawLine(21, 14, 13, 22);
            break;
        case kPrint:
            page(p, 8, 4, 18, 12);
            pen(p, kBlack);
            p.setBrush(kShadow);
            p.drawRect(4, 12, 18, 7);
            p.setBrush(kHighlight);
            p.drawRect(8, 18, 10, 4);
            pen(p, kGreen);
            p.drawPoint(19, 14);
            break;
        case kCut:
            pen(p, kBlack);
            p.drawLine(10, 4, 15, 15);
            p.drawLine(16, 4, 11, 15);
            pen(p, kNavy, 2);
            p.drawEllipse(6, 15, 5, 5);
            p.drawEllipse(15, 15, 5, 5);
            break;
        case kCopy:
            page(p, 4, 4, 14, 17);
            page(p, 11, 9, 21, 22);
            break;
        case kPaste:
            pen(p, kBlack);
            p.setBrush(kMaroon);
            p.drawRect(5, 6, 13, 16);
            p.setBrush(kShadow);
            p.drawRect(8, 4, 7, 4);
            page(p, 11, 11, 21, 23);
            break;
        case kUndo: curvedArrow(p, true); break;
        case kRedo: curvedArrow(p, false); break;
        case kMaximize: {
            pen(p, kBlack);
            p.setBrush(kHighlight);
            // A drawRect with a one-pixel pen covers one pixel more than its size: this frame
            // reaches from x = 4 to 22. The fillRect below covers exactly its size and fills x = 5
            // to 21, just inside it.
            p.drawRect(4, 5, 18, 16);
            p.fillRect(5, 6, 17, 3, kNavy);
            pen(p, kRed);
            p.drawLine(6, 12, 20, 12);
            pen(p, kBlue);
            const QPoint line[] = {{6, 18}, {9, 14}, {12, 17}, {15, 11}, {18, 15}, {20, 13}};
            p.drawPolyline(line, 6);
            break;
        }
        case kScatterPlot:
            pen(p, kBlack);
            p.drawLine(5, 4, 5, 21);
            p.drawLine(5, 21, 22, 21);
            p.setPen(Qt::NoPen);
            p.setBrush(kMaroon);
            for (const QPoint& dot : {QPoint(8, 17), QPoint(11, 15), QPoint(12, 18), QPoint(14, 12), QPoint(17, 10),
                                      QPoint(16, 14), QPoint(19, 7)})
                p.drawRect(dot.x(), dot.y(), 2, 2);
            break;
        case kScales:
            pen(p, kBlack);
            p.drawLine(8, 4, 8, 22);
            for (int y = 5; y <= 21; y += 4) p.drawLine(5, y, 8, y);
            pen(p, kNavy, 2);
            p.drawLine(16, 6, 16, 20);
            p.setPen(Qt::NoPen);
            p.setBrush(kNavy);
            {
                const QPoint up[] = {{12, 9}, {16, 4}, {20, 9}};
                const QPoint down[] = {{12, 17}, {16, 22}, {20, 17}};
                p.drawPolygon(up, 3);
                p.drawPolygon(down, 3);
            }
            break;
        case kTitles: textGlyph(p, QStringLiteral("T"), kNavy, 20); break;
        case kLabels:
            pen(p, kBlack);
            p.drawLine(3, 9, 23, 9);
            for (int x = 5; x <= 21; x += 8) p.drawLine(x, 9, x, 12);
            p.save();
            p.translate(0, 5);
            textGlyph(p, QStringLiteral("abc"), kMaroon, 10, false);
            p.restore();
            break;
        case kColoursAndFonts:
            p.fillRect(4, 4, 5, 5, kRed);
            p.fillRect(10, 4, 5, 5, kGreen);
            p.fillRect(16, 4, 5, 5, kBlue);
            p.save();
            p.translate(0, 4);
            textGlyph(p, QStringLiteral("A"), kTeal, 15);
            p.restore();
            break;
        case kSymbols:
            pen(p, kNavy);
            p.setBrush(kNavy);
            p.drawRect(4, 5, 6, 6);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(15, 5, 7, 7);
            p.setBrush(kMaroon);
            pen(p, kMaroon);
            {
                const QPoint triangle[] = {{9, 21}, {13, 14}, {17, 21}};
                p.drawPolygon(triangle, 3);
            }
            break;
        case kGraphText:
            p.save();
            p.translate(-4, -3);
            textGlyph(p, QStringLiteral("A"), kNavy, 15);
            p.restore();
            pen(p, kBlack);
            p.drawLine(13, 15, 20, 21);
            p.fillRect(19, 20, 3, 3, kRed);
            break;
        case kReferenceLines:
            pen(p, kRed);
            for (int x = 3; x < 24; x += 4) p.drawLine(x, 7, x + 1, 7);
            pen(p, kGreen, 2);
            p.drawLine(3, 13, 23, 13);
            pen(p, kBlue);
            p.drawLine(3, 19, 23, 19);
            break;
        case kDataMissing: textGlyph(p, QStringLiteral("X"), kRed, 18); break;
        case kQueryData: textGlyph(p, QStringLiteral("?"), kNavy, 18); break;
        case kAcceptData:
            pen(p, kGreen, 3);
            p.drawLine(6, 13, 11, 19);
            p.drawLine(11, 19, 20, 6);
            break;
        default: break;
    }
}

// A raised face (up) or a sunken one (pressed), the glyph one pixel lower right when pressed.
void drawFace(QPainter& p, bool pressed, const std::function<void(QPainter&)>& glyph) {
    p.fillRect(0, 0, kSize, kSize, kFace);
    const QColor& topLeft = pressed ? kShadow : kHighlight;
    const QColor& bottomRight = pressed ? kHighlight : kShadow;
    // The frame is one pixel wide at the top and left (0) and two at the bottom and right (25 and
    // 26). Raised, it is white there and grey inside black here; pressed, it is grey there and
    // black inside white here.
    pen(p, topLeft);
    p.drawLine(0, 0, kSize - 2, 0);
    p.drawLine(0, 0, 0, kSize - 2);
    pen(p, pressed ? kBlack : bottomRight);
    p.drawLine(1, kSize - 2, kSize - 2, kSize - 2);
    p.drawLine(kSize - 2, 1, kSize - 2, kSize - 2);
    pen(p, pressed ? bottomRight : kBlack);
    p.drawLine(0, kSize - 1, kSize - 1, kSize - 1);
    p.drawLine(kSize - 1, 0, kSize - 1, kSize - 1);
    // An empty glyph leaves a plain face, as the constructor's first pass wants it.
    if (!glyph) return;
    p.save();
    if (pressed) p.translate(1, 1);
    glyph(p);
    p.restore();
}

// Cells run row by row: cell 46 is column 6 of row 5, so its corner is at (162, 135). The index is
// not checked here.
QRect cellRect(int cell) {
    return {(cell % PictureStrip::kColumns) * kSize, (cell / PictureStrip::kColumns) * kSize, kSize, kSize};
}

}  // namespace

// 80 cells in 8 columns make 10 rows, an image of 216 by 270 pixels. kCells has to stay a multiple
// of kColumns, or the division drops the last, partly filled row.
PictureStrip::PictureStrip() : strip_(kColumns * kSize, (kCells / kColumns) * kSize, QImage::Format_RGB32) {
    strip_.fill(kFace);
    QPainter p(&strip_);
    // The origin moves before the clip is set, so the clip counts from the cell's corner. It stops
    // shifted pictures, such as the white copy of a greyed one, from running into the neighbouring
    // cell.
    const auto at = [&](int cell, bool pressed, const std::function<void(QPainter&)>& glyph) {
        p.save();
        p.translate(cellRect(cell).topLeft());
        p.setClipRect(0, 0, kSize, kSize);
        drawFace(p, pressed, glyph);
        p.restore();
    };
    for (int cell = 0; cell < kCells; ++cell) at(cell, false, {});
    for (int id = 0; id < kToolbarButtons; ++id) {
        // 10 and 11 stand for the trend and lock buttons, whose faces are cells of their own.
        if (id == info_id::kTrend || id == info_id::kLock || id == info_id::kAcceptData) continue;
        at(2 * id, false, [id](QPainter& g) { drawGlyph(g, id); });
        at(2 * id + 1, true, [id](QPainter& g) { drawGlyph(g, id); });
    }
    // Painted after the toolbar pass, so a greyed face wins over one already in its cell. The
    // capture id = id turns the structured binding into a plain variable that the inner lambda can
    // capture in turn.
    for (const auto& [cell, id] : {std::pair{46, int(info_id::kDataMissing)}, std::pair{47, int(info_id::kQueryData)},
                                   std::pair{71, int(info_id::kPaste)}, std::pair{72, int(info_id::kCut)}})
        at(cell, false, [id = id](QPainter& g) { DrawGreyed(g, [id](QPainter& s) { drawGlyph(s, id); }); });
    // The pressed and down faces get a raised frame here too: a button shows just the part inside
    // SplitFaceRect, which leaves the frame out.
    for (int cell = 0; cell < kCells; ++cell)
        if (IsSplitFaceCell(cell)) at(cell, false, [cell](QPainter& g) { DrawSplitFaceCell(g, cell); });
    // A QImage takes one painter at a time, so this one ends before the image is handed on below.
    p.end();
    // With windows not skinned the button greys become the desktop's.
    try {
        PaintSkinnedInputForm(std::vector<QImage*>{&strip_});
    } catch (const std::exception&) {
        // A skin setting that cannot be read leaves the classic colours.
    }
}

QPixmap PictureStrip::cell(int index) const {
    if (index < 0 || index >= kCells) return {};
    return QPixmap::fromImage(strip_.copy(cellRect(index)));
}

const PictureStrip& MainPictureStrip() {
    // Built on the first call, which needs the application object to exist because drawing text
    // needs its fonts. The desktop's colours are taken in at that moment; a later change of them
    // does not reach the strip.
    static const PictureStrip strip;
    return strip;
}

// Both corners belong to a QRect built from two points: x runs from 3 to 23 and y from 4 to 23,
// which makes 21 by 20 pixels.
QRect SplitFaceRect() { return QRect(QPoint(3, 4), QPoint(kSize - 1 - 3, kSize - 1 - 3)); }

QPixmap DrawSplitButtonPictures(int cell) {
    const QPixmap whole = MainPictureStrip().cell(cell);
    return whole.isNull() ? whole : whole.copy(SplitFaceRect());
}

// The picture is first drawn on a transparent cell of its own, and just its coverage counts: a
// white page and a black line both end up grey. It gets a fresh painter, so settings of p such as
// antialiasing do not carry over.
void DrawGreyed(QPainter& p, const std::function<void(QPainter&)>& picture) {
    QImage shape(kSize, kSize, QImage::Format_ARGB32);
    shape.fill(Qt::transparent);
    {
        QPainter s(&shape);
        picture(s);
    }
    // Pixels of alpha 128 and up take the colour at full strength and the others become clear, so
    // soft edges turn hard.
    const auto tinted = [&](const QColor& colour) {
        QImage out = shape;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (qAlpha(shape.pixel(x, y)) > 127)
                    out.setPixel(x, y, colour.rgb());
                else
                    out.setPixel(x, y, qRgba(0, 0, 0, 0));
        return out;
    };
    // White goes first, so that the grey on top leaves it visible just as an edge at the lower
    // right.
    p.drawImage(1, 1, tinted(kHighlight));
    p.drawImage(0, 0, tinted(kShadow));
}

}  // namespace vg
