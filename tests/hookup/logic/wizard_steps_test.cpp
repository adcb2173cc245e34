// The wizard's steps: where it opens, what entering each panel shows, the way through the
// panels for each kind of source, and the checks of Next with what they store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hookup/logic/conn_wizard.h"
#include "platform/settings/user_settings.h"
#include "tests/hookup/logic/wizard_test_support.h"

namespace vg::hookup {
namespace {

using testing::WizardTest;

// The tests here run the wizard's logic against a fake window and read the outcome from the form,
// the connection object, the boxes shown and the saved settings. Each start builds a new wizard on
// the same conn object, so flags, file names and settings left by one start are what the next one
// meets. Loops therefore reset conn, and some of them the settings or recorded calls, before each
// case. A step is taken by filling in the form and calling Next; the resulting panel is looked up
// through the wizard's current step.
class WizardSteps : public WizardTest {};

TEST_F(WizardSteps, StartingWithNothingAttachedClearsTheLinkAndFocusesTheDefaultOption) {
    conn.ExDataSQL = "select 1";
    conn.ExDataOtherBeforeFileName = "Dbq=";
    conn.ExDatablnStoredProcInSQLClause = true;
    startAtStart();
    EXPECT_EQ(panel(), kSourcePanel);
    EXPECT_EQ(wizard->form.source, SourceOption::None);
    EXPECT_EQ(wizard->form.focus, "optLinkToExcelFile");
    // No row is remembered yet, so the list opens at row 0. With 23 kinds the rows run from 0 to
    // 22, which is why 13 is taken further down and 99 falls back to 0.
    EXPECT_EQ(wizard->form.databaseRow, 0);
    EXPECT_FALSE(wizard->form.backEnabled);
    EXPECT_EQ(wizard->form.description, "Please select the file or database you wish to attach or import.");
    EXPECT_TRUE(conn.blnInit_External_ReferencesNeedsCalling);
    EXPECT_EQ(conn.ExDataSQL, "");
    EXPECT_EQ(conn.ExDataOtherBeforeFileName, "");
    EXPECT_FALSE(conn.ExDatablnStoredProcInSQLClause);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(wizard->form.databaseKinds.size(), 23u);

    // The remembered choices, and a remembered row beyond the list.
    SaveSetting("Hookup", "StartUp", "DefaultLink", "optLinkToAccessDBFile");
    SaveSetting("Hookup", "StartUp", "DefaultComboDB", "13");
    // A new start is needed for the saved values to count, because they are read while the wizard
    // is loaded and entered.
    startAtStart();
    EXPECT_EQ(wizard->form.focus, "optLinkToAccessDBFile");
    EXPECT_EQ(wizard->form.databaseRow, 13);
    // The remembered option only receives the focus. The source stays None, so the user still has
    // to choose before Next will go on.
    EXPECT_EQ(wizard->form.source, SourceOption::None);
    SaveSetting("Hookup", "StartUp", "DefaultComboDB", "99");
    startAtStart();
    EXPECT_EQ(wizard->form.databaseRow, 0);
}

TEST_F(WizardSteps, AnAttachedSpreadsheetIsNamedAndFinishesAfterItsSourceStep) {
    conn.ExDataFileType = 2;
    conn.ExDataFileName = "/d/Book.xlsx";
    startAtStart();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].buttons, 64);
    // The 44 characters include the blank after the full stop; the rest of the message is left
    // open.
    EXPECT_EQ(boxes[0].prompt.substr(0, 44), "There is an external file already attached. ");
    EXPECT_TRUE(conn.blnDataWasInBefore);
    EXPECT_EQ(wizard->form.source, SourceOption::ExcelFile);
    EXPECT_EQ(wizard->form.focus, "optLinkToExcelFile");

