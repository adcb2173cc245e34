// The data-entry panel on Qt: a large chart shown as a view, typing into the edit box and the
// grid, the Edit commands on the clipboard; under Xvfb the clipboard is shared with other programs
// (xclip) and a screenshot is written for a person to look at.
#include "varigram/grid/data_entry_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "tests/support/clipboard_program.h"
#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "tests/varigram/grid/panel_windows.h"
#include "varigram/commands/chart_commands.h"
#include "varigram/dataentry/typed_cell_store.h"
#include "varigram/dataentry/value_store.h"
#include "varigram/grid/data_grid_model.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/undo/undo_history.h"
#include "varigram/undo/undo_restore.h"

namespace vg {
namespace {

// Drives a live DataEntryPanel with key presses, mouse events and clipboard text, then reads the
// result back from the panel's model, the working chart and the undo history. A test calls show(),
// which loads the chart and only then builds the panel on it. The chart and core state are reached
// through global accessors, so a test that writes to the chart arrays itself calls refreshCells()
// before it looks at cells. Requests for a set-up or redraw come back to the panel through the
// recording windows.
class DataEntryPanelTest : public testing::DataEntryTest {
protected:
    void SetUp() override {
        DataEntryTest::SetUp();
        InstallTypedCellStore();
    }
    void TearDown() override {
        // The panel goes first, while the chart and the cell store behind its grid still exist.
        // With the pointer null, a Setup or Redraw that arrives during the rest of the teardown
        // does nothing to it.
        delete panel;
        panel = nullptr;
        setTypedCellStore(nullptr);
        DataEntryTest::TearDown();
    }
    // Each call overwrites panel, so a test that wants a second one deletes the first, as the loop
    // over shapes does. The fixed size matters to the scrolling tests, which need charts of 60 and
    // 200 rows not to fit.
    DataEntryPanel& show(Integer type, const std::vector<Single>& values, Integer nsam = 0) {
        useChart(type, values, nsam);
        panel = new DataEntryPanel;
        panel->resize(420, 360);
        panel->show();
        panel->setup(false);
        return *panel;
    }
    // Rows and columns count from 1, as in selectCells, so cell(3, 2) reads model index (2, 1).
    // The text carries its mark in front: a space for a plain value, ? for a questioned one; a
    // crossed-out cell reads just X.
    std::string cell(int row, int col) const {
        return panel->model()->index(row - 1, col - 1).data().toString().toStdString();
    }

