/*
 * Blocks the caller in a local event loop, which ends at a timer or, if sooner, at a readable
 * descriptor.
 */
#include "shared/windows/event_pause.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>

namespace vg {

void PauseLettingEventsThrough(double seconds) { PauseLettingEventsThroughUntilReadable(seconds, -1); }

void PauseLettingEventsThroughUntilReadable(double seconds, int file) {
    QEventLoop loop;
    // Zero or negative seconds give a timer of 0 ms, so the loop still runs briefly before it
    // quits.
    QTimer::singleShot(seconds > 0 ? static_cast<int>(seconds * 1000) : 0, &loop, &QEventLoop::quit);
    std::unique_ptr<QSocketNotifier> readable;
    if (file >= 0) {
        readable = std::make_unique<QSocketNotifier>(file, QSocketNotifier::Read);
        QObject::connect(readable.get(), &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    }
    loop.exec();
}

}  // namespace vg
