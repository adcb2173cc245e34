/*
 * Applies a control's colours by changing a copy of the widget's palette and setting it back,
 * which keeps the other roles.
 */
#include "platform/graphics/control_colours.h"

#include <QPalette>
#include <QWidget>

#include "platform/graphics/screen_colours.h"

namespace vg {

void ShowBackColour(QWidget& widget, Long colour) {
    QPalette palette = widget.palette();
    const QColor shown = ScreenColour(colour);
    palette.setColor(QPalette::Window, shown);
    palette.setColor(QPalette::Button, shown);
    widget.setPalette(palette);
    // Without this, Qt does not fill the widget's background with the Window colour before
    // painting.
    widget.setAutoFillBackground(true);
}

void ShowForeColour(QWidget& widget, Long colour) {
    QPalette palette = widget.palette();
    const QColor shown = ScreenColour(colour);
    // The Disabled group is left alone, so a disabled control keeps its own text colour.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Active, role, shown);
        palette.setColor(QPalette::Inactive, role, shown);
    }
    widget.setPalette(palette);
}

}  // namespace vg
