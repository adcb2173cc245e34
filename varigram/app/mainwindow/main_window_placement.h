// The main window's place on the screen in the settings: the window seen as a placed window, and
// the keeper that saves its placement whenever the window is resized, moved or changes state.
#pragma once

#include <QObject>
#include <QTimer>
#include <string>

#include "shared/settings/window_placement.h"

class QMainWindow;

namespace vg {

class PlacedMainWindow : public PlacedWindow {
public:
    PlacedMainWindow(QMainWindow& window, std::string name) : window_(window), name_(std::move(name)) {}
    std::string windowName() const override { return name_; }
    bool isVisible() const override;
    WindowPlacement placement() const override;
    void setWindowState(Integer state) override;
    void moveTo(Single left, Single top) override;
    void moveTo(Single left, Single top, Single width, Single height) override;

private:
    QMainWindow& window_;
    std::string name_;
};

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
