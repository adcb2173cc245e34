// The data wizard's steps without a window, as the window hands them the user's clicks: where
// it opens, the step sequences of both kinds of source, the steps passed over, the checks, the
// chart-type and Pareto options, the marks, the SQL clause, the titles, the filter and Finish.
#include "tapline/wizard/logic/tapline_wizard.h"

#include <gtest/gtest.h>

#include "platform/settings/user_settings.h"
#include "runtime/long_wait.h"
#include "shared/database/logic/database_backend.h"
#include "tests/tapline/wizard/logic/wizard_harness.h"

namespace vg::tapline {
namespace {

using testing::Cancels;
using testing::Chooses;
using testing::Conn;
using testing::RegisteredConn;

// Step numbers in the order the user meets them. Positions count from 1, so step 18, the
// connection, stands at position 1 and step 1, the table, at 2. A position and a step number are
// different things: the ready step is number 10 and stands at position 13 here.
const std::vector<Long> kDatabaseSteps = {18, 1, 3, 7, 5, 15, 16, 6, 8, 9, 21, 19, 10, 11, 12, 13, 17, 14};
// A workbook adds steps 2, 4 and 20, has no step 3 and no closing step 14, and so reaches the
// ready step at position 15. The tests compare both lists whole with sequence(), so a step added
// to the wizard must be added here in its place.
const std::vector<Long> kWorkbookSteps = {18, 1, 2, 4, 7, 5, 15, 16, 6, 8, 9, 21, 20, 19, 10, 11, 12, 13, 17};

class TaplineWizardTest : public testing::WizardLogicTest {};

// Load() prepares and Activate() starts: the connection wizard is made at the first activation and
// not at a later one. The hookup has to be registered before that, or there would be nothing to
// make.
TEST_F(TaplineWizardTest, TheWizardOpensAtTheConnectionStepGoingForwards) {
    RegisteredConn<> hookup("Hookup.clsConn", Cancels);
    TaplineWizard wizard(link, window);
    wizard.Load(500);
    EXPECT_EQ(hookup.made, 0) << "loading starts nothing";
    wizard.Activate();
    ASSERT_EQ(hookup.handed.size(), 1u);
    EXPECT_TRUE(hookup.handed[0].blnEnterAtStart);
    EXPECT_FALSE(hookup.handed[0].blnEnterAtEnd);
    EXPECT_EQ(hookup.handed[0].strCaption, "Connection for Default Link to Databases and Spreadsheets (v3.2-147)");
    EXPECT_TRUE(wizard.unloaded()) << "a cancelled connection cancels the whole wizard";
    EXPECT_EQ(window.unloads, 1);
    EXPECT_FALSE(wizard.blnFinished);
    wizard.Activate();
    EXPECT_EQ(hookup.made, 1) << "a later activation does not start it again";
}

// The hookup's function runs while the connection wizard is up, which is the one moment when the
// hidden buttons can be seen. It copies the state into local variables and then makes its choice,
// and the checks follow once open() has returned.
TEST_F(TaplineWizardTest, TheButtonsAreHiddenAndShownWhileTheConnectionWizardRuns) {
    bool hidden = false;
    int shows = 0;
    RegisteredConn<> hookup("Hookup.clsConn", [&](Conn& conn) {
        hidden = !w().form.buttonsShown;
        shows = window.shown;
        Chooses(kSourceConnectionString)(conn);
    });
    open();
    EXPECT_TRUE(hidden);
    EXPECT_GE(shows, 1) << "the window drew the hidden buttons before the connection wizard showed";
    EXPECT_TRUE(w().form.buttonsShown);
}

// No connection wizard is registered here, so making one fails. Two messages are expected, the
// failed call and then the outcome; of the first just the beginning is compared. The wizard closes
// itself, since without a source it has no step to go to.
TEST_F(TaplineWizardTest, WithoutAConnectionWizardTheWizardSaysSoAndCloses) {
    open();
    const std::vector<std::string> texts = window.takeMessages();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rfind("Error calling connection wizard Hookup", 0), 0u) << texts[0];
    EXPECT_EQ(texts[1], "Unable to call default connection wizard.");
    EXPECT_TRUE(w().unloaded());
    EXPECT_FALSE(w().blnFinished);
}

// A source that cannot be read is told once: by the reader, in the words of the server, the
// driver or the workbook program, with no word of the wizard's after; a read the user cancelled
// is not told.
TEST_F(TaplineWizardTest, AReadThatFailsIsToldOnceAndACancelledOneNotAtAll) {
    // One text serves as the words of both kinds of source, so that a box can be traced to its
    // reader by what stands around it: the workbook reader puts its own name before the words and
    // the file's name after them.
    const std::string refused = "Cannot connect to the PostgreSQL server db.example, database plant: FATAL: no";
    struct Case {
        Integer fileType;
        int error;
        std::vector<std::string> readerBoxes, wizardMessages;
    };
    // Two lists are kept apart in each case: the reader tells through the boxes and the wizard
    // through the window's messages. The second list is empty throughout, which is the point of
    // the test, while the first is empty for a user interrupt alone.
    for (const Case& c :
         {Case{kSourceConnectionString, db::kConnectionFailed, {refused}, {}},
          Case{kSourceConnectionString, db::kProviderNotFound, {refused}, {}},
          Case{kSourceConnectionString, errnum::kUserInterrupt, {}, {}},
          Case{kSourceExcel, errnum::kUserInterrupt, {}, {}},
          Case{kSourceExcel, errnum::kAutomationError, {"ReadXLSheetsInfo:\r\n" + refused + " plant.db"}, {}}}) {
        tables->openError = c.error;
        tables->openWords = refused;
        workbooks->failure = refused;
        workbooks->failureNumber = c.error;
        boxes.clear();
        window.takeMessages();
        // The connection wizard comes back after the failure; the user cancels it then.
        int shows = 0;
        // A failed read leads back to the connection step, which asks for a source again. Choosing
        // the same source a second time would fail again and go round without end, so the second
        // showing cancels.
        RegisteredConn<> hookup("Hookup.clsConn", [&](Conn& conn) {
            if (shows++ == 0)
                Chooses(c.fileType)(conn);
            else
                Cancels(conn);
        });
        open();
        std::vector<std::string> told;
        for (const Box& b : boxes) told.push_back(b.prompt);
        EXPECT_EQ(told, c.readerBoxes) << c.fileType << " " << c.error;
        EXPECT_EQ(window.takeMessages(), c.wizardMessages) << c.fileType << " " << c.error;
    }
}

// A preview read that the user cancelled, or that failed, was told as a table without records.
// Neither is: a cancel says nothing, a failure only its reader's words; the grid is not shown and
// the table step keeps the user until a read of the table ends.
TEST_F(TaplineWizardTest, ACancelledOrFailedPreviewReadIsNoEmptyTableAndKeepsTheTableStep) {
    struct Case {
        Integer fileType;
        int error;
        const char* told;  // the start of the reader's one box; none for a cancel
    };
    // A null text means that no box is expected. The other texts are compared as a beginning,
    // which holds the reader's name and, for the workbook, the error's number 440.
    for (const Case& c : {Case{kSourceExcel, errnum::kUserInterrupt, nullptr},
                          Case{kSourceExcel, errnum::kAutomationError, "ReadXLSheet:\r\n440, LibreOffice"},
                          Case{kSourceConnectionString, errnum::kUserInterrupt, nullptr},
                          Case{kSourceConnectionString, db::kConnectionFailed, "ReadFieldsDatabase:\r\n"}}) {
        RegisteredConn<> hookup("Hookup.clsConn", Chooses(c.fileType));
        link = clsData();
        // The wizard has to open before the failures are set: opening reads the list of tables,
        // and an error there would send it back to the connection step instead of leaving it at
        // the table step.
        open();
        ASSERT_EQ(step(), kStepTable);
        workbooks->failure = "LibreOffice could not read";
        workbooks->failureNumber = c.error;
        tables->openError = c.error;
        tables->openWords = "the server does not answer";
        chooseTable(w().form.tables.front());
        // Whatever opening and choosing the table have told is dropped, so that the counts below
        // belong to the View or Next that follows.
        window.takeMessages();
        boxes.clear();
        // Checks one press of a button and empties the boxes for the next. The ASSERT inside
        // leaves this function and not the test, so the checks after a call still run.
        const auto toldOnce = [&](const char* road) {
            if (c.told == nullptr) {
                EXPECT_TRUE(boxes.empty()) << road << ": " << boxes.front().prompt;
            } else {
                ASSERT_EQ(boxes.size(), 1u) << road;
                EXPECT_EQ(boxes[0].prompt.rfind(c.told, 0), 0u) << road << ": " << boxes[0].prompt;
            }
            EXPECT_TRUE(window.takeMessages().empty()) << road << " " << c.fileType << " " << c.error;
            boxes.clear();
        };
        w().View();
        toldOnce("View");
        EXPECT_FALSE(w().form.gridShown) << "no grid stands for the table";
        // View left no preview of the table, so Next has to read it again. It meets the same
        // error, tells it once more and stays on the step.
        w().Next();
        toldOnce("Next");
        EXPECT_EQ(step(), kStepTable);
        // Once the table can be read, Next goes on.
        workbooks->failure.clear();
        // Both sources are made readable again, since the loop runs over both kinds. The step must
        // then be left without a message, which shows that the failure has left no mark on the
        // wizard.
        tables->openError = 0;
        w().Next();
        EXPECT_NE(step(), kStepTable) << c.fileType << " " << c.error;
        EXPECT_TRUE(window.takeMessages().empty());
    }
}

// After a cancelled or failed read of a source chosen in this run, the connection wizard was
// handed that source as kept, so that every source of another kind was refused ("The file type is
// different from that previously selected"). It is handed the link as the wizard found it:
// nothing attached, so from its start.
TEST_F(TaplineWizardTest, AfterACancelledOrFailedReadTheConnectionWizardGetsTheLinkAsItWas) {
    for (const int error : {errnum::kUserInterrupt, errnum::kAutomationError}) {
        // The sheet list read at the connection step.
        {
            workbooks->failure = "LibreOffice could not read";
            workbooks->failureNumber = error;
            int shows = 0;
            RegisteredConn<> hookup("Hookup.clsConn", [&](Conn& conn) {
                // The first showing chooses a workbook whose sheet list cannot be read. The second
                // clears the failure and takes a database, a source of another kind, which the
                // wizard must accept.
                if (++shows == 1) return Chooses(kSourceExcel, "/data/Book.xls")(conn);
                workbooks->failure.clear();
                Chooses(kSourceConnectionString)(conn);
            });
            link = clsData();
            open();
            ASSERT_EQ(hookup.handed.size(), 2u) << error;
            // handed[1] is what the connection wizard got at its second showing: no file type and
            // no file name, so the workbook that failed has left no trace in it.
            EXPECT_EQ(hookup.handed[1].ExDataFileType, kSourceNone);
            EXPECT_EQ(hookup.handed[1].ExDataFileName, "");
            EXPECT_TRUE(hookup.handed[1].blnEnterAtStart);
            EXPECT_EQ(step(), kStepTable) << "the other source is taken";
            EXPECT_EQ(link.ExDataFileType, kSourceConnectionString);
        }
        // The preview's read at the table step, then Back.
        {
            // This time opening succeeds and the failure comes later, when View reads the sheet.
            // The source was then already in the link, and Back must still hand over the link as
            // it was found.
            RegisteredConn<> hookup("Hookup.clsConn", Chooses(kSourceExcel, "/data/Book.xlsx"));
            link = clsData();
            open();
            ASSERT_EQ(step(), kStepTable);
            workbooks->failure = "LibreOffice could not read";
            workbooks->failureNumber = error;
            chooseTable("Data");
            w().View();
            // Cleared before Back, because the connection wizard chooses the workbook again and
            // its sheet list is read once more.
            workbooks->failure.clear();
            w().Back();
            ASSERT_EQ(hookup.handed.size(), 2u) << error;
            EXPECT_EQ(hookup.handed[1].ExDataFileType, kSourceNone);
            EXPECT_TRUE(hookup.handed[1].blnEnterAtStart);
        }
    }
    // A link the chart had keeps its source, and the connection wizard opens at its end on it.
    workbooks->failure = "LibreOffice could not read";
    workbooks->failureNumber = errnum::kUserInterrupt;
    int shows = 0;
    RegisteredConn<> hookup("Hookup.clsConn", [&](Conn& conn) {
        // The new workbook fails to be read, and the second showing cancels. What counts is which
        // file the second showing was handed: Old.xlsx, the chart's own, and not the New.xls just
        // tried.
        if (++shows == 1) return Chooses(kSourceExcel, "/data/New.xls")(conn);
        Cancels(conn);
    });
    // Set before open(), since a source already in the link is what tells the wizard that the
    // chart had an attachment.
    link = clsData();
    link.ExDataFileType = kSourceExcel;
    link.ExDataFileName = "/data/Old.xlsx";
    link.ExDataTable = "Data";
    open();
    ASSERT_EQ(hookup.handed.size(), 2u);
    EXPECT_EQ(hookup.handed[1].ExDataFileType, kSourceExcel);
    EXPECT_EQ(hookup.handed[1].ExDataFileName, "/data/Old.xlsx");
    EXPECT_TRUE(hookup.handed[1].blnEnterAtEnd);
    EXPECT_EQ(link.ExDataFileName, "/data/Old.xlsx") << "the link as it was";
}

// The connection wizard passes at once, so the wizard stands at position 2, the table step. The
// ready step's place follows from the list: step 10 is the 13th entry for a database and the 15th
// for a workbook. Both file types of a kind must give the same sequence.
TEST_F(TaplineWizardTest, EachSourceLaysDownItsStepsAndEntersTheTableStep) {
    struct Case {
        Integer fileType;
        std::vector<Long> steps;
        Integer ready;
        bool spreadsheet;
    };
    const Case cases[] = {{kSourceConnectionString, kDatabaseSteps, 13, false},
                          {kSourceAccess, kDatabaseSteps, 13, false},
                          {kSourceExcel, kWorkbookSteps, 15, true},
                          {kSourceCalc, kWorkbookSteps, 15, true}};
    for (const Case& c : cases) {
        RegisteredConn<> hookup("Hookup.clsConn", Chooses(c.fileType));
        link = clsData();
        open();
        EXPECT_EQ(sequence(), c.steps) << c.fileType;
        EXPECT_EQ(w().positions().mintReadyPosition, c.ready) << c.fileType;
        EXPECT_EQ(w().spreadsheetSource(), c.spreadsheet);
        EXPECT_EQ(w().positions().mintPosition, 2);
        EXPECT_EQ(step(), kStepTable);
        EXPECT_EQ(link.ExDataFileType, c.fileType);
        EXPECT_FALSE(w().unloaded());
        EXPECT_FALSE(w().form.finishEnabled) << "before the ready step";
        EXPECT_TRUE(w().form.nextEnabled) << "a step is left by Next; its check says what is missing";
        EXPECT_EQ(w().form.stepShown, kStepTable);
        EXPECT_FALSE(w().form.waitShown);
        // The first 24 characters are the 18 of "Please select the " and six of the next word, so
        // the blank after TABLE is part of the comparison.
        EXPECT_EQ(w().form.description.substr(0, 24),
                  std::string("Please select the ") + (c.spreadsheet ? "WORKSH" : "TABLE "));
    }
}

// Every step a road meets, optional or not, leaves Next on: without a choice the step is left as
// it is (the optional steps) or its check says what is missing. Only the steps that end the
// sequence disable it.
TEST_F(TaplineWizardTest, NextIsOnOnEveryStepButTheOnesThatEndTheSequence) {
    for (const Integer fileType : {kSourceConnectionString, kSourceExcel}) {
        RegisteredConn<> hookup("Hookup.clsConn", Chooses(fileType));
        link = clsData();
        open();
        // The guard of 30 is larger than either sequence, of 18 and 19 steps, so it ends the loop
        // if Next should stay on a step and never reach the end.
        for (int guard = 0; guard < 30; ++guard) {
            const Long s = step();
            // A workbook ends at the symbols step although the log numbers stand after it, because
            // those are passed over unless the chart is a sub-group chart. A database goes on to
            // its SQL step.
            const bool ends = s == kStepSql || (fileType == kSourceExcel && s == kStepSymbols);
            EXPECT_EQ(w().form.nextEnabled, !ends) << fileType << " step " << s;
            EXPECT_EQ(w().form.stepShown, s);
            if (w().positions().mintPosition >= w().positions().mintLastPosition || ends) break;
            passStep();
            w().Next();
        }
    }
}

// The connection wizard opens at its end when entered by Back, with the source chosen before, so
// the user can go on backwards through it. Cancelling there closes the whole wizard, and the last
// Back finds position 1 and must not show it a third time.
TEST_F(TaplineWizardTest, BackToTheConnectionStepOpensTheConnectionWizardAtItsEnd) {
    int shows = 0;
    RegisteredConn<> hookup("Hookup.clsConn", [&](Conn& conn) {
        if (++shows == 1) return Chooses(kSourceConnectionString)(conn);
        Cancels(conn);
    });
    open();
    w().Back();
    ASSERT_EQ(hookup.handed.size(), 2u);
    EXPECT_FALSE(hookup.handed[1].blnEnterAtStart);
    EXPECT_TRUE(hookup.handed[1].blnEnterAtEnd);
    EXPECT_EQ(hookup.handed[1].ExDataFileType, kSourceConnectionString) << "handed the source it chose before";
    EXPECT_TRUE(w().unloaded());
    w().Back();
    EXPECT_EQ(hookup.made, 2) << "Back at the first position does nothing";
}

// A clause of the user's own already names its table, so there is none to choose. Forwards the
// wizard goes from position 1 over 2 to 3, and Back goes from 3 to the connection step.
TEST_F(TaplineWizardTest, ALinkWithItsOwnSqlPassesOverTheTableStepBothWays) {
    RegisteredConn<> hookup("Hookup.clsConn", [](Conn& conn) {
        Chooses(kSourceConnectionString)(conn);
        conn.ExDatablnTrueUserSQLDoNotChange = true;
        conn.ExDataSQL = "select * from T";
    });
    link.ExDataFileType = kSourceConnectionString;  // an existing link
    open();
    EXPECT_TRUE(w().hadAttachment());
    EXPECT_EQ(step(), kStepIndex);
    EXPECT_EQ(w().positions().mintPosition, 3);
    // 18 is the length of the database sequence.
    EXPECT_EQ(w().positions().mintFurthestPosition, 18) << "an existing link may go to any step";
    EXPECT_EQ(w().grid.text(0, 1), "A") << "the preview read with the link's own clause";
    w().Back();
    EXPECT_EQ(hookup.handed.size(), 2u) << "back past the table step to the connection step";
    EXPECT_TRUE(hookup.handed[1].blnEnterAtEnd);
}

TEST_F(TaplineWizardTest, NextStaysOnTheLastPositionAndBackFromTheReadyStepChecksFirst) {
    RegisteredConn<> hookup("Hookup.clsConn", Chooses(kSourceExcel, "/data/Line 3.xlsx"));
    link.CType = -3;  // reset to single measurements on loading
    link.GVMax = 1;
    // GVMax of 1 gives the places 0 and 1 for the points and 2 for "(add to end)". The 9 lies
    // beyond them and is lowered to 2 when the form is filled. Load() likewise sets the chart type
    // to -1, whatever it was.
    link.ExDataStartHaxlPosition = 9;
    link.ExDataUpdateOnStartup = -1;
    open();
    nextUntil(kStepReady);
    EXPECT_EQ(link.ExDataStartHaxlPosition, 2) << "lowered to the last entry, \"(add to end)\"";
    EXPECT_EQ(w().form.place, 2);
    EXPECT_TRUE(w().form.updateOnOpen);
    EXPECT_FALSE(w().form.zeroIsX);
    EXPECT_TRUE(w().form.finishEnabled);
    EXPECT_EQ(w().form.defaultButton, WizardButton::Finish);
    EXPECT_EQ(w().form.stepShown, kStepReady);
    // Without a sub-group chart the symbols step ends a workbook's sequence.
    nextUntil(kStepSymbols);
    EXPECT_FALSE(w().form.nextEnabled);
    EXPECT_EQ(w().form.defaultButton, WizardButton::Finish);
    // The position is kept because Next must leave it alone: the log numbers after it do not
    // apply, and there is no further step to land on.
    const Integer symbols = w().positions().mintPosition;
    w().Next();
    EXPECT_EQ(w().positions().mintPosition, symbols) << "the log numbers are passed over, so the wizard stays";
    EXPECT_EQ(step(), kStepSymbols);
    // Back from beyond the ready step checks the step first.
    w().form.updating = {false, false};
    EXPECT_NO_FATAL_FAILURE(w().Back());
    EXPECT_EQ(step(), kStepComments);
}

TEST_F(TaplineWizardTest, TheChartTypeAndParetoStayConsistent) {
    RegisteredConn<> hookup("Hookup.clsConn", Chooses(kSourceConnectionString));
    // Set before opening, as the number of data fields decides how Pareto and the options go
    // together: two here, three further down.
    link.ExDataChartFields[0] = "X1";
    link.ExDataChartFields[1] = "X2";
    open();
    nextUntil(kStepChartType);
    ChartTypeChoice& choice = w().form.chartType;
    // One digit for each option in the order sub-group, p, u, Other, and "+P" when the Pareto box
    // is ticked: "0100+P" is a p chart with Pareto.
    const auto selected = [&] {
        std::string s;
        for (bool o : choice.option) s += o ? '1' : '0';
        return s + (choice.pareto ? "+P" : "");
    };
    const auto pareto = [&] {
        // The box changes first and the handler runs after it, in the order in which a real check
        // box reports a click.
        choice.pareto = !choice.pareto;
        w().ParetoClicked();
    };
    EXPECT_EQ(w().form.stepShown, kStepChartType);
    EXPECT_EQ(selected(), "0000") << "focus on the first option selects nothing";
    EXPECT_EQ(w().form.focus, "optChartType(0)");

    pareto();  // nothing selected yet: the box alone
    EXPECT_EQ(selected(), "0000+P");
    // The box is still ticked from the line before. With two fields the second is the p chart's
    // sample size, which leaves nothing to compare in a Pareto analysis, so the tick goes.
    w().ChartTypeClicked(kChartTypeP);  // two fields: a p chart takes its sample size, no Pareto
    EXPECT_EQ(selected(), "0100");
    w().ChartTypeClicked(kChartTypeOther);
    EXPECT_EQ(selected(), "0001+P");
    pareto();
    EXPECT_EQ(selected(), "0000") << "unticking Pareto clears Other";
    w().ChartTypeClicked(kChartTypeSubGroup);
    // Ticking Pareto on a sub-group chart gives up the chart type and keeps the tick: the choice
    // moves to Other.
    pareto();
    EXPECT_EQ(selected(), "0001+P") << "a sub-group chart is never a Pareto analysis";
    w().ChartTypeClicked(kChartTypeU);
    EXPECT_EQ(selected(), "0010");
    pareto();
    EXPECT_EQ(selected(), "0001+P") << "two fields: u with Pareto becomes Other";

    // With a third field p and u are possible as a Pareto analysis alone, so choosing either ticks
    // the box. Unticking it then clears the option too, since the option cannot stand without it.
    link.ExDataChartFields[2] = "X3";
    w().ChartTypeClicked(kChartTypeP);
    EXPECT_EQ(selected(), "0100+P") << "three fields: a p chart can only be a Pareto analysis";
    pareto();
    EXPECT_EQ(selected(), "0000");
    w().ChartTypeClicked(kChartTypeU);
    EXPECT_EQ(selected(), "0010+P");
    pareto();
    EXPECT_EQ(selected(), "0000");
    // The last untick left nothing selected, so the step's check refuses and the wizard stays.
    w().Next();
    EXPECT_EQ(window.takeMessages(), (std::vector<std::string>{"Please select one of the chart type options."}));
    EXPECT_EQ(step(), kStepChartType);
}

TEST_F(TaplineWizardTest, TheReadingDirectionThrowsAwayTheFieldChoicesButKeepsTheSource) {
    RegisteredConn<> hookup("Hookup.clsConn", Chooses(kSourceExcel, "/data/Line 3.xlsx"));
    open();
    nextUntil(kStepReadingDirection);
    // The choices are written straight into the link, as if made on later steps before the user
    // came back to this one.
    link.ExDataTable = "Week";
    link.ExDataIndexField = "A";
    link.ExDataChartFields[0] = "B";
    link.ExDataStartIndex = "2";
    link.ExDataOtherAfterFileName = "after";
    w().form.rowsAreFields = true;
    // Field names found by columns mean nothing once rows are the fields, so index, data fields
    // and start record are cleared. File, type, table and the text after the file name say where
    // the data are, and stay.
    w().RowsAreFieldsClicked();
    EXPECT_EQ(link.ExDataIndexField, "");
    EXPECT_EQ(link.ExDataChartFields[0], "");
    EXPECT_EQ(link.ExDataStartIndex, "");
    EXPECT_EQ(link.ExDataFileName, "/data/Line 3.xlsx");
    EXPECT_EQ(link.ExDataFileType, kSourceExcel);
    EXPECT_EQ(link.ExDataTable, "Week");
    EXPECT_EQ(link.ExDataOtherAfterFileName, "after");
    // The click repaints the preview but leaves the stored direction at 0; Next writes it, as -1
    // for true.
    EXPECT_EQ(link.ExDataRowsAreFields, 0) << "the direction itself is stored when the step is left";
    EXPECT_EQ(w().grid.colourAt(2, 1), 14) << "the rows striped at once";
    w().Next();
    EXPECT_EQ(link.ExDataRowsAreFields, -1);
}

TEST_F(TaplineWizardTest, TheUpdatingStepShowsTheLinksChoice) {
    struct Case {
        bool from, into;
        bool start, next;
    };
    // The two flags make one choice: both set means the first option, neither set the second. When
    // they differ no option fits, and both stay unticked.
    const Case cases[] = {{true, true, true, false}, {false, false, false, true}, {true, false, false, false}};
    for (const Case& c : cases) {
        RegisteredConn<> hookup("Hookup.clsConn", Chooses(kSourceConnectionString));
        link = clsData();
        open();
        // Set after open() and before the updating step is entered, because entering it copies the
        // link's choice into the form.
        link.ExDatablnUpdateFROM1stInExternalData = c.from;
        link.ExDatablnUpdateINTO1stInVG = c.into;
        link.ExDatalngUpdateOptions = UExDO_IgnoreStartIndex;
        nextUntil(kStepUpdating);
        EXPECT_EQ(w().form.updating[0], c.start);
        EXPECT_EQ(w().form.updating[1], c.next);
        EXPECT_TRUE(w().form.ignoreStartIndex);
        EXPECT_EQ(w().form.legendCaptions[3], "Updating");
        EXPECT_EQ(w().form.legendBold, 3);
    }
    // Neither chosen: the step's check keeps the user there, the option written all the same.
    w().form.updating = {false, false};
    w().form.ignoreStartIndex = false;
    window.takeMessages();
    // Still the wizard of the last case, on its updating step. The check refuses, yet the cleared
    // tick for the start index is already in the link: what the form shows is stored before it is
    // judged.
    w().Next();
    EXPECT_EQ(window.takeMessages(), (std::vector<std::string>{"Please select how the data should be updated"}));
    EXPECT_EQ(step(), kStepUpdating);
    EXPECT_EQ(link.ExDatalngUpdateOptions & UExDO_IgnoreStartIndex, 0);
    w().IgnoreStartInformationClicked();
    const std::vector<std::string> information = window.takeMessages();
    ASSERT_EQ(information.size(), 1u);
    EXPECT_EQ(information[0].rfind("The index value for the start record can change", 0), 0u);
}

// With a fixed last record there is nothing to ask about later records, so the step does not
// apply. The titles step is reached from the last-record step, and the position just before it
// proves that the updating step is in the sequence and was passed over, not left out.
TEST_F(TaplineWizardTest, TheUpdatingStepIsPassedOverWithALastRecord) {
    RegisteredConn<> hookup("Hookup.clsConn", Chooses(kSourceConnectionString));
    open();
    link.ExDataEndIndex = "12";  // the preview's last record, marked again on its step
    nextUntil(kStepTitles);
    EXPECT_EQ(w().positions().stepAt(w().positions().mintPosition - 1), kStepUpdating);
    w().Back();
    EXPECT_EQ(step(), kStepLastIndex) << "passed over going back too";
}

TEST_F(TaplineWizardTest, LoadingPreparesTheStartPositionsTheFlashingAndTheDisplaySettings) {
    // GVMax is the index of the last point, so 2 stands for the three labels P0 to P2, and with
    // "(add to end)" the list has four places. NextBlankHaxl of 3 picks the fourth.
    link.GVMax = 2;
    link.NextBlankHaxl = 3;
    for (Long i = 0; i <= 2; ++i) link.set("HAxL", Value(i), Value("P" + std::to_string(i)));
    SaveSetting("Varigram", "Database", "HideColours", "yes");
    TaplineWizard wizard(link, window);
    // Load() alone is called, without Activate(), so no connection wizard is needed and what is
    // seen below comes from loading.
    wizard.Load(100);
    ASSERT_EQ(wizard.form.places.size(), 4u);
    EXPECT_EQ(wizard.form.places[0], "(1) P0");
    EXPECT_EQ(wizard.form.places[static_cast<std::size_t>(wizard.form.place)], "(add to end)");
    EXPECT_EQ(wizard.flashInterval(), 375);
    EXPECT_TRUE(wizard.form.hideColours);
    EXPECT_FALSE(wizard.form.stopFlashing);
    EXPECT_EQ(link.CType, -1);
    EXPECT_EQ(wizard.dataFieldCount(), 20);
    EXPECT_TRUE(wizard.form.preserveTitlesShown);
    EXPECT_FALSE(wizard.form.preserveTitles);
    // Changed in the form and then cancelled: the display settings are saved even when the wizard
    // does not finish. The "yes" read in lower case comes back as "Yes".
    wizard.form.stopFlashing = true;
    wizard.Cancel();
    EXPECT_EQ(GetSetting("Varigram", "Database", "HideColours", ""), "Yes");
    EXPECT_EQ(GetSetting("Varigram", "Database", "StopFlashing", ""), "Yes");
    EXPECT_FALSE(wizard.blnFinished);
    EXPECT_EQ(window.unloads, 1);
}

TEST_F(TaplineWizardTest, F5PressesViewOnTheTableStepOnly) {
    RegisteredConn<> hookup("Hookup.clsConn", Chooses(kSourceConnectionString));
    open();
    EXPECT_FALSE(w().form.gridShown);
    // The argument tells whether Shift, Ctrl or Alt is held, in which case the key is left alone.
    w().FunctionKeyF5(true);
    EXPECT_FALSE(w().form.gridShown) << "not with Shift, Ctrl or Alt";
    w().FunctionKeyF5(false);
    EXPECT_TRUE(w().form.gridShown) << "the first table viewed";
    EXPECT_EQ(link.ExDataTable, "Plant");
    // Thirteen rows are the heading line and twelve records.
    EXPECT_EQ(w().grid.rows(), 13);
    // The count of statements shows whether the database was asked again: the preview from F5 is
    // of the chosen table, so Next must reuse it.
    const std::size_t statements = tables->statements.size();
    w().Next();
    ASSERT_EQ(step(), kStepIndex);
    EXPECT_EQ(tables->statements.size(), statements) << "the table the preview shows is not read again";
    w().FunctionKeyF5(false);
    EXPECT_EQ(tables->statements.size(), statements) << "only on the table step";
}

// A table without records showed a blank grid with no field names and no word why.
TEST_F(TaplineWizardTest, ATableWithoutRecordsShowsItsFieldsAndSaysItHasNoRecords) {
    // Two columns and no rows. The reader still gives the field names, which is what lets a field
    // be marked and linked before there are records.
    tables->tables["Empty"] = testing::MemoryTable{{"Day", "Width"}, {}};
    RegisteredConn<> hookup("Hookup.clsConn", Chooses(kSourceConnectionString));
    open();
    chooseTable("Empty");
    window.takeMessages();
    w().Next();
    ASSERT_EQ(step(), kStepIndex) << "a table that will get its records later may be linked";
    EXPECT_EQ(window.takeMessages(), (std::vector<std::string>{"There are no records in the table/worksheet Empty."}));
    // One row is the heading line alone, and three columns are the label column and two fields.
    EXPECT_EQ(w().grid.rows(), 1);
    ASSERT_EQ(w().grid.cols(), 3);
    EXPECT_EQ(w().grid.text(0, 1), "Day");
    EXPECT_EQ(w().grid.text(0, 2), "Width");
    clickColumn("Day");
    EXPECT_EQ(w().CountMarks(), 1) << "a field of the empty table can be chosen";
    // The steps after read the table again in their order; it is not told again.
    w().Next();
    ASSERT_EQ(step(), kStepLabels);
    // Going on and opening the SQL view read the table again in its new order, by Day. The wizard
    // has to remember what it told, not just whether the read was empty.
    w().Next();
    w().SqlViewClicked();
    EXPECT_TRUE(window.takeMessages().empty()) << "told once";
}

TEST_F(TaplineWizardTest, AOneMarkStepRefusesASecondColumnAndTheCheckTakesTheMark) {
    RegisteredConn<> hookup("Hookup.clsConn", Chooses(kSourceConnectionString));
    open();
    nextUntil(kStepIndex);
    EXPECT_EQ(w().maxMarks(), 1);
    EXPECT_EQ(w().markColour(), 13);
    EXPECT_TRUE(w().form.flashing);
    clickColumn("Day");
    clickColumn("X1");
    // Clicking X1 neither adds a mark nor moves the first one: column 2 stays unpainted and Day is
    // still the one taken.
    EXPECT_EQ(w().CountMarks(), 1) << "a second mark on a one-mark step";
    EXPECT_EQ(w().grid.colourAt(0, 1), 13) << "the marked column in the step's colour, header too";
    EXPECT_EQ(w().grid.colourAt(3, 2), 0);
    // One check does several things in turn: it writes the marked field to the link, sets the sort
    // to the index, builds the after-part from it, takes the mark away and reads the preview again
    // with the new clause.
    w().Next();
    EXPECT_EQ(link.ExDataIndexField, "Day");
    EXPECT_EQ(link.ExDataSortByFieldNumber, 0);
    EXPECT_EQ(w().sqlAfterPart(), "ORDER BY [Plant].[Day]");
    EXPECT_EQ(w().CountMarks(), 0) << "the check took the mark";
    // The statement ends in a single blank, since the after-part stands between the two that close
    // a clause without one.
    EXPECT_EQ(tables->statements.back(),
              "Select  [Plant].[Day], [Plant].[X1], [Plant].[X2], [Plant].[X3] from "
              "[Plant] ORDER BY [Plant].[Day] ")
        << "the preview read again in the new order";
}

TEST_F(TaplineWizardTest, TheDataFieldsStepKeepsTheUserUntilTheFieldsMatchTheChart) {
    RegisteredConn<> hookup("Hookup.clsConn", Chooses(kSourceConnectionString));
    open();
    nextUntil(kStepDataFields);
    window.takeMessages();
    w().Next();
    EXPECT_EQ(window.takeMessages(), (std::vector<std::string>{"Please select some data"}));
    // A chart with data of type -4 and a Pareto count of 4 needs 4 + 1 = 5 fields. Columns 2 to 4
    // are X1 to X3, so three are marked and Next refuses.
    link.IsDataIn = true;
    link.CType = -4;
    link.ParetoNumber = 4;
    for (Integer c = 2; c <= 4; ++c) clickColumn(c);
    w().Next();
    EXPECT_EQ(window.takeMessages(),
              (std::vector<std::string>{"Please select 5 fields to match the data in the current chart."}));
    EXPECT_EQ(step(), kStepDataFields);
    link.ParetoNumber = 0;
    link.CType = -1;
    // Without data in the chart the number of fields is free. The three marks have outlived the
    // refusal, so Next now takes them.
    link.IsDataIn = false;
    w().Next();
    EXPECT_EQ(link.ExDataChartFields[0], "X1") << "taken in column order";
    EXPECT_EQ(link.ExDataChartFields[1], "X2");
    EXPECT_EQ(link.ExDataChartFields[2], "X3");
    EXPECT_EQ(link.ExDataChartFields[3], "");
}

// A text field taken as data gave a chart without points at Finish ("End of file reached"); the
// data step now says so and keeps the user there.
TEST_F(TaplineWizardTest, AFieldOfTextIsRefusedAsData) {
    // Note holds no number in any row. Width holds a number, a Null and a number with its unit, so
    // it passes although one cell is empty and one is text.
    tables->tables["Notes"] = testing::MemoryTable{{"Day", "Note", "Width"},
                                                   {{Value(Long{1}), Value("fine"), Value(2.5)},
                                                    {Value(Long{2}), Value(""), Value::Null()},
                                                    {Value(Long{3}), Value("worn"), Value("3.5 mm")}}};
    RegisteredConn<> hookup("Hookup.clsConn", Chooses(kSourceConnectionString));
    open();
    chooseTable("Notes");
    nextUntil(kStepDataFields);
    clickColumn("Note");
    window.takeMessages();
    w().Next();
    EXPECT_EQ(window.takeMessages(),
              (std::vector<std::string>{
                  "The field/column Note holds no numbers. Please select the fields containing your DATA."}));
    ASSERT_EQ(step(), kStepDataFields);
    EXPECT_EQ(w().CountMarks(), 1) << "the marks stay for the user to change";
    // A second click unmarks Note, which would otherwise be taken along with Width.
    clickColumn("Note");
    clickColumn("Width");
    w().Next();
    EXPECT_TRUE(window.takeMessages().empty()) << "a number with its unit, or an empty cell, is data";
    EXPECT_EQ(link.ExDataChartFields[0], "Width");
}

// Names that hold digits ("g1" ... "g40") passed as data: the check read only their digits. A
// number keeps its currency sign, per cent sign or unit and stays data.
TEST_F(TaplineWizardTest, AFieldOfNamesWithDigitsIsRefusedAsDataANumberWithItsSignsIsNot) {
    // Row 7 reads g7, $7.00, 7%, Lot7 and -7. Each of the five holds a digit, so finding digits is
    // not enough: letters in front make a name, while a sign before or after the digits leaves a
    // number.
    std::vector<std::vector<Value>> rows;
    for (int i = 1; i <= 40; ++i)
        rows.push_back({Value("g" + std::to_string(i)), Value("$" + std::to_string(i) + ".00"),
                        Value(std::to_string(i) + "%"), Value("Lot" + std::to_string(i)),
                        Value("-" + std::to_string(i))});
    tables->tables["Groups"] = testing::MemoryTable{{"Group", "Price", "Share", "Lot", "Change"}, rows};
    RegisteredConn<> hookup("Hookup.clsConn", Chooses(kSourceConnectionString));
    open();
    chooseTable("Groups");
    nextUntil(kStepDataFields);
    for (const char* names : {"Group", "Lot"}) {
        clickColumn(names);
        window.takeMessages();
        w().Next();
        EXPECT_EQ(window.takeMessages(),
                  (std::vector<std::string>{"The field/column " + std::string(names) +
                                            " holds no numbers. Please select the fields containing your DATA."}));
        ASSERT_EQ(step(), kStepDataFields);
        // The refused mark is still there; unmarking it lets the next name be judged alone.
        clickColumn(names);
        ASSERT_EQ(w().CountMarks(), 0);
    }
    for (const char* numbers : {"Price", "Share", "Change"}) clickColumn(numbers);
    w().Next();
    EXPECT_TRUE(window.takeMessages().empty());
    EXPECT_EQ(link.ExDataChartFields[0], "Price");
    EXPECT_EQ(link.ExDataChartFields[2], "Change");
}

// Selecting three columns whose first is unmarked marks them all; whose first is marked
// unmarks the marked ones among them.
TEST_F(TaplineWizardTest, TheSelectionMarksOrUnmarksItsColumnsByItsFirst) {
    RegisteredConn<> hookup("Hookup.clsConn", Chooses(kSourceConnectionString));
    open();
    nextUntil(kStepDataFields);
    PreviewGrid& g = w().grid;
    // The selection runs from row 1 to the last row over columns 2 to 4. Column 2 is unmarked, so
    // all three are marked; the next selection is the marked column 2 by itself, and it alone is
    // unmarked.
    g.select(1, 2, g.rows() - 1, 4);
    w().GridClicked();
    EXPECT_EQ(w().CountMarks(), 3);
    EXPECT_EQ(g.colourAt(2, 4), 14);
    g.select(1, 2, g.rows() - 1, 2);
    w().GridClicked();
    EXPECT_EQ(w().CountMarks(), 2);
    EXPECT_EQ(g.colourAt(2, 2), 0);
    // Hiding repaints the preview without colours. Showing them again paints the fields by their
    // roles in the link, and the marked columns have no role there until the step is left, so they
    // stay plain.
    w().form.hideColours = true;
    w().HideColoursClicked();
    EXPECT_EQ(g.colourAt(2, 3), 0);
    w().form.hideColours = false;
    w().HideColoursClicked();
    EXPECT_EQ(g.colourAt(2, 3), 0) << "the marks' colours are the step's, not the link's roles";
}

TEST_F(TaplineWizardTest, APChartEndsWithItsSampleSizeFirstAndTitlesKeptWhenAsked) {
    // The two turns differ in whether the user keeps the titles. Type, fields and clause must come
    // out the same in both.
    for (const bool preserve : {true, false}) {
        RegisteredConn<> hookup("Hookup.clsConn", Chooses(kSourceConnectionString));
        link = clsData();
        link.IsDataIn = true;  // a p chart with its data: the chart type stays
        link.CType = -4;
        link.Title[0] = "Kept";
        link.Title[1] = "Kept too";
        open();
        nextUntil(kStepDataFields);
        clickColumn("X1");
        clickColumn("X2");
        nextUntil(kStepSampleSize);
        // X3 was not marked as data, so the click leaves no mark. The sample size is a role given
        // to one of the chosen fields, not a further field.
        clickColumn("X3");
        EXPECT_EQ(w().CountMarks(), 0) << "only a chosen data field holds the sample size";
        clickColumn("X2");
        nextUntil(kStepTitles);
        EXPECT_TRUE(w().form.preserveTitles) << "a chart with data keeps its titles unless told";
        if (!preserve) w().form.preserveTitles = false;
        nextUntil(kStepReady);
        w().Finish();
        ASSERT_TRUE(w().blnFinished);
        // X1 and X2 were taken in column order; choosing X2 as the sample size moves it to the
        // first place and X1 to the second. The clause lists them in that order, and the data are
        // later read by place.
        EXPECT_EQ(link.ExDataChartFields[0], "X2") << "marked data first and sample size second";
        EXPECT_EQ(link.ExDataChartFields[1], "X1");
        EXPECT_EQ(link.ExDataSQL, "Select  [Plant].[X2], [Plant].[X1] from [Plant]  ")
            << "the block's columns follow the fields' places";
        // Without keeping, a database chart is named after its table, in both titles, and the
        // vertical axis after the first field. When titles are kept the axis is left alone as
        // well.
        EXPECT_EQ(link.Title[0], preserve ? "Kept" : "Plant");
        EXPECT_EQ(link.Title[1], preserve ? "Kept too" : "Plant");
        EXPECT_EQ(link.VAxis[0], preserve ? "" : "X2");
    }
}

TEST_F(TaplineWizardTest, ASortChangeAsksBeforeTheUsersOwnAfterPartIsReplaced) {
    struct Case {
        Integer answer;  // Yes, No, Cancel
        const char* after;
        const char* start;
        bool open;
    };
    // Declared outside the loop, because the cases hold pointers into this text.
    const std::string typed = "where [Plant].[X1] > 2 ORDER BY [Plant].[X2]";
    // The answers are the message box numbers 6 for Yes, 7 for No and 2 for Cancel. Yes takes the
    // new sort and drops the start record; No and Cancel keep the typed part and the start, and
    // Cancel also closes the wizard.
    for (const Case& c : {Case{6, "ORDER BY [Plant].[Day]", "", true}, Case{7, typed.c_str(), "1", true},
                          Case{2, typed.c_str(), "1", false}}) {
        RegisteredConn<> hookup("Hookup.clsConn", Chooses(kSourceConnectionString));
        link = clsData();
        open();
        nextUntil(kStepSql);
        WizardForm& f = w().form;
        EXPECT_EQ(f.defaultButton, WizardButton::Finish);
        f.userSql = true;
        w().UserSqlClicked();
        EXPECT_TRUE(f.sqlAfterEnabled);
        f.sqlAfter = typed;
        // Unticking gives up the user's text at once. No index is chosen yet, so the default is
        // empty; the text has to be ticked and typed again before the walk back.
        f.userSql = false;
        w().UserSqlClicked();
        EXPECT_EQ(f.sqlAfter, "") << "unticked: the default for no sort, at once";
        f.userSql = true;
        w().UserSqlClicked();
        f.sqlAfter = typed;
        while (step() != kStepIndex) w().Back();
        EXPECT_EQ(link.ExDataUserSQL, -1);
        EXPECT_EQ(w().sqlAfterPart(), typed);
        // A start record given by its place in the old order. It is set here to see whether the
        // change of order clears it.
        link.ExDataStartIndex = "1";
        clickColumn("Day");
        window.takeMessages();
        // The answer has to be in place before Next, which asks while the step is being checked.
        window.answers = {c.answer};
        w().Next();
        const std::vector<std::string> asked = window.takeMessages();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], "Do you want the old part of the SQL clause:\r\n\r\n" + typed +
                                "\r\n\r\nreplacing by the new one:\r\n\r\nORDER BY [Plant].[Day]");
        EXPECT_EQ(w().sqlAfterPart(), c.after) << c.answer;
        EXPECT_EQ(link.ExDataStartIndex, c.start) << "another order makes the start meaningless";
        EXPECT_EQ(!w().unloaded(), c.open) << "Cancel ends the whole wizard";
        EXPECT_FALSE(w().blnFinished);
    }
}

