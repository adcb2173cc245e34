#include "runtime/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace vg {
namespace {

TEST(Cp1252, BytesToUtf8AndBack) {
    struct Case {
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {"Line 4", "Line 4"},
        {"\x83", "\xC6\x92"},                      // 131: f with hook, the default plotting symbol
        {"\x80", "\xE2\x82\xAC"},                  // euro sign
        {"\x96\x97", "\xE2\x80\x93\xE2\x80\x94"},  // en and em dash
        {"\xAE", "\xC2\xAE"},                      // registered sign
        {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},        // été
        {"\x9F\xFF", "\xC5\xB8\xC3\xBF"},
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},  // the undefined five
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(c.bytes), c.utf8);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes);
    }
}

TEST(Cp1252, EveryByteValueSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(UnicodeToCp1252(Cp1252ToUnicode(static_cast<unsigned char>(b))), b) << b;
    }
}

TEST(Cp1252, WhatTheCodePageCannotHoldBecomesAQuestionMark) {
    struct Case {
        std::string utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"\xE2\x88\x9A", "?"},          // square root sign
        {"x\xF0\x9F\x98\x80y", "x?y"},  // a character beyond the basic plane
        {"\xC2\x80", "?"},              // U+0080: byte 0x80 is the euro sign
        {"\xC2\x9F", "?"},
        {"\xFF", "?"},    // invalid lead byte
        {"\x80z", "?z"},  // stray continuation byte
        {"\xC3", "?"},    // cut short at the end
        {"\xC3(", "?("},
        {"\xE2\x82", "??"},
        {"\xC0\xAF", "??"},            // overlong "/"
        {"\xED\xA0\x80", "???"},       // a surrogate
        {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
}  // namespace vg
