// The labels pattern: the ticks a label opens with and the pattern the ticks give.
#include "tapline/wizard/logic/label_pattern.h"

#include <gtest/gtest.h>

namespace vg::tapline {
namespace {

std::string ticksText(const std::vector<bool>& ticks) {
    std::string text;
    for (const bool t : ticks) text += t ? 'X' : '.';
    return text;
}

TEST(LabelPattern, TheTicksALabelOpensWith) {
    struct Case {
        std::size_t length;
        const char* pattern;
        const char* ticks;
    };
    const Case cases[] = {
        {11, "", "XXXXXXXXXXX"},
        {20, "", "XXXXXXXXXXXXXXX....."},  // at most fifteen
        {6, "XX X", "XX.X.."},             // a shorter pattern leaves the rest unticked
        {3, "X XXXX", "X.X"},
    };
    for (const Case& c : cases) EXPECT_EQ(ticksText(InitialLabelTicks(c.length, c.pattern)), c.ticks) << c.pattern;
}

TEST(LabelPattern, TicksBecomeXAndBlanks) {
    EXPECT_EQ(LabelPatternFromTicks({true, true, true, true, true, true, true, false, false, true, true}),
              "XXXXXXX  XX");
    EXPECT_EQ(LabelPatternFromTicks({}), "");
}

}  // namespace
}  // namespace vg::tapline
