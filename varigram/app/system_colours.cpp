// Display elements as the palette roles that paint them: the button face is also the face of
// windows and boxes, the highlight the light edge, the shadow the dark edge; the menu element
// is the background of menus and the menu bar. Other elements have no role here.
#include "varigram/app/system_colours.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <optional>

#include "varigram/options/system_services.h"

namespace vg {

namespace {

// Setting the application's palette drops the palettes of widget classes: the menus' colour is
// kept here and set again each time.
std::optional<QColor>& menuColour() {
    static std::optional<QColor> colour;
    return colour;
}

QColor toColor(Long colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace

void SetSystemColours(const std::string& command) {
    QPalette palette = QApplication::palette();
    for (const SystemColour& change : SystemColourChanges(command)) {
        const QColor colour = toColor(change.colour);
        switch (change.element) {
            case kElementButtonFace:
                palette.setColor(QPalette::Button, colour);
                palette.setColor(QPalette::Window, colour);
                break;
            case kElementButtonShadow: palette.setColor(QPalette::Dark, colour); break;
            case kElementButtonHighlight: palette.setColor(QPalette::Light, colour); break;
            case kElementMenu: menuColour() = colour; break;
            default: break;
        }
    }
    QApplication::setPalette(palette);
    if (menuColour()) {
        QPalette menus = palette;
        menus.setColor(QPalette::Window, *menuColour());
        menus.setColor(QPalette::Button, *menuColour());
        QApplication::setPalette(menus, "QMenu");
        QApplication::setPalette(menus, "QMenuBar");
    }
}

}  // namespace vg
