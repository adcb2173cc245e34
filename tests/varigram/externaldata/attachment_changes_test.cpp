// The attachment changes and the drill-down setup without their windows: what they show, what
// they refuse, and their one undo step that brings the old settings back.
#include "varigram/externaldata/attachment_changes.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/settings/user_settings.h"
#include "tests/varigram/externaldata/external_data_test_support.h"
#include "varigram/commands/chart_commands.h"
#include "varigram/externaldata/drill_down_setup.h"
#include "varigram/model/new_chart_defaults.h"

namespace vg {
namespace {

// Puts the form functions through the path a dialog would take: read a form from the working
// chart, edit it, ask for a refusal, apply it, then undo. The fixture tests start from one chart
// of 21 labelled points with a link whose stored settings do not all fit the form, since the last
// position lies past the chart and the two update flags differ. User settings are held in memory
// during a test, so a stored start tab does not outlive it. The conversion of line breaks is
// tested apart, without a chart.
class AttachmentChangesTest : public testing::ExternalDataTest {
protected:
    // The link's fields are written after SetNewChartDefaults, so the defaults cannot overwrite
    // them.
    void SetUp() override {
        ExternalDataTest::SetUp();
        // The call returns the settings that were in place before; they are held here so that
        // TearDown can put them back.
        previous_ = installUserSettings(std::make_shared<MemoryUserSettings>());
        WorkingChart& c = workingChart();
        SetNewChartDefaults(c);
        c.CType = -1;
        // TNVal is the index of the last point, not a count: 20 means 21 points, which is why the
        // label loop below runs up to and including 20.
        c.TNVal = 20;
        c.GVMax = 20;
        for (Long i = 0; i <= 20; ++i) c.HAxL.at(i) = "L" + std::to_string(i);
        c.ExDataFileType = 2;
        c.ExDataFileName = "data/book.ods";
        c.ExDataTable = "Sheet1";
        c.ExDataChartFields.at(0) = "B";
        c.ExDataStartHaxlPosition = 3;
        c.ExDataLastHAxLPosition = 25;  // beyond the chart after a shift along
        // The form has one updating choice for these two flags. Unequal flags read as -1, and
        // applying a form with choice 1 sets both to false.
        c.ExDatablnUpdateFROM1stInExternalData = true;
        c.ExDatablnUpdateINTO1stInVG = false;
        c.lngExDataShiftedAlongTotal = 2;
    }
    void TearDown() override {
        installUserSettings(previous_);
        ExternalDataTest::TearDown();
    }
    std::shared_ptr<UserSettings> previous_;
};

TEST_F(AttachmentChangesTest, TheFormShowsTheLinkAndItsPositions) {
    const std::vector<std::string> entries = AttachmentPositionEntries(workingChart());
    // The text of an entry counts from 1 while the form's positions count from 0, so startPosition
    // 3 stands for the entry "(4) L3".
    ASSERT_EQ(entries.size(), 21u);
    EXPECT_EQ(entries.front(), "(1) L0");
    EXPECT_EQ(entries.back(), "(21) L20");
    const AttachmentChangesForm f = AttachmentChangesFromChart(workingChart());
    EXPECT_EQ(f.startPosition, 3);
    EXPECT_EQ(f.lastPosition, -1) << "a position beyond the chart is not selected";
    EXPECT_EQ(f.updating, -1) << "the two update flags differ";
    EXPECT_EQ(f.shiftAlong, "2");
    EXPECT_EQ(f.dataField, "B");

    WorkingChart& c = workingChart();
    c.CType = -3;
    // NSam is a highest index like TNVal, so 4 gives five entries.
    c.NSam = 4;
    EXPECT_EQ(AttachmentPositionEntries(c).size(), 5u) << "a sub-group chart lists its sub-groups";
}

TEST_F(AttachmentChangesTest, OkRefusesUnsetPositionsAndAShiftThatIsNoCountOfPlaces) {
    AttachmentChangesForm f = AttachmentChangesFromChart(workingChart());
    // The chart's 25 was read as -1, which is a refusal of its own. With 20 in its place only the
    // shift decides the result.
    f.lastPosition = 20;
    // 4294967296 is 2 to the power 32: cut to 32 bits it would become 0, an accepted shift, so the
    // range has to be checked before the number is narrowed. Blanks around a number, as in " 7 ",
    // are allowed.
    struct Case {
        std::string shift;
        bool refused;
    } const cases[] = {{"-1", true},         {"two", true}, {"1.5", true}, {"", true},
                       {"4294967296", true}, {"0", false},  {" 7 ", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.shift);
        f.shiftAlong = k.shift;
        const std::string refusal = AttachmentChangesRefusal(f);
        EXPECT_EQ(refusal == "The number of places Shifted Along must be a non-negative number.", k.refused) << refusal;
        // An accepted shift must leave no other refusal either, which the comparison with the one
        // message above would not show.
        if (!k.refused) {
            EXPECT_EQ(refusal, "");
        }
    }
    f.shiftAlong = "0";
    // Both copies come from a form that is otherwise accepted, so each has exactly one thing to
    // refuse. The checks below compare only the beginning of the message, as rfind with position 0
    // finds a match at the start or none.
    AttachmentChangesForm noStart = f, noLast = f;
    noStart.startPosition = -1;
    noLast.lastPosition = -1;
    EXPECT_EQ(AttachmentChangesRefusal(noStart).rfind("The start position in Varigram is unset.", 0), 0u);
    EXPECT_EQ(AttachmentChangesRefusal(noLast).rfind("The last position in Varigram is unset.", 0), 0u);
}

TEST_F(AttachmentChangesTest, TheChangesAreOneUndoStepThatBringsTheOldLinkBack) {
    AttachmentChangesForm f = AttachmentChangesFromChart(workingChart());
    f.fileName = "other.ods";
    f.dataField = "C";
    f.lastPosition = 20;
    f.shiftAlong = "0";
    f.updating = 1;
    f.zeroIsX = true;
    ApplyAttachmentChanges(f);
    const WorkingChart& c = workingChart();
    EXPECT_EQ(c.ExDataFileName, "other.ods");
    EXPECT_EQ(c.ExDataChartFields.at(0), "C");
    EXPECT_EQ(c.ExDataLastHAxLPosition, 20);
    EXPECT_EQ(c.lngExDataShiftedAlongTotal, 0);
    EXPECT_FALSE(c.ExDatablnUpdateFROM1stInExternalData);
    EXPECT_FALSE(c.ExDatablnUpdateINTO1stInVG);
    EXPECT_EQ(c.ExDataZeroIsX, kTrue);
    // Seven settings or more may change, but the history gets a single entry, so one
    // UndoCommand(1) has to bring back the whole link.
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Attachment Changes"}));
    UndoCommand(1);
    EXPECT_EQ(workingChart().ExDataFileName, "data/book.ods");
    EXPECT_EQ(workingChart().ExDataChartFields.at(0), "B");
    // The undo returns the stored 25, although the form could show it only as -1: it restores the
    // chart's own state, not what the form had read.
    EXPECT_EQ(workingChart().ExDataLastHAxLPosition, 25);
    EXPECT_EQ(workingChart().lngExDataShiftedAlongTotal, 2);
}

TEST_F(AttachmentChangesTest, TheNoticesOfAnAccessLinkOfSeveralColumnsComeInTurn) {
    WorkingChart& c = workingChart();
    // The fixture's workbook link, with one data field, gives no notice.
    EXPECT_TRUE(AttachmentChangesNotices(c).empty());
    c.ExDataFileType = 1;
    c.CType = -4;  // a p chart: its sample sizes are a second data field
    const std::vector<std::string> notices = AttachmentChangesNotices(c);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].rfind("You will unable to change the table name", 0), 0u);
    EXPECT_EQ(notices[1].rfind("At present, in this window you can only modify", 0), 0u);
    EXPECT_FALSE(AttachmentMainLinksEditable(c));
}

