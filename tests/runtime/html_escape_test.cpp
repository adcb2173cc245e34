// The escaping of texts for web pages, held against a plain reference that escapes one
// character at a time, on texts where a run of plain characters meets whatever is escaped.
#include "runtime/html_escape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/cp1252.h"
#include "runtime/utf8.h"

namespace vg {
namespace {

// One character at a time: a markup character by its name, ASCII as it is, a character beyond
// ASCII as its number, and a byte that starts no UTF-8 character as its Windows-1252 character.
std::string referenceEscape(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char ch = decodeUtf8(text, at);
        const char32_t code = ch.valid ? ch.code : Cp1252ToUnicode(static_cast<unsigned char>(text[at]));
        at += ch.length;
        if (code == '&') {
            out += "&amp;";
        } else if (code == '<') {
            out += "&lt;";
        } else if (code == '>') {
            out += "&gt;";
        } else if (code == '"') {
            out += "&quot;";
        } else if (code == '\'') {
            out += "&#39;";
        } else if (code < 0x80) {
            out += static_cast<char>(code);
        } else {
            out += "&#" + std::to_string(static_cast<unsigned long>(code)) + ";";
        }
    }
    return out;
}

std::vector<std::string> awkwardTexts() {
    std::vector<std::string> texts = {
        "",
        "Label=Day 3  Plotted Value=?4  UCL=12.25  Centre=7  LCL=n/a",
        "&<>\"'",
        "&&''<<",
        "a&b<c>d\"e'f",
        "&start",
        "end'",
        "Label=D\xC3\xBCsseldorf \xE2\x82\xAC 5 \xC2\xB0"
        "C",                                        // two-, three-byte characters
        "\xF0\x9F\x93\x88 chart \xF0\x9F\x93\x88",  // beyond the basic plane
        "caf\xE9",                                  // Windows-1252 bytes, no UTF-8
        "\x80\x81\x8D\x9F\xA0\xFF",
        "\xC3\xA9\xE9\xC3\xA9",            // valid, invalid, valid
        "ends cut short \xE2\x82",         // a three-byte character without its last byte
        "cut \xF0\x9F\x93 in the middle",  // a four-byte one without its last byte
        "\xC0\xAF overlong",
        "\xED\xA0\x80 surrogate",
        "\xF4\x90\x80\x80 beyond U+10FFFF",
        "\xF4\x8F\xBF\xBF the last character",
        "\xBF stray continuation",
        std::string("nul\0byte", 8),
        "line\r\nbreak\ttab",
    };
    std::string ascii;
    for (int code = 0; code < 0x80; ++code) ascii += static_cast<char>(code);
    texts.push_back(ascii);
    // Every byte, and a character of each length, at every place of a text that spans two blocks
    // of eight bytes and a few more: a run of plain characters can end anywhere in a block.
    std::vector<std::string> inserts = {"\xC3\xBC", "\xE2\x82\xAC", "\xF0\x9F\x93\x88"};
    for (int byte = 0; byte < 0x100; ++byte) inserts.push_back(std::string(1, static_cast<char>(byte)));
    const std::string plain = "Plotted Value=12.5";
    for (const std::string& insert : inserts) {
        texts.push_back(insert);
        for (std::size_t at = 0; at <= plain.size(); ++at)
            texts.push_back(plain.substr(0, at) + insert + plain.substr(at));
    }
    return texts;
}

TEST(HtmlEscape, EscapesAsTheOneCharacterAtATimeReferenceDoes) {
    for (const std::string& text : awkwardTexts()) {
        EXPECT_EQ(HtmlEscape(text), referenceEscape(text)) << '"' << text << '"';
    }
}

TEST(HtmlEscape, AppendingKeepsWhatTheTextHeldBefore) {
    for (const std::string& text : awkwardTexts()) {
        std::string out = "<area alt=\"";
        AppendHtmlEscaped(out, text);
        EXPECT_EQ(out, "<area alt=\"" + referenceEscape(text)) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace vg
