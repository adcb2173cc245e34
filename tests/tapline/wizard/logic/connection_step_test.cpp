// The connection step's exchange with the connection wizard, made by class name: which wizard
// is made, what it is handed, and what the link takes back.
#include "tapline/wizard/logic/connection_step.h"

#include <gtest/gtest.h>

#include "platform/settings/user_settings.h"
#include "tests/tapline/attachment/tapline_test_support.h"
#include "tests/tapline/wizard/fake_connection_wizard.h"

namespace vg::tapline {
namespace {

using testing::FakeConn;
using testing::RegisteredConn;

// Runs the connection step against fake wizards and checks both sides of the exchange. A wizard is
// created from the saved setting, filled from a clsData link, and later read back into a link,
// with the line limits passing through the saved settings on the way in and out. The fixture's
// message callback records each prompt and its style in place of a window, so a test can tell a
// silent success from one that warned the user. The slicing dialog is exercised last, as a
// replaceable function that edits the link.
class ConnectionStep : public testing::TaplineTest {
protected:
    // Captures this although shown and buttons are declared below it; they are touched only when
    // the callback is called, by which time the fixture is fully constructed.
    WizardMessage message = [this](const std::string& prompt, Integer style) {
        shown.push_back(prompt);
        buttons.push_back(style);
        return Integer{1};
    };
    std::vector<std::string> shown;
    std::vector<Integer> buttons;
};

TEST_F(ConnectionStep, TheSettingNamesTheWizardAndHookupStandsInForOneThatFails) {
    RegisteredConn<> hookup("Hookup.clsConn");
    RegisteredConn<> own("Mine.clsConn");
    EXPECT_NE(CreateConnectionWizard(message), nullptr);
    EXPECT_EQ(hookup.made, 1) << "Hookup by default";

    // The setting holds the name without its ending: "Mine" reaches the class registered as
    // "Mine.clsConn".
    SaveSetting("Varigram", "Database", "ConnectionWizard", "Mine");
    EXPECT_NE(CreateConnectionWizard(message), nullptr);
    EXPECT_EQ(own.made, 1);
    EXPECT_TRUE(shown.empty());

    // No class is registered under this name, so the call warns once and still returns a wizard:
    // Hookup's count goes from 1 to 2.
    SaveSetting("Varigram", "Database", "ConnectionWizard", "Nowhere");
    EXPECT_NE(CreateConnectionWizard(message), nullptr);
    EXPECT_EQ(hookup.made, 2);
    ASSERT_EQ(shown.size(), 1u);
    // rfind with position 0 can match only at the very start, so this is a prefix test that leaves
    // the wording of the reason open.
    EXPECT_EQ(shown[0].rfind("Error calling connection wizard Nowhere\r\n", 0), 0u) << shown[0];
    EXPECT_GT(shown[0].size(), std::string("Error calling connection wizard Nowhere\r\n").size())
        << "the reason follows";
    EXPECT_EQ(buttons[0], 48);
}

TEST_F(ConnectionStep, WithNoWizardAtAllTheStepSaysSoAndGivesNone) {
    EXPECT_EQ(CreateConnectionWizard(message), nullptr);
    // One call gives two messages here, because the default is itself the wizard that failed and
    // nothing is left to fall back on.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].rfind("Error calling connection wizard Hookup\r\n", 0), 0u);
    EXPECT_EQ(shown[1], "Unable to call default connection wizard.");
}

TEST_F(ConnectionStep, TheWizardIsHandedTheSourceAndTheDirection) {
    SaveSetting(kTaplineName, "Defaults", "NumLinesSpreadSheet", "15");
    SaveSetting(kTaplineName, "Defaults", "NumLinesDB", "All");
    clsData link;
    link.ExDataFileType = kSourceConnectionString;
    link.ExDataFileName = "plant.db";
    link.ExDataSQL = "select * from T";
    link.ExDataOtherBeforeFileName = "Driver=SQLite3;Database=";
    link.ExDataOtherAfterFileName = ";";
    link.ExDatablnStoredProcInSQLClause = true;
    // A new wizard for each direction keeps flags set in the forward pass from satisfying the
    // backward one.
    for (bool forwards : {true, false}) {
        FakeConn<true> conn;
        HandSourceToConnectionWizard(conn, link, forwards, "Default Link", message);
        EXPECT_EQ(conn.blnEnterAtStart, forwards);
        EXPECT_EQ(conn.blnEnterAtEnd, !forwards);
        EXPECT_EQ(conn.strCaption, "Connection for Default Link");
        EXPECT_EQ(conn.intNumLinesToReadSpreadSheet, 15);
        EXPECT_EQ(conn.intNumLinesToReadDB, -1) << "All";
        EXPECT_EQ(conn.ExDataFileType, kSourceConnectionString);
        EXPECT_EQ(conn.ExDataFileName, "plant.db");
        EXPECT_EQ(conn.ExDataSQL, "select * from T");
        EXPECT_EQ(conn.ExDataOtherBeforeFileName, "Driver=SQLite3;Database=");
        EXPECT_EQ(conn.ExDataOtherAfterFileName, ";");
        // Left unset in the link while the stored-procedure flag is set, so mixing up the two
        // would show.
        EXPECT_FALSE(conn.ExDatablnTrueUserSQLDoNotChange);
        EXPECT_TRUE(conn.ExDatablnStoredProcInSQLClause);
        EXPECT_EQ(conn.WindowStateVariable, -1) << "centred";
        // The link carries no ExDataStrAdvancedDetails2 text, and that text is what turns slicing
        // on in the next test.
        EXPECT_FALSE(conn.blnUseSlicingForDB);
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(ConnectionStep, AnOlderWizardIsToldThatSlicingWillBeLost) {
    clsData link;
    FakeConn<false> older;
    HandSourceToConnectionWizard(older, link, true, "", message);
    EXPECT_TRUE(shown.empty()) << "nothing to lose without slicing";
    EXPECT_EQ(older.strCaption, "Connection for ") << "the members it knows are still set";

    link.ExDataStrAdvancedDetails2 = "Slice;...";
    HandSourceToConnectionWizard(older, link, true, "", message);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0],
              "The connection Wizard used is an older version that does not recognise the newer slicing of data. The "
              "additional information relating to slicing will be lost unless Cancel is pressed in the new window.");
    FakeConn<true> current;
    HandSourceToConnectionWizard(current, link, true, "", message);
    EXPECT_TRUE(current.blnUseSlicingForDB);
    // Still the one message from the older wizard; the current one takes the slicing flag without
    // a warning.
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ConnectionStep, TheChosenSourceComesBackAndANewSourceResetsTheChoices) {
    clsData link;
    // These two choices act as markers: they must outlast the first take and be gone after the
    // second.
    link.ExDataIndexField = "ID";
    link.ExDataChartFields[0] = "X1";
    FakeConn<true> conn;
    conn.ExDataFileType = kSourceExcel;
    conn.ExDataFileName = "/data/Line 3.xlsx";
    conn.ExDataSQL = "";
    conn.ExDataOtherBeforeFileName = "before";
    conn.ExDataOtherAfterFileName = "after";
    conn.ExDatablnTrueUserSQLDoNotChange = true;
    conn.intNumLinesToReadSpreadSheet = 0;
    conn.intNumLinesToReadDB = 25;

    // The link goes from no file name to a workbook and the result is still false, so a changed
    // name alone does not count as a new source.
    EXPECT_FALSE(TakeSourceFromConnectionWizard(conn, link));
    EXPECT_EQ(link.ExDataIndexField, "ID") << "the same source keeps its choices";
    EXPECT_EQ(link.ExDataFileType, kSourceExcel);
    EXPECT_EQ(link.ExDataFileName, "/data/Line 3.xlsx");
    EXPECT_EQ(link.ExDataOtherBeforeFileName, "before");
    EXPECT_EQ(link.ExDataOtherAfterFileName, "after");
    EXPECT_TRUE(link.ExDatablnTrueUserSQLDoNotChange);
    EXPECT_TRUE(IsSpreadsheetSource(link));
    // A limit of 0 is saved as the word "All", while a positive one such as 25 is saved as its
    // digits.
    EXPECT_EQ(GetSetting(kTaplineName, "Defaults", "NumLinesSpreadSheet", ""), "All");
    EXPECT_EQ(GetSetting(kTaplineName, "Defaults", "NumLinesDB", ""), "25");

    conn.blnInit_External_ReferencesNeedsCalling = true;
    conn.blnUseSlicingForDB = true;
    conn.intNumLinesToReadSpreadSheet = -1;
    EXPECT_TRUE(TakeSourceFromConnectionWizard(conn, link));
    EXPECT_EQ(link.ExDataIndexField, "");
    EXPECT_EQ(link.ExDataChartFields[0], "");
    EXPECT_EQ(link.ExDataFileName, "/data/Line 3.xlsx") << "the new source is copied after the reset";
    EXPECT_EQ(GetSetting(kTaplineName, "Defaults", "NumLinesSpreadSheet", ""), "All");
}

TEST_F(ConnectionStep, WithoutASlicingDialogTheLinkStaysAsItWas) {
    clsData link;
    EXPECT_FALSE(RunSlicingDialog(link, message));
    ASSERT_EQ(shown.size(), 1u);
    // The dialog edits the link through the reference, and its true becomes the result of
    // RunSlicingDialog.
    InstallSlicingDialog([](clsData& l) {
        l.ExDataTable = "sliced";
        return true;
    });
    EXPECT_TRUE(RunSlicingDialog(link, message));
    EXPECT_EQ(link.ExDataTable, "sliced");
    // The installed dialog does not belong to the fixture, so it is emptied here; otherwise a
    // later test in the same process could still meet it.
    InstallSlicingDialog({});
}

}  // namespace
}  // namespace vg::tapline