TEST_F(AttachmentChangesTest, TheStartTabIsTheMainLinksTabUntilOneIsStored) {
    // Nothing is stored yet, so this is the default.
    EXPECT_EQ(AttachmentChangesStartTab(), 2);
    SaveAttachmentChangesStartTab(4);
    EXPECT_EQ(AttachmentChangesStartTab(), 4);
    // A stored 9 comes back as 1 and not as the default 2: a tab number out of range is treated
    // differently from a missing one.
    SaveAttachmentChangesStartTab(9);
    EXPECT_EQ(AttachmentChangesStartTab(), 1);
}

TEST(DrillDownSetupText, TypedLineBreaksAreKeptAsPairsOfBlanks) {
    struct Case {
        std::string stored, shown;
    } const cases[] = {{"SELECT a  FROM t", "SELECT a\r\nFROM t"},
                       {"a    b", "a\r\n\r\nb"},
                       {"a   b", "a\r\n b"},
                       {"no breaks", "no breaks"}};
    for (const Case& k : cases) {
        // Pairs are taken from the left: of the three blanks in "a   b" the first two become the
        // line break and the third stays before the b. Both directions are checked, so each case
        // must survive the round trip unchanged.
        EXPECT_EQ(ConvertDoubleSpacestovbCrLf(k.stored), k.shown);
        EXPECT_EQ(ConvertVbCrLfToSpaces(k.shown), k.stored);
    }
}

