/*
 * Keeps each control's back colour in a dynamic Qt property, paints and reports the slider bar,
 * and gives the strip's owner a view of the tabs counted from 1. The tab objects hold no text or
 * state: they pass each call to the strip's inner tab bar with the index lowered by one. Selecting
 * goes through the strip's selectTab instead, so that the click bookkeeping there takes part.
 */
#include "controls/tabrail/rail_parts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/graphics/control_colours.h"
#include "platform/graphics/logic/system_colours.h"
#include "platform/graphics/screen_colours.h"
#include "shared/windows/typed_captions.h"

namespace vg::tabrail {

namespace {
// Kept apart from any BackColor property the control declares itself.
constexpr const char* kBackColourProperty = "railBackColour";
}  // namespace

Long BackColourOf(const QWidget& control) {
    const QVariant colour = control.property(kBackColourProperty);
    // Before the first SetBackColourOf the property is invalid, and the control counts as button
    // face.
    return colour.isValid() ? static_cast<Long>(colour.toLongLong()) : kSystemColourButtonFace;
}

void SetBackColourOf(QWidget& control, Long colour) {
    control.setProperty(kBackColourProperty, QVariant::fromValue<qlonglong>(colour));
    ShowBackColour(control, colour);
    control.update();
}

// ---- GraphicalCheckBox ----

GraphicalCheckBox::GraphicalCheckBox(QWidget* parent) : QToolButton(parent) {
    setCheckable(true);
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setFocusPolicy(Qt::TabFocus);
}

void GraphicalCheckBox::setValue(Long value) {
    // Setting the value already held raises no Click, so a handler may set it again without a
    // loop.
    if (value == value_) return;
    value_ = value;
    {
        // Silences the signals setChecked would send. The block must end before Click, which this
        // same object emits and which would be lost too. Going from 1 to 2 leaves the button
        // checked but still raises Click.
        const QSignalBlocker quiet(this);
        setChecked(value_ != 0);
    }
    Q_EMIT Click();
}

// Qt calls this for a click in place of its own toggling, so the value leads and the pressed look
// follows: 0 becomes 1, while 1 and 2 become 0.
void GraphicalCheckBox::nextCheckState() { setValue(value_ == 0 ? 1 : 0); }

// ---- SliderBar ----

SliderBar::SliderBar(QWidget* parent) : QWidget(parent) { setCursor(Qt::SizeVerCursor); }

void SliderBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ScreenColour(BackColourOf(*this)));
    // Row 1 light, rows 6 and 7 dark: a raised edge along the bar.
    const int w = width();
    p.fillRect(0, 1, w, 1, ScreenColour(kSystemColourButtonHighlight));
    p.fillRect(0, 6, w, 1, ScreenColour(kSystemColourButtonShadow));
    p.fillRect(0, 7, w, 1, Qt::black);
}

void SliderBar::mousePressEvent(QMouseEvent* event) {
    Q_EMIT pressed(event->button(), event->globalPosition().toPoint());
}
void SliderBar::mouseMoveEvent(QMouseEvent* event) { Q_EMIT moved(event->globalPosition().toPoint()); }
void SliderBar::mouseReleaseEvent(QMouseEvent* event) { Q_EMIT released(event->globalPosition().toPoint()); }

// ---- RailTab and RailTabs ----

// A tab shows its caption as it is given: a chart's title or file name, "&" and all.
QString RailTab::Caption() const { return TypedText(strip_->tabStrip_->tabText(index_ - 1)); }
void RailTab::setCaption(const QString& caption) {
    const QString shown = TypedCaption(caption);
    // Compares in the bar's own form of the caption, so an unchanged caption does not make the bar
    // lay itself out again.
    if (strip_->tabStrip_->tabText(index_ - 1) != shown) strip_->tabStrip_->setTabText(index_ - 1, shown);
}
QString RailTab::ToolTipText() const { return strip_->tabStrip_->tabToolTip(index_ - 1); }
void RailTab::setToolTipText(const QString& text) { strip_->tabStrip_->setTabToolTip(index_ - 1, text); }
QString RailTab::Tag() const { return strip_->tabStrip_->tabData(index_ - 1).toString(); }
void RailTab::setTag(const QString& tag) { strip_->tabStrip_->setTabData(index_ - 1, tag); }
bool RailTab::Selected() const { return strip_->tabStrip_->currentIndex() == index_ - 1; }
void RailTab::setSelected(bool selected) {
    // Passing false does nothing: a tab loses its selection when another one is selected.
    if (selected && !Selected()) strip_->selectTab(index_);
}

QTabBar& RailTabs::bar() const { return *strip_.tabStrip_; }
Integer RailTabs::Count() const { return static_cast<Integer>(bar().count()); }
void RailTabs::Clear() {
    while (bar().count() > 0) bar().removeTab(bar().count() - 1);
}
// addTab returns an index from 0, hence the 1 added. The object keeps just that number, so once an
// earlier tab is removed it stands for a different tab.
RailTab RailTabs::Add() { return RailTab(strip_, static_cast<Integer>(bar().addTab(QString()) + 1)); }
RailTab RailTabs::Item(Integer index) const { return RailTab(strip_, index); }

}  // namespace vg::tabrail