    // The fake dialog hands out the name that is already attached. A different name would bring up
    // a question, and the box count below would rise from 1 to 2.
    window.files = {"/d/Book.xlsx"};
    wizard->Next();
    EXPECT_EQ(wizard->intNumberOfSteps, 2);
    // An unload with blnCancel false is how a finished wizard looks from outside. Cancel unloads
    // as well, so both values have to be checked together.
    EXPECT_EQ(window.unloads, 1);
    EXPECT_FALSE(wizard->blnCancel);
    EXPECT_EQ(boxes.size(), 1u);  // the same file: no question
}

TEST_F(WizardSteps, OpeningAtTheEndLandsOnTheLastPanelThatApplies) {
    conn.blnEnterAtEnd = true;
    conn.ExDataFileType = 4;
    conn.ExDataOtherBeforeFileName = "Driver={PostgreSQL Unicode};Server=db;Database=q;Uid=u;";
    // This has to be start() and not startAtStart(), which would turn blnEnterAtEnd off again.
    start();
    EXPECT_EQ(wizard->intNumberOfSteps, 6);
    EXPECT_EQ(panel(), kRowsPanel);
    // Neither the SQL flag, the stored procedure flag nor slicing is set on this connection, so
    // the rows choice reads as Table and the rows panel is the last one that applies.
    EXPECT_EQ(wizard->form.rows, RowsOption::Table);
    EXPECT_TRUE(conn.blnDataWasInBefore);

    wizard->Back();
    EXPECT_EQ(panel(), kConnectionStringPanel);
    // Back goes no further than the connection string, so the source of an existing link cannot be
    // changed by this way.
    EXPECT_FALSE(wizard->form.backEnabled);
    const ArgumentBoxes& arguments = wizard->form.arguments;
    // The string has four parts, Driver, Server, Database and Uid, and each gets a box of its own.
    // The braces keep "PostgreSQL Unicode" together as one value.
    ASSERT_EQ(arguments.pairs.size(), 4u);
    for (const ArgumentBox& pair : arguments.pairs) EXPECT_TRUE(pair.visible) << pair.keyword;
    EXPECT_TRUE(arguments.othersVisible);

    // A type that is not set: a message, and the wizard starts at its start.
    clsConn none;
    none.blnEnterAtEnd = true;
    // The assignment fills the same object that the fixture passes to each wizard. The file type
    // goes back to its unset value while the request to enter at the end stays on.
    conn = none;
    start();
    EXPECT_EQ(prompts().back(), "error in calling conn wiz - file type not set when enter at end");
    // The wizard corrects the flags on the connection itself, so a caller that reads them later
    // sees a start at the beginning.
    EXPECT_TRUE(conn.blnEnterAtStart);
    EXPECT_FALSE(conn.blnEnterAtEnd);
    EXPECT_EQ(panel(), kSourcePanel);
}

TEST_F(WizardSteps, TheSourceChecksRefuseWhatIsMissingAndSayWhy) {
    struct Case {
        SourceOption option;
        int row;
        bool drivers;
        std::string prompt;
        int buttons;
    };
    for (const Case& c : std::vector<Case>{
             {SourceOption::None, -1, true, "Please select an option.", 48},
             {SourceOption::OtherDatabase, -1, true, "Please select a database.", 48},
             {SourceOption::AccessFile, -1, false, "The program needed to link to databases is not installed.", 16},
         }) {
        startAtStart();
        boxes.clear();
        window.drivers = c.drivers;
        // The row is written straight to the form because chooseSource leaves it alone when given
        // a negative one. Without this line the list would keep its opening row and the second
        // case would not be refused.
        wizard->form.databaseRow = c.row;
        chooseSource(c.option);
        EXPECT_EQ(panel(), kSourcePanel);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].prompt.substr(0, c.prompt.size()), c.prompt);
        EXPECT_EQ(boxes[0].buttons, c.buttons);
        // The refusal comes before the file dialog, so the user is not asked for a file that could
        // not be used.
        EXPECT_TRUE(window.choices.empty());
    }
    // boxes still holds the message of the last case, the one without drivers.
    EXPECT_EQ(boxes[0].title, "Database Link Needed");

    // A workbook read by the workbook reader needs no database driver.
    window.files = {"/d/b.ods"};
    // The wizard of the last case is still on its source panel and drivers is still false. Only
    // the kind of source changes, and that alone lets Next run through to the unload.
    chooseSource(SourceOption::CalcFile);
    EXPECT_EQ(window.unloads, 1);
}