TEST_F(AttachmentChangesTest, TheDrillDownSetupRefusesWhatIsMissingAndClearingKeepsTheStatement) {
    // A form lists the statement, the replacement text and the replacement type, where -1 means
    // none chosen. Clearing lifts the demand for a replacement text but still needs a type, as the
    // last case shows.
    struct Case {
        DrillDownSetupForm form;
        bool clearing;
        std::string message;
        DrillDownSetupFocus focus;
    } const cases[] = {
        {{"", "%d%", 0}, false, "The SQL text box is empty.", DrillDownSetupFocus::sql},
        {{"SELECT 1", "", 0}, false, "The Replacement text box is empty.", DrillDownSetupFocus::replacementText},
        {{"SELECT 1", "%d%", -1},
         false,
         "Please select how to replace the repalcement text, e.g. with label or comment.",
         DrillDownSetupFocus::none},
        {{"SELECT 1", "", -1},
         true,
         "Please select how to replace the repalcement text, e.g. with label or comment.",
         DrillDownSetupFocus::none},
    };
    for (const Case& k : cases) {
        const DrillDownSetupRefusal refusal = SaveDrillDownSettings(k.form, k.clearing);
        EXPECT_EQ(refusal.message, k.message);
        EXPECT_EQ(refusal.focus, k.focus);
    }
    EXPECT_TRUE(undoDescriptions().empty()) << "a refusal stores nothing";

    ASSERT_EQ(SaveDrillDownSettings({"SELECT x\r\nFROM t WHERE d = '%d%'", "%d%", 1}, false).message, "");
    WorkingChart& c = workingChart();
    EXPECT_EQ(c.strDrillDownSQL, "SELECT x  FROM t WHERE d = '%d%'");
    EXPECT_EQ(c.lngDrillDownReplaceType, 1);
    // Replacement type 1 takes the point's comment, so the sample below puts "Mon" in the place of
    // %d%, and shows the stored pair of blanks as a line break again.
    c.Comments.at(0) = "Mon";
    EXPECT_EQ(DrillDownSampleMessage(DrillDownSetupFromChart()),
              "Sample SQL for the first point:\r\n\r\nSELECT x\r\nFROM t WHERE d = 'Mon'");
    ASSERT_EQ(SaveDrillDownSettings({"SELECT x\r\nFROM t WHERE d = '%d%'", "", 1}, true).message, "");
    EXPECT_EQ(c.strDrillDownReplacement, "");
    EXPECT_EQ(c.strDrillDownSQL, "SELECT x  FROM t WHERE d = '%d%'");
    EXPECT_FALSE(DrillDownClearedNotice().empty());
    // Two accepted saves make two steps. Undoing the later one, the clearing, brings back the
    // replacement text of the first.
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Drill Down", "Drill Down"}));
    UndoCommand(1);
    EXPECT_EQ(workingChart().strDrillDownReplacement, "%d%");
}

}  // namespace
}  // namespace vg
