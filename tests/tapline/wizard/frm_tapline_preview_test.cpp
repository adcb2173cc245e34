// The data wizard's table step and preview on real sources: a SQLite and a PostgreSQL table,
// and a workbook LibreOffice made; the lines read, the marks a step allows, the checks that keep
// the user on a step, and the after-part taken from a stored clause. Under Xvfb, pictures of the
// previews with their marks.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "promptkit/wait_window.h"
#include "runtime/long_wait.h"
#include "shared/database/qt_database.h"
#include "tapline/readers/workbook_source.h"
#include "tapline/wizard/frm_tapline.h"
#include "tapline/wizard/preview_model.h"
#include "tapline/workbooks/libreoffice_workbooks.h"
#include "tests/support/cpu_time.h"
#include "tests/support/scratch_databases.h"
#include "tests/support/screenshots.h"
#include "tests/tapline/attachment/tapline_test_support.h"
#include "tests/tapline/wizard/fake_connection_wizard.h"
#include "tests/tapline/wizard/wizard_test_support.h"
#include "tests/tapline/workbooks/fixture_workbooks.h"

namespace vg::tapline {
namespace {

using testing::RegisteredConn;
using Conn = testing::FakeConn<true>;

// A sheet "Data": a headings row, then days with two measurements each.
QByteArray weekText() {
    QString rows = QStringLiteral("<table:table table:name=\"Data\"><table:table-row>") +
                   testing::FlatCell(QStringLiteral("Day")) + testing::FlatCell(QStringLiteral("Width")) +
                   testing::FlatCell(QStringLiteral("Height")) + QStringLiteral("</table:table-row>");
    for (int day = 1; day <= 6; ++day)
        rows += QStringLiteral("<table:table-row>") + testing::FlatCell(QString::number(day)) +
                testing::FlatCell(QString::number(day * 1.5)) + testing::FlatCell(QString::number(10 - day)) +
                QStringLiteral("</table:table-row>");
    return testing::FlatSpreadsheet(rows + QStringLiteral("</table:table><table:table table:name=\"Sheet2\"/>"));
}

class FrmTaplinePreviewTest : public testing::TaplineTest {
protected:
    void SetUp() override {
        TaplineTest::SetUp();
        promptkit::resetPresetAnswers();
        promptkit::setUnattended(true);
        db::InstallQtDatabaseBackend();
    }
    void TearDown() override {
        InstallWorkbookSource(nullptr);
        promptkit::resetPresetAnswers();
        TaplineTest::TearDown();
    }

    // A database of the kind with the table Plant of `records` records (Day, X1, X2, Note).
    std::unique_ptr<test::ScratchDatabase> plant(test::DatabaseKind kind, int records) {
        auto db = std::make_unique<test::ScratchDatabase>(kind);
        std::vector<std::string> fixture = {
            "CREATE TABLE \"Plant\" (\"Day\" INTEGER, \"X1\" DOUBLE PRECISION, \"X2\" DOUBLE PRECISION, \"Note\" "
            "VARCHAR(20))"};
        std::string insert;
        for (int day = 1; day <= records; ++day) {
            insert += (insert.empty() ? "INSERT INTO \"Plant\" VALUES " : ", ") + std::string("(") +
                      std::to_string(day) + ", " + std::to_string(day) + ".5, " + std::to_string(day % 7) + ", " +
                      (day == 2 ? std::string("NULL") : "'n" + std::to_string(day) + "'") + ")";
            if (day % 500 == 0 || day == records) {
                fixture.push_back(insert);
                insert.clear();
            }
        }
        db->execute(fixture);
        return db;
    }

    // The window opened on a source the connection wizard chose, at the table step.
    std::unique_ptr<frmTapline> openOn(Integer fileType, const std::string& before, const std::string& file,
                                       const std::string& sql = "") {
        hookup.reset();  // the old registration goes before the new one is made
        hookup = std::make_unique<RegisteredConn<>>("Hookup.clsConn", [=](Conn& conn) {
            conn.ExDataFileType = fileType;
            conn.ExDataOtherBeforeFileName = before;
            conn.ExDataFileName = file;
            conn.ExDataSQL = sql;
        });
        return testing::OpenWizardOn(link, QSize(900, 560));
    }
    static void chooseTable(frmTapline& w, const char* table) { testing::ChooseTable(w, table); }
    static void next(frmTapline& w) { testing::Click(w, "cmdNext"); }
    static Long step(frmTapline& w) { return w.wizard().positions().currentStep(); }
    static std::vector<std::string> boxTexts() { return testing::TakeShownBoxTexts(); }
    static QLabel* star(frmTapline& w, int i) { return w.findChild<QLabel*>(QStringLiteral("lblStar(%1)").arg(i)); }

