// The data wizard's window on a link, with a connection wizard of the test's own, driven with
// the mouse and the keys: where it opens, the link object's Show, the keys, the flashing, the
// settings it keeps, the option steps' clicks, and every step's controls shown whole; under
// Xvfb, a picture of every step. The steps themselves are tried without the window
// (logic/tapline_wizard_test.cpp).
#include "tapline/wizard/frm_tapline.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleHints>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "shared/database/qt_database.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/readers/workbook_source.h"
#include "tapline/wizard/desktop_services.h"
#include "tapline/workbooks/libreoffice_workbooks.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/scratch_databases.h"
#include "tests/support/screenshots.h"
#include "tests/support/wait_until.h"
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
    static Long step(frmTapline& w) { return w.wizard().positions().currentStep(); }
    // What a user does on the step so that its check passes, where the test has not done it.
    void passStep(frmTapline& w) {
        const WizardForm& f = w.wizard().form;
        switch (step(w)) {
            case kStepTable:
                if (f.table < 0) testing::ChooseTable(w, f.tables.front().c_str());
                break;
            case kStepDataFields:
                if (w.wizard().CountMarks() == 0)
                    for (int c = 1; c <= dataFields; ++c) testing::ClickLine(w, w.wizard().grid.text(0, c + 1));
                break;
            case kStepChartType:
                if (!f.chartType.option[0] && !f.chartType.option[1] && !f.chartType.option[2] &&
                    !f.chartType.option[3])
                    testing::Click(w, "optChartType(3)");
                break;
            case kStepParetoSampleSize:
                if (!f.paretoSampleSize[0] && !f.paretoSampleSize[1]) testing::Click(w, "optParetoSamSize(0)");
                break;
            case kStepSampleSize:
                if (w.wizard().CountMarks() == 0) testing::ClickLine(w, link.ExDataChartFields[0]);
                break;
            case kStepUpdating:
                if (!f.updating[0] && !f.updating[1]) testing::Click(w, "optUpdating(0)");
                break;
            default: break;
        }
    }
    // Next until the step is on screen, each step passed as a user would.
    void nextUntil(frmTapline& w, Long wanted) {
        for (int guard = 0; guard < 30 && step(w) != wanted; ++guard) {
            passStep(w);
            testing::Click(w, "cmdNext");
        }
        ASSERT_EQ(step(w), wanted);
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

TEST_F(FrmTaplineTest, TheWizardOpensAtTheConnectionStepWithItsButtonsHidden) {
    bool buttonsHidden = false;
    frmTapline* window = nullptr;
    RegisteredConn<> hookup("Hookup.clsConn", [&](Conn& conn) {
        buttonsHidden = !find<QPushButton>(*window, "cmdNext")->isVisible() &&
                        !find<QPushButton>(*window, "cmdCancel")->isVisible();
        cancels(conn);
    });
    auto w = std::make_unique<frmTapline>(link);
    window = w.get();
    w->FormLoad();
    EXPECT_EQ(hookup.made, 0) << "loading starts nothing";
    w->show();
    QApplication::processEvents();
    ASSERT_EQ(hookup.handed.size(), 1u);
    EXPECT_TRUE(hookup.handed[0].blnEnterAtStart);
    EXPECT_TRUE(buttonsHidden);
    EXPECT_TRUE(w->unloaded()) << "a cancelled connection cancels the whole wizard";
    EXPECT_FALSE(w->isVisible());
    // Shown again, it does not start again.
    w->show();
    QApplication::processEvents();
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

// The program's own pump (the data wizard's start-up): while LibreOffice takes its time over a
// workbook, the wizard's window is drawn and its timers run, a second Next is not taken, and
// Cancel closes the window at once. The stand-in LibreOffice notes each start and writes nothing.
TEST_F(FrmTaplineTest, WhileLibreOfficeReadsAWorkbookTheWindowTakesCancelAndNothingElse) {
    QTemporaryDir bin;
    const QString runs = bin.filePath(QStringLiteral("runs"));
    QFile script(bin.filePath(QStringLiteral("soffice")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho started >> '%1'\nsleep 3\n").arg(runs).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile book(bin.filePath(QStringLiteral("Line 3.xls")));
    ASSERT_TRUE(book.open(QIODevice::WriteOnly));
    book.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));  // a compound document, for LibreOffice
    book.close();
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ':' + path);
    InstallLibreOfficeWorkbooks();
    InstallDesktopServices();
    InstallDataWizardWindow();
    RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceExcel, book.fileName().toStdString()));
    const auto started = [&runs] {
        QFile f(runs);
        return f.open(QIODevice::ReadOnly) ? f.readAll().count('\n') : 0;
    };

    QElapsedTimer clock;
    clock.start();
    qint64 seenAt = -1;
    bool closedAtOnce = false;
    QTimer::singleShot(800, [&] {
        QWidget* wizard = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("frmTapline") && top->isVisible()) wizard = top;
        if (wizard == nullptr || started() != 1) return;
        seenAt = clock.elapsed();
        vg::testing::SaveScreen("wizard_while_libreoffice_reads");
        QTest::mouseClick(find<QPushButton>(*wizard, "cmdNext"), Qt::LeftButton);
        QTest::mouseClick(find<QPushButton>(*wizard, "cmdCancel"), Qt::LeftButton);
        closedAtOnce = !wizard->isVisible();
    });
    link.call("Show");
    qputenv("PATH", path);
    attachmentServices().runDialog = {};
    attachmentServices().processEvents = {};
    attachmentServices().showTimedMessage = {};
    ASSERT_GE(seenAt, 0) << "the window took nothing while LibreOffice read";
    EXPECT_LT(seenAt, 2500) << "the click was taken only after the read";
    EXPECT_TRUE(closedAtOnce);
    EXPECT_TRUE(link.get("Cancel").toBoolean());
    EXPECT_EQ(started(), 1) << "a second read began";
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

