// The multiple make's window on the offscreen platform: its controls, Cancel and the close box,
// and a run that ends early closing the window with the step it reached. Under Xvfb the window
// is saved as a picture while the run shows its folder choice.
#include "varigram/multimake/frm_multi_make.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/support/recording_windows.h"
#include "tests/support/screenshots.h"
#include "tests/support/when_shown.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"

namespace vg {
namespace {

// An empty program path means that there is no dashboard program, so the run has nothing to offer
// a dashboard with.
DashboardServices noDashboardProgram() {
    DashboardServices services;
    services.dashboardProgram = [] { return std::string(); };
    return services;
}

// Each test starts with one known chart in slot 0, so that a run can be checked for putting the
// working chart back. Message boxes go to the recorder and do not wait for a user.
class MultiMakeWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetWorkingChart();
        resetCoreState();
        resetChartSlots();
        workingChart().Title.at(0) = "The chart before";
        StoreChartInSlot(0);
    }
    void TearDown() override { resetChartSlots(); }

    testing::RecordingWindows windows_;
};

TEST_F(MultiMakeWindowTest, TheWindowHasItsControlsAndCancelOnlyAsksTheRunToStop) {
    frmMultiMake window(noDashboardProgram());
    EXPECT_EQ(window.windowTitle().toStdString(), "Multiple Make");
    // The controls are looked up by object name, so renaming one in the window breaks these tests
    // even if it looks the same.
    ASSERT_NE(window.findChild<QLabel*>(QStringLiteral("lblVGFile")), nullptr);
    ASSERT_NE(window.findChild<QLabel*>(QStringLiteral("lblCurrentExec")), nullptr);
    QPushButton* cancel = window.findChild<QPushButton*>(QStringLiteral("cmdCancel"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text().toStdString(), "Cancel");
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("lblVGFile"))->text().isEmpty());

    window.ShowCurrentExec("Processing 1 out of 3 Field Name: width");
    window.ShowChartTitle("Line width");
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblCurrentExec"))->text().toStdString(),
              "Processing 1 out of 3 Field Name: width");
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblVGFile"))->text().toStdString(), "Line width");

    // Cancel only sets a flag on the run. blnFinished stays false because ending is left to the
    // run itself, which has to notice the flag.
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_TRUE(window.run().blnCancel);
    EXPECT_FALSE(window.run().blnFinished);
}

TEST_F(MultiMakeWindowTest, TheCloseBoxPressesCancelAndTheWindowCloses) {
    frmMultiMake window(noDashboardProgram());
    QCloseEvent close;
    // sendEvent delivers the event before it returns, so its accepted state and the cancel flag
    // can be read at once.
    QApplication::sendEvent(&window, &close);
    EXPECT_TRUE(close.isAccepted()) << "the closing is not refused";
    EXPECT_TRUE(window.run().blnCancel);
}

// A cancelled folder choice said "The application did not finish properly": a cancel ends the
// run quietly.
TEST_F(MultiMakeWindowTest, ARunCancelledAtTheFolderChoiceClosesTheWindowQuietly) {
    std::string stepShown;
    // The hook has to be set before the run starts: the run waits in the folder choice, and only
    // the reject() in this hook lets it go on. The reference to stepShown holds because the run
    // returns within this test.
    testing::whenShown("frmChooseFolder", [&stepShown](QWidget* chooser) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmMultiMake")) {
                // The step text is copied while the window is open, since the run closes it before
                // the checks below.
                stepShown = w->findChild<QLabel*>(QStringLiteral("lblCurrentExec"))->text().toStdString();
                static_cast<frmMultiMake*>(w)->ShowChartTitle("Line width");
                testing::SaveScreenshot(*w, "multi_make_window");
            }
        testing::SaveScreenshot(*chooser, "multi_make_folder_choice");
        static_cast<QDialog*>(chooser)->reject();
    });
    MakeMultipleChartsFromAttachment(nullptr, noDashboardProgram());
    EXPECT_EQ(stepShown, "Getting initial folder information ...");
    // The message is evaluated only when the check fails, that is when a box exists, so front() is
    // not called on an empty list.
    EXPECT_TRUE(windows_.boxes.empty()) << windows_.boxes.front().prompt;
    EXPECT_FALSE(windows_.mainWindowBusy) << "the main window's busy flag is put back";
    EXPECT_EQ(workingChart().Title.at(0), "The chart before");
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

}  // namespace
}  // namespace vg
