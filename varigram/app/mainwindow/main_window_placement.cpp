/*
 * Presents the main window as a placed window, converting between Qt's pixels and the twips of the
 * settings, and saves its placement after changes. PlacementKeeper watches the window's events and
 * restarts a timer at each one; the save runs when the timer ends.
 */
#include "varigram/app/mainwindow/main_window_placement.h"

#include <QEvent>
#include <QMainWindow>

#include "runtime/errors.h"

namespace vg {

bool PlacedMainWindow::isVisible() const { return window_.isVisible(); }

WindowPlacement PlacedMainWindow::placement() const {
    WindowPlacement p;
    p.state = window_.isMinimized() ? kWindowMinimised : window_.isMaximized() ? kWindowMaximised : kWindowNormal;
    // For a maximised or minimised window this is the place it returns to, not the one it fills
    // now.
    const QRect normal = window_.normalGeometry().isValid() ? window_.normalGeometry() : window_.geometry();
    p.left = PixelsToTwips(normal.x());
    p.top = PixelsToTwips(normal.y());
    p.width = PixelsToTwips(normal.width());
    p.height = PixelsToTwips(normal.height());
    return p;
}

// Other states, such as minimised, are ignored, so a window is not restored as minimised.
void PlacedMainWindow::setWindowState(Integer state) {
    if (state == kWindowMaximised) window_.setWindowState(Qt::WindowMaximized);
    if (state == kWindowNormal) window_.setWindowState(Qt::WindowNoState);
}

void PlacedMainWindow::moveTo(Single left, Single top) {
    window_.move(int(TwipsToPixels(left)), int(TwipsToPixels(top)));
}

void PlacedMainWindow::moveTo(Single left, Single top, Single width, Single height) {
    window_.setGeometry(int(TwipsToPixels(left)), int(TwipsToPixels(top)), int(TwipsToPixels(width)),
                        int(TwipsToPixels(height)));
}

PlacementKeeper::PlacementKeeper(QMainWindow& window, std::string name)
    : QObject(&window), placed_(window, std::move(name)) {
    // Each start() begins the wait anew: events at 0, 100 and 200 ms give one save, at about 450
    // ms.
    timer_.setSingleShot(true);
    timer_.setInterval(250);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // A setting that cannot be written now is written at the next change or at the end.
        ResumeNext steps;
        steps.step([this] { SaveWindowPlacement(placed_); });
    });
    window.installEventFilter(this);
}

bool PlacementKeeper::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize || type == QEvent::Move || type == QEvent::WindowStateChange) timer_.start();
    return QObject::eventFilter(watched, event);
}

}  // namespace vg
