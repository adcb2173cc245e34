// The data wizard walked as a user walks it: File > Attach External Data ... in the main window,
// the connection wizard answered with a database table or a workbook sheet, then every step of
// the data wizard's window by mouse clicks and keys, to Finish and the chart; the chart's values
// are the source's.
#include <libgen.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/components/component_registry.h"
#include "promptkit/preset_answers.h"
#include "tests/support/build_paths.h"
#include "tests/support/scratch_databases.h"
#include "tests/support/screenshots.h"
#include "tests/support/when_shown.h"
#include "tests/tapline/workbooks/fixture_workbooks.h"
#include "tests/varigram/mainwindow/window_fixture.h"
#include "varigram/model/working_chart.h"

namespace vg::testing {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The source of a road: a table of one of the databases, or a sheet of a workbook LibreOffice
// made.
enum class Source { SQLite, PostgreSQL, MariaDB, Xlsx, Ods };

bool isWorkbook(Source s) { return s == Source::Xlsx || s == Source::Ods; }

// Runs the action once the predicate holds, from within whatever event loop is running then;
// fails the test when it has not held after a minute.
void whenTrue(std::function<bool()> holds, std::function<void()> action, const char* what) {
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    auto look = std::make_shared<std::function<void()>>();
    *look = [=] {
        if (holds()) return action();
        if (since->elapsed() > 60000) {
            ADD_FAILURE() << what << " never came";
            return;
        }
        QTimer::singleShot(10, *look);
    };
    QTimer::singleShot(0, *look);
}

QWidget* shownWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
    return nullptr;
}

template <class W = QWidget>
W* control(QWidget& window, const char* name) {
    W* found = window.findChild<W*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void click(QWidget* w) {
    ASSERT_NE(w, nullptr);
    if (auto* option = qobject_cast<QAbstractButton*>(w); option && option->isCheckable())
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    else
        QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
}

// An entry of a list picked as a user picks it: the list opened, the entry clicked.
void pick(QWidget& window, const char* list, const char* entry) {
    auto* box = control<QComboBox>(window, list);
    ASSERT_NE(box, nullptr);
    const int row = box->findText(QLatin1String(entry));
    ASSERT_GE(row, 0) << list << ": " << entry;
    box->showPopup();  // as the mouse on its arrow opens it
    QAbstractItemView* popup = box->view();
    ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));
    const QModelIndex item = popup->model()->index(row, 0);
    popup->scrollTo(item);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(item).center());
    QTest::qWaitFor([popup] { return !popup->isVisible(); });
    QApplication::processEvents();
}

// ---- The connection wizard, answered as a user answers it --------------------------------

// The open-file dialog answered with the file once it shows.
void answerFileDialog(const std::string& file) {
    whenShown("CMDialog1", [file](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(qs(file));
        QMetaObject::invokeMethod(dialog, &QDialog::accept);
    });
}

void chooseKind(QWidget& conn, const char* kind) {
    auto* kinds = control<QComboBox>(conn, "cmbDataBases");
    const int row = kinds->findText(QLatin1String(kind));
    ASSERT_GE(row, 0) << kind;
    kinds->setFocus();
    kinds->setCurrentIndex(row);
    Q_EMIT kinds->activated(row);
    QApplication::processEvents();
}

