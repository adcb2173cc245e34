#include "varigram/mainwindow/picture_button.h"

#include "varigram/mainwindow/picture_strip.h"

namespace vg {

PictureButton::PictureButton(const QString& objectName, QWidget* parent) : QToolButton(parent) {
    setObjectName(objectName);
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    // The info ribbon follows the pointer resting on the button.
    setMouseTracking(true);
    setFixedSize(PictureStrip::kCellSize, PictureStrip::kCellSize);
    // The faces are cut from the picture strip's cells and shown at their own size.
    setIconSize(SplitFaceRect().size());
    connect(this, &QToolButton::pressed, this, [this] { showPicture(); });
    connect(this, &QToolButton::released, this, [this] { showPicture(); });
}

void PictureButton::setPictures(const QPixmap& up, const QPixmap& down) {
    up_ = up;
    down_ = down;
    showPicture();
}

void PictureButton::setValue(bool down) {
    const QSignalBlocker blocker(this);
    setChecked(down);
    showPicture();
}

void PictureButton::showPicture() { setIcon(QIcon(isChecked() || isDown() ? down_ : up_)); }

}  // namespace vg
