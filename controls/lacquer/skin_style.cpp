#include "controls/lacquer/skin_style.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTimer>

#include "controls/lacquer/logic/skin_colours.h"
#include "controls/lacquer/skin_images.h"
#include "controls/lacquer/skin_painters.h"

namespace vg::lacquer {

namespace {

// A default button draws its border only while the focus is on it or on no other command
// button, so default buttons are drawn again whenever the focus moves: later, as the focus also
// moves while windows are being destroyed.
void repaintDefaultButtons(QWidget* widget) {
    if (widget == nullptr) return;
    QTimer::singleShot(0, widget->window(), [window = QPointer<QWidget>(widget->window())] {
        if (window.isNull()) return;
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->isDefault()) button->update();
    });
}

}  // namespace

SkinStyle::SkinStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {
    setObjectName(QStringLiteral("Lacquer"));
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, [](QWidget* old, QWidget* now) {
            repaintDefaultButtons(old);
            if (now && (!old || now->window() != old->window())) repaintDefaultButtons(now);
        });
}

void ApplySkinColours(QPalette& palette) {
    palette.setColor(QPalette::Window, ToQColor(kSkinBackColour));
    palette.setColor(QPalette::Button, ToQColor(SkinButtonBackColour()));
}

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    if (LeftUnskinned(widget)) return QProxyStyle::drawPrimitive(element, option, painter, widget);
    switch (element) {
        case PE_IndicatorCheckBox:
            if (DrawSkinnedCheckGlyph(*option, painter, widget, false)) return;
            break;
        case PE_IndicatorRadioButton:
            if (DrawSkinnedCheckGlyph(*option, painter, widget, true)) return;
            break;
        case PE_FrameTabWidget:
            if (DrawSkinnedTabPage(*option, painter)) return;
            break;
        case PE_FrameTabBarBase:
            if (DrawSkinnedTabBarBase(*option, painter, widget)) return;
            break;
        case PE_PanelMenu: DrawSkinnedMenuPanel(*option, painter); return;
        default: break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SkinStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    if (LeftUnskinned(widget)) return QProxyStyle::drawControl(element, option, painter, widget);
    switch (element) {
        case CE_PushButton:
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
                if (DrawSkinnedPushButton(*this, *button, painter, widget)) return;
            break;
        case CE_SizeGrip:
            if (DrawSkinnedSizeGrip(painter, widget)) return;
            break;
        case CE_TabBarTabShape:
            if (DrawSkinnedTab(*option, painter, widget)) return;
            break;
        case CE_TabBarTabLabel:
            if (DrawSkinnedTabCaption(*baseStyle(), *option, painter, widget)) return;
            break;
        case CE_ComboBoxLabel:
            if (DrawSkinnedComboLabel(*baseStyle(), *option, painter, widget)) return;
            break;
        default: break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void SkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const {
    if (LeftUnskinned(widget)) return QProxyStyle::drawComplexControl(control, option, painter, widget);
    switch (control) {
        case CC_GroupBox:
            if (DrawSkinnedFrame(*this, *option, painter)) return;
            break;
        case CC_ScrollBar:
            if (DrawSkinnedScrollBar(*option, painter, widget)) return;
            break;
        case CC_ComboBox:
            if (DrawSkinnedCombo(*option, painter, widget)) return;
            break;
        case CC_ToolButton:
            if (DrawSkinnedTabScrollArrow(*option, painter, widget)) return;
            break;
        case CC_SpinBox:
            // The frame and the edit field are the desktop's; the buttons the skin's.
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            DrawSkinnedSpinButtons(*option, painter, widget);
            return;
        default: break;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

int SkinStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    if (LeftUnskinned(widget)) return QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return kCheckGlyphSize;
        case PM_ScrollBarExtent: return kSkinScrollBarExtent;
        case PM_ScrollBarSliderMin: return 8;
        // A dragged thumb springs back by the skin's own rule (see eventFilter).
        case PM_MaximumDragDistance: return -1;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect SkinStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
    if (LeftUnskinned(widget)) return QProxyStyle::subElementRect(element, option, widget);
    switch (element) {
        case SE_CheckBoxIndicator:
        case SE_RadioButtonIndicator: return SkinnedCheckGlyphRect(*option);
        case SE_TabWidgetTabBar: {
            QRect bar = QProxyStyle::subElementRect(element, option, widget);
            SkinnedTabBarPlace(*option, bar);
            return bar;
        }
        default: return QProxyStyle::subElementRect(element, option, widget);
    }
}

QRect SkinStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                const QWidget* widget) const {
    if (LeftUnskinned(widget)) return QProxyStyle::subControlRect(control, option, subControl, widget);
    QRect rect;
    switch (control) {
        case CC_GroupBox:
            if (SkinnedFrameRect(*option, subControl, rect)) return rect;
            break;
        case CC_ScrollBar:
            if (SkinnedScrollBarRect(*option, subControl, rect, widget)) return rect;
            break;
        case CC_SpinBox:
            if (SkinnedSpinBoxRect(*option, subControl, rect, widget)) return rect;
            break;
        case CC_ComboBox:
            if (SkinnedComboRect(*option, subControl, rect, widget)) return rect;
            break;
        default: break;
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

void SkinStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
        bar->installEventFilter(this);
        connect(bar, &QObject::destroyed, this, [](QObject* gone) { ForgetSkinnedScrollBar(gone); });
    }
}

void SkinStyle::unpolish(QWidget* widget) {
    if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
        bar->removeEventFilter(this);
        ForgetSkinnedScrollBar(bar);
    }
    QProxyStyle::unpolish(widget);
}

bool SkinStyle::eventFilter(QObject* watched, QEvent* event) {
    if (!LeftUnskinned(qobject_cast<QWidget*>(watched)) && TrackSkinnedScrollBar(watched, event)) return true;
    return QProxyStyle::eventFilter(watched, event);
}

QSize SkinStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
    if (LeftUnskinned(widget)) return QProxyStyle::sizeFromContents(type, option, size, widget);
    QSize grip;
    if (type == CT_SizeGrip && SkinnedSizeGripSize(widget, grip)) return grip;
    QSize tab = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_TabBarTab) SkinnedTabSize(*option, widget, tab);
    return tab;
}

}  // namespace vg::lacquer
