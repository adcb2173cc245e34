// Waiting in a window test for something the event loop brings about: the events run while the
// condition is false, for at most the given time.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <functional>

namespace vg::testing {

// True once done() answers true; false when it still answers false after mostMilliseconds.
inline bool WaitUntil(const std::function<bool()>& done, int mostMilliseconds = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > mostMilliseconds) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

}  // namespace vg::testing