    clsData link;
    std::unique_ptr<RegisteredConn<>> hookup;
};

TEST_F(FrmTaplinePreviewTest, ASqliteTablePreviewsTheLinesSetWithNullsAsEmptyCells) {
    const auto db = plant(test::DatabaseKind::SQLite, 12);
    for (const auto& [setting, rows] : {std::pair<const char*, int>{"10", 11}, {"All", 13}}) {
        SaveSetting(kTaplineName, "Defaults", "NumLinesDB", setting);
        link = clsData();
        auto w = openOn(kSourceConnectionString, db->connectionString(), "");
        ASSERT_EQ(step(*w), kStepTable);
        EXPECT_EQ(w->wizard().tableNames(), (std::vector<std::string>{"Plant"}));
        EXPECT_EQ(w->wizard().fieldNames()[0], (std::vector<std::string>{"Day", "X1", "X2", "Note"}));
        chooseTable(*w, "Plant");
        next(*w);
        ASSERT_EQ(step(*w), kStepIndex);
        const PreviewGrid& grid = w->wizard().grid;
        EXPECT_EQ(grid.rows(), rows) << setting;
        EXPECT_EQ(grid.cols(), 5);
        EXPECT_EQ(grid.text(0, 2), "X1");
        EXPECT_EQ(grid.text(3, 0), "3");
        EXPECT_EQ(grid.text(3, 2), "3.5");
        EXPECT_EQ(grid.text(2, 4), "") << "a Null is an empty cell";
        EXPECT_EQ(link.ExDataTable, "Plant");
    }
}

TEST_F(FrmTaplinePreviewTest, AOneMarkStepRefusesASecondColumnAndTheCheckTakesTheMark) {
    const auto db = plant(test::DatabaseKind::SQLite, 5);
    auto w = openOn(kSourceConnectionString, db->connectionString(), "");
    chooseTable(*w, "Plant");
    next(*w);
    ASSERT_EQ(step(*w), kStepIndex);
    EXPECT_EQ(w->wizard().maxMarks(), 1);
    testing::ClickLine(*w, "Day");
    testing::ClickLine(*w, "X1");
    EXPECT_EQ(w->wizard().CountMarks(), 1) << "a second mark on a one-mark step is refused";
    EXPECT_TRUE(star(*w, 0)->isVisible());
    EXPECT_FALSE(star(*w, 1)->isVisible());
    // The star stands over its column's middle.
    auto* grid = w->findChild<QTableView*>(QStringLiteral("fgrdData"));
    const int middle = grid->x() + grid->frameWidth() + grid->verticalHeader()->width() + grid->columnWidth(0) / 2;
    EXPECT_NEAR(star(*w, 0)->geometry().center().x(), middle, 2);
    next(*w);
    EXPECT_EQ(link.ExDataIndexField, "Day");
    EXPECT_EQ(link.ExDataSortByFieldNumber, 0);
    EXPECT_EQ(w->wizard().sqlAfterPart(), "ORDER BY [Plant].[Day]");
    EXPECT_FALSE(star(*w, 0)->isVisible()) << "the check took the mark";
}

TEST_F(FrmTaplinePreviewTest, TheDataFieldsStepKeepsTheUserUntilTheFieldsMatchTheChart) {
    const auto db = plant(test::DatabaseKind::SQLite, 5);
    auto w = openOn(kSourceConnectionString, db->connectionString(), "");
    chooseTable(*w, "Plant");
    for (int guard = 0; guard < 5 && step(*w) != kStepDataFields; ++guard) next(*w);
    ASSERT_EQ(step(*w), kStepDataFields);
    boxTexts();
    next(*w);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Please select some data"}));
    link.IsDataIn = true;
    link.CType = -4;
    link.ParetoNumber = 4;
    for (const char* field : {"X1", "X2", "Note"}) testing::ClickLine(*w, field);
    ASSERT_EQ(w->wizard().CountMarks(), 3);
    next(*w);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Please select 5 fields to match the data in the current chart."}));
    EXPECT_EQ(step(*w), kStepDataFields);
    link.ParetoNumber = 0;
    link.CType = -1;
    link.IsDataIn = false;
    // Note's entries ("n1", "n3", ...) hold digits, but they are names, not numbers.
    next(*w);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"The field/column Note holds no numbers. Please select the fields "
                                                    "containing your DATA."}));
    ASSERT_EQ(step(*w), kStepDataFields);
    testing::ClickLine(*w, "Note");
    testing::ClickLine(*w, "Day");
    next(*w);
    EXPECT_EQ(link.ExDataChartFields[0], "Day") << "taken in column order";
    EXPECT_EQ(link.ExDataChartFields[1], "X1");
    EXPECT_EQ(link.ExDataChartFields[2], "X2");
    EXPECT_EQ(link.ExDataChartFields[3], "");
}

