#include "shared/datalink/link_texts.h"

namespace vg::datalink {

std::string ReplaceLineBreaksWithSpaces(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return out;
}

std::string PopTabField(std::string& text) {
    const std::size_t end = text.find_first_of("\t\r\n");
    if (end == std::string::npos) {
        std::string item = std::move(text);
        text.clear();
        return item;
    }
    std::string item = text.substr(0, end);
    std::size_t rest = end + 1;
    if (text[end] == '\r' && rest < text.size() && text[rest] == '\n') ++rest;
    text.erase(0, rest);
    return item;
}

}  // namespace vg::datalink
