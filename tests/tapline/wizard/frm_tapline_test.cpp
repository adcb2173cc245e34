// The data wizard's window on a link, with a connection wizard of the test's own: where it
// opens, the step sequences of both kinds of source, the option steps' handlers, the keys, the
// flashing interval and the settings it keeps; under Xvfb, a picture of every step.
#include "tapline/wizard/frm_tapline.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleHints>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <memory>

#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "shared/database/qt_database.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/readers/workbook_source.h"
#include "tests/support/scratch_databases.h"
#include "tests/support/screenshots.h"
#include "tests/support/when_shown.h"
#include "tests/tapline/attachment/tapline_test_support.h"
#include "tests/tapline/readers/fake_workbooks.h"
#include "tests/tapline/wizard/fake_connection_wizard.h"
#include "tests/tapline/wizard/wizard_test_support.h"

namespace vg::tapline {
namespace {

using testing::RegisteredConn;
using Conn = testing::FakeConn<true>;

const std::vector<Long> kDatabaseSteps = {18, 1, 3, 7, 5, 15, 16, 6, 8, 9, 21, 19, 10, 11, 12, 13, 17, 14};
const std::vector<Long> kWorkbookSteps = {18, 1, 2, 4, 7, 5, 15, 16, 6, 8, 9, 21, 20, 19, 10, 11, 12, 13, 17};

// The connection string of the test's database (a SQLite file with the tables T and Plant).
std::string& testDatabase() {
    static std::string connection;
    return connection;
}

// The connection wizard's answer: a source of the kind, or Cancel. A database is the test's
// own; a workbook is read through the test's workbook source.
std::function<void(Conn&)> chooses(Integer fileType, std::string fileName = "plant.db") {
    return [fileType, fileName](Conn& conn) {
        const bool database = fileType == kSourceConnectionString || fileType == kSourceAccess;
        conn.ExDataFileType = fileType;
        conn.ExDataFileName = database ? std::string() : fileName;
        conn.ExDataOtherBeforeFileName = database ? testDatabase() : "";
    };
}
void cancels(Conn& conn) { conn.cancel = true; }

class FrmTaplineTest : public testing::TaplineTest {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        promptkit::resetPresetAnswers();
        promptkit::setUnattended(true);
        flashTime = QGuiApplication::styleHints()->cursorFlashTime();
        db::InstallQtDatabaseBackend();
        db_ = std::make_unique<test::ScratchDatabase>(test::DatabaseKind::SQLite);
        std::vector<std::string> fixture = {
            "CREATE TABLE \"Plant\" (\"Day\" INTEGER, \"X1\" DOUBLE PRECISION, \"X2\" DOUBLE PRECISION, "
            "\"X3\" DOUBLE PRECISION)",
            "CREATE TABLE \"T\" (\"A\" INTEGER)", "INSERT INTO \"T\" VALUES (1)"};
        for (int day = 1; day <= 12; ++day)
            fixture.push_back("INSERT INTO \"Plant\" VALUES (" + std::to_string(day) + ", " + std::to_string(day) +
                              ".5, " + std::to_string(day * 2) + ", NULL)");
        db_->execute(fixture);
        testDatabase() = db_->connectionString();
        workbooks->read = {"Day\tX1\tX2\tX3\n1\t1.5\t2\t3\n2\t2.5\t4\t6\n3\t3.5\t6\t9\n", "A1:D4", {}, {}};
        InstallWorkbookSource(workbooks);
    }
    void TearDown() override {
        InstallWorkbookSource(nullptr);
        db_.reset();
        QGuiApplication::styleHints()->setCursorFlashTime(flashTime);
        promptkit::resetPresetAnswers();
        TaplineTest::TearDown();
    }

