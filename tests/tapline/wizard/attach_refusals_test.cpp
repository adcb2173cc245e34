// The data wizard from the main window's File menu when a read is cancelled or fails: a workbook
// that LibreOffice does not finish reading (the user cancels the wait) or cannot read, met through
// a stand-in LibreOffice first on PATH. A cancel says nothing more, a failure its reason once;
// neither is told as an empty table, and neither keeps the source that could not be read, so
// that any other may be chosen. Cancelling the wizard of a multiple make ends the run quietly; a
// multiple make whose fetch the data wizard refuses, or whose fetch fails, is told so once and makes
// no chart.
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "tests/tapline/slicing_dialog/slicing_dialog_driving.h"
#include "tests/tapline/wizard/attach_walk.h"
#include "tests/tapline/workbooks/stand_in_office.h"

namespace vg::testing {
namespace {

using namespace attach_walk;
using tapline::testing::StandInOffice;

const std::vector<std::string> kHeadings = {"day", "width"};
const std::vector<std::vector<std::string>> kRows = {{"1", "10.5"}, {"2", "11.25"}, {"3", "9.75"}, {"4", "12"}};

class AttachRefusalsTest : public AttachWalkFixture {
protected:
    void SetUp() override {
        AttachWalkFixture::SetUp();
        promptkit::clearShownBoxes();
    }

