// The "System" topic carried over a local socket: the socket's place in the user's own runtime
// folder, the server that takes conversations only from the same user, and the client side
// that a second start talks through.
#pragma once

#include <sys/types.h>

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "varigram/handover/logic/handover_client.h"

class QLocalServer;
class QLocalSocket;

namespace vg {

class SystemTopic;

// ---- Where the socket lives -----------------------------------------------------------

// The user's runtime folder ($XDG_RUNTIME_DIR when it is a folder of this user that nobody
// else may enter), else a folder "varigram-<uid>" in the temporary folder, made with owner-only
// rights. Nothing, with why saying what failed, when neither can be trusted.
std::optional<std::string> HandOverFolder(std::string& why);
// The socket of the service's topic in that folder, and the lock that orders two starts.
std::string HandOverSocketPath(const std::string& folder);
std::string HandOverLockPath(const std::string& folder);

// The user id of the process at the other end of a connected local socket; nothing when the
// system does not tell.
std::optional<uid_t> PeerUserId(qintptr socketDescriptor);

// ---- The server -----------------------------------------------------------------------

// Listens on the socket and carries each connection's lines to the topic. Only a peer of this
// process's own user is served; others are refused and disconnected. Until a topic is set,
// every conversation is refused (the main window has not finished loading).
class TopicSocketServer : public QObject {
    Q_OBJECT
public:
    explicit TopicSocketServer(QObject* parent = nullptr);
    ~TopicSocketServer() override;

    // Listens on path, which must not exist; false with why on failure.
    bool Listen(const std::string& path, std::string& why);
    void Close();
    std::string path() const { return path_; }

    // The topic that conversations go to; nullptr refuses them.
    void SetTopic(SystemTopic* topic) { topic_ = topic; }

    // Reads the user id of a connection's peer; tests put a forged one in its place.
    using PeerUserReader = std::function<std::optional<uid_t>(qintptr socketDescriptor)>;
    void SetPeerUserReader(PeerUserReader reader) { peerUser_ = std::move(reader); }

    // How long a conversation may stay open without a message.
    static constexpr int kIdleConversationMs = 30000;

private:
    void acceptConnections();

    QLocalServer* server_ = nullptr;
    std::string path_;
    SystemTopic* topic_ = nullptr;
    PeerUserReader peerUser_;

    friend class TopicConnection;
};

// ---- The client -----------------------------------------------------------------------

// Conversations over the socket at path; each request and poke waits at most timeoutMs for
// its answer.
class LocalTopicConnector : public TopicConnector {
public:
    explicit LocalTopicConnector(std::string path, int timeoutMs = 5000)
        : path_(std::move(path)), timeoutMs_(timeoutMs) {}
    std::unique_ptr<TopicConversation> Connect() override;

private:
    std::string path_;
    int timeoutMs_;
};

// Whether a copy listens on the socket (a connection is taken); a socket file left by a copy
// that died does not count.
bool CopyListensOn(const std::string& path, int timeoutMs = 1000);

}  // namespace vg
