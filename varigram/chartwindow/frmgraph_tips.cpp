// The mouse over the chart picture: what lies under the pointer, told by the pointer's shape,
// the status bar's tip and the point information box with the frames around the point's
// symbols; and the comment box, opened by the context menu and closed when the pointer leaves
// its point. Everything is read from the layout of the last drawing; nothing is redrawn.
#include <QApplication>
#include <QBitmap>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <functional>

#include "platform/graphics/image_target.h"
#include "runtime/twips.h"
#include "varigram/chartwindow/chart_picture.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/chartwindow/frmgraph_overlays.h"
#include "varigram/chartwindow/logic/chart_hit_testing.h"
#include "varigram/chartwindow/logic/chart_tips.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/primitives.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/comment_options.h"
#include "varigram/model/working_chart.h"
#include "varigram/multiview/logic/multi_charts_show.h"

namespace vg {

namespace {

// Has two uses: inside a stored comment it marks a line break, which ShowCommentBox turns into a
// newline; as the whole text given to ShowStatusBarText it means that the present text is kept.
constexpr char kStoredLineBreak = '\x7f';

// Hands the events of the picture and of the comment box to the window.
class PictureEvents : public QObject {
public:
    PictureEvents(QObject* parent, std::function<bool(QObject*, QEvent*)> handler)
        : QObject(parent), handler_(std::move(handler)) {}
    // The handler's result goes straight to Qt: true stops the event before it reaches the watched
    // widget, false lets it through.
    bool eventFilter(QObject* watched, QEvent* event) override { return handler_(watched, event); }

private:
    std::function<bool(QObject*, QEvent*)> handler_;
};

// The custom pointers, drawn small and plain: a pen, a right arrow, a hand and an eye.
QCursor drawnCursor(ChartPointer pointer) {
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    // Each shape below sets its own hot spot at the place that points: the pen's nib, the arrow's
    // tip, the fingertip, the middle of the eye.
    QPoint hotSpot(0, 0);
    switch (pointer) {
        case ChartPointer::pen: {
            p.setBrush(Qt::white);
            const QPolygonF body({{2, 22}, {4, 15}, {17, 2}, {22, 7}, {9, 20}});
            p.drawPolygon(body);
            p.drawLine(QPointF(4, 15), QPointF(9, 20));
            hotSpot = QPoint(2, 22);
            break;
        }
        case ChartPointer::rightArrow: {
            p.setBrush(Qt::white);
            p.drawPolygon(QPolygonF({{2, 9}, {13, 9}, {13, 4}, {22, 12}, {13, 20}, {13, 15}, {2, 15}}));
            hotSpot = QPoint(22, 12);
            break;
        }
        case ChartPointer::hand: {
            p.setBrush(Qt::white);
            QPainterPath hand;
            hand.addRoundedRect(QRectF(6, 10, 13, 12), 3, 3);
            hand.addRoundedRect(QRectF(8, 1, 4, 13), 2, 2);
            // Simplifying merges the palm and the finger into one outline; otherwise the border of
            // each would be drawn across the other.
            p.drawPath(hand.simplified());
            hotSpot = QPoint(10, 1);
            break;
        }
        case ChartPointer::eye: {
            p.setBrush(Qt::white);
            p.drawEllipse(QRectF(2, 6, 20, 12));
            p.setBrush(Qt::black);
            p.drawEllipse(QRectF(8.5, 8.5, 7, 7));
            hotSpot = QPoint(12, 12);
            break;
        }
        default: break;
    }
    // Painting has to end before the pixmap is handed to the cursor, since the painter is still
    // active on it until then.
    p.end();
    return QCursor(picture, hotSpot.x(), hotSpot.y());
}

// The four custom pointers are drawn anew on each call; a value not listed gets the plain arrow.
QCursor cursorFor(ChartPointer pointer) {
    switch (pointer) {
        case ChartPointer::arrow: return QCursor(Qt::ArrowCursor);
        case ChartPointer::crossHair: return QCursor(Qt::CrossCursor);
        case ChartPointer::upArrow: return QCursor(Qt::UpArrowCursor);
        case ChartPointer::noDrop: return QCursor(Qt::ForbiddenCursor);
        case ChartPointer::pen:
        case ChartPointer::rightArrow:
        case ChartPointer::hand:
        case ChartPointer::eye: return drawnCursor(pointer);
        default: return QCursor(Qt::ArrowCursor);
    }
}

// The frame lets mouse events through, so the picture beneath goes on receiving moves and presses
// while a symbol is framed.
QFrame* highlightFrame(QWidget* parent, const char* name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::Box);
    frame->setStyleSheet(QStringLiteral("QFrame { border: 1px solid palette(highlight); background: transparent; }"));
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->hide();
    return frame;
}

// Text laid out as the chart's texts are: lines that fit the width in the widget's font.
WrappedText wrapInFont(const QFont& font, const std::string& text, Single width) {
    // The tiny image is never drawn on; it only carries the font with which the text is measured.
    ImageTarget measure(1, 1);
    measure.SetScaleMode(kScalePixels);
    measure.SetFontName(font.family().toStdString());
    // Qt reports a negative point size for a font that was sized in pixels; 9 points stand in
    // then.
    measure.SetFontSize(Single(font.pointSizeF() > 0 ? font.pointSizeF() : 9));
    measure.SetFontBold(font.bold());
    return WrapTextToWidth(measure, text, width);
}

// Removes one break at most: "a\r\n" becomes "a", and "a\r\n\r\n" keeps its first break.
std::string withoutFinalLineBreak(std::string text) {
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.resize(text.size() - 2);
    return text;
}

}  // namespace