    // The window loaded on the link and shown; its first activation has run.
    std::unique_ptr<frmTapline> open() { return testing::OpenWizardOn(link); }
    static std::vector<Long> sequence(const frmTapline& w) {
        std::vector<Long> codes;
        for (Integer i = 1; i <= w.positions().mintLastPosition; ++i) codes.push_back(w.positions().stepAt(i));
        return codes;
    }
    // What a user does on the step so that its check passes, where the test has not done it.
    void passStep(frmTapline& w) {
        switch (w.positions().currentStep()) {
            case kStepTable:
                // The first table, the link's other settings kept (as Yes to keeping them does).
                if (find<QComboBox>(w, "cmbTable")->currentIndex() < 0)
                    find<QComboBox>(w, "cmbTable")->setCurrentIndex(0);
                break;
            case kStepDataFields:
                if (w.CountMarks() == 0)
                    for (Integer c = 2; c < 2 + dataFields; ++c) w.MarkColumn(c);
                break;
            case kStepChartType:
                if (!find<QGroupBox>(w, "fraChartType")->findChildren<QRadioButton*>().isEmpty()) {
                    bool chosen = false;
                    for (QRadioButton* o : find<QGroupBox>(w, "fraChartType")->findChildren<QRadioButton*>())
                        chosen = chosen || o->isChecked();
                    if (!chosen) find<QRadioButton>(w, "optChartType(3)")->click();
                }
                break;
            case kStepParetoSampleSize:
                if (!find<QRadioButton>(w, "optParetoSamSize(0)")->isChecked() &&
                    !find<QRadioButton>(w, "optParetoSamSize(1)")->isChecked())
                    find<QRadioButton>(w, "optParetoSamSize(0)")->click();
                break;
            case kStepSampleSize:
                if (w.CountMarks() == 0) w.MarkColumn(w.FindColumnByHeading(link.ExDataChartFields[0]));
                break;
            case kStepUpdating:
                if (!find<QRadioButton>(w, "optUpdating(0)")->isChecked() &&
                    !find<QRadioButton>(w, "optUpdating(1)")->isChecked())
                    find<QRadioButton>(w, "optUpdating(0)")->click();
                break;
            default: break;
        }
    }
    // Next until the step is on screen, each step passed as a user would.
    void nextUntil(frmTapline& w, Long step) {
        for (int guard = 0; guard < 30 && w.positions().currentStep() != step; ++guard) {
            passStep(w);
            w.cmdNext_Click();
        }
        ASSERT_EQ(w.positions().currentStep(), step);
    }
    template <class W>
    static W* find(QWidget& w, const char* name) {
        return testing::FindControl<W>(w, name);
    }
    static std::vector<std::string> boxTexts() { return testing::TakeShownBoxTexts(); }
    // Every shown control lies inside what holds it and shows its whole caption.
    static void expectNothingClipped(QWidget& window, const std::string& where) {
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&window) || !w->parentWidget() || w->parentWidget()->inherits("QAbstractScrollArea") ||
                w->parentWidget()->inherits("QAbstractItemView") || w->inherits("QScrollBar") ||
                (w->parentWidget()->parentWidget() &&
                 w->parentWidget()->parentWidget()->inherits("QAbstractScrollArea")))
                continue;
            const std::string name = where + ": " + w->objectName().toStdString();
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << name;
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
                if (label->wordWrap()) {
                    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
                } else {
                    EXPECT_LE(label->sizeHint().width(), label->width() + 2) << name;
                }
            }
            if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
                EXPECT_LE(button->sizeHint().width(), button->width() + 2) << name;
            }
        }
    }

    clsData link;
    int flashTime = 0;
    Integer dataFields = 2;  // marked from the second column on when the test marks none
    std::unique_ptr<test::ScratchDatabase> db_;
    std::shared_ptr<testing::FakeWorkbooks> workbooks = std::make_shared<testing::FakeWorkbooks>();
};

TEST_F(FrmTaplineTest, TheWizardOpensAtTheConnectionStepGoingForwards) {
    Integer stepDuringShow = -1;
    bool buttonsHidden = false;
    frmTapline* window = nullptr;
    RegisteredConn<> hookup("Hookup.clsConn", [&](Conn& conn) {
        stepDuringShow = static_cast<Integer>(window->positions().currentStep());
        buttonsHidden = !find<QPushButton>(*window, "cmdNext")->isVisible() &&
                        !find<QPushButton>(*window, "cmdCancel")->isVisible();
        cancels(conn);
    });
    auto w = std::make_unique<frmTapline>();
    window = w.get();
    w->clsD = &link;
    w->FormLoad();
    EXPECT_EQ(hookup.made, 0) << "loading starts nothing";
    w->show();
    QApplication::processEvents();
    ASSERT_EQ(hookup.handed.size(), 1u);
    EXPECT_TRUE(hookup.handed[0].blnEnterAtStart);
    EXPECT_FALSE(hookup.handed[0].blnEnterAtEnd);
    EXPECT_EQ(hookup.handed[0].strCaption, "Connection for Default Link to Databases and Spreadsheets (v3.2-147)");
    EXPECT_EQ(stepDuringShow, kStepConnection);
    EXPECT_TRUE(buttonsHidden);
    EXPECT_TRUE(w->unloaded()) << "a cancelled connection cancels the whole wizard";
    EXPECT_FALSE(w->blnFinished);
    // A later activation does not start it again.
    w->FormActivate();
    EXPECT_EQ(hookup.made, 1);
}

TEST_F(FrmTaplineTest, WithoutAConnectionWizardTheWizardSaysSoAndCloses) {
    auto w = open();
    const std::vector<std::string> texts = boxTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rfind("Error calling connection wizard Hookup", 0), 0u) << texts[0];
    EXPECT_EQ(texts[1], "Unable to call default connection wizard.");
    EXPECT_TRUE(w->unloaded());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->blnFinished);
}

TEST_F(FrmTaplineTest, TheLinkObjectsShowOpensTheWindowAndACancelLeavesTheLinkCancelled) {
    InstallDataWizardWindow();
    int shows = 0;
    RegisteredConn<> hookup("Hookup.clsConn", [&](Conn& conn) {
        ++shows;
        cancels(conn);
    });
    link.call("Show");
    EXPECT_EQ(shows, 1) << "the window opened and started at the connection step";
    EXPECT_TRUE(link.get("Cancel").toBoolean());
    attachmentServices().runDialog = {};
}