// The source chosen in the connection wizard: a workbook by its kind's option and the file, an
// SQLite file by its kind, a server's database by the whole connection string.
void connectTo(QWidget& conn, Source source, const std::string& fileOrString, bool slicing = false) {
    switch (source) {
        case Source::Xlsx:
        case Source::Ods:
            click(control(conn, source == Source::Xlsx ? "optLinkToExcelFile" : "optLinkToLotus123File"));
            answerFileDialog(fileOrString);
            click(control(conn, "cmdNext"));
            break;
        case Source::SQLite:
            click(control(conn, "optLinkviaCombo"));
            chooseKind(conn, "SQLite3");
            answerFileDialog(fileOrString);
            click(control(conn, "cmdNext"));
            // The file's arguments as they stand, when the wizard shows them.
            if (control(conn, "fraConnectionString")->isVisible()) click(control(conn, "cmdNext"));
            ASSERT_TRUE(control(conn, "fraTableOrSQLStoredProc")->isVisible());
            if (slicing) click(control(conn, "optSlicing"));
            click(control(conn, "cmdNext"));  // the rows of a table, or sliced
            break;
        case Source::PostgreSQL:
        case Source::MariaDB:
            click(control(conn, "optLinkviaCombo"));
            whenShown("frmConnStringEditor", [fileOrString](QWidget* editor) {
                control<QPlainTextEdit>(*editor, "txtConnectionString")->setPlainText(qs(fileOrString));
                click(control(*editor, "cmdOK"));
            });
            chooseKind(conn, "Other (no filename)");
            click(control(conn, "cmdNext"));
            ASSERT_TRUE(control(conn, "fraTableOrSQLStoredProc")->isVisible());
            if (slicing) click(control(conn, "optSlicing"));
            click(control(conn, "cmdNext"));  // the rows of a table, or sliced
            break;
    }
}

// ---- The data wizard's steps ---------------------------------------------------------------

// The steps as their instructions name them.
std::string stepOnScreen(QWidget& wizard) {
    auto* description = wizard.findChild<QLabel*>(QStringLiteral("lblDescription"));
    if (description == nullptr || !description->isVisible()) return "";
    const std::string text = description->text().toStdString();
    const std::pair<const char*, const char*> steps[] = {
        {"containing the data you wish to attach", "table"},
        {"HORIZONTALLY in rows", "direction"},
        {"INDEX (AUTONUMBER)", "index"},
        {"HEADINGS", "headings"},
        {"containing the LABELS", "labels"},
        {"containing your DATA", "data"},
        {"CHART TYPE", "chart type"},
        {"SAMPLE SIZE for the analysis", "pareto sample size"},
        {"Please select which of the data", "sample size"},
        {"select the FIRST", "first"},
        {"select the LAST", "last"},
        {"For UPDATING", "updating"},
        {"a FILTER can be applied", "filter"},
        {"titles are to be created", "titles"},
        {"ready to read the data", "ready"},
        {"QUESTION MARKS", "question marks"},
        {"containing the COMMENTS", "comments"},
        {"containing the SYMBOLS", "symbols"},
        {"LOG NUMBERS", "log numbers"},
        {"FOR THE ADVANCED USER ONLY", "sql"},
    };
    for (const auto& [words, step] : steps)
        if (text.find(words) != std::string::npos) return step;
    return "?";
}

QTableView* grid(QWidget& wizard) { return control<QTableView>(wizard, "fgrdData"); }

// A user's click on a data cell of the line: a column by its heading, a row by its label.
void clickLine(QWidget& wizard, const std::string& name, bool column = true) {
    QTableView* view = grid(wizard);
    ASSERT_TRUE(view->isVisible());
    const Qt::Orientation along = column ? Qt::Horizontal : Qt::Vertical;
    const int count = column ? view->model()->columnCount() : view->model()->rowCount();
    int line = -1;
    for (int i = 0; i < count && line < 0; ++i)
        if (view->model()->headerData(i, along).toString() == qs(name)) line = i;
    ASSERT_GE(line, 0) << name;
    const QModelIndex cell = column ? view->model()->index(0, line) : view->model()->index(line, 0);
    view->scrollTo(cell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    QApplication::processEvents();
}

// How a road leaves a step: the Next button clicked, its access key, Enter, or Back.
enum class Press { Click, AltN, Enter, Back };

void press(QWidget& wizard, Press how) {
    auto* button = control<QPushButton>(wizard, how == Press::Back ? "cmdBack" : "cmdNext");
    ASSERT_TRUE(button->isVisible());
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString() << " is grey on the " << stepOnScreen(wizard)
                                     << " step";
    switch (how) {
        case Press::Click:
        case Press::Back: QTest::mouseClick(button, Qt::LeftButton); break;
        case Press::AltN:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
            // An access key presses its button as a click shown on screen, a moment later.
            QTest::qWait(150);
            break;
        case Press::Enter: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); break;
    }
    QApplication::processEvents();
}

