/*
 * Checks how the open charts become tabs, tool tips and Charts menu entries, and how the strip's
 * options are read and written. Each test stores charts in slots through the fixture's open, which
 * also makes the newest one current, and then has SortCharts build the list from those slots.
 * SortCharts may also change the options passed to it, and it leaves the order of the slots in
 * chartOfTab. The fixture keeps settings in memory and has tabs show file names unless a test says
 * otherwise.
 */
#include "varigram/windowframe/logic/chart_tabs.h"

#include <gtest/gtest.h>

#include "platform/settings/user_settings.h"
#include "tests/varigram/windowframe/logic/tab_fixture.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"

namespace vg::testing {
namespace {

using ChartTabs = OpenChartsTest;

std::vector<std::string> captions(const ChartTabList& list) {
    std::vector<std::string> out;
    for (const ChartTab& t : list.tabs) out.push_back(t.caption);
    return out;
}

TEST_F(ChartTabs, SortByNameWithoutRegardToCaseOrByOpeningOrder) {
    open("/charts/Line 2.vgc", "", 1);
    open("/charts/line 1.vgc", "", 2);
    open("/charts/Line 3.vgc", "", 3);
    TabStripOptions options;
    ChartTabList byName = SortCharts(options, false, "");
    EXPECT_EQ(captions(byName), (std::vector<std::string>{"line 1.vgc", "Line 2.vgc", "Line 3.vgc"}));
    EXPECT_EQ(chartOfTab(), (std::vector<Integer>{1, 0, 2}));
    // The current chart is the last one opened, now at the third position.
    EXPECT_EQ(byName.currentPosition, 3);
    EXPECT_EQ(byName.chartMenuCaptions[0], "&1 line 1.vgc");

    ChartTabList byOpening = SortCharts(options, true, "");
    EXPECT_EQ(captions(byOpening), (std::vector<std::string>{"Line 2.vgc", "line 1.vgc", "Line 3.vgc"}));
}

TEST_F(ChartTabs, TagIsTheTitleOrTheNameInBracesAndToolTipsShortenTheDocumentsFolder) {
    open("/home/ann/Documents/Line 1.vgc", "Line 1 weights");
    open("/srv/charts/Line 2.vgc", "");
    TabStripOptions options;
    ChartTabList list = SortCharts(options, false, "/home/ann/Documents/");
    ASSERT_EQ(list.tabs.size(), 2u);
    EXPECT_EQ(list.tabs[0].tag, "Line 1 weights");
    // The part of the path before the documents folder's own name becomes "..", so "/home/ann"
    // goes and "Documents" stays.
    EXPECT_EQ(list.tabs[0].toolTip, "../Documents/Line 1.vgc");
    EXPECT_EQ(list.tabs[1].tag, "{Line 2.vgc}");
    EXPECT_EQ(list.tabs[1].toolTip, "/srv/charts/Line 2.vgc");
    // Paths keep their letter case: another spelling of the folder is not the documents folder.
    EXPECT_EQ(ChartTabToolTip("/home/ann/documents/a.vgc", "/home/ann/Documents"), "/home/ann/documents/a.vgc");
}

TEST_F(ChartTabs, TrimmingAndAbbreviatingExcludeEachOther) {
    open("/c/a.vgc");
    TabStripOptions options;
    options.ToTrim = options.Abbreviate = true;
    // Called for its effect on the options, which it takes by reference: with both set, neither
    // wins and both are switched off.
    SortCharts(options, false, "");
    EXPECT_FALSE(options.ToTrim);
    EXPECT_FALSE(options.Abbreviate);
}

TEST_F(ChartTabs, TrimmedTabsShowWhatIsLeftAndTheStripShowsWhatWasCut) {
    // Makes the tabs use titles, which have long common parts to cut; the names a.vgc and b.vgc
    // have hardly any. TearDown resets the service.
    modelServices().tabsShowFileNames = [] { return false; };
    open("/c/a.vgc", "Weekly report - Line 1 - 2024");
    open("/c/b.vgc", "Weekly report - Line 2 - 2024");
    TabStripOptions options;
    options.ToTrim = true;
    ChartTabList list = SortCharts(options, false, "");
    ASSERT_TRUE(list.showTrimInformation);
    ASSERT_EQ(list.tabs.size(), 2u);
    const std::string& name = list.leftText + list.tabs[0].caption + list.rightText;
    EXPECT_EQ(name, "Weekly report - Line 1 - 2024");
    // The cut must spare the part that tells the charts apart, here the 1 and the 2 after "Line".
    EXPECT_NE(list.tabs[0].caption, list.tabs[1].caption);
}

TEST_F(ChartTabs, TheChartMenuListsNineAndOffersMore) {
    // The names run from chart11 to chart20, all of one length, so name order equals opening
    // order. With chart1 to chart10, plain text order would put chart10 before chart2, and the
    // last chart opened would not be at position 10.
    for (int i = 1; i <= 10; ++i) open("/c/chart" + std::to_string(i + 10) + ".vgc");
    TabStripOptions options;
    ChartTabList list = SortCharts(options, false, "");
    EXPECT_EQ(list.tabs.size(), 10u);
    EXPECT_EQ(list.chartMenuCaptions.size(), 9u);
    EXPECT_TRUE(list.moreShown);
    EXPECT_EQ(list.currentPosition, 10);
}

TEST_F(ChartTabs, OptionsComeFromTheSettingsWithTheStripsLimits) {
    TabStripOptions defaults = ReadTabStripOptions();
    EXPECT_EQ(defaults.AbbreviateNumber, 3);
    EXPECT_EQ(defaults.NumberOfLinesForList, 5);
    EXPECT_EQ(defaults.DisplayType, 0);
    // Each stored value tests another rule: "2" is read as 0, "-20" as 7 and not as the default 3,
    // "-1" as true, and "lots", which is no number, as the default 5.
    SaveSetting("Varigram", "Defaults", "NamesDisplayType", "2");
    SaveSetting("Varigram", "Defaults", "cmbTabsAbbrNumber", "-20");
    SaveSetting("Varigram", "Defaults", "chkTabsTrim", "-1");
    SaveSetting("Varigram", "Defaults", "NumberOfLinesForList", "lots");
    TabStripOptions read = ReadTabStripOptions();
    EXPECT_EQ(read.DisplayType, 0);
    EXPECT_EQ(read.AbbreviateNumber, 7);
    EXPECT_TRUE(read.ToTrim);
    EXPECT_EQ(read.NumberOfLinesForList, 5);

    read.Abbreviate = true;
    read.ToTrim = false;
    read.ChartNames = 1;
    EXPECT_TRUE(WriteTabStripOptions(read));
    EXPECT_EQ(GetSetting("Varigram", "Defaults", "chkTabsAbbreviate"), "1");
    EXPECT_EQ(GetSetting("Varigram", "Defaults", "chkTabsTrim"), "0");
    // The value that was read, 7, replaces the stored "-20". Flags are written as "1" or "0", even
    // where "-1" was stored before.
    EXPECT_EQ(GetSetting("Varigram", "Defaults", "cmbTabsAbbrNumber"), "7");
    EXPECT_EQ(GetSetting("Varigram", "Defaults", "tabsChartNames"), "1");
}

}  // namespace
}  // namespace vg::testing