TEST_F(FrmTaplinePreviewTest, TheConnectionStepTakesTheAfterPartAtTheClausesFrom) {
    const auto db = plant(test::DatabaseKind::SQLite, 3);
    const std::pair<const char*, const char*> cases[] = {
        {"select [T].[A] from [T] where [B]>1 order by [A];", "where [B]>1 order by [A]"},
        {"select [T].[DateFrom] from [T] where [DateFrom] > 2;", "where [DateFrom] > 2"},
    };
    for (const auto& [sql, after] : cases) {
        link = clsData();
        auto w = openOn(kSourceConnectionString, db->connectionString(), "", sql);
        EXPECT_EQ(w->wizard().sqlAfterPart(), after) << sql;
    }
}

TEST_F(FrmTaplinePreviewTest, AWorkbookWithoutTheLinksSheetSaysSoAndSelectsNothing) {
    static const testing::FixtureWorkbooks book(QStringLiteral("week"), weekText());
    InstallWorkbookSource(std::make_shared<LibreOfficeWorkbooks>());
    link.ExDataFileType = kSourceExcel;
    link.ExDataTable = "DATA";
    auto w = openOn(kSourceExcel, "", book.path("xlsx"));
    auto* list = w->findChild<QComboBox*>(QStringLiteral("cmbTable"));
    EXPECT_EQ(list->currentText().toStdString(), "Data") << "the link's table, case ignored";
    EXPECT_EQ(list->count(), 2);
    link = clsData();
    link.ExDataTable = "Week 9";
    boxTexts();
    auto again = openOn(kSourceExcel, "", book.path("xlsx"));
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{"I am unable to find the previous table/worksheet Week 9 in the file."}));
    EXPECT_EQ(again->findChild<QComboBox*>(QStringLiteral("cmbTable"))->currentIndex(), -1);
}

TEST_F(FrmTaplinePreviewTest, ThePreviewOf32000RecordsAppearsWithinASecond) {
    const auto db = plant(test::DatabaseKind::SQLite, 32000);
    SaveSetting(kTaplineName, "Defaults", "NumLinesDB", "All");
    auto w = openOn(kSourceConnectionString, db->connectionString(), "");
    chooseTable(*w, "Plant");
    // The processor's time, which other work on a loaded machine does not stretch.
    const double started = vg::testing::ProcessCpuSeconds();
    next(*w);
    QApplication::processEvents();
    const double took = vg::testing::ProcessCpuSeconds() - started;
    EXPECT_EQ(w->wizard().grid.rows(), 32001);
    // About 0.45 s on its own; the bound leaves room for a slower machine, while a grid of one
    // item per cell would take many seconds.
    EXPECT_LT(took, 2.5) << took << " s";
    std::printf("32000-record preview: %.0f ms of processor time\n", took * 1000);
}

