// The skin's splitting rule: items end at a TAB or a line end, an LF only with a CR before it;
// rectangle lists read four whole numbers at a time, missing ones as 0.
#include "controls/lacquer/logic/skin_tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/basic_error_testing.h"

namespace vg::lacquer {
namespace {

using vg::testing::errorNumberOf;

struct TokenCase {
    const char* name;
    std::string text;
    std::vector<std::string> tokens;  // the cuts, in order, until the text is empty
};

class GetNextTokenCases : public ::testing::TestWithParam<TokenCase> {};

TEST_P(GetNextTokenCases, CutsTheItemsInOrder) {
    const TokenCase& c = GetParam();
    std::string text = c.text;
    std::vector<std::string> cut;
    do cut.push_back(GetNextToken(text));
    while (!text.empty());
    EXPECT_EQ(cut, c.tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, GetNextTokenCases,
    ::testing::Values(TokenCase{"TabBetween", "a\tb", {"a", "b"}}, TokenCase{"OneItem", "b", {"b"}},
                      TokenCase{"Empty", "", {""}}, TokenCase{"CrLf", "a\r\nb", {"a", "b"}},
                      TokenCase{"CrAlone", "a\rb", {"a", "b"}}, TokenCase{"LfAloneIsText", "a\nb", {"a\nb"}},
                      TokenCase{"TabAfterCrEndsAnEmptyItem", "a\r\tb", {"a", "", "b"}},
                      TokenCase{"TabThenCr", "a\tb\rc", {"a", "b", "c"}},
                      TokenCase{"TwoSeparatorsGiveAnEmptyItem", "a\t\tb", {"a", "", "b"}},
                      TokenCase{"TrailingSeparatorEndsTheList", "a\tb\t", {"a", "b"}},
                      TokenCase{"LfAfterCrOnlyOnce", "a\r\n\nb", {"a", "\nb"}}),
    [](const ::testing::TestParamInfo<TokenCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(GetNextToken, ItemsBeyondTheLastAreEmpty) {
    std::string text = "a\tb\t";
    GetNextToken(text);
    GetNextToken(text);
    EXPECT_EQ(GetNextToken(text), "") << "item 3 of two";
    EXPECT_EQ(text, "");
    EXPECT_EQ(GetNextToken(text), "");
}

TEST(GetNextToken, ASeparatorBeyondCharacter32767IsAnOverflow) {
    std::string farTab = std::string(32767, 'x') + "\t";
    EXPECT_EQ(errorNumberOf([&] { GetNextToken(farTab); }), 6);
    std::string farCr = "a\t" + std::string(40000, 'x') + "\r";
    EXPECT_EQ(errorNumberOf([&] { GetNextToken(farCr); }), 6) << "the first CR counts even after a TAB";
    std::string lastPosition = std::string(32766, 'x') + "\tb";
    EXPECT_EQ(GetNextToken(lastPosition), std::string(32766, 'x'));
    std::string noSeparator(40000, 'x');
    EXPECT_EQ(GetNextToken(noSeparator).size(), 40000u);
}

TEST(GetNextTokenOrZero, AnEmptyItemReadsZero) {
    std::string text = "\t7\t";
    EXPECT_EQ(GetNextTokenOrZero(text), "0");
    EXPECT_EQ(GetNextTokenOrZero(text), "7");
    EXPECT_EQ(GetNextTokenOrZero(text), "0");
}

TEST(SkinRectangleList, ReadsFourNumbersARectangle) {
    EXPECT_EQ(ParseSkinRectangleList("0\t0\t17\t40\t17\t0\t17\t40\t"),
              (std::vector<SkinRect>{{0, 0, 17, 40}, {17, 0, 17, 40}}));
    EXPECT_EQ(ParseSkinRectangleList("5\t6"), (std::vector<SkinRect>{{5, 6, 0, 0}})) << "ends inside a group";
    EXPECT_EQ(ParseSkinRectangleList("1\r\n2\r3\t4"), (std::vector<SkinRect>{{1, 2, 3, 4}}));
    EXPECT_TRUE(ParseSkinRectangleList("").empty());
    EXPECT_EQ(errorNumberOf([] { ParseSkinRectangleList("1\tleft\t2\t3\t"); }), 13);
}

TEST(SkinRectangleList, TextFollowsEveryNumberWithATab) {
    const std::vector<SkinRect> list{{0, 7, 6, 2}, {-1, 2, 300, 4}};
    EXPECT_EQ(SkinRectangleListText(list), "0\t7\t6\t2\t-1\t2\t300\t4\t");
    EXPECT_EQ(ParseSkinRectangleList(SkinRectangleListText(list)), list);
}

TEST(IsAvoidedControl, NamesWholeNamesInAnyCaseAndControlArraysByTheirName) {
    const struct {
        const char* list;
        const char* name;
        bool avoided;
    } cases[] = {
        {"cmdOK,Combo1", "cmdok", true},
        {"cmdOK,Combo1", "COMBO1", true},
        {"cmdOK", "cmdOK2", false},
        {"cmdOK2", "cmdOK", false},
        {"optFreq", "optFreq(1)", true},
        {"optFreq(1)", "optFreq(1)", true},
        {"optFreq", "optFreqs(1)", false},
        {"", "cmdOK", false},
        {"cmdOK", "", false},
        {",", "", false},
        {"cmdOK, Combo1", "Combo1", false},  // names are taken as they are written
    };
    for (const auto& c : cases) EXPECT_EQ(IsAvoidedControl(c.list, c.name), c.avoided) << c.list << " / " << c.name;
}

}  // namespace
}  // namespace vg::lacquer
