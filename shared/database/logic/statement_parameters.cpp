/*
 * Packs a list of values into one line of text and reads it back, with ";" ending each value and
 * %XX standing for the characters that would break the format.
 */
#include "shared/database/logic/statement_parameters.h"

namespace vg::db {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string StatementParametersText(const std::vector<std::string>& values) {
    std::string text;
    for (const std::string& value : values) {
        for (const char c : value) {
            switch (c) {
                // Escaped too, so that a value holding the characters %3B is written %253B and
                // doesn't come back as ";".
                case '%': text += "%25"; break;
                case ';': text += "%3B"; break;
                case '\t': text += "%09"; break;
                case '\r': text += "%0D"; break;
                case '\n': text += "%0A"; break;
                default: text += c;
            }
        }
        // Ending values instead of separating them keeps empty ones: "a;b" and "" give a%3Bb;; and
        // an empty list gives an empty text.
        text += ';';
    }
    return text;
}

std::vector<std::string> ReadStatementParametersText(const std::string& text) {
    std::vector<std::string> values;
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ';') {
            values.push_back(value);
            // A "%" without two hex digits after it is kept as it stands.
            value.clear();
        } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            value += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            value += c;
        }
    }
    // Takes a last value that lacks its ";".
    if (!value.empty()) values.push_back(value);
    return values;
}

}  // namespace vg::db
