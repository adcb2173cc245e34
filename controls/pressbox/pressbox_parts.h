// What the three print option controls share: a label or picture that takes clicks, the pair of
// up and down buttons of the copies box, and the colours a control applies to itself.
#pragma once

#include <QLabel>
#include <QWidget>

#include "runtime/basic_types.h"

class QLineEdit;
class QToolButton;

namespace vg::pressbox {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A frame with its caption set into the top edge, the edge etched in the frame's palette; what
// it holds stands anywhere inside, the caption's line included.
class CaptionFrame : public QWidget {
    Q_OBJECT
public:
    explicit CaptionFrame(const QString& caption, QWidget* parent = nullptr);
    QString title() const { return caption_; }
    void setTitle(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

// Up and down buttons bound to a text box: a step starts from the number the box shows (the last
// value when it shows none), stays within the bounds and writes the new value into the box.
class UpDownButtons : public QWidget {
    Q_OBJECT
public:
    UpDownButtons(QLineEdit& buddy, int minimum, int maximum, QWidget* parent);
    int value() const { return value_; }
    int maximum() const { return maximum_; }

Q_SIGNALS:
    void Change();

private:
    void step(int by);

    QLineEdit& buddy_;
    QToolButton* up_;
    QToolButton* down_;
    int minimum_;
    int maximum_;
    int value_;
};

// Tells when the container's own back colour changes, so that a control can follow it; the
// container's colour when the control is first shown on it counts as a change when it is not the
// control's (a window that the skin or its owner coloured before the control came).
class ContainerColourWatch : public QObject {
    Q_OBJECT
public:
    explicit ContainerColourWatch(QWidget& control);

Q_SIGNALS:
    void containerBackColourChanged(Long colour);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchParent();
    QWidget& control_;
    QWidget* watched_ = nullptr;
    bool shown_ = false;
};

}  // namespace vg::pressbox
