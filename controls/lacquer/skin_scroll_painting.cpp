// Scroll bars and spin boxes. A scroll bar is drawn from the skin's pieces with its thumb where the
// bar's range and position put it, and its parts lie where the picture shows them, so that the
// bar's own handling of the mouse works on the skinned picture. A tracker follows each bar's
// press: the part pressed, the pointer, the thumb that follows a drag and springs back to where
// it was grabbed once the pointer strays too far, and the movement keys held. A spin box shows
// its two buttons as a small vertical scroll bar at its right edge.
#include <QDateTimeEdit>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>
#include <QTableView>

#include "controls/lacquer/logic/scroll_bar_skin.h"
#include "controls/lacquer/logic/up_down_skin.h"
#include "controls/lacquer/skin_images.h"
#include "controls/lacquer/skin_painters.h"

namespace vg::lacquer {

namespace {

// What the tracker knows of one bar's press between two paints.
struct BarPress {
    QPoint pointer;
    bool captured = false;
    Long partAtCapture = scrollpart::kNone;
    int valueAtPress = 0;
    bool movementKeyHeld = false;
    bool caretShown = false;  // the caret is on the screen, at caretStart
    Long caretStart = 0;
    ScrollBarSkinState state;
};

// The keys that move a scroll bar's thumb.
bool isMovementKey(int key) {
    switch (key) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down: return true;
        default: return false;
    }
}

QHash<const QObject*, BarPress>& presses() {
    static QHash<const QObject*, BarPress> table;
    return table;
}

bool isVertical(const QStyleOptionSlider& option) { return option.orientation == Qt::Vertical; }

// A grid's own bar (a scroll area keeps its bars in a container inside the view), whose thumb is
// square.
bool isGridBar(const QWidget* widget) {
    const QWidget* container = widget != nullptr ? widget->parentWidget() : nullptr;
    return container != nullptr && qobject_cast<const QTableView*>(container->parentWidget()) != nullptr;
}

// The bar along its length, the arrows as long as the bar is thick.
ScrollBarGeometry barGeometry(const QStyleOptionSlider& option, const QWidget* widget) {
    const QRect r = option.rect;
    const bool vertical = isVertical(option);
    ScrollBarGeometry bar;
    bar.first = 0;
    bar.last = (vertical ? r.height() : r.width()) - 1;
    bar.top = 0;
    bar.bottom = (vertical ? r.width() : r.height()) - 1;
    bar.arrow = std::min<Long>(kSkinScrollBarExtent, (bar.last + 1) / 2);
    bar.min = option.minimum;
    bar.max = option.maximum;
    bar.largeChange = option.pageStep;
    bar.value = option.sliderPosition;
    bar.square = isGridBar(widget);
    return bar;
}

// A rectangle from first to last along the bar, across its whole thickness.
QRect alongBar(const QStyleOptionSlider& option, Long first, Long last) {
    const QRect r = option.rect;
    const int length = static_cast<int>(std::max<Long>(0, last - first + 1));
    if (isVertical(option)) return QRect(r.left(), r.top() + static_cast<int>(first), r.width(), length);
    return QRect(r.left() + static_cast<int>(first), r.top(), length, r.height());
}

Long alongOf(const QStyleOptionSlider& option, QPoint p) {
    return isVertical(option) ? p.y() - option.rect.top() : p.x() - option.rect.left();
}
Long acrossOf(const QStyleOptionSlider& option, QPoint p) {
    return isVertical(option) ? p.x() - option.rect.left() : p.y() - option.rect.top();
}

QStyleOptionSlider optionOf(const QScrollBar& bar) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.pageStep = bar.pageStep();
    option.sliderPosition = bar.sliderPosition();
    return option;
}

}  // namespace

