/*
 * Holds the string functions to Basic's rules. Positions start at 1 and count characters, not
 * bytes, and a byte that is not valid UTF-8 counts as one character. Most tests run a table of
 * inputs and expected results through one loop, with a two-byte letter in some rows so that a
 * count of bytes would give a different answer. Arguments outside the allowed range must raise
 * kInvalidProcedureCall, which errorNumberOf turns into a number to compare.
 */
#include "runtime/strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/errors.h"
#include "tests/support/basic_error_testing.h"

namespace vg {
namespace {

using vg::testing::errorNumberOf;

const char* const kE = "\xC3\xA9";  // é, two bytes in UTF-8

TEST(Strings, InStrTable) {
    struct Case {
        Long start;
        std::string text, find;
        Long expected;
    };
    const std::string ete = std::string(kE) + "t" + kE;  // "été": three characters, five bytes
    // An empty search text is found at the start position as long as that lies within the text:
    // start 3 in "abc" gives 3, start 4 gives 0, and an empty text gives 0. In "été" the "t" is
    // the third byte but the second character, so the answer is 2.
    const Case cases[] = {
        {1, "abcabc", "bc", 2}, {3, "abcabc", "bc", 5},
        {6, "abcabc", "bc", 0}, {1, "abc", "x", 0},
        {1, "abc", "", 1},      {3, "abc", "", 3},
        {4, "abc", "", 0},      {7, "abc", "a", 0},
        {1, "", "", 0},         {1, "", "a", 0},
        {1, "aaa", "aa", 1},    {2, "aaa", "aa", 2},
        {1, ete, "t", 2},       {1, ete, kE, 1},
        {2, ete, kE, 3},        {4, ete, "", 0},
        {3, ete, "", 3},        {1, ete, "\xA9", 0},          // a byte inside a character never matches
        {1, ete, "\xC3", 0},    {1, "\xE2\xA9x", "\xA9", 2},  // a stray continuation byte is a character
    };
    for (const Case& c : cases)
        EXPECT_EQ(InStr(c.start, c.text, c.find), c.expected) << c.start << " " << c.text << " " << c.find;
    // Without a start the search begins at 1. "Diameter" takes eight characters, so the blank
    // before the colon is the ninth.
    EXPECT_EQ(InStr("Diameter : North", " : "), 9);
    EXPECT_EQ(errorNumberOf([] { InStr(0, "abc", "a"); }), errnum::kInvalidProcedureCall);
}

TEST(Strings, InStrRevTable) {
    struct Case {
        std::string text, find;
        Long start;
        Long expected;
    };
    // The last backslash is character 10 but byte 11, because the letter before it takes two
    // bytes.
    const std::string path = std::string("C:\\Data\\") + kE + "\\Line 4.vgc";
    // A start of -1 searches from the end. Otherwise the whole match must lie at or before the
    // start: in "abcabc" the second "bc" covers 5 and 6, so start 6 finds it and start 5 falls
    // back to 2. A start beyond the text gives 0.
    const Case cases[] = {
        {"abcabc", "bc", -1, 5}, {"abcabc", "bc", 5, 2}, {"abcabc", "bc", 6, 5}, {"abcabc", "x", -1, 0},
        {"abc", "", -1, 3},      {"abc", "", 2, 2},      {"abc", "a", 4, 0},     {"", "a", -1, 0},
        {path, "\\", -1, 10},    {path, kE, -1, 9},      {path, "\\", 9, 8},
    };
    for (const Case& c : cases) EXPECT_EQ(InStrRev(c.text, c.find, c.start), c.expected) << c.text << " " << c.find;
    EXPECT_EQ(errorNumberOf([] { InStrRev("abc", "a", 0); }), errnum::kInvalidProcedureCall);
    // No negative start other than -1 has a meaning.
    EXPECT_EQ(errorNumberOf([] { InStrRev("abc", "a", -2); }), errnum::kInvalidProcedureCall);
}

TEST(Strings, MidLeftRightCountCharacters) {
    const std::string cafe = std::string("caf") + kE + "s";  // "cafés": five characters
    struct Case {
        std::string got, expected;
    };
    // A start beyond the end gives an empty text and a length that is too large is cut to what is
    // there; neither is an error.
    const Case cases[] = {
        {Mid("abcdef", 2, 3), "bcd"},
        {Mid("abcdef", 4), "def"},
        {Mid("abc", 3, 10), "c"},
        {Mid("abc", 4), ""},
        {Mid("abc", 9, 1), ""},
        {Mid("abc", 1, 0), ""},
        {Mid(cafe, 4, 1), kE},
        {Mid(cafe, 4), std::string(kE) + "s"},
        {Left("abc", 2), "ab"},
        {Left("abc", 0), ""},
        {Left("abc", 9), "abc"},
        {Left(cafe, 4), std::string("caf") + kE},
        {Right("abc", 2), "bc"},
        {Right("abc", 0), ""},
        {Right("abc", 9), "abc"},
        {Right(cafe, 2), std::string(kE) + "s"},
        {Mid("\xFF"
             "ab",
             2, 1),
         "a"},  // an invalid byte counts as one character
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
    // Long runs of ASCII before and after a wider character.
    const std::string longText = std::string("abcdefghij") + kE + "klmnopqrstuvwxyz";
    // The text has 10 + 1 + 16 = 27 characters in 28 bytes, with the wide one at 11. Doubled, its
    // second wide character is at 27 + 11 = 38, the answer expected from InStrRev below.
    EXPECT_EQ(Mid(longText, 11, 3), std::string(kE) + "kl");
    EXPECT_EQ(Mid(longText, 12), "klmnopqrstuvwxyz");
    EXPECT_EQ(Right(longText, 17), std::string(kE) + "klmnopqrstuvwxyz");
    EXPECT_EQ(Len(longText), 27);
    EXPECT_EQ(InStr(longText, "z"), 27);
    EXPECT_EQ(InStrRev(longText + longText, kE), 38);
    EXPECT_EQ(Len(cafe), 5);
    EXPECT_EQ(Len(""), 0);
    EXPECT_EQ(Len("\xFF\x80"), 2);
    // Each lambda has a type of its own. The unary plus turns them into plain function pointers,
    // so that the braced list has one element type for the loop to deduce.
    for (auto bad :
         {+[] { Mid("abc", 0); }, +[] { Mid("abc", 1, -1); }, +[] { Left("abc", -1); }, +[] { Right("abc", -1); }})
        EXPECT_EQ(errorNumberOf(bad), errnum::kInvalidProcedureCall);
}

TEST(Strings, CutListItemEndsAnItemAtTabOrCarriageReturnWithItsLineFeed) {
    struct Case {
        std::string text, field, rest;
    };
    // One line feed right after the carriage return goes with it and a second one stays in the
    // rest, so "a\r\n\nb" leaves "\nb". A line feed on its own ends nothing.
    const std::vector<Case> cases = {
        {"a\tb", "a", "b"},       {"a\r\nb", "a", "b"}, {"a\rb", "a", "b"}, {"a\r\n\nb", "a", "\nb"},
        {"a\nb\tc", "a\nb", "c"}, {"abc", "abc", ""},   {"", "", ""},       {"\t\t", "", "\t"},
        {"a\r\tb", "a", "\tb"},
    };
    for (const Case& k : cases) {
        // A copy is needed because CutListItem returns the item and shortens its argument to the
        // rest.
        std::string text = k.text;
        EXPECT_EQ(CutListItem(text), k.field) << k.text;
        EXPECT_EQ(text, k.rest) << k.text;
    }
}

TEST(Strings, TrimRemovesBlanksOnly) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(LTrim("  a b  "), "a b  ");
    EXPECT_EQ(RTrim("  a b  "), "  a b");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim(""), "");
}

TEST(Strings, ReplaceTable) {
    struct Case {
        std::string text, find, with, expected;
    };
    // The search goes from left to right and does not look again at what it has put in: "aaa" with
    // "aa" replaced by "b" gives "ba", and replacing "." by ".." comes to an end. An empty search
    // text changes nothing, and single bytes of a wider character do not match.
    const Case cases[] = {
        {"a-b-c", "-", "+", "a+b+c"},
        {"aaa", "aa", "b", "ba"},
        {"abc", "", "x", "abc"},
        {"", "a", "b", ""},
        {"abc", "abc", "", ""},
        {"x.y", ".", "..", "x..y"},
        {std::string(kE) + "-" + kE, kE, "e", "e-e"},
        {std::string("a\xC3\xA9") + "b", "\xA9", "!", std::string("a\xC3\xA9") + "b"},
        {std::string("a\xC3\xA9") + "b", "\xC3", "!", std::string("a\xC3\xA9") + "b"},
        {"abcdefghijklmnopqrstuvwxyz-abcdefghijklmnopqrstuvwxyz", "xyz", "!",
         "abcdefghijklmnopqrstuvw!-abcdefghijklmnopqrstuvw!"},
    };
    for (const Case& c : cases) EXPECT_EQ(Replace(c.text, c.find, c.with), c.expected) << c.text;
}

TEST(Strings, CaseOfAsciiAndWindows1252Letters) {
    struct Case {
        std::string lower, upper;
    };
    // One fixed distance between the cases would not do: à and À lie 32 code points apart, š and Š
    // one, and ÿ (U+00FF) has its capital at U+0178.
    const Case cases[] = {
        {"abc xyz 123", "ABC XYZ 123"},
        {"\xC3\xA0\xC3\xA9\xC3\xBE", "\xC3\x80\xC3\x89\xC3\x9E"},                  // àéþ / ÀÉÞ
        {"\xC5\xA1\xC5\x93\xC5\xBE\xC3\xBF", "\xC5\xA0\xC5\x92\xC5\xBD\xC5\xB8"},  // šœžÿ / ŠŒŽŸ
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UCase(c.lower), c.upper);
        EXPECT_EQ(LCase(c.upper), c.lower);
    }
    // Signs, the sharp s, non-letters and invalid bytes stay as they are.
    const std::string unchanged[] = {"\xC3\xB7", "\xC3\x97", "\xC3\x9F", "\xC2\xB5", "\xE2\x82\xAC", "\xFF"};
    for (const std::string& s : unchanged) {
        EXPECT_EQ(UCase(s), s);
        EXPECT_EQ(LCase(s), s);
    }
}