TEST_F(FrmTaplineTest, TheFlashingIntervalFollowsTheCaretBlinkTime) {
    // The desktop gives the whole cycle, of which the caret stays on half.
    const std::pair<int, int> cases[] = {{0, 750}, {200, 375}, {1000, 750}, {60000, 32000}};
    for (const auto& [cycle, interval] : cases) {
        QGuiApplication::styleHints()->setCursorFlashTime(cycle);
        frmTapline w(link);
        w.FormLoad();
        const auto* timer = w.findChild<QTimer*>(QStringLiteral("timFlashGrid"));
        EXPECT_EQ(timer->interval(), interval) << cycle;
        EXPECT_FALSE(timer->isActive());
    }
}

TEST_F(FrmTaplineTest, LoadingTakesItsWidthAndTheDisplaySettingsAndCancelSavesThem) {
    RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceConnectionString));
    SaveSetting(kTaplineName, "Window frmTapline", "Width", "3000");
    SaveSetting(kTaplineName, "Window frmTapline", "Height", "6000");
    SaveSetting("Varigram", "Database", "HideColours", "yes");
    auto w = open();
    EXPECT_GE(w->width(), 641) << "9615 twips at the least";
    EXPECT_TRUE(find<QCheckBox>(*w, "chkHideColours")->isChecked());
    EXPECT_FALSE(find<QCheckBox>(*w, "chkStopFlashing")->isChecked());
    nextUntil(*w, kStepIndex);
    EXPECT_FALSE(find<QWidget>(*w, "fraCols")->isVisible()) << "the colour key hidden with the colours";
    testing::Click(*w, "chkStopFlashing");
    testing::Click(*w, "chkHideColours");
    EXPECT_TRUE(find<QWidget>(*w, "fraCols")->isVisible());
    testing::Click(*w, "cmdCancel");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(GetSetting("Varigram", "Database", "HideColours", ""), "No");
    EXPECT_EQ(GetSetting("Varigram", "Database", "StopFlashing", ""), "Yes");
    EXPECT_FALSE(w->wizard().blnFinished);
}

TEST_F(FrmTaplineTest, F5OnTheTableStepPressesViewAndReachesTheControlToo) {
    RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceConnectionString));
    auto w = open();
    auto* grid = find<QWidget>(*w, "fgrdData");
    auto* table = find<QComboBox>(*w, "cmbTable");
    table->setFocus();
    QTest::keyClick(table, Qt::Key_F5, Qt::ShiftModifier);
    QTest::keyClick(table, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_FALSE(grid->isVisible()) << "not with Shift or Ctrl";
    QTest::keyClick(table, Qt::Key_F5);
    EXPECT_TRUE(grid->isVisible()) << "View shows the first table";
    EXPECT_EQ(table->currentText(), QStringLiteral("Plant"));
    testing::Click(*w, "cmdNext");
    ASSERT_EQ(step(*w), kStepIndex);
    EXPECT_TRUE(grid->isVisible());
}

