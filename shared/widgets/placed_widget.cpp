/*
 * Translates between a Qt window's pixels and the twips of a placement, in both directions, at the
 * default 96 dots per inch.
 */
#include "shared/widgets/placed_widget.h"

#include <QWidget>

namespace vg {

bool PlacedWidget::isVisible() const { return window_.isVisible(); }

WindowPlacement PlacedWidget::placement() const {
    WindowPlacement p;
    p.state = window_.isMinimized() ? kWindowMinimised : window_.isMaximized() ? kWindowMaximised : kWindowNormal;
    // For a maximised or minimised window this is the place it returns to, not the one it fills
    // now; without a valid normal geometry the current one serves.
    const QRect normal = window_.normalGeometry().isValid() ? window_.normalGeometry() : window_.geometry();
    p.left = PixelsToTwips(normal.x());
    p.top = PixelsToTwips(normal.y());
    p.width = PixelsToTwips(normal.width());
    p.height = PixelsToTwips(normal.height());
    return p;
}

// A minimised state matches neither test and leaves the window as it is.
void PlacedWidget::setWindowState(Integer state) {
    if (state == kWindowMaximised) window_.setWindowState(Qt::WindowMaximized);
    if (state == kWindowNormal) window_.setWindowState(Qt::WindowNoState);
}

void PlacedWidget::moveTo(Single left, Single top) { window_.move(int(TwipsToPixels(left)), int(TwipsToPixels(top))); }

void PlacedWidget::moveTo(Single left, Single top, Single width, Single height) {
    window_.setGeometry(int(TwipsToPixels(left)), int(TwipsToPixels(top)), int(TwipsToPixels(width)),
                        int(TwipsToPixels(height)));
}

}  // namespace vg