    // The texts of the boxes shown since the last call: the components' and the program's.
    std::vector<std::string> takeBoxes() {
        std::vector<std::string> texts = takeShownBoxTexts();
        for (const auto& box : host.boxes) texts.push_back(box.text);
        host.boxes.clear();
        return texts;
    }
    // The workbook of the table "plant", made by LibreOffice itself before a stand-in takes its
    // place; of the kind given (xlsx, xls).
    std::string workbook(const char* name, const char* kind) {
        makeSource({name, Source::Xlsx, kHeadings, kRows, {}, {}});
        return workbooks_->path(kind);
    }
    // The same table on the PostgreSQL server, its connection string.
    std::string serverTable(const char* name) {
        return makeSource({name, Source::PostgreSQL, kHeadings, kRows, {}, {}});
    }
    // The wait that shows next is cancelled as the user cancels it: its button, or Esc.
    static void cancelTheWait(bool withEsc = false) {
        whenShown("frmWait", [withEsc](QWidget* wait) {
            SaveScreen("refusals_wait_window");
            if (withEsc)
                QTest::keyClick(wait, Qt::Key_Escape);
            else
                click(control(*wait, "cmdCancel"));
        });
    }
    std::string attachment() const { return window->statusPanel(QStringLiteral("attachment"))->text().toStdString(); }
    // File > Make Multiple Charts from External Data over the chart "Before" of 25 points: sliced
    // charts of the table "plant", one per production line, made into the folder "made". Once the
    // categories are chosen, the statement given changes the table before the charts are read.
    // True when the categories were chosen; the boxes told until then are taken.
    bool makeOneChartPerLineOnceTheTableChanges(const char* source, const std::string& change) {
        using tapline::testing::clickOn;
        using tapline::testing::controlOf;
        using tapline::testing::doubleClickEntry;
        const std::string before = chart("before.vgc", -1, 25, 1, "Before");
        start({before});
        // The table list's notice about worksheets was read on an earlier day.
        SaveSetting("Tapline", "Slicing", "ToldSheetDollarSign", "-1");
        std::filesystem::create_directory(madeFolder());
        answerFolderChoice(madeFolder());
        const std::string server = makeSource({source,
                                               Source::PostgreSQL,
                                               {"line", "shift", "width"},
                                               {{"A", "day", "10.5"}, {"A", "night", "11"}, {"B", "day", "9.5"}},
                                               {},
                                               {}});
        bool categoriesChosen = false;
        onTheCategoryPanel(server, "shift", "refusals_multiple_make_slicing", [&](QWidget& panel) {
            auto* fields = controlOf<QListWidget>(panel, "lstDrillDown");
            const QList<QListWidgetItem*> line = fields->findItems(QStringLiteral("line"), Qt::MatchExactly);
            ASSERT_EQ(line.size(), 1);
            doubleClickEntry(fields, fields->row(line.front()));
            EXPECT_EQ(controlOf<QListWidget>(panel, "lstValues")->count(), 2) << "the lines A and B";
            SaveScreenshot(panel, "refusals_multiple_make_categories");
            takeBoxes();
            clickOn(panel, "cmdDrillDown");  // "Make Charts from categories"
            categoriesChosen = !panel.isVisible();
            db_->execute({change});
        });
        return categoriesChosen;
    }
    std::string madeFolder() const { return folder + "/made"; }
    // The run has ended with no chart made and the chart shown as it was before.
    void expectNothingMadeAndTheChartAsItWas() {
        EXPECT_TRUE(std::filesystem::is_empty(madeFolder())) << "no chart without its data";
        EXPECT_EQ(shownWindow("frmMultiMake"), nullptr);
        EXPECT_EQ(workingChart().Title.at(0), "Before");
        EXPECT_EQ(window->statusPanel(QStringLiteral("numdata"))->text().toStdString(), "Number of Data = 25");
        EXPECT_EQ(attachment(), "No Attachment");
    }
};

// View, then Cancel on LibreOffice's wait, said "There are no records in the table/worksheet
// plant."; Back to the connection wizard then refused every source of another kind ("The file
// type is different from that previously selected") with nothing attached.
TEST_F(AttachRefusalsTest, ACancelledWorkbookReadSaysNothingAndAnyOtherSourceMayBeChosen) {
    start();
    const std::string book = workbook("CancelledRead", "xlsx");
    const std::string server = serverTable("CancelledReadServer");
    StandInOffice office(StandInOffice::Kind::Hangs);
    office.putFirstOnPath();
    whenShown("frmConnWizard", [book](QWidget* conn) { connectTo(*conn, Source::Xlsx, book); });
    onTheTableStep([&](QWidget& w) {
        pick(w, "cmbTable", "plant");
        takeBoxes();
        cancelTheWait();
        click(control(w, "cmdView"));
        EXPECT_EQ(takeBoxes(), std::vector<std::string>{}) << "a cancel says nothing more";
        EXPECT_FALSE(grid(w)->isVisible()) << "no grid stands for the sheet";
        SaveScreenshot(w, "refusals_cancelled_view");
        // Next reads the sheet again; Esc cancels the wait too, and the step keeps the user.
        cancelTheWait(true);
        press(w, Press::Click);
        EXPECT_EQ(takeBoxes(), std::vector<std::string>{});
        ASSERT_EQ(stepOnScreen(w), "table");
        // Back: nothing is attached, so the server's table is taken in the workbook's place.
        whenShown("frmConnWizard", [server](QWidget* conn) {
            SaveScreenshot(*conn, "refusals_connection_wizard_again");
            connectTo(*conn, Source::PostgreSQL, server);
        });
        press(w, Press::Back);
        EXPECT_EQ(takeBoxes(), std::vector<std::string>{});
        ASSERT_EQ(stepOnScreen(w), "table");
        pick(w, "cmbTable", "plant");
        press(w, Press::Click);
        EXPECT_EQ(stepOnScreen(w), "index");
        EXPECT_EQ(grid(w)->model()->rowCount(), 4);
        SaveScreenshot(w, "refusals_server_table_instead");
    });
    EXPECT_EQ(takeBoxes(), std::vector<std::string>{});
    EXPECT_EQ(attachment(), "No Attachment");
    EXPECT_TRUE(office.childEnded()) << "the cancelled LibreOffice still runs";
}

// A LibreOffice that could not read the workbook: its words first, then "There are no records".
TEST_F(AttachRefusalsTest, AWorkbookLibreOfficeCannotReadIsToldOnceInItsWords) {
    start();
    const std::string book = workbook("FailedRead", "xlsx");
    StandInOffice office(StandInOffice::Kind::Fails);
    office.putFirstOnPath();
    whenShown("frmConnWizard", [book](QWidget* conn) { connectTo(*conn, Source::Xlsx, book); });
    onTheTableStep([&](QWidget& w) {
        pick(w, "cmbTable", "plant");
        takeBoxes();
        for (const char* road : {"View", "Next"}) {
            if (road == std::string("View"))
                click(control(w, "cmdView"));
            else
                press(w, Press::Click);
            const std::vector<std::string> told = takeBoxes();
            ASSERT_EQ(told.size(), 1u) << road;
            EXPECT_EQ(told[0].rfind("ReadXLSheet:\n440, ", 0), 0u) << told[0];
            EXPECT_NE(told[0].find(StandInOffice::kFailure), std::string::npos) << told[0];
            EXPECT_FALSE(grid(w)->isVisible()) << road;
            EXPECT_EQ(stepOnScreen(w), "table") << road;
        }
        SaveScreenshot(w, "refusals_failed_view");
    });
    EXPECT_EQ(attachment(), "No Attachment");
}

// The sheets of an .xls workbook are listed through LibreOffice as the connection step ends: a
// read cancelled or failed there opened the connection wizard again on the workbook, and another
// kind of source was refused. A failure there is told once, by the reader.
TEST_F(AttachRefusalsTest, AWorkbookWhoseSheetsCannotBeListedLeavesAnyOtherSourceToChoose) {
    start();
    const std::string book = workbook("UnlistedSheets", "xls");
    const std::string server = serverTable("UnlistedSheetsServer");
    for (const StandInOffice::Kind kind : {StandInOffice::Kind::Hangs, StandInOffice::Kind::Fails}) {
        const bool hangs = kind == StandInOffice::Kind::Hangs;
        StandInOffice office(kind);
        office.putFirstOnPath();
        takeBoxes();
        bool again = false;
        whenShown("frmConnWizard", [&, book, server](QWidget* conn) {
            if (hangs) cancelTheWait();
            connectTo(*conn, Source::Xlsx, book);
            // The connection wizard opens again, from its start.
            whenShown("frmConnWizard", [&, server](QWidget* second) {
                again = true;
                const std::vector<std::string> told = takeBoxes();
                if (hangs) {
                    EXPECT_EQ(told, std::vector<std::string>{});
                } else {
                    // Told once, in LibreOffice's words, which name the workbook.
                    ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
                    EXPECT_EQ(told[0].rfind("ReadXLSheetsInfo:\n", 0), 0u) << told[0];
                    EXPECT_NE(told[0].find(StandInOffice::kFailure), std::string::npos) << told[0];
                    EXPECT_NE(told[0].find("UnlistedSheets"), std::string::npos) << told[0];
                }
                connectTo(*second, Source::PostgreSQL, server);
            });
        });
        onTheTableStep([&](QWidget& w) {
            EXPECT_EQ(takeBoxes(), std::vector<std::string>{}) << "no source refused";
            pick(w, "cmbTable", "plant");
            press(w, Press::Click);
            EXPECT_EQ(stepOnScreen(w), "index");
        });
        EXPECT_TRUE(again);
        EXPECT_EQ(attachment(), "No Attachment");
    }
}

// Cancel in the data wizard of File > Make Multiple Charts from External Data said "The
// application did not finish properly. Last known executed part was: Getting initial information
// from attachment...". A cancel is no failure: the run ends quietly, nothing made.
TEST_F(AttachRefusalsTest, CancellingTheWizardOfAMultipleMakeEndsTheRunQuietly) {
    const std::string before = chart("before.vgc", -1, 25, 1, "Before");
    start({before});
    const std::string made = folder + "/made";
    std::filesystem::create_directory(made);
    answerFolderChoice(made);
    const std::string server = serverTable("CancelledMultipleMake");
    whenShown("frmConnWizard", [server](QWidget* conn) { connectTo(*conn, Source::PostgreSQL, server); });
    onTheTableStep(
        [&](QWidget& w) {
            takeBoxes();
            SaveScreen("refusals_multiple_make_wizard");
            click(control(w, "cmdCancel"));
        },
        "mnufileitem_12");
    for (const std::string& told : takeBoxes())
        EXPECT_EQ(told.find("did not finish properly"), std::string::npos) << told;
    EXPECT_TRUE(std::filesystem::is_empty(made)) << "nothing made";
    EXPECT_EQ(workingChart().Title.at(0), "Before");
    EXPECT_EQ(window->statusPanel(QStringLiteral("numdata"))->text().toStdString(), "Number of Data = 25");
    EXPECT_EQ(attachment(), "No Attachment");
}

// A multiple make of sliced charts, one per production line, whose table lost the slicing's labels
// field once the categories were chosen: the data wizard refused the first chart's fetch with its
// own box, then "End of file reached" followed and an empty chart was saved for every line. The
// refusal is told once, and the run ends with no chart made and the chart shown as it was.
TEST_F(AttachRefusalsTest, AMultipleMakeWhoseFetchTheWizardRefusesIsToldOnceAndMakesNoChart) {
    ASSERT_TRUE(
        makeOneChartPerLineOnceTheTableChanges("RefusedMultipleMake", "ALTER TABLE plant RENAME COLUMN shift TO crew"));
    EXPECT_EQ(takeBoxes(),
              std::vector<std::string>{"The slicing settings name the field \"shift\", which the table \"plant\" does "
                                       "not have; the chart keeps the data it holds."})
        << "the refusal alone, in the data wizard's words";
    expectNothingMadeAndTheChartAsItWas();
    SaveScreenshot(*window, "refusals_multiple_make_refused");
}

// The same run whose table is dropped once the categories were chosen: the server's own words,
// then "Unexpected error occured while reading in data.", then "The application did not finish
// properly. Last known executed part was: Processing 1 out of 2 ...", one failure told three
// times. It is told once, in the server's words.
TEST_F(AttachRefusalsTest, AMultipleMakeWhoseFetchFailsIsToldOnceInTheSourcesWordsAndMakesNoChart) {
    ASSERT_TRUE(makeOneChartPerLineOnceTheTableChanges("FailedMultipleMake", "DROP TABLE plant"));
    const std::vector<std::string> told = takeBoxes();
    ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
    EXPECT_NE(told[0].find("relation \"plant\" does not exist"), std::string::npos) << told[0];
    expectNothingMadeAndTheChartAsItWas();
    SaveScreenshot(*window, "refusals_multiple_make_failed");
}

}  // namespace
}  // namespace vg::testing
