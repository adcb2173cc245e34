// The advanced information string: the strings that the program keeps are written and read
// again, older versions are asked about, and the data file's date is written in one fixed form
// that every machine reads, while the forms of other date and number settings still read.
#include "tapline/attachment/advanced_info.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/settings/user_settings.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/locale.h"
#include "tapline/attachment/cls_data.h"
#include "tests/support/basic_error_testing.h"
#include "tests/tapline/attachment/tapline_test_support.h"

namespace vg::tapline {
namespace {

class AdvancedInfo : public testing::TaplineTest {
protected:
    // A link marked for advanced handling with the text given.
    clsData marked(const std::string& text) {
        clsData link;
        link.ExDataBlnUseAdvancedDLLHandling = true;
        link.ExDataStrAdvancedDetails1 = text;
        return link;
    }
    const Date when = DateSerial(2020, 3, 23) + TimeSerial(14, 5, 9);
};

TEST_F(AdvancedInfo, TheStringsOfTheTwoExamplesAreWrittenAndRead) {
    clsData link;
    link.ExDataNEWBlanksAreZero = true;
    link.ExDatastrFilterInformation = "a\tb\tc\td";
    link.ExDataStrCreateObjectName = "Other";
    WriteAdvancedInfoString(link);
    EXPECT_EQ(link.ExDataStrAdvancedDetails1, "1;;blankszero;;filterinfo;\t-1\ta\tb\tc\td\t");
    EXPECT_TRUE(link.ExDataBlnUseAdvancedDLLHandling);
    EXPECT_EQ(link.ExDataStrCreateObjectName, "Tapline");

    clsData back = marked("1;;blankszero;;filterinfo;\t-1\ta\tb\tc\td\t");
    EXPECT_TRUE(ReadAdvancedInfoString(back));
    EXPECT_TRUE(back.ExDataNEWBlanksAreZero);
    EXPECT_EQ(back.ExDatastrFilterInformation, "a\tb\tc\td");
    EXPECT_FALSE(back.ExDatablnTrueUserSQLDoNotChange);

    clsData sql;
    sql.ExDatablnTrueUserSQLDoNotChange = true;
    WriteAdvancedInfoString(sql);
    EXPECT_EQ(sql.ExDataStrAdvancedDetails1, "1;;trueusersql;\t");
    clsData sqlBack = marked("1;;trueusersql;\t");
    EXPECT_TRUE(ReadAdvancedInfoString(sqlBack));
    EXPECT_TRUE(sqlBack.ExDatablnTrueUserSQLDoNotChange);
    EXPECT_FALSE(sqlBack.ExDataNEWBlanksAreZero);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AdvancedInfo, TheValuesBoundToAStatementTravelWithTheLinkWhateverTheyHold) {
    clsData link;
    link.ExDatablnTrueUserSQLDoNotChange = true;
    link.ExDataSQLParameters = {"Mon", "a;b\tc%25\r\n", ""};
    WriteAdvancedInfoString(link);
    EXPECT_EQ(link.ExDataStrAdvancedDetails1, "1;;trueusersql;;sqlparameters;\tMon;a%3Bb%09c%2525%0D%0A;;\t");
    clsData back = marked(link.ExDataStrAdvancedDetails1);
    ASSERT_TRUE(ReadAdvancedInfoString(back));
    EXPECT_EQ(back.ExDataSQLParameters, link.ExDataSQLParameters);
    EXPECT_TRUE(back.ExDatablnTrueUserSQLDoNotChange);
    // A string without the tag binds nothing, even when the link held values before.
    clsData plain = marked("1;;trueusersql;\t");
    plain.ExDataSQLParameters = {"left over"};
    ASSERT_TRUE(ReadAdvancedInfoString(plain));
    EXPECT_TRUE(plain.ExDataSQLParameters.empty());
}

TEST_F(AdvancedInfo, ALinkWithDefaultsOnlyKeepsNoStringAndItsHandler) {
    clsData link;
    link.ExDataStrCreateObjectName = "Earlier";
    link.ExDataStrAdvancedDetails1 = "old";
    WriteAdvancedInfoString(link);
    EXPECT_EQ(link.ExDataStrAdvancedDetails1, "");
    EXPECT_FALSE(link.ExDataBlnUseAdvancedDLLHandling);
    EXPECT_EQ(link.ExDataStrCreateObjectName, "Earlier");

    clsData two;
    two.ExDatastrFilterInformation = "col\tcrit";
    WriteAdvancedInfoString(two);
    EXPECT_EQ(two.ExDataStrAdvancedDetails1, "1;;filterinfo;\tcol\tcrit\t\t\t");
}

TEST_F(AdvancedInfo, TheFileDateIsWrittenInOneFormWhateverTheMachinesSettings) {
    NumberLocale comma;
    comma.decimalSeparator = ',';
    comma.thousandsSeparator = '.';
    comma.dateSeparator = ".";
    comma.dateOrder = DateOrder::DayMonthYear;
    const ScopedUserLocale german(comma);
    clsData link;
    link.ExDataDateOfExternalDataFileWhenChecked = Value::FromDate(when + 0.25 / 86400);
    WriteAdvancedInfoString(link);
    const std::string& text = link.ExDataStrAdvancedDetails1;
    EXPECT_EQ(text.rfind("1;;dateexdatafile;;dateexdatafilenumber;\t2020-03-23T14:05:09\t43913.", 0), 0u) << text;
    EXPECT_EQ(text.find(','), std::string::npos) << text;

    clsData back = marked(text);
    ASSERT_TRUE(ReadAdvancedInfoString(back));
    EXPECT_NEAR(back.ExDataDateOfExternalDataFileWhenChecked.toDate(), when + 0.25 / 86400, 1e-9);
}

TEST_F(AdvancedInfo, DatesWrittenUnderOtherSettingsStillRead) {
    struct Case {
        std::string date;
        std::string number;
    };
    // The date with the writer's separators, the day number with its decimal sign.
    const Case cases[] = {
        {"2020/03/23 14:05:09", "43913,58691"},
        {"2020.03.23 14.05.09", "43913.58691"},
        {"2020-03-23 14:05:09", "43913,58691"},
    };
    for (const Case& c : cases) {
        clsData link = marked("1;;dateexdatafile;;dateexdatafilenumber;\t" + c.date + "\t" + c.number + "\t");
        ASSERT_TRUE(ReadAdvancedInfoString(link)) << c.date;
        // The day number is the later by a fraction of a second, so it wins.
        EXPECT_NEAR(link.ExDataDateOfExternalDataFileWhenChecked.toDate(), 43913.58691, 1e-9) << c.date;
        clsData earlier = marked("1;;dateexdatafile;;dateexdatafilenumber;\t" + c.date + "\t43913.5\t");
        ASSERT_TRUE(ReadAdvancedInfoString(earlier));
        EXPECT_NEAR(earlier.ExDataDateOfExternalDataFileWhenChecked.toDate(), when, 1e-9) << c.date;
    }
}

TEST_F(AdvancedInfo, WithoutTheFileDateCheckNoDateIsWrittenAndNoneIsRead) {
    SaveSetting("Varigram", "Database", "CheckFileDate", "0");
    clsData link;
    link.ExDataDateOfExternalDataFileWhenChecked = Value::FromDate(when);
    WriteAdvancedInfoString(link);
    EXPECT_EQ(link.ExDataStrAdvancedDetails1, "");
    EXPECT_FALSE(link.ExDataBlnUseAdvancedDLLHandling);
    clsData back = marked("1;;storedproc;\t");
    back.ExDataDateOfExternalDataFileWhenChecked = Value::FromDate(when);
    ASSERT_TRUE(ReadAdvancedInfoString(back));
    EXPECT_TRUE(back.ExDataDateOfExternalDataFileWhenChecked.isEmpty());
}

TEST_F(AdvancedInfo, ATagReadAloneLeavesTheOthersAtTheirDefaultsNotTheSettings) {
    SaveSetting("Tapline", "AdvancedDLL", "BlanksAreZero", "-1");
    clsData link = marked("1;;storedproc;\t");
    link.ExDatastrFilterInformation = "x";
    ASSERT_TRUE(ReadAdvancedInfoString(link));
    EXPECT_TRUE(link.ExDatablnStoredProcInSQLClause);
    EXPECT_FALSE(link.ExDataNEWBlanksAreZero);
    EXPECT_FALSE(link.ExDatablnTrueUserSQLDoNotChange);
    EXPECT_EQ(link.ExDatastrFilterInformation, "");

    // Without the mark the setting gives blanks as zero, whatever the string says.
    clsData unmarked;
    unmarked.ExDataStrAdvancedDetails1 = "1;;storedproc;\t";
    ASSERT_TRUE(ReadAdvancedInfoString(unmarked));
    EXPECT_TRUE(unmarked.ExDataNEWBlanksAreZero);
    EXPECT_FALSE(unmarked.ExDatablnStoredProcInSQLClause);
    EXPECT_EQ(unmarked.ExDataStrAdvancedDetails1, "");
}

TEST_F(AdvancedInfo, AnotherVersionIsAskedAbout) {
    answers = {7};  // No
    clsData declined = marked("2;;storedproc;\t");
    EXPECT_FALSE(ReadAdvancedInfoString(declined));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].buttons, 52);
    EXPECT_EQ(boxes[0].prompt,
              "Upgrade of Tapline needed (additional advanced information not '1;').\r\n"
              "Do you want to continue anyway (although the data mey not be correctly read)?");
    EXPECT_EQ(declined.ExDataStrAdvancedDetails1, "2;;storedproc;\t");
    EXPECT_TRUE(declined.ExDataBlnUseAdvancedDLLHandling);

