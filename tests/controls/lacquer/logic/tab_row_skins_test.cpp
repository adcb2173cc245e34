// Tab strips and tabbed dialogs: which the skin takes, the tabbed dialog's tab layout, where the
// captions land, the mask, and the strip whose tabs stand at the bottom.
#include "controls/lacquer/logic/tab_row_skins.h"

#include <gtest/gtest.h>

namespace vg::lacquer {
namespace {

// A dialog 6000 wide in twips at 15 twips a pixel, three tabs in a row of shared width, 450 high.
TabbedDialogTabs threeTabs(Long current) {
    TabbedDialogTabs d;
    d.window = {100, 200, 499, 499};
    d.width = 6000;
    d.tabsPerRow = 3;
    d.tabMaxWidth = 0;
    d.tabHeight = 450;
    d.scaleX = d.scaleY = 15;
    d.current = current;
    d.visible = {true, true, true};
    return d;
}

TEST(LayoutTabbedDialog, SharesTheWidthAmongTheTabsOfTheRow) {
    const TabbedDialogLayout layout = LayoutTabbedDialog(threeTabs(0));
    EXPECT_EQ(layout.tabWidth, 133);
    EXPECT_EQ(layout.tabHeight, 30);
    EXPECT_EQ(layout.rowBottom, 231);
    const Long lefts[] = {100, 233, 366}, rights[] = {232, 365, 498};
    ASSERT_EQ(layout.tabs.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(layout.tabs[i].left, lefts[i]) << i;
        EXPECT_EQ(layout.tabs[i].right, rights[i]) << i;
        EXPECT_EQ(layout.tabs[i].top, 202) << i;
        EXPECT_EQ(layout.tabs[i].bottom, 231) << i;
        EXPECT_EQ(layout.tabs[i].selected, i == 0) << i;
    }
    TabbedDialogTabs hidden = threeTabs(0);
    hidden.visible[1] = false;
    EXPECT_EQ(LayoutTabbedDialog(hidden).tabs[2].left, 233) << "a hidden tab takes no room";
    hidden.tabMaxWidth = 1500;
    EXPECT_EQ(LayoutTabbedDialog(hidden).tabWidth, 100) << "the largest width when one is set";
}

TEST(CaptionCell, IsNarrowerThanItsTabAndLandsRaisedForTheSelectedOne) {
    const TabbedDialogLayout layout = LayoutTabbedDialog(threeTabs(0));
    const SkinCorners& w = threeTabs(0).window;
    const SkinRect selected = CaptionCell(layout.tabs[0], w.left, w.top);
    EXPECT_EQ(selected.width, 131);
    EXPECT_EQ(selected.height, 27);
    EXPECT_EQ(selected.left, 2);
    EXPECT_EQ(selected.top - TabbedDialogCaptionRaise(true), 2);
    const SkinRect second = CaptionCell(layout.tabs[1], w.left, w.top);
    EXPECT_EQ(second, (SkinRect{135, 4, 129, 27}));
    EXPECT_EQ(TabbedDialogCaptionRaise(false), 0);
}

TEST(TabbedDialogMask, ShowsTheTabRowAndTheBordersOfThePage) {
    const SkinCorners window{0, 200, 399, 499};  // 400 x 300
    EXPECT_EQ(TabbedDialogMask(window, 231), "0\t0\t400\t34\t0\t34\t2\t300\t0\t298\t400\t2\t398\t34\t2\t300\t");
}

TEST(TabRowEligibility, TakesOnlyOneRowOfTabsAlongTheTopOrBottom) {
    EXPECT_TRUE(TabStripIsSkinned(0, true, false));
    EXPECT_TRUE(TabStripIsSkinned(1, true, false));
    EXPECT_FALSE(TabStripIsSkinned(2, true, false)) << "tabs at the left";
    EXPECT_FALSE(TabStripIsSkinned(0, false, false)) << "button tabs";
    EXPECT_FALSE(TabStripIsSkinned(0, true, true)) << "several rows";
    EXPECT_TRUE(TabbedDialogIsSkinned(0, 0, 3, 3));
    EXPECT_FALSE(TabbedDialogIsSkinned(0, 0, 4, 3)) << "two rows";
    EXPECT_FALSE(TabbedDialogIsSkinned(1, 0, 3, 3)) << "another style";
    EXPECT_FALSE(TabbedDialogIsSkinned(0, 1, 3, 3)) << "tabs at the bottom";
}

TEST(TabStripPicture, WithTabsAtTheBottomIsTheMirrorOfTheSameStripWithTabsOnTop) {
    const SkinCorners strip{10, 20, 209, 119};
    const std::vector<SkinTabInfo> top = {{10, 20, 69, 43, true}, {70, 22, 129, 43, false}};
    std::vector<SkinTabInfo> bottom = top;
    for (SkinTabInfo& t : bottom) {
        const Long height = t.bottom - t.top;
        t.bottom = strip.bottom - (t.top - strip.top);
        t.top = t.bottom - height;
    }
    const SkinPicture up = TabStripPicture(strip, top, 0, RGB(1, 2, 3));
    const SkinPicture down = TabStripPicture(strip, bottom, 1, RGB(1, 2, 3));
    ASSERT_EQ(up.width, 200);
    ASSERT_EQ(up.height, 100);
    for (Long y = 0; y < 100; ++y)
        for (Long x = 0; x < 200; ++x) ASSERT_EQ(down.at(x, 99 - y), up.at(x, y)) << x << "," << y;
    EXPECT_EQ(TabStripCaptionLift(true, 0), 2);
    EXPECT_EQ(TabStripCaptionLift(true, 1), -2);
    EXPECT_EQ(TabStripCaptionLift(false, 1), 0);
}

}  // namespace
}  // namespace vg::lacquer
