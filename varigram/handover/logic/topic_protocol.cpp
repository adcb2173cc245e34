/*
 * Turns one message into one line of text and back, with a single table saying which parts each
 * verb carries, so that both directions agree on the layout. Encoding writes the verb, then the
 * item, then the text; decoding cuts at the same blanks and gives nothing for a line that does not
 * fit. Escaping keeps line ends out of the parts, so a line feed can only end a message.
 */
#include "varigram/handover/logic/topic_protocol.h"

#include <array>
#include <utility>

namespace vg {

namespace {

struct VerbName {
    TopicVerb verb;
    const char* name;
    bool hasItem;
    bool hasText;
};

// A new verb needs its row here; without one it is encoded as the last row, NO, and its name is
// not decoded.
constexpr std::array<VerbName, 8> kVerbs = {{
    {TopicVerb::topic, "TOPIC", true, false},
    {TopicVerb::link, "LINK", false, false},
    {TopicVerb::refused, "REFUSED", false, true},
    {TopicVerb::request, "REQUEST", true, false},
    {TopicVerb::poke, "POKE", true, true},
    {TopicVerb::execute, "EXECUTE", false, true},
    {TopicVerb::ok, "OK", false, true},
    {TopicVerb::no, "NO", false, true},
}};

const VerbName& describe(TopicVerb verb) {
    for (const VerbName& v : kVerbs)
        if (v.verb == verb) return v;
    return kVerbs.back();
}

// Splits off the text up to the first blank; the rest follows it.
std::pair<std::string, std::string> firstWord(const std::string& text) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) return {text, {}};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

}  // namespace

std::string EscapeTopicText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            // The backslash is escaped too; otherwise a backslash followed by n in the text would
            // come back as a line feed.
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

std::optional<std::string> UnescapeTopicText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

std::string EncodeTopicMessage(const TopicMessage& message) {
    const VerbName& v = describe(message.verb);
    std::string line = v.name;
    // Blanks are not escaped, so an item must hold none: decoding ends it at the first one.
    if (v.hasItem) line += ' ' + EscapeTopicText(message.item);
    if (v.hasText) line += ' ' + EscapeTopicText(message.text);
    line += '\n';
    return line;
}

std::optional<TopicMessage> DecodeTopicMessage(const std::string& line) {
    std::string body = line;
    // A carriage return within a text travels escaped, so a bare one here belongs to the line's
    // end.
    if (!body.empty() && body.back() == '\r') body.pop_back();
    if (body.find('\n') != std::string::npos) return std::nullopt;
    auto [name, rest] = firstWord(body);
    for (const VerbName& v : kVerbs) {
        if (name != v.name) continue;
        TopicMessage message;
        message.verb = v.verb;
        std::string text = rest;
        if (v.hasItem) {
            // "POKE Command a b" gives the item "Command" and the text "a b": further blanks stay
            // in the text.
            auto [item, after] = firstWord(rest);
            if (item.empty()) return std::nullopt;
            std::optional<std::string> plain = UnescapeTopicText(item);
            if (!plain) return std::nullopt;
            message.item = *plain;
            text = after;
        } else if (!v.hasText && !rest.empty()) {
            return std::nullopt;
        }
        if (v.hasText) {
            std::optional<std::string> plain = UnescapeTopicText(text);
            if (!plain) return std::nullopt;
            message.text = *plain;
        }
        return message;
    }
    return std::nullopt;
}

}  // namespace vg
