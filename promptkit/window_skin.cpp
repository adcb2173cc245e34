// Without a skin, windows keep the platform style and the picture boxes take the
// window's own background colour.
#include "promptkit/window_skin.h"

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <utility>

namespace vg::promptkit {

namespace {

std::shared_ptr<WindowSkin>& installedSkin() {
    static std::shared_ptr<WindowSkin> skin;
    return skin;
}

}  // namespace

void installWindowSkin(std::shared_ptr<WindowSkin> skin) { installedSkin() = std::move(skin); }

void skinWindowOnLoad(QWidget& window) {
    if (const auto& skin = installedSkin()) {
        skin->startSkinning(window);
    }
}

QColor skinBackColor(const QWidget& window) {
    if (const auto& skin = installedSkin()) {
        return skin->backColor(window);
    }
    return window.palette().color(QPalette::Window);
}

}  // namespace vg::promptkit