TEST_F(FrmTaplineTest, TheChartTypeOptionsAndParetoFollowTheClicks) {
    RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceConnectionString));
    dataFields = 3;
    auto w = open();
    nextUntil(*w, kStepChartType);
    EXPECT_TRUE(find<QWidget>(*w, "fraChartType")->isVisible());
    const auto selected = [&] {
        std::string s;
        for (const char* name : {"optChartType(0)", "optChartType(1)", "optChartType(2)", "optChartType(3)"})
            s += find<QRadioButton>(*w, name)->isChecked() ? '1' : '0';
        return s + (find<QCheckBox>(*w, "chkPareto")->isChecked() ? "+P" : "");
    };
    EXPECT_EQ(selected(), "0000");
    testing::Click(*w, "optChartType(1)");
    EXPECT_EQ(selected(), "0100+P") << "three fields: a p chart can only be a Pareto analysis";
    testing::Click(*w, "chkPareto");
    EXPECT_EQ(selected(), "0000") << "no option is left selected";
    testing::Click(*w, "optChartType(0)");
    EXPECT_EQ(selected(), "1000");
    testing::Click(*w, "cmdNext");
    EXPECT_EQ(link.CType, -3);
    EXPECT_EQ(link.SubGroupSampeSize, 3);
}

TEST_F(FrmTaplineTest, AnUpdatingOptionClickedBringsItsPictureToTheFront) {
    RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceConnectionString));
    auto w = open();
    nextUntil(*w, kStepUpdating);
    auto* frame = find<QWidget>(*w, "fraUpdateFrom");
    const auto onTop = [&] {
        return frame->childAt(find<QLabel>(*w, "imgUpdating(0)")->geometry().center())->objectName();
    };
    for (int i : {1, 1, 0, 1}) {
        testing::Click(*w, i == 0 ? "optUpdating(0)" : "optUpdating(1)");
        EXPECT_EQ(onTop(), QStringLiteral("imgUpdating(%1)").arg(i)) << "also when the option was selected";
    }
    boxTexts();
    link.ExDataIndexField.clear();
    EXPECT_FALSE(find<QWidget>(*w, "cmdUpdatingIgnoreStart_Info")->isVisible()) << "no index: no first-record row";
}

// The recolour timer ran with no interval and was never stopped: the window took a whole core
// while it was open. It ticks once the window shows, and not again.
TEST_F(FrmTaplineTest, TheRecolourTimerRunsOnceAfterTheWindowShows) {
    RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceConnectionString));
    auto w = std::make_unique<frmTapline>(link);
    auto* timer = w->findChild<QTimer*>(QStringLiteral("timRecolour"));
    ASSERT_NE(timer, nullptr);
    int ticks = 0;
    QObject::connect(timer, &QTimer::timeout, [&ticks] { ++ticks; });
    w->FormLoad();
    EXPECT_EQ(ticks, 0) << "not before the window shows";
    w->show();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(vg::testing::WaitUntil([&ticks] { return ticks > 0; }));
    QApplication::processEvents();
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer->isActive()) << "stopped after its one tick";
    EXPECT_EQ(step(*w), kStepTable);
}

// A click on a header cell selected the column but did not mark it.
TEST_F(FrmTaplineTest, AClickOnAHeaderCellMarksItsLine) {
    RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceConnectionString));
    auto w = open();
    nextUntil(*w, kStepDataFields);
    auto* grid = find<QTableView>(*w, "fgrdData");
    QHeaderView* header = grid->horizontalHeader();
    const auto clickHeader = [&](int section) {
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2));
    };
    clickHeader(1);  // X1
    EXPECT_EQ(w->wizard().CountMarks(), 1);
    EXPECT_TRUE(find<QLabel>(*w, "lblStar(0)")->isVisible());
    EXPECT_EQ(w->wizard().grid.colourAt(0, 2), 14) << "painted in the data colour";
    clickHeader(1);
    EXPECT_EQ(w->wizard().CountMarks(), 0) << "a second click takes the mark away";
}

