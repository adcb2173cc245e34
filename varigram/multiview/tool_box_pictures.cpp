/*
 * Paints the tool box's pictures from code: the sample chart, the button faces and the picker's
 * cell. The sample chart takes its places from SampleChartRegions, so its texts follow a region
 * that moves. For a text, insideMark shrinks the region, fittedFont picks a size for the box, and
 * drawInk or drawTurnedInk places the inked pixels rather than the font's line box. The small
 * pictures go through drawn, which hands a prepared painter to a lambda.
 */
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

// Both corners belong to the rectangle, so a region from 10 to 19 is 10 pixels wide. The index is
// not checked and must be 0 to 5.
QRect regionRect(Integer region) {
    const SampleRegion& r = SampleChartRegions()[std::size_t(region)];
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
}

// Where a region's text goes: inside its mark's frame, with a pixel to spare where there is room.
QRect insideMark(Integer region, int spare = 1) {
    const int inset = kSampleMarkBorder + spare;
    return regionRect(region).adjusted(inset, inset, -inset, -inset);
}

// The largest size up to the font's own (and at least 6 pixels) at which every text's ink fits
// the box; upright text is as wide as its box, turned text as high.
QFont fittedFont(QFont font, const QStringList& texts, const QSize& box, bool turned) {
    // A 10 pixel font is tried at 10, 9, 8 and 7; if even 7 is too big it is returned all the
    // same. The font must have been given a pixel size: one set in points reports -1 and comes
    // back unchanged.
    for (int size = font.pixelSize(); size > 6; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (const QString& text : texts) {
            const QRect ink = metrics.tightBoundingRect(text);
            const QSize needed = turned ? ink.size().transposed() : ink.size();
            fits = fits && needed.width() <= box.width() && needed.height() <= box.height();
        }
        if (fits) break;
    }
    return font;
}

// The text with its ink inside the box: centred, or at the box's left or right edge.
void drawInk(QPainter& p, const QRect& box, const QString& text, Qt::Alignment horizontal = Qt::AlignHCenter) {
    const QRect ink = QFontMetrics(p.font()).tightBoundingRect(text);
    int x = box.left() + (box.width() - ink.width()) / 2;
    if (horizontal == Qt::AlignLeft) x = box.left();
    // right() is the last column inside, hence the + 1: ink 4 wide in columns 0 to 9 starts at 6
    // and ends at 9.
    if (horizontal == Qt::AlignRight) x = box.right() + 1 - ink.width();
    const int y = box.top() + (box.height() - ink.height()) / 2;
    // drawText takes the start of the baseline, not the ink's corner. With the ink's top at -9 and
    // y at 15, the baseline goes to 24 and the ink begins at 15.
    p.drawText(QPoint(x - ink.left(), y - ink.top()), text);
}

// The text turned upwards with its ink inside the box: its end at the box's top when hanging
// (as labels hang under a chart), else centred.
void drawTurnedInk(QPainter& p, const QRect& box, const QString& text, bool hanging) {
    const QRect ink = QFontMetrics(p.font()).tightBoundingRect(text);
    p.save();
    // Turned, the text runs up from (x, y): its ink spans x .. x + height, y - width .. y.
    const int x = box.left() + (box.width() - ink.height()) / 2;
    // Hanging text with ink 30 wide in a box whose top is 100 starts at 130 and ends at 100, so
    // texts of different lengths line up at the top.
    const int y = hanging ? box.top() + ink.width() : box.bottom() + 1 - (box.height() - ink.width()) / 2;
    p.translate(x, y);
    p.rotate(-90);
    p.drawText(QPoint(-ink.left(), -ink.top()), text);
    p.restore();
}

// A new pixmap's contents are undefined, so it is cleared to transparent before draw runs.
QPixmap drawn(int width, int height, const std::function<void(QPainter&)>& draw) {
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return picture;
}

// The heights come from a fixed sequence, so the picture is the same each time: i * 37 % 11 gives
// 0, 4, 8, 1, 5 and so on, which is 0.2, 0.44, 0.68, 0.26 and 0.5 of the height from the top,
// within a band from 0.2 to 0.8. points must be at least 2, as the spacing divides by points - 1.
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

