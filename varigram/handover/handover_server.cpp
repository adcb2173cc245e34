/*
 * Joins the socket, the topic and the main window: requests reach topic_ through socket_, and
 * topic_ calls back here through its host methods. Claim begins listening, but the topic is
 * attached by Serve, so until then no request reaches the window. An accepted open starts
 * timMultiOpen_, whose ticks lead topic_ to OpenHandedFile. Stop undoes Serve, and the destructor
 * runs it before closing the socket.
 */
#include "varigram/handover/handover_server.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <system_error>

#include "runtime/flag_scope.h"

namespace vg {

HandOverServer::HandOverServer(QObject* parent) : QObject(parent), topic_(*this) {
    timMultiOpen_ = new QTimer(this);
    timMultiOpen_->setObjectName(QStringLiteral("timMultiOpen"));
    timMultiOpen_->setInterval(kOpenQueueIntervalMs);
    connect(timMultiOpen_, &QTimer::timeout, this, [this] {
        if (window_ != nullptr) topic_.QueueTimerTick();
    });
}

HandOverServer::~HandOverServer() {
    Stop();
    socket_.Close();
}

bool HandOverServer::Claim(const std::string& socketPath, std::string& why) {
    std::error_code ignored;
    // The removal's own error is dropped, so success and why rest on Listen alone.
    std::filesystem::remove(socketPath, ignored);
    return socket_.Listen(socketPath, why);
}

bool HandOverServer::claimed() const { return !socket_.path().empty(); }

void HandOverServer::Serve(HandOverMainWindow& window) {
    window_ = &window;
    socket_.SetTopic(&topic_);
}

void HandOverServer::Stop() {
    socket_.SetTopic(nullptr);
    timMultiOpen_->stop();
    window_ = nullptr;
}

void HandOverServer::ActivateMainWindow() {
    if (window_ != nullptr) window_->ActivateMainWindow();
}

void HandOverServer::EnableQueueTimer(bool enabled) {
    // Enabling a timer that runs keeps its beat: a stream of requests must not put its next turn
    // off again and again.
    if (enabled && window_ != nullptr) {
        if (!timMultiOpen_->isActive()) timMultiOpen_->start();
    } else {
        timMultiOpen_->stop();
    }
}

bool HandOverServer::ModalWindowUp() {
    return QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr;
}

void HandOverServer::KeepUntilOpenEnds(std::shared_ptr<void> windowSide) {
    if (opening_) keptUntilOpenEnds_ = std::move(windowSide);
}

void HandOverServer::OpenHandedFile(const std::string& entry) {
    if (window_ == nullptr) return;
    {
        const FlagScope opening(opening_);
        // The open can run the event loop, where Stop may set window_ to null, so window_ is not
        // used after this call.
        lastOpen_ = OpenHandedOverFile(entry, *window_);
    }
    // Released once opening_ has fallen and before the signal, so a window side handed over during
    // the open is let go before slots run.
    keptUntilOpenEnds_.reset();
    Q_EMIT handedFileDone();
}

void ActivateProgramWindow(QWidget* mainWindow, const std::function<void()>& restore) {
    if (mainWindow != nullptr && mainWindow->isMinimized() && restore) restore();
    QCoreApplication::processEvents();
    // Read after the events have run, since restoring can change the active window. An active
    // dialog is raised here rather than the main window behind it.
    QWidget* active = QApplication::activeWindow();
    if (active == nullptr) active = mainWindow;
    if (active == nullptr) return;
    active->raise();
    active->activateWindow();
    QCoreApplication::processEvents();
}

}  // namespace vg
