// The harmonise window: its suggestions, the text changes grid and its keys, the preview in the
// text report window, Harmonise over every open chart with its confirmation, and Cancel. Under
// Xvfb the window's tabs and the preview are pictured.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <memory>

#include "tests/support/dialog_keys.h"
#include "tests/support/screenshots.h"
#include "tests/varigram/multiview/logic/open_charts.h"
#include "tests/varigram/undo/undo_test_support.h"
#include "varigram/multiview/frm_harmonise_charts.h"
#include "varigram/printing/frm_text_report.h"

namespace vg::testing {
namespace {

// Each test opens its charts with open(), builds the window with load() and drives it with real Qt
// events through key() and typeInto(). The message host of the base fixture records the prompts
// and supplies the answers, so no dialog waits for a user.
class HarmoniseWindowTest : public UndoTest {
protected:
    void SetUp() override {
        UndoTest::SetUp();
        startWithNoCharts();
    }
    // The window goes first, so that its destructor still finds the state the base fixture tears
    // down afterwards.
    void TearDown() override {
        window.reset();
        UndoTest::TearDown();
    }
    // The chart opened last is the current one, which the tests count on when they read
    // workingChart(). An empty file stands for a chart without a path. The returned slot is the
    // way back to a chart once another has been opened.
    static Integer open(const std::vector<Single>& values, const std::string& title, const std::string& file = {}) {
        WorkingChart c = chartToDraw(chart_type::kSingleMeasurements, values, "Day ", title);
        c.strVarigramFileName = file;
        const Integer slot = openChartInTab(c);
        OpenUndoRedoFiles(0);
        return slot;
    }
    // Call it after the charts are open, because FormLoad takes its suggestions and bounds from
    // them. The window has to be shown for the later isVisible checks to mean anything, and
    // processEvents lets the pending show and layout events run first.
    frmHarmoniseCharts& load() {
        window = std::make_unique<frmHarmoniseCharts>();
        window->FormLoad();
        window->show();
        QApplication::processEvents();
        return *window;
    }
    template <class T>
    T* control(const char* name) const {
        // The name is the control's Qt objectName, and T has to match its class as well; findChild
        // gives null if either differs.
        return window->findChild<T*>(QLatin1String(name));
    }
    QTableWidget& grid() const { return *window->textChangesGrid(); }
    void key(QWidget* to, int code, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
        // sendEvent delivers straight to the widget and returns when it has been handled, so the
        // event can live on the stack and the test needs no keyboard focus.
        QApplication::sendEvent(to, &press);
    }
    // Types the text into a cell of the grid and presses Enter.
    void typeInto(int row, int column, const QString& text) {
        grid().setCurrentCell(row, column);
        // The first character goes to the grid, which opens the editor as typing would; the text
        // therefore must not be empty. setText then replaces the editor's whole content, so that
        // first letter is not doubled, and Enter, sent to the editor and not to the grid, puts the
        // text into the cell.
        key(&grid(), text.at(0).unicode(), text.left(1));
        window->editor()->setText(text);
        key(window->editor(), Qt::Key_Return);
    }
    // The prompts stand in the order they were shown, so back() is the latest and the size tells
    // whether an extra question was asked.
    std::vector<std::string> prompts() const {
        std::vector<std::string> all;
        for (const ShownMessage& m : host.messages) all.push_back(m.prompt);
        return all;
    }
    std::unique_ptr<frmHarmoniseCharts> window;
};

TEST_F(HarmoniseWindowTest, TheWindowOpensOnSuggestionsFromEveryOpenChartAndTheCurrentChartsBounds) {
    open({50, 52, 54}, "High");
    open({10, 11, 12}, "Low");
    // Only the second chart, the current one, is reversed. The two charts disagree, so the
    // reversal box must open partially checked.
    workingChart().blnScaleReversed = true;
    workingChart().blnUclMaximumUsed = true;
    workingChart().sngUclMaximum = 55;
    load();
    EXPECT_TRUE(control<QLabel>("lblScalesForCharts_0")
                    ->text()
                    .startsWith(QStringLiteral("Suggested scales for the &main (or 'means') chart are from ")));
    EXPECT_EQ(control<QCheckBox>("chkReverseScale")->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(control<QLineEdit>("txtMax")->text(), QStringLiteral("55"));
    // No minimum was switched on for the current chart, so its box stays empty and does not show a
    // number.
    EXPECT_EQ(control<QLineEdit>("txtMin")->text(), QString());
    EXPECT_TRUE(control<QLabel>("lblNumberFormat_0")
                    ->text()
                    .startsWith(QStringLiteral("&General (control limits and data) Number Formatting is: ")));
    EXPECT_EQ(grid().rowCount(), 10);
    EXPECT_EQ(grid().horizontalHeaderItem(1)->text(), QStringLiteral("Search for"));
    control<QTabWidget>("SSTabHarmonise")->setCurrentIndex(0);
    SaveScreenshot(*window, "harmonise_scaling_tab");
}

TEST_F(HarmoniseWindowTest, OnlyDeleteAndBackspaceClearACellAndTheArrowsAndShiftLeaveIt) {
    open({1, 2, 3}, "One");
    load();
    control<QTabWidget>("SSTabHarmonise")->setCurrentIndex(1);
    typeInto(0, 1, QStringLiteral("line"));
    ASSERT_EQ(grid().item(0, 1)->text(), QStringLiteral("line"));
    // Column 0 holds the entry's name, column 1 the search text and column 2 the replacement. An
    // entry with a search text is marked by a bold red name.
    EXPECT_TRUE(grid().item(0, 0)->font().bold());
    EXPECT_EQ(grid().item(0, 0)->foreground().color(), QColor(255, 0, 0));
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool clears;
    };
    const Case cases[] = {
        {"right arrow", Qt::Key_Right, Qt::NoModifier, false},
        {"down arrow", Qt::Key_Down, Qt::NoModifier, false},
        {"shift", Qt::Key_Shift, Qt::ShiftModifier, false},
        {"shift and left", Qt::Key_Left, Qt::ShiftModifier, false},
        {"page down", Qt::Key_PageDown, Qt::NoModifier, false},
        {"delete", Qt::Key_Delete, Qt::NoModifier, true},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier, true},
    };
    for (const Case& c : cases) {
        // The text is put back before each key, since a key that clears would otherwise leave the
        // next case an empty cell and a false result.
        grid().item(0, 1)->setText(QStringLiteral("line"));
        grid().setCurrentCell(0, 1);
        key(&grid(), c.key, {}, c.modifiers);
        EXPECT_EQ(grid().item(0, 1)->text().isEmpty(), c.clears) << c.what;
        // None of these keys may open the editor, neither the ones that clear the cell nor the
        // ones that leave it.
        EXPECT_FALSE(window->editor()->isVisible()) << c.what;
    }
    // Cleared by Delete: the entry is no longer marked.
    EXPECT_FALSE(grid().item(0, 0)->font().bold());
    // The separator row takes no text; the file-name note shows while that entry is marked.
    grid().setCurrentCell(6, 1);
    key(&grid(), 'x', QStringLiteral("x"));
    EXPECT_FALSE(window->editor()->isVisible());
    EXPECT_TRUE(grid().item(6, 1)->text().isEmpty());
    typeInto(7, 1, QStringLiteral(".vgc"));
    // isHidden tells whether the label itself was hidden, whatever its parents show, so the check
    // does not depend on the tab in front.
    EXPECT_FALSE(control<QLabel>("lblFileNameChange")->isHidden());
    grid().setCurrentCell(7, 1);
    key(&grid(), Qt::Key_Delete);
    EXPECT_TRUE(control<QLabel>("lblFileNameChange")->isHidden());
    // Cancel with the editor open only closes the editor; typed text is dropped.
    grid().setCurrentCell(1, 2);
    key(&grid(), 'a', QStringLiteral("a"));
    ASSERT_TRUE(window->editor()->isVisible());
    // The same button has two stages: with the editor open it ends the edit and the window stays;
    // the next test of Cancel, with no editor open, closes the window.
    control<QPushButton>("cmdCancel")->click();
    EXPECT_FALSE(window->editor()->isVisible());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(grid().item(1, 2)->text().isEmpty());
}

TEST_F(HarmoniseWindowTest, ThePreviewReportsTheCurrentChartsChangesInTheTextReportWindow) {
    open({1, 2, 3}, "Line 1 output");
    load();
    typeInto(0, 1, QStringLiteral("line"));
    typeInto(0, 2, QStringLiteral("Cell"));
    std::string caption, text;
    QString family;
    // The hook stands in for showing the report and must be set before the button is clicked. It
    // copies caption, text and font into locals, so the checks below do not need the report to be
    // alive after the click.
    window->showTextReport = [&](FrmTextReport& report) {
        caption = report.strCaption;
        text = report.ReportText();
        family = report.txtReport()->font().family();
        report.resize(520, 420);
        report.show();
        SaveScreenshot(report, "harmonise_text_preview");
    };
    control<QTabWidget>("SSTabHarmonise")->setCurrentIndex(1);
    SaveScreenshot(*window, "harmonise_text_tab");
    control<QPushButton>("cmdPreviewText")->click();
    EXPECT_EQ(caption, "Harmonise Text Preview");
    // rfind from position 0 can match only at the start, so this asks whether the report begins
    // with these lines.
    EXPECT_EQ(text.rfind("THE FOLLOWING WILL BE MODIFIED:\r\nMain Title:\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("New: \"Cell 1 output\""), std::string::npos);
    EXPECT_EQ(family, QStringLiteral("Courier New"));
    // The preview works out "Cell 1 output" for its report but must leave the chart's own title
    // alone.
    EXPECT_EQ(workingChart().Title[0], "Line 1 output");
}

TEST_F(HarmoniseWindowTest, HarmoniseAsksFirstThenChangesEveryOpenChartAndUndoBringsTheCurrentOneBack) {
    const Integer first = open({1, 2, 3}, "Line 1 output");
    open({4, 5, 6}, "LINE 2 output");
    load();
    // Nothing chosen: the window says so and stays.
    control<QPushButton>("cmdOK")->click();
    // Exactly one prompt: with nothing chosen the window does not go on to the confirmation.
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0], kNoFeatureChosen);
    EXPECT_TRUE(window->isVisible());
    typeInto(0, 1, QStringLiteral("line"));
    typeInto(0, 2, QStringLiteral("Cell"));
    // Cancel in the confirmation returns to the window with nothing changed.
    host.answer = kAnswerCancel;
    control<QPushButton>("cmdOK")->click();
    // The confirmation lists what will change, here the main title entry, and comes before any
    // chart is touched.
    EXPECT_NE(prompts().back().find("Main Title\r\n"), std::string::npos);
    EXPECT_EQ(workingChart().Title[0], "LINE 2 output");
    host.answer = kAnswerOk;
    control<QPushButton>("cmdOK")->click();
    EXPECT_EQ(prompts().back(), kHarmonisedMessage);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->blnCancel);
    EXPECT_EQ(workingChart().Title[0], "Cell 2 output");
    // The first chart is read from its slot without loading it, so the current chart stays the
    // working chart for the undo below.
    EXPECT_EQ(ChartSlots()(first).Title(0), "Cell 1 output");
    UndoActions(1);
    EXPECT_EQ(workingChart().Title[0], "LINE 2 output");
}