// Finish runs the same check as Next. When it refuses, nothing may have been written for the
// chart, so the clause is still empty and the wizard can be used further.
TEST_F(TaplineWizardTest, FinishOnAStepThatDoesNotPassKeepsTheWindowAndTheLink) {
    RegisteredConn<> hookup("Hookup.clsConn", Chooses(kSourceConnectionString));
    open();
    nextUntil(kStepDataFields);
    window.takeMessages();
    w().Finish();
    EXPECT_EQ(window.takeMessages(), (std::vector<std::string>{"Please select some data"}));
    EXPECT_FALSE(w().unloaded());
    EXPECT_FALSE(w().blnFinished);
    EXPECT_EQ(link.ExDataSQL, "");
    EXPECT_EQ(step(), kStepDataFields);
}

TEST_F(TaplineWizardTest, AWorkbooksTitleIsFileSheetAndHeadingWithTheSubGroupSuffixes) {
    RegisteredConn<> hookup("Hookup.clsConn", Chooses(kSourceExcel, "/data/Line 3.xls"));
    workbooks->sheets = {{"Week"}, "Week"};
    // The sheet comes as text, with tabs between cells and line breaks between rows. Its first row
    // holds the headings; clicking row 1 on the headings step makes them the names for titles,
    // while the fields are still called A, B and C.
    workbooks->read = {"Day\tDiameter\tWidth\n1\t10.5\t3\n2\t10.7\t4\n", "A1:C3", {}, {}};
    link.ExDataIndexField = "Day";  // a spreadsheet's index is always "Index" after Finish
    open();
    nextUntil(kStepHeadings);
    clickRow(1);
    nextUntil(kStepLabels);
    clickColumn("A");
    nextUntil(kStepDataFields);
    clickColumn("B");
    clickColumn("C");
    nextUntil(kStepChartType);
    w().ChartTypeClicked(kChartTypeSubGroup);
    nextUntil(kStepTitles);
    WizardForm& f = w().form;
    // File name without its extension, sheet, and the heading of the first data field, joined by "
    // - ".
    EXPECT_EQ(f.sampleTitle, "Line 3 - Week - Diameter");
    // The custom text moved to the second place: the parts between shift one on.
    f.nameParts[kNamePartCustomText] = true;
    w().NamePartClicked(kNamePartCustomText);
    f.customText = "Plant 9";
    w().CustomTextChanged();
    // Places count from 0, so 1 is the second place. The sheet stood there and moves on to 2, and
    // the heading moves behind it.
    f.nameOrder[kNamePartCustomText] = 1;
    w().NameOrderChosen(kNamePartCustomText);
    EXPECT_EQ(f.sampleTitle, "Line 3 - Plant 9 - Week - Diameter");
    EXPECT_EQ(f.nameOrder[kNamePartTable], 2);
    // The order is saved as soon as it changes, not at Finish, so it lasts even if the wizard is
    // cancelled afterwards.
    EXPECT_EQ(GetSetting(kTaplineName, "Defaults", "cmbName_Heading", ""), "4");
    w().DefaultOrderClicked();
    EXPECT_EQ(f.sampleTitle, "Line 3 - Week - Diameter - Plant 9");
    f.nameParts[kNamePartCustomText] = false;
    w().NamePartClicked(kNamePartCustomText);
    EXPECT_FALSE(f.horizontalTitleEnabled) << "taken from the labels' heading";
    EXPECT_EQ(f.horizontalTitle, "Day");
    // While the automatic title is on, the wizard fills the vertical title itself. Switching it
    // off opens the field, and the typed "mm" then goes to both axes.
    f.verticalAuto = false;
    w().VerticalAutoClicked();
    EXPECT_TRUE(f.verticalTitleEnabled);
    f.verticalTitle = "mm";
    w().VerticalTitleChanged();
    nextUntil(kStepReady);
    w().Finish();
    ASSERT_TRUE(w().blnFinished);
    // A sub-group chart has two parts, so the shared title gets "(Means)" for the first and
    // "(Ranges)" for the second.
    EXPECT_EQ(link.Title[0], "Line 3 - Week - Diameter (Means)");
    EXPECT_EQ(link.Title[1], "Line 3 - Week - Diameter (Ranges)");
    EXPECT_EQ(link.HAxis, "Day");
    EXPECT_EQ(link.VAxis[0], "mm");
    EXPECT_EQ(link.VAxis[1], "mm");
    EXPECT_EQ(link.ExDataIndexField, "Index");
    EXPECT_EQ(link.ExDataSQL, "") << "a workbook has no clause";
}

