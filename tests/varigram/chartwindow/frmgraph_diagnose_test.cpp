// Diagnose in the chart window with the diagnosis add-on of the build's component folder.
#include <gtest/gtest.h>
#include <libgen.h>

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdlib>

#include "promptkit/preset_answers.h"
#include "tests/support/build_paths.h"
#include "tests/support/when_shown.h"
#include "tests/varigram/chartwindow/chart_window_fixture.h"
#include "varigram/addons/installed_components.h"
#include "varigram/stats/chart_types.h"
#include "varigram/undo/undo_history.h"

namespace vg::testing {
namespace {

// With SLEUTH_SHOTS set, the windows are saved there as pictures to look at.
void saveShot(QWidget& window, const char* name) {
    // In an ordinary run the variable is unset and no picture is taken. The result of the save is
    // not checked, so a folder that cannot be written to does not fail the test.
    const char* folder = std::getenv("SLEUTH_SHOTS");
    if (folder == nullptr) return;
    window.grab().save(QString::fromUtf8(folder) + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// Each test picks a component folder with installed() before it opens and shows the chart, then
// drives the Diagnose menu's actions directly.
class DiagnoseTest : public ChartWindowTest {
protected:
    // installed() leaves its listing outside the fixture object, so it is replaced here. This runs
    // before the base fixture is torn down.
    ~DiagnoseTest() override { InstallComponentListing(""); }
    // The components of the build's program, or of a program whose component folder is empty.
    static void installed(bool sleuth) {
        // dirname may write into its argument and may return a pointer into it, so it gets a local
        // copy that lives until the result has been made into a string. It also drops the last
        // slash: /b/bin/prog gives /b/bin, and the slash is added back.
        std::string program = test::ProgramPath();
        InstallComponentListing(sleuth ? std::string(::dirname(program.data())) + "/" : "/nonexistent/bin/");
    }
    // The caption and the enabled state are worked out when the menu is about to show, so the
    // signal is sent by hand. A test that reads the action's enabled state must call this first.
    QString fromCaption() {
        QMenu* menu = control<QMenu>("mnuDiagnose");
        Q_EMIT menu->aboutToShow();
        return control<QAction>("mnuDiagFrom")->text();
    }
    // The single-measurements chart 10, 12, 11, 13, 12, 11, 10, 12, 30, 11.
    void openTenPoints() {
        // The mean is 132 / 10 = 13.2, so the first eight values lie below it and 30 lies far
        // above. The moving ranges are 2, 1, 2, 1, 1, 1, 2, 18 and 19, which makes the last two
        // stand out on the range part.
        openChart(chartToDraw(chart_type::kSingleMeasurements, {10, 12, 11, 13, 12, 11, 10, 12, 30, 11}, "Day ",
                              "Fill weight"),
                  "Fill weight");
    }
};

TEST_F(DiagnoseTest, FromNamesWhereTheNextDiagnosisStarts) {
    installed(true);
    openTenPoints();
    show();
    struct Case {
        Integer next;
        const char* caption;
        bool enabled;
    };
    // The stored index counts from 0 and the caption from 1, so 4 reads Day 5. A negative index
    // counts as the first point, and 10, one past the last index, means that nothing is left.
    const Case cases[] = {
        {0, "&From Day 1 (Place 1)", true},
        {-3, "&From Day 1 (Place 1)", true},
        {4, "&From Day 5 (Place 5)", true},
        {10, "Finished Diagnosis", false},
    };
    for (const Case& c : cases) {
        workingChart().NextHAxLToDiagnose = c.next;
        EXPECT_EQ(fromCaption(), QString::fromUtf8(c.caption)) << c.next;
        EXPECT_EQ(control<QAction>("mnuDiagFrom")->isEnabled(), c.enabled) << c.next;
    }
    // The last case left the index at 10, so this also shows that diagnosing everything stays
    // possible after a finished diagnosis.
    EXPECT_TRUE(control<QAction>("mnuDiagAll")->isEnabled());
}

TEST_F(DiagnoseTest, WithoutTheAddOnNothingChanges) {
    installed(false);
    openTenPoints();
    show();
    // A start other than 0 is used so that a reset of the index would be noticed.
    workingChart().NextHAxLToDiagnose = 4;
    control<QAction>("mnuDiagAll")->trigger();
    EXPECT_EQ(ports.prompts(), std::vector<std::string>{"The Diagnostic feature does not seem to be installed."});
    EXPECT_EQ(workingChart().NextHAxLToDiagnose, 4);
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(main.work, "");
}

TEST_F(DiagnoseTest, DiagnoseAllShowsTheReportAndTheChartRemembersWhereItStopped) {
    installed(true);
    openTenPoints();
    FrmGraph& w = show();
    saveShot(w, "chart_before");
    // With the start at Day 8, a report that begins at Day 1 proves that this command ignores the
    // stored index.
    workingChart().NextHAxLToDiagnose = 7;
    QString report;
    // The handler has to be registered before the command is triggered, because the report is
    // shown and closed within the trigger call. The text is copied out before the click that
    // closes the window.
    whenShown("frmDisplay", [&report](QWidget* window) {
        saveShot(*window, "diagnose_report");
        report = window->findChild<QPlainTextEdit*>(QStringLiteral("txtDiagnose"))->toPlainText();
        window->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    });
    control<QAction>("mnuDiagAll")->trigger();
    EXPECT_TRUE(report.contains(QStringLiteral("Starting at Day 1 (Place number 1) to Day 10 (Place number 10)")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Point Day 9 (9) is ABOVE or ON the UPPER CONTROL LIMIT")));
    EXPECT_TRUE(report.contains(QStringLiteral(
        "8 consecutive points were found to be BELOW the centre line, starting at Day 1 (1) to Day 8 (8)")));
    EXPECT_TRUE(report.contains(QStringLiteral("Point Day 10 (10) is ABOVE or ON the UPPER CONTROL LIMIT")))
        << "the moving range of 19";
    EXPECT_TRUE(report.contains(QStringLiteral("End of Data Reached")));
    // The last point has index 9, so 10 stands for a chart diagnosed to its end.
    EXPECT_EQ(workingChart().NextHAxLToDiagnose, 10);
    EXPECT_EQ(main.work, "setup");
    EXPECT_EQ(fromCaption(), QStringLiteral("Finished Diagnosis"));
    // Where the next diagnosis starts is kept with the chart, but a report is no change of it.
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(workingChart().blnChartChanged);
    saveShot(w, "chart_after");

    // From where it stopped there is nothing new, and nothing is read back.
    workingChart().XData[0] = 99;  // not what the add-on was given back
    whenShown("frmDisplay", [&report](QWidget* window) {
        report = window->findChild<QPlainTextEdit*>(QStringLiteral("txtDiagnose"))->toPlainText();
        window->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    });
    // The call to fromCaption above left the item disabled under its finished caption, so it is
    // enabled by hand to let the command run.
    control<QAction>("mnuDiagFrom")->setEnabled(true);
    control<QAction>("mnuDiagFrom")->trigger();
    EXPECT_TRUE(report.contains(QStringLiteral("therefore nothing to report.")));
    EXPECT_EQ(workingChart().NextHAxLToDiagnose, 10);
    EXPECT_EQ(workingChart().XData[0], 99);
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(workingChart().blnChartChanged);
}

}  // namespace
}  // namespace vg::testing