// Has to run before the other methods here, which use overlays_ unchecked. The information and
// comment boxes are children of the central widget, so their positions are mapped from the
// picture; the highlight frames are children of the picture and use its coordinates directly.
void FrmGraph::buildOverlays() {
    overlays_ = std::make_unique<ChartOverlays>();
    ChartOverlays& o = *overlays_;
    QWidget* client = centralWidget();
    o.picinfo = new QFrame(client);
    o.picinfo->setObjectName(QStringLiteral("picinfo"));
    o.picinfo->setFrameShape(QFrame::Box);
    o.picinfo->setAutoFillBackground(true);
    QPalette tip = o.picinfo->palette();
    tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
    tip.setColor(QPalette::WindowText, tip.color(QPalette::ToolTipText));
    o.picinfo->setPalette(tip);
    o.picinfo->setAttribute(Qt::WA_TransparentForMouseEvents);
    o.lblinfo = new QLabel(o.picinfo);
    o.lblinfo->setObjectName(QStringLiteral("lblinfo"));
    o.lblinfo->setTextFormat(Qt::PlainText);
    o.picinfo->hide();
    o.shpHighlight[0] = highlightFrame(picbiggraph_, "shpHighlight_0");
    o.shpHighlight[1] = highlightFrame(picbiggraph_, "shpHighlight_1");
    o.shpHighlightOther = highlightFrame(picbiggraph_, "shpHighlightOther");

    o.picComment = new QFrame(client);
    o.picComment->setObjectName(QStringLiteral("picComment"));
    o.picComment->setFrameShape(QFrame::Box);
    o.picComment->setLineWidth(1);
    o.picComment->setAutoFillBackground(true);
    // Without tracking, Qt reports moves only while a button is down, and the comment box would
    // not notice the pointer passing over it.
    o.picComment->setMouseTracking(true);
    o.txtComment = new QPlainTextEdit(o.picComment);
    o.txtComment->setObjectName(QStringLiteral("txtComment"));
    o.txtComment->setReadOnly(true);
    o.txtComment->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    o.txtComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    o.txtComment->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    o.txtComment->setMouseTracking(true);
    // A text edit receives its mouse events on its viewport, so both the tracking and the event
    // filter have to be set there.
    o.txtComment->viewport()->setMouseTracking(true);
    o.picComment->hide();

    auto* events = new PictureEvents(this, [this](QObject* w, QEvent* e) { return chartPictureEvent(w, e); });
    o.pictureEvents = events;
    picbiggraph_->installEventFilter(events);
    o.picComment->installEventFilter(events);
    o.txtComment->viewport()->installEventFilter(events);
}