TEST_F(WizardSteps, AnotherKindOfFileThanTheAttachedOneIsRefused) {
    conn.ExDataFileType = 1;
    conn.ExDataFileName = "/d/x.mdb";
    startAtStart();
    // Opening on an attached file can show a message of its own; it is dropped so that the count
    // below covers only what Next shows.
    boxes.clear();
    // A database from the list counts as type 4 and the attached Access file as type 1. The two
    // differ, so Next stops before any dialog and leaves type 1 in place.
    chooseSource(SourceOption::OtherDatabase, 13);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt.substr(0, 59), "The file type is different from that previously selected.\r\n");
    EXPECT_EQ(conn.ExDataFileType, 1);
    EXPECT_EQ(panel(), kSourcePanel);
    EXPECT_TRUE(window.choices.empty());
    // What was chosen is remembered all the same.
    EXPECT_EQ(GetSetting("Hookup", "StartUp", "DefaultLink", ""), "optLinkviaCombo");
    EXPECT_EQ(GetSetting("Hookup", "StartUp", "DefaultComboDB", ""), "13");

    // The same kind goes on, to the file dialog with the file attached.
    window.files = {"/d/x.mdb"};
    // The refusal left the wizard usable on the same panel, so the next attempt needs no new
    // start. The attached name is handed to the dialog as its starting point.
    chooseSource(SourceOption::AccessFile);
    ASSERT_EQ(window.choices.size(), 1u);
    EXPECT_EQ(window.choices[0].fileName, "/d/x.mdb");
    EXPECT_EQ(window.choices[0].title, "Open File");
    EXPECT_EQ(panel(), kConnectionStringPanel);
}

TEST_F(WizardSteps, TheKindOfDatabaseDecidesWhetherAFileIsChosenAndWhichTemplateFollows) {
    struct Case {
        SourceOption option;
        int row;  // the kind chosen in the list (-1 the one selected at entry)
        std::string file;
        std::string filter;  // "" no dialog
        int rowAfter;
        Long panelAfter;  // a string of the file alone passes its panel over
    };
    const std::string excel = "Excel Workbook/sheet (*.XLS;*.XLW;*.XLS?)|*.XLS;*.XLW;*.XLS?|All Files|*.*|";
    const std::string access = "Access Database (*.MDB;*.ACCDB)|*.MDB;*.ACCDB|All Files|*.*|";
    for (const Case& c : std::vector<Case>{
             {SourceOption::OtherDatabase, 0, "", "", 0, kConnectionStringPanel},
             {SourceOption::OtherDatabase, 13, "/d/a.db", "SQLite3 Files (*.db)|*.db|All Files|*.*", 13, kRowsPanel},
             {SourceOption::AccessFile, -1, "/d/Data.MDB", access, 22, kConnectionStringPanel},
             {SourceOption::AccessFile, -1, "/d/Data.accdb", access, 21, kConnectionStringPanel},
         }) {
        conn = clsConn();
        // Each choice is remembered, so without this the row 13 of the second case would be the
        // selected row when the third one opens.
        DeleteSetting("Hookup", "StartUp");
        window.choices.clear();
        startAtStart();
        // The queue is replaced, not added to. For row 0 it holds one empty name that nobody
        // takes, since that kind opens no dialog.
        window.files = {c.file};
        chooseSource(c.option, c.row);
        EXPECT_EQ(panel(), c.panelAfter) << c.file;
        // For an Access file the extension picks the row, whatever its letter case: Data.MDB gives
        // row 22 and Data.accdb gives row 21, although no row was chosen by hand.
        EXPECT_EQ(wizard->form.databaseRow, c.rowAfter) << c.file;
        EXPECT_EQ(conn.ExDataFileName, c.file);
        if (c.filter.empty()) {
            EXPECT_TRUE(window.choices.empty());
        } else {
            ASSERT_EQ(window.choices.size(), 1u);
            EXPECT_EQ(window.choices[0].filter, c.filter);
        }
        EXPECT_EQ(conn.ExDataFileType, c.option == SourceOption::AccessFile ? 1 : 4);
    }
}

