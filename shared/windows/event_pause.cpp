#include "shared/windows/event_pause.h"

#include <QEventLoop>
#include <QTimer>

namespace vg {

void PauseLettingEventsThrough(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(seconds > 0 ? static_cast<int>(seconds * 1000) : 0, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace vg
