// The connection object as the data wizard reaches it by name, and Show around the wizard's
// window: the entry flags, the line counts it saves and reads back, Cancel.
#include "hookup/logic/cls_conn.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "tests/support/basic_error_testing.h"
#include "tests/support/value_printing.h"
#include "tests/tapline/attachment/tapline_test_support.h"

namespace vg::hookup {
namespace {

// Runs Show without a real window. A runner installed in SetUp stands in for the wizard: it notes
// the entry flag it finds, lets the test's own step act on the connection as a user would, and
// answers whether the wizard was cancelled.
class ClsConn : public tapline::testing::TaplineTest {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        InstallConnWizardRunner([this](clsConn& c) {
            startedAtStart.push_back(c.blnEnterAtStart);
            if (window) window(c);
            return cancelled;
        });
    }
    void TearDown() override {
        // The runner holds the fixture's address, so it is taken out before the fixture goes; left
        // in, a later Show would call into a destroyed object.
        InstallConnWizardRunner({});
        TaplineTest::TearDown();
    }

    // "(none)" comes back for a key that was never saved, which keeps it apart from any value
    // these tests store.
    std::string setting(const char* key) { return GetSetting("Hookup", "Defaults", key, "(none)"); }

    clsConn conn;
    bool cancelled = false;
    // Empty unless a test sets it. It runs inside Show, after the line counts are saved and before
    // they are read back.
    std::function<void(clsConn&)> window;
    std::vector<bool> startedAtStart;
};

TEST_F(ClsConn, AnswersByNameInTheOrderOfItsInterface) {
    const std::vector<std::pair<std::string, Value>> members = {
        {"blnEnterAtStart", Value(true)},
        {"blnEnterAtEnd", Value(false)},
        {"blnDataWasInBefore", Value(true)},
        {"strCaption", Value("Attach")},
        {"blnInit_External_ReferencesNeedsCalling", Value(true)},
        {"intNumLinesToReadSpreadSheet", Value(Integer(15))},
        {"intNumLinesToReadDB", Value(Integer(-1))},
        {"ExDataFileType", Value(Integer(4))},
        {"ExDataFileName", Value("/d/x.db")},
        {"ExDataSQL", Value("select 1")},
        {"ExDataOtherBeforeFileName", Value("Database=")},
        {"ExDataOtherAfterFileName", Value(";")},
        {"ExDatablnTrueUserSQLDoNotChange", Value(true)},
        {"ExDatablnStoredProcInSQLClause", Value(true)},
        {"WindowStateVariable", Value(Long(-1))},
        {"sngLeftWindow", Value(Single(15))},
        {"sngTopWindow", Value(Single(30))},
        {"sngWidthWindow", Value(Single(9600))},
        {"sngHeightWindow", Value(Single(5895))},
        {"blnUseSlicingForDB", Value(true)},
    };
    // Goes through the general interface, as a caller that knows the object only by name does.
    ComponentObject& object = conn;
    for (const auto& [name, value] : members) {
        object.set(name, value);
        // Set under the written name and read in lower case, so each member is also shown to be
        // found whatever the case of its letters.
        EXPECT_EQ(object.get(LCase(name)), value) << name;
    }
    EXPECT_EQ(conn.ExDataFileName, "/d/x.db");
    EXPECT_EQ(object.get("Cancel"), Value(false));
    // Cancel can be read by name but not set: the attempt fails as if there were no such member.
    EXPECT_EQ(vg::testing::errorNumberOf([&] { object.set("Cancel", Value(true)); }), errnum::kMemberNotFound);
    EXPECT_EQ(vg::testing::errorNumberOf([&] { object.get("GetADOOpenString"); }), errnum::kMemberNotFound);
}

TEST_F(ClsConn, EntryFlagsThatContradictEachOtherStartTheWizardAtItsStart) {
    // Equal flags contradict each other whether both are false or both true. Either way one
    // message box appears and the start wins.
    for (const bool both : {false, true}) {
        boxes.clear();
        conn.blnEnterAtStart = both;
        conn.blnEnterAtEnd = both;
        conn.call("Show");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].prompt, "Error in code somewhere: EnterAtEnd = EnterAtStart");
        EXPECT_EQ(boxes[0].buttons, 48);
        EXPECT_TRUE(conn.blnEnterAtStart);
        EXPECT_FALSE(conn.blnEnterAtEnd);
        // What the runner saw, so the flags were put right before the wizard opened and not merely
        // afterwards.
        EXPECT_TRUE(startedAtStart.back());
    }
    boxes.clear();
    conn.blnEnterAtEnd = true;
    conn.blnEnterAtStart = false;
    conn.Show();
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(startedAtStart.back());
}