TEST_F(FrmTaplineTest, LaterChartsOfAMultipleChartRunNeverShowTheWindowNorEnterAStep) {
    InstallDataWizardWindow();
    RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceExcel));
    link.blnUseForMultipleMake = true;
    link.blnMultiGettingInfoAfterInitial = true;
    link.call("Show");
    EXPECT_EQ(hookup.made, 0) << "no connection step";
    EXPECT_TRUE(promptkit::shownBoxes().empty());
    attachmentServices().runDialog = {};
}

TEST_F(FrmTaplineTest, EachSourceLaysDownItsStepsAndEntersTheTableStep) {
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
        RegisteredConn<> hookup("Hookup.clsConn", chooses(c.fileType));
        link = clsData();
        auto w = open();
        EXPECT_EQ(sequence(*w), c.steps) << c.fileType;
        EXPECT_EQ(w->positions().mintReadyPosition, c.ready) << c.fileType;
        EXPECT_EQ(w->spreadsheetSource(), c.spreadsheet);
        EXPECT_EQ(w->positions().mintPosition, 2);
        EXPECT_EQ(w->positions().currentStep(), kStepTable);
        EXPECT_EQ(link.ExDataFileType, c.fileType);
        EXPECT_FALSE(w->unloaded());
        EXPECT_FALSE(find<QPushButton>(*w, "cmdFinish")->isEnabled()) << "before the ready step";
        EXPECT_TRUE(find<QWidget>(*w, "cmbTable")->isVisible());
        EXPECT_EQ(find<QLabel>(*w, "lblDescription")->text().left(24).toStdString(),
                  std::string("Please select the ") + (c.spreadsheet ? "WORKSH" : "TABLE "));
    }
}

TEST_F(FrmTaplineTest, BackToTheConnectionStepOpensTheConnectionWizardAtItsEnd) {
    int shows = 0;
    RegisteredConn<> hookup("Hookup.clsConn", [&](Conn& conn) {
        if (++shows == 1) return chooses(kSourceConnectionString)(conn);
        cancels(conn);
    });
    auto w = open();
    w->cmdBack_Click();
    ASSERT_EQ(hookup.handed.size(), 2u);
    EXPECT_FALSE(hookup.handed[1].blnEnterAtStart);
    EXPECT_TRUE(hookup.handed[1].blnEnterAtEnd);
    EXPECT_EQ(hookup.handed[1].ExDataFileType, kSourceConnectionString) << "handed the source it chose before";
    EXPECT_TRUE(w->unloaded());
    w->cmdBack_Click();
    EXPECT_EQ(hookup.made, 2) << "Back at the first position does nothing";
}

TEST_F(FrmTaplineTest, ALinkWithItsOwnSqlPassesOverTheTableStepBothWays) {
    RegisteredConn<> hookup("Hookup.clsConn", [](Conn& conn) {
        chooses(kSourceConnectionString)(conn);
        conn.ExDatablnTrueUserSQLDoNotChange = true;
        conn.ExDataSQL = "select * from T";
    });
    link.ExDataFileType = kSourceConnectionString;  // an existing link
    auto w = open();
    EXPECT_TRUE(w->hadAttachment());
    EXPECT_EQ(w->positions().currentStep(), kStepIndex);
    EXPECT_EQ(w->positions().mintPosition, 3);
    EXPECT_EQ(w->positions().mintFurthestPosition, 18) << "an existing link may go to any step";
    w->cmdBack_Click();
    EXPECT_EQ(hookup.handed.size(), 2u) << "back past the table step to the connection step";
    EXPECT_TRUE(hookup.handed[1].blnEnterAtEnd);
}

TEST_F(FrmTaplineTest, NextStaysOnTheLastPositionAndBackFromTheReadyStepChecksFirst) {
    RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceExcel, "/data/Line 3.xlsx"));
    link.CType = -3;  // reset to single measurements on loading
    link.GVMax = 1;
    link.ExDataStartHaxlPosition = 9;
    link.ExDataUpdateOnStartup = -1;
    auto w = open();
    nextUntil(*w, kStepReady);
    EXPECT_EQ(link.ExDataStartHaxlPosition, 2) << "lowered to the last entry, \"(add to end)\"";
    EXPECT_EQ(find<QComboBox>(*w, "cmbPlace")->currentIndex(), 2);
    EXPECT_TRUE(find<QCheckBox>(*w, "chkUpdate")->isChecked());
    EXPECT_FALSE(find<QCheckBox>(*w, "chkZeroIsX")->isChecked());
    EXPECT_TRUE(find<QPushButton>(*w, "cmdFinish")->isEnabled());
    EXPECT_TRUE(find<QPushButton>(*w, "cmdFinish")->isDefault());
    EXPECT_TRUE(find<QWidget>(*w, "fraFinal")->isVisible());
    // Without a sub-group chart the symbols step ends a workbook's sequence.
    nextUntil(*w, kStepSymbols);
    EXPECT_FALSE(find<QPushButton>(*w, "cmdNext")->isEnabled());
    const Integer symbols = w->positions().mintPosition;
    w->cmdNext_Click();
    EXPECT_EQ(w->positions().mintPosition, symbols) << "the log numbers are passed over, so the wizard stays";
    EXPECT_EQ(w->positions().currentStep(), kStepSymbols);
}