// The image is painted in the regions' own pixel coordinates, so its size and theirs belong
// together. fittedFont works on a copy of font, so a size reduced for one text does not carry over
// to the next.
QImage SampleChartPicture() {
    QImage picture(288, 226, QImage::Format_RGB32);
    picture.fill(kPaper);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    const QString title = QStringLiteral("Line 4");
    p.setFont(fittedFont(font, {title}, insideMark(kPositionTitle).size(), false));
    p.setPen(kInk);
    drawInk(p, insideMark(kPositionTitle), title);

    // The scale: its numbers, and the axis beside them with a tick at each.
    font.setBold(false);
    font.setPixelSize(10);
    const QRect numbers = insideMark(kPositionScaleNumbers);
    const QStringList scaleNumbers = {QStringLiteral("30"), QStringLiteral("20"), QStringLiteral("10")};
    p.setFont(fittedFont(font, scaleNumbers, QSize(numbers.width(), numbers.height() / 3), false));
    const int axisX = regionRect(kPositionScaleNumbers).right() + 2;
    // Half a row down, the middle of the first number: with a height of 90 the rows are 30 high
    // and the ticks stand at 15, 45 and 75.
    const int scaleTop = numbers.top() + numbers.height() / 6;
    const int scaleStep = numbers.height() / 3;
    for (int i = 0; i < 3; ++i) {
        const QRect row(numbers.left(), numbers.top() + i * scaleStep, numbers.width(), scaleStep);
        drawInk(p, row, scaleNumbers[i], Qt::AlignRight);
    }
    p.setPen(QPen(kInk, 1));
    p.drawLine(axisX, scaleTop - 6, axisX, scaleTop + 2 * scaleStep + 6);
    for (int i = 0; i < 3; ++i) p.drawLine(axisX, scaleTop + i * scaleStep, axisX + 2, scaleTop + i * scaleStep);

    // The plot, right of the common-scales button and above the labels that stand under its
    // points: its frame, two limits and the points.
    const QRect labels = insideMark(kPositionLabels);
    const QRect plot(QPoint(kHarmoniseScalesPlace.right() + 6, scaleTop - 6),
                     QPoint(labels.right() + 1, regionRect(kPositionLabels).top() - 3));
    constexpr int points = 12;
    p.setBrush(Qt::white);
    p.drawRect(plot);
    p.setPen(QPen(kLimits, 1, Qt::DashLine));
    p.drawLine(plot.left() + 1, plot.top() + 8, plot.right() - 1, plot.top() + 8);
    p.drawLine(plot.left() + 1, plot.bottom() - 8, plot.right() - 1, plot.bottom() - 8);
    p.setPen(QPen(kData, 1.3));
    p.setBrush(kData);
    // The limits lie 8 pixels inside the frame and this rectangle 10, so the points, which keep to
    // its middle band, stay between the limits.
    const QRectF line(plot.left() + 7, plot.top() + 10, plot.width() - 14, plot.height() - 20);
    zigzag(p, line, points);

    // The scale title and the labels, upwards; the label title and the statistics.
    p.setPen(kInk);
    const QRect scaleTitles = insideMark(kPositionScaleTitles, 0);
    const QString scaleTitle = QStringLiteral("Length");
    p.setFont(fittedFont(font, {scaleTitle}, scaleTitles.size(), true));
    drawTurnedInk(p, scaleTitles, scaleTitle, false);
    QStringList dayLabels;
    for (int i = 0; i < points; ++i) dayLabels << QStringLiteral("Day %1").arg(i + 1);
    // One size serves all twelve labels. The width allowed is the distance between two points, so
    // that neighbours do not overlap: 165 pixels over 11 gaps give 15.
    p.setFont(fittedFont(font, dayLabels, QSize(int(line.width()) / (points - 1), labels.height()), true));
    const int labelWidth = QFontMetrics(p.font()).height();
    for (int i = 0; i < points; ++i) {
        // The same spacing as in zigzag puts each label under its point.
        const int x = int(line.left() + i * line.width() / (points - 1));
        drawTurnedInk(p, QRect(x - labelWidth / 2, labels.top(), labelWidth, labels.height()), dayLabels[i], true);
    }
    const QRect labelTitles = insideMark(kPositionLabelTitles, 0);
    const QString labelTitle = QStringLiteral("Sample");
    p.setFont(fittedFont(font, {labelTitle}, labelTitles.size(), false));
    drawInk(p, labelTitles, labelTitle);
    const QRect stats = insideMark(kPositionStatistics);
    const QStringList lines = {QStringLiteral("UCL=26.4"), QStringLiteral("Mean=20.1"), QStringLiteral("LCL=13.8"),
                               QStringLiteral("SD=2.10")};
    // Whole pixels only: a height of 50 gives four lines of 12 and leaves 2 at the bottom.
    const int lineHeight = stats.height() / int(lines.size());
    p.setFont(fittedFont(font, lines, QSize(stats.width(), lineHeight), false));
    for (int i = 0; i < int(lines.size()); ++i)
        drawInk(p, QRect(stats.left(), stats.top() + i * lineHeight, stats.width(), lineHeight), lines[i],
                Qt::AlignLeft);
    return picture;
}

QIcon ToolBoxFacePicture(ToolBoxFace face) {
    return QIcon(drawn(24, 24, [face](QPainter& p) {
        p.setPen(QPen(kInk, 1.2));
        switch (face) {
            case ToolBoxFace::rowsAndColumns:
                for (int r = 0; r < 3; ++r)
                    for (int c = 0; c < 3; ++c) {
                        // Squares of 5.6 at a pitch of 6.6 leave a gap of 1; the last ends at 2 +
                        // 13.2 + 5.6 = 20.8, inside the 24 pixels.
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
                    // The axes stand at 6 and 17, with ticks on both at the same heights: 3, 9, 15
                    // and 21.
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
        // Offset by half a pixel, a 1 pixel pen covers whole pixels: the edges fill columns 0 and
        // 11 and rows 0 and 13, the outermost of the picture.
        p.drawRect(QRectF(0.5, 0.5, 11, 13));
        p.setPen(QPen(kData, 1));
        p.setBrush(kData);
        zigzag(p, QRectF(2, 3, 8, 8), 4);
    });
}

}  // namespace vg
