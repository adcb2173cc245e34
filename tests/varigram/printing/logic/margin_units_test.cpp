// Margins in their units: as the boxes show them, as typed text is read, and one click of the
// up-down, turned back into twips.
#include "varigram/printing/logic/margin_units.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

TEST(FormatMargin, EachUnitRoundsToItsStepAndNamesItself) {
    struct Case {
        Single twips;
        Integer unit;
        const char* shown;
    } cases[] = {
        {1417, kCentimetres, "2.5cm"},
        {850.5f, kCentimetres, "1.5cm"},
        {1440, kInches, "1\""},
        {1584, kInches, "1.1\""},
        {1440, kPoints, "72pts"},
        {1417, kPoints, "71pts"},
        {0, kCentimetres, "0cm"},
        {255, kCentimetres, "0.4cm"},
        // A unit outside the three shows the twips, with no suffix.
        {1417, 7, "1417"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatMargin(c.twips, c.unit), c.shown) << c.twips << " in " << c.unit;
}

TEST(StepMarginEntry, OneClickIsATenthOrAPointAndGivesTheTwipsOfTheNewValue) {
    struct Case {
        const char* text;
        Integer unit;
        bool up;
        double value;
        Single twips;
        const char* shown;
    } cases[] = {
        {"2.5cm", kCentimetres, true, 2.6, 1474, "2.6cm"},
        {"72pts", kPoints, true, 73, 1460, "73pts"},
        // 0.9 inch is a hair under 1296 twips as a single, and the twips are whole ones below.
        {"1\"", kInches, false, 0.9, 1295, "0.9\""},
        // A value between the steps goes to the step beyond it.
        {"2.53cm", kCentimetres, true, 2.6, 1474, "2.6cm"},
        {"abc", kCentimetres, true, 0.1, 56, "0.1cm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const double value = StepMarginEntry(c.text, c.unit, c.up);
        EXPECT_NEAR(value, c.value, 1e-9);
        const Single twips = ToTwips(Single(value), c.unit);
        EXPECT_EQ(twips, c.twips);
        EXPECT_EQ(FormatMargin(twips, c.unit), c.shown);
    }
}

TEST(ReadMarginEntry, TheTextBeforeTheUnitAsFarAsItIsANumber) {
    struct Case {
        const char* text;
        Integer unit;
        double value;
    } cases[] = {
        {"2.5cm", kCentimetres, 2.5},
        {"2.5", kCentimetres, 2.5},
        {"1.5\"", kInches, 1.5},
        {"12pts", kPoints, 12},
        {"3x", kCentimetres, 3},
        {"abc", kPoints, 0},
        {"", kInches, 0},
        // Past what a number can hold it reads as nothing rather than failing.
        {"1e999cm", kCentimetres, 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ReadMarginEntry(c.text, c.unit), c.value) << c.text;
}

}  // namespace
}  // namespace vg