// The pointer of the X server moved and clicked, as the user's mouse does (xdotool): the click
// goes to whatever the display has at that point, the star of a mark included.
bool RealClickAt(QWidget& widget, QPoint point) {
    const QPoint at = widget.mapToGlobal(point);
    const std::string command =
        "xdotool mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click 1 >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// With the X server's own clicks, a heading's second click left its mark: the star, which stands
// over the heading it marks, took the click. Offscreen a click goes straight to the heading, so
// the test runs under Xvfb.
TEST_F(FrmTaplineTest, RealClicksOnAHeadingMarkItsLineAndUnmarkIt) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs the X server's pointer";
    ASSERT_EQ(std::system("command -v xdotool >/dev/null"), 0) << "needs xdotool, which scripts/setup.sh installs";
    RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceConnectionString));
    auto w = open();
    nextUntil(*w, kStepDataFields);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QHeaderView* header = find<QTableView>(*w, "fgrdData")->horizontalHeader();
    const QPoint heading(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, header->height() / 2);
    const auto marks = [&] { return w->wizard().CountMarks(); };
    ASSERT_TRUE(RealClickAt(*header->viewport(), heading));
    ASSERT_TRUE(QTest::qWaitFor([&] { return marks() == 1; }, 3000)) << "the first click marks X1";
    EXPECT_TRUE(find<QLabel>(*w, "lblStar(0)")->isVisible());
    vg::testing::SaveScreen("wizard_heading_clicked_once");
    // A second click, not a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    ASSERT_TRUE(RealClickAt(*header->viewport(), heading));
    EXPECT_TRUE(QTest::qWaitFor([&] { return marks() == 0; }, 3000)) << "the second click takes the mark away";
    EXPECT_FALSE(find<QLabel>(*w, "lblStar(0)")->isVisible());
    vg::testing::SaveScreen("wizard_heading_clicked_twice");
}

// In the flash's off phase the marked cells turned white on white, their values gone.
TEST_F(FrmTaplineTest, TheMarkedValuesStayReadableWhileTheSelectionFlashes) {
    QGuiApplication::styleHints()->setCursorFlashTime(334);  // flashes every 250 ms
    RegisteredConn<> hookup("Hookup.clsConn", chooses(kSourceConnectionString));
    auto w = open();
    nextUntil(*w, kStepDataFields);
    testing::ClickLine(*w, "X1");
    auto* grid = find<QTableView>(*w, "fgrdData");
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
    const QColor highlight = QApplication::palette(grid).color(QPalette::Active, QPalette::Highlight);
    const auto picture = [&] { return grid->viewport()->grab(cell).toImage(); };
    const auto darkPixels = [](const QImage& image) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        return dark;
    };
    const auto highlighted = [&](const QImage& image) { return image.pixelColor(1, image.height() / 2) == highlight; };
    ASSERT_TRUE(highlighted(picture())) << "the marked cells show the selection at first";
    // The off phase: the cell drawn without the selection's colour.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !highlighted(picture()); }, 2000));
    EXPECT_GT(darkPixels(picture()), 3) << "the value 1.5 is drawn in the text colour";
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
        dataFields = 3;
        auto w = open();
        std::vector<Long> seen = {kStepConnection};
        for (int guard = 0; guard < 30; ++guard) {
            const Long s = step(*w);
            seen.push_back(s);
            const std::string name = std::string(fileType == kSourceExcel ? "workbook" : "database") + "_" +
                                     std::to_string(w->wizard().positions().mintPosition) + "_step" + std::to_string(s);
            expectNothingClipped(*w, name);
            EXPECT_TRUE(find<QLabel>(*w, "lblDescription")->isVisible()) << name;
            {
                // The keys of the step: Enter presses its default, Next or Finish, and Esc Cancel.
                SCOPED_TRACE(name);
                const char* byDefault = find<QPushButton>(*w, "cmdNext")->isDefault()     ? "cmdNext"
                                        : find<QPushButton>(*w, "cmdFinish")->isDefault() ? "cmdFinish"
                                                                                          : "";
                vg::testing::ExpectDialogKeys("frmTapline", *w, {byDefault, "cmdCancel"});
            }
            vg::testing::SaveScreenshot(*w, name.c_str());
            // What the user chooses so that the steps after apply as well: a Pareto analysis with
            // a sample size, then a sub-group chart for the log numbers.
            if (s == kStepChartType) testing::Click(*w, "chkPareto");
            if (s == kStepParetoSampleSize) testing::Click(*w, "optParetoSamSize(1)");
            if (s == kStepSampleSize) {
                link.CType = -3;
                link.SubGroupSampeSize = 3;
            }
            if (w->wizard().positions().mintPosition >= w->wizard().positions().mintLastPosition) break;
            passStep(*w);
            if (!find<QPushButton>(*w, "cmdNext")->isEnabled()) break;
            testing::Click(*w, "cmdNext");
        }
        EXPECT_EQ(seen, fileType == kSourceExcel ? kWorkbookSteps : kDatabaseSteps) << "every step was shown";
    }
}

}  // namespace
}  // namespace vg::tapline