TEST_F(FrmTaplineTest, TheChartTypeAndParetoStayConsistent) {
    RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceConnectionString));
    link.ExDataChartFields[0] = "X1";
    link.ExDataChartFields[1] = "X2";
    auto w = open();
    nextUntil(*w, kStepChartType);
    auto* pareto = find<QCheckBox>(*w, "chkPareto");
    auto* p = find<QRadioButton>(*w, "optChartType(1)");
    auto* u = find<QRadioButton>(*w, "optChartType(2)");
    auto* other = find<QRadioButton>(*w, "optChartType(3)");
    auto* subGroup = find<QRadioButton>(*w, "optChartType(0)");
    EXPECT_TRUE(find<QWidget>(*w, "fraChartType")->isVisible());
    const auto selected = [&] {
        std::string s;
        for (QRadioButton* o : {subGroup, p, u, other}) s += o->isChecked() ? '1' : '0';
        return s + (pareto->isChecked() ? "+P" : "");
    };
    EXPECT_EQ(selected(), "0000") << "focus on the first option selects nothing";

    pareto->click();  // nothing selected yet: the box alone
    EXPECT_EQ(selected(), "0000+P");
    p->click();  // two fields: a p chart takes its sample size, no Pareto
    EXPECT_EQ(selected(), "0100");
    other->click();
    EXPECT_EQ(selected(), "0001+P");
    pareto->click();
    EXPECT_EQ(selected(), "0000") << "unticking Pareto clears Other";
    subGroup->click();
    pareto->click();
    EXPECT_EQ(selected(), "0001+P") << "a sub-group chart is never a Pareto analysis";
    u->click();
    EXPECT_EQ(selected(), "0010");
    pareto->click();
    EXPECT_EQ(selected(), "0001+P") << "two fields: u with Pareto becomes Other";

    link.ExDataChartFields[2] = "X3";
    p->click();
    EXPECT_EQ(selected(), "0100+P") << "three fields: a p chart can only be a Pareto analysis";
    pareto->click();
    EXPECT_EQ(selected(), "0000");
    u->click();
    EXPECT_EQ(selected(), "0010+P");
    pareto->click();
    EXPECT_EQ(selected(), "0000");
    EXPECT_TRUE(find<QPushButton>(*w, "cmdNext")->isEnabled()) << "a choice lets the user go on";
}

TEST_F(FrmTaplineTest, TheReadingDirectionThrowsAwayTheFieldChoicesButKeepsTheSource) {
    RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceExcel, "/data/Line 3.xlsx"));
    auto w = open();
    nextUntil(*w, kStepReadingDirection);
    link.ExDataTable = "Week";
    link.ExDataIndexField = "A";
    link.ExDataChartFields[0] = "B";
    link.ExDataStartIndex = "2";
    link.ExDataOtherAfterFileName = "after";
    find<QCheckBox>(*w, "chkRowsAreFields")->click();
    EXPECT_EQ(link.ExDataIndexField, "");
    EXPECT_EQ(link.ExDataChartFields[0], "");
    EXPECT_EQ(link.ExDataStartIndex, "");
    EXPECT_EQ(link.ExDataFileName, "/data/Line 3.xlsx");
    EXPECT_EQ(link.ExDataFileType, kSourceExcel);
    EXPECT_EQ(link.ExDataTable, "Week");
    EXPECT_EQ(link.ExDataOtherAfterFileName, "after");
    EXPECT_EQ(link.ExDataRowsAreFields, 0) << "the direction itself is stored when the step is left";
}

TEST_F(FrmTaplineTest, TheUpdatingStepShowsTheLinksChoiceAndItsInformation) {
    struct Case {
        bool from, into;
        bool start, next;
    };
    const Case cases[] = {{true, true, true, false}, {false, false, false, true}, {true, false, false, false}};
    for (const Case& c : cases) {
        RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceConnectionString));
        link = clsData();
        auto w = open();
        link.ExDatablnUpdateFROM1stInExternalData = c.from;
        link.ExDatablnUpdateINTO1stInVG = c.into;
        link.ExDatalngUpdateOptions = UExDO_IgnoreStartIndex;
        nextUntil(*w, kStepUpdating);
        auto* start = find<QRadioButton>(*w, "optUpdating(0)");
        auto* next = find<QRadioButton>(*w, "optUpdating(1)");
        EXPECT_EQ(start->isChecked(), c.start);
        EXPECT_EQ(next->isChecked(), c.next);
        EXPECT_TRUE(find<QCheckBox>(*w, "chkUpdate_IgnoreStartIndex")->isChecked());
        EXPECT_TRUE(find<QPushButton>(*w, "cmdNext")->isEnabled()) << "the step's check says what is missing";
        EXPECT_EQ(find<QLabel>(*w, "lblColType(3)")->text(), QStringLiteral("Updating"));
    }
    RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceConnectionString));
    link = clsData();
    auto w = open();
    nextUntil(*w, kStepUpdating);
    auto* frame = find<QWidget>(*w, "fraUpdateFrom");
    const auto onTop = [&] {
        return frame->childAt(find<QLabel>(*w, "imgUpdating(0)")->geometry().center())->objectName();
    };
    for (int i : {1, 1, 0, 1}) {
        find<QRadioButton>(*w, i == 0 ? "optUpdating(0)" : "optUpdating(1)")->click();
        EXPECT_EQ(onTop(), QStringLiteral("imgUpdating(%1)").arg(i)) << "also when the option was selected";
    }
    boxTexts();
    w->cmdUpdatingIgnoreStart_Info_Click();
    const std::vector<promptkit::ShownBox>& information = promptkit::shownBoxes();
    ASSERT_EQ(information.size(), 1u);
    EXPECT_EQ(information[0].text.rfind("The index value for the start record can change", 0), 0u);
    EXPECT_NE(information[0].text.find("\xE2\x80\xA6"), std::string::npos);
}

