/*
 * Supplies the small widgets of the print option controls and the base that gives those controls
 * colours and stored properties. ContainerColourWatch filters the events of a control and its
 * parent and signals the parent's Window colour, which lands in setBackColor like a colour set
 * from code. From there changeColour stores it, has the derived class apply it and announces it.
 */
#include "controls/pressbox/pressbox_parts.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/components/property_bag.h"
#include "platform/graphics/logic/system_colours.h"
#include "platform/graphics/painter_drawing.h"

namespace vg::pressbox {

// Qt sends the release to the label that took the press, so a press dragged off it and let go
// elsewhere is no click.
void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT clicked();
}

CaptionFrame::CaptionFrame(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {}

void CaptionFrame::setTitle(const QString& caption) {
    caption_ = caption;
    update();
}

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    // The edge is drawn dark, then light one pixel right and down. drawRect with a one pixel pen
    // reaches one pixel past the rectangle, hence the 2 taken off: at width 100 the dark line ends
    // at x 98, the light one at 99.
    const QRect edge(0, top, width() - 2, height() - top - 2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(edge);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(edge.translated(1, 1));
    if (caption_.isEmpty()) return;
    // The caption breaks the top edge, on the frame's own colour.
    const QRect text(8, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
    painter.fillRect(text, palette().color(QPalette::Window));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

UpDownButtons::UpDownButtons(QLineEdit& buddy, int minimum, int maximum, QWidget* parent)
    : QWidget(parent), buddy_(buddy), minimum_(minimum), maximum_(maximum), value_(minimum) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setObjectName(QStringLiteral("updCopiesUp"));
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(this);
    down_->setObjectName(QStringLiteral("updCopiesDown"));
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        column->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, [this] { step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

void UpDownButtons::step(int by) {
    bool whole = false;
    const int shown = buddy_.text().toInt(&whole);
    // A typed number counts only when whole and within the bounds. With bounds 1 to 99, value 5
    // and 12 in the box, up gives 13; with 200 or letters in the box it gives 6.
    const int from = whole && shown >= minimum_ && shown <= maximum_ ? shown : value_;
    const int to = std::clamp(from + by, minimum_, maximum_);
    // Written even when the value stays, which replaces an unusable entry. Handlers of the box's
    // textChanged still read the old value(), those of Change the new one.
    buddy_.setText(QString::number(to));
    if (to == value_) return;
    value_ = to;
    Q_EMIT Change();
}

ContainerColourWatch::ContainerColourWatch(QWidget& control) : QObject(&control), control_(control) {
    control.installEventFilter(this);
    watchParent();
}

void ContainerColourWatch::watchParent() {
    if (watched_ != nullptr) watched_->removeEventFilter(this);
    watched_ = control_.parentWidget();
    if (watched_ != nullptr) watched_->installEventFilter(this);
}

bool ContainerColourWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &control_ && event->type() == QEvent::ParentChange) watchParent();
    if (watched_ == nullptr) return false;
    const QColor container = watched_->palette().color(QPalette::Window);
    if (watched == watched_ && event->type() == QEvent::PaletteChange)
        Q_EMIT containerBackColourChanged(FromQColor(container.rgb()));
    // A container coloured before it got the control sends no PaletteChange for that, so the
    // colours are compared once, at the first show. Later shows leave a BackColor set from code
    // alone.
    if (watched == &control_ && event->type() == QEvent::Show && !shown_) {
        shown_ = true;
        if (container != control_.palette().color(QPalette::Window))
            Q_EMIT containerBackColourChanged(FromQColor(container.rgb()));
    }
    return false;
}

PrintOptionControl::PrintOptionControl(QWidget* parent)
    : QWidget(parent), backColor_(kSystemColourButtonFace), foreColor_(kSystemColourButtonText) {
    auto* watch = new ContainerColourWatch(*this);
    connect(watch, &ContainerColourWatch::containerBackColourChanged, this, &PrintOptionControl::setBackColor);
}

void PrintOptionControl::setBackColor(Long colour) { changeColour(backColor_, colour, "BackColor"); }
void PrintOptionControl::setForeColor(Long colour) { changeColour(foreColor_, colour, "ForeColor"); }

void PrintOptionControl::changeColour(Long& colour, Long to, const char* property) {
    // Stored first, because ApplyColours takes no argument and has to read the field. An equal
    // colour is not filtered out and raises PropertyChanged too.
    colour = to;
    ApplyColours();
    Q_EMIT PropertyChanged(QString::fromLatin1(property));
}

bool PrintOptionControl::WriteSharedProperty(PropertyBag& bag, const StoredProperty& p) const {
    const std::string key = p.key;
    if (key == "BackColor")
        bag.WriteProperty(p.key, backColor_, p.defaultValue);
    else if (key == "ForeColor")
        bag.WriteProperty(p.key, foreColor_, p.defaultValue);
    else if (key == "Enabled")
        bag.WriteProperty(p.key, isEnabled(), p.defaultValue);
    else
        return false;
    return true;
}

// Colours go into the fields without ApplyColours or PropertyChanged, so the caller must apply
// them after reading. Enabled goes through setEnabled, and changeEvent announces it when the state
// changes.
bool PrintOptionControl::TakeSharedProperty(const std::string& key, const Value& value) {
    if (key == "BackColor")
        backColor_ = value.toLong();
    else if (key == "ForeColor")
        foreColor_ = value.toLong();
    else if (key == "Enabled")
        setEnabled(value.toBoolean());
    else
        return false;
    return true;
}

void PrintOptionControl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) Q_EMIT PropertyChanged(QStringLiteral("Enabled"));
}

}  // namespace vg::pressbox