// One step of a road: the step expected on screen, what the user does there, and how the step
// is left (the last step of a road is left with Finish).
struct Step {
    std::string name;
    std::function<void(QWidget&)> act = {};
    Press press = Press::Click;
};

Step mark(const std::string& step, std::vector<std::string> lines, Press how = Press::Click) {
    return {step,
            [lines](QWidget& w) {
                for (const std::string& line : lines) clickLine(w, line);
            },
            how};
}
Step markRows(const std::string& step, std::vector<std::string> lines, Press how = Press::Click) {
    return {step,
            [lines](QWidget& w) {
                for (const std::string& line : lines) clickLine(w, line, false);
            },
            how};
}
Step pass(const std::string& step, Press how = Press::Click) { return {step, {}, how}; }
Step option(const std::string& step, std::vector<const char*> names, Press how = Press::Click) {
    return {step,
            [names](QWidget& w) {
                for (const char* name : names) click(control(w, name));
            },
            how};
}

// ---- The roads -----------------------------------------------------------------------------

// A road: the source of its kind holding the table "plant" (a sheet of that name in a
// workbook, its headings in row 1), the steps after the table step, and what the chart must
// hold afterwards.
struct Road {
    std::string name;
    Source source;
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    std::vector<Step> steps;
    std::function<void(const WorkingChart&)> check;
};

std::ostream& operator<<(std::ostream& out, const Road& road) { return out << road.name; }

std::vector<double> values(const BoundedArray<Single>& data, Long first, Long last) {
    std::vector<double> v;
    for (Long i = first; i <= last; ++i) v.push_back(data.at(i));
    return v;
}