    DataEntryPanel* panel = nullptr;
    testing::PanelWindows shown{panel};
};

TEST_F(DataEntryPanelTest, AChartOf32000PointsIsAViewNotOneItemPerCell) {
    std::vector<Single> values(32000);
    // The values cycle from 0 to 12.25 in steps of 0.25. Index 31999 has remainder 49, and 49 / 4
    // is the 12.25 expected in the last row.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = Single(i % 50) / 4;
    DataEntryPanel& p = show(chart_type::kRun, values);
    QApplication::processEvents();
    // The grid shows the chart through the model; no cell has a widget of its own. How fast it
    // opens is measured by the data-entry benchmark, not here.
    EXPECT_EQ(p.grid()->model(), p.model());
    EXPECT_EQ(p.grid()->indexWidget(p.model()->index(0, 0)), nullptr);
    EXPECT_EQ(p.grid()->indexWidget(p.model()->index(31999, 0)), nullptr);
    EXPECT_EQ(p.model()->rowCount(), 32000);
    EXPECT_EQ(p.model()->columnCount(), 1);
    EXPECT_EQ(cell(32000, 1), " 12.25");
    EXPECT_EQ(p.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Data"));
    EXPECT_EQ(p.model()->headerData(31999, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("L32000"));
    EXPECT_EQ(p.editBox()->text(), QStringLiteral("0")) << "the edit box shows the first value cell";
}

TEST_F(DataEntryPanelTest, EnterInTheEditBoxStoresAndMovesToTheNextCell) {
    DataEntryPanel& p = show(chart_type::kRun, {1, 2, 3});
    p.editBox()->setText(QStringLiteral("12"));
    QTest::keyClick(p.editBox(), Qt::Key_Return);
    EXPECT_EQ(workingChart().XData[0], 12.0f);
    EXPECT_EQ(cell(1, 1), " 12");
    EXPECT_EQ(p.selection().row, 2);
    EXPECT_EQ(p.editBox()->text(), QStringLiteral("2"));
    EXPECT_EQ(undoHistory().intTypingCount, 1);

    // The four numbers are row, column, and the row and column the selection reaches to; equal
    // pairs select one cell.
    p.selectCells({3, 1, 3, 1});
    p.editBox()->setText(QStringLiteral("abc"));
    QTest::keyClick(p.editBox(), Qt::Key_Return);
    EXPECT_EQ(shown.beeps, 1) << "a refused entry beeps";
    EXPECT_EQ(p.editBox()->text(), QStringLiteral("abc")) << "and keeps its text";
    EXPECT_EQ(p.selection().row, 3);
}

TEST_F(DataEntryPanelTest, KeysInTheGridCrossOutQuestionAndStartEditing) {
    DataEntryPanel& p = show(chart_type::kRun, {12.5f, 2});
    p.grid()->setFocus();
    // Crossing out keeps the value: the cell reads X and the edit box is empty, yet the second X
    // brings 12.5 back.
    QTest::keyClick(p.grid(), Qt::Key_X);
    EXPECT_EQ(cell(1, 1), "X");
    EXPECT_EQ(p.editBox()->text(), QString());
    QTest::keyClick(p.grid(), Qt::Key_X);
    EXPECT_EQ(cell(1, 1), " 12.5");
    QTest::keyClick(p.grid(), Qt::Key_Question);
    EXPECT_EQ(cell(1, 1), "?12.5");
    QTest::keyClick(p.grid(), Qt::Key_7);
    EXPECT_EQ(p.editBox()->text(), QStringLiteral("7"));
    // A widget has focus only in an active window, and some platforms may not activate it, so the
    // check is dropped when the panel is inactive.
    EXPECT_TRUE(p.editBox()->hasFocus() || !p.isActiveWindow());
}

TEST_F(DataEntryPanelTest, MinutesEntryTurnsAPeriodIntoAColon) {
    DataEntryPanel& p = show(chart_type::kRun, {1, 2});
    p.setMinutesEntryOffered(true);
    p.minutesBox()->setChecked(true);
    p.editBox()->clear();
    QTest::keyClicks(p.editBox(), QStringLiteral("1.30 2.45"));
    EXPECT_EQ(p.editBox()->text(), QStringLiteral("1:30 2:45"));
    QTest::keyClick(p.editBox(), Qt::Key_Return);
    // Two times in one entry store the minutes between them: 1:30 is 90, 2:45 is 165, and 165 - 90
    // = 75.
    EXPECT_EQ(workingChart().XData[0], 75.0f);
}

TEST_F(DataEntryPanelTest, CopyAndPasteGoThroughTheClipboard) {
    DataEntryPanel& p = show(chart_type::kP, {20, 30, 40});
    workingChart().RData[0] = 4;
    // -1 marks a plain value here. Only row 1 gets it, so the second cell of row 2 is still copied
    // as X.
    workingChart().RDataI[0] = -1;
    p.refreshCells();
    p.selectCells({1, 1, 2, 2});
    p.copyAction()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), " 20\t 4\r\n 30\tX\r\n");
    EXPECT_TRUE(undoSteps().empty());

    // With three fields to a line and two columns in the grid, the first field becomes the row's
    // label. Pasted at row 2, the Tue line lands in row 3, which is header index 2.
    QApplication::clipboard()->setText(QStringLiteral("Mon\t25\t5\nTue\t35\t6\n"));
    p.selectCells({2, 1, 2, 1});
    p.pasteAction()->trigger();
    EXPECT_EQ(cell(2, 1), " 25");
    EXPECT_EQ(cell(3, 2), " 6");
    EXPECT_EQ(p.model()->headerData(2, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("Tue"));
    const GridSelection block = p.selection();
    EXPECT_EQ(block.rect().bottom, 3);
    EXPECT_EQ(block.rect().right, 2);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Paste"});
}

TEST_F(DataEntryPanelTest, PastingPastTheEndGrowsTheGrid) {
    DataEntryPanel& p = show(chart_type::kRun, {1, 2});
    QApplication::clipboard()->setText(QStringLiteral("5\r\n6\r\n7\r\n"));
    p.selectCells({2, 1, 2, 1});
    p.paste();
    EXPECT_EQ(p.model()->rowCount(), 4);
    EXPECT_EQ(cell(4, 1), " 7");
}

TEST_F(DataEntryPanelTest, TheCurrentCellShowsTheSelectionColoursWhileTheFocusIsElsewhere) {
    DataEntryPanel& p = show(chart_type::kRun, {1, 2, 3});
    p.selectCells({2, 1, 2, 1});
    // hasFocus() is true only in the active window, so without this the waits for focus below
    // could time out.
    QApplication::setActiveWindow(&p);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    // A spot of the cell right of its short text.
    const auto colourOfCurrentCell = [&p] {
        const QRect r = p.grid()->visualRect(p.grid()->currentIndex());
        return p.grid()->viewport()->grab().toImage().pixelColor(r.left() + r.width() * 3 / 4, r.center().y());
    };
    const QPalette& palette = p.grid()->palette();
    p.grid()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&p] { return p.grid()->hasFocus(); }));
    // The grid's own colours, with no more than the style's mark of the focused cell.
    EXPECT_NE(colourOfCurrentCell(), palette.color(QPalette::Active, QPalette::Highlight));
    p.editBox()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&p] { return p.editBox()->hasFocus(); }));
    EXPECT_EQ(colourOfCurrentCell(), palette.color(QPalette::Active, QPalette::Highlight));
    // The cell left behind gets the grid's colours back.
    p.selectCells({3, 1, 3, 1});
    const QRect left = p.grid()->visualRect(p.model()->indexOfCell(2, 1));
    EXPECT_EQ(p.grid()->viewport()->grab().toImage().pixelColor(left.left() + left.width() * 3 / 4, left.center().y()),
              palette.color(QPalette::Active, QPalette::Base));
}