    answers = {6};  // Yes
    clsData accepted = marked("2;;storedproc;\t");
    EXPECT_TRUE(ReadAdvancedInfoString(accepted));
    EXPECT_EQ(accepted.ExDataStrAdvancedDetails1, "");
    EXPECT_FALSE(accepted.ExDataBlnUseAdvancedDLLHandling);
    EXPECT_FALSE(accepted.ExDatablnStoredProcInSQLClause);

    // An empty string with the slicing string beside it has no version either.
    answers = {7};
    clsData sliced = marked("");
    sliced.ExDataStrAdvancedDetails2 = "slice...";
    EXPECT_FALSE(ReadAdvancedInfoString(sliced));
    EXPECT_EQ(boxes.size(), 3u);
}

TEST_F(AdvancedInfo, ValuesThatDoNotConvertRaiseTypeMismatch) {
    for (const std::string text : {"1;;blankszero;\tyes\t", "1;;dateexdatafile;\tsoon\t",
                                   "1;;dateexdatafilenumber;\t\t", "1;;blankszero;;dateexdatafile;\t-1\t"}) {
        clsData link = marked(text);
        EXPECT_EQ(vg::testing::errorNumberOf([&] { ReadAdvancedInfoString(link); }), errnum::kTypeMismatch) << text;
    }
    // What was read before the failing value stays read.
    clsData partly = marked("1;;blankszero;;dateexdatafile;\t-1\t2020-02-30 00:00:00\t");
    EXPECT_EQ(vg::testing::errorNumberOf([&] { ReadAdvancedInfoString(partly); }), errnum::kTypeMismatch);
    EXPECT_TRUE(partly.ExDataNEWBlanksAreZero);
}

}  // namespace
}  // namespace vg::tapline