TEST_F(TaplineWizardTest, AFilteredRunWithoutACriterionIsRefusedAndWithOneMakesAChartPerField) {
    RegisteredConn<> hookup("Hookup.clsConn", Chooses(kSourceExcel, "/data/Line 3.xls"));
    workbooks->sheets = {{"Week"}, "Week"};
    // Column A holds the values to filter by. L1 and L2 become the criteria, and the heading
    // "Line" is not offered since row 1 was marked as the headings.
    workbooks->read = {"Line\tDiameter\tWidth\nL1\t10.5\t3\nL2\t10.7\t4\n", "A1:C3", {}, {}};
    link.blnUseForMultipleMake = true;
    open();
    nextUntil(kStepHeadings);
    clickRow(1);
    nextUntil(kStepDataFields);
    clickColumn("B");
    clickColumn("C");
    nextUntil(kStepFilter);
    EXPECT_TRUE(w().form.filterMultiple);
    clickColumn("A");
    WizardForm& f = w().form;
    ASSERT_EQ(f.criteria, (std::vector<std::string>{"L1", "L2"}));
    EXPECT_EQ(f.criteriaChosen, (std::vector<bool>{true, true})) << "a run offers every criterion chosen";
    // Leaving the filter step with nothing chosen is possible; the refusal comes at Finish, from
    // the ready step.
    f.criteriaChosen = {false, false};
    nextUntil(kStepReady);
    EXPECT_EQ(w().positions().mintLastPosition, w().positions().mintReadyPosition) << "a run ends at the ready step";
    window.takeMessages();
    w().Finish();
    EXPECT_EQ(window.takeMessages(),
              (std::vector<std::string>{"Please select at least one criterion for the filter."}));
    // Entering the filter step fills the list afresh, which chooses all criteria again. The choice
    // of L2 alone therefore has to be made after going back and not before.
    EXPECT_FALSE(w().unloaded());
    while (step() != kStepFilter) w().Back();
    EXPECT_EQ(f.criteriaChosen, (std::vector<bool>{true, true})) << "every time the list is filled";
    f.criteriaChosen = {false, true};
    nextUntil(kStepReady);
    w().Finish();
    ASSERT_TRUE(w().blnFinished);
    ASSERT_TRUE(link.vMultiMakeFields.isArray());
    const ValueArray& runs = link.vMultiMakeFields.array();
    // One entry for each chart: the criterion, a tab and the data field. L2 with the fields B and
    // C gives two.
    ASSERT_EQ(runs.count(), 2);
    EXPECT_EQ(runs.at(0).toText(), "L2\tB");
    EXPECT_EQ(runs.at(1).toText(), "L2\tC");
}