TEST_F(DataEntryPanelTest, MovingBelowTheLastVisibleRowScrollsByTheOvershootOnly) {
    DataEntryPanel& p = show(chart_type::kRun, std::vector<Single>(200, 1));
    QTableView* grid = p.grid();
    grid->setFocus();
    const int top = grid->rowAt(0);
    const int lastVisible = grid->rowAt(grid->viewport()->height() - 1) - 1;  // the last row shown whole
    // rowAt counts from 0 and selectCells from 1. With lastVisible at 9 this selects row 10; Down
    // then goes to row 11, cut off at the bottom edge, and one row of scrolling shows it whole.
    p.selectCells({lastVisible + 1, 1, lastVisible + 1, 1});
    EXPECT_EQ(grid->rowAt(0), top) << "a row in view needs no scrolling";
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(p.selection().row, lastVisible + 2);
    EXPECT_EQ(grid->rowAt(0), top + 1);
    p.selectCells({150, 1, 150, 1});
    EXPECT_GE(grid->rowAt(grid->viewport()->height() - 1), 149) << "a move from code brings the cell into view";
}

TEST_F(DataEntryPanelTest, MouseWorkInTheEditBoxAndScrollingAreTheUsersActivity) {
    std::vector<Single> values(200, 1);
    DataEntryPanel& p = show(chart_type::kRun, values);
    // Zeroed before each action, so that a time stamp written by that action shows as greater than
    // 0.
    coreState().datLastActivity = 0;
    QTest::mousePress(p.editBox(), Qt::LeftButton);
    EXPECT_EQ(coreState().BusyState, 7) << "timed work waits while text is selected";
    QTest::mouseRelease(p.editBox(), Qt::LeftButton);
    EXPECT_EQ(coreState().BusyState, 0);
    EXPECT_GT(coreState().datLastActivity, 0);
    coreState().datLastActivity = 0;
    p.grid()->verticalScrollBar()->setValue(20);
    EXPECT_GT(coreState().datLastActivity, 0);
}

