// The main window's Tolerance & Capability and Reference Lines items: they open their dialogs,
// leave the program idle however the dialogs close, and a confirmed change is one undo step.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "tests/support/when_shown.h"
#include "tests/varigram/mainwindow/tools_fixture.h"
#include "varigram/model/core_state.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

// Each test queues a callback under a dialog's object name and then triggers the menu item that
// opens it. The callback fills in and closes the dialog, and the checks after trigger() rely on
// that having happened, so the callback must be queued first.
class LineDialogsMenuTest : public ToolsTest {
protected:
    static void whenShown(const char* name, std::function<void(QWidget*)> action) {
        // The qualified name is needed: a plain whenShown would find this member again and call
        // itself without end.
        vg::testing::whenShown(name, std::move(action));
    }
    static void type(QWidget* dialog, const char* entry, const char* text) {
        auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(entry));
        edit->setFocus();
        QTest::keyClicks(edit, QLatin1String(text));
    }
    static void press(QWidget* dialog, const char* button) {
        dialog->findChild<QPushButton*>(QLatin1String(button))->click();
    }
};

TEST_F(LineDialogsMenuTest, TolerancesAreOneStepAndCancelLeavesTheProgramIdle) {
    open({10.5f, 12, 11, 9.5f, 13}, {}, chart_type::kSingleMeasurements);
    whenShown("frmTolerances", [](QWidget* d) {
        // This can only be checked from inside the callback, while the dialog is still open.
        EXPECT_EQ(coreState().BusyState, 7);
        type(d, "txtUppTol", "14");
        press(d, "cmdCancel");
    });
    item("mnuOptionsToleranceLines")->trigger();
    EXPECT_EQ(coreState().BusyState, 0);
    // The 14 typed before Cancel must reach neither the chart nor the undo history.
    EXPECT_EQ(workingChart().intNumberTolerancePairs1Based, 0);
    EXPECT_TRUE(steps().empty());

    whenShown("frmTolerances", [](QWidget* d) {
        type(d, "txtUppTol", "14");
        type(d, "txtLowTol", "8");
        press(d, "cmdOK");
    });
    item("mnuOptionsToleranceLines")->trigger();
    EXPECT_EQ(coreState().BusyState, 0);
    // Pairs count from 1, so the check stops the test before entry 1 is read if none was stored.
    ASSERT_EQ(workingChart().intNumberTolerancePairs1Based, 1);
    EXPECT_EQ(workingChart().sngUppTol[1], 14);
    EXPECT_EQ(workingChart().sngLowTol[1], 8);
    // A single entry also shows that the cancelled dialog added no step.
    EXPECT_EQ(steps(), std::vector<std::string>{"Tolerances"});

    item("mnuundo")->trigger();
    EXPECT_EQ(workingChart().intNumberTolerancePairs1Based, 0);
}

TEST_F(LineDialogsMenuTest, ReferenceLinesOpenOnAnyChartAndOkAtOnceStoresNoSegments) {
    open({1, 2, 3});
    whenShown("frmRefLines", [](QWidget* d) { press(d, "cmdOK"); });
    item("mnuservicelines")->trigger();
    EXPECT_EQ(coreState().BusyState, 0);
    for (Long line = 1; line <= 4; ++line) EXPECT_EQ(workingChart().intNumberSegments1Based[line], 0);
    // OK records a step even though none of the four lines got a segment.
    EXPECT_EQ(steps(), std::vector<std::string>{"Reference Lines"});
}

}  // namespace
}  // namespace vg::testing