// A workbook is read as a workbook: its link through a database, by the option or by a row of the
// list, is refused at the choice, once, and the wizard stays where it is with nothing chosen.
TEST_F(WizardSteps, AWorkbookThroughADatabaseIsRefusedOnceAtTheChoice) {
    for (const std::pair<SourceOption, int>& choice :
         std::vector<std::pair<SourceOption, int>>{{SourceOption::ExcelDatabase, -1},
                                                   {SourceOption::OtherDatabase, 17},
                                                   {SourceOption::OtherDatabase, 18},
                                                   {SourceOption::OtherDatabase, 19},
                                                   {SourceOption::OtherDatabase, 20}}) {
        conn = clsConn();
        window.choices.clear();
        startAtStart();
        boxes.clear();
        // A usable name lies ready, so a dialog opened by mistake would take it and show up in
        // both window.choices and the connection's file name.
        window.files = {"/d/Book.xlsx"};
        chooseSource(choice.first, choice.second);
        // The whole list is compared, so a second message from a later check would fail the test
        // too.
        EXPECT_EQ(prompts(), std::vector<std::string>{"Workbooks are not read through a database connection here; "
                                                      "attach the workbook itself as an Excel or Calc file"})
            << choice.second;
        EXPECT_EQ(panel(), kSourcePanel);
        EXPECT_TRUE(window.choices.empty()) << "no file dialog";
        EXPECT_EQ(conn.ExDataFileName, "");
    }
}

TEST_F(WizardSteps, AChangeOfFileIsAskedAboutAndACancelledDialogRefusesQuietly) {
    conn.ExDataFileType = 1;
    conn.ExDataFileName = "/d/x.mdb";
    startAtStart();
    boxes.clear();
    // The queue of files is empty, so the fake returns an empty name. The wizard takes that as a
    // cancelled dialog: it sets lngOpenFileError to -1, shows no box and keeps the attached name.
    chooseSource(SourceOption::AccessFile);  // the dialog gives no file
    EXPECT_EQ(panel(), kSourcePanel);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(wizard->lngOpenFileError, -1);
    EXPECT_EQ(conn.ExDataFileName, "/d/x.mdb");

    // Names that differ only in letter case are two files here.
    window.files = {"/d/X.mdb"};
    // This answer turns the change down, and the wizard stays on the source panel.
    answers = {2};
    chooseSource(SourceOption::AccessFile);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].buttons, 49);
    // The sentence has 26 characters, the two line breaks 4 and "/d/X.md" 7, which makes 37. The
    // last letter of the name falls outside the comparison.
    EXPECT_EQ(boxes[0].prompt.substr(0, 37), "The file you have selected\r\n\r\n/d/X.md");
    EXPECT_EQ(panel(), kSourcePanel);
    EXPECT_EQ(conn.ExDataFileName, "/d/X.mdb");  // stays, though refused
    EXPECT_EQ(GetSetting("Hookup", "StartUp", "DefaultFolder", ""), "/d");

    window.files = {"/e/y.mdb"};
    chooseSource(SourceOption::AccessFile);  // answered OK
    EXPECT_EQ(panel(), kConnectionStringPanel);
    // The dialog starts from the name stored by the refused attempt, not from the "/d/x.mdb"
    // attached at the beginning.
    EXPECT_EQ(window.choices.back().fileName, "/d/X.mdb");
}

