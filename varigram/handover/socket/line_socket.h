// The hand-over socket library: lines of text over a per-user local socket, on Qt Network. Only a
// start that looks for a running copy, or that serves later starts, needs it; the program loads
// it then (varigram/handover/topic_socket.h), as it loads its components, so that every other
// start, a batch run above all, goes without Qt Network and the resolver, proxy and Kerberos
// libraries it brings. What the lines say is the program's business (the topic's protocol).
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vg {

// The program's side of one connection that the server took: the lines that come in, each
// without its "\n", and the lines it answers with, each ending in "\n". It is destroyed when the
// connection ends.
class LinePeer {
public:
    virtual ~LinePeer() = default;
    virtual std::string Take(const std::string& line) = 0;
};

// Reads the user id of a connection's peer from its socket; nothing when the system does not tell.
using PeerUserReader = std::function<std::optional<uid_t>(std::intptr_t socketDescriptor)>;

// The server: it listens on a path and serves only a peer of this process's own user; another
// user's connection gets the refusal line and is ended. A connection ends when it sends a line
// longer than the longest, or nothing for the idle time.
class LineListener {
public:
    virtual ~LineListener() = default;
    // Listens on path, which must not exist; false with why on failure.
    virtual bool Listen(const std::string& path, std::string& why) = 0;
    virtual void Close() = 0;
    // Makes the program's side of each connection taken.
    virtual void SetPeerMaker(std::function<std::unique_ptr<LinePeer>()> maker) = 0;
    virtual void SetPeerUserReader(PeerUserReader reader) = 0;
};

struct LineListenerSettings {
    std::size_t longestLine = 0;  // "\n" included
    int idleMilliseconds = 0;
    std::string refusal;  // the line another user's connection gets
};

// The client's connection.
class LineChannel {
public:
    virtual ~LineChannel() = default;
    // Sends the line (ending in "\n"); false when it could not within the time.
    virtual bool Send(const std::string& line, int timeoutMs) = 0;
    // The next line without its "\n"; nothing when none came within the time or it grew longer
    // than the longest.
    virtual std::optional<std::string> ReadLine(std::size_t longestLine, int timeoutMs) = 0;
};

// The version of this interface; a library of another version is refused.
inline constexpr int kLineSocketLibraryVersion = 1;

// The library's file, in the folder of the tree's libraries, and its one entry.
inline constexpr const char* kLineSocketLibraryFile = "libvarigram_handover_socket_qt.so";
inline constexpr const char* kLineSocketLibraryEntry = "vg_line_socket_library";

struct LineSocketLibrary {
    int version = 0;
    std::unique_ptr<LineListener> (*newListener)(const LineListenerSettings& settings) = nullptr;
    // A connection to the socket at path; nothing when none is taken within the time.
    std::unique_ptr<LineChannel> (*connect)(const std::string& path, int timeoutMs) = nullptr;
    // Whether something listens on the socket (a connection is taken within the time).
    bool (*listens)(const std::string& path, int timeoutMs) = nullptr;
};

}  // namespace vg

// The library exports its entry alone.
#pragma GCC visibility push(default)
extern "C" const vg::LineSocketLibrary* vg_line_socket_library();
#pragma GCC visibility pop
