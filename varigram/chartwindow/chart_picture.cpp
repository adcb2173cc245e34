#include "varigram/chartwindow/chart_picture.h"

#include <QPainter>

#include "platform/graphics/painter_drawing.h"

namespace vg {

ChartPicture::ChartPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picbiggraph"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setMouseTracking(true);
}

void ChartPicture::setPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void ChartPicture::setBackgroundColour(Long colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(colour));
    setPalette(p);
    update();
}

void ChartPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picture_.isNull()) {
        painter.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    if (picture_.size() == size()) {
        painter.drawImage(0, 0, picture_);
        return;
    }
    painter.drawImage(rect(), picture_);
}

}  // namespace vg
