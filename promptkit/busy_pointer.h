// The hourglass for the length of a scope: set as the scope starts, the pointer before it back on
// every way out.
#pragma once

#include <QApplication>

namespace vg::promptkit {

class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace vg::promptkit
