// The chart's place on a portrait letter page (12240 by 15840 twips): the graph's height, the
// position buttons, and the printer's strips. The margins start as a new user's: 2.5 cm top and
// bottom, 1.5 cm at the sides.
#include "varigram/printing/logic/page_margins.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

constexpr PageSize kLetter{12240, 15840};
constexpr PageMargins kDefaults{1417, 850.5f, 1417, 850.5f};
// 10539 twips between the side margins; the golden ratio makes the graph 6513.4 twips high.
constexpr Single kSizedHeight = 6513.4f;

void expectMargins(const PageMargins& m, const PageMargins& expected) {
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(m[i], expected[i], 0.2) << "margin " << i;
}

TEST(GraphHeight, SizedKeepsTheGoldenRatioUnsizedFillsThePage) {
    EXPECT_NEAR(GraphHeight(kLetter, kDefaults, {true, false}), kSizedHeight, 0.2);
    EXPECT_NEAR(GraphHeight(kLetter, kDefaults, {true, true}), 2 * kSizedHeight, 0.4);
    EXPECT_FLOAT_EQ(GraphHeight(kLetter, kDefaults, {false, true}), 13006);
}

TEST(PositionButtons, MoveTheGraphAndKeepItsHeight) {
    const GraphShape sized{true, false};
    struct Case {
        const char* button;
        PageMargins start;
        PageMargins expected;
    } cases[] = {
        {"top", {5000, 850.5f, 4326.6f, 850.5f}, {1417, 850.5f, 15840 - 1417 - kSizedHeight, 850.5f}},
        {"bottom", kDefaults, {15840 - 1417 - kSizedHeight, 850.5f, 1417, 850.5f}},
        // Centre also evens the sides, which leaves the width and so the height as they were.
        {"centre",
         {1417, 500, 7909.6f, 1201},
         {(15840 - kSizedHeight) / 2, 850.5f, (15840 - kSizedHeight) / 2, 850.5f}},
        {"defaults", {300, 300, 300, 300}, {1417, 850.5f, 15840 - 1417 - kSizedHeight, 850.5f}},
        {"bottom from graph", kDefaults, {1417, 850.5f, 15840 - 1417 - kSizedHeight, 850.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        PageMargins m = c.start;
        const std::string button = c.button;
        if (button == "top") MoveGraphToTop(kLetter, m, kDefaults, sized);
        if (button == "bottom") MoveGraphToBottom(kLetter, m, kDefaults, sized);
        if (button == "centre") CentreGraph(kLetter, m, sized);
        if (button == "defaults") TakeDefaultMargins(kLetter, m, kDefaults, sized);
        if (button == "bottom from graph") SetBottomFromGraph(kLetter, m, sized);
        expectMargins(m, c.expected);
    }
}

TEST(CentreGraph, AnUnsizedGraphGetsTheMeanOfTopAndBottom) {
    PageMargins m{500, 1000, 1500, 2000};
    CentreGraph(kLetter, m, {false, false});
    expectMargins(m, {1000, 1500, 1000, 1500});
}

TEST(RaiseToPrinterOffsets, OnlyMarginsInsideTheStripMove) {
    PageMargins m{100, 850, 2000, 0};
    RaiseToPrinterOffsets(m, {240, 240, 300, 240});
    expectMargins(m, {240, 850, 2000, 240});
}

}  // namespace
}  // namespace vg
