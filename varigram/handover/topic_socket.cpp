/*
 * Joins the topic to the socket library, for the running copy and for a later start. On the
 * server's side each connection has a TopicPeer, which decodes a line, checks it against the state
 * of the conversation, carries it to the topic and returns one encoded answer. Peers compare their
 * topic with the server's at each message, so clearing or replacing it also cuts off conversations
 * already open. On the client's side Connect must get LINK before it hands out a conversation,
 * whose questions then each wait for their answer.
 */
#include "varigram/handover/topic_socket.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/components/library_on_first_use.h"
#include "runtime/strings.h"
#include "varigram/handover/logic/system_topic.h"
#include "varigram/handover/logic/topic_protocol.h"

namespace vg {

namespace {

// A folder that only this user can enter: a real folder (no link), owned by the user, with
// no rights for group or others.
bool privateFolder(const std::string& folder, std::string& why) {
    struct stat st {};
    // lstat looks at a link itself, so a link to a folder fails the folder test below.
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
    // One right for group or others is enough to refuse: mode 0750 leaves 050, while 0700 leaves
    // 0.
    if ((st.st_mode & 077) != 0) {
        why = folder + " is open to other users";
        return false;
    }
    return true;
}

}  // namespace

// ---- Where the socket lives -----------------------------------------------------------

std::optional<std::string> HandOverFolder(std::string& why) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string runtimeWhy;
    // A relative path is skipped. The reason for turning the runtime folder down is dropped, since
    // the folder below may still serve.
    if (runtime != nullptr && *runtime == '/' && privateFolder(runtime, runtimeWhy)) return std::string(runtime);

    const std::string folder = QDir::tempPath().toStdString() + "/varigram-" + std::to_string(getuid());
    // The folder may be left from an earlier start, or another user may have made it in a shared
    // temporary folder; EEXIST is therefore accepted here and the check below decides.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        why = "Unable to make the folder " + folder + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (!privateFolder(folder, why)) return std::nullopt;
    return folder;
}

std::string HandOverSocketPath(const std::string& folder) {
    // The folder /run/user/1000 gives /run/user/1000/Varigram.System, and the lock adds ".lock" to
    // that.
    return folder + "/" + kHandOverService + "." + kSystemTopic;
}

std::string HandOverLockPath(const std::string& folder) { return HandOverSocketPath(folder) + ".lock"; }

// ---- The socket library ---------------------------------------------------------------

const LineSocketLibrary* LoadLineSocketLibrary(std::string& why) {
    // Both statics are set once, so a failed load is not tried again: later calls return nullptr
    // too and report why from the same object.
    static LibraryOnFirstUse library(kLineSocketLibraryFile, "The hand-over socket library");
    static const LineSocketLibrary* const loaded =
        library.table<LineSocketLibrary>(kLineSocketLibraryEntry, kLineSocketLibraryVersion);
    if (loaded == nullptr) why = library.why();
    return loaded;
}

// ---- One connection of the server -----------------------------------------------------

// The conversation of one connection: its messages go to the server's topic, and ending the
// connection closes the conversation.
class TopicPeer : public LinePeer {
public:
    explicit TopicPeer(TopicSocketServer& server) : server_(server) {}
    ~TopicPeer() override { endConversation(); }

    std::string Take(const std::string& line) override {
        answers_.clear();
        handle(line);
        return answers_;
    }

private:
    void answer(TopicVerb verb, const std::string& text = {}) { answers_ += EncodeTopicMessage({verb, {}, text}); }

    void tell(const TopicAnswer& taken) {
        if (taken)
            answer(TopicVerb::ok);
        else
            answer(TopicVerb::no, taken.why);
    }

    void endConversation() {
        // A connection that never got its LINK opened nothing, so it must not close a conversation
        // that another one holds.
        if (!linked_) return;
        linked_ = false;
        // A topic that has ended since (the main window unloaded) has no conversation to close.
        if (topic_ != nullptr && topic_ == server_.topic_) topic_->CloseConversation();
        topic_ = nullptr;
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

    // A second TOPIC is answered NO and leaves the open conversation as it is. After a REFUSED the
    // connection stays up, so the client may ask again.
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
            // Set only after OpenConversation has agreed, so that endConversation closes just what
            // this connection opened.
            linked_ = true;
            topic_ = server_.topic_;
            answer(TopicVerb::link);
        }
    }

    TopicSocketServer& server_;
    std::string answers_;
    bool linked_ = false;
    // Not owned, and perhaps already gone: it is compared with the server's topic before it is
    // used.
    SystemTopic* topic_ = nullptr;
};

