// The data wizard walked as a user walks it, from the main window's File menu: the connection
// wizard answered with a database table or a workbook sheet as a user answers it, then the data
// wizard's steps by mouse clicks and keys. What the tests of these roads share.
#pragma once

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
#include <QTableView>
#include <QTest>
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
#include "tests/tapline/slicing_dialog/slicing_dialog_driving.h"
#include "tests/tapline/workbooks/fixture_workbooks.h"
#include "tests/varigram/mainwindow/window_fixture.h"
#include "varigram/model/working_chart.h"

namespace vg::testing {

// The user's hand on the windows of a road, and the fixture that makes its source.
namespace attach_walk {

inline QString qs(const std::string& text) { return QString::fromStdString(text); }

// The source of a road: a table of one of the databases, or a sheet of a workbook LibreOffice
// made.
enum class Source { SQLite, PostgreSQL, MariaDB, Xlsx, Ods };

inline bool isWorkbook(Source s) { return s == Source::Xlsx || s == Source::Ods; }

// Runs the action once the predicate holds, from within whatever event loop is running then;
// fails the test when it has not held after a minute.
inline void whenTrue(std::function<bool()> holds, std::function<void()> action, const char* what) {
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

inline QWidget* shownWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
    return nullptr;
}

template <class W = QWidget>
inline W* control(QWidget& window, const char* name) {
    W* found = window.findChild<W*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

inline void click(QWidget* w) {
    ASSERT_NE(w, nullptr);
    if (auto* option = qobject_cast<QAbstractButton*>(w); option && option->isCheckable())
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    else
        QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
}

// An entry of a list picked as a user picks it: the list opened, the entry clicked.
inline void pick(QWidget& window, const char* list, const char* entry) {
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
inline void answerFileDialog(const std::string& file) {
    whenShown("CMDialog1", [file](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(qs(file));
        QMetaObject::invokeMethod(dialog, &QDialog::accept);
    });
}

inline void chooseKind(QWidget& conn, const char* kind) {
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
inline void connectTo(QWidget& conn, Source source, const std::string& fileOrString, bool slicing = false) {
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

// The multiple make's folder dialog answered as a user answers it: the folder typed over the one
// it offers, then OK.
inline void answerFolderChoice(const std::string& folder) {
    whenShown("frmChooseFolder", [folder](QWidget* chooser) {
        auto* typed = control<QLineEdit>(*chooser, "txtFolder");
        typed->setFocus();
        typed->selectAll();
        QTest::keyClicks(typed, qs(folder));
        click(control(*chooser, "cmdOK"));
    });
}

// ---- The data wizard's steps ---------------------------------------------------------------

// The steps as their instructions name them.
inline std::string stepOnScreen(QWidget& wizard) {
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

// The texts of the boxes the components showed since the last call.
inline std::vector<std::string> takeShownBoxTexts() {
    std::vector<std::string> texts;
    for (const promptkit::ShownBox& box : promptkit::shownBoxes()) texts.push_back(box.text);
    promptkit::clearShownBoxes();
    return texts;
}

// The data wizard is on screen at its table step.
inline bool tableStepShown() {
    QWidget* w = shownWindow("frmTapline");
    return w != nullptr && stepOnScreen(*w) == "table";
}

inline QTableView* grid(QWidget& wizard) { return control<QTableView>(wizard, "fgrdData"); }

// A user's click on a data cell of the line: a column by its heading, a row by its label.
inline void clickLine(QWidget& wizard, const std::string& name, bool column = true) {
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

inline void press(QWidget& wizard, Press how) {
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

inline Step mark(const std::string& step, std::vector<std::string> lines, Press how = Press::Click) {
    return {step,
            [lines](QWidget& w) {
                for (const std::string& line : lines) clickLine(w, line);
            },
            how};
}
inline Step markRows(const std::string& step, std::vector<std::string> lines, Press how = Press::Click) {
    return {step,
            [lines](QWidget& w) {
                for (const std::string& line : lines) clickLine(w, line, false);
            },
            how};
}
inline Step pass(const std::string& step, Press how = Press::Click) { return {step, {}, how}; }
inline Step option(const std::string& step, std::vector<const char*> names, Press how = Press::Click) {
    return {step,
            [names](QWidget& w) {
                for (const char* name : names) click(control(w, name));
            },
            how};
}

// The steps every road goes through after its data fields, up to the ready step.
inline std::vector<Step> toReady(std::vector<Step> steps, bool workbook, Press how = Press::Click) {
    for (Step s : {pass("first", how), pass("last", how), option("updating", {"optUpdating(0)"}, how)})
        steps.push_back(s);
    if (workbook) steps.push_back(pass("filter", how));
    steps.push_back(pass("titles", how));
    steps.push_back(pass("ready", how));
    return steps;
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

inline std::ostream& operator<<(std::ostream& out, const Road& road) { return out << road.name; }

inline bool isNumber(const std::string& text) {
    bool number = false;
    QString::fromStdString(text).toDouble(&number);
    return number;
}

// The main window with the program's own components, and the sources of the roads made for it.
class AttachWalkFixture : public MainWindowTest {
protected:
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
        walkOn(road, makeSource(road), shots, item);
    }
    // The same on a source made before; beforeFinish runs as the user is about to click Finish.
    void walkOn(const Road& road, const std::string& source, const std::string& shots = "",
                const char* item = "mnufileitem_10", const std::function<void()>& beforeFinish = {}) {
        whenShown("frmConnWizard", [&road, source](QWidget* conn) { connectTo(*conn, road.source, source); });
        bool walked = false;
        whenTrue(
            tableStepShown,
            [&] {
                QWidget& w = *shownWindow("frmTapline");
                QApplication::setActiveWindow(&w);
                walkSteps(w, road.steps, shots, beforeFinish);
                walked = true;
                if (w.isVisible()) static_cast<QDialog&>(w).reject();
            },
            "the table step");
        choose("mnuFile", item);
        EXPECT_TRUE(walked);
        EXPECT_EQ(shownWindow("frmTapline"), nullptr);
    }

    // The work done on the data wizard's table step, the wizard opened from the File menu's item
    // (Attach External Data ... unless another is given); the wizard is cancelled afterwards,
    // wherever the work left it.
    void onTheTableStep(const std::function<void(QWidget&)>& work, const char* item = "mnufileitem_10") {
        bool reached = false;
        whenTrue(
            tableStepShown,
            [&] {
                QWidget& w = *shownWindow("frmTapline");
                QApplication::setActiveWindow(&w);
                reached = true;
                work(w);
                if (w.isVisible()) click(control(w, "cmdCancel"));
            },
            "the table step");
        choose("mnuFile", item);
        EXPECT_TRUE(reached);
        EXPECT_EQ(shownWindow("frmTapline"), nullptr);
    }

    // The work done on the slicing dialog's panel of categories of File > Make Multiple Charts from
    // External Data, reached on a sliced link of the server's table "plant": the labels field
    // picked in the slicing settings, the data counted, then Select Multimake Categories (the
    // settings pictured as shot before). The work must close the panel.
    void onTheCategoryPanel(const std::string& server, const char* labelsField, const char* shot,
                            const std::function<void(QWidget&)>& work) {
        using tapline::testing::clickOn;
        using tapline::testing::pickWithMouse;
        whenShown("frmConnWizard", [server](QWidget* conn) { connectTo(*conn, Source::PostgreSQL, server, true); });
        bool reached = false;
        whenShown("frmSlicing", [&](QWidget* shown) {
            QWidget& settings = *shown;
            pickWithMouse(settings, "cmbTable", "plant");
            pickWithMouse(settings, "cmbLabelsField", labelsField);
            clickOn(settings, "optCount");
            SaveScreenshot(settings, shot);
            clickOn(settings, "cmdOK");  // "Select Multimake Categories"
            ASSERT_FALSE(settings.isVisible()) << ::testing::PrintToString(tapline::testing::toldTexts());
            whenShown("frmSlicing", [&](QWidget* panel) {
                reached = true;
                work(*panel);
            });
        });
        choose("mnuFile", "mnufileitem_12");
        EXPECT_TRUE(reached);
    }

    void walkSteps(QWidget& w, const std::vector<Step>& road, const std::string& shots,
                   const std::function<void()>& beforeFinish = {}) {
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
        if (beforeFinish) beforeFinish();
        QTest::mouseClick(finish, Qt::LeftButton);
    }

    std::unique_ptr<test::ScratchDatabase> db_;
    std::unique_ptr<tapline::testing::FixtureWorkbooks> workbooks_;
};

}  // namespace attach_walk
}  // namespace vg::testing