TEST_F(TaplineWizardTest, AMultipleChartRunKeepsItsLinesAndALaterChartFinishesWithoutItsSteps) {
    RegisteredConn<> hookup("Hookup.clsConn", Chooses(kSourceExcel, "/data/Line 3.xls"));
    workbooks->sheets = {{"Week"}, "Week"};
    workbooks->read = {"Day\tDiameter\tWidth\n1\t10.5\t3\n2\t10.7\t4\n", "A1:C3", {}, {}};
    link.blnUseForMultipleMake = true;
    open();
    nextUntil(kStepHeadings);
    clickRow(1);
    nextUntil(kStepDataFields);
    clickColumn("B");
    clickColumn("C");
    nextUntil(kStepReady);
    w().Finish();
    ASSERT_TRUE(w().blnFinished);
    const Value& runs = link.vMultiMakeFields;
    ASSERT_TRUE(runs.isArray());
    // Without a filter an entry is the field alone, so two fields give two charts.
    ASSERT_EQ(runs.array().count(), 2);
    EXPECT_EQ(runs.array().at(0).toText(), "B");
    EXPECT_EQ(runs.array().at(1).toText(), "C");
    EXPECT_TRUE(link.vMultiCurrentSheet.isEmpty());
    // Both lines start with the cell of the label column, empty in the field-name line and "1" in
    // the headings line. Field C is the fourth cell of the one, and the fourth cell of the other
    // gives its heading, Width.
    EXPECT_EQ(link.vMultiFieldNames.toText(), "\tA\tB\tC") << "the preview's field-name line";
    EXPECT_EQ(link.vMultiHeadings.toText(), "1\tDay\tDiameter\tWidth") << "and its headings line";
    EXPECT_EQ(link.Title[0], "Line 3 - Week - Diameter") << "a run always writes the titles";

    // The second chart of the run: no step is entered, the preview made from the lines.
    link.blnMultiGettingInfoAfterInitial = true;
    link.ExDataChartFields[0] = "C";
    link.Title[0].clear();
    // A new wizard on the same link, finished straight after loading. It is not activated, so the
    // source is not asked for, and the title has to come from the two lines kept in the link.
    TaplineWizard later(link, window);
    later.Load(500);
    later.Finish();
    EXPECT_TRUE(later.blnFinished);
    EXPECT_EQ(hookup.made, 1) << "no connection step";
    EXPECT_EQ(link.Title[0], "Line 3 - Week - Width");
    // The title is also stored in two parts: what the charts of the run share, here file and
    // sheet, and what differs between them, here the heading.
    EXPECT_EQ(link.strMultiMakeFixedTitle, "Line 3 - Week");
    EXPECT_EQ(link.strMultiMakeVariableTitle_PartsTABSeparated, "Width");
    EXPECT_EQ(link.VAxis[0], "Width");
    EXPECT_EQ(link.ExDataIndexField, "Index");
}

}  // namespace
}  // namespace vg::tapline
