// A window's own skin properties are dynamic properties of the window's widget, read by the
// style as it draws.
#include <QCoreApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>

#include "controls/lacquer/logic/skin_tokens.h"
#include "controls/lacquer/skin.h"
#include "controls/lacquer/skin_painters.h"

namespace vg::lacquer {

namespace {

constexpr const char* kDoNotSkinOnFormLoad = "DoNotSkinOnFormLoad";
constexpr const char* kAvoidControls = "AvoidControls_CommaSeparated";
constexpr const char* kStoreSkins = "StoreSkins";

std::string avoidedOf(const QWidget& window) { return window.property(kAvoidControls).toString().toStdString(); }

// The style's answers for the widget change: its size, its parts' places and its pictures.
void restyle(QWidget& widget) {
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(&widget, &change);
    widget.updateGeometry();
    widget.update();
}

}  // namespace

void SetWindowSkinProperties(QWidget& window, const WindowSkinProperties& properties) {
    window.setProperty(kDoNotSkinOnFormLoad, properties.doNotSkinOnFormLoad);
    window.setProperty(kAvoidControls, QString::fromStdString(properties.avoidControls));
    window.setProperty(kStoreSkins, properties.storeSkins);
    // The parts before the controls they belong to, so that a control lays out its parts anew.
    const QList<QWidget*> children = window.findChildren<QWidget*>();
    for (auto child = children.rbegin(); child != children.rend(); ++child) restyle(**child);
    restyle(window);
}

WindowSkinProperties WindowSkinPropertiesOf(const QWidget& window) {
    WindowSkinProperties p;
    p.doNotSkinOnFormLoad = window.property(kDoNotSkinOnFormLoad).toBool();
    p.avoidControls = avoidedOf(window);
    const QVariant store = window.property(kStoreSkins);
    p.storeSkins = !store.isValid() || store.toBool();
    return p;
}

bool LeftUnskinned(const QWidget* widget) {
    if (widget == nullptr) return false;
    const QWidget* window = widget->window();
    const QVariant avoided = window->property(kAvoidControls);
    if (!avoided.isValid()) return false;
    const std::string list = avoided.toString().toStdString();
    if (list.empty()) return false;
    for (const QWidget* w = widget; w != nullptr && w != window; w = w->parentWidget())
        if (IsAvoidedControl(list, w->objectName().toStdString())) return true;
    return false;
}

bool WindowStoresSkins(const QWidget* widget) {
    if (widget == nullptr) return true;
    const QVariant store = widget->window()->property(kStoreSkins);
    return !store.isValid() || store.toBool();
}

}  // namespace vg::lacquer