// The steps every road goes through after its data fields, up to the ready step.
std::vector<Step> toReady(std::vector<Step> steps, bool workbook, Press how = Press::Click) {
    for (Step s : {pass("first", how), pass("last", how), option("updating", {"optUpdating(0)"}, how)})
        steps.push_back(s);
    if (workbook) steps.push_back(pass("filter", how));
    steps.push_back(pass("titles", how));
    steps.push_back(pass("ready", how));
    return steps;
}
std::vector<Step> then(std::vector<Step> steps, const std::vector<Step>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

const std::vector<std::string> kSingleHeadings = {"day", "width"};
const std::vector<std::vector<std::string>> kSingleRows = {{"1", "10.5"}, {"2", "11.25"}, {"3", "9.75"}, {"4", "12"}};
const std::vector<std::string> kSubGroupHeadings = {"id", "x1", "x2", "x3", "note"};
const std::vector<std::vector<std::string>> kSubGroupRows = {
    {"1", "5", "6", "7", "first"}, {"2", "8", "9", "10", "second"}, {"3", "11", "12", "13", "third"}};
const std::vector<std::string> kProportionHeadings = {"id", "defectives", "inspected"};
const std::vector<std::vector<std::string>> kProportionRows = {{"1", "3", "50"}, {"2", "5", "60"}, {"3", "2", "40"}};
const std::vector<std::string> kParetoHeadings = {"id", "scratches", "dents", "chips", "total"};
const std::vector<std::vector<std::string>> kParetoRows = {{"1", "4", "2", "1", "20"}, {"2", "6", "3", "0", "30"}};

void isSingleValues(const WorkingChart& c) {
    EXPECT_EQ(c.CType, -1);
    EXPECT_EQ(values(c.XData, 0, c.TNVal), (std::vector<double>{10.5, 11.25, 9.75, 12}));
}
void isSubGroups(const WorkingChart& c) {
    EXPECT_EQ(c.CType, -3);
    EXPECT_EQ(c.NSam, 2);
    EXPECT_EQ(values(c.XData, 0, c.TNVal), (std::vector<double>{5, 6, 7, 8, 9, 10, 11, 12, 13}));
}
// A p chart holds its sample sizes in the first data field, a u chart its interval lengths in
// the second.
void isProportions(const WorkingChart& c, Integer type) {
    EXPECT_EQ(c.CType, type);
    ASSERT_EQ(c.TNVal, 2);
    const std::vector<double> counts = {3, 5, 2}, sizes = {50, 60, 40};
    EXPECT_EQ(values(c.XData, 0, 2), type == -4 ? sizes : counts);
    EXPECT_EQ(values(c.RData, 0, 2), type == -4 ? counts : sizes);
}
void isPareto(const WorkingChart& c, bool sampleSize) {
    EXPECT_EQ(c.ParetoNumber, 3);
    ASSERT_EQ(c.TNVal, 1);
    EXPECT_EQ(values(c.XData, 500, 505), (std::vector<double>{4, 2, 1, 6, 3, 0}));
    if (sampleSize) {
        EXPECT_EQ(c.XDataI.at(500), 20);
        EXPECT_EQ(c.XDataI.at(501), 30);
    } else {
        EXPECT_EQ(values(c.XData, 0, 1), (std::vector<double>{7, 9}));
    }
}

std::vector<Road> roads() {
    std::vector<Road> r;
    // ---- a database table
    r.push_back({"SqliteSingleValuesWithNoOptionalStep", Source::SQLite, kSingleHeadings, kSingleRows,
                 toReady({mark("index", {"day"}), pass("labels"), mark("data", {"width"})}, false),
                 [](const WorkingChart& c) {
                     isSingleValues(c);
                     EXPECT_EQ(c.ExDataChartFields.at(0), "width");
                 }});
    r.push_back({"PostgresSubGroupsWithEveryOptionalStepByKeys", Source::PostgreSQL, kSubGroupHeadings, kSubGroupRows,
                 then(toReady({mark("index", {"id"}, Press::AltN), mark("labels", {"note"}, Press::AltN),
                               mark("data", {"x1", "x2", "x3"}, Press::AltN),
                               option("chart type", {"optChartType(0)"}, Press::AltN)},
                              false, Press::AltN),
                      {pass("question marks", Press::AltN), pass("comments", Press::AltN), pass("symbols", Press::AltN),
                       pass("log numbers", Press::AltN), pass("sql")}),
                 [](const WorkingChart& c) {
                     isSubGroups(c);
                     EXPECT_EQ(c.HAxL.at(0), "first");
                 }});
    r.push_back({"MariaDbPChartWithItsSampleSizeAndBackAndNext", Source::MariaDB, kProportionHeadings, kProportionRows,
                 toReady({mark("index", {"id"}, Press::Enter), pass("labels", Press::Enter),
                          mark("data", {"defectives", "inspected"}, Press::Enter),
                          option("chart type", {"optChartType(1)"}, Press::Back), pass("data", Press::Enter),
                          pass("chart type", Press::Enter), mark("sample size", {"inspected"}, Press::Enter)},
                         false, Press::Enter),
                 [](const WorkingChart& c) { isProportions(c, -4); }});
    r.push_back({"SqliteUChartWithItsIntervalLength", Source::SQLite, kProportionHeadings, kProportionRows,
                 toReady({mark("index", {"id"}), pass("labels"), mark("data", {"defectives", "inspected"}),
                          option("chart type", {"optChartType(2)"}), mark("sample size", {"inspected"})},
                         false),
                 [](const WorkingChart& c) { isProportions(c, -5); }});
    r.push_back({"PostgresParetoWithASampleSize", Source::PostgreSQL, kParetoHeadings, kParetoRows,
                 toReady({mark("index", {"id"}), pass("labels"), mark("data", {"scratches", "dents", "chips", "total"}),
                          option("chart type", {"optChartType(3)"}),
                          option("pareto sample size", {"optParetoSamSize(1)"}), mark("sample size", {"total"})},
                         false),
                 [](const WorkingChart& c) { isPareto(c, true); }});
    // ---- a workbook sheet, its headings in row 1
    r.push_back(
        {"XlsxSingleValuesWithHeadingsAndLabels", Source::Xlsx, kSingleHeadings, kSingleRows,
         toReady({pass("direction"), markRows("headings", {"1"}), mark("labels", {"A"}), mark("data", {"B"})}, true),
         isSingleValues});
    r.push_back({"OdsSubGroupsWithTheOptionalStepsPassedByKeys", Source::Ods, kSubGroupHeadings, kSubGroupRows,
                 then(toReady({pass("direction", Press::AltN), markRows("headings", {"1"}, Press::AltN),
                               pass("labels", Press::AltN), mark("data", {"B", "C", "D"}, Press::AltN),
                               option("chart type", {"optChartType(0)"}, Press::AltN)},
                              true, Press::AltN),
                      {pass("question marks", Press::AltN), pass("comments", Press::AltN), pass("symbols", Press::AltN),
                       pass("log numbers")}),
                 isSubGroups});
    r.push_back({"XlsxPChartWithItsSampleSize", Source::Xlsx, kProportionHeadings, kProportionRows,
                 toReady({pass("direction"), markRows("headings", {"1"}), pass("labels"), mark("data", {"B", "C"}),
                          option("chart type", {"optChartType(1)"}), mark("sample size", {"C"})},
                         true),
                 [](const WorkingChart& c) { isProportions(c, -4); }});
    r.push_back({"OdsUChartWithBackAndNext", Source::Ods, kProportionHeadings, kProportionRows,
                 toReady({pass("direction"), markRows("headings", {"1"}), pass("labels", Press::Back), pass("headings"),
                          pass("labels"), mark("data", {"B", "C"}), option("chart type", {"optChartType(2)"}),
                          mark("sample size", {"C"})},
                         true),
                 [](const WorkingChart& c) { isProportions(c, -5); }});
    r.push_back(
        {"XlsxParetoWithoutASampleSize", Source::Xlsx, kParetoHeadings, kParetoRows,
         toReady({pass("direction"), markRows("headings", {"1"}), pass("labels"), mark("data", {"B", "C", "D"}),
                  option("chart type", {"optChartType(3)"}), option("pareto sample size", {"optParetoSamSize(0)"})},
                 true),
         [](const WorkingChart& c) { isPareto(c, false); }});
    return r;
}

// ---- The walk ------------------------------------------------------------------------------

bool isNumber(const std::string& text) {
    bool number = false;
    QString::fromStdString(text).toDouble(&number);
    return number;
}

class AttachWalkTest : public MainWindowTest, public ::testing::WithParamInterface<Road> {
protected:
    void SetUp() override {
        // The main window's fixture installs the program's own services as its start-up does;
        // the components fill their own seams as the program loads them.
        MainWindowTest::SetUp();
        std::string program = test::ProgramPath();
        SetComponentFolder(ComponentFolderOfProgram(std::string(::dirname(program.data())) + "/"));
        SetComponentListing([] { return std::vector<std::string>{"Tapline", "Hookup"}; });
    }
    void TearDown() override {
        SetComponentListing({});
        SetComponentFolder("");
        db_.reset();
        workbooks_.reset();
        MainWindowTest::TearDown();
    }

    // The table "plant" of the road, in a database or a workbook of its kind; the SQLite file's
    // name, a server's connection string, or the workbook's file.
    std::string makeSource(const Road& road) {
        if (isWorkbook(road.source)) {
            QString table = QStringLiteral("<table:table table:name=\"plant\"><table:table-row>");
            for (const std::string& h : road.headings) table += tapline::testing::FlatCell(qs(h));
            table += QStringLiteral("</table:table-row>");
            for (const auto& row : road.rows) {
                table += QStringLiteral("<table:table-row>");
                for (const std::string& cell : row) table += tapline::testing::FlatCell(qs(cell));
                table += QStringLiteral("</table:table-row>");
            }
            table += QStringLiteral("</table:table>");
            workbooks_ = std::make_unique<tapline::testing::FixtureWorkbooks>(qs(road.name),
                                                                              tapline::testing::FlatSpreadsheet(table));
            return workbooks_->path(road.source == Source::Xlsx ? "xlsx" : "ods");
        }
        const test::DatabaseKind kind = road.source == Source::SQLite       ? test::DatabaseKind::SQLite
                                        : road.source == Source::PostgreSQL ? test::DatabaseKind::PostgreSQL
                                                                            : test::DatabaseKind::MariaDB;
        db_ = std::make_unique<test::ScratchDatabase>(kind);
        std::string columns;
        for (std::size_t k = 0; k < road.headings.size(); ++k) {
            const bool text = !isNumber(road.rows.front()[k]);
            columns += (k ? ", " : "") + road.headings[k] + (text ? " VARCHAR(40)" : " DOUBLE PRECISION");
        }
        std::vector<std::string> statements = {"CREATE TABLE plant (" + columns + ")"};
        for (const auto& row : road.rows) {
            std::string cells;
            for (const std::string& cell : row)
                cells += (cells.empty() ? "" : ", ") + (isNumber(cell) ? cell : "'" + cell + "'");
            statements.push_back("INSERT INTO plant VALUES (" + cells + ")");
        }
        db_->execute(statements);
        const std::string& connection = db_->connectionString();
        if (road.source != Source::SQLite) return connection;
        const std::size_t from = connection.find("Database=") + 9;
        return connection.substr(from, connection.find(';', from) - from);
    }

    // Walks the road: the connection wizard answered, the table or sheet picked, each step
    // checked and done; then the data wizard must have closed with the chart read.
    // The menu item is the File menu's Attach External Data ..., or another that runs the wizard.
    void walk(const Road& road, const std::string& shots = "", const char* item = "mnufileitem_10") {
        const std::string source = makeSource(road);
        whenShown("frmConnWizard", [&road, source](QWidget* conn) { connectTo(*conn, road.source, source); });
        bool walked = false;
        whenTrue(
            [] {
                QWidget* w = shownWindow("frmTapline");
                return w != nullptr && stepOnScreen(*w) == "table";
            },
            [&] {
                QWidget& w = *shownWindow("frmTapline");
                QApplication::setActiveWindow(&w);
                walkSteps(w, road.steps, shots);
                walked = true;
                if (w.isVisible()) static_cast<QDialog&>(w).reject();
            },
            "the table step");
        choose("mnuFile", item);
        EXPECT_TRUE(walked);
        EXPECT_EQ(shownWindow("frmTapline"), nullptr);
    }

    void walkSteps(QWidget& w, const std::vector<Step>& road, const std::string& shots) {
        auto* tables = control<QComboBox>(w, "cmbTable");
        tables->setFocus();
        const int entry = tables->findText(QStringLiteral("plant"));
        ASSERT_GE(entry, 0);
        // A user picks the table from the list with the keys.
        while (tables->currentIndex() != entry) QTest::keyClick(tables, Qt::Key_Down);
        if (!shots.empty()) SaveScreenshot(w, (shots + "_01_table").c_str());
        press(w, Press::Click);
        int shot = 2;
        for (const Step& step : road) {
            ASSERT_EQ(stepOnScreen(w), step.name);
            if (step.act) step.act(w);
            if (!shots.empty()) {
                SaveScreenshot(w,
                               (shots + "_" + (shot < 10 ? "0" : "") + std::to_string(shot) + "_" + step.name).c_str());
                ++shot;
            }
            if (::testing::Test::HasFatalFailure()) return;
            if (&step == &road.back()) break;
            press(w, step.press);
            if (::testing::Test::HasFatalFailure()) return;
        }
        auto* finish = control<QPushButton>(w, "cmdFinish");
        ASSERT_TRUE(finish->isEnabled());
        QTest::mouseClick(finish, Qt::LeftButton);
    }

    void slice(const Road& road, const std::function<void(QWidget&)>& fillPercentageWindow);

    std::unique_ptr<test::ScratchDatabase> db_;
    std::unique_ptr<tapline::testing::FixtureWorkbooks> workbooks_;
};

TEST_P(AttachWalkTest, TheRoadEndsWithTheSourcesValuesInTheChart) {
    start();
    // Under Xvfb every step of the road is kept as a picture.
    walk(GetParam(), GetParam().name);
    if (HasFatalFailure()) return;
    GetParam().check(workingChart());
}

// Multiple make from the File menu over a chart shown of 25 points, making two charts of 40
// records: the main window shows the chart shown again, whole, and the run says what it made.
TEST_F(AttachWalkTest, AMultipleMakeFromTheFileMenuShowsTheChartShownAgainAfterwards) {
    const std::string before = chart("before.vgc", -1, 25, 1, "Before");
    start({before});
    ASSERT_EQ(window->statusPanel(QStringLiteral("numdata"))->text(), QStringLiteral("Number of Data = 25"));
    const std::string made = folder + "/made";
    std::filesystem::create_directory(made);
    whenShown("frmChooseFolder", [made](QWidget* chooser) {
        auto* typed = control<QLineEdit>(*chooser, "txtFolder");
        typed->setFocus();
        typed->selectAll();
        QTest::keyClicks(typed, qs(made));
        click(control(*chooser, "cmdOK"));
    });
    Road road{"MultipleMake", Source::SQLite, {"id", "width", "height"}, {}, {}, {}};
    for (int i = 1; i <= 40; ++i)
        road.rows.push_back({std::to_string(i), std::to_string(i) + ".5", std::to_string(100 + i)});
    // A run ends at the ready step; its titles must name the field, which the step ticks for the
    // user the first time.
    road.steps = {mark("index", {"id"}), pass("labels"), mark("data", {"width", "height"}),
                  pass("first"),         pass("last"),   option("updating", {"optUpdating(0)"}),
                  pass("titles"),        pass("titles"), pass("ready")};
    walk(road, "", "mnufileitem_12");
    if (HasFatalFailure()) return;
    EXPECT_EQ(workingChart().Title.at(0), "Before");
    EXPECT_EQ(window->statusPanel(QStringLiteral("numdata"))->text().toStdString(), "Number of Data = 25")
        << "the chart shown, not the last one made";
    EXPECT_EQ(window->statusPanel(QStringLiteral("attachment"))->text().toStdString(), "No Attachment");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(made)) files += entry.path().extension() == ".Vgc";
    EXPECT_EQ(files, 2);
    EXPECT_TRUE(host.sawText("Finished making Varigram files in folder:\r\n" + made));
}

