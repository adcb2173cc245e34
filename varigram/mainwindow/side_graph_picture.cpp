/*
 * Keeps the side graph as an off-screen image and copies it to the screen on paint. Resizing and
 * showing just emit needsDrawing; the image takes the widget's new size when target() is next
 * called.
 */
#include "varigram/mainwindow/side_graph_picture.h"

#include <QPainter>
#include <algorithm>

#include "platform/graphics/image_target.h"

namespace vg {

SideGraphPicture::SideGraphPicture(QWidget* parent) : QWidget(parent), target_(std::make_unique<ImageTarget>(1, 1)) {
    setObjectName(QStringLiteral("picGraph"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

SideGraphPicture::~SideGraphPicture() = default;

// The size is raised to at least 1 by 1, so an empty widget still has an image to draw on.
DrawingTarget& SideGraphPicture::target() {
    const QImage& image = target_->image();
    const int w = std::max(width(), 1);
    const int h = std::max(height(), 1);
    if (image.width() != w || image.height() != h) target_->Resize(w, h);
    return *target_;
}

QImage SideGraphPicture::drawing() const { return target_->image(); }

void SideGraphPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, target_->image());
}

void SideGraphPicture::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Q_EMIT needsDrawing();
}

void SideGraphPicture::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Q_EMIT needsDrawing();
}

}  // namespace vg
