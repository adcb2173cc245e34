#include "varigram/handover/topic_socket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "runtime/strings.h"
#include "varigram/handover/logic/system_topic.h"
#include "varigram/handover/logic/topic_protocol.h"

namespace vg {

namespace {

// A folder that only this user can enter: a real folder (no link), owned by the user, with
// no rights for group or others.
bool privateFolder(const std::string& folder, std::string& why) {
    struct stat st {};
    if (lstat(folder.c_str(), &st) != 0) {
        why = folder + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        why = folder + " is not a folder";
        return false;
    }
    if (st.st_uid != getuid()) {
        why = folder + " belongs to another user";
        return false;
    }
    if ((st.st_mode & 077) != 0) {
        why = folder + " is open to other users";
        return false;
    }
    return true;
}

std::optional<std::string> readLine(QLocalSocket& socket, QByteArray& buffer, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const qsizetype end = buffer.indexOf('\n');
        if (end >= 0) {
            std::string line = buffer.left(end).toStdString();
            buffer.remove(0, end + 1);
            return line;
        }
        if (static_cast<std::size_t>(buffer.size()) > kMaxTopicLine) return std::nullopt;
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0 || !socket.waitForReadyRead(static_cast<int>(left))) return std::nullopt;
        buffer += socket.readAll();
    }
}

bool send(QLocalSocket& socket, const TopicMessage& message, int timeoutMs) {
    const std::string line = EncodeTopicMessage(message);
    socket.write(line.data(), static_cast<qint64>(line.size()));
    return socket.waitForBytesWritten(timeoutMs) || socket.bytesToWrite() == 0;
}

class SocketConversation : public TopicConversation {
public:
    SocketConversation(std::unique_ptr<QLocalSocket> socket, QByteArray rest, int timeoutMs)
        : socket_(std::move(socket)), buffer_(std::move(rest)), timeoutMs_(timeoutMs) {}
    ~SocketConversation() override {
        socket_->disconnectFromServer();
        if (socket_->state() != QLocalSocket::UnconnectedState) socket_->waitForDisconnected(timeoutMs_);
    }

    std::optional<std::string> Request(const std::string& item) override {
        std::optional<TopicMessage> answer = ask({TopicVerb::request, item, {}});
        if (!answer || answer->verb != TopicVerb::ok) return std::nullopt;
        return answer->text;
    }
    bool Poke(const std::string& item, const std::string& text) override {
        std::optional<TopicMessage> answer = ask({TopicVerb::poke, item, text});
        return answer && answer->verb == TopicVerb::ok;
    }

private:
    std::optional<TopicMessage> ask(const TopicMessage& message) {
        if (!send(*socket_, message, timeoutMs_)) return std::nullopt;
        std::optional<std::string> line = readLine(*socket_, buffer_, timeoutMs_);
        if (!line) return std::nullopt;
        return DecodeTopicMessage(*line);
    }

    std::unique_ptr<QLocalSocket> socket_;
    QByteArray buffer_;
    int timeoutMs_;
};

}  // namespace

// ---- Where the socket lives -----------------------------------------------------------

std::optional<std::string> HandOverFolder(std::string& why) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string runtimeWhy;
    if (runtime != nullptr && *runtime == '/' && privateFolder(runtime, runtimeWhy)) return std::string(runtime);

    const std::string folder = QDir::tempPath().toStdString() + "/varigram-" + std::to_string(getuid());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        why = "Unable to make the folder " + folder + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (!privateFolder(folder, why)) return std::nullopt;
    return folder;
}

std::string HandOverSocketPath(const std::string& folder) {
    return folder + "/" + kHandOverService + "." + kSystemTopic;
}

std::string HandOverLockPath(const std::string& folder) { return HandOverSocketPath(folder) + ".lock"; }

