// The scrambled form of older connection strings: one routine and its exact inverse, shared by
// every reader and writer, for any password.
#include "shared/passwords/password_scrambling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vg {
namespace {

// A class name for each character: digits, capitals and small letters stay in their class.
char classOf(char c) {
    if (c >= '0' && c <= '9') return 'd';
    if (c >= 'A' && c <= 'Z') return 'A';
    if (c >= 'a' && c <= 'z') return 'a';
    return c;  // anything else is kept as it is
}

std::string longPassword(std::size_t length) {
    const std::string pattern = "Zz09 ;\"{}aB7^~";
    std::string text;
    while (text.size() < length) text += pattern;
    text.resize(length);
    text[0] = 'x';  // a leading "^" would count as scrambled already
    return text;
}

TEST(PasswordScrambling, EveryPasswordComesBackExactly) {
    const std::vector<std::string> passwords = {
        "a", "Z", "7", ";", "\"", " ", "hunter2", "Pa55;w\"rd", "Grüße aus Köln", longPassword(300), longPassword(1000),
    };
    for (const std::string& password : passwords) {
        const std::string scrambled = ScramblePassword(password);
        ASSERT_FALSE(scrambled.empty()) << password;
        EXPECT_EQ(scrambled.front(), '^') << password;
        EXPECT_EQ(UnscramblePassword(scrambled), password) << password;
    }
}

TEST(PasswordScrambling, CharactersStayInTheirClassAndOtherCharactersMoveWithTheReversal) {
    const std::string password = "ab;CD 12\"";
    const std::string scrambled = ScramblePassword(password).substr(1);
    ASSERT_EQ(scrambled.size(), password.size());
    for (std::size_t i = 0; i < password.size(); ++i)
        EXPECT_EQ(classOf(scrambled[password.size() - 1 - i]), classOf(password[i])) << i;
    EXPECT_NE(scrambled, std::string(password.rbegin(), password.rend()));  // letters and digits do change
}

TEST(PasswordScrambling, EmptyAndAlreadyScrambledValuesStayAsTheyAre) {
    EXPECT_EQ(ScramblePassword(""), "");
    EXPECT_EQ(ScramblePassword("^abc"), "^abc");
    EXPECT_EQ(ScramblePassword(ScramblePassword("twice")), ScramblePassword("twice"));
    EXPECT_EQ(UnscramblePassword(""), "");
    EXPECT_EQ(UnscramblePassword("plain"), "plain");
    EXPECT_EQ(UnscramblePassword("^"), "");
}

}  // namespace
}  // namespace vg
