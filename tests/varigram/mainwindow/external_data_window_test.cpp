// The main window's external-data updates as a user meets them: the update panel of the status
// bar and its double-click, Update Now on a chart without a link, and the timer's quiet rule.
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>

#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "tests/support/screenshots.h"
#include "tests/varigram/mainwindow/window_fixture.h"
#include "varigram/app/chart_window.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/files/file_commands.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"

namespace vg::testing {
namespace {

class ExternalDataWindowTest : public MainWindowTest {
protected:
    QLabel* panel() { return window->findChild<QLabel*>(QStringLiteral("UpdateDelay")); }
};

TEST_F(ExternalDataWindowTest, ThePanelShowsTheDelayAndADoubleClickSwitchesUpdatingOn) {
    SaveSetting("Varigram", "Database", "UpdateDelayMinutes", "3");
    chartFileSettings().blnUpdateAllChartsOnStartup = true;
    start();
    window->ShowChartInfo(false);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->text(), QStringLiteral("External Data Update is ON; Update Delay = 3 minutes"));
    EXPECT_EQ(panel()->toolTip(), QStringLiteral("Double-click for information on Update Delay."));
    SaveScreenshot(*window, "update_delay_panel");

    chartFileSettings().blnUpdateAllChartsOnStartup = false;
    window->ShowChartInfo(false);
    EXPECT_EQ(panel()->text(), QStringLiteral("External Data Update is OFF"));
    QTest::mouseDClick(panel(), Qt::LeftButton);
    EXPECT_TRUE(chartFileSettings().blnUpdateAllChartsOnStartup) << "switched on without a dialog";
    EXPECT_EQ(panel()->text(), QStringLiteral("External Data Update is ON; Update Delay = 3 minutes"));
}

TEST_F(ExternalDataWindowTest, TheTimerTicksEveryThirtySecondsAndWaitsWhileTheUserWorks) {
    start();
    WorkingChart& c = workingChart();
    c.ExDataFileType = 4;
    c.ExDataSQL = "SELECT 1";
    appState().options.UpdateOften = true;
    window->Setup(false);
    auto* timer = window->findChild<QTimer*>(QStringLiteral("timAdd"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 30000);

    // The user acted just now: the tick leaves the chart and the status bar alone.
    StampLastActivity();
    const auto stepsBefore = coreState().lngErrorCode;
    window->timAddTimer();
    EXPECT_EQ(coreState().lngErrorCode, stepsBefore);
    EXPECT_FALSE(window->statusPanel(QStringLiteral("simple"))->isVisible());

    // Timed updating switched off: the next tick stops the timer.
    appState().options.UpdateOften = false;
    window->timAddTimer();
    EXPECT_FALSE(timer->isActive());
}

// What the status bar's text panel paints, in order.
class PaintedTexts : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) texts.push_back(static_cast<QLabel*>(watched)->text().toStdString());
        return false;
    }
    std::vector<std::string> texts;
};

// A timed update says so on the screen before its read starts, not once it has ended.
TEST_F(ExternalDataWindowTest, ATimedUpdatePaintsUpdatingDataBeforeItReads) {
    start();
    WorkingChart& c = workingChart();
    c.ExDataFileType = 4;
    c.ExDataSQL = "SELECT 1";
    appState().options.UpdateOften = true;
    window->Setup(false);
    coreState().datLastActivity = LocalNow() - 1.0 / 1440.0;
    QLabel* simple = window->statusPanel(QStringLiteral("simple"));
    ASSERT_NE(simple, nullptr);
    PaintedTexts painted;
    simple->installEventFilter(&painted);
    window->timAddTimer();
    simple->removeEventFilter(&painted);
    EXPECT_NE(std::find(painted.texts.begin(), painted.texts.end(), "Updating data ..."), painted.texts.end())
        << "painted during the tick: " << painted.texts.size();

    // With the chart window open, its caption says so during the update and comes back after.
    ChartWindow chartWindow(*window);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdmax")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chartWindow.Loaded(); }));
    FrmGraph* graph = chartWindow.window();
    const QString caption = graph->windowTitle();
    std::vector<QString> captions;
    QObject::connect(graph, &QWidget::windowTitleChanged, graph,
                     [&captions](const QString& title) { captions.push_back(title); });
    coreState().datLastActivity = LocalNow() - 1.0 / 1440.0;
    window->timAddTimer();
    EXPECT_EQ(captions, (std::vector<QString>{QStringLiteral("Updating data ..."), caption}));
    EXPECT_EQ(graph->windowTitle(), caption);
}

TEST_F(ExternalDataWindowTest, TheDelayIsChangedFromThePanelsInformation) {
    SaveSetting("Varigram", "Database", "UpdateDelayMinutes", "3");
    chartFileSettings().blnUpdateAllChartsOnStartup = true;
    start();
    window->ShowChartInfo(false);
    struct Case {
        int button;  // 1 "&Modify ...", 2 "OK"
        std::optional<std::string> typed;
        const char* panel;
    };
    for (const Case& k : {Case{2, std::nullopt, "External Data Update is ON; Update Delay = 3 minutes"},
                          Case{1, "ten", "External Data Update is ON; Update Delay = 3 minutes"},
                          Case{1, "1", "External Data Update is ON; Update Delay = 1 minute"},
                          Case{1, "0", "External Data Update is ON, with no delay"}}) {
        host.boxes.clear();
        host.answers = {k.button};
        if (k.typed) promptkit::queuePresetAnswer(promptkit::PresetAnswer::enterText(*k.typed));
        QTest::mouseDClick(panel(), Qt::LeftButton);
        ASSERT_FALSE(host.boxes.empty());
        EXPECT_NE(host.boxes[0].text.find("To modify or to turn-off the Update Delay"), std::string::npos);
        EXPECT_EQ(promptkit::pendingPresetAnswers(), 0u);
        EXPECT_EQ(panel()->text(), QString::fromLatin1(k.panel)) << k.button;
    }
}

}  // namespace
}  // namespace vg::testing