TEST_F(FrmTaplineTest, TheUpdatingStepIsPassedOverWithALastRecord) {
    RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceConnectionString));
    auto w = open();
    link.ExDataEndIndex = "12";  // the preview's last record, marked again on its step
    nextUntil(*w, kStepTitles);
    EXPECT_EQ(w->positions().stepAt(w->positions().mintPosition - 1), kStepUpdating);
    w->cmdBack_Click();
    EXPECT_EQ(w->positions().currentStep(), kStepLastIndex) << "passed over going back too";
}

TEST_F(FrmTaplineTest, TheFlashingIntervalFollowsTheCaretBlinkTime) {
    // The desktop gives the whole cycle, of which the caret stays on half.
    const std::pair<int, int> cases[] = {{0, 750}, {200, 375}, {1000, 750}, {60000, 32000}};
    for (const auto& [cycle, interval] : cases) {
        QGuiApplication::styleHints()->setCursorFlashTime(cycle);
        frmTapline w;
        w.clsD = &link;
        w.FormLoad();
        const auto* timer = w.findChild<QTimer*>(QStringLiteral("timFlashGrid"));
        EXPECT_EQ(timer->interval(), interval) << cycle;
        EXPECT_FALSE(timer->isActive());
    }
}

TEST_F(FrmTaplineTest, LoadingPreparesTheStartPositionsTheWidthAndTheDisplaySettings) {
    link.GVMax = 2;
    link.NextBlankHaxl = 3;
    for (Long i = 0; i <= 2; ++i) link.set("HAxL", Value(i), Value("P" + std::to_string(i)));
    SaveSetting(kTaplineName, "Window frmTapline", "Width", "3000");
    SaveSetting(kTaplineName, "Window frmTapline", "Height", "6000");
    SaveSetting("Varigram", "Database", "HideColours", "yes");
    frmTapline w;
    w.clsD = &link;
    w.FormLoad();
    auto* place = find<QComboBox>(w, "cmbPlace");
    ASSERT_EQ(place->count(), 4);
    EXPECT_EQ(place->itemText(0), QStringLiteral("(1) P0"));
    EXPECT_EQ(place->currentText(), QStringLiteral("(add to end)"));
    EXPECT_GE(w.width(), 641) << "9615 twips at the least";
    EXPECT_TRUE(find<QCheckBox>(w, "chkHideColours")->isChecked());
    EXPECT_FALSE(find<QCheckBox>(w, "chkStopFlashing")->isChecked());
    EXPECT_EQ(link.CType, -1);
    EXPECT_EQ(w.dataFieldCount(), 20);
    EXPECT_TRUE(find<QCheckBox>(w, "chkPreserveTitles")->isVisibleTo(find<QWidget>(w, "fraNamesForAll")));
    EXPECT_FALSE(find<QCheckBox>(w, "chkPreserveTitles")->isChecked());
    find<QCheckBox>(w, "chkStopFlashing")->click();
    w.cmdCancel_Click();
    EXPECT_EQ(GetSetting("Varigram", "Database", "HideColours", ""), "Yes");
    EXPECT_EQ(GetSetting("Varigram", "Database", "StopFlashing", ""), "Yes");
    EXPECT_FALSE(w.blnFinished);
}

TEST_F(FrmTaplineTest, F5OnTheTableStepPressesViewAndReachesTheControlToo) {
    RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceConnectionString));
    auto w = open();
    int views = 0;
    QObject::connect(find<QPushButton>(*w, "cmdView"), &QPushButton::clicked, [&] { ++views; });
    QApplication::setActiveWindow(w.get());
    auto* table = find<QComboBox>(*w, "cmbTable");
    table->setFocus();
    QTest::keyClick(table, Qt::Key_F5);
    EXPECT_EQ(views, 1);
    QTest::keyClick(table, Qt::Key_F5, Qt::ShiftModifier);
    QTest::keyClick(table, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(views, 1) << "not with Shift or Ctrl";
    w->cmdNext_Click();
    ASSERT_EQ(w->positions().currentStep(), kStepIndex);
    QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_EQ(views, 1) << "only on the table step";
}

