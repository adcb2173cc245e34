#include "runtime/cp1252_escapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/cp1252.h"

namespace vg {
namespace {

const Cp1252Escapes kLine{.lineBreaks = true, .quotes = false};
const Cp1252Escapes kQuoted{.lineBreaks = true, .quotes = true};

TEST(Cp1252Escapes, CharactersWithoutAByteAreWrittenByCodePoint) {
    struct Case {
        std::string utf8;
        Cp1252Escapes escapes;
        std::string bytes;
        bool readsBack = true;  // false where the text was not valid UTF-8
    };
    const Case cases[] = {
        {"\u2265", {}, "\x81u2265;"},
        {"\u0141\u00F3d\u017A",
         {},
         "\x81u141;\xF3"
         "d\x81u17A;"},  // Łódź: the ó has a byte
        {"\u010D", {}, "\x81u10D;"},
        {"\u03C3 \u0394", {}, "\x81u3C3; \x81u394;"},
        {"x\U0001F600y", {}, "x\x81u1F600;y"},     // beyond the basic plane
        {"\U0010FFFF", {}, "\x81u10FFFF;"},        // the last code point: six digits
        {"\u0080\u009F", {}, "\x81u80;\x81u9F;"},  // C1 controls whose bytes are other characters
        {"\u00A0", {}, "\xA0"},
        {"\u0081", {}, "\x81\x81"},          // the escape byte itself
        {"\u0081u41;", {}, "\x81\x81u41;"},  // text that looks like an escape stays text
        {"a\r\nb\"c", {}, "a\r\nb\"c"},
        {"a\r\nb\"c", kLine, "a\x81r\x81nb\"c"},
        {"a\r\nb\"c", kQuoted,
         "a\x81r\x81nb\x81q"
         "c"},
        {"\u2265\"\r", kQuoted, "\x81u2265;\x81q\x81r"},
        {"\xFF\u2265\xC3", {}, "?\x81u2265;?", false},  // invalid UTF-8 still becomes "?"
        {"\xED\xA0\x80", {}, "???", false},             // an encoded surrogate is invalid UTF-8
        {"", kQuoted, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToEscapedCp1252(c.utf8, c.escapes), c.bytes) << c.utf8;
        if (c.readsBack) {
            EXPECT_EQ(EscapedCp1252ToUtf8(c.bytes), c.utf8) << c.utf8;
        }
    }
}

// What the code page holds must be written exactly as before the escapes for other characters
// existed, or every file saved since would change.
TEST(Cp1252Escapes, TextsThatFitTheCodePageAreWrittenByteForByte) {
    std::string everyByte;
    for (int b = 0; b < 256; ++b)
        if (b != 0x81) everyByte += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(everyByte);
    EXPECT_EQ(Utf8ToEscapedCp1252(utf8), everyByte);
    EXPECT_EQ(Utf8ToEscapedCp1252(utf8), Utf8ToCp1252(utf8));
    EXPECT_EQ(EscapedCp1252ToUtf8(everyByte), utf8);
}

TEST(Cp1252Escapes, MalformedEscapesReadByteByByte) {
    const std::string escapeByte = "\u0081";  // what a lone byte 0x81 stands for
    struct Case {
        const char* what;
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {"no digit", "\x81u;", escapeByte + "u;"},
        {"not a hex digit", "\x81uG1;", escapeByte + "uG1;"},
        {"lower-case digits", "\x81u2a;", escapeByte + "u2a;"},
        {"seven digits", "\x81u1234567;", escapeByte + "u1234567;"},
        {"seven digits with leading zeros", "\x81u0000041;", escapeByte + "u0000041;"},
        {"no semicolon", "\x81u2265 x", escapeByte + "u2265 x"},
        {"cut short after the digits", "\x81u2265", escapeByte + "u2265"},
        {"cut short after the u", "\x81u", escapeByte + "u"},
        {"beyond U+10FFFF", "\x81u110000;", escapeByte + "u110000;"},
        {"first surrogate", "\x81uD800;", escapeByte + "uD800;"},
        {"last surrogate", "\x81uDFFF;", escapeByte + "uDFFF;"},
        {"unknown letter", "\x81x", escapeByte + "x"},
        {"escape byte at the end", "ab\x81", "ab" + escapeByte},
        {"other bytes of the code page", "\x81u\xE9;", escapeByte + "u\u00E9;"},
        {"a good escape after a bad one", "\x81u;\x81u3C3;", escapeByte + "u;\u03C3"},
    };
    for (const Case& c : cases) EXPECT_EQ(EscapedCp1252ToUtf8(c.bytes), c.utf8) << c.what;
}

TEST(Cp1252Escapes, WellFormedEscapesReadWhateverWroteThem) {
    struct Case {
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {"\x81u41;", "A"},         // a character the code page holds
        {"\x81u00E9;", "\u00E9"},  // leading zeros
        {"\x81u0;", std::string(1, '\0')},
        {"\x81u10FFFF;", "\U0010FFFF"},
        {"\x81uD7FF;\x81uE000;", "\uD7FF\uE000"},  // either side of the surrogates
        {"\x81r\x81n\x81q\x81\x81", "\r\n\"\u0081"},
        {"\x81\x81u41;", "\u0081u41;"},  // a doubled escape byte starts no escape after it
    };
    for (const Case& c : cases) EXPECT_EQ(EscapedCp1252ToUtf8(c.bytes), c.utf8);
}

// The form that reads into a text of the caller's replaces whatever the text held, wherever the
// first byte beyond ASCII stands, or when none does.
TEST(Cp1252Escapes, ReadingIntoAKeptTextReplacesWhatItHeld) {
    struct Case {
        std::string bytes;
        std::string utf8;
    };
    std::vector<Case> cases = {{"", ""}, {"Batch 12345", "Batch 12345"}};
    const std::string ascii = "0123456789abcdefghij";  // no letter that follows an escape byte
    const Case inserts[] = {{"\xE9", "\u00E9"}, {"\x81u2265;", "\u2265"}, {"\x81n", "\n"}, {"\x81", "\u0081"}};
    for (std::size_t at = 0; at <= ascii.size(); ++at) {
        cases.push_back({ascii.substr(0, at), ascii.substr(0, at)});
        for (const Case& insert : inserts)
            cases.push_back({ascii.substr(0, at) + insert.bytes + ascii.substr(at),
                             ascii.substr(0, at) + insert.utf8 + ascii.substr(at)});
    }
    std::string kept = "a text that was there before, longer than any of the new ones";
    for (const Case& c : cases) {
        EscapedCp1252ToUtf8(c.bytes, kept);
        EXPECT_EQ(kept, c.utf8) << c.bytes;
        EXPECT_EQ(EscapedCp1252ToUtf8(c.bytes), c.utf8) << c.bytes;
    }
}

}  // namespace
}  // namespace vg