// The slicing road to the percentage window: the connection wizard's "Cut, Dice, and Slice the
// data ...", the slicing dialog's table and labels field "line", the percentage details filled by
// the given hand, and the chart the dialog makes.
void AttachWalkTest::slice(const Road& road, const std::function<void(QWidget&)>& fillPercentageWindow) {
    start();
    const std::string source = makeSource(road);
    const Source kind = road.source;
    whenShown("frmConnWizard", [kind, source](QWidget* conn) { connectTo(*conn, kind, source, true); });
    bool sliced = false;
    const std::string name = road.name;
    whenShown("frmSlicing", [&sliced, name, fillPercentageWindow](QWidget* slicing) {
        pick(*slicing, "cmbTable", "plant");
        pick(*slicing, "cmbLabelsField", "line");
        whenShown("frmExpr2Vars", [name, fillPercentageWindow](QWidget* percentage) {
            fillPercentageWindow(*percentage);
            SaveScreenshot(*percentage, (name + "_2_percentage_window").c_str());
            click(control(*percentage, "OKButton"));
        });
        click(control(*slicing, "cmdExprDetails"));
        EXPECT_TRUE(control<QRadioButton>(*slicing, "optExpr2Vars")->isChecked());
        SaveScreenshot(*slicing, (name + "_1_slicing").c_str());
        sliced = true;
        click(control(*slicing, "cmdOK"));
    });
    choose("mnuFile", "mnufileitem_10");
    EXPECT_TRUE(sliced);
}