// Every step of both sources, with the link made so that each one applies; each must show its
// controls whole.
TEST_F(FrmTaplineTest, EveryStepShowsItsControlsWholeAndScreenshotsOfEach) {
    for (const Integer fileType : {kSourceConnectionString, kSourceExcel}) {
        RegisteredConn<> hookup("Hookup.clsConn", [&](Conn& conn) {
            // The window as it stands behind the connection wizard.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* wizard = qobject_cast<frmTapline*>(top); wizard && wizard->isVisible())
                    vg::testing::SaveScreenshot(*wizard, "connection_step");
            chooses(fileType, "/data/Line 3.xlsx")(conn);
        });
        link = clsData();
        link.ExDataChartFields[0] = "X1";
        link.ExDataChartFields[1] = "X2";
        link.ExDataChartFields[2] = "X3";
        link.ExDataIndexField = "";
        dataFields = 3;
        auto w = open();
        std::vector<Long> seen = {kStepConnection};
        for (int guard = 0; guard < 30; ++guard) {
            const Long step = w->positions().currentStep();
            seen.push_back(step);
            const std::string name = std::string(fileType == kSourceExcel ? "workbook" : "database") + "_" +
                                     std::to_string(w->positions().mintPosition) + "_step" + std::to_string(step);
            expectNothingClipped(*w, name);
            EXPECT_TRUE(find<QLabel>(*w, "lblDescription")->isVisible()) << name;
            vg::testing::SaveScreenshot(*w, name.c_str());
            // What the step checks would have written for the steps that follow.
            if (step == kStepParetoSampleSize) find<QRadioButton>(*w, "optParetoSamSize(1)")->click();
            // A sub-group chart from here on, so that the log numbers apply as well.
            if (step == kStepSampleSize) {
                link.CType = -3;
                link.SubGroupSampeSize = 3;
            }
            if (w->positions().mintPosition >= w->positions().mintLastPosition) break;
            passStep(*w);
            w->cmdNext_Click();
        }
        EXPECT_EQ(seen, fileType == kSourceExcel ? kWorkbookSteps : kDatabaseSteps) << "every step was shown";
    }
}

TEST_F(FrmTaplineTest, APChartEndsWithItsSampleSizeFirstAndTitlesKeptWhenAsked) {
    for (const bool preserve : {true, false}) {
        RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceConnectionString));
        link = clsData();
        link.IsDataIn = true;  // a p chart with its data: the chart type stays
        link.CType = -4;
        link.Title[0] = "Kept";
        link.Title[1] = "Kept too";
        auto w = open();
        nextUntil(*w, kStepDataFields);
        w->MarkColumn(w->FindColumnByHeading("X1"));
        w->MarkColumn(w->FindColumnByHeading("X2"));
        nextUntil(*w, kStepSampleSize);
        w->MarkColumn(w->FindColumnByHeading("X2"));
        nextUntil(*w, kStepTitles);
        auto* keep = find<QCheckBox>(*w, "chkPreserveTitles");
        EXPECT_TRUE(keep->isChecked()) << "a chart with data keeps its titles unless told";
        if (!preserve) keep->click();
        nextUntil(*w, kStepReady);
        find<QPushButton>(*w, "cmdFinish")->click();
        ASSERT_TRUE(w->blnFinished);
        EXPECT_EQ(link.ExDataChartFields[0], "X2") << "marked data first and sample size second";
        EXPECT_EQ(link.ExDataChartFields[1], "X1");
        EXPECT_EQ(link.ExDataSQL, "Select  [Plant].[X2], [Plant].[X1] from [Plant]  ")
            << "the block's columns follow the fields' places";
        EXPECT_EQ(link.Title[0], preserve ? "Kept" : "Plant");
        EXPECT_EQ(link.Title[1], preserve ? "Kept too" : "Plant");
        EXPECT_EQ(link.VAxis[0], preserve ? "" : "X2");
    }
}

