// A top-level Qt window (main window or dialog) as a window whose place on the screen the
// settings keep under its name: its state, and its normal position and size in twips.
#pragma once

#include <string>

#include "shared/settings/window_placement.h"

class QWidget;

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

class PlacedWidget : public PlacedWindow {
public:
    PlacedWidget(QWidget& window, std::string name) : window_(window), name_(std::move(name)) {}
    std::string windowName() const override { return name_; }
    bool isVisible() const override;
    WindowPlacement placement() const override;
    void setWindowState(Integer state) override;
    void moveTo(Single left, Single top) override;
    void moveTo(Single left, Single top, Single width, Single height) override;

private:
    QWidget& window_;
    std::string name_;
};

}  // namespace vg

#pragma GCC visibility pop
