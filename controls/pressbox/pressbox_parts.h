// What the three print option controls share: a label or picture that takes clicks, the pair of
// up and down buttons of the copies box, and the colours a control applies to itself.
#pragma once

#include <QLabel>
#include <QWidget>
#include <string>

#include "runtime/basic_types.h"

class QLineEdit;
class QToolButton;

namespace vg {
class PropertyBag;
struct StoredProperty;
class Value;
}  // namespace vg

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

// A print option control: its back and fore colours, which it applies to itself and its parts
// and whose back colour follows the container's, its Enabled state, and the stored properties of
// the three (BackColor, ForeColor, Enabled). Each change of a property says so.
class PrintOptionControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(Long BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(Long ForeColor READ ForeColor WRITE setForeColor)

public:
    Long BackColor() const { return backColor_; }
    void setBackColor(Long colour);
    Long ForeColor() const { return foreColor_; }
    void setForeColor(Long colour);

Q_SIGNALS:
    void PropertyChanged(const QString& key);

protected:
    explicit PrintOptionControl(QWidget* parent);

    // The colours shown on the control's parts and pictures.
    virtual void ApplyColours() = 0;
    // Writes a property the three share into the bag; false for another key.
    bool WriteSharedProperty(PropertyBag& bag, const StoredProperty& key) const;
    // Takes a stored value of a property the three share; false for another key.
    bool TakeSharedProperty(const std::string& key, const Value& value);

    void changeEvent(QEvent* event) override;

    Long backColor_;
    Long foreColor_;

private:
    void changeColour(Long& colour, Long to, const char* property);
};

}  // namespace vg::pressbox