// ---- The server -----------------------------------------------------------------------

TopicSocketServer::TopicSocketServer() = default;

// Closing in the body, while the members are still alive, matters because the peers destroyed by
// it read this server's topic_.
TopicSocketServer::~TopicSocketServer() { Close(); }

bool TopicSocketServer::Listen(const std::string& path, std::string& why) {
    Close();
    const LineSocketLibrary* library = LoadLineSocketLibrary(why);
    if (library == nullptr) return false;
    LineListenerSettings settings;
    settings.longestLine = kMaxTopicLine;
    settings.idleMilliseconds = kIdleConversationMs;
    // The socket library knows nothing of the protocol, so the line for another user is encoded
    // here in advance.
    settings.refusal = EncodeTopicMessage({TopicVerb::refused, {}, "another user"});
    listener_ = library->newListener(settings);
    listener_->SetPeerMaker([this] { return std::make_unique<TopicPeer>(*this); });
    // When no reader was set, the listener keeps its own; handing on an empty one would replace
    // it.
    if (peerUser_) listener_->SetPeerUserReader(peerUser_);
    if (!listener_->Listen(path, why)) {
        listener_.reset();
        return false;
    }
    path_ = path;
    return true;
}

void TopicSocketServer::Close() {
    if (!listener_) return;
    listener_->Close();
    listener_.reset();
    path_.clear();
}

void TopicSocketServer::SetPeerUserReader(PeerUserReader reader) {
    // Kept here as well, because each Listen makes a new listener, which must get the reader
    // again.
    peerUser_ = std::move(reader);
    if (listener_) listener_->SetPeerUserReader(peerUser_);
}

// ---- The client -----------------------------------------------------------------------

namespace {

bool send(LineChannel& channel, const TopicMessage& message, int timeoutMs) {
    return channel.Send(EncodeTopicMessage(message), timeoutMs);
}

std::optional<TopicMessage> receive(LineChannel& channel, int timeoutMs) {
    std::optional<std::string> line = channel.ReadLine(kMaxTopicLine, timeoutMs);
    if (!line) return std::nullopt;
    return DecodeTopicMessage(*line);
}

class SocketConversation : public TopicConversation {
public:
    SocketConversation(std::unique_ptr<LineChannel> channel, int timeoutMs)
        : channel_(std::move(channel)), timeoutMs_(timeoutMs) {}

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
        // Sending and receiving each get the full limit, so at 5000 ms a question can take up to
        // 10000.
        if (!send(*channel_, message, timeoutMs_)) return std::nullopt;
        return receive(*channel_, timeoutMs_);
    }

    // Destroying the conversation destroys the channel and so closes the socket, which is how the
    // server learns that the conversation has ended.
    std::unique_ptr<LineChannel> channel_;
    int timeoutMs_;
};

}  // namespace

std::unique_ptr<TopicConversation> LocalTopicConnector::Connect() {
    std::string why;
    const LineSocketLibrary* library = LoadLineSocketLibrary(why);
    if (library == nullptr) return nullptr;
    std::unique_ptr<LineChannel> channel = library->connect(path_, timeoutMs_);
    if (!channel || !send(*channel, {TopicVerb::topic, kSystemTopic, {}}, timeoutMs_)) return nullptr;
    std::optional<TopicMessage> answer = receive(*channel, timeoutMs_);
    // A refusal, a timeout and an unreadable answer all end in nullptr; returning destroys the
    // channel, so no half-open conversation is left behind.
    if (!answer || answer->verb != TopicVerb::link) return nullptr;
    return std::make_unique<SocketConversation>(std::move(channel), timeoutMs_);
}

bool CopyListensOn(const std::string& path, int timeoutMs) {
    std::string why;
    const LineSocketLibrary* library = LoadLineSocketLibrary(why);
    // A library that cannot be loaded counts as no copy listening, and the reason is dropped.
    return library != nullptr && library->listens(path, timeoutMs);
}

}  // namespace vg