TEST_F(HarmoniseWindowTest, CancelTakesBackWhatTheChangeButtonsDidToTheCurrentChart) {
    open({1, 2, 3}, "One");
    // The copy is taken before the window loads. The edit below comes after loading, so Cancel has
    // to return to the state from before the window opened and not to the one at the click.
    const WorkingChart before = workingChart();
    load();
    // As the scaling dialog would leave it.
    workingChart().sngMaxScaleValue[0] = 99;
    workingChart().blnMaxScaleValueAuto[0] = false;
    control<QPushButton>("cmdCancel")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(workingChart().sngMaxScaleValue[0], before.sngMaxScaleValue[0]);
    EXPECT_EQ(workingChart().blnMaxScaleValueAuto[0], before.blnMaxScaleValueAuto[0]);
}

TEST_F(HarmoniseWindowTest, AFileNameChangeGivingTwoChartsOnePathIsRefusedAndTheWindowStays) {
    open({1, 2, 3}, "One", "/data/Line1.vgc");
    open({4, 5, 6}, "Two", "/data/Line2.vgc");
    load();
    // Row 7 is the chart file name. Replacing "Line1" by "Line2" turns "/data/Line1.vgc" into
    // "/data/Line2.vgc", which the second chart already has.
    typeInto(7, 1, QStringLiteral("Line1"));
    typeInto(7, 2, QStringLiteral("Line2"));
    control<QPushButton>("cmdOK")->click();
    // A single prompt shows that the refusal comes in place of the confirmation, not after it.
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_NE(prompts()[0].find("the same file name"), std::string::npos);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(workingChart().strVarigramFileName, "/data/Line2.vgc");
}

// Harmonise is the default button; the text changes' grid takes Enter for its editor.
TEST_F(HarmoniseWindowTest, EnterPressesHarmoniseAndEscCancels) {
    open({5, 6, 7, 6, 5}, "Line 4");
    open({3, 4, 5, 4, 3}, "Line 5");
    // The entry gives the dialog's name, a factory that builds and loads it, the button for Enter,
    // the button for Esc and the controls that keep Enter for themselves.
    ExpectKeysOfEveryDialog({{"frmHarmoniseCharts",
                              [] {
                                  auto harmonise = std::make_unique<frmHarmoniseCharts>();
                                  harmonise->FormLoad();
                                  return harmonise;
                              },
                              {"cmdOK", "cmdCancel", {"fgTextChanges"}}}});
}

}  // namespace
}  // namespace vg::testing
