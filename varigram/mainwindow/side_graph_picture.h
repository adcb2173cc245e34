// The side graph's picture box picGraph: it shows an off-screen picture that the side graph drew
// and is never drawn on in its paint event. Its size changes and the mouse go to the window.
#pragma once

#include <QWidget>
#include <memory>

namespace vg {

class DrawingTarget;
class ImageTarget;

class SideGraphPicture : public QWidget {
    Q_OBJECT
public:
    explicit SideGraphPicture(QWidget* parent);
    ~SideGraphPicture() override;

    // The target the side graph draws on, as large as the picture; show() puts it on screen.
    DrawingTarget& target();
    void showDrawing() { update(); }
    // The picture as last drawn.
    QImage drawing() const;

Q_SIGNALS:
    // The picture needs drawing anew (it was shown or resized).
    void needsDrawing();
    void mousePressed(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { Q_EMIT mousePressed(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Q_EMIT mouseReleased(event); }
    void mouseMoveEvent(QMouseEvent* event) override { Q_EMIT mouseMoved(event); }
    void mouseDoubleClickEvent(QMouseEvent*) override { Q_EMIT doubleClicked(); }

private:
    std::unique_ptr<ImageTarget> target_;
};

}  // namespace vg
