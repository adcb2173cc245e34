// The program's application object: an error thrown from an event handler is caught where the
// event was delivered, shown in a box that says what failed and where, and the program goes on
// with its charts as they were. The test runs under that object, as the program does.
#include "varigram/app/program_application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"

namespace vg {
namespace {

using ::testing::HasSubstr;

// Boxes recorded; each lets the event loop run for a moment, as a box on the screen does.
class RecordedBoxes : public HeadlessWindows {
public:
    int ShowMessage(const std::string& prompt, int buttons, const std::string&) override {
        shown.push_back(prompt);
        icons.push_back(buttons);
        QTest::qWait(30);
        return kAnswerOk;
    }
    std::vector<std::string> shown;
    std::vector<int> icons;
};

// A widget whose painting fails every time.
class FailingPicture : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QPainter painter(this);
        raiseError(errnum::kSubscriptOutOfRange);
    }
};

class ProgramApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetCoreState();
        resetChartSlots();
        resetWorkingChart();
        WorkingChart& c = workingChart();
        c.CType = -1;
        c.TNVal = 29;
        ResizeChartArrays(c);
        for (Long i = 0; i <= 29; ++i) {
            c.XData[i] = Single(i + 1);
            c.XDataI[i] = -1;
        }
        c.blnChartChanged = true;
        StoreChartInSlot(0);
        chartBefore = workingChart();
        window.setObjectName(QStringLiteral("frminput"));
        window.resize(300, 200);
    }
    void TearDown() override {
        resetChartSlots();
        resetWorkingChart();
        resetCoreState();
    }

    RecordedBoxes boxes;
    ScopedWindowPorts ports{boxes.ports()};
    WorkingChart chartBefore;
    QWidget window;
};

TEST_F(ProgramApplicationTest, AHandlerThatThrowsIsReportedWithWhereAndWhatAndTheProgramGoesOn) {
    auto* update = new QPushButton(QStringLiteral("Update"), &window);
    update->setObjectName(QStringLiteral("cmdupdate"));
    int clicks = 0;
    // A command that marks the program busy and fails half-way, before it could mark it idle.
    QObject::connect(update, &QPushButton::clicked, [&clicks] {
        ++clicks;
        SetBusyAll();
        raiseError(errnum::kSubscriptOutOfRange);
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(update, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
    EXPECT_THAT(boxes.shown[0], HasSubstr("Error 9: Subscript out of range"));
    EXPECT_THAT(boxes.shown[0], HasSubstr("the MouseButtonRelease event of cmdupdate (QPushButton) in frminput"));
    EXPECT_EQ(boxes.icons[0], kBoxCritical);
    EXPECT_EQ(coreState().BusyState, 0) << "the failed command's busy state is put back";
    EXPECT_EQ(workingChart(), chartBefore);
    EXPECT_TRUE(ChartSlots()(0).blnHoldsChart);
    EXPECT_EQ(ChartSlots()(0).TNVal, 29);

    // The program goes on: the button works again, and a timer still fires.
    QTest::mouseClick(update, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    bool fired = false;
    QTimer::singleShot(1, [&fired] { fired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }));
    EXPECT_GE(static_cast<ProgramApplication*>(qApp)->caughtErrors(), 2);
}

TEST_F(ProgramApplicationTest, APaintThatFailsEveryTimeIsReportedOnceNotOnceAPaint) {
    auto* picture = new FailingPicture(&window);
    picture->setObjectName(QStringLiteral("picGraph"));
    picture->resize(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < 5; ++i) {
        picture->update();
        QTest::qWait(20);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.empty(); }));
    QTest::qWait(50);
    EXPECT_GE(picture->paints, 5);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_THAT(boxes.shown[0], HasSubstr("the Paint event of picGraph (QWidget) in frminput"));
    EXPECT_EQ(workingChart(), chartBefore);
}

}  // namespace
}  // namespace vg

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    vg::ProgramApplication app(argc, argv);
    std::setlocale(LC_ALL, "C");
    return RUN_ALL_TESTS();
}
