// The "System" topic carried over a local socket: the socket's place in the user's own runtime
// folder, the server that takes conversations only from the same user, and the client side
// that a second start talks through, over the hand-over socket library, which they load on their
// first use.
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>

#include "varigram/handover/logic/handover_client.h"
#include "varigram/handover/socket/line_socket.h"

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

// ---- The socket library ---------------------------------------------------------------

// The hand-over socket library (socket/line_socket.h), loaded from the folder of the tree's
// libraries on the first call; nothing, with why saying what failed, when it is missing, has no
// entry or is of another version. It stays loaded for the process.
const LineSocketLibrary* LoadLineSocketLibrary(std::string& why);

// ---- The server -----------------------------------------------------------------------

// Listens on the socket and carries each connection's lines to the topic. Only a peer of this
// process's own user is served; others are refused and disconnected. Until a topic is set,
// every conversation is refused (the main window has not finished loading).
class TopicSocketServer {
public:
    TopicSocketServer();
    ~TopicSocketServer();
    TopicSocketServer(const TopicSocketServer&) = delete;
    TopicSocketServer& operator=(const TopicSocketServer&) = delete;

    // Listens on path, which must not exist; false with why on failure.
    bool Listen(const std::string& path, std::string& why);
    void Close();
    std::string path() const { return path_; }

    // The topic that conversations go to; nullptr refuses them.
    void SetTopic(SystemTopic* topic) { topic_ = topic; }

    // Reads the user id of a connection's peer; tests put a forged one in its place.
    void SetPeerUserReader(PeerUserReader reader);

    // How long a conversation may stay open without a message.
    static constexpr int kIdleConversationMs = 30000;

private:
    std::unique_ptr<LineListener> listener_;
    PeerUserReader peerUser_;
    std::string path_;
    SystemTopic* topic_ = nullptr;

    friend class TopicPeer;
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
