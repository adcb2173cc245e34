// The running copy's side of the hand-over: it claims the socket at start-up, so that a
// second start finds it at once, and serves the "System" topic once the main window has loaded
// and called Serve. The queue timer feeds the requested files to the main window one at a time.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "varigram/handover/logic/dde_open.h"
#include "varigram/handover/logic/system_topic.h"
#include "varigram/handover/topic_socket.h"

class QTimer;
class QWidget;

namespace vg {

// What the main window gives the server: the open of a handed file, and its coming to the front.
class HandOverMainWindow : public DdeOpenWindow {
public:
    // Restores the window when it is minimised and brings the program's active window to the front.
    virtual void ActivateMainWindow() = 0;
};

class HandOverServer : public QObject, private SystemTopicHost {
    Q_OBJECT
public:
    explicit HandOverServer(QObject* parent = nullptr);
    ~HandOverServer() override;

    // Listens on the socket; false with why when it cannot (another copy listens on it: the
    // caller has checked that none does, so a socket file there is one left by a copy that
    // died, and it is removed first).
    bool Claim(const std::string& socketPath, std::string& why);
    bool claimed() const;

    // The main window has loaded: conversations are taken from now on.
    void Serve(HandOverMainWindow& window);
    // The main window unloads: conversations are refused again and the queue stops.
    void Stop();
    // A handed file's open can run the event loop, and the session's end can come in it: the
    // window that stops serving then hands its side of the hand-over here, which keeps it until
    // that open has returned. Outside an open it is released at once.
    void KeepUntilOpenEnds(std::shared_ptr<void> windowSide);

    SystemTopic& topic() { return topic_; }
    TopicSocketServer& socket() { return socket_; }
    QTimer* queueTimer() const { return timMultiOpen_; }
    // The outcome of the last handed file, for the window and for tests.
    const DdeOpenResult& lastOpen() const { return lastOpen_; }

Q_SIGNALS:
    // A handed file has been opened, switched to or refused; lastOpen says which.
    void handedFileDone();

private:
    void ActivateMainWindow() override;
    void EnableQueueTimer(bool enabled) override;
    void OpenHandedFile(const std::string& entry) override;
    bool ModalWindowUp() override;

    TopicSocketServer socket_;
    SystemTopic topic_;
    QTimer* timMultiOpen_ = nullptr;
    HandOverMainWindow* window_ = nullptr;
    bool opening_ = false;
    std::shared_ptr<void> keptUntilOpenEnds_;
    DdeOpenResult lastOpen_;
};

// Activation as most main windows want it: restore from minimised (restore is called for that,
// with the window's saved placement), let window messages run, then raise and activate the
// program's active window, or the main window when none is active.
void ActivateProgramWindow(QWidget* mainWindow, const std::function<void()>& restore);

}  // namespace vg