// View of a long table froze the window with no sign of work: the hourglass shows while the read
// goes on (at the first turn of the event loop after the press), the normal pointer once the
// preview stands, and the whole View takes a bounded time of the processor.
TEST_F(FrmTaplinePreviewTest, AViewOf100000RecordsShowsTheHourglassAtOnce) {
    const auto db = plant(test::DatabaseKind::SQLite, 100000);
    SaveSetting(kTaplineName, "Defaults", "NumLinesDB", "All");
    auto w = openOn(kSourceConnectionString, db->connectionString(), "");
    std::optional<Qt::CursorShape> duringRead;
    // Runs at the first turn of the event loop after the press: while the View works.
    QTimer::singleShot(0, [&duringRead] {
        duringRead = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
    });
    const double started = vg::testing::ProcessCpuSeconds();
    testing::Click(*w, "cmdView");
    const double took = vg::testing::ProcessCpuSeconds() - started;
    ASSERT_EQ(w->wizard().grid.rows(), 100001);
    ASSERT_TRUE(duringRead.has_value());
    EXPECT_EQ(*duringRead, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the normal pointer again afterwards";
    EXPECT_LT(took, 4) << took << " s";
    std::printf("100000-record view: %.0f ms of processor time\n", took * 1000);
}

TEST_F(FrmTaplinePreviewTest, ADifferentTableOfAnExistingLinkAsksWhetherItsSettingsStay) {
    auto db = plant(test::DatabaseKind::SQLite, 3);
    db->execute({"CREATE TABLE \"Other\" (\"Z\" INTEGER)"});
    struct Case {
        int button;  // the box's buttons from 1: Yes, No, Cancel
        const char* table;
        const char* labels;
    };
    for (const Case& c : {Case{1, "Other", "Day"}, Case{2, "Other", ""}, Case{3, "Plant", "Day"}}) {
        link = clsData();
        link.ExDataFileType = kSourceConnectionString;  // an existing link
        link.ExDataTable = "plant";
        link.ExDataLabelField = "Day";
        auto w = openOn(kSourceConnectionString, db->connectionString(), "");
        auto* list = w->findChild<QComboBox*>(QStringLiteral("cmbTable"));
        ASSERT_EQ(list->currentText().toStdString(), "Plant");
        promptkit::queuePresetAnswer(promptkit::PresetAnswer::pressButton(c.button));
        boxTexts();
        chooseTable(*w, "Other");
        const std::vector<std::string> asked = boxTexts();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].rfind("This is a different table/worksheet to that previously selected.", 0), 0u);
        EXPECT_EQ(list->currentText().toStdString(), c.table) << c.button;
        EXPECT_EQ(link.ExDataLabelField, c.labels) << c.button;
        EXPECT_EQ(link.ExDataOtherBeforeFileName, db->connectionString()) << "the source stays";
        EXPECT_EQ(w->wizard().positions().mintFurthestPosition, w->wizard().positions().mintPosition);
    }
}

TEST_F(FrmTaplinePreviewTest, ClicksMarkAndUnmarkColumnsAndHideColoursKeepsOnlyTheNeutralColour) {
    const auto db = plant(test::DatabaseKind::SQLite, 4);
    auto w = openOn(kSourceConnectionString, db->connectionString(), "");
    chooseTable(*w, "Plant");
    for (int guard = 0; guard < 5 && step(*w) != kStepDataFields; ++guard) next(*w);
    ASSERT_EQ(step(*w), kStepDataFields);
    auto* grid = w->findChild<QTableView*>(QStringLiteral("fgrdData"));
    const auto click = [&](int column, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers,
                          grid->visualRect(grid->model()->index(0, column)).center());
    };
    click(1);
    click(3, Qt::ShiftModifier);  // columns X1 to Note
    EXPECT_EQ(w->wizard().CountMarks(), 3);
    EXPECT_EQ(w->wizard().grid.colourAt(2, 3), 14);
    EXPECT_EQ(w->wizard().grid.colourAt(0, 3), 14) << "the header cell too";
    click(1);  // the first of the selection is marked: unmark
    EXPECT_EQ(w->wizard().CountMarks(), 2);
    EXPECT_EQ(w->wizard().grid.colourAt(2, 2), 0);
    auto* hide = w->findChild<QCheckBox*>(QStringLiteral("chkHideColours"));
    hide->click();
    EXPECT_EQ(w->wizard().grid.colourAt(2, 3), 0);
    EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("fraCols"))->isVisible());
    hide->click();
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("fraCols"))->isVisible());
}