TEST_F(WizardSteps, TheRowsPanelSetsTheFlagsOfItsChoiceAndTheWayOn) {
    struct Case {
        RowsOption rows;
        bool trueSql;
        bool storedProc;
        bool slicing;
        Long next;
    };
    for (const Case& c : std::vector<Case>{{RowsOption::Table, false, false, false, kFinishPanel},
                                           {RowsOption::TrueSql, true, false, false, kSqlClausePanel},
                                           {RowsOption::StoredProc, false, true, false, kStoredProcPanel},
                                           {RowsOption::Slicing, true, false, true, kFinishPanel}}) {
        // A fresh connection for each case keeps the flags of one choice from leaking into the
        // next. The string must not be empty, since entering at the end needs a link to land on.
        conn = clsConn();
        conn.blnEnterAtEnd = true;
        conn.ExDataFileType = 4;
        conn.ExDataOtherBeforeFileName = "DSN=nothing-of-that-name;";
        window.unloads = 0;
        start();
        ASSERT_EQ(panel(), kRowsPanel);
        wizard->form.rows = c.rows;
        wizard->Next();
        EXPECT_EQ(conn.ExDatablnTrueUserSQLDoNotChange, c.trueSql);
        // Slicing also turns on the SQL flag, so that flag alone does not tell the two choices
        // apart; blnUseSlicingForDB does.
        EXPECT_EQ(conn.ExDatablnStoredProcInSQLClause, c.storedProc);
        EXPECT_EQ(conn.blnUseSlicingForDB, c.slicing);
        EXPECT_EQ(panel(), c.next);
        // Table and Slicing have no further panel and close the window at once. The other two
        // still need a clause or a name, so their count stays at 0.
        EXPECT_EQ(window.unloads, c.next == kFinishPanel ? 1 : 0);
        EXPECT_EQ(GetSetting("Hookup", "StartUp", "DefaultTableSource", ""), ControlName(c.rows));
    }

    // Table leaves slicing on when it was on; no choice is refused.
    conn.blnUseSlicingForDB = true;
    start();
    // The last case left the SQL flag on as well, and slicing takes precedence over it when the
    // choice is read back.
    EXPECT_EQ(wizard->form.rows, RowsOption::Slicing);
    wizard->form.rows = RowsOption::Table;
    wizard->Next();
    EXPECT_TRUE(conn.blnUseSlicingForDB);
    start();
    boxes.clear();
    wizard->form.rows = RowsOption::None;
    wizard->Next();
    EXPECT_EQ(prompts(), std::vector<std::string>{"Please select an option"});
}

TEST_F(WizardSteps, TheSqlClauseKeepsItsLineBreaksAsDoubleBlanks) {
    conn.blnEnterAtEnd = true;
    conn.ExDataFileType = 4;
    conn.ExDataOtherBeforeFileName = "DSN=x;";
    conn.ExDatablnTrueUserSQLDoNotChange = true;
    SaveSetting("Hookup", "Defaults", "TrueSQL", "select remembered");
    start();
    ASSERT_EQ(panel(), kSqlClausePanel);
    // The connection has no clause yet, so the remembered one is offered.
    EXPECT_EQ(wizard->form.sqlText, "select remembered");
    // With Next not the default button, Enter does not leave a panel whose text may hold line
    // breaks.
    EXPECT_FALSE(wizard->form.nextIsDefault);
    EXPECT_EQ(wizard->form.lineCount, "All");
    EXPECT_EQ(wizard->form.focus, "txtTrueSQLOrCommand");
    wizard->form.sqlText = "select a\r\nfrom t";
    wizard->Next();
    // The two characters of the line break become two blanks, so the clause keeps its length. The
    // settings keep the text as typed, break included.
    EXPECT_EQ(conn.ExDataSQL, "select a  from t");
    EXPECT_EQ(GetSetting("Hookup", "Defaults", "TrueSQL", ""), "select a\r\nfrom t");
    EXPECT_EQ(window.unloads, 1);
    start();
    EXPECT_EQ(wizard->form.sqlText, "select a\r\nfrom t");

    // The stored procedure's panel, on a connection that cannot be opened: no names to choose,
    // the remembered one shown.
    conn.ExDatablnTrueUserSQLDoNotChange = false;
    conn.ExDatablnStoredProcInSQLClause = true;
    // The same field holds either a clause or the name of a procedure. It is emptied so that the
    // name expected below can only come from the settings.
    conn.ExDataSQL.clear();
    SaveSetting("Hookup", "Defaults", "StoredProc", "qryWeights");
    start();
    ASSERT_EQ(panel(), kStoredProcPanel);
    EXPECT_TRUE(wizard->form.storedProcs.empty());
    EXPECT_EQ(wizard->form.storedProc, "qryWeights");
    wizard->form.storedProc = "qryLengths";
    wizard->Next();
    EXPECT_EQ(conn.ExDataSQL, "qryLengths");
    EXPECT_EQ(GetSetting("Hookup", "Defaults", "StoredProc", ""), "qryLengths");
}