// Regression: the grid kept the shape of the chart it was set up for while the working chart held
// another already (the save questions of Exit, a notice while a chart opened, the end of a multiple
// make), and its next paint read past the chart: error 9 ended the program. The grid now takes
// each new shape at once, before anything can paint it.
TEST_F(DataEntryPanelTest, TheGridTakesEveryShapeOfTheWorkingChartAtOnce) {
    struct Case {
        const char* name;
        std::function<void()> change;
        int rows;
        int cols;
    };
    const Case cases[] = {
        {"another chart loaded from its slot",
         [] {
             StoreChartInSlot(0);
             useChart(chart_type::kRun, std::vector<Single>(25, 2.0f));
             ChartSlots().addSlot();
             StoreChartInSlot(1);
             LoadChartFromSlot(0);
             LoadChartFromSlot(1);
         },
         25, 1},
        {"a new chart's defaults", [] { SetNewChartDefaults(); }, 25, 1},
        {"a new number of data", [] { SetNumberOfData(12, false); }, 12, 1},
        {"a change to a sub-group chart",
         [] {
             // NSam is the number of groups less one: the 30 values split into 6 columns of 5
             // rows.
             WorkingChart& c = workingChart();
             c.CType = chart_type::kSubgroup;
             c.NSam = 5;
             ResizeChartArrays(c);
         },
         5, 6},
        {"the chart closed", [] { CloseChart(coreState().intCurrentChartSlot); }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetChartSlots();
        DataEntryPanel& p = show(chart_type::kRun, std::vector<Single>(30, 1.0f));
        // Row 30 exists in none of the new shapes, the largest having 25 rows, so a current cell
        // left in place would point past the chart.
        p.selectCells({30, 1, 30, 1});
        c.change();
        // Asked with no events processed in between: a new shape that waited for the event loop
        // would fail here.
        EXPECT_EQ(p.model()->rowCount(), c.rows);
        EXPECT_EQ(p.model()->columnCount(), c.cols);
        try {
            // repaint() paints before it returns, so an exception from reading the chart is caught
            // here; update() would paint later, outside the try.
            p.grid()->viewport()->repaint();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "painting the grid failed: " << e.what();
        }
        delete panel;
        panel = nullptr;
    }
}

// Autosave, the close of every chart and the save questions load other charts for a while and then
// the chart shown: the grid comes back to the place it had.
TEST_F(DataEntryPanelTest, AChartLoadedForAWhileLeavesTheGridWhereItWasWhenTheShownChartComesBack) {
    useChart(chart_type::kRun, std::vector<Single>(25, 2.0f));
    ChartSlots().addSlot();
    StoreChartInSlot(1);
    DataEntryPanel& p = show(chart_type::kRun, std::vector<Single>(60, 1.0f));
    StoreChartInSlot(0);
    p.selectCells({41, 1, 44, 1});
    const int top = p.grid()->verticalScrollBar()->value();
    // At 0 the last comparison would also pass for a grid that had lost its scroll position.
    ASSERT_GT(top, 0);

    LoadChartFromSlot(1);
    // A grid of 25 rows cannot hold rows 41 to 44, so the place has to be remembered apart from
    // the grid's own selection and given back with the chart.
    EXPECT_EQ(p.model()->rowCount(), 25);
    LoadChartFromSlot(0);
    EXPECT_EQ(p.model()->rowCount(), 60);
    EXPECT_EQ(p.selection().row, 41);
    EXPECT_EQ(p.selection().rowSel, 44);
    QApplication::processEvents();
    EXPECT_EQ(p.grid()->verticalScrollBar()->value(), top);
    // A set-up that keeps the position keeps this one.
    p.setup(true);
    EXPECT_EQ(p.selection().row, 41);
}

TEST_F(DataEntryPanelTest, WithADisplayTheClipboardIsSharedWithOtherPrograms) {
    // The offscreen platform keeps its clipboard inside the process, where xclip cannot reach it.
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X server (Xvfb)";
    DataEntryPanel& p = show(kSubGroupChartType, {1, 2.5f, 3, 4, 5, 6}, 1);
    // Values run down the columns, three to a group, so element 4 is the 5 in row 2 of column 2,
    // copied as ?5.
    workingChart().XDataI[4] = 1;
    p.refreshCells();
    p.selectCells({1, 1, 3, 2});
    p.copy();
    EXPECT_EQ(testing::ClipboardTextByXclip().toStdString(), " 1\t 4\r\n 2.5\t?5\r\n 3\t 6\r\n");

    testing::PutOnClipboardByXclip("7\t8\r\n9\t10\r\n");
    // Runs the event loop for a while so that Qt hears of the new clipboard owner before paste()
    // asks for the text.
    QTest::qWait(200);
    p.selectCells({2, 1, 2, 1});
    p.paste();
    EXPECT_EQ(cell(2, 1), " 7");
    EXPECT_EQ(cell(3, 2), " 10");

    const QString shot = QDir::temp().filePath(QStringLiteral("vg-data-entry-panel.png"));
    ASSERT_TRUE(p.grab().save(shot));
    std::cout << "screenshot: " << shot.toStdString() << "\n";
}

}  // namespace
}  // namespace vg