// Presses and double clicks on the picture are consumed here; moves, leaving and the events of the
// comment box are passed on after they are handled.
bool FrmGraph::chartPictureEvent(QObject* watched, QEvent* event) {
    ChartOverlays& o = *overlays_;
    if (watched != picbiggraph_) {
        // A move over the comment box closes it.
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) HideCommentBox();
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A held Shift key counts like a pressed button; picbiggraphMouseMove then skips
            // SetBusyPartly.
            const bool pressed = mouse->buttons() != Qt::NoButton || (mouse->modifiers() & Qt::ShiftModifier);
            picbiggraphMouseMove(pressed, Single(mouse->position().x()), Single(mouse->position().y()));
            return false;
        }
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Any button other than the left and the right is passed on as 4.
            const Integer button = mouse->button() == Qt::LeftButton    ? kLeftButton
                                   : mouse->button() == Qt::RightButton ? kRightButton
                                                                        : 4;
            picbiggraphMouseDown(button, Single(mouse->position().x()), Single(mouse->position().y()));
            return true;
        }
        case QEvent::MouseButtonDblClick: picbiggraphDoubleClick(); return true;
        // Nothing is cleared while the comment box is open: it lies over the picture, so entering
        // it also counts as leaving the picture.
        case QEvent::Leave:
            // Off the picture the tip, the point information and the frames go, as another
            // control's mouse move clears them.
            if (!pictureBusy_ && o.picComment->isHidden()) ShowStatusBarText("", 0);
            return false;
        default: return false;
    }
}

void FrmGraph::picbiggraphMouseMove(bool buttonOrShift, Single x, Single y) {
    if (pictureBusy_) return;
    // Remembered before any branch, because the information box and the comment box are placed
    // from this position later, outside the event that brought it.
    overlays_->pointer = QPoint(int(x), int(y));
    if (!buttonOrShift) SetBusyPartly();
    if (MultiChartsShow().blnInUse()) {
        multiChartMouseMove(x, y);
        return;
    }
    if (!chartGeometry().blnGeometryReady) return;
    ChartOverlays& o = *overlays_;
    // One hit test feeds the tip, the legend frame and the status bar, so they agree on what lies
    // under the pointer.
    const ChartHit hit = HitTestChart(x, y);
    const ChartTip tip = TipForHit(hit, y);
    bool legendFramed = false;
    if (hit.region == kRegionLegend) {
        const SuperimposeChartsView& view = superimposeCharts();
        // Testing index 3, the last one read, guards the reads below. The coordinates are stored
        // as top, right, bottom, left, hence the order 3, 0, 1, 2 for the two corners;
        // toAlignedRect then widens the rectangle to whole pixels, 10.4 to 50.2 becoming 10 to 51.
        if (hit.legendEntry >= 0 && view.vLegendCoordsArray.contains(hit.legendEntry, 3)) {
            const auto& box = view.vLegendCoordsArray;
            const Integer k = hit.legendEntry;
            o.shpHighlightOther->setGeometry(
                QRectF(QPointF(box(k, 3), box(k, 0)), QPointF(box(k, 1), box(k, 2))).toAlignedRect());
            o.shpHighlightOther->show();
            o.shpHighlightOther->raise();
            legendFramed = true;
        } else {
            TurnOffOtherHighlighting(false);
        }
    }
    // The "X" is never seen: ShowPointInfoBox takes an empty text as an order to hide the frames
    // too, so frames alone need some text along with hideBox. The negative top places the box at
    // the pointer, and the negative width allows it the whole window.
    switch (tip.infoBox) {
        case InfoBoxUse::show: ShowPointInfoBox(tip.infoText, tip.infoPoint, false, -1, -1, -1); break;
        case InfoBoxUse::framesOnly: ShowPointInfoBox("X", tip.infoPoint, true, -1, -1, -1); break;
        case InfoBoxUse::hide:
        case InfoBoxUse::none: ShowPointInfoBox("", -1, true, -1, -1, -1); break;
    }
    // The comment box stays only while the pointer is over its point.
    if (o.commentValue >= 0) {
        const PointUnderPointer under = FindPointInEitherPart(x, y, ChartPartOfRegion(hit.region));
        if (!CommentBoxStaysOpen(o.commentValue, under.point)) HideCommentBox();
    }
    picbiggraph_->setCursor(cursorFor(tip.pointer));
    ShowStatusBarText(tip.text, hit.region);
    // A framed legend entry is left out, since this call would hide its frame again. Otherwise the
    // point's box and frames survive only if the tip asked for them.
    if (!legendFramed)
        TurnOffOtherHighlighting(tip.infoBox == InfoBoxUse::show || tip.infoBox == InfoBoxUse::framesOnly);
}

void FrmGraph::TurnOffOtherHighlighting(bool keepInfoBox) {
    ChartOverlays& o = *overlays_;
    o.shpHighlightOther->hide();
    // Starts at 1, so the lines at index 0 are not touched. linHoriz is read with linVert's
    // indexes and must be at least as long.
    for (std::size_t i = 1; i < o.linVert.size(); ++i) {
        if (o.linVert[i] != nullptr) o.linVert[i]->hide();
        if (o.linHoriz[i] != nullptr) o.linHoriz[i]->hide();
    }
    if (!keepInfoBox) ShowPointInfoBox("", -1, true, -1, -1, -1);
}