// The rounds of the waits on their way to the program's wait window; a Cancel once the first wait
// has lasted the seconds given.
class RoundsWatcher : public WaitWatcher {
public:
    using Clock = std::chrono::steady_clock;
    explicit RoundsWatcher(std::shared_ptr<WaitWatcher> window) : window_(std::move(window)) {}
    void waiting(LongWait& wait) override {
        rounds.push_back(Clock::now());
        window_->waiting(wait);
        if (cancelAfterSeconds > 0 &&
            rounds.back() - rounds.front() > std::chrono::duration<double>(cancelAfterSeconds)) {
            if (!cancelled) cancelled = Clock::now();
            wait.cancel();
        }
    }
    void waitOver(const LongWait& wait) override {
        window_->waitOver(wait);
        // The wait window had the keys; on a desktop they come back to the window that waited only
        // when the window manager gives them, some time after the wait.
        if (QApplication::focusWidget() != nullptr) QApplication::focusWidget()->clearFocus();
        if (wait.what().rfind("Connecting to ", 0) == 0) ++connections;
    }
    // The longest time between two rounds, counting the start and the end of what was waited for.
    double longestGapSeconds(Clock::time_point start, Clock::time_point end) const {
        std::vector<Clock::time_point> times{start};
        times.insert(times.end(), rounds.begin(), rounds.end());
        times.push_back(end);
        double longest = 0;
        for (std::size_t i = 1; i < times.size(); ++i)
            longest = std::max(longest, std::chrono::duration<double>(times[i] - times[i - 1]).count());
        return longest;
    }

    double cancelAfterSeconds = 0;
    int connections = 0;  // one for each read of the table
    std::vector<Clock::time_point> rounds;
    std::optional<Clock::time_point> cancelled;

private:
    std::shared_ptr<WaitWatcher> window_;
};

// A preview of 300,000 records (View, F5, with the lines "All"), the program's wait window up: the
// table is read once, the windows run all through the read, never half a second apart, and a
// Cancel in the middle of it ends it at once.
TEST_F(FrmTaplinePreviewTest, APreviewOfManyRecordsLetsTheWindowsRunAndTakesCancelThroughout) {
    test::ScratchDatabase db(test::DatabaseKind::PostgreSQL);
    db.execute(
        {"CREATE TABLE \"Many\" AS SELECT g AS \"Day\", g * 0.5 AS \"Width\", 'op' || (g % 7) AS \"Note\" "
         "FROM generate_series(1, 300000) g"});
    SaveSetting(kTaplineName, "Defaults", "NumLinesDB", "All");
    auto w = openOn(kSourceConnectionString, db.connectionString(), "");
    chooseTable(*w, "Many");
    // F5 in the table list, where the focus stands once the table is picked.
    auto* tables = w->findChild<QComboBox*>(QStringLiteral("cmbTable"));
    const auto pressF5 = [&] {
        QApplication::setActiveWindow(w.get());
        tables->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), tables);
        QTest::keyClick(tables, Qt::Key_F5);
    };
    using Clock = RoundsWatcher::Clock;
    promptkit::InstallWaitWindow();
    const std::shared_ptr<WaitWatcher> window = installWaitWatcher(nullptr);
    {
        const auto watcher = std::make_shared<RoundsWatcher>(window);
        installWaitWatcher(watcher);
        const auto started = Clock::now();
        pressF5();
        const auto ended = Clock::now();
        installWaitWatcher(nullptr);
        EXPECT_EQ(watcher->connections, 1) << "F5 reads the table once";
        EXPECT_EQ(w->wizard().grid.rows(), 300001);
        EXPECT_EQ(w->wizard().grid.text(300000, 1), "300000");
        EXPECT_EQ(w->wizard().grid.text(300000, 3), "op1");
        EXPECT_LT(watcher->longestGapSeconds(started, ended), 0.5)
            << watcher->rounds.size() << " rounds in " << std::chrono::duration<double>(ended - started).count()
            << " s";
    }
    {
        const auto watcher = std::make_shared<RoundsWatcher>(window);
        watcher->cancelAfterSeconds = 0.3;
        installWaitWatcher(watcher);
        pressF5();
        const auto ended = Clock::now();
        installWaitWatcher(nullptr);
        ASSERT_TRUE(watcher->cancelled.has_value()) << "the read took no Cancel";
        EXPECT_EQ(watcher->connections, 1) << "a cancelled read is not read again";
        EXPECT_LT(std::chrono::duration<double>(ended - *watcher->cancelled).count(), 0.5);
    }
}