bool DrawSkinnedScrollBar(const QStyleOptionComplex& complex, QPainter* painter, const QWidget* widget) {
    const auto* option = qstyleoption_cast<const QStyleOptionSlider*>(&complex);
    if (option == nullptr) return false;
    const ScrollBarGeometry bar = barGeometry(*option, widget);
    // Only the bars that the tracker follows keep a press; any other painting starts afresh.
    BarPress none;
    BarPress& press = qobject_cast<const QScrollBar*>(widget) != nullptr ? presses()[widget] : none;
    const ScrollBarPointer pointer{alongOf(*option, press.pointer), acrossOf(*option, press.pointer), press.captured,
                                   press.partAtCapture};
    const ScrollBarPaint paint = PaintScrollBar(bar, pointer, press.state);
    const bool enabled = option->state & QStyle::State_Enabled;
    painter->drawImage(option->rect.topLeft(), ToQImage(ScrollBarPicture(bar, paint, isVertical(*option), enabled)));
    // The focus caret on the thumb, while the bar has the focus in the active window, the mouse
    // does not hold it and no movement key is held down; made where the thumb then lies and left
    // there until it is made again.
    const bool focused = (option->state & QStyle::State_HasFocus) && widget != nullptr && widget->isActiveWindow();
    const CaretChange change = DecideFocusCaret(focused && !press.captured && !press.movementKeyHeld,
                                                widget != nullptr && widget->isVisible(), press.captured, press.state);
    if (change == CaretChange::create) press.caretStart = paint.thumbStart;
    if (change == CaretChange::destroy || !focused) press.caretShown = false;
    if (change == CaretChange::create) press.caretShown = true;
    if (press.caretShown && enabled) {
        Thumb thumb = ComputeThumb(bar);
        thumb.start = press.caretStart;
        const SkinRect c = FocusCaretRect(bar, thumb, isVertical(*option));
        const QRect caret(option->rect.left() + static_cast<int>(c.left), option->rect.top() + static_cast<int>(c.top),
                          static_cast<int>(c.width), static_cast<int>(c.height));
        painter->fillRect(caret, QBrush(Qt::black, Qt::Dense4Pattern));
    }
    return true;
}

bool SkinnedScrollBarRect(const QStyleOptionComplex& complex, int subControl, QRect& rect, const QWidget* widget) {
    const auto* option = qstyleoption_cast<const QStyleOptionSlider*>(&complex);
    if (option == nullptr) return false;
    const ScrollBarGeometry bar = barGeometry(*option, widget);
    const Thumb thumb = ComputeThumb(bar);
    const Long A = bar.arrow, end = bar.last, thumbEnd = thumb.start + thumb.length - 1;
    switch (subControl) {
        case QStyle::SC_ScrollBarSubLine: rect = alongBar(*option, 0, A - 1); return true;
        case QStyle::SC_ScrollBarAddLine: rect = alongBar(*option, end - A + 1, end); return true;
        case QStyle::SC_ScrollBarSubPage: rect = alongBar(*option, A, thumb.start - 1); return true;
        case QStyle::SC_ScrollBarAddPage: rect = alongBar(*option, thumbEnd + 1, end - A); return true;
        case QStyle::SC_ScrollBarSlider: rect = alongBar(*option, thumb.start, thumbEnd); return true;
        case QStyle::SC_ScrollBarGroove: rect = alongBar(*option, A, end - A); return true;
        default: rect = QRect(); return true;
    }
}