std::optional<uid_t> PeerUserId(qintptr socketDescriptor) {
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    if (getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return std::nullopt;
    return credentials.uid;
}

// ---- One connection of the server -----------------------------------------------------

class TopicConnection : public QObject {
public:
    TopicConnection(TopicSocketServer& server, QLocalSocket* socket)
        : QObject(socket), server_(server), socket_(socket) {
        idle_.setSingleShot(true);
        idle_.setInterval(TopicSocketServer::kIdleConversationMs);
        connect(&idle_, &QTimer::timeout, socket_, &QLocalSocket::disconnectFromServer);
        connect(socket_, &QLocalSocket::readyRead, this, [this] { readLines(); });
        connect(socket_, &QLocalSocket::disconnected, this, [this] {
            endConversation();
            socket_->deleteLater();
        });
        idle_.start();
    }
    ~TopicConnection() override { endConversation(); }

private:
    void answer(TopicVerb verb, const std::string& text = {}) {
        const std::string line = EncodeTopicMessage({verb, {}, text});
        socket_->write(line.data(), static_cast<qint64>(line.size()));
    }

    void tell(const TopicAnswer& taken) {
        if (taken)
            answer(TopicVerb::ok);
        else
            answer(TopicVerb::no, taken.why);
    }

    void endConversation() {
        if (!linked_) return;
        linked_ = false;
        // A topic that has ended since (the main window unloaded) has no conversation to close.
        if (topic_ != nullptr && topic_ == server_.topic_) topic_->CloseConversation();
        topic_ = nullptr;
    }

    void readLines() {
        buffer_ += socket_->readAll();
        idle_.start();
        for (;;) {
            const qsizetype end = buffer_.indexOf('\n');
            if (end < 0) break;
            const std::string line = buffer_.left(end).toStdString();
            buffer_.remove(0, end + 1);
            handle(line);
            if (socket_->state() != QLocalSocket::ConnectedState) return;
        }
        if (static_cast<std::size_t>(buffer_.size()) > kMaxTopicLine) socket_->disconnectFromServer();
    }

    void handle(const std::string& line) {
        std::optional<TopicMessage> message = DecodeTopicMessage(line);
        if (!message) {
            answer(TopicVerb::no, "not a message");
            return;
        }
        if (message->verb == TopicVerb::topic) {
            openConversation(message->item);
            return;
        }
        // The topic may have ended (the main window unloaded) while the conversation was open.
        if (!linked_ || topic_ == nullptr || topic_ != server_.topic_) {
            answer(TopicVerb::no, "no conversation");
            return;
        }
        switch (message->verb) {
            case TopicVerb::request: {
                std::optional<std::string> value = topic_->Request(message->item);
                if (value)
                    answer(TopicVerb::ok, *value);
                else
                    answer(TopicVerb::no, "no item " + message->item);
                break;
            }
            case TopicVerb::poke: tell(topic_->Poke(message->item, message->text)); break;
            case TopicVerb::execute: tell(topic_->Execute(message->text)); break;
            default: answer(TopicVerb::no, "not a request"); break;
        }
    }

    void openConversation(const std::string& topicName) {
        if (linked_) {
            answer(TopicVerb::no, "a conversation is open");
        } else if (LCase(topicName) != LCase(kSystemTopic)) {
            answer(TopicVerb::refused, "no topic " + topicName);
        } else if (server_.topic_ == nullptr) {
            answer(TopicVerb::refused, "not ready");
        } else if (!server_.topic_->OpenConversation()) {
            answer(TopicVerb::refused, "busy");
        } else {
            linked_ = true;
            topic_ = server_.topic_;
            answer(TopicVerb::link);
        }
    }

    TopicSocketServer& server_;
    QLocalSocket* socket_;
    QByteArray buffer_;
    QTimer idle_;
    bool linked_ = false;
    SystemTopic* topic_ = nullptr;
};

// ---- The server -----------------------------------------------------------------------

TopicSocketServer::TopicSocketServer(QObject* parent) : QObject(parent), peerUser_(PeerUserId) {}

TopicSocketServer::~TopicSocketServer() { Close(); }

bool TopicSocketServer::Listen(const std::string& path, std::string& why) {
    Close();
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(QString::fromStdString(path))) {
        why = "Unable to listen on " + path + ": " + server_->errorString().toStdString();
        delete server_;
        server_ = nullptr;
        return false;
    }
    // Owner-only rights on the socket itself too, whatever the folder allows.
    chmod(path.c_str(), 0600);
    path_ = path;
    connect(server_, &QLocalServer::newConnection, this, [this] { acceptConnections(); });
    return true;
}

void TopicSocketServer::Close() {
    if (server_ == nullptr) return;
    server_->close();
    delete server_;
    server_ = nullptr;
    path_.clear();
}

void TopicSocketServer::acceptConnections() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        const std::optional<uid_t> peer = peerUser_(socket->socketDescriptor());
        if (!peer || *peer != getuid()) {
            const std::string line = EncodeTopicMessage({TopicVerb::refused, {}, "another user"});
            socket->write(line.data(), static_cast<qint64>(line.size()));
            socket->flush();
            socket->disconnectFromServer();
            socket->deleteLater();
            continue;
        }
        new TopicConnection(*this, socket);
    }
}

// ---- The client -----------------------------------------------------------------------

std::unique_ptr<TopicConversation> LocalTopicConnector::Connect() {
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(QString::fromStdString(path_));
    if (!socket->waitForConnected(timeoutMs_)) return nullptr;
    QByteArray buffer;
    if (!send(*socket, {TopicVerb::topic, kSystemTopic, {}}, timeoutMs_)) return nullptr;
    std::optional<std::string> line = readLine(*socket, buffer, timeoutMs_);
    if (!line) return nullptr;
    std::optional<TopicMessage> answer = DecodeTopicMessage(*line);
    if (!answer || answer->verb != TopicVerb::link) return nullptr;
    return std::make_unique<SocketConversation>(std::move(socket), std::move(buffer), timeoutMs_);
}

bool CopyListensOn(const std::string& path, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(path));
    const bool listening = socket.waitForConnected(timeoutMs);
    socket.abort();
    return listening;
}

}  // namespace vg
