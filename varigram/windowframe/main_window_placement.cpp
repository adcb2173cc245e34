#include "varigram/windowframe/main_window_placement.h"

#include <QEvent>
#include <QMainWindow>

#include "runtime/errors.h"

namespace vg {

PlacementKeeper::PlacementKeeper(QMainWindow& window, std::string name)
    : QObject(&window), placed_(window, std::move(name)) {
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
