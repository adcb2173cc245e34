/*
 * Keeps a finished image of the chart and a second image, the texts' layer, that starts as a copy
 * of it. Erasing a text means copying chart pixels back over the texts' layer, so the chart need
 * not be drawn again. A chart is drawn between BeginChartLayer and EndChartLayer, and the latter
 * replaces the texts' layer, so texts are drawn after it. Mouse events move a single optional drag
 * from press to release, and painting adds the marks and that drag without storing them in either
 * image.
 */
#include "varigram/chartdialogs/graph_text_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <chrono>

#include "platform/graphics/image_target.h"
#include "varigram/drawing/drawing_state.h"

namespace vg {

// The texts' layer: an image target into which areas of the chart's picture are copied back.
class TextLayerTarget : public ImageTarget {
public:
    TextLayerTarget(int width, int height, Long backColour) : ImageTarget(width, height, backColour) {
        SetScaleMode(kScalePixels);
    }
    // Uses the same rectangle as source and destination, which requires that both images share one
    // size and origin.
    void copyRectangle(const QImage& from, const QRect& area) {
        if (QPainter* p = beginCopy()) {
            p->drawImage(area.topLeft(), from, area);
            p->restore();
        }
    }
    // The image serves as the pen's texture, so each pixel under the stroke gets the chart pixel
    // of the same position. Round caps carry the strip half the width past both ends.
    void copyLine(const QImage& from, QPoint a, QPoint b, int width) {
        if (QPainter* p = beginCopy()) {
            p->setPen(QPen(QBrush(from), width, Qt::SolidLine, Qt::RoundCap));
            p->drawLine(a, b);
            p->restore();
        }
    }

private:
    // Readies the painter for an exact pixel copy. On success the painter's state has been saved,
    // and the caller must call restore; on null nothing was saved and the caller skips the copy.
    QPainter* beginCopy() {
        // Pending strokes go in first, or they could land on top of the area being restored.
        FlushStrokes();
        QPainter* p = activePainter();
        if (!p) return nullptr;
        p->save();
        p->setRenderHint(QPainter::Antialiasing, false);
        // Source mode replaces the pixels instead of blending with the text being erased; without
        // antialiasing no half-covered edge pixels stay behind.
        p->setCompositionMode(QPainter::CompositionMode_Source);
        p->setClipping(false);
        p->setBrush(Qt::NoBrush);
        return p;
    }
};

namespace {

double monotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

QRectF rectOf(const PixelRect& r) { return {r.left, r.top, r.width, r.height}; }

}  // namespace

GraphTextPicture::GraphTextPicture(QWidget* parent)
    : QWidget(parent), texts_(std::make_unique<TextLayerTarget>(1, 1, kWhite)), preview_(*this) {
    setObjectName(QStringLiteral("picGraph"));
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setMinimumSize(120, 90);
    clock = monotonicSeconds;
}

GraphTextPicture::~GraphTextPicture() = default;

DrawingTarget& GraphTextPicture::BeginChartLayer(Long backColour) {
    // The size is the widget's at this moment; the minimum of 2 keeps the image valid when the
    // widget has no extent.
    chart_ = std::make_unique<ImageTarget>(std::max(width(), 2), std::max(height(), 2), backColour);
    chart_->SetScaleMode(kScalePixels);
    return *chart_;
}

// Needs a BeginChartLayer before it, since chart_ is dropped here. The picture is copied out
// before that, and the new texts' layer takes its size from the picture, not from the widget,
// which may have been resized since.
void GraphTextPicture::EndChartLayer() {
    chartPicture_ = chart_->image().copy();
    chart_.reset();
    texts_ = std::make_unique<TextLayerTarget>(chartPicture_.width(), chartPicture_.height(),
                                               drawingState().lngBackgroundColour);
    texts_->copyRectangle(chartPicture_, chartPicture_.rect());
    update();
}

DrawingTarget& GraphTextPicture::TextLayer() { return *texts_; }

void GraphTextPicture::RestoreRectangle(Integer left, Integer top, Integer width, Integer height) {
    // Before the first finished chart there is nothing to copy back.
    if (chartPicture_.isNull() || width <= 0 || height <= 0) return;
    texts_->copyRectangle(chartPicture_, QRect(left, top, width, height));
    update();
}

void GraphTextPicture::RestoreLine(Integer x1, Integer y1, Integer x2, Integer y2, Integer width) {
    if (chartPicture_.isNull()) return;
    texts_->copyLine(chartPicture_, QPoint(x1, y1), QPoint(x2, y2), std::max<int>(width, 1));
    update();
}

QImage GraphTextPicture::shownPicture() {
    QImage picture = texts_->image().copy();
    QPainter p(&picture);
    paintMarks(p);
    return picture;
}

void GraphTextPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.drawImage(0, 0, texts_->image());
    paintMarks(p);
}