TEST_F(ClsConn, TheLineCountsGoToTheSettingsAndComeBackWhenFinished) {
    conn.blnEnterAtStart = true;
    struct Case {
        Integer given;
        std::string saved;
        Integer back;
    };
    // A negative count is saved as "All" and comes back as -1, so -5 does not survive the trip;
    // positive counts such as 15 return unchanged.
    for (const Case& c : std::vector<Case>{{15, "15", 15}, {-5, "All", -1}, {1, "1", 1}}) {
        conn.intNumLinesToReadSpreadSheet = c.given;
        conn.intNumLinesToReadDB = c.given;
        conn.Show();
        EXPECT_EQ(setting("NumLinesSpreadSheet"), c.saved);
        EXPECT_EQ(setting("NumLinesDB"), c.saved);
        EXPECT_EQ(conn.intNumLinesToReadSpreadSheet, c.back);
        EXPECT_EQ(conn.intNumLinesToReadDB, c.back);
        EXPECT_FALSE(conn.Cancel());
    }

    // 0 leaves the setting as it is; the window's own choice comes back.
    SaveSetting("Hookup", "Defaults", "NumLinesDB", "All");
    // With 0 nothing is written, so the "All" saved just above stays and is read back as -1.
    conn.intNumLinesToReadDB = 0;
    // Show first saves the 1 left by the last case, then this step overwrites it with "20" as the
    // window would, and 20 is what comes back.
    window = [](clsConn&) { SaveSetting("Hookup", "Defaults", "NumLinesSpreadSheet", "20"); };
    conn.Show();
    EXPECT_EQ(conn.intNumLinesToReadDB, -1);
    EXPECT_EQ(conn.intNumLinesToReadSpreadSheet, 20);
    SaveSetting("Hookup", "Defaults", "NumLinesDB", "lots");
    conn.Show();
    EXPECT_EQ(conn.intNumLinesToReadDB, -1);
}

TEST_F(ClsConn, ACancelledWizardLeavesTheLineCountsAsTheCallerSetThem) {
    conn.blnEnterAtStart = true;
    conn.intNumLinesToReadDB = 10;
    cancelled = true;
    // The runner is handed the caller's own object by reference, so what the window sets is there
    // at once and a cancel does not undo it.
    window = [](clsConn& c) { c.ExDataFileName = "/d/new.mdb"; };
    conn.Show();
    EXPECT_TRUE(conn.Cancel());
    EXPECT_EQ(conn.get("Cancel"), Value(true));
    EXPECT_EQ(conn.intNumLinesToReadDB, 10);
    EXPECT_EQ(conn.ExDataFileName, "/d/new.mdb");  // what was chosen on the way stays
}

TEST_F(ClsConn, ShowWithoutTheWindowFailsSayingSo) {
    // An empty runner means that there is no window to open. Show then raises an error, and Cancel
    // stays false because nobody cancelled.
    InstallConnWizardRunner({});
    conn.blnEnterAtStart = true;
    const BasicError e = vg::testing::raisedError([&] { conn.Show(); });
    EXPECT_EQ(e.number(), errnum::kCannotCreateObject);
    EXPECT_NE(e.description().find("window"), std::string::npos);
    EXPECT_FALSE(conn.Cancel());
}

}  // namespace
}  // namespace vg::hookup