// The chart of each line's share, largest first (the labels are no dates); a chart drawn as bars
// keeps its size, the points after the lines' empty.
void isSharesOfLines(const WorkingChart& c, const std::vector<double>& shares, const std::vector<std::string>& lines) {
    ASSERT_GE(c.TNVal, static_cast<Integer>(shares.size()));
    const auto last = static_cast<Integer>(shares.size() - 1);
    EXPECT_EQ(values(c.XData, 0, last), shares);
    EXPECT_EQ(c.XDataI.at(last + 1), 0);
    for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(c.HAxL.at(k), lines[k]) << k;
}

// The data in two columns: each line's failures over the total made.
TEST_F(AttachWalkTest, ASlicedTableGivesAChartOfPercentagesFromThePercentageWindow) {
    slice({"Percentages",
           Source::SQLite,
           {"line", "made", "failed"},
           {{"A", "6", "1"}, {"B", "8", "4"}, {"A", "4", "1"}, {"C", "20", "1"}},
           {},
           {}},
          [](QWidget& percentage) {
              auto* tabs = control<QTabWidget>(percentage, "ssTabVariables");
              QTabBar* bar = tabs->tabBar();
              QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());  // two columns
              pick(percentage, "cmb2ColsXData", "failed");
              pick(percentage, "cmb2ColsYData", "made");
              click(control(percentage, "opt2ColsTotal"));
          });
    if (HasFatalFailure()) return;
    isSharesOfLines(workingChart(), {50, 20, 5}, {"B", "A", "C"});
}

