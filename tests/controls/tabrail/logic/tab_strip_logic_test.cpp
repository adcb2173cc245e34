// The chart tab strip without its windows: where its parts stand, the list made from the tabs,
// what lies under the pointer, when a line's drag begins, the line slider's drag, the flash and
// the stored properties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/tabrail/logic/name_list.h"
#include "controls/tabrail/logic/slider_and_flash.h"
#include "controls/tabrail/logic/tab_strip_places.h"
#include "controls/tabrail/logic/tab_strip_properties.h"
#include "platform/graphics/logic/system_colours.h"

namespace vg::tabrail {
namespace {

constexpr Single kTwips = 15;  // twips per pixel

TEST(TabStripPlacesTest, TheArrangementAt12000TwipsPutsThePanelAtTheRightEnd) {
    struct Case {
        bool panelShown;
        bool abbreviateOn;
        Single lettersLeft, lettersTop, toggleLeft;
    };
    // Without the panel the toggle button stands at 12000 - 225 = 11775; with it, 2670 further
    // left at 9105. Abbreviation moves the letters box one pixel, 15 twips, right and down. The
    // places checked without a case column are the same under both switches.
    for (const Case& c : {Case{false, false, 10230, 30, 11775}, Case{true, false, 10230, 30, 9105},
                          Case{true, true, 10245, 45, 9105}, Case{false, true, 10245, 45, 11775}}) {
        SCOPED_TRACE(::testing::Message() << "panel " << c.panelShown << ", abbreviation " << c.abbreviateOn);
        TabStripPlaces p;
        ArrangeOnResize(p, 12000, c.panelShown, c.abbreviateOn, kTwips, kTwips);
        EXPECT_EQ(p.chkTabsTrim.left, 10665);
        EXPECT_EQ(p.chkTabsAbbreviate.left, 9330);
        EXPECT_EQ(p.optTabsListCombo[1].left, 11505);
        EXPECT_EQ(p.optTabsListCombo[0].left, 11010);
        EXPECT_EQ(p.optTabsListCombo[2].left, 8880) << "the drop-down choice keeps its design place";
        EXPECT_EQ(p.lblDisplayStyle.left, 10005);
        EXPECT_EQ(p.fraChartNames.left, 8865);
        EXPECT_EQ(p.lblChartNames.left, 825);
        EXPECT_EQ(p.cmbTabsAbbrNumber.left, c.lettersLeft);
        EXPECT_EQ(p.cmbTabsAbbrNumber.top, c.lettersTop);
        EXPECT_EQ(p.chkTabsLineSlider.left, c.toggleLeft);
        EXPECT_EQ(p.tabStrip.width, c.toggleLeft) << "the names end where the toggle button begins";
    }
}

TEST(TabStripPlacesTest, TheListIsAsWideAsTheNamesWithRoomForItsLines) {
    struct Case {
        Single textPixels;
        Single listPixels;
    };
    // Each line takes the text height but at least 16 pixels, and 4 pixels are added for the whole
    // list. For 5 lines, 20 gives 5 x 20 + 4 = 104, while 13 and 16 both give 5 x 16 + 4 = 84.
    for (const Case& c : {Case{13, 84}, Case{16, 84}, Case{20, 104}}) {
        TabStripPlaces p;
        // This has to come before PlaceList, which takes the list's width from the arranged names:
        // 11775, where the toggle button begins.
        ArrangeOnResize(p, 12000, false, false, kTwips, kTwips);
        PlaceList(p, 5, c.textPixels * kTwips, kTwips);
        EXPECT_EQ(p.TreeView1.height, c.listPixels * kTwips) << "text " << c.textPixels << " px";
        EXPECT_EQ(p.TreeView1.width, 11775);
        EXPECT_EQ(p.TreeView1.top, p.picSlider.height);
        EXPECT_EQ(p.picSlider.left, 0);
        EXPECT_EQ(p.picSlider.width, 11775);
    }
}

TEST(TabStripPlacesTest, TheSuggestedHeightCountsTheNamesTheTrimRowAndThePanel) {
    TabStripPlaces p;
    ArrangeOnResize(p, 12000, true, false, kTwips, kTwips);
    // The three switches are the list instead of the tabs, the trim row and the panel. The trim
    // row adds 240, so 375 becomes 615. The panel adds nothing but sets a floor of 1125, which is
    // why the trim row makes no difference once it is shown.
    EXPECT_EQ(SuggestedHeight(p, false, false, false), 375);
    EXPECT_EQ(SuggestedHeight(p, false, true, false), 615);
    EXPECT_EQ(SuggestedHeight(p, false, false, true), 1125) << "never less than the panel's bottom";
    EXPECT_EQ(SuggestedHeight(p, false, true, true), 1125);
    // The taller list now outgrows that floor: 120 + 84 x 15 = 1380, and 1620 with the trim row.
    PlaceList(p, 5, 13 * kTwips, kTwips);  // 120 + 1260
    EXPECT_EQ(SuggestedHeight(p, true, false, false), 1380);
    EXPECT_EQ(SuggestedHeight(p, true, true, true), 1620) << "a list taller than the panel";
}

TEST(TabStripPlacesTest, TheTrimRowStandsUnderTheNamesWithThePictureOverItsMiddle) {
    TabStripPlaces p;
    // The texts are 900 and 600 twips wide and follow each other from 30: 30 + 900 = 930, then 930
    // + 600 = 1530. The middle text's centre is at 930 + 300 = 1230, and the picture begins 120
    // before it, at 1110.
    TrimRow tabs = PlaceTrimRow(p, false, 900, 600);
    EXPECT_EQ(tabs.top, 375);
    EXPECT_EQ(tabs.leftTextLeft, 30);
    EXPECT_EQ(tabs.middleLeft, 930);
    EXPECT_EQ(tabs.pictureLeft, 1110);
    EXPECT_EQ(tabs.rightTextLeft, 1530);
    PlaceList(p, 2, 16 * kTwips, kTwips);
    // With the list shown, the row goes below it: two lines of 16 pixels plus 4 make 36 pixels, or
    // 540 twips, under the 120 above the list.
    EXPECT_EQ(PlaceTrimRow(p, true, 900, 600).top, 120 + 540);
}

TEST(TabStripNameListTest, EachTabHasALineKeyedByItsIndex) {
    EXPECT_EQ(NodeKey(1), "ts1");
    EXPECT_EQ(NodeKey(12), "ts12");
    EXPECT_EQ(TabIndexFromNodeKey("ts3"), 3);
    EXPECT_EQ(TabIndexFromNodeKey("ts12"), 12);
    // A key without a number gives 0, which can be no tab because the indexes start at 1.
    EXPECT_EQ(TabIndexFromNodeKey("ts"), 0);

    const std::vector<std::string> tabs = {"alpha", "beta", "gamma"};
    ListFill fresh = FillListFromTabs(0, tabs);
    EXPECT_TRUE(fresh.rebuild);
    // An ASSERT, since the loop below would read past the end if there were fewer lines.
    ASSERT_EQ(fresh.lines.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(fresh.lines[i].text, tabs[i]);
        EXPECT_EQ(fresh.lines[i].key, "ts" + std::to_string(i + 1));
    }
    // Whether to rebuild is decided by the counts alone: the function is given the number of lines
    // present and not their texts, so it cannot see that a name differs.
    EXPECT_FALSE(FillListFromTabs(3, tabs).rebuild) << "as many lines as tabs: the list stays";
    EXPECT_TRUE(FillListFromTabs(4, tabs).rebuild);
}

TEST(TabStripNameListTest, ThePointFindsTheFirstTabWhoseRectangleHoldsIt) {
    const std::vector<TwipsRect> tabs = {{0, 0, 900, 300}, {900, 0, 600, 300}, {1500, 0, 600, 300}};
    struct Case {
        Single x, y;
        Integer tab;
    };
    // All edges belong to the rectangle. At x = 900 both the first and the second tab hold the
    // point, and the first one wins; 2100 = 1500 + 600 at y = 300 is still the third. The index
    // counts from 1, and -1 means no tab.
    for (const Case& c : {Case{10, 10, 1}, Case{900, 150, 1}, Case{901, 150, 2}, Case{2100, 300, 3},
                          Case{2101, 150, -1}, Case{500, 301, -1}, Case{-1, 0, -1}})
        EXPECT_EQ(TabIndexAtPoint(tabs, c.x, c.y), c.tab) << c.x << "," << c.y;
    EXPECT_EQ(TabIndexAtPoint({}, 0, 0), -1);
}

TEST(TabStripNameListTest, ALineIsDraggedOnlyWhenThePointerLeavesItUpwards) {
    const Single text = 16 * kTwips;
    struct Case {
        const char* what;
        Integer pressed;
        Single pressY, y;
        Integer under;
        bool starts;
    };
    // The top line has no line above it to move onto, so distance decides: 30 twips, 2 pixels, is
    // too little and 45, 3 pixels, starts the drag. A lower line starts only once the pointer is
    // no longer over it, so 100 twips up while still on it does nothing.
    for (const Case& c : {
             Case{"no line pressed", -1, 100, 0, -1, false},
             Case{"below the press", 1, 100, 120, 1, false},
             Case{"top line, 2 pixels up", 1, 100, 70, 1, false},
             Case{"top line, 3 pixels up", 1, 100, 55, 1, true},
             Case{"lower line, still on it", 2, 400, 300, 2, false},
             Case{"lower line, over the line above", 2, 400, 200, 1, true},
             Case{"lower line, over no line", 2, 400, 200, -1, true},
         })
        EXPECT_EQ(ShouldDragStartForLine(c.pressed, c.pressY, c.y, text, kTwips, c.under), c.starts) << c.what;
}

TEST(TabStripNameListTest, TabsNeedMoreRoomWhenTheirCaptionsAndEdgesPassTheStrip) {
    // Two captions of 100 pixels: 2 x (100 + 19) + 4 = 242 pixels.
    const std::vector<Single> captions = {1500, 1500};
    EXPECT_FALSE(TabsNeedMoreRoom(captions, 242 * kTwips, kTwips));
    // A strip exactly as wide as the need is enough; one pixel less is not. With no tabs, only the
    // fixed 4 pixels remain to be covered.
    EXPECT_TRUE(TabsNeedMoreRoom(captions, 241 * kTwips, kTwips));
    EXPECT_FALSE(TabsNeedMoreRoom({}, 4 * kTwips, kTwips));
}

TEST(TabStripSliderTest, TheReleaseAboveOrBelowTheBarGivesTheNewNumberOfLines) {
    const double bar = 8;             // pixels
    const Single line = 16 * kTwips;  // one line of the list
    struct Case {
        const char* what;
        double dy;
        std::optional<Integer> lines;
    };
    // From 5 lines, 48 pixels up is 48 / 16 = 3 more. Fractions are cut from the result: half a
    // line up gives 5.5 and stays 5, while a quarter line down gives 4.75 and becomes 4. Downward
    // distance counts from the bar's bottom edge. The result stays within 1 to 10, and a release
    // on the bar, edges included, gives no number.
    for (const Case& c : {
             Case{"on the bar", 4, std::nullopt},
             Case{"at its top", 0, std::nullopt},
             Case{"at its bottom", bar, std::nullopt},
             Case{"3 lines above", -48, 8},
             Case{"half a line above", -8, 5},
             Case{"far above", -400, 10},
             Case{"one line below", bar + 16, 3},
             Case{"half a line below", bar + 8, 4},
             Case{"a quarter line below", bar + 4, 4},
             Case{"far below", bar + 400, 1},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LinesAfterSliderDrag(5, c.dy, bar, kTwips, line), c.lines);
    }
    // The limit itself does not count: exactly 0.5 leaves the drag going, and only more than that
    // lets Escape end it.
    EXPECT_FALSE(EscapeEndsSliderDrag(0.5));
    EXPECT_TRUE(EscapeEndsSliderDrag(0.51));
}

TEST(TabStripFlashTest, TheColourAlternatesEvery450MillisecondsForAbout1Point8Seconds) {
    BackColourFlash flash;
    const double start = 100.0;
    flash.start(start, 450, 2);
    ASSERT_TRUE(flash.running());
    EXPECT_EQ(flash.intervalMilliseconds(), 450);
    Long colour = kSystemColourButtonFace;
    std::vector<Long> shown;
    int ticks = 0;
    // The bound of 20 keeps the test from hanging should the flash never report its end; five
    // ticks are expected.
    while (flash.running() && ticks < 20) {
        ++ticks;
        // The colour now shown goes in and the next one comes out, so the caller has to feed each
        // result back, as the line below does, for the colours to alternate.
        const BackColourFlash::Tick t = flash.tick(start + 0.45 * ticks, colour, kSystemColourButtonFace);
        colour = t.colour;
        shown.push_back(colour);
        if (t.ended) {
            EXPECT_FALSE(flash.running());
        }
    }
    // The 2 given to start means two turns of orange and rest, so four changes in 4 x 450 ms = 1.8
    // s. The fifth tick only ends the flash and puts the rest colour back, hence the same colour
    // twice at the end.
    const std::vector<Long> expected = {kFlashOrange, kSystemColourButtonFace, kFlashOrange, kSystemColourButtonFace,
                                        kSystemColourButtonFace};
    EXPECT_EQ(shown, expected) << "four flashes, then it ends in the rest colour after 2.25 s";
}

TEST(TabStripPropertiesTest, TheFourteenKeysInTheirOrderWithTheirDefaults) {
    const std::vector<StoredProperty>& keys = TabStripStoredProperties();
    std::vector<std::string> names;
    for (const StoredProperty& k : keys) names.push_back(k.key);
    const std::vector<std::string> expected = {"BackColor",
                                               "Enabled",
                                               "Tabs",
                                               "Abbreviate",
                                               "ToTrim",
                                               "AbbreviateNumber",
                                               "LineSliderShowingButtons",
                                               "ShowTrimInformationAtBottom",
                                               "LeftText",
                                               "RightText",
                                               "DisplayType",
                                               "NumberOfLinesForList",
                                               "ImageList",
                                               "ChartNames"};
    EXPECT_EQ(names, expected);
    // These indexes depend on the order of the names compared above. The default of 5 lines lies
    // within the 1 to 10 that the slider's drag allows.
    EXPECT_EQ(keys[0].defaultValue, Value(kSystemColourButtonFace));
    EXPECT_EQ(keys[5].defaultValue, Value(Integer{3}));
    EXPECT_EQ(keys[8].defaultValue, Value("left trim"));
    EXPECT_EQ(keys[11].defaultValue, Value(Integer{5}));
}

TEST(TabStripPropertiesTest, TheDropDownIsKeptAsTabsAndTheLettersListFrom3To7) {
    // The drop-down is not a display type that can be kept: it turns into tabs, while the other
    // two come back unchanged.
    EXPECT_EQ(KeptDisplayType(dt_Combo), dt_Tabs);
    EXPECT_EQ(KeptDisplayType(dt_List), dt_List);
    EXPECT_EQ(KeptDisplayType(dt_Tabs), dt_Tabs);
    const std::vector<std::string> items = LettersItems();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items.front(), " 3 letters");
    EXPECT_EQ(items.back(), " 7 letters");
    // The index is the number of letters less 3, held within the list: 5 gives 2, 1 is raised to
    // the first entry, and 20 falls back to the last, 4 in a list of 5.
    EXPECT_EQ(LettersIndexFor(3, 5), 0);
    EXPECT_EQ(LettersIndexFor(5, 5), 2);
    EXPECT_EQ(LettersIndexFor(1, 5), 0);
    EXPECT_EQ(LettersIndexFor(20, 5), 4);
}

}  // namespace
}  // namespace vg::tabrail