TEST_F(WizardSteps, AConnectionStringWithNothingToEditPassesItselfOver) {
    startAtStart();
    window.files = {"/d/t.dbf"};
    chooseSource(SourceOption::OtherDatabase, 12);  // DBF / FoxPro: the file is all it needs
    EXPECT_EQ(panel(), kRowsPanel);
    // The file name belongs between the two parts, which gives "...Dbq=/d/t.dbf;DriverID=277;".
    // Nothing is left for the user to fill in, so Next lands directly on the rows panel.
    EXPECT_EQ(conn.ExDataOtherBeforeFileName, "Driver={Microsoft dBASE Driver (*.dbf)};Dbq=");
    EXPECT_EQ(conn.ExDataOtherAfterFileName, ";DriverID=277;");

    // A kind of its own opens the editor of the whole string at once, and goes on with it.
    window.editor = [](const std::string&) { return std::string("DSN=Plant;"); };
    conn = clsConn();
    startAtStart();
    chooseSource(SourceOption::OtherDatabase, 16);
    // Exactly one call also shows that the DBF file before it did not open the editor. The string
    // handed over is empty because this kind brings no template.
    ASSERT_EQ(window.edited.size(), 1u);
    EXPECT_EQ(window.edited[0], "");
    EXPECT_EQ(panel(), kRowsPanel);
    EXPECT_EQ(conn.ExDataOtherBeforeFileName, "DSN=Plant;");
}

TEST_F(WizardSteps, SmallHandlersOfTheWindow) {
    startAtStart();
    wizard->Finish();
    EXPECT_EQ(prompts().back(), "Unable to finish now");
    wizard->DatabaseListClicked();
    EXPECT_EQ(wizard->form.source, SourceOption::OtherDatabase);
    wizard->OtherDatabasesClicked();
    EXPECT_EQ(wizard->form.focus, "cmbDataBases");
    wizard->LineCountChosen("15");
    EXPECT_EQ(GetSetting("Hookup", "Defaults", "NumLinesDB", ""), "15");
    // An empty choice is stored as "All", so the setting does not end up blank.
    wizard->LineCountChosen("");
    EXPECT_EQ(GetSetting("Hookup", "Defaults", "NumLinesDB", ""), "All");
    // This flag decides which of the two settings takes the line count; the database's own count
    // is kept apart from it.
    wizard->blnSpreadsheetSource = true;
    wizard->LineCountChosen("5");
    EXPECT_EQ(GetSetting("Hookup", "Defaults", "NumLinesSpreadSheet", ""), "5");
    wizard->Cancel();
    // The count of 1 also proves that the refused Finish above did not close the window.
    EXPECT_EQ(window.unloads, 1);
    EXPECT_TRUE(wizard->blnCancel);
}

}  // namespace
}  // namespace vg::hookup