void FrmGraph::ShowStatusBarText(std::string text, Integer code) {
    ChartOverlays& o = *overlays_;
    // The marker alone repeats the current text, so only the placing and the stored code can
    // change. If the bar was empty, the text stays empty and the next branch clears everything.
    if (text == std::string(1, kStoredLineBreak)) text = lblBar_->text().toStdString();
    // An empty text also removes the highlighting and the point's information box; the Leave event
    // relies on this to clear everything with one call.
    if (text.empty()) {
        lblBar_->clear();
        picBar_->hide();
        TurnOffOtherHighlighting(false);
        return;
    }
    lblBar_->setText(qs(text));
    // The label has to take its new size first, because the bar copies its width and the placing
    // below uses the bar's.
    lblBar_->adjustSize();
    picBar_->resize(lblBar_->width(), picBar_->height());
    lblBar_->move(0, 0);
    const Single barWidth = Single(picBar_->width());
    // Only a tip about a point is placed by the point information's widths.
    if (code == kRegionUpperData || code == kRegionLowerData || code == kRegionAxisLabels)
        measurePointInfoWidthsIfDue();
    // The information widths are kept in twips and are converted to pixels here, the unit of the
    // bar's width.
    const Single placing = StatusBarPlacingWidth(code, Single(msngInfoWidthLong / kScreenTwipsPerPixel),
                                                 Single(msngInfoWidthShort / kScreenTwipsPerPixel), barWidth);
    // Centres a strip of the placing width over fragraph_, and the bar starts at its left edge: x
    // 10, width 600 and placing 200 give 210.
    picBar_->move(fragraph_->x() + int((fragraph_->width() - placing) / 2), picBar_->y());
    picBar_->show();
    picBar_->raise();
    o.statusBarCode = code;
}

// An empty text hides the box and both frames. A text with hideBox shows only the frames, and a
// text without it shows both. A negative point leaves the frames hidden.
void FrmGraph::ShowPointInfoBox(const std::string& text, Integer point, bool hideBox, Single top, Single left,
                                Single width) {
    ChartOverlays& o = *overlays_;
    if (text.empty()) {
        o.picinfo->hide();
        o.lblinfo->clear();
        for (QFrame* frame : o.shpHighlight) frame->hide();
        return;
    }
    QWidget* client = centralWidget();
    // The new text is compared with the label's text as laid out. A line that needed no change
    // therefore stays where it first appeared while the pointer moves, whereas a text whose breaks
    // were altered is laid out and placed again on each call.
    if (hideBox) {
        o.picinfo->hide();
        o.lblinfo->clear();
    } else if (qs(text) != o.lblinfo->text()) {
        const Single widest = width < 0 ? Single(client->width()) : width;
        const WrappedText wrapped = wrapInFont(o.lblinfo->font(), text, widest);
        const QString laidOut =
            qs(withoutFinalLineBreak(wrapped.text)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QFontMetrics metrics(o.lblinfo->font());
        const int lineHeight = metrics.height();
        const int lines = std::max<int>(1, wrapped.lineCount);
        // Qt's measure and the wrapping's own can differ, so the wider one is taken and no line is
        // cut off. The huge rectangle keeps Qt from limiting its result.
        const int textWidth =
            std::max(metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, laidOut).width(), int(wrapped.widest + 0.5));
        o.lblinfo->setGeometry(2, 2, textWidth, lines * lineHeight);
        // The label sits 2 pixels in from the top left, and the extra size leaves room for the
        // border: a label of 100 by 15 gives a box of 105 by 19.
        o.picinfo->resize(textWidth + 5, lines * lineHeight + 4);
        QPoint at;
        if (top < 0) {
            at = picbiggraph_->mapTo(client, o.pointer);
            at.ry() += 24;  // below the pointer's picture
        } else {
            at = picbiggraph_->mapTo(client, QPoint(int(left), int(top)));
        }
        // The box is pushed back inside the window, and the outer max wins if it doesn't fit at
        // all: in a window 800 wide, a box of 300 wanted at 600 goes to 500, and one of 900 goes
        // to 0.
        at.setX(std::max(0, std::min(at.x(), client->width() - o.picinfo->width())));
        at.setY(std::max(0, std::min(at.y(), client->height() - o.picinfo->height())));
        o.picinfo->move(at);
        o.lblinfo->setText(laidOut);
    }
    // The frames are refreshed even when the text is unchanged, since another point can have the
    // same text. A part without a symbol for the point hides its frame.
    const SymbolPositions& boxes = chartGeometry().varSymbolPositions;
    for (Integer part = 0; part <= 1; ++part) {
        QFrame* frame = o.shpHighlight[std::size_t(part)];
        const std::optional<SymbolBox>& box = point >= 0 && boxes.exists() ? boxes.at(part, point) : std::nullopt;
        if (box && box->width > 0 && box->height > 0) {
            // The stored position is the symbol's centre: x 100 with width 8 puts the frame's left
            // edge at 96.
            frame->setGeometry(box->x - box->width / 2, box->y - box->height / 2, box->width, box->height);
            frame->show();
            frame->raise();
        } else {
            frame->hide();
        }
    }
    if (!hideBox) {
        o.picinfo->show();
        o.picinfo->raise();
    }
}

