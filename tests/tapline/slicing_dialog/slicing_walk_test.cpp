// The slicing dialog walked as a user walks it, from File > Attach External Data ... in the main
// window: the connection wizard answered with a PostgreSQL database and "Cut, Dice, and Slice the
// data ...", then the dialog's lists chosen from with the mouse and the keys, its menus opened
// from its menu bar, and each command checked for what the user is told, before a table is chosen
// and after, on a cancel, a refusal and a failure, up to the chart that the slicing makes.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "tests/support/installed_component.h"
#include "tests/support/scratch_databases.h"
#include "tests/support/screenshots.h"
#include "tests/support/when_shown.h"
#include "tests/tapline/slicing_dialog/slicing_dialog_driving.h"
#include "tests/varigram/mainwindow/window_fixture.h"
#include "varigram/model/working_chart.h"

namespace vg::testing {
namespace {

using namespace tapline::testing;

constexpr const char* kNoDuplicates =
    "The replacement display or abbreviated names for the table and its fields have been checked with their "
    "existing values, and no duplicates where found.\n\nThe aliases seem ok to use.";

class SlicingWalkTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        components_ = std::make_unique<InstalledComponent>(std::vector<std::string>{"Tapline", "Hookup"});
        // The table list's notice about worksheets was read on an earlier day.
        SaveSetting("Tapline", "Slicing", "ToldSheetDollarSign", "-1");
        db_ = std::make_unique<test::ScratchDatabase>(test::DatabaseKind::PostgreSQL);
        db_->execute({
            "CREATE TABLE orders (orderdate DATE, region VARCHAR(20), qty INTEGER)",
            "INSERT INTO orders VALUES ('2009-01-05', 'North', 3), ('2009-01-20', 'South', 1), "
            "('2009-02-03', 'North', 2), ('2009-03-15', 'East', 5), ('2009-03-16', 'North', 1), ('2009-03-20', 'East', "
            "1)",
            "CREATE TABLE \"VarigramAliases_orders\" (\"OriginalName\" VARCHAR(40), \"DisplayName\" VARCHAR(40), "
            "\"AbbreviatedName\" VARCHAR(40), \"LookupTable\" VARCHAR(40), \"EntriesSelfExplanatory\" INTEGER)",
            "INSERT INTO \"VarigramAliases_orders\" VALUES ('region', 'Sales Region', 'SR', NULL, 0)",
        });
    }
    void TearDown() override {
        components_.reset();
        db_.reset();
        MainWindowTest::TearDown();
    }

    // The connection wizard answered with the database's connection string, the rows sliced.
    void answerConnectionWizard() {
        const std::string connection = db_->connectionString();
        whenShown("frmConnWizard", [connection](QWidget* conn) {
            clickOn(*conn, "optLinkviaCombo");
            whenShown("frmConnStringEditor", [connection](QWidget* editor) {
                controlOf<QPlainTextEdit>(*editor, "txtConnectionString")
                    ->setPlainText(QString::fromStdString(connection));
                clickOn(*editor, "cmdOK");
            });
            pickWithMouse(*conn, "cmbDataBases", "Other (no filename)");
            clickOn(*conn, "cmdNext");
            ASSERT_TRUE(controlOf(*conn, "fraTableOrSQLStoredProc")->isVisible());
            clickOn(*conn, "optSlicing");
            clickOn(*conn, "cmdNext");
        });
    }

    // Runs the command and gives what the user was told meanwhile.
    static std::vector<std::string> toldBy(const std::function<void()>& command) {
        promptkit::clearShownBoxes();
        command();
        QApplication::processEvents();
        return toldTexts();
    }

    std::unique_ptr<InstalledComponent> components_;
    std::unique_ptr<test::ScratchDatabase> db_;
};

using Told = std::vector<std::string>;