void GraphTextPicture::paintMarks(QPainter& p) const {
    const PreviewMarks& marks = preview_.marks();
    if (marks.shown) {
        // The frame lies over the text, which shows through it; the handles are black squares.
        for (const PixelPoint& h : marks.handles)
            p.fillRect(QRectF(std::floor(h.x), std::floor(h.y), kSizingHandleSize, kSizingHandleSize), Qt::black);
        if (marks.pointerEnd) p.fillRect(rectOf(*marks.pointerEnd), Qt::black);
    }
    if (!drag_) return;
    // The outline of the dragged mark where it would be dropped.
    const PixelRect& dragged = drag_->mark == DraggedMark::frame ? marks.frame : *marks.pointerEnd;
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    // Subtracting the grab offset keeps the grabbed spot under the pointer: grabbed at (6, 4) and
    // held at (50, 40), the outline starts at (44, 36). A one-pixel pen covers one pixel more than
    // the given size, hence the minus 1.
    p.drawRect(QRectF(dragAt_.x - drag_->grabX, dragAt_.y - drag_->grabY, dragged.width - 1, dragged.height - 1));
    if (drag_->rubber) {
        // Drawn over the picture by exclusive or in the chart's background colour: dark on it.
        const RubberLine& l = *drag_->rubber;
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QPen(ToQColor(drawingState().lngBackgroundColour), 1));
        p.drawLine(l.x1, l.y1, l.x2, l.y2);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

void GraphTextPicture::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    const PreviewMarks& marks = preview_.marks();
    // A second button pressed during a drag neither restarts it nor reaches the dialog.
    if (drag_) return;
    // The pointer's end is tested before the frame, so it wins where the two overlap; targetAt
    // keeps the same order.
    if (marks.shown && marks.pointerEnd && marks.pointerEnd->holds(at.x(), at.y())) {
        drag_ =
            BeginPreviewDrag(DraggedMark::pointerEnd, *marks.pointerEnd, at.x(), at.y(), preview_.plotArea(), clock());
    } else if (marks.shown) {
        // Tested before the frame, so a press on a handle starts no drag, and the return keeps it
        // from being reported as a press elsewhere.
        for (const PixelPoint& h : marks.handles) {
            // The sizing handles only mark the selection.
            if (PixelRect{std::floor(h.x), std::floor(h.y), kSizingHandleSize - 1, kSizingHandleSize - 1}.holds(at.x(),
                                                                                                                at.y()))
                return;
        }
        if (marks.frame.holds(at.x(), at.y()))
            drag_ = BeginPreviewDrag(DraggedMark::frame, marks.frame, at.x(), at.y(), preview_.plotArea(), clock());
    }
    if (drag_) {
        dragAt_ = KeptDragPosition(*drag_, at.x(), at.y());
        update();
        return;
    }
    Q_EMIT pressedOn(at.x(), at.y());
}

void GraphTextPicture::followDrag(double x, double y) {
    dragAt_ = KeptDragPosition(*drag_, x, y);
    if (drag_->mark == DraggedMark::pointerEnd) {
        const PreviewMarks& marks = preview_.marks();
        if (marks.frame.holds(dragAt_.x, dragAt_.y)) {
            // Over the frame the handle cannot be dropped, and no line is drawn.
            drag_->rubber.reset();
            setCursor(Qt::ForbiddenCursor);
        } else {
            drag_->rubber = RubberLineTo(*drag_, marks.frame, preview_.arrowHalfSize(), dragAt_.x, dragAt_.y);
            setCursor(Qt::SizeAllCursor);
        }
    }
    update();
}

void GraphTextPicture::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    if (drag_) {
        followDrag(at.x(), at.y());
        return;
    }
    const PreviewMarks& marks = preview_.marks();
    if (marks.shown &&
        (marks.frame.holds(at.x(), at.y()) || (marks.pointerEnd && marks.pointerEnd->holds(at.x(), at.y())))) {
        setCursor(Qt::SizeAllCursor);
    } else {
        setCursor(hitsText && hitsText(at.x(), at.y()) ? Qt::UpArrowCursor : Qt::CrossCursor);
    }
}

DropTarget GraphTextPicture::targetAt(const PixelPoint& at) const {
    const PreviewMarks& marks = preview_.marks();
    if (marks.pointerEnd && marks.pointerEnd->holds(at.x, at.y)) return DropTarget::pointerEnd;
    if (marks.frame.holds(at.x, at.y)) return DropTarget::frame;
    return DropTarget::preview;
}

void GraphTextPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (!drag_) return;
    // The release position counts even if no move event came before it.
    followDrag(event->position().x(), event->position().y());
    // The drag is copied and cleared before the signal, so a slot that asks dragging() gets false
    // and may repaint freely.
    const PreviewDrag drag = *drag_;
    drag_.reset();
    setCursor(Qt::CrossCursor);
    update();
    const std::optional<DropPlacement> placement =
        PlacementOfDrop(drag, targetAt(dragAt_), dragAt_.x, dragAt_.y, preview_.arrowHalfSize());
    if (placement) Q_EMIT dropped(*placement);
}

bool GraphTextPicture::escapePressed() {
    if (!drag_) return false;
    // Too early an Escape leaves the drag running, yet the result is still true, which tells the
    // caller not to treat the key as one for the dialog.
    if (EscapeCancelsPreviewDrag(*drag_, clock())) {
        drag_.reset();
        setCursor(Qt::CrossCursor);
        update();
    }
    return true;
}

}  // namespace vg
