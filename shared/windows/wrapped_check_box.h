// A check box whose caption wraps within the box's width, as a long caption on a window laid
// out by fixed places needs; a click anywhere on it toggles it.
#pragma once

#include <QCheckBox>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

class WrappedCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit WrappedCheckBox(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
};

}  // namespace vg

#pragma GCC visibility pop