// The data in one column, the entries that identify it in another: each line's units that
// failed over all its units, the entries read from the server by the window's button.
TEST_F(AttachWalkTest, ASlicedTableCollatesTheEntriesOfOneColumnIntoPercentages) {
    slice({"PercentagesOfOneColumn",
           Source::PostgreSQL,
           {"line", "result", "units"},
           {{"A", "fail", "1"},
            {"A", "pass", "3"},
            {"B", "fail", "2"},
            {"A", "fail", "4"},
            {"B", "pass", "2"},
            {"C", "pass", "9"},
            {"C", "fail", "1"},
            {"C", "Fail", "5"}},
           {},
           {}},
          [](QWidget& percentage) {
              pick(percentage, "cmb1ColEntryField", "result");
              click(control(percentage, "cmd1ColFillList"));
              pick(percentage, "cmb1ColCriteria", "equal to");
              pick(percentage, "cmb1ColEntryText", "fail");
              pick(percentage, "cmb1ColDataField", "units");
          });
    if (HasFatalFailure()) return;
    // A: 5 of 8; B: 2 of 4; C: 1 of 15, an entry in other letters being another entry.
    isSharesOfLines(workingChart(), {62.5, 50, static_cast<Single>(100.0 / 15)}, {"A", "B", "C"});
}

INSTANTIATE_TEST_SUITE_P(Roads, AttachWalkTest, ::testing::ValuesIn(roads()),
                         [](const ::testing::TestParamInfo<Road>& road) { return road.param.name; });

}  // namespace
}  // namespace vg::testing
