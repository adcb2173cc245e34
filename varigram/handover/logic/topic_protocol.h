// The lines that carry the "System" topic between two copies of the program over their local
// socket. A client opens a conversation with "TOPIC System"; the server answers "LINK" or
// "REFUSED <why>". Inside a conversation each "REQUEST <item>", "POKE <item> <text>" and
// "EXECUTE <text>" gets one answer, "OK <value>" or "NO <why>". The conversation ends when
// either side closes the socket. Texts are escaped so that one message is always one line.
#pragma once

#include <optional>
#include <string>

namespace vg {

// The service and the topic that a running copy serves.
inline constexpr const char* kHandOverService = "Varigram";
inline constexpr const char* kSystemTopic = "System";
inline constexpr const char* kItemStatus = "Status";
inline constexpr const char* kItemStatusForAdd = "StatusForAdd";
inline constexpr const char* kItemCommand = "Command";

// Longest line either side accepts, end of line included; a longer one ends the conversation.
inline constexpr std::size_t kMaxTopicLine = 64 * 1024;

enum class TopicVerb { topic, link, refused, request, poke, execute, ok, no };

struct TopicMessage {
    TopicVerb verb = TopicVerb::ok;
    std::string item;  // TOPIC's topic, REQUEST's and POKE's item
    std::string text;  // POKE's and EXECUTE's text, OK's value, REFUSED's and NO's reason
};

// One message as one line, ending in "\n".
std::string EncodeTopicMessage(const TopicMessage& message);
// A line without its "\n" (a "\r" before it is dropped too); nothing when it is not a message.
std::optional<TopicMessage> DecodeTopicMessage(const std::string& line);

// Backslash, line feed and carriage return as "\\", "\n" and "\r"; the reverse gives nothing
// for a lone or unknown escape.
std::string EscapeTopicText(const std::string& text);
std::optional<std::string> UnescapeTopicText(const std::string& text);

}  // namespace vg