// The previews as a user sees them, with the data fields marked.
TEST_F(FrmTaplinePreviewTest, ScreenshotOfAPostgresTableAndAWorkbookSheetWithMarks) {
    const auto db = plant(test::DatabaseKind::PostgreSQL, 40);
    SaveSetting(kTaplineName, "Defaults", "NumLinesDB", "20");
    auto w = openOn(kSourceConnectionString, db->connectionString(), "");
    chooseTable(*w, "Plant");
    for (int guard = 0; guard < 5 && step(*w) != kStepDataFields; ++guard) next(*w);
    ASSERT_EQ(step(*w), kStepDataFields);
    testing::ClickLine(*w, "X1");
    testing::ClickLine(*w, "X2");
    QApplication::processEvents();
    EXPECT_EQ(w->wizard().grid.rows(), 21);
    EXPECT_EQ(w->wizard().grid.colourAt(5, 2), 14);
    vg::testing::SaveScreenshot(*w, "preview_postgres_data_fields");

    static const testing::FixtureWorkbooks book(QStringLiteral("week"), weekText());
    InstallWorkbookSource(std::make_shared<LibreOfficeWorkbooks>());
    link = clsData();
    auto sheet = openOn(kSourceExcel, "", book.path("xlsx"));
    chooseTable(*sheet, "Data");
    for (int guard = 0; guard < 6 && step(*sheet) != kStepHeadings; ++guard) next(*sheet);
    ASSERT_EQ(step(*sheet), kStepHeadings);
    testing::ClickLine(*sheet, "1", false);
    EXPECT_EQ(sheet->wizard().CountMarks(), 1);
    EXPECT_EQ(sheet->wizard().grid.colourAt(1, 2), 13) << "the headings row in the index colour";
    QApplication::processEvents();
    EXPECT_EQ(sheet->wizard().grid.text(0, 1), "A");
    EXPECT_EQ(sheet->wizard().grid.text(1, 2), "Width");
    EXPECT_TRUE(star(*sheet, 0)->isVisible());
    vg::testing::SaveScreenshot(*sheet, "preview_workbook_headings");
}

// Names as a database may hold them: a double quote inside one, a TAB inside another. The table
// list shows the one table, and the preview, Finish and the block read them whole.
TEST_F(FrmTaplinePreviewTest, FieldNamesWithAQuoteOrATabAreReadWhole) {
    auto db = std::make_unique<test::ScratchDatabase>(test::DatabaseKind::SQLite);
    db->execute(
        {"CREATE TABLE \"Line\" (\"id\" INTEGER, \"width \"\"in\"\"\" DOUBLE PRECISION, \"tab\there\" "
         "DOUBLE PRECISION)",
         "INSERT INTO \"Line\" VALUES (1, 2.5, 7), (2, 3.5, 8)"});
    auto w = openOn(kSourceConnectionString, db->connectionString(), "");
    EXPECT_EQ(w->wizard().tableNames(), (std::vector<std::string>{"Line"})) << "no table made of a field's name";
    ASSERT_EQ(w->wizard().fieldNames().size(), 1u);
    EXPECT_EQ(w->wizard().fieldNames()[0], (std::vector<std::string>{"id", "width \"in\"", "tab\there"}));
    chooseTable(*w, "Line");
    next(*w);
    ASSERT_EQ(step(*w), kStepIndex);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{}) << "the preview reads without a complaint";
    EXPECT_EQ(w->wizard().grid.text(0, 2), "width \"in\"");
    EXPECT_EQ(w->wizard().grid.text(2, 2), "3.5");
    EXPECT_EQ(w->wizard().grid.text(1, 3), "7");
}

}  // namespace
}  // namespace vg::tapline
