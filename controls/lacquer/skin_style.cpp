#include "controls/lacquer/skin_style.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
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
    switch (element) {
        case PE_IndicatorCheckBox:
            if (DrawSkinnedCheckGlyph(*option, painter, widget, false)) return;
            break;
        case PE_IndicatorRadioButton:
            if (DrawSkinnedCheckGlyph(*option, painter, widget, true)) return;
            break;
        default: break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SkinStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    switch (element) {
        case CE_PushButton:
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
                if (DrawSkinnedPushButton(*this, *button, painter, widget)) return;
            break;
        case CE_SizeGrip:
            if (DrawSkinnedSizeGrip(painter, widget)) return;
            break;
        default: break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void SkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const {
    if (control == CC_GroupBox && DrawSkinnedFrame(*this, *option, painter)) return;
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

int SkinStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return kCheckGlyphSize;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect SkinStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
    switch (element) {
        case SE_CheckBoxIndicator:
        case SE_RadioButtonIndicator: return SkinnedCheckGlyphRect(*option);
        default: return QProxyStyle::subElementRect(element, option, widget);
    }
}

QRect SkinStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                const QWidget* widget) const {
    QRect rect;
    if (control == CC_GroupBox && SkinnedFrameRect(*option, subControl, rect)) return rect;
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

QSize SkinStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
    QSize grip;
    if (type == CT_SizeGrip && SkinnedSizeGripSize(widget, grip)) return grip;
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

}  // namespace vg::lacquer
