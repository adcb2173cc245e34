// An exception that leaves an event handler would otherwise go through Qt's own frames, which
// cannot carry it: Qt ends the program, and every unsaved change is lost. Caught at the delivery
// of the one event, it unwinds only the handler; the code around it (a command waiting on a box,
// the event loop) goes on as if the handler had returned.
#include "varigram/app/program_application.h"

#include <QEvent>
#include <QMetaEnum>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <exception>

#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

// A report like the last one that comes this soon after its box closed is the same failure
// again (a repaint that fails once the box has gone): it is not shown again.
constexpr qint64 kRepeatQuietMs = 3000;

std::string nameOf(const QObject* object) {
    const QString name = object->objectName();
    const std::string className = object->metaObject()->className();
    if (name.isEmpty()) return className;
    return name.toStdString() + " (" + className + ")";
}

}  // namespace

std::string EventPlace(const QObject* receiver, const QEvent* event) {
    const char* key = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
    std::string place = "the " + (key != nullptr ? std::string(key) : "#" + std::to_string(int(event->type()))) +
                        " event of " + (receiver != nullptr ? nameOf(receiver) : std::string("no object"));
    const auto* widget = qobject_cast<const QWidget*>(receiver);
    const QWidget* window = widget != nullptr ? widget->window() : nullptr;
    if (window != nullptr && window != widget && !window->objectName().isEmpty())
        place += " in " + window->objectName().toStdString();
    return place;
}

std::string EscapedErrorReport(const std::string& what, const std::string& place) {
    return "The program could not finish " + place + ":\r\n\r\n" + what +
           "\r\n\r\nThe program goes on running with every chart that is open. "
           "Saving your charts now is advisable.";
}

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
    // What a handler that failed half-way had marked busy is put back at the outermost delivery;
    // a command further out, waiting on a box, keeps its own busy state.
    const bool outermost = depth_ == 0;
    const Integer busyBefore = coreState().BusyState;
    struct Depth {
        int& d;
        explicit Depth(int& depth) : d(depth) { ++d; }
        ~Depth() { --d; }
    } depth(depth_);
    std::string what;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "An error of unknown kind.";
    }
    if (outermost) EndBusy(busyBefore);
    report(what, receiver, event);
    return false;
}

void ProgramApplication::report(const std::string& what, QObject* receiver, const QEvent* event) {
    ++caught_;
    const std::string text = EscapedErrorReport(what, EventPlace(receiver, event));
    if (boxShown_ || !pending_.empty()) return;
    if (text == lastShown_ && sinceBox_.isValid() && sinceBox_.elapsed() < kRepeatQuietMs) return;
    std::fprintf(stderr, "varigram: %s\n", text.c_str());
    pending_ = text;
    // The box comes once the failed delivery is over: a box inside a paint would paint again
    // inside it.
    QTimer::singleShot(0, this, [this] { showReport(); });
}

void ProgramApplication::showReport() {
    if (pending_.empty()) return;
    const std::string text = std::move(pending_);
    pending_.clear();
    lastShown_ = text;
    struct BoxShown {
        ProgramApplication& app;
        explicit BoxShown(ProgramApplication& a) : app(a) { app.boxShown_ = true; }
        ~BoxShown() {
            app.boxShown_ = false;
            app.sinceBox_.start();
        }
    } shown(*this);
    windows().messages.ShowMessage(text, kBoxCritical, "");
}

}  // namespace vg
