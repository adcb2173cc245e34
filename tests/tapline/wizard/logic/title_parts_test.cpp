// The chart's title from its name parts as the settings tick and order them, the file name
// part of Linux and Windows paths, and the order boxes kept a permutation.
#include "tapline/wizard/logic/title_parts.h"

#include <gtest/gtest.h>

#include "platform/settings/user_settings.h"
#include "tapline/attachment/cls_data.h"
#include "tests/tapline/attachment/tapline_test_support.h"

namespace vg::tapline {
namespace {

class TitlePartsTest : public testing::TaplineTest {
protected:
    static TitleNameParts lineThree() {
        TitleNameParts parts;
        parts.values = {"Line 3", "Week", "B", "Diameter", "Shift 1", "Plant A"};
        parts.headingAvailable = true;
        parts.filterAvailable = true;
        return parts;
    }
    static void store(const char* key, const char* value) { SaveSetting(kTaplineName, "Defaults", key, value); }
};

TEST_F(TitlePartsTest, TheFilePartIsTheNameWithoutFolderAndExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"/data/Line 3.xls", "Line 3"},
        {"C:\\Data\\Line 3.xls", "Line 3"},       // a path kept from Windows
        {"/data/2024:Q1/Line:3.ods", "Line:3"},   // ":" belongs to Linux names
        {"/data/old.folder/a.b.c.xls", "a.b.c"},  // only the last point
        {"Line 3", "Line 3"},
        {"", ""},
    };
    for (const auto& [file, part] : cases) EXPECT_EQ(FileTitlePart(file), part) << file;
}

TEST_F(TitlePartsTest, WithoutSettingsTheTitleIsFileSheetAndHeading) {
    EXPECT_EQ(ComposeTitleFromParts(lineThree(), false, false), "Line 3 - Week - Diameter");
    TitleNameParts database = lineThree();
    database.headingAvailable = false;
    database.filterAvailable = false;
    EXPECT_EQ(ComposeTitleFromParts(database, false, false), "Line 3 - Week");
}

TEST_F(TitlePartsTest, TheStoredTicksOrderAndSeparatorMakeTheTitle) {
    store("chkName_FieldName", "1");
    store("chkName_Filter", "1");
    store("chkName_CustomText", "1");
    store("chkName_Heading", "0");
    store("txtName_SeparatorText", "/");
    store("cmbName_CustomText", "0");  // custom text first; the file name then shares nothing
    store("cmbName_FileName", "5");
    EXPECT_EQ(ComposeTitleFromParts(lineThree(), false, false), "Plant A/Week/B/Shift 1/Line 3");
    // A multiple-chart run keeps the fixed parts apart from the varying ones, joined by TAB.
    EXPECT_EQ(ComposeTitleFromParts(lineThree(), true, true), "Plant A/Week/Line 3");
    EXPECT_EQ(ComposeTitleFromParts(lineThree(), true, false), "B\tShift 1");
}

TEST_F(TitlePartsTest, APositionHeldTwiceGoesToTheLowerPartAndAnEmptyPartKeepsItsSeparator) {
    store("cmbName_Table", "0");  // the file name's position too
    EXPECT_EQ(ComposeTitleFromParts(lineThree(), false, false), "Line 3 - Diameter");
    store("cmbName_Table", "1");
    store("chkName_Table", "0");
    store("chkName_Heading", "0");
    store("chkName_CustomText", "-1");
    TitleNameParts parts = lineThree();
    parts.values[kNamePartCustomText] = "";
    EXPECT_EQ(ComposeTitleFromParts(parts, false, false), "Line 3 -") << "only the outer blanks go";
}

TEST_F(TitlePartsTest, MovingAPartShiftsThoseBetweenItsPlaces) {
    using P = std::array<Integer, kNamePartCount>;
    // Part 5 from position 5 to 2: the parts at 2, 3 and 4 go to 3, 4 and 5.
    EXPECT_EQ(ReorderedNamePositions(P{0, 1, 2, 3, 4, 2}, 5, 5), (P{0, 1, 3, 4, 5, 2}));
    // Part 0 from position 0 to 3: the parts at 1 to 3 go one up.
    EXPECT_EQ(ReorderedNamePositions(P{3, 1, 2, 3, 4, 5}, 0, 0), (P{3, 0, 1, 2, 4, 5}));
    EXPECT_EQ(ReorderedNamePositions(P{0, 1, 2, 3, 4, 5}, 2, 2), (P{0, 1, 2, 3, 4, 5})) << "no move";
    // A position pushed past the end (stored orders edited by hand) is no position.
    EXPECT_EQ(ReorderedNamePositions(P{0, 1, 2, 3, 4, 6}, 0, 6), (P{0, 2, 3, 4, 5, -1}));
}

}  // namespace
}  // namespace vg::tapline
