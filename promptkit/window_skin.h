// The one place where the skinning control attaches to this library's windows. Every
// window calls skinWindowOnLoad when it has laid out its controls and asks skinBackColor
// for the colour behind its pictures. Until a skin is installed the windows keep the
// style's own look.
#pragma once

#include <memory>

// The library exports what this header declares.
#pragma GCC visibility push(default)

class QColor;
class QWidget;

namespace vg::promptkit {

class WindowSkin {
public:
    virtual ~WindowSkin() = default;
    // Starts skinning the window's controls (the skinning control's start on load).
    virtual void startSkinning(QWidget& window) = 0;
    // The skin's back colour for the window.
    virtual QColor backColor(const QWidget& window) const = 0;
};

// Installs the skin for every window shown from now on; an empty pointer removes it.
void installWindowSkin(std::shared_ptr<WindowSkin> skin);

void skinWindowOnLoad(QWidget& window);
QColor skinBackColor(const QWidget& window);

// Design sizes are in twips: 15 to a pixel at 96 dpi.
inline constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) {
    return (twips + (twips >= 0 ? kTwipsPerPixel / 2 : -kTwipsPerPixel / 2)) / kTwipsPerPixel;
}

}  // namespace vg::promptkit

#pragma GCC visibility pop
