// A two-state picture button, as the split, trend and lock buttons are: it shows its up picture
// while up and its down picture while down or held pressed. Its value changes only when the
// window sets it, never by the click itself.
#pragma once

#include <QPixmap>
#include <QToolButton>

namespace vg {

class PictureButton : public QToolButton {
    Q_OBJECT
public:
    PictureButton(const QString& objectName, QWidget* parent);

    void setPictures(const QPixmap& up, const QPixmap& down);
    // The button's value: down (true) or up.
    bool value() const { return isChecked(); }
    void setValue(bool down);

protected:
    void nextCheckState() override {}

private:
    void showPicture();

    QPixmap up_;
    QPixmap down_;
};

}  // namespace vg