TEST_F(FrmTaplineTest, ASortChangeAsksBeforeTheUsersOwnAfterPartIsReplaced) {
    struct Case {
        int button;  // Yes, No, Cancel
        const char* after;
        const char* start;
        bool open;
    };
    const std::string typed = "where [Plant].[X1] > 2 ORDER BY [Plant].[X2]";
    for (const Case& c : {Case{1, "ORDER BY [Plant].[Day]", "", true}, Case{2, typed.c_str(), "1", true},
                          Case{3, typed.c_str(), "1", false}}) {
        RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceConnectionString));
        link = clsData();
        auto w = open();
        nextUntil(*w, kStepSql);
        auto* own = find<QCheckBox>(*w, "chkUserSQL");
        auto* after = find<QTextEdit>(*w, "txtSQLAfter");
        own->click();
        after->setPlainText(QString::fromStdString(typed));
        own->click();
        EXPECT_EQ(after->toPlainText().toStdString(), "") << "unticked: the default for no sort, at once";
        own->click();
        after->setPlainText(QString::fromStdString(typed));
        while (w->positions().currentStep() != kStepIndex) w->cmdBack_Click();
        EXPECT_EQ(link.ExDataUserSQL, -1);
        EXPECT_EQ(w->sqlAfterPart(), typed);
        link.ExDataStartIndex = "1";
        w->MarkColumn(w->FindColumnByHeading("Day"));
        boxTexts();
        promptkit::queuePresetAnswer(promptkit::PresetAnswer::pressButton(c.button));
        w->cmdNext_Click();
        const std::vector<std::string> asked = boxTexts();
        ASSERT_EQ(asked.size(), 1u);
        // The box shows each line break as one.
        EXPECT_EQ(asked[0], "Do you want the old part of the SQL clause:\n\n" + typed +
                                "\n\nreplacing by the new one:\n\nORDER BY [Plant].[Day]");
        EXPECT_EQ(w->sqlAfterPart(), c.after) << c.button;
        EXPECT_EQ(link.ExDataStartIndex, c.start) << "another order makes the start meaningless";
        EXPECT_EQ(!w->unloaded(), c.open) << "Cancel ends the whole wizard";
        EXPECT_FALSE(w->blnFinished);
    }
}

TEST_F(FrmTaplineTest, FinishOnAStepThatDoesNotPassKeepsTheWindowAndTheLink) {
    RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceConnectionString));
    auto w = open();
    nextUntil(*w, kStepDataFields);
    boxTexts();
    w->cmdFinish_Click();
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Please select some data"}));
    EXPECT_FALSE(w->unloaded());
    EXPECT_FALSE(w->blnFinished);
    EXPECT_EQ(link.ExDataSQL, "");
    EXPECT_EQ(w->positions().currentStep(), kStepDataFields);
}

TEST_F(FrmTaplineTest, AWorkbooksTitleIsFileSheetAndHeadingWithTheSubGroupSuffixes) {
    RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceExcel, "/data/Line 3.xls"));
    workbooks->sheets = {{"Week"}, "Week"};
    workbooks->read = {"Day\tDiameter\tWidth\n1\t10.5\t3\n2\t10.7\t4\n", "A1:C3", {}, {}};
    link.ExDataIndexField = "Day";  // a spreadsheet's index is always "Index" after Finish
    auto w = open();
    nextUntil(*w, kStepHeadings);
    w->MarkRow(1);
    nextUntil(*w, kStepLabels);
    w->MarkColumn(w->FindColumnByHeading("A"));
    nextUntil(*w, kStepDataFields);
    w->MarkColumn(w->FindColumnByHeading("B"));
    w->MarkColumn(w->FindColumnByHeading("C"));
    nextUntil(*w, kStepChartType);
    find<QRadioButton>(*w, "optChartType(0)")->click();
    nextUntil(*w, kStepTitles);
    auto* sample = find<QLabel>(*w, "lblNameSampleTitle");
    EXPECT_EQ(sample->text().toStdString(), "Line 3 - Week - Diameter");
    // The custom text moved to the second place: the parts between shift one on.
    find<QCheckBox>(*w, "chkName_CustomText")->click();
    find<QLineEdit>(*w, "txtName_CustomText")->setText(QStringLiteral("Plant 9"));
    find<QComboBox>(*w, "cmbNameOrder(5)")->setCurrentIndex(1);
    EXPECT_EQ(sample->text().toStdString(), "Line 3 - Plant 9 - Week - Diameter");
    EXPECT_EQ(find<QComboBox>(*w, "cmbNameOrder(1)")->currentIndex(), 2);
    EXPECT_EQ(GetSetting(kTaplineName, "Defaults", "cmbName_Heading", ""), "4");
    find<QPushButton>(*w, "cmdNames_DefaultOrder")->click();
    EXPECT_EQ(sample->text().toStdString(), "Line 3 - Week - Diameter - Plant 9");
    find<QCheckBox>(*w, "chkName_CustomText")->click();
    EXPECT_FALSE(find<QLineEdit>(*w, "txtNameHoriz")->isEnabled()) << "taken from the labels' heading";
    EXPECT_EQ(find<QLineEdit>(*w, "txtNameHoriz")->text().toStdString(), "Day");
    find<QCheckBox>(*w, "chkNameVertAuto")->click();
    find<QLineEdit>(*w, "txtNameVert")->setText(QStringLiteral("mm"));
    nextUntil(*w, kStepReady);
    find<QPushButton>(*w, "cmdFinish")->click();
    ASSERT_TRUE(w->blnFinished);
    EXPECT_EQ(link.Title[0], "Line 3 - Week - Diameter (Means)");
    EXPECT_EQ(link.Title[1], "Line 3 - Week - Diameter (Ranges)");
    EXPECT_EQ(link.HAxis, "Day");
    EXPECT_EQ(link.VAxis[0], "mm");
    EXPECT_EQ(link.VAxis[1], "mm");
    EXPECT_EQ(link.ExDataIndexField, "Index");
    EXPECT_EQ(link.ExDataSQL, "") << "a workbook has no clause";
}

