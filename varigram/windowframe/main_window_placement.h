// The main window's place on the screen in the settings: the window seen as a placed window, and
// the keeper that saves its placement whenever the window is resized, moved or changes state.
#pragma once

#include <QObject>
#include <QTimer>
#include <string>

#include "shared/widgets/placed_widget.h"

class QMainWindow;

namespace vg {

using PlacedMainWindow = PlacedWidget;

// Saves the placement after each resize, move and change of state. The changes of a drag come
// in bursts; they are saved once the burst has settled (a quarter of a second), so that dragging
// does not write the settings at every step. A hidden or minimised window saves nothing.
class PlacementKeeper : public QObject {
public:
    PlacementKeeper(QMainWindow& window, std::string name);
    bool savePending() const { return timer_.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PlacedMainWindow placed_;
    QTimer timer_;
};

}  // namespace vg