TEST_F(SlicingWalkTest, EachCommandWorksOnWhatTheDialogShowsUpToTheSlicedChart) {
    start();
    answerConnectionWizard();
    bool walked = false;
    whenShown("frmSlicing", [&walked](QWidget* shown) {
        QWidget& dialog = *shown;
        // Every percentage window that opens is noted, pictured and cancelled with Esc.
        int percentageWindows = 0;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&percentageWindows] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("frmExpr2Vars") && w->isVisible() && w->isActiveWindow()) {
                    ++percentageWindows;
                    SaveScreenshot(*w, "slicing_walk_3_percentage_window");
                    QTest::keyClick(w, Qt::Key_Escape);
                }
        });
        watch.start(20);
        auto* table = controlOf<QComboBox>(dialog, "cmbTable");
        auto* labels = controlOf<QComboBox>(dialog, "cmbLabelsField");

        // Before a table is chosen: the commands that need one say so once.
        EXPECT_EQ(toldBy([&] { clickOn(dialog, "cmdExprDetails"); }), Told{"Please select a table"});
        EXPECT_EQ(percentageWindows, 0) << "no percentage window without a table";
        EXPECT_FALSE(controlOf<QRadioButton>(dialog, "optExpr2Vars")->isChecked());
        EXPECT_EQ(toldBy([&] {
                      typeInto(table, QString());
                      QTest::keyClick(table->lineEdit(), Qt::Key_Return);
                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                  }),
                  Told{})
            << "an empty table taken with Enter and left with Tab";
        auto* dateField = controlOf<QComboBox>(dialog, "cmbDateRangeDateField");
        EXPECT_EQ(toldBy([&] {
                      typeInto(dateField, QStringLiteral("orderdate"));
                      QTest::keyClick(dateField->lineEdit(), Qt::Key_Tab);
                      typeInto(dateField, QString());
                      QTest::keyClick(dateField->lineEdit(), Qt::Key_Tab);
                  }),
                  Told{})
            << "a date field left before there is a table to read its dates from";
        chooseFromMenu(dialog, "mnuOptions", "mnuOptionsUseAliasesForFields");
        EXPECT_EQ(toldBy([&] { chooseFromMenu(dialog, "mnuOptions", "mnuOptionsDuplicates"); }),
                  Told{"Please select a table"});
        EXPECT_TRUE(menuItemTicked(dialog, "mnuOptions", "mnuOptionsUseAliasesForFields"));
        SaveScreenshot(dialog, "slicing_walk_1_no_table");

        // The table chosen from its list with the mouse: the alias check reads it.
        EXPECT_EQ(toldBy([&] { pickWithMouse(table, QStringLiteral("orders")); }), Told{});
        EXPECT_EQ(toldBy([&] { chooseFromMenu(dialog, "mnuOptions", "mnuOptionsDuplicates"); }), Told{kNoDuplicates});
        EXPECT_TRUE(menuItemTicked(dialog, "mnuOptions", "mnuOptionsUseAliasesForFields")) << "the aliases stay in use";

        // The labels field chosen with the keys; the percentage window cancelled says nothing
        // and leaves no data option chosen.
        EXPECT_EQ(toldBy([&] { pickWithKeys(labels, QStringLiteral("region")); }), Told{});
        SaveScreenshot(dialog, "slicing_walk_2_table_and_labels");
        EXPECT_EQ(toldBy([&] { clickOn(dialog, "cmdExprDetails"); }), Told{});
        EXPECT_EQ(percentageWindows, 1);
        EXPECT_FALSE(controlOf<QRadioButton>(dialog, "optExpr2Vars")->isChecked());
        EXPECT_FALSE(controlOf<QRadioButton>(dialog, "optCount")->isChecked());
        EXPECT_EQ(toldBy([&] { clickOn(dialog, "cmdOK"); }), Told{"Please select how the data is to be aggregated"});
        ASSERT_TRUE(dialog.isVisible());

        // Refusals and a failure keep the dialog open and are told once.
        clickOn(dialog, "optCount");
        EXPECT_EQ(toldBy([&] {
                      typeInto(labels, QStringLiteral("regoin"));
                      clickOn(dialog, "cmdOK");
                  }),
                  Told{"The table \"orders\" has no field \"regoin\"."});
        ASSERT_TRUE(dialog.isVisible());
        const Told failed = toldBy([&] {
            typeInto(table, QStringLiteral("ordres"));
            clickOn(dialog, "cmdOK");
        });
        // Once, in the source's own words, which name the table.
        ASSERT_EQ(failed.size(), 1u) << ::testing::PrintToString(failed);
        EXPECT_NE(failed[0].find("\"ordres\" does not exist"), std::string::npos) << failed[0];
        SaveScreenshot(dialog, "slicing_walk_4_failed_table");
        ASSERT_TRUE(dialog.isVisible());

        // Mended with the keys and the mouse: the SQL viewed, then the chart made.
        EXPECT_EQ(toldBy([&] { pickWithKeys(table, QStringLiteral("orders")); }), Told{});
        pickWithMouse(labels, QStringLiteral("region"));
        const Told sql = toldBy([&] { clickOn(dialog, "cmdViewSQL"); });
        ASSERT_EQ(sql.size(), 1u);
        EXPECT_NE(sql[0].find("(The SQL has already been copied to the clipboard.)"), std::string::npos);
        EXPECT_NE(QApplication::clipboard()->text().indexOf(QStringLiteral("region")), -1);
        SaveScreenshot(dialog, "slicing_walk_5_ready");
        walked = true;
        EXPECT_EQ(toldBy([&] { clickOn(dialog, "cmdOK"); }), Told{});
    });
    choose("mnuFile", "mnufileitem_10");
    ASSERT_TRUE(walked);
    // The regions counted, the largest first; the chart keeps its size, the points after them
    // empty.
    const WorkingChart& c = workingChart();
    const std::vector<std::pair<std::string, Single>> points = {{"North", 3}, {"East", 2}, {"South", 1}};
    ASSERT_GE(c.TNVal, Integer(points.size())) << c.ExDataSQL;
    for (Integer i = 0; i < Integer(points.size()); ++i) {
        EXPECT_EQ(c.XData.at(i), points[size_t(i)].second) << i;
        EXPECT_EQ(c.HAxL.at(i), points[size_t(i)].first) << i;
    }
    EXPECT_EQ(c.XDataI.at(Integer(points.size())), 0);
    SaveScreenshot(*window, "slicing_walk_6_chart");
}

}  // namespace
}  // namespace vg::testing