bool TrackSkinnedScrollBar(QObject* watched, QEvent* event) {
    auto* bar = qobject_cast<QScrollBar*>(watched);
    if (bar == nullptr) return false;
    BarPress& press = presses()[bar];
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            const QStyleOptionSlider option = optionOf(*bar);
            press.pointer = mouse->position().toPoint();
            press.captured = true;
            press.partAtCapture = ScrollBarPartAt(barGeometry(option, bar), alongOf(option, press.pointer),
                                                  acrossOf(option, press.pointer));
            press.valueAtPress = bar->value();
            bar->update();
            return false;
        }
        case QEvent::MouseMove: {
            if (!press.captured) return false;
            press.pointer = static_cast<QMouseEvent*>(event)->position().toPoint();
            bar->update();
            if (!bar->isSliderDown()) return false;
            const QStyleOptionSlider option = optionOf(*bar);
            if (InThumbTrackingZone(barGeometry(option, bar), alongOf(option, press.pointer),
                                    acrossOf(option, press.pointer)))
                return false;
            // Too far from the bar: the thumb goes back to where it was grabbed until the pointer
            // comes back.
            bar->setSliderPosition(press.valueAtPress);
            return true;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!isMovementKey(key->key()) || key->isAutoRepeat()) return false;
            press.movementKeyHeld = event->type() == QEvent::KeyPress;
            bar->update();
            return false;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
            press.captured = false;
            press.pointer = static_cast<QMouseEvent*>(event)->position().toPoint();
            bar->update();
            return false;
        default: return false;
    }
}

void ForgetSkinnedScrollBar(const QObject* bar) { presses().remove(bar); }

// Spin boxes: the buttons' column at the right, inside the frame, the up button down to the
// middle row and the down button below it. A date picker with spin buttons keeps the desktop's
// look, as it does with the skin of drop-down controls.
namespace {

bool skinnedSpinBox(const QStyleOptionSpinBox* option, const QWidget* widget) {
    return option != nullptr && option->buttonSymbols != QAbstractSpinBox::NoButtons &&
           qobject_cast<const QDateTimeEdit*>(widget) == nullptr;
}

QRect upDownColumn(const QStyleOptionSpinBox& option) {
    const QRect r = option.rect;
    const int inset = option.frame ? 1 : 0;
    return QRect(r.right() - inset - kSkinScrollBarExtent + 1, r.top() + inset, kSkinScrollBarExtent,
                 r.height() - 2 * inset);
}

}  // namespace

bool DrawSkinnedSpinButtons(const QStyleOptionComplex& complex, QPainter* painter, const QWidget* widget) {
    const auto* option = qstyleoption_cast<const QStyleOptionSpinBox*>(&complex);
    if (!skinnedSpinBox(option, widget)) return false;
    const QRect column = upDownColumn(*option);
    Long pressed = scrollpart::kNone;
    if (option->state & QStyle::State_Sunken) {
        const Long half = column.height() / 2;
        if (option->activeSubControls & QStyle::SC_SpinBoxUp)
            pressed = UpDownPressedPart(false, column.height(), 0, true);
        else if (option->activeSubControls & QStyle::SC_SpinBoxDown)
            pressed = UpDownPressedPart(false, column.height(), half + 1, true);
    }
    const bool enabled = option->state & QStyle::State_Enabled;
    painter->drawImage(column.topLeft(),
                       ToQImage(BuildUpDownSkin(false, column.width(), column.height(), pressed, enabled)));
    return true;
}

bool SkinnedSpinBoxRect(const QStyleOptionComplex& complex, int subControl, QRect& rect, const QWidget* widget) {
    const auto* option = qstyleoption_cast<const QStyleOptionSpinBox*>(&complex);
    if (!skinnedSpinBox(option, widget)) return false;
    const QRect column = upDownColumn(*option);
    // The up button takes the rows that a press shows as the up button: down to the middle one.
    const int upRows = column.height() / 2 + 1;
    switch (subControl) {
        case QStyle::SC_SpinBoxUp: rect = QRect(column.left(), column.top(), column.width(), upRows); return true;
        case QStyle::SC_SpinBoxDown:
            rect = QRect(column.left(), column.top() + upRows, column.width(), column.height() - upRows);
            return true;
        case QStyle::SC_SpinBoxEditField: {
            const QRect r = option->rect;
            const int inset = option->frame ? 2 : 0;
            rect =
                QRect(r.left() + inset, r.top() + inset, column.left() - r.left() - inset - 1, r.height() - 2 * inset);
            return true;
        }
        default: return false;
    }
}

}  // namespace vg::lacquer
