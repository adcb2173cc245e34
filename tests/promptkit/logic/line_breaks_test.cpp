#include "promptkit/logic/line_breaks.h"

#include <gtest/gtest.h>

#include <string>

namespace vg::promptkit {
namespace {

// Every character is 100 twips wide: widths in characters are easy to read.
double monospace(std::string_view text) {
    size_t characters = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++characters;
        }
    }
    return 100.0 * static_cast<double>(characters);
}

TEST(ConvertLineBreaks, ToMarkerAndBack) {
    const struct {
        std::string text;
        std::string marker;
        std::string toMarker;
    } cases[] = {
        {"a\r\nb", "|#", "a|b"},   // only the first character of the marker counts
        {"a\rb\nc", "|", "ab|c"},  // a lone CR is dropped, a lone LF becomes the marker
        {"a\r\nb", "", "a\r\nb"},  // empty marker: unchanged
        {"", "|", ""},
        {"x\r\ny", "\xC2\xA7", "x\xC2\xA7y"},  // a marker of more than one byte stays whole
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConvertvbCrLfToChar(c.text, c.marker), c.toMarker) << c.text;
    }
    EXPECT_EQ(ConvertCharTovbCrLf("a|b||c", "|x"), "a\r\nb\r\n\r\nc");
    EXPECT_EQ(ConvertCharTovbCrLf("a|b", ""), "a|b");
    EXPECT_EQ(ConvertCharTovbCrLf("x\xC2\xA7y", "\xC2\xA7"), "x\r\ny");
}

TEST(ConvertLineBreaks, TextsLongerThan32767CharactersAreConverted) {
    // The old 16-bit character counter overflowed here.
    const std::string line(40000, 'a');
    EXPECT_EQ(ConvertCharTovbCrLf(line + "|" + line, "|"), line + "\r\n" + line);
}

struct WrapCase {
    std::string text;
    std::string marker;
    double width;
    std::string expected;
};

class InsertLineBreaksTable : public ::testing::TestWithParam<WrapCase> {};

TEST_P(InsertLineBreaksTable, CutsByMeasuredWidth) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(InsertLineBreaks(c.text, c.marker, c.width, monospace), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InsertLineBreaksTable,
    ::testing::Values(WrapCase{"short", "|", 1000, "short|"},                    // fits: one separator at the end
                      WrapCase{"", "|", 1000, ""},                               // empty stays empty
                      WrapCase{"ab cd ef", "|", 500, "ab |cd ef|"},              // cut after the blank, which stays
                      WrapCase{"abcdefgh", "|", 300, "abc|def|gh|"},             // no break character: cut hard
                      WrapCase{"one|two", "|", 1000, "one|two|"},                // existing lines kept
                      WrapCase{"a-b-c-d", "|", 300, "a-|b-|c-d|"},               // a hyphen breaks
                      WrapCase{"caf\xC3\xA9xyz", "|", 500, "caf\xC3\xA9|xyz|"},  // an accented letter breaks
                      WrapCase{"abcdef", "", 300, "abc\rdef\r"},                 // empty marker: CR separates
                      WrapCase{"abcdef", "|", 50, "ab|cd|ef|"}),                 // below "QW": the width of "QW"
    [](const ::testing::TestParamInfo<WrapCase>& testInfo) { return "case" + std::to_string(testInfo.index); });

TEST(InsertLineBreaks, EndsWhenNotOneCharacterFits) {
    // A measure that makes every character wider than any limit: each character becomes
    // a line of its own instead of looping for ever.
    const auto huge = [](std::string_view text) { return text == "QW" ? 10.0 : 1000.0 * monospace(text); };
    EXPECT_EQ(InsertLineBreaks("abc", "|", 10, huge), "a|b|c|");
    EXPECT_EQ(InsertLineBreaks("x|yz", "|", 10, huge), "x|y|z|");
}

TEST(InsertLineBreaks, BlanksAfterACutNeverMakeALineOfTheirOwn) {
    // A cut just before a blank used to start the next line with it, and that blank was
    // then cut off as a line of its own: "hello world" came back as "hello| |world|".
    const struct {
        std::string text;
        double width;
        std::string expected;
    } cases[] = {
        {"hello world", 500, "hello |world|"},      // hard cut right before the blank
        {"hello   world", 500, "hello   |world|"},  // several blanks
        {"ab   cd", 300, "ab   |cd|"},              // cut after a blank that more blanks follow
        {"ab cd ef", 500, "ab |cd ef|"},            // a single blank inside stays as it was
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InsertLineBreaks(c.text, "|", c.width, monospace), c.expected) << c.text;
    }
}

TEST(InsertLineBreaks, EveryLineFitsAndNothingIsLost) {
    std::string text;
    for (int i = 0; i < 200; ++i) {
        text += "word" + std::to_string(i) + (i % 7 == 0 ? "|" : " ");
    }
    const std::string wrapped = InsertLineBreaks(text, "|", 1700, monospace);
    std::string rejoined;
    size_t start = 0;
    while (start < wrapped.size()) {
        const size_t end = wrapped.find('|', start);
        ASSERT_NE(end, std::string::npos);
        const std::string line = wrapped.substr(start, end - start);
        EXPECT_LE(monospace(line), 1700) << line;
        rejoined += line;
        start = end + 1;
    }
    std::string original;
    for (const char c : text) {
        if (c != '|') {
            original += c;
        }
    }
    EXPECT_EQ(rejoined, original);
}

}  // namespace
}  // namespace vg::promptkit