TEST(Strings, SpaceStringChrAsc) {
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(Space(0), "");
    EXPECT_EQ(String(3, "xyz"), "xxx");
    EXPECT_EQ(String(2, kE), std::string(kE) + kE);
    EXPECT_EQ(String(2, Long{65}), "AA");
    EXPECT_EQ(errorNumberOf([] { Space(-1); }), errnum::kInvalidProcedureCall);
    EXPECT_EQ(errorNumberOf([] { String(2, ""); }), errnum::kInvalidProcedureCall);

    struct Case {
        Long code;
        std::string text;
    };
    // Codes are Windows-1252 positions, not Unicode: 128 is the euro sign U+20AC. Code 129 has no
    // character there and becomes U+0081. The text for code 0 needs an explicit length, since a
    // plain literal would end at the zero byte.
    const Case cases[] = {{65, "A"}, {131, "\xC6\x92"},     {150, "\xE2\x80\x93"}, {174, "\xC2\xAE"},
                          {233, kE}, {128, "\xE2\x82\xAC"}, {129, "\xC2\x81"},     {0, std::string(1, '\0')}};
    for (const Case& c : cases) {
        EXPECT_EQ(Chr(c.code), c.text) << c.code;
        EXPECT_EQ(Asc(c.text), c.code) << c.code;
    }
    for (Long code = 0; code < 256; ++code) EXPECT_EQ(Asc(Chr(code)), code);
    // 63 is the question mark, the answer for a character without a code and for an invalid byte
    // alike.
    EXPECT_EQ(Asc("\xE2\x88\x9A"), 63);  // not in the code page
    EXPECT_EQ(Asc("\xFF"), 63);
    EXPECT_EQ(errorNumberOf([] { Chr(256); }), errnum::kInvalidProcedureCall);
    EXPECT_EQ(errorNumberOf([] { Chr(-1); }), errnum::kInvalidProcedureCall);
    EXPECT_EQ(errorNumberOf([] { Asc(""); }), errnum::kInvalidProcedureCall);
}

// String with a code above 255 raised error 5 where Basic takes the code modulo 256.
TEST(Strings, StringTakesACodeAbove255Modulo256) {
    // 321 modulo 256 is 65, the letter A; 643 gives 131 and 256 gives 0. A negative code is
    // refused, not wrapped to 255.
    EXPECT_EQ(String(2, Long{256 + 65}), "AA");
    EXPECT_EQ(String(1, Long{512 + 131}), "\xC6\x92");
    EXPECT_EQ(String(3, Long{256}), std::string(3, '\0'));
    EXPECT_EQ(errorNumberOf([] { String(2, Long{-1}); }), errnum::kInvalidProcedureCall);
}

}  // namespace
}  // namespace vg
