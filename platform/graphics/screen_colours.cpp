#include "platform/graphics/screen_colours.h"

#include <QGuiApplication>
#include <QPalette>

#include "platform/graphics/logic/system_colours.h"
#include "platform/graphics/painter_drawing.h"

namespace vg {

namespace {

// The palette's colour for a display element of the desktop; elements without a like role take
// the window colour.
QColor paletteColour(int element) {
    const QPalette palette = QGuiApplication::palette();
    switch (element) {
        case 4: return palette.color(QPalette::Window);            // menu
        case 5: return palette.color(QPalette::Base);              // window
        case 7: return palette.color(QPalette::WindowText);        // menu text
        case 8: return palette.color(QPalette::Text);              // window text
        case 13: return palette.color(QPalette::Highlight);        // highlight
        case 14: return palette.color(QPalette::HighlightedText);  // highlighted text
        case 15: return palette.color(QPalette::Button);           // button face
        case 16: return palette.color(QPalette::Dark);             // button shadow
        case 17: return palette.color(QPalette::Disabled, QPalette::Text);
        case 18: return palette.color(QPalette::ButtonText);  // button text
        case 20: return palette.color(QPalette::Light);       // button highlight
        case 21: return palette.color(QPalette::Shadow);      // dark shadow
        case 22: return palette.color(QPalette::Midlight);    // light 3D
        case 23: return palette.color(QPalette::ToolTipText);
        case 24: return palette.color(QPalette::ToolTipBase);
        default: return palette.color(QPalette::Window);
    }
}

}  // namespace

QColor ScreenColour(Long colour) {
    return IsSystemColour(colour) ? paletteColour(SystemColourElement(colour)) : ToQColor(colour);
}

}  // namespace vg
