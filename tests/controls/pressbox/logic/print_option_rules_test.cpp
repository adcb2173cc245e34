// The print option controls without their windows: the copies read from what was typed, the
// access-key captions, the orientation's toggle, the focus frame and the stored properties.
#include "controls/pressbox/logic/print_option_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics/logic/system_colours.h"

namespace vg::pressbox {
namespace {

// Each text goes straight into ParseCopies, with no box or key filter in between, so these rules
// hold for text set from code as well as for typed text.
TEST(PrintOptionRulesTest, TheCopiesTypedAreKeptWithin1To99AndRoundedHalvesToEven) {
    struct Case {
        const char* typed;
        Integer copies;
    };
    // 150 is capped at 99, yet 1e40 comes back as 1, like text that is no number, so an outsized
    // value is not simply capped. A half goes to its even neighbour: 2.5 gives 2 and 3.5 gives 4.
    // Blanks at the ends and a leading zero do no harm.
    for (const Case& c : {Case{"150", 99}, Case{"99", 99}, Case{"", 1}, Case{"abc", 1}, Case{"2.5", 2}, Case{"3.5", 4},
                          Case{"0", 1}, Case{"-5", 1}, Case{"07", 7}, Case{" 12 ", 12}, Case{"1e40", 1}})
        EXPECT_EQ(ParseCopies(c.typed), c.copies) << '"' << c.typed << '"';
    EXPECT_EQ(CopiesTextLength(), 2);
    EXPECT_TRUE(CopiesKeyAccepted('7'));
    EXPECT_TRUE(CopiesKeyAccepted(8)) << "backspace";
    EXPECT_FALSE(CopiesKeyAccepted('.'));
    EXPECT_FALSE(CopiesKeyAccepted('a'));
}

TEST(PrintOptionRulesTest, TheAccessKeyMarksTheFirstMatchingLetterOfTheCaption) {
    struct Case {
        const char* base;
        const char* key;
        const char* caption;
    };
    // The match ignores case and the caption keeps its own letter, so L marks the small l of
    // Collate. Of a longer key just the first character counts: "ox" marks the O. An empty key, or
    // one the caption lacks, leaves the text without a mark.
    for (const Case& c :
         {Case{"Copies", "C", "&Copies"}, Case{"Collate", "L", "Co&llate"}, Case{"Print In:", "i", "Pr&int In:"},
          Case{"Orientation:", "ox", "&Orientation:"}, Case{"Number of Copies", "O", "Number &of Copies"},
          Case{"Copies", "", "Copies"}, Case{"Copies", "z", "Copies"}})
        EXPECT_EQ(AccessKeyCaption(c.base, c.key), c.caption) << c.base << " / " << c.key;
}

TEST(PrintOptionRulesTest, AClickTurnsLandscapeToPortraitAndAnythingElseToLandscape) {
    EXPECT_EQ(ToggledOrientation(SELVOLandscape), SELVOPortrait);
    EXPECT_EQ(ToggledOrientation(SELVOPortrait), SELVOLandscape);
    // A value that is neither orientation counts as not landscape, so its first toggle gives
    // landscape, although the caption for 5 already reads Landscape.
    EXPECT_EQ(ToggledOrientation(5), SELVOLandscape);
    EXPECT_FALSE(IsOrientation(0));
    EXPECT_FALSE(IsOrientation(3));
    EXPECT_STREQ(OrientationCaption(5), "Landscape");
    EXPECT_STREQ(OrientationCaption(1), "Portrait");
}

TEST(PrintOptionRulesTest, TheFocusFrameStandsTwoPixelsOutsideThePicture) {
    struct Case {
        Single left, top, width, height;
        PixelFrame frame;
    };
    // 240 / 15 = 16, less 2 gives 14, and (240 + 525) / 15 = 51, plus 2 gives 53. The second case
    // lands on half pixels, which go to the even one before the 2 is applied: 2.5 becomes 2 and
    // gives left 0, 3.5 becomes 4 and gives top 2, 12.5 becomes 12 and gives right 14.
    for (const Case& c : {Case{240, 240, 525, 525, {14, 14, 53, 53}}, Case{37.5, 52.5, 150, 150, {0, 2, 14, 16}}}) {
        const PixelFrame f = FocusFrameAround(c.left, c.top, c.width, c.height, 15, 15);
        EXPECT_EQ(f.left, c.frame.left);
        EXPECT_EQ(f.top, c.frame.top);
        EXPECT_EQ(f.right, c.frame.right);
        EXPECT_EQ(f.bottom, c.frame.bottom);
    }
}

std::vector<std::string> keysOf(const std::vector<StoredProperty>& table) {
    std::vector<std::string> keys;
    for (const StoredProperty& p : table) keys.push_back(p.key);
    return keys;
}

TEST(PrintOptionRulesTest, EachControlStoresItsPropertiesInItsOrder) {
    EXPECT_EQ(keysOf(CopiesCollateStoredProperties()),
              (std::vector<std::string>{"BackColor", "Enabled", "Collated", "Copies", "Caption", "AccessKeyCopies",
                                        "AccessKeyCollate", "ForeColor"}));
    EXPECT_EQ(keysOf(DisplayOrientationStoredProperties()),
              (std::vector<std::string>{"BackColor", "ForeColor", "Enabled", "Orientation", "AccessKey"}));
    EXPECT_EQ(keysOf(DisplayBWStoredProperties()),
              (std::vector<std::string>{"BackColor", "ForeColor", "Enabled", "BlackWhite", "AccessKey"}));
    // The indexes 4 and 7 rest on the order checked just above, so a property put in ahead of them
    // moves these lines too.
    EXPECT_EQ(DisplayOrientationStoredProperties()[4].defaultValue, Value("O"));
    EXPECT_EQ(DisplayBWStoredProperties()[4].defaultValue, Value("i"));
    EXPECT_EQ(CopiesCollateStoredProperties()[7].defaultValue, Value(kSystemColourButtonText));
}

}  // namespace
}  // namespace vg::pressbox
