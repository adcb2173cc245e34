// The chart picture picbiggraph: a widget that shows the image the chart drawing made off-screen.
// Its paint event only copies that image; while the widget's size differs from it (a resize
// not yet settled), the image is stretched to the widget until the next drawing.
#pragma once

#include <QImage>
#include <QWidget>

#include "runtime/basic_types.h"

namespace vg {

class ChartPicture : public QWidget {
    Q_OBJECT
public:
    explicit ChartPicture(QWidget* parent = nullptr);

    void setPicture(QImage picture);
    const QImage& picture() const { return picture_; }
    // The background shown before the first drawing (an RGB colour with red in the low byte).
    void setBackgroundColour(Long colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

}  // namespace vg