// Fits the text box and its surround to the comment, keeping the surround's top. It reads the
// surround's present x, so the caller sets that first.
void FrmGraph::SizeCommentBox() {
    ChartOverlays& o = *overlays_;
    const QFontMetrics metrics(o.txtComment->font());
    const int lineHeight = metrics.height();
    const Single widest = Single(metrics.horizontalAdvance(QString(50, QLatin1Char('X'))));
    std::string text = o.txtComment->toPlainText().toStdString();
    // The wrapping gets breaks as "\r\n". Stepping on by 2 passes the inserted pair; a smaller
    // step from the same place would find its "\n" again and never end.
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) text.replace(at, 1, "\r\n");
    if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) text += "\r\n\r\n";
    const WrappedText wrapped = wrapInFont(o.txtComment->font(), text, widest);
    // Two lines still get the height of 4, and 14 get that of 10. The scroll bars are off, so the
    // lines beyond that have no room in the box.
    const int lines = std::clamp<int>(wrapped.lineCount, 4, 10);
    // The width lies between 16 and about 50 letters X of the font, the upper limit coming from
    // the wrapping above.
    const int width = std::max(int(wrapped.widest + 0.5), metrics.horizontalAdvance(QString(16, QLatin1Char('X'))));
    const int margins = 2 * o.txtComment->frameWidth() + 2 * int(o.txtComment->document()->documentMargin());
    o.txtComment->setGeometry(5, 5, width + margins + 8, lines * lineHeight + margins + 8);
    const QSize box(o.txtComment->width() + 10, o.txtComment->height() + 10);
    QWidget* client = centralWidget();
    int left = o.picComment->x();
    // Moves left only as far as needed: x 700 and width 200 in a window 800 wide give 600.
    if (left + box.width() > client->width()) left = client->width() - box.width();
    o.picComment->setGeometry(std::max(0, left), o.picComment->y(), box.width(), box.height());
}

void FrmGraph::ShowCommentBox(Integer value) {
    ChartOverlays& o = *overlays_;
    // The box is already open for this point, so it stays where it is and does not follow the
    // pointer.
    if (o.commentValue >= 0 && o.commentValue == value) return;
    if (o.commentValue >= 0) HideCommentBox();
    const WorkingChart& c = workingChart();
    // A point without a comment opens nothing, but a box open for another point has already been
    // closed by now.
    if (!c.Comments.contains(value)) return;
    QString text = qs(PointComment(c, value));
    text.replace(QLatin1Char(kStoredLineBreak), QLatin1Char('\n'));
    // A value of 0 or more marks the box as open and for which point; HideCommentBox sets it back
    // to -1.
    o.commentValue = value;
    o.txtComment->setPlainText(text);
    o.txtComment->moveCursor(QTextCursor::End);
    QWidget* client = centralWidget();
    const QPoint pointer = picbiggraph_->mapTo(client, o.pointer);
    // Placing takes two steps: SizeCommentBox needs the x to keep the box within the right edge,
    // and the y depends on the height it works out. With the pointer at 300 and a height of 120
    // the top is 180; at 50 it stops at 0.
    o.picComment->move(pointer.x(), o.picComment->y());
    SizeCommentBox();
    o.picComment->move(o.picComment->x(), std::max(0, pointer.y() - o.picComment->height()));
    PictureBusy busy(*this);
    o.picComment->show();
    o.picComment->raise();
}

void FrmGraph::HideCommentBox() {
    ChartOverlays& o = *overlays_;
    // Makes a repeated call do nothing, which matters because each move over the box calls this.
    if (o.commentValue < 0) return;
    PictureBusy busy(*this);
    o.picComment->hide();
    o.commentValue = -1;
}

}  // namespace vg