TEST_F(FrmTaplineTest, AMultipleChartRunKeepsItsChartsAndLinesAndALaterChartFinishesUnseen) {
    InstallDataWizardWindow();
    RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceExcel, "/data/Line 3.xls"));
    workbooks->sheets = {{"Week"}, "Week"};
    workbooks->read = {"Day\tDiameter\tWidth\n1\t10.5\t3\n2\t10.7\t4\n", "A1:C3", {}, {}};
    link.blnUseForMultipleMake = true;
    vg::testing::whenShown("frmTapline", [&](QWidget* shown) {
        auto& w = *static_cast<frmTapline*>(shown);
        for (int i = 0; i < 200 && w.positions().currentStep() != kStepTable; ++i) QApplication::processEvents();
        nextUntil(w, kStepHeadings);
        w.MarkRow(1);
        nextUntil(w, kStepDataFields);
        w.MarkColumn(w.FindColumnByHeading("B"));
        w.MarkColumn(w.FindColumnByHeading("C"));
        nextUntil(w, kStepReady);
        EXPECT_EQ(w.positions().mintLastPosition, w.positions().mintReadyPosition) << "a run ends at the ready step";
        find<QPushButton>(w, "cmdFinish")->click();
    });
    link.call("Show");
    ASSERT_FALSE(link.cancelled());
    const Value& runs = link.vMultiMakeFields;
    ASSERT_TRUE(runs.isArray());
    ASSERT_EQ(runs.array().count(), 2);
    EXPECT_EQ(runs.array().at(0).toText(), "B");
    EXPECT_EQ(runs.array().at(1).toText(), "C");
    EXPECT_TRUE(link.vMultiCurrentSheet.isEmpty());
    EXPECT_EQ(link.vMultiFieldNames.toText(), "\tA\tB\tC") << "the preview's field-name line";
    EXPECT_EQ(link.vMultiHeadings.toText(), "1\tDay\tDiameter\tWidth") << "and its headings line";
    EXPECT_EQ(link.Title[0], "Line 3 - Week - Diameter") << "a run always writes the titles";

    // The second chart of the run: the window is never shown, its preview made from the lines.
    link.blnMultiGettingInfoAfterInitial = true;
    link.ExDataChartFields[0] = "C";
    link.Title[0].clear();
    promptkit::clearShownBoxes();
    link.call("Show");
    EXPECT_FALSE(link.cancelled());
    EXPECT_TRUE(promptkit::shownBoxes().empty());
    EXPECT_EQ(link.Title[0], "Line 3 - Week - Width");
    EXPECT_EQ(link.strMultiMakeFixedTitle, "Line 3 - Week");
    EXPECT_EQ(link.strMultiMakeVariableTitle_PartsTABSeparated, "Width");
    EXPECT_EQ(link.VAxis[0], "Width");
    EXPECT_EQ(link.ExDataIndexField, "Index");
    attachmentServices().runDialog = {};
}

TEST_F(FrmTaplineTest, AFilteredRunWithoutACriterionIsRefusedAndWithOneMakesAChartPerField) {
    RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceExcel, "/data/Line 3.xls"));
    workbooks->sheets = {{"Week"}, "Week"};
    workbooks->read = {"Line\tDiameter\tWidth\nL1\t10.5\t3\nL2\t10.7\t4\n", "A1:C3", {}, {}};
    link.blnUseForMultipleMake = true;
    auto w = open();
    nextUntil(*w, kStepHeadings);
    w->MarkRow(1);
    nextUntil(*w, kStepDataFields);
    w->MarkColumn(w->FindColumnByHeading("B"));
    w->MarkColumn(w->FindColumnByHeading("C"));
    nextUntil(*w, kStepFilter);
    w->MarkColumn(w->FindColumnByHeading("A"));
    w->FillFilterCriteria(false);
    auto* criteria = find<QListWidget>(*w, "lstFilter_Multi");
    ASSERT_EQ(criteria->count(), 2);
    EXPECT_EQ(criteria->selectedItems().size(), 2) << "a run offers every criterion chosen";
    criteria->clearSelection();
    nextUntil(*w, kStepReady);
    boxTexts();
    w->cmdFinish_Click();
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Please select at least one criterion for the filter."}));
    EXPECT_FALSE(w->unloaded());
    while (w->positions().currentStep() != kStepFilter) w->cmdBack_Click();
    EXPECT_EQ(criteria->selectedItems().size(), 2) << "every time the list is filled";
    criteria->clearSelection();
    criteria->item(1)->setSelected(true);
    nextUntil(*w, kStepReady);
    w->cmdFinish_Click();
    ASSERT_TRUE(w->blnFinished);
    ASSERT_TRUE(link.vMultiMakeFields.isArray());
    const ValueArray& runs = link.vMultiMakeFields.array();
    ASSERT_EQ(runs.count(), 2);
    EXPECT_EQ(runs.at(0).toText(), "L2\tB");
    EXPECT_EQ(runs.at(1).toText(), "L2\tC");
}

}  // namespace
}  // namespace vg::tapline
