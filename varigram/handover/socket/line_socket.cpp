/*
 * Carries lines over a local socket, blocking with time limits on the client's side and driven by
 * Qt's event loop on the server's. The server compares each connection's user with this process's,
 * then either sends the refusal or ties a Connection to the socket, which cuts the incoming bytes
 * into lines, passes them to the peer and writes back its answers. Both sides gather bytes in a
 * buffer, since one read may bring half a line or several. The program reaches all this through
 * the table that the exported function returns.
 */
#include "varigram/handover/socket/line_socket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QString>
#include <QTimer>

namespace vg {

namespace {

std::optional<uid_t> peerUserId(std::intptr_t socketDescriptor) {
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    // SO_PEERCRED is filled in by the kernel as of the connect, not from anything the peer sends.
    if (getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return std::nullopt;
    return credentials.uid;
}

void write(QLocalSocket& socket, const std::string& lines) {
    if (!lines.empty()) socket.write(lines.data(), static_cast<qint64>(lines.size()));
}

// ---- The client -----------------------------------------------------------------------

class SocketChannel : public LineChannel {
public:
    explicit SocketChannel(std::unique_ptr<QLocalSocket> socket, int timeoutMs)
        : socket_(std::move(socket)), timeoutMs_(timeoutMs) {}
    ~SocketChannel() override {
        socket_->disconnectFromServer();
        // Bytes still unsent keep the socket in a closing state after the disconnect; the wait
        // gives them time to leave before the socket is destroyed.
        if (socket_->state() != QLocalSocket::UnconnectedState) socket_->waitForDisconnected(timeoutMs_);
    }

    bool Send(const std::string& line, int timeoutMs) override {
        write(*socket_, line);
        // waitForBytesWritten is also false when nothing is left to write, so an empty queue
        // counts as sent.
        return socket_->waitForBytesWritten(timeoutMs) || socket_->bytesToWrite() == 0;
    }

    std::optional<std::string> ReadLine(std::size_t longestLine, int timeoutMs) override {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            // Bytes after the line end stay in the buffer for the next call, which may then return
            // without touching the socket.
            const qsizetype end = buffer_.indexOf('\n');
            if (end >= 0) {
                std::string line = buffer_.left(end).toStdString();
                buffer_.remove(0, end + 1);
                return line;
            }
            if (static_cast<std::size_t>(buffer_.size()) > longestLine) return std::nullopt;
            // The limit covers the whole call, not each read: with 5000 ms given and 1200 gone,
            // the next wait gets 3800.
            const qint64 left = timeoutMs - clock.elapsed();
            if (left <= 0 || !socket_->waitForReadyRead(static_cast<int>(left))) return std::nullopt;
            buffer_ += socket_->readAll();
        }
    }

private:
    std::unique_ptr<QLocalSocket> socket_;
    QByteArray buffer_;
    int timeoutMs_;
};

std::unique_ptr<LineChannel> connectTo(const std::string& path, int timeoutMs) {
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(QString::fromStdString(path));
    if (!socket->waitForConnected(timeoutMs)) return nullptr;
    return std::make_unique<SocketChannel>(std::move(socket), timeoutMs);
}

bool listens(const std::string& path, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(path));
    const bool listening = socket.waitForConnected(timeoutMs);
    socket.abort();
    return listening;
}

// ---- The server -----------------------------------------------------------------------

// One connection the server took: its lines go to the program's side, its answers back.
class Connection : public QObject {
public:
    // As the socket's child, the object is deleted with it and needs no other owner. The idle
    // timer runs from the start, so a client that connects and sends nothing is dropped as well.
    Connection(QLocalSocket* socket, std::unique_ptr<LinePeer> peer, const LineListenerSettings& settings)
        : QObject(socket), socket_(socket), peer_(std::move(peer)), longestLine_(settings.longestLine) {
        idle_.setSingleShot(true);
        idle_.setInterval(settings.idleMilliseconds);
        connect(&idle_, &QTimer::timeout, socket_, &QLocalSocket::disconnectFromServer);
        connect(socket_, &QLocalSocket::readyRead, this, [this] { readLines(); });
        connect(socket_, &QLocalSocket::disconnected, this, [this] {
            // The peer goes at once, which ends its conversation now; the socket, and this object
            // with it, must go later, as the signal can arrive while readLines is still running.
            peer_.reset();
            socket_->deleteLater();
        });
        idle_.start();
    }

private:
    void readLines() {
        buffer_ += socket_->readAll();
        idle_.start();
        for (;;) {
            const qsizetype end = buffer_.indexOf('\n');
            if (end < 0) break;
            const std::string line = buffer_.left(end).toStdString();
            buffer_.remove(0, end + 1);
            if (peer_) write(*socket_, peer_->Take(line));
            // Once the connection is ending, the lines still buffered are not carried out.
            if (socket_->state() != QLocalSocket::ConnectedState) return;
        }
        // What is measured is the unfinished rest: with a limit of 65536, that many bytes without
        // a line end pass and one more ends the connection.
        if (static_cast<std::size_t>(buffer_.size()) > longestLine_) socket_->disconnectFromServer();
    }

    QLocalSocket* socket_;
    std::unique_ptr<LinePeer> peer_;
    std::size_t longestLine_;
    QByteArray buffer_;
    QTimer idle_;
};

class SocketListener : public QObject, public LineListener {
public:
    explicit SocketListener(LineListenerSettings settings) : settings_(std::move(settings)), peerUser_(peerUserId) {}
    ~SocketListener() override { Close(); }

    bool Listen(const std::string& path, std::string& why) override {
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
        connect(server_, &QLocalServer::newConnection, this, [this] { acceptConnections(); });
        return true;
    }

    void Close() override {
        if (server_ == nullptr) return;
        server_->close();
        // The sockets it handed out are its children, so this also destroys each open Connection
        // and its peer; whatever the peers refer to must still be alive here.
        delete server_;
        server_ = nullptr;
    }

    void SetPeerMaker(std::function<std::unique_ptr<LinePeer>()> maker) override { makePeer_ = std::move(maker); }
    void SetPeerUserReader(PeerUserReader reader) override { peerUser_ = std::move(reader); }

private:
    void acceptConnections() {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            const std::optional<uid_t> peer = peerUser_(socket->socketDescriptor());
            // An unknown user counts as another one, and without a peer maker nobody can be
            // served, so both cases get the refusal.
            if (!peer || *peer != getuid() || !makePeer_) {
                write(*socket, settings_.refusal);
                socket->flush();
                socket->disconnectFromServer();
                socket->deleteLater();
                continue;
            }
            new Connection(socket, makePeer_(), settings_);
        }
    }

    LineListenerSettings settings_;
    QLocalServer* server_ = nullptr;
    std::function<std::unique_ptr<LinePeer>()> makePeer_;
    PeerUserReader peerUser_;
};

std::unique_ptr<LineListener> newListener(const LineListenerSettings& settings) {
    return std::make_unique<SocketListener>(settings);
}

}  // namespace

}  // namespace vg

const vg::LineSocketLibrary* vg_line_socket_library() {
    // The table is static, so the pointer stays good after the call.
    static const vg::LineSocketLibrary library{vg::kLineSocketLibraryVersion, vg::newListener, vg::connectTo,
                                               vg::listens};
    return &library;
}
